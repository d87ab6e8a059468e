"""Takes the README's pictures of the clock on a private desktop: the clock
alone, the clock with all three pictures in its strip, the countdown, then each
panel open below it; and on a desktop at 200 % the clock with its strip and the
alarms panel, and the day band opened in a screen's corner. Run through
scripts/screenshots.sh, which builds the clock first.

    screenshots.py PROGRAM OUTPUT_FOLDER
"""

import contextlib
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests"))

from desktop_harness import (ALARMS_PANEL_SIZE, CUSTOM_ALARM, GRAVEYARD_ALARM, HOURLY_BELL,  # noqa: E402
                             NODE_ALARM, OPTIONS_PANEL_SIZE, REMINDERS_PANEL_SIZE,
                             REMINDERS_SPEECH_PANEL_SIZE, Clock, Desktop, SoundSink, Tone, is_red,
                             local_time_for_game, make_tone, settings_bytes, wait_until)

# The day band's width in window pixels.

# Painting follows the mapping of a window.
PAINT_SECONDS = 0.5


@contextlib.contextmanager
def clock_on_a_desktop(program, width, height, scale):
    """A private desktop of width x height window pixels at scale (Xft.dpi 96 x scale) and the clock installed
    in a folder of its own, not yet started: (desktop, clock, root folder). Both go when the block ends."""
    root = tempfile.mkdtemp(prefix="talvoran-screenshots-")
    desktop = Desktop(root, width * scale, height * scale)
    try:
        desktop.start()
        if scale != 1:
            desktop.merge_resources(f"Xft.dpi: {96 * scale}\n")
        clock = Clock(desktop, SoundSink(root), os.path.join(root, "clock"), program, os.path.join(root, "no-game"))
        clock.scale = scale
        yield desktop, clock, root
    finally:
        desktop.stop()
        shutil.rmtree(root, ignore_errors=True)


def close_clock(clock, saved):
    """Closes the clock as a user does; says what was saved, or why the clock failed (1)."""
    status = clock.close_through_window_manager()
    if status != 0:
        print(f"The clock ended with status {status}\n{clock.log()}", file=sys.stderr)
        return 1
    print(saved)
    return 0


def below_each_other(first, second):
    """The rectangle from the top left of the first window to the bottom right of the second."""
    return (first.x, first.y, second.x + second.width - first.x, second.y + second.height - first.y)


def shows_exclamation_mark(clock, desktop):
    strip = clock.strip()
    if not strip.viewable:
        return False
    return any(is_red(pixel) for row in desktop.pixels(strip.x, strip.y, strip.width, strip.height) for pixel in row)


def take(program, out):
    status = take_on_desktop(program, out, scale=1)
    status = status or take_on_desktop(program, out, scale=2)
    return status or take_day_band_at_corner(program, out)


def take_day_band_at_corner(program, out, scale=2):
    """The day band at 200 %, opened from a clock in the screen's bottom right corner: above it, moved left."""
    with clock_on_a_desktop(program, 900, 400, scale) as (desktop, clock, _):
        clock.write_settings(settings_bytes(custom_alarm_time=600, left=700 * scale, top=330 * scale,
                                            flags=HOURLY_BELL | GRAVEYARD_ALARM | NODE_ALARM | CUSTOM_ALARM))
        # Game 23:40: the graveyard period in force, the node hour 100 s away.
        clock.start(local_time_for_game(23 * 60 + 40), frozen=True)
        before = {w.id for w in clock.shown_windows()}
        clock.choose_from_menu("d")
        band = wait_until(lambda: next((w for w in clock.shown_windows()
                                        if w.id not in before and w.title == "Day"), None),
                          what="the day band to show")
        time.sleep(PAINT_SECONDS)
        face = clock.geometry()
        desktop.screenshot(os.path.join(out, f"day-band-above-clock-{scale * 100}.png"),
                           (band.x, band.y, desktop.width - band.x, face.y + face.height - band.y))
        return close_clock(clock, f"The day band at {scale * 100} % saved in {out}")


def take_on_desktop(program, out, scale):
    """The pictures at 100 %, or the 200 % ones (named "-200") on a desktop whose Xft.dpi is 192."""
    suffix = "" if scale == 1 else f"-{scale * 100}"
    # Tall enough for the reminders panel with its speech part below the clock.
    with clock_on_a_desktop(program, 340, 460, scale) as (desktop, clock, root):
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
        # Every alarm on, the custom one at game 0:10, the clock at (20, 20).
        clock.write_settings(settings_bytes(custom_alarm_time=10, left=20, top=20, sounds=tuple(sounds),
                                            flags=HOURLY_BELL | GRAVEYARD_ALARM | NODE_ALARM | CUSTOM_ALARM))
        clock.write_preferences("[Reminders]\nHourlyBell=0\nGraveyard=120\nBrannochNode=60\nCustomAlarm=0\n"
                                f"Sound={root}/chime.wav\n\n[Wine]\nPrefix={prefix}\n\n"
                                "[Speech]\nBrannochNode=true\nReminders=true\nVoice=kal16\n")
        # Game 0:10, standing still: graveyard period, node hour and the custom alarm all at once.
        clock.start(local_time_for_game(10), frozen=True)
        wait_until(lambda: shows_exclamation_mark(clock, desktop), what="the custom alarm's picture")
        time.sleep(PAINT_SECONDS)
        face = clock.geometry()
        strip = clock.strip()
        desktop.screenshot(os.path.join(out, f"clock-with-strip{suffix}.png"),
                           (face.x, face.y, strip.x + strip.width - face.x, face.height))
        panels = [("a", ALARMS_PANEL_SIZE, f"alarms-panel{suffix}.png")]
        if scale == 1:
            desktop.screenshot(os.path.join(out, "clock.png"), (face.x, face.y, face.width, face.height))
            # The countdown shows while the pointer rests on the clock.
            desktop.move_pointer(face.x + 40, face.y + 16)
            time.sleep(1.5)
            desktop.screenshot(os.path.join(out, "countdown.png"), (0, face.y, desktop.width, 118))
            desktop.move_pointer(desktop.width - 20, desktop.height - 10)
            time.sleep(PAINT_SECONDS)
            panels = [("o", OPTIONS_PANEL_SIZE, "options-panel.png")] + panels + \
                [("r", REMINDERS_PANEL_SIZE, "reminders-panel.png")]
        for accelerator, size, name in panels:
            panel = clock.open_panel(accelerator, clock.scaled(size))
            time.sleep(PAINT_SECONDS)
            desktop.screenshot(os.path.join(out, name), below_each_other(face, panel))
        if scale == 1:
            # The reminders panel, still open, with its speech part shown.
            desktop.click(panel.x + 64, panel.y + 182)
            panel = wait_until(lambda: clock.panel(REMINDERS_SPEECH_PANEL_SIZE), what="the speech part to show")
            time.sleep(PAINT_SECONDS)
            desktop.screenshot(os.path.join(out, "reminders-panel-speech.png"), below_each_other(face, panel))
        return close_clock(clock, f"Screenshots at {scale * 100} % saved in {out}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(take(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])))
