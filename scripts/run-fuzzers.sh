#!/usr/bin/env bash
# Builds and runs every fuzz target for a bounded time. A finding stops the run with its input
# saved under the build folder.
set -euo pipefail
build="$1"; seconds="$2"; jobs="${3:-2}"
here="$(cd "$(dirname "$0")/.." && pwd)"
targets=$(grep -o 'ormeta_add_fuzzer([a-z_]*' "$here/fuzz/CMakeLists.txt" | sed 's/ormeta_add_fuzzer(//')
cmake --build "$build" -j "$jobs" --target $targets
for t in $targets; do
  corpus="$build/fuzz-corpus/${t#fuzz_}"
  mkdir -p "$corpus" "$build/fuzz-findings"
  cp -n "$here/fuzz/corpus/${t#fuzz_}/"* "$corpus/" 2>/dev/null || true
  echo "== $t for ${seconds}s"
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$build/fuzz/$t" "$corpus" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/fuzz-findings/$t-" -print_final_stats=1 2>&1 | tail -n 4
done
echo "All fuzz targets ran ${seconds}s each without a finding."
