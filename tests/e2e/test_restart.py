"""What the player set in one session is there again after closing through the
window manager and starting again: place, adjustment, display, alarm switches,
colours and sounds."""

import json
import subprocess
import time
import unittest

from harness import (ALARMS_CUSTOM_ALARM_BOX, ALARMS_HOURLY_BELL_BOX, ALARMS_PANEL_SIZE, AM_PM_DISPLAY, CLOCK_SIZE,
                     CUSTOM_ALARM, DEFAULT_FLAGS, GAME_SOUNDS, HOURLY_BELL, OPTIONS_AM_PM_BOX, OPTIONS_HOURS_FIELD,
                     OPTIONS_MINUTES_FIELD, OPTIONS_PANEL_SIZE, STRIP_WITH_ONE_PICTURE, ClockTestCase,
                     local_time_for_game, parse_settings, settings_bytes)

BACK_COLOUR = 0x00335577          # 0x00BBGGRR
TEXT_COLOUR = 0x00F0E0D0


def rgb(colour):
    return (colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF)


class Restart(ClockTestCase):

    def pixel(self, x, y):
        return self.desktop.pixels(x, y, 1, 1)[0][0]

    def status(self, clock):
        result = subprocess.run([clock.executable, "--status", "--json"], env=clock.environment(), cwd=clock.home,
                                capture_output=True, text=True, timeout=30)
        self.assertEqual(0, result.returncode, result.stderr)
        return json.loads(result.stdout)

    def test_the_status_of_a_running_clock_is_its_live_state(self):
        clock = self.new_clock()
        clock.write_settings(settings_bytes())
        clock.start(local_time_for_game(18 * 60 + 40, into_minute=1))
        self.wait_for_title(clock)
        before = self.status(clock)["game_minute"]

        def shift(report):
            """Game minutes between this report and the first (a minute may pass meanwhile)."""
            return (report["game_minute"] - before) % 1440

        options = clock.open_panel("o", OPTIONS_PANEL_SIZE)
        self.type_into(options, OPTIONS_HOURS_FIELD, "5")
        self.wait_for_title(clock, hour_adjust=5)
        # The settings file says 0 hours until the clock closes; the report
        # follows the change within a second all the same.
        deadline = time.monotonic() + 1.0
        while True:
            report = self.status(clock)
            if shift(report) in (300, 301):
                break
            self.assertLess(time.monotonic(), deadline, f"the report missed the change: {report}")

        # Once the clock has ended, the report reads the file it saved.
        self.close_through_window_manager(clock)
        self.assertIn(shift(self.status(clock)), (300, 301, 302))

    def test_everything_comes_back_as_it_was(self):
        clock = self.new_clock()
        sounds = tuple(tone.dos_path for tone in GAME_SOUNDS)
        clock.write_settings(settings_bytes(left=120, top=100, back_colour=BACK_COLOUR,
                                            text_colour=TEXT_COLOUR, sounds=sounds))
        clock.start(local_time_for_game(18 * 60 + 40, into_minute=1))
        self.wait_for_title(clock)

        grip = clock.centre()
        self.desktop.drag(grip, (grip[0] + 150, grip[1] + 100))
        self.assertBecomes((270, 200), lambda: clock.geometry().position, "clock dragged")

        options = clock.open_panel("o", OPTIONS_PANEL_SIZE)
        self.type_into(options, OPTIONS_HOURS_FIELD, "5")
        self.type_into(options, OPTIONS_MINUTES_FIELD, "-20")
        self.tick_box(options, OPTIONS_AM_PM_BOX)
        adjusted = dict(am_pm=True, hour_adjust=5, minute_adjust=-20)
        self.assertRegex(self.wait_for_title(clock, **adjusted), r"^11:[0-9]{2} PM$")

        alarms = clock.open_panel("a", ALARMS_PANEL_SIZE)
        self.tick_box(alarms, ALARMS_HOURLY_BELL_BOX)
        self.tick_box(alarms, ALARMS_CUSTOM_ALARM_BOX)

        self.close_through_window_manager(clock)
        saved_bytes = clock.read_settings()
        saved = parse_settings(saved_bytes)
        self.assertEqual(dict(hour_adjust=5, minute_adjust=-20, custom_alarm_time=0,
                              flags=(DEFAULT_FLAGS & ~HOURLY_BELL) | AM_PM_DISPLAY | CUSTOM_ALARM,
                              left=270, top=200, back_colour=BACK_COLOUR, text_colour=TEXT_COLOUR, sounds=sounds),
                         saved)

        clock.start(local_time_for_game(19 * 60 + 10, into_minute=1))
        here = clock.geometry()
        self.assertEqual((270, 200), here.position)
        self.assertRegex(self.wait_for_title(clock, **adjusted), r"^11:[0-9]{2} PM$")
        # Game 23:50 lies in the graveyard period: the tombstone, on the chosen colour.
        strip = clock.strip()
        self.assertShownAt(strip, (here.x + CLOCK_SIZE[0], here.y), STRIP_WITH_ONE_PICTURE, "strip")
        self.assertEqual(rgb(BACK_COLOUR), self.pixel(strip.x + strip.width - 3, strip.y + 16), "strip colour")
        self.assertEqual(rgb(BACK_COLOUR), self.pixel(here.x + 3, here.y + 3), "clock colour")
        face = self.desktop.pixels(here.x + 1, here.y + 1, CLOCK_SIZE[0] - 2, CLOCK_SIZE[1] - 2)
        self.assertGreater(sum(p == rgb(TEXT_COLOUR) for row in face for p in row), 30, "text colour")
        options = clock.open_panel("o", OPTIONS_PANEL_SIZE)
        self.assertEqual(rgb(BACK_COLOUR), self.pixel(options.x + 3, options.y + 3), "options panel colour")

        # Nothing changed in this session: it saves what it read.
        self.close_through_window_manager(clock)
        self.assertEqual(saved_bytes, clock.read_settings())


if __name__ == "__main__":
    unittest.main()
