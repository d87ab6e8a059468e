"""Takes the README's pictures of the clock on a private desktop: the clock
alone, the clock with all three pictures in its strip, then each panel open
below it. Run through scripts/screenshots.sh, which builds the clock first.

    screenshots.py PROGRAM OUTPUT_FOLDER
"""

import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests"))

from desktop_harness import (ALARMS_PANEL_SIZE, CUSTOM_ALARM, GRAVEYARD_ALARM, HOURLY_BELL,  # noqa: E402
                             NODE_ALARM, OPTIONS_PANEL_SIZE, REMINDERS_PANEL_SIZE, Clock, Desktop, SoundSink, Tone, is_red,
                             local_time_for_game, make_tone, settings_bytes, wait_until)

# Painting follows the mapping of a window.
PAINT_SECONDS = 0.5


def below_each_other(first, second):
    """The rectangle from the top left of the first window to the bottom right of the second."""
    return (first.x, first.y, second.x + second.width - first.x, second.y + second.height - first.y)


def shows_exclamation_mark(clock, desktop):
    strip = clock.strip()
    if not strip.viewable:
        return False
    return any(is_red(pixel) for row in desktop.pixels(strip.x, strip.y, strip.width, strip.height) for pixel in row)


def take(program, out):
    root = tempfile.mkdtemp(prefix="talvoran-screenshots-")
    desktop = Desktop(root, 340, 280)
    try:
        desktop.start()
        # The game in a Wine prefix of its own, remembered in TalvoranClock.ini, as a first
        # start leaves it; the node's sound missing, so the alarms panel marks it silent.
        prefix = os.path.join(root, "prefix")
        game = os.path.join(prefix, "drive_c", "Games", "Talvoran", "resource")
        os.makedirs(game)
        os.makedirs(os.path.join(prefix, "dosdevices"))
        os.symlink("../drive_c", os.path.join(prefix, "dosdevices", "c:"))
        open(os.path.join(prefix, "system.reg"), "w").close()
        sounds = []
        for name in ("gong", "Zmb_awr", None, "Splearn"):
            if name:
                make_tone(os.path.join(game, name + ".wav"), Tone(name, 660, 0.2))
            sounds.append(f"C:\\Games\\Talvoran\\resource\\{name}.wav" if name else None)
        clock = Clock(desktop, SoundSink(root), os.path.join(root, "clock"), program, os.path.join(root, "no-game"))
        # Every alarm on, the custom one at game 0:10, the clock at (20, 20).
        clock.write_settings(settings_bytes(custom_alarm_time=10, left=20, top=20, sounds=tuple(sounds),
                                            flags=HOURLY_BELL | GRAVEYARD_ALARM | NODE_ALARM | CUSTOM_ALARM))
        clock.write_preferences("[Reminders]\nHourlyBell=0\nGraveyard=120\nBrannochNode=60\nCustomAlarm=0\n"
                                f"Sound={root}/chime.wav\n\n[Wine]\nPrefix={prefix}\n")
        # Game 0:10, standing still: graveyard period, node hour and the custom alarm all at once.
        clock.start(local_time_for_game(10), frozen=True)
        wait_until(lambda: shows_exclamation_mark(clock, desktop), what="the custom alarm's picture")
        time.sleep(PAINT_SECONDS)
        face = clock.geometry()
        desktop.screenshot(os.path.join(out, "clock.png"), (face.x, face.y, face.width, face.height))
        strip = clock.strip()
        desktop.screenshot(os.path.join(out, "clock-with-strip.png"),
                           (face.x, face.y, strip.x + strip.width - face.x, face.height))
        # The countdown shows while the pointer rests on the clock.
        desktop.move_pointer(face.x + 40, face.y + 16)
        time.sleep(1.5)
        desktop.screenshot(os.path.join(out, "countdown.png"), (0, face.y, desktop.width, 118))
        desktop.move_pointer(desktop.width - 20, desktop.height - 10)
        time.sleep(PAINT_SECONDS)
        for accelerator, size, name in (("o", OPTIONS_PANEL_SIZE, "options-panel.png"),
                                        ("a", ALARMS_PANEL_SIZE, "alarms-panel.png"),
                                        ("r", REMINDERS_PANEL_SIZE, "reminders-panel.png")):
            panel = clock.open_panel(accelerator, size)
            time.sleep(PAINT_SECONDS)
            desktop.screenshot(os.path.join(out, name), below_each_other(face, panel))
        status = clock.close_through_window_manager()
        if status != 0:
            print(f"The clock ended with status {status}\n{clock.log()}", file=sys.stderr)
            return 1
        print(f"Screenshots saved in {out}")
        return 0
    finally:
        desktop.stop()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(take(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])))
