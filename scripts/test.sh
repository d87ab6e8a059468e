#!/usr/bin/env bash
# Builds the clock and runs every test: the normal build, its Debian package
# (lintian, AppStream, installed with dpkg and used by an unprivileged user,
# then removed), the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the fuzzers for a bounded time. Installs
# what it needs first. Any failure fails the command.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)

bash scripts/install-deps.sh test

echo "== formatting"
# Every tracked C/C++ file as clang-format leaves it; a file it would change fails the run.
git ls-files -z -- '*.c' '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

JOBS=$(nproc)
FUZZ_SECONDS=${FUZZ_SECONDS:-60}

echo "== normal build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVORAN_TESTS=ON >/dev/null
cmake --build build -j"$JOBS"
ctest --test-dir build --output-on-failure

echo "== Debian package: build, lintian, AppStream, install and remove"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
DEB=$(NO_DEPS=1 bash scripts/package.sh | tail -1)
$SUDO python3 tests/package/check_package.py --deb "$DEB" --source "$ROOT"

echo "== sanitizer build (ASan + UBSan)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$ROOT/tests/data/lsan.supp:print_suppressions=0"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTALVORAN_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$JOBS"
ctest --test-dir build-asan --output-on-failure
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS

echo "== threaded units under ThreadSanitizer (sound, registry, prefix search)"
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVORAN_TSAN=ON -DTALVORAN_GUI=OFF >/dev/null
TSAN_TESTS="win32_sound_prefix_race_tests win32_dospath_tests win32_registry_tests prefix_search_tests wine_prefixes_tests"
# shellcheck disable=SC2086 # one target per word
cmake --build build-tsan -j"$JOBS" --target $TSAN_TESTS
TSAN_OPTIONS="halt_on_error=1" ctest --test-dir build-tsan --output-on-failure \
  -R "^($(echo $TSAN_TESTS | tr ' ' '|'))\$"

echo "== fuzzers (${FUZZ_SECONDS}s each)"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTALVORAN_FUZZ=ON -DTALVORAN_GUI=OFF -DTALVORAN_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"$JOBS"
bash fuzz/run-fuzzers.sh build-fuzz "$FUZZ_SECONDS"

echo "== all tests passed"
