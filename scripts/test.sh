#!/usr/bin/env bash
# Builds the clock and runs every test: the normal build, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzzers for a
# bounded time. Installs what it needs first. Any failure fails the command.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)

bash scripts/install-deps.sh

echo "== formatting"
# Every tracked C/C++ file as clang-format leaves it; a file it would change fails the run.
git ls-files -z -- '*.c' '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

JOBS=$(nproc)
FUZZ_SECONDS=${FUZZ_SECONDS:-60}

echo "== normal build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$JOBS"
ctest --test-dir build --output-on-failure

echo "== sanitizer build (ASan + UBSan)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$ROOT/tests/data/lsan.supp:print_suppressions=0"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTALVORAN_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$JOBS"
ctest --test-dir build-asan --output-on-failure
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS

echo "== fuzzers (${FUZZ_SECONDS}s each)"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTALVORAN_FUZZ=ON -DTALVORAN_GUI=OFF -DTALVORAN_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"$JOBS"
bash fuzz/run-fuzzers.sh build-fuzz "$FUZZ_SECONDS"

echo "== all tests passed"
