#!/usr/bin/env bash
# Runs every fuzzer for a bounded time, starting from the seeds in
# fuzz/corpus/<name>/ (never written to: new inputs go to a scratch folder).
# Any crash, leak, timeout or sanitizer report fails the run; the input that
# caused it is kept in BUILD_DIR/fuzz-artifacts/.
#   usage: fuzz/run-fuzzers.sh BUILD_DIR SECONDS
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS" >&2
  exit 2
fi
BUILD_DIR=$(cd "$1" && pwd)
SECONDS_EACH=$2
HERE=$(cd "$(dirname "$0")" && pwd)
ARTIFACTS="$BUILD_DIR/fuzz-artifacts"
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
mkdir -p "$ARTIFACTS"

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

failed=0
for name in load_settings system_reg text_to_int; do
  fuzzer="$BUILD_DIR/fuzz/fuzz_$name"
  if [ ! -x "$fuzzer" ]; then
    echo "fuzz_$name was not built ($fuzzer)" >&2
    failed=1
    continue
  fi
  options=(-max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$ARTIFACTS/$name-")
  if [ -f "$HERE/$name.dict" ]; then
    options+=(-dict="$HERE/$name.dict")
  fi
  mkdir -p "$SCRATCH/$name"
  log="$SCRATCH/$name.log"
  echo "-- fuzz_$name, ${SECONDS_EACH}s"
  status=0
  "$fuzzer" "${options[@]}" "$SCRATCH/$name" "$HERE/corpus/$name" >"$log" 2>&1 || status=$?
  # A report that did not stop the fuzzer still counts as a finding.
  if [ "$status" -ne 0 ] || grep -qE "runtime error:|ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|ERROR: libFuzzer" "$log"; then
    tail -n 60 "$log"
    echo "fuzz_$name FAILED (exit $status); inputs in $ARTIFACTS" >&2
    failed=1
  else
    grep -E "^stat::number_of_executed_units|^stat::new_units_added|^Done " "$log" || true
  fi
done
exit $failed
