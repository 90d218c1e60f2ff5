#!/usr/bin/env bash
# Installs the Windows Installer package as a clinic's IT department would, silently, in a fresh
# Wine prefix on the X screen the tests run on, and checks what a doctor and IT then find:
# - the program's files in Program Files\Ormeta, the shortcut "Ormeta" in the Start menu and the
#   entry in the list of installed programs (version, publisher, icon);
# - the program started through the shortcut's target shows its main window, and a template made
#   there lands in %APPDATA%\Ormeta: Program Files is not the place for the user's files;
# - a newer package installed silently replaces the program in place and keeps the template;
# - removing it silently takes the program, its shortcut and its entry away and leaves the template;
# - an installation for the user alone (MSIINSTALLPERUSER=1 ALLUSERS=2) is possible.
# Prints how long the installation and the start took.
# Usage: windows-msi-test.sh PACKAGE FOLDER MAKE-MSI WINE-RUN (FOLDER is what the package holds;
# MAKE-MSI makes a newer package of it). KEEP_WORK=1 keeps the Wine prefix for a look.
set -euo pipefail
msi=${1:?package}
folder=${2:?portable folder}
make_msi=${3:?make-msi}
wine_run=${4:?the build folder\'s wine-run}
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
version=$(sed -n 's/^project(Ormeta VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt")
title="Ormeta, версия $version"
# the package's version has three numbers
msi_version=$version
[[ $version =~ ^[0-9]+\.[0-9]+$ ]] && msi_version=$version.0

fail() { echo "windows-msi: $*" >&2; exit 1; }
# shellcheck source=scripts/xwindows.sh
. "$(dirname "$0")/xwindows.sh"
[ -n "${DISPLAY:-}" ] || fail "no X display (make windows-test gives the tests one)"
[ -f "$msi" ] || fail "no $msi (make windows)"

work=$(mktemp -d)
export ORMETA_WINEPREFIX="$work/prefix" ORMETA_WINEPATH=''
unset QT_QPA_PLATFORM QT_PLUGIN_PATH
wine() { "$wine_run" "$@"; }
stop_programs() { WINEPREFIX="$ORMETA_WINEPREFIX" "$wineserver" -k 2>/dev/null || true; }
cleanup() {
  stop_programs
  if [ -n "${KEEP_WORK:-}" ]; then echo "windows-msi: the prefix stays in $work" >&2; else rm -rf "$work"; fi
}
trap cleanup EXIT
seconds_since() { awk -v a="$1" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }'; }

wine wineboot --init >/dev/null 2>&1
drive_c="$ORMETA_WINEPREFIX/drive_c"
program="$drive_c/Program Files/Ormeta"
user_dir=$(find "$drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
# The shortcut of an installation for all users is in the common Start menu (Windows); Wine's
# installer puts it into the user's.
start_menus=("$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" "$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")
find_shortcut() {
  local menu
  for menu in "${start_menus[@]}"; do
    [ -f "$menu/Ormeta.lnk" ] && { echo "$menu/Ormeta.lnk"; return; }
  done
  true
}
templates="$user_dir/AppData/Roaming/Ormeta/CEAPTmplts.ftm"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# msiexec waits for the installation when its output is awaited
msiexec() { wine msiexec "$@" 2>&1 | cat; return "${PIPESTATUS[0]}"; }
# The entries of the list of installed programs that are this program's, as "name value" lines.
installed_entry() {
  wine reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' | awk '
    /^HKEY/ { key = $0; next }
    { sub(/^ +/, ""); n = split($0, f, /    /); if (n >= 3) value[key, f[1]] = f[3]; keys[key] = 1 }
    END { for (k in keys) if (value[k, "DisplayName"] == "Ormeta")
            printf "%s|%s|%s\n", k, value[k, "DisplayVersion"], value[k, "Publisher"] }'
}

# ---- silent installation for all users -----------------------------------------------------------
start=$(date +%s.%N)
msiexec /i "$(wine winepath -w "$msi" 2>/dev/null | tr -d '\r')" /qn || fail "msiexec /i failed"
echo "windows-msi: installed in $(seconds_since "$start") s"

(cd "$folder" && find . -type f | sort) >"$work/expected.txt"
(cd "$program" && find . -type f | sort) >"$work/installed.txt" || fail "nothing in $program"
diff -u "$work/expected.txt" "$work/installed.txt" || fail "Program Files\\Ormeta does not hold the folder's files"
cmp -s "$folder/ormeta.exe" "$program/ormeta.exe" || fail "the installed ormeta.exe is not the folder's"
shortcut=$(find_shortcut)
[ -n "$shortcut" ] || fail "no shortcut Ormeta in the Start menu"
target=$(strings -a "$shortcut"; strings -a -e l "$shortcut")
grep -qiF 'Program Files\Ormeta\ormeta.exe' <<<"$target" || fail "the shortcut does not lead to Program Files\\Ormeta\\ormeta.exe"
# the description, in UTF-16 as shortcuts keep their texts (no zero byte in Cyrillic letters)
LC_ALL=C grep -qaF "$(printf 'Кодирование' | iconv -f utf-8 -t utf-16le)" "$shortcut" \
  || fail "the shortcut has no Russian description"
entry=$(installed_entry)
[ "$(wc -l <<<"$entry")" = 1 ] || fail "not one entry Ormeta among the installed programs: $entry"
IFS='|' read -r key entry_version publisher <<<"$entry"
[ "$entry_version" = "$msi_version" ] || fail "the installed programs list version $entry_version"
[ "$publisher" = "Ormeta" ] || fail "the installed programs list publisher $publisher"
# The list shows the product's icon, which the installer keeps in its own folder.
product=${key##*\\}
[ -s "$drive_c/windows/Installer/$product/ormeta.ico" ] || fail "the installer keeps no icon for $product"
wine reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null | grep -qF "\\$product\\ormeta.ico" \
  || fail "the product $product has no icon registered"
echo "windows-msi: Program Files\\Ormeta, the Start menu's Ormeta and the entry $product ($entry_version, $publisher, icon) are there"

# ---- the program, started through the shortcut's target ------------------------------------------
main_window() {
  wait_window 120 --name "^$title\$" \
    || fail "no window titled \"$title\" within 120 s"
}
start=$(date +%s.%N)
wine start /unix "$shortcut" >/dev/null 2>&1
window=$(main_window)
echo "windows-msi: the installed program showed its window $(seconds_since "$start") s after the start"

# A template made in the templates panel: the toggle along the main window's right edge, then the
# panel's "Создать" and the name typed into the dialog. Points of the design, scaled as the window is.
sleep 2
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $(( 945 * WIDTH / 963 )) $(( 300 * WIDTH / 963 )) click 1
sleep 2
eval "$(xdotool getwindowgeometry --shell "$window")" # the pair may have moved to fit on the screen
main_x=$X main_width=$WIDTH
panel=
for w in $(program_windows --class '^ormeta\.exe$'); do
  geometry=$(xdotool getwindowgeometry --shell "$w" 2>/dev/null) || continue # a window of Wine's own, gone
  eval "$geometry"
  # the panel stands at the main window's right edge
  if [ "$w" != "$window" ] && (( X >= main_x + main_width - 10 && X <= main_x + main_width + 10 )); then
    panel=$w
    break
  fi
done
[ -n "$panel" ] || fail "no templates panel beside the main window: $(for w in $(program_windows --class '^ormeta\.exe$'); do xdotool getwindowname "$w"; xdotool getwindowgeometry "$w"; done)"
# "Создать" at the panel's bottom left (design centre 57, 21 above the bottom of a panel 221 wide)
eval "$(xdotool getwindowgeometry --shell "$panel")"
xdotool mousemove --window "$panel" $(( 57 * WIDTH / 221 )) $(( HEIGHT - 21 * WIDTH / 221 )) click 1
dialog=$(wait_window 30 --name '^Создание шаблона СЕАР$') \
  || fail "the create-template dialog did not open"
sleep 1
xdotool type --window "$dialog" --delay 50 'installed'
xdotool key --window "$dialog" Return
timeout 30 sh -c "until [ -f '$templates' ]; do sleep 0.5; done" \
  || fail "no templates file in %APPDATA%\\Ormeta: $(find "$drive_c" -name CEAPTmplts.ftm)"
grep -q 'installed' "$templates" || fail "the template is not in $templates"
[ ! -e "$program/CEAPTmplts.ftm" ] || fail "the template went into Program Files\\Ormeta"
echo "windows-msi: the template went into %APPDATA%\\Ormeta"
stop_programs

# ---- a newer package replaces it in place ---------------------------------------------------------
IFS=. read -r major minor patch <<<"$msi_version"
newer_version="$major.$minor.$((patch + 1))"
newer="$work/ormeta-$newer_version-x64.msi"
"$make_msi" "$newer" "$newer_version" >/dev/null || fail "no newer package"
start=$(date +%s.%N)
msiexec /i "$(wine winepath -w "$newer" 2>/dev/null | tr -d '\r')" /qn || fail "msiexec /i of the newer package failed"
echo "windows-msi: upgraded in $(seconds_since "$start") s"
entry=$(installed_entry)
[ "$(wc -l <<<"$entry")" = 1 ] || fail "after the upgrade, not one entry Ormeta among the installed programs: $entry"
[ "$(cut -d'|' -f2 <<<"$entry")" = "$newer_version" ] || fail "after the upgrade the installed programs list $entry"
{ [ -f "$program/ormeta.exe" ] && [ -n "$(find_shortcut)" ]; } || fail "after the upgrade the program or its shortcut is gone"
grep -q 'installed' "$templates" || fail "the upgrade lost the template"

# ---- silent removal ---------------------------------------------------------------------------------
msiexec /x "$(wine winepath -w "$newer" 2>/dev/null | tr -d '\r')" /qn || fail "msiexec /x failed"
[ ! -e "$program/ormeta.exe" ] || fail "the program is still in Program Files\\Ormeta"
[ -z "$(find_shortcut)" ] || fail "the shortcut is still in the Start menu"
[ -z "$(installed_entry)" ] || fail "the entry is still among the installed programs"
grep -q 'installed' "$templates" || fail "the removal took the template"
echo "windows-msi: removed; the template stays in %APPDATA%\\Ormeta"

# ---- for the user alone -----------------------------------------------------------------------------
# Windows installs the package for one user without administrator rights (MSIINSTALLPERUSER=1
# ALLUSERS=2) into the user's Programs folder and Start menu, as long as the package writes nowhere
# else: only folders Windows redirects, no registry entry, no custom action. Wine's installer does
# not redirect (it installs for all users all the same), so here the package's tables are checked
# and the request is seen to be accepted.
top=$(msiinfo export "$msi" Directory | tail -n +4 | awk -F'\t' '$2 == "TARGETDIR" { print $1 }' | sort | tr '\n' ' ')
[ "$top" = "ProgramFiles64Folder ProgramMenuFolder " ] || fail "the package writes into other system folders: $top"
for table in Registry CustomAction; do
  [ -z "$(msiinfo export "$msi" "$table" | tail -n +4)" ] || fail "the package has entries in its $table table"
done
msiexec /i "$(wine winepath -w "$msi" 2>/dev/null | tr -d '\r')" /qn MSIINSTALLPERUSER=1 ALLUSERS=2 \
  || fail "msiexec /i for the user alone failed"
[ -n "$(installed_entry)" ] || fail "the installation for the user alone left no entry among the installed programs"
msiexec /x "$(wine winepath -w "$msi" 2>/dev/null | tr -d '\r')" /qn || fail "msiexec /x of the installation for the user alone failed"
[ -z "$(installed_entry)" ] || fail "the removal left the entry of the installation for the user alone"
echo "windows-msi: passed"
