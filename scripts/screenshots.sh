#!/usr/bin/env bash
# Takes the README's screenshots on a private virtual display: the clock with
# all three pictures in its strip, then each panel open below it.
# Usage: scripts/screenshots.sh [output folder]   (default: docs/)
set -euo pipefail
cd "$(dirname "$0")/.."
OUT=$(realpath "${1:-docs}")
mkdir -p "$OUT"

bash scripts/install-deps.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target TalvoranClock

python3 scripts/screenshots.py build/app/TalvoranClock "$OUT"
python3 scripts/screenshots_own_alarms.py build/app/TalvoranClock "$OUT"
exec python3 scripts/screenshots_languages.py build/app/TalvoranClock "$OUT"
