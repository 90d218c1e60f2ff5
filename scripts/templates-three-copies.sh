#!/bin/sh
# Three copies of the program creating and deleting CEAP templates in one folder at once, as fast
# as they can, for SECONDS; then what was created, deleted, is on disk and should be, and what was
# lost, came back or was never made. Linux, on the test build's helpers.
#
#   scripts/templates-three-copies.sh [--no-locks] [--sync-ms N] [BUILD_DIR] [SECONDS]
#
# --no-locks: a share without a lock service, with a lock left behind that can never be removed
#   (every lock fails with ENOLCK); --sync-ms N: every sync to the disk takes N ms more.
set -eu

no_locks=0
sync_ms=0
while [ $# -gt 0 ]; do
  case "$1" in
    --no-locks) no_locks=1; shift ;;
    --sync-ms) sync_ms=$2; shift 2 ;;
    *) break ;;
  esac
done
build=${1:-build}
seconds=${2:-166}
helper=$build/tests/testutil/ormeta-second-copy
share=$(cd "$build/tests/testutil" && pwd)/ormeta-slow-share.so
[ -x "$helper" ] && [ -f "$share" ] || { echo "build the tests first (make build)" >&2; exit 2; }

folder=$(mktemp -d)
logs=$(mktemp -d)
trap 'rm -rf "$folder" "$logs"' EXIT
if [ $no_locks = 1 ]; then
  # the lock of a copy that ended: on a share without locks nobody can ever remove it
  printf '999999999\nother\nsomewhere\n' > "$folder/.CEAPTmplts.ftm.lock"
fi

for copy in A B C; do
  LD_PRELOAD=$share ORMETA_SLOW_SHARE_NO_LOCKS=$no_locks ORMETA_SLOW_SHARE_SYNC_MS=$sync_ms \
    "$helper" "$folder" soak "$seconds" "$copy" "$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')" > "$logs/$copy" 2>/dev/null &
done
wait

cat "$logs"/A "$logs"/B "$logs"/C > "$logs/all"
grep '^created ' "$logs/all" | cut -d' ' -f2 | sort -u > "$logs/created"
grep '^deleted ' "$logs/all" | cut -d' ' -f2 | sort -u > "$logs/deleted"
# the names: the second of every four lines
awk 'NR % 4 == 2 { sub(/\r$/, ""); print }' "$folder/CEAPTmplts.ftm" | sort > "$logs/disk"
comm -23 "$logs/created" "$logs/deleted" > "$logs/expected"

count() { wc -l < "$1" | tr -d ' '; }
echo "copies: 3, $seconds s, locks: $([ $no_locks = 1 ] && echo none || echo working), sync: +$sync_ms ms"
echo "created: $(count "$logs/created")  deleted: $(count "$logs/deleted")  on disk: $(count "$logs/disk")  expected: $(count "$logs/expected")"
echo "lost: $(comm -23 "$logs/expected" "$logs/disk" | wc -l | tr -d ' ')" \
     " resurrected: $(comm -12 "$logs/deleted" "$logs/disk" | wc -l | tr -d ' ')" \
     " never created: $(comm -13 "$logs/created" "$logs/disk" | wc -l | tr -d ' ')" \
     " duplicated: $(uniq -d "$logs/disk" | wc -l | tr -d ' ')"
echo "warnings \"deleted elsewhere\": $(grep -c '^gone ' "$logs/all" || true)  list full: $(grep -c '^full ' "$logs/all" || true)" \
     " failures: $(grep -c '^failed ' "$logs/all" || true)"
grep '^failed ' "$logs/all" | sort | uniq -c | head -5
