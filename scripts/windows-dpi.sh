#!/usr/bin/env bash
# Runs a Windows test program under Wine as a clinic's screen of 1920 x 1080 pixels at 144 dpi
# shows it: on an X screen of its own of that size, in a fresh Wine prefix whose LogPixels is 144,
# with Windows' own platform plugin (real windows with Wine's frames, not offscreen ones).
# Usage: windows-dpi.sh WINE-RUN PROGRAM.exe [ARGUMENT...]
set -euo pipefail
wine_run=${1:?the build folder\'s wine-run}
shift
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)

work=$(mktemp -d)
export ORMETA_WINEPREFIX="$work/prefix"
cleanup() {
  WINEPREFIX="$ORMETA_WINEPREFIX" "$wineserver" -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

unset QT_QPA_PLATFORM
# shellcheck disable=SC2016 # expanded by the inner shell
xvfb-run -a -s "-screen 0 1920x1080x24" sh -c '
  wine_run=$1 wineserver=$2
  shift 2
  "$wine_run" wineboot --init >/dev/null 2>&1
  "$wine_run" reg add "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
  WINEPREFIX="$ORMETA_WINEPREFIX" "$wineserver" -w
  QT_QPA_PLATFORM=windows "$wine_run" "$@"' windows-dpi "$wine_run" "$wineserver" "$@"
