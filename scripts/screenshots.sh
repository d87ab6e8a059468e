#!/usr/bin/env bash
# Takes the README's screenshots on a private virtual display: the clock with
# all three pictures in its strip, then each panel open below it.
# Usage: scripts/screenshots.sh [output folder]   (default: docs/)
set -euo pipefail
cd "$(dirname "$0")/.."
OUT=$(realpath "${1:-docs}")
mkdir -p "$OUT"

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target TalvoranClock

WORK=$(mktemp -d)
cleanup() {
  for pid in ${CLOCK_PID:-} ${WM_PID:-} ${XVFB_PID:-}; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT

cp build/app/TalvoranClock "$WORK/"
sox -n -r 22050 -b 16 "$WORK/tone.wav" synth 0.2 sine 660 2>/dev/null
# Settings: every alarm on, the custom alarm at game 0:10 with a sound, the
# clock at (20, 20). Local 14:00:50 is game 0:10: graveyard period, node hour
# and the custom alarm all at once.
python3 - "$WORK" <<'PY'
import struct, sys
work = sys.argv[1]
tone = (work + "/tone.wav").encode()
record = struct.pack("<iiiBiiII", 0, 0, 10, 0x3C, 20, 20, 0x006699CC, 0x0000254A)
for _ in range(4):
    record += struct.pack("<h", len(tone)) + tone
open(work + "/TalvoranClock.cfg", "wb").write(record)
open(work + "/TalvoranClock.ini", "w").write(
    "[Reminders]\nHourlyBell=0\nGraveyard=120\nBrannochNode=60\nCustomAlarm=0\nSound=" + work + "/chime.wav\n")
PY

for n in $(seq 150 199); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then DISPLAY_NUMBER=$n; break; fi
done
export DISPLAY=":$DISPLAY_NUMBER"
Xvfb "$DISPLAY" -screen 0 340x280x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$DISPLAY_NUMBER" ] && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
WM_PID=$!
sleep 0.5

LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 FAKETIME="@2026-12-16 14:00:50" \
  DONT_FAKE_MONOTONIC=1 PULSE_SERVER=none "$WORK/TalvoranClock" >/dev/null 2>&1 &
CLOCK_PID=$!
CLOCK_WINDOW=""
for _ in $(seq 100); do
  CLOCK_WINDOW=$(xdotool search --all --pid "$CLOCK_PID" --name '^[0-9]+:[0-9][0-9]' 2>/dev/null | head -1 || true)
  [ -n "$CLOCK_WINDOW" ] && break
  sleep 0.1
done
sleep 1
crop() { import -window root -crop "$1" +repage "$2"; }
crop 128x32+20+20 "$OUT/clock.png"
crop 223x32+20+20 "$OUT/clock-with-strip.png"
# The countdown shows while the pointer rests on the clock.
xdotool mousemove 60 36
sleep 1.5
crop 340x118+0+20 "$OUT/countdown.png"
xdotool mousemove 300 270
sleep 0.5

open_panel() {
  xdotool mousemove 84 36 click 3
  sleep 0.4
  xdotool key "$1"
  sleep 0.6
}
open_panel o
crop 128x166+20+20 "$OUT/options-panel.png"
open_panel a
crop 128x244+20+20 "$OUT/alarms-panel.png"
open_panel r
crop 128x208+20+20 "$OUT/reminders-panel.png"

wmctrl -i -c "$CLOCK_WINDOW" || true
for _ in $(seq 50); do kill -0 "$CLOCK_PID" 2>/dev/null || break; sleep 0.1; done
echo "Screenshots saved in $OUT"
