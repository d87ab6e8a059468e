"""The game time in the clock's title, at several local times and adjustments."""

import time
import unittest

from harness import (AM_PM_DISPLAY, DEFAULT_FLAGS, SWAP_DAY_NIGHT, TICK_SECONDS, ClockTestCase, HarnessError,
                     game_text, settings_bytes, wait_until)

# name, local time at start, hour and minute adjustment, extra flags, the title
CASES = [
    ("an even local hour is game midnight", "14:00:01", 0, 0, 0, "0:00"),
    ("an odd local hour is game noon", "13:00:02", 0, 0, 0, "12:00"),
    ("twelve game seconds to the real second", "14:07:31", 0, 0, 0, "1:30"),
    ("the last game minute of the day", "15:59:56", 0, 0, 0, "23:59"),
    ("hour and minute adjustment", "10:20:01", -3, 15, 0, "1:15"),
    ("a negative adjustment wraps to the day before", "00:00:02", 0, -1, 0, "23:59"),
    ("day and night swapped", "13:00:01", 0, 0, SWAP_DAY_NIGHT, "0:00"),
    ("12-hour display in the afternoon", "13:05:01", 0, 0, AM_PM_DISPLAY, "1:00 PM"),
    ("12-hour display at midnight", "14:00:01", 0, 0, AM_PM_DISPLAY, "12:00 AM"),
    ("largest adjustments with the swap", "01:59:56", 999, 999, SWAP_DAY_NIGHT | AM_PM_DISPLAY, "7:38 PM"),
]


class GameTimeInTitle(ClockTestCase):

    def test_title_is_the_game_time(self):
        for name, local_time, hour_adjust, minute_adjust, flags, title in CASES:
            with self.subTest(name):
                clock = self.new_clock()
                clock.write_settings(settings_bytes(hour_adjust=hour_adjust, minute_adjust=minute_adjust,
                                                    flags=DEFAULT_FLAGS | flags))
                # The local time stands still, so the title is this one game minute.
                clock.start(local_time, frozen=True)
                shown = clock.title()
                clock.kill()
                self.assertEqual(title, shown)

    def test_title_follows_the_local_clock(self):
        clock = self.new_clock()
        adjustment = dict(hour_adjust=2, minute_adjust=30)
        clock.write_settings(settings_bytes(**adjustment))
        clock.start("16:00:01")
        self.wait_for_title(clock, **adjustment)
        # Each game minute lasts five real seconds; the title changes within a
        # tick of the minute's start.
        following = clock.game_minute(**adjustment) + 1
        for minute in (following, following + 1):
            text = game_text(minute)
            begins = clock.start_of_game_minute(minute, **adjustment)
            try:
                changed = wait_until(lambda: clock.title() == text and time.time(), timeout=8, interval=0.02,
                                     what=f"the title {text}")
            except HarnessError as error:
                self.fail(f"{error}; the title is {clock.title()!r}")
            self.assertGreaterEqual(changed, begins, f"{text} shown before its minute began")
            self.assertLess(changed, begins + TICK_SECONDS + 0.25, f"{text} shown late")

if __name__ == "__main__":
    unittest.main()
