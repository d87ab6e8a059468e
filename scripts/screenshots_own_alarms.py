"""Takes the README's pictures of the "My alarms" panel below the clock, at
100 % and 200 %, in the clock's default (light) colours and in a dark pair:
a list with a group switched off, so that its alarms show greyed; and the
alarm editor opened from it in the dark pair. Run after a build
(scripts/screenshots.sh builds the clock):

    screenshots_own_alarms.py PROGRAM OUTPUT_FOLDER
"""

import json
import os
import sys
import time

# The README's other pictures' helpers; importing them puts the tests' harness on the path.
from screenshots import PAINT_SECONDS, below_each_other, clock_on_a_desktop, close_clock
from desktop_harness import local_time_for_game, settings_bytes, wait_until

PANEL_SIZE = (560, 300)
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
        status = take_editor(program, out, scale)
        if status:
            return status
    return 0


def show_the_list(clock, colours):
    """Starts the clock with the list and opens the My alarms panel: the panel's window."""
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
    return panel


def take_one(program, out, scale, colours, suffix):
    with clock_on_a_desktop(program, 600, 360, scale) as (desktop, clock, _):
        panel = show_the_list(clock, colours)
        face = clock.geometry()
        desktop.screenshot(os.path.join(out, f"my-alarms-panel{suffix}.png"), below_each_other(face, panel))
        return close_clock(clock, f"my-alarms-panel{suffix}.png saved in {out}")


def take_editor(program, out, scale):
    """The editor of the soonest alarm, which the panel selects as it opens, in the dark pair: with the clock,
    its strip and the panel, all that the screen shows from the clock's top left corner."""
    name = "dark-editor" + ("" if scale == 1 else f"-{scale * 100}") + ".png"
    with clock_on_a_desktop(program, 720, 480, scale) as (desktop, clock, _):
        show_the_list(clock, DARK)
        desktop.key("Return")
        editor = wait_until(lambda: next((w for w in clock.shown_windows() if w.title == "Edit alarm"), None),
                            what="the alarm editor")
        time.sleep(PAINT_SECONDS)
        face = clock.geometry()
        frame = desktop.frame(editor.id)
        # A little of the desktop round the editor's frame, so that its edge shows whole.
        margin = 4 * scale
        right = min(desktop.width, max(frame.x + frame.width, clock.strip().x + clock.strip().width) + margin)
        bottom = min(desktop.height,
                     max(frame.y + frame.height, face.y + face.height + clock.scaled(PANEL_SIZE)[1]) + margin)
        desktop.screenshot(os.path.join(out, name), (face.x, face.y, right - face.x, bottom - face.y))
        desktop.key("Escape")
        return close_clock(clock, f"{name} saved in {out}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(take(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])))
