#!/usr/bin/env bash
# Generates the locales of a list (deps/locales.txt by default) that the system does not have yet.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
available="$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
while read -r name; do
  name="${name%%#*}"; name="${name// /}"
  [ -z "$name" ] && continue
  wanted="$(echo "$name" | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')"
  grep -qx "$wanted" <<< "$available" && continue
  echo "Generating the locale $name"
  # ru_RU.UTF-8: the language and territory ru_RU in the character set UTF-8
  $sudo localedef -i "${name%%.*}" -c -f "${name#*.}" "$name"
done < "${1:-$here/deps/locales.txt}"
