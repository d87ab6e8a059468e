#!/usr/bin/env bash
# Builds the clock and runs every test: the normal build's whole suite (the
# end-to-end tests included), two at a time, with the fuzzers running beside
# it; the Debian package built from the same compiled objects (through ccache)
# and checked as installed (lintian, AppStream, installed with dpkg and used by
# an unprivileged user, then removed); then the unit, window and sound tests
# again under AddressSanitizer and UndefinedBehaviorSanitizer, and the threaded
# units and the speech under ThreadSanitizer. Installs what it needs first. Any
# failure fails the command.
#
# The end-to-end tests run once, on the normal build: they drive the program
# through X tools and a sound server, where the sanitizers have never found
# anything the unit tests under them did not, and they cost most of the
# sanitized build's time. FUZZ_SECONDS sets each fuzzer's time (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)

bash scripts/install-deps.sh test

echo "== formatting"
# Every tracked C/C++ file as clang-format leaves it; a file it would change fails the run.
git ls-files -z -- '*.c' '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

JOBS=$(nproc)
FUZZ_SECONDS=${FUZZ_SECONDS:-60}
SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/talvoran-test-XXXXXX")
BACKGROUND=()
cleanup() {
  for pid in "${BACKGROUND[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$SCRATCH"
}
trap cleanup EXIT

# One compiler cache for every build of the run (normal, package, sanitizers,
# fuzzers), kept between runs. Paths below the tree are hashed relative to it,
# so the package's copy of the tree hits what the normal build compiled.
export CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir)}
export CCACHE_BASEDIR=$ROOT
export CCACHE_NOHASHDIR=1
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache

echo "== normal build (Debian's build flags, as the package's build)"
# The package is built with build type None and dpkg-buildflags (debian/rules
# adds hardening=+all); the normal build uses the same, so that the package's
# build finds every object in the cache.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
DEB_CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
DEB_CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
DEB_LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B build -DCMAKE_BUILD_TYPE=None -DTALVORAN_TESTS=ON \
  -DCMAKE_C_FLAGS="$DEB_CFLAGS" -DCMAKE_CXX_FLAGS="$DEB_CXXFLAGS" \
  -DCMAKE_EXE_LINKER_FLAGS="$DEB_LDFLAGS" -DCMAKE_SHARED_LINKER_FLAGS="$DEB_LDFLAGS" >/dev/null
unset DEB_BUILD_MAINT_OPTIONS

# The empty Wine prefix every test that needs one copies: Wine makes it once,
# while the clock builds.
export TALVORAN_WINE_TEMPLATE="$SCRATCH/wine-template"
(cd tests && PYTHONDONTWRITEBYTECODE=1 exec python3 -m desktop_harness make-empty-prefix "$TALVORAN_WINE_TEMPLATE" \
  >"$SCRATCH/wine-template.log" 2>&1) &
WINE_TEMPLATE_PID=$!
BACKGROUND+=("$WINE_TEMPLATE_PID")

cmake --build build -j"$JOBS"

echo "== fuzzer build"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTALVORAN_FUZZ=ON -DTALVORAN_GUI=OFF -DTALVORAN_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"$JOBS"

if ! wait "$WINE_TEMPLATE_PID"; then
  cat "$SCRATCH/wine-template.log" >&2
  echo "Could not make the Wine prefix the tests copy" >&2
  exit 1
fi

echo "== suite, two at a time; the fuzzers (${FUZZ_SECONDS}s each) beside it"
# Most of the suite's time is spent waiting for game minutes and sounds, with
# the processors idle: the fuzzers fill that time, at a lower priority.
nice -n 10 bash fuzz/run-fuzzers.sh build-fuzz "$FUZZ_SECONDS" >"$SCRATCH/fuzz.log" 2>&1 &
FUZZ_PID=$!
BACKGROUND+=("$FUZZ_PID")
ctest --test-dir build -j"$JOBS" --output-on-failure
fuzz_status=0
wait "$FUZZ_PID" || fuzz_status=$?
cat "$SCRATCH/fuzz.log"
if [ "$fuzz_status" -ne 0 ]; then
  echo "A fuzzer failed" >&2
  exit 1
fi

echo "== Debian package: build, lintian, AppStream, install and remove"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
DEB=$(NO_DEPS=1 bash scripts/package.sh | tail -1)
$SUDO python3 tests/package/check_package.py --deb "$DEB" --source "$ROOT"

echo "== sanitizer build (ASan + UBSan): unit, window and sound tests"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$ROOT/tests/data/lsan.supp:print_suppressions=0"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTALVORAN_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$JOBS"
# Not again here: the end-to-end tests (see above), Wine's own registry
# writing (Wine's programs are not sanitized), the install checks and the
# scripts' tests (Python only).
ctest --test-dir build-asan -j"$JOBS" --output-on-failure -LE '^(e2e|wine|desktop|scripts)$'
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS

echo "== threaded units under ThreadSanitizer (sound, registry, prefix search)"
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVORAN_TSAN=ON -DTALVORAN_GUI=OFF >/dev/null
TSAN_TESTS="win32_sound_prefix_race_tests win32_dospath_tests win32_registry_tests prefix_search_tests wine_prefixes_tests"
# shellcheck disable=SC2086 # one target per word
cmake --build build-tsan -j"$JOBS" --target $TSAN_TESTS
TSAN_OPTIONS="halt_on_error=1" ctest --test-dir build-tsan --output-on-failure \
  -R "^($(echo $TSAN_TESTS | tr ' ' '|'))\$"

echo "== speech under ThreadSanitizer (its thread and module, several warnings at once)"
# A build with the windows, of these targets only. Qt and glib are not built
# for ThreadSanitizer: the suppressions leave out only the calls they make.
cmake -S . -B build-tsan-speech -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVORAN_TSAN=ON >/dev/null
cmake --build build-tsan-speech -j"$JOBS" --target speech_tests speech_module_tests
TSAN_OPTIONS="halt_on_error=1 suppressions=$ROOT/tests/data/tsan-qt.supp" \
  ctest --test-dir build-tsan-speech --output-on-failure -R '^(speech_tests|speech_module_tests)$'

echo "== all tests passed"
