#!/usr/bin/env bash
# Builds the clock and starts it. On a machine without a display it starts the
# clock on a private virtual display with a window manager, saves a screenshot,
# says where, and closes the clock the way a user would (so it saves).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target TalvoranClock

PROGRAM=build/app/TalvoranClock
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  # On Wayland the clock runs through XWayland: it keeps itself on top and
  # moves itself, which Wayland does not let a client do.
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then export QT_QPA_PLATFORM=xcb; fi
  exec "$PROGRAM"
fi

SCREENSHOT=${SCREENSHOT:-$(pwd)/screenshot.png}
echo "No display here: running the clock on a virtual display"
PYTHONPATH=tests exec python3 -m desktop_harness show "$PROGRAM" "$SCREENSHOT"
