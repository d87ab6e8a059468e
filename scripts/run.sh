#!/usr/bin/env bash
# Builds the clock and starts it. On a machine without a display it starts the
# clock on a private virtual display with a window manager, saves a screenshot,
# says where, and closes the clock the way a user would (so it saves).
set -euo pipefail
cd "$(dirname "$0")/.."

# Only what building and running need; the tests' tools come with scripts/test.sh.
bash scripts/install-deps.sh run
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVORAN_TESTS=OFF >/dev/null
cmake --build build-run -j"$(nproc)" --target TalvoranClock

PROGRAM=build-run/app/TalvoranClock
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  # On Wayland the clock runs through XWayland: it keeps itself on top and
  # moves itself, which Wayland does not let a client do.
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then export QT_QPA_PLATFORM=xcb; fi
  exec "$PROGRAM"
fi

SCREENSHOT=${SCREENSHOT:-$(pwd)/screenshot.png}
WORK=$(mktemp -d)
cleanup() {
  [ -n "${CLOCK_PID:-}" ] && kill "$CLOCK_PID" 2>/dev/null || true
  [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null || true
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# A display number nobody uses.
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then DISPLAY_NUMBER=$n; break; fi
done
export DISPLAY=":$DISPLAY_NUMBER"
Xvfb "$DISPLAY" -screen 0 640x360x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$DISPLAY_NUMBER" ] && break; sleep 0.1; done
openbox >"$WORK/openbox.log" 2>&1 &
WM_PID=$!
sleep 0.5

echo "No display here: running the clock on the virtual display $DISPLAY"
mkdir -m 700 "$WORK/runtime"
XDG_RUNTIME_DIR="$WORK/runtime" "$PROGRAM" &
CLOCK_PID=$!
for _ in $(seq 100); do
  wmctrl -l 2>/dev/null | grep -q ':[0-9][0-9]' && break
  sleep 0.1
done
sleep 1.5
import -window root "$SCREENSHOT"
echo "Screenshot of the clock saved to $SCREENSHOT"

# Close it as the window manager would, so it saves its settings.
# --all: without it xdotool takes either condition, and the strip is a window of the same process.
CLOCK_WINDOW=$(xdotool search --all --pid "$CLOCK_PID" --name '^[0-9]+:[0-9]{2}( [AP]M)?$' | head -1 || true)
if [ -n "$CLOCK_WINDOW" ]; then wmctrl -i -c "$CLOCK_WINDOW" || true; fi
for _ in $(seq 50); do kill -0 "$CLOCK_PID" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$CLOCK_PID" 2>/dev/null; then kill -TERM "$CLOCK_PID"; fi
wait "$CLOCK_PID" 2>/dev/null || true
CLOCK_PID=""
