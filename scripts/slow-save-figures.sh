#!/bin/sh
# How the program behaves when its own disk is slow: every sync to the disk takes SYNC_MS more
# (the test build's slow share, Linux), and bench/slow_save.cpp creates three CEAP and three
# composer templates, printing when "Сохранение…" showed and the longest time the window's thread
# went without a tick. Builds the benchmark and the slow share in BUILD_DIR when needed.
#
#   scripts/slow-save-figures.sh [BUILD_DIR] [SYNC_MS]
set -eu
build=${1:-build-release}
sync_ms=${2:-2000}
if [ ! -d "$build" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DORMETA_BENCH=ON >/dev/null
fi
cmake -S . -B "$build" -DORMETA_BENCH=ON >/dev/null
cmake --build "$build" --target ormeta-bench-slow-save ormeta-slow-share >/dev/null
share=$(cd "$build/tests/testutil" && pwd)/ormeta-slow-share.so
mkdir -p "$build/runtime" && chmod 700 "$build/runtime"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} XDG_RUNTIME_DIR=$(cd "$build/runtime" && pwd) \
  LD_PRELOAD=$share ORMETA_SLOW_SHARE_SYNC_MS=$sync_ms "$build/bench/ormeta-bench-slow-save"
