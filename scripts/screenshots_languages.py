"""Takes the pictures of the clock in German on a private desktop at 100 % and
200 %: its menu, and the options, alarms, reminders (with its speech part) and
My alarms panels below it, to see that every text fits its control. Run
through scripts/screenshots.sh, which builds the clock first.

    screenshots_languages.py PROGRAM OUTPUT_FOLDER
"""

import json
import os
import sys
import time

from screenshots import PAINT_SECONDS, below_each_other, clock_on_a_desktop, close_clock
from screenshots_own_alarms import ALARMS, PANEL_SIZE as MY_ALARMS_SIZE

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests"))

from desktop_harness import (ALARMS_PANEL_SIZE, CUSTOM_ALARM, GRAVEYARD_ALARM, HOURLY_BELL,  # noqa: E402
                             NODE_ALARM, OPTIONS_PANEL_SIZE, REMINDERS_PANEL_SIZE, REMINDERS_SPEECH_PANEL_SIZE,
                             local_time_for_game, settings_bytes, wait_until)

# A German desktop; the harness's LC_ALL=C.UTF-8 would outrank LANG.
GERMAN_DESKTOP = {"LANG": "de_DE.UTF-8", "LC_ALL": "", "LANGUAGE": ""}


def take(program, out):
    for scale in (1, 2):
        status = take_at(program, out, scale)
        if status:
            return status
    return 0


def take_at(program, out, scale):
    suffix = f"-{scale * 100}"
    with clock_on_a_desktop(program, 620, 460, scale) as (desktop, clock, _):
        clock.extra_env = GERMAN_DESKTOP
        clock.write_settings(settings_bytes(custom_alarm_time=10, left=10, top=10,
                                            flags=HOURLY_BELL | GRAVEYARD_ALARM | NODE_ALARM | CUSTOM_ALARM))
        with open(os.path.join(clock.folder, "TalvoranClock-alarms.json"), "w", encoding="utf-8") as f:
            json.dump(ALARMS, f)
        clock.start(local_time_for_game(13 * 60 + 5), frozen=True)
        face = clock.geometry()

        before = {w.id for w in clock.shown_windows()}
        desktop.click(*clock.centre(), button=3)
        menu = wait_until(lambda: next((w for w in clock.shown_windows() if w.id not in before), None),
                          what="the clock's menu")
        time.sleep(PAINT_SECONDS)
        desktop.screenshot(os.path.join(out, f"de-menu{suffix}.png"), (menu.x, menu.y, menu.width, menu.height))
        desktop.key("Escape")

        for accelerator, size, name in (("o", OPTIONS_PANEL_SIZE, "options"), ("a", ALARMS_PANEL_SIZE, "alarms"),
                                        ("v", REMINDERS_PANEL_SIZE, "reminders")):
            panel = clock.open_panel(accelerator, clock.scaled(size))
            time.sleep(PAINT_SECONDS)
            desktop.screenshot(os.path.join(out, f"de-{name}-panel{suffix}.png"), below_each_other(face, panel))
        # The reminders panel, still open, with its speech part shown.
        desktop.click(panel.x + 64 * scale, panel.y + 182 * scale)
        size = clock.scaled(REMINDERS_SPEECH_PANEL_SIZE)
        panel = wait_until(lambda: clock.panel(size), what="the speech part to show")
        time.sleep(PAINT_SECONDS)
        desktop.screenshot(os.path.join(out, f"de-reminders-panel-speech{suffix}.png"), below_each_other(face, panel))

        clock.choose_from_menu("m")
        size = clock.scaled(MY_ALARMS_SIZE)
        panel = wait_until(lambda: next((w for w in clock.shown_windows() if w.size == size), None),
                           what="the My alarms panel")
        time.sleep(PAINT_SECONDS)
        desktop.screenshot(os.path.join(out, f"de-my-alarms-panel{suffix}.png"), below_each_other(face, panel))
        return close_clock(clock, f"German screenshots at {scale * 100} % saved in {out}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(take(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])))
