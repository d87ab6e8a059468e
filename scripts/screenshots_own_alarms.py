"""Takes the README's pictures of the "My alarms" panel below the clock, at
100 % and 200 %, in the clock's default (light) colours and in a dark pair:
a list with a group switched off, so that its alarms show greyed. Run after a
build (scripts/screenshots.sh builds the clock):

    screenshots_own_alarms.py PROGRAM OUTPUT_FOLDER
"""

import json
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests"))

from desktop_harness import Clock, Desktop, SoundSink, local_time_for_game, settings_bytes, wait_until  # noqa: E402

PANEL_SIZE = (560, 300)
PAINT_SECONDS = 0.5
# The settings file's colours are 0x00BBGGRR.
DARK = {"back_colour": 0x00302820, "text_colour": 0x00E8E0D8}
ALARMS = {"version": 1,
          "groups": [{"name": "Raid nights", "on": True}, {"name": "Weekend", "on": False}],
          "alarms": [{"name": "Fishing at the north pier", "time": "6:30", "lead": 60, "group": "Raid nights"},
                     {"name": "Merchant caravan", "time": "14:00", "group": "Raid nights"},
                     {"name": "Bell ringer", "time": "0:45", "repeat": "hourly"},
                     {"name": "Night market", "time": "22:30", "group": "Weekend"},
                     {"name": "Ferry to Brannoch", "time": "11:15", "once": True},
                     {"name": "Herb garden", "time": "3:00", "on": False}]}


def take(program, out):
    for scale in (1, 2):
        for colours, suffix in (({}, ""), (DARK, "-dark")):
            status = take_one(program, out, scale, colours, suffix + ("" if scale == 1 else f"-{scale * 100}"))
            if status:
                return status
    return 0


def take_one(program, out, scale, colours, suffix):
    root = tempfile.mkdtemp(prefix="talvoran-own-alarms-")
    desktop = Desktop(root, 600 * scale, 360 * scale)
    try:
        desktop.start()
        if scale != 1:
            desktop.merge_resources(f"Xft.dpi: {96 * scale}\n")
        clock = Clock(desktop, SoundSink(root), os.path.join(root, "clock"), program, os.path.join(root, "no-game"))
        clock.scale = scale
        clock.write_settings(settings_bytes(flags=0, left=10, top=10, **colours))
        with open(os.path.join(clock.folder, "TalvoranClock-alarms.json"), "w", encoding="utf-8") as f:
            json.dump(ALARMS, f)
        # Game 13:05, standing still.
        clock.start(local_time_for_game(13 * 60 + 5), frozen=True)
        clock.choose_from_menu("y")
        size = clock.scaled(PANEL_SIZE)
        panel = wait_until(lambda: next((w for w in clock.shown_windows() if w.size == size), None),
                           what="the My alarms panel")
        time.sleep(PAINT_SECONDS)
        face = clock.geometry()
        desktop.screenshot(os.path.join(out, f"my-alarms-panel{suffix}.png"),
                           (face.x, face.y, panel.x + panel.width - face.x, panel.y + panel.height - face.y))
        status = clock.close_through_window_manager()
        if status != 0:
            print(f"The clock ended with status {status}\n{clock.log()}", file=sys.stderr)
            return 1
        print(f"my-alarms-panel{suffix}.png saved in {out}")
        return 0
    finally:
        desktop.stop()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(take(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])))
