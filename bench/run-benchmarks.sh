#!/usr/bin/env bash
# Builds the clock and the benchmark programs, then runs the benchmarks on a
# private virtual desktop (Xvfb, openbox, a PulseAudio null sink) and prints
# every figure. Not part of the tests; takes about eight minutes.
#
#   bench/run-benchmarks.sh [--only startup,firststart,idle,tick,alarm,registry,ownalarms,ownpanel,ownfilter] [--starts N]
#                           [--idle-seconds S] [--tick-seconds S] [--alarms N]
#                           [--registry-starts N] [--own-alarms N] [--own-groups N] [--own-ticks N] [--tray]
#
# BUILD names the clock's build folder (default: build, as scripts/run.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test
BUILD=${BUILD:-build}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVORAN_SANITIZE=OFF >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target TalvoranClock
cmake -S bench -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-bench -j"$(nproc)"

exec python3 bench/benchmarks.py --clock "$BUILD/app/TalvoranClock" --bench-build build-bench "$@"
