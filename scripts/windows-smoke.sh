#!/usr/bin/env bash
# Starts the real ormeta.exe of the portable folder under Wine on a virtual X screen, as a doctor
# would: from a copy of the folder under a path with Cyrillic letters, with no Qt or mingw DLL
# anywhere else on its path. Checks the main window's Russian title and fixed frame, that no other
# window of the program covers it (at once and a second later, when the start's timers have run),
# ticks C0 and, on the P tab, GSVa for the right leg with the mouse, copies with Ctrl+Shift+C and
# reads both code lines from the X11 clipboard. Prints the time from the start to the window.
# Usage: windows-smoke.sh FOLDER WINE-RUN, on an X screen that every program of the Wine prefix
# shares (Wine's desktop is made by the first one): make windows-test runs all its tests on one.
set -euo pipefail
folder=${1:?portable folder}
wine_run=${2:?the build folder\'s wine-run}
version=$(sed -n 's/^project(Ormeta VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt")
title="Ormeta, версия $version"

fail() { echo "windows-smoke: $*" >&2; exit 1; }
# shellcheck source=scripts/xwindows.sh
. "$(dirname "$0")/xwindows.sh"
[ -n "${DISPLAY:-}" ] || fail "no X display (make windows-test gives the tests one)"
[ -f "$folder/ormeta.exe" ] || fail "no $folder/ormeta.exe (make windows)"

work=$(mktemp -d)
copy="$work/Программы врача/Ormeta"
mkdir -p "$copy"
cp -r "$folder/." "$copy/"
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The folder alone: Windows' own platform plugin, and no DLL path into the build or Qt's folder.
unset QT_QPA_PLATFORM QT_PLUGIN_PATH
start=$(date +%s.%N)
ORMETA_WINEPATH='' "$wine_run" "$copy/ormeta.exe" >"$work/out.txt" 2>&1 &
pid=$!

window=$(wait_window 120 --name "^$title\$") \
  || { cat "$work/out.txt" >&2; fail "no window titled \"$title\" within 120 s"; }
shown=$(date +%s.%N)
awk -v a="$start" -v b="$shown" -v t="$title" 'BEGIN { printf "windows-smoke: the window \"%s\" showed %.1f s after the start\n", t, b - a }'

# No other window of the program stands over the main window: the partner strip is on the screen
# only while it slides out, which it does not do in the first five minutes.
uncovered() {
  local when=$1 main_x main_y main_w main_h other geometry
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # shellcheck disable=SC2153 # X, Y, WIDTH and HEIGHT come from xdotool
  main_x=$X main_y=$Y main_w=$WIDTH main_h=$HEIGHT
  for other in $(program_windows --all --pid "$pid" --class '^ormeta\.exe$'); do
    [ "$other" = "$window" ] && continue
    # (a window of Wine's own may be gone by now)
    geometry=$(xdotool getwindowgeometry --shell "$other" 2>/dev/null) || continue
    eval "$geometry"
    if (( X < main_x + main_w && main_x < X + WIDTH && Y < main_y + main_h && main_y < Y + HEIGHT )); then
      fail "$when: the window \"$(xdotool getwindowname "$other")\" (${WIDTH}x$HEIGHT at $X,$Y) covers the main window (${main_w}x$main_h at $main_x,$main_y)"
    fi
  done
}
# The main window's size is fixed, and so is its frame: Wine tells the X desktop what the window's
# style allows (_MOTIF_WM_HINTS: flags, functions, decorations), and a sizing frame (WS_THICKFRAME)
# allows resizing (function 0x2) and has sizing edges (decoration 0x4).
read -r _ functions decorations _ <<<"$(xprop -id "$window" _MOTIF_WM_HINTS | sed 's/^[^=]*= //; s/,/ /g')"
(( (functions & 0x2) == 0 && (decorations & 0x4) == 0 )) \
  || fail "the main window has a sizing frame (functions $functions, decorations $decorations)"

uncovered "at the start"
sleep 1
uncovered "a second after the start"
sleep 1 # the first paint

# Clicks at design points of a client area 963 pixels wide, scaled as the window is: C0, the first
# item of the C section, and GSVa, the third of the P tab's superficial veins.
eval "$(xdotool getwindowgeometry --shell "$window")"
click() {
  xdotool mousemove --window "$window" $(( $1 * WIDTH / 963 )) $(( $2 * WIDTH / 963 )) click 1
  sleep 1
}
click 17 95
click 430 202
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --window "$window" ctrl+shift+c
# Wine hands the clipboard to X on its own time: the copy is read as soon as it is there.
clip=
for _ in $(seq 1 50); do
  clip=$(timeout 10 xclip -selection clipboard -o 2>/dev/null | tr -d '\r') && [ -n "$clip" ] && break
  sleep 0.2
done
[ -n "$clip" ] || fail "nothing on the clipboard"
printf 'windows-smoke: clipboard:\n%s\n' "$clip"
first=$(sed -n 1p <<<"$clip")
second=$(sed -n 2p <<<"$clip")
[[ "$first" =~ ^Dxt:\ C0[\ ,] ]] || fail "the right leg's line is not C0's: $first"
[[ "$first" == *" Pr:GSVa "* ]] || fail "the right leg's line does not have GSVa of the P tab: $first"
[[ "$second" == "Sin: C E A P L-"* ]] || fail "the left leg's line is not the empty one: $second"
echo "windows-smoke: passed"
