#!/usr/bin/env bash
# Checks the Debian package in the build folder: the program and its download module, a valid
# desktop entry, a valid metainfo file, the icons, the manual pages, the declared dependencies,
# and Debian's own checker, lintian, with no error and no warning.
set -euo pipefail
build="${1:-build}"
deb=$(ls -t "$build"/ormeta_*.deb | head -n 1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work"
fail() { echo "check-package: $*" >&2; exit 1; }
[ -x "$work/usr/bin/ormeta" ] || fail "no usr/bin/ormeta in $deb"
module=$(ls "$work"/usr/lib/*/ormeta/libormeta-download.so 2>/dev/null | head -n 1)
[ -n "$module" ] || fail "no download module usr/lib/<arch>/ormeta/libormeta-download.so in $deb"
module_dir=${module#"$work"}
module_dir=${module_dir%/*}
strings -e l "$work/usr/bin/ormeta" | grep -qxF "$module_dir" || fail "the program does not look for its module in $module_dir"
desktop=$(ls "$work"/usr/share/applications/*.desktop 2>/dev/null | head -n 1)
[ -n "$desktop" ] || fail "no desktop entry"
desktop-file-validate "$desktop"
metainfo=$(ls "$work"/usr/share/metainfo/*.metainfo.xml 2>/dev/null | head -n 1)
[ -n "$metainfo" ] || fail "no metainfo file"
appstreamcli validate --no-net "$metainfo" >/dev/null || { appstreamcli validate --no-net "$metainfo"; fail "metainfo invalid"; }
for size in 16 32 48 64 128 256; do
  [ -f "$work/usr/share/icons/hicolor/${size}x${size}/apps/ormeta.png" ] || fail "no ${size}px icon"
done
for page in man/man1/ormeta.1.gz man/ru/man1/ormeta.1.gz; do
  [ -f "$work/usr/share/$page" ] || fail "no manual page usr/share/$page"
done
depends=$(dpkg-deb -f "$deb" Depends)
for need in libqt6widgets6 libqt6network6 qt6-qpa-plugins fonts-wine fonts-liberation qt6-translations-l10n; do
  grep -q "$need" <<<"$depends" || fail "Depends lacks $need: $depends"
done
lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1 \
  || { cat "$work/lintian.txt" >&2; fail "lintian finds errors or warnings in $deb"; }
echo "$deb: $(dpkg-deb -f "$deb" Version), $(du -h "$deb" | cut -f1), contents and desktop files valid, lintian clean"
