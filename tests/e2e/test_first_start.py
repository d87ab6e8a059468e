"""A player's first start: no settings file yet, the game installed (or not) under Wine."""

import unittest

from harness import (DEFAULT_BACK_COLOUR, DEFAULT_FLAGS, DEFAULT_TEXT_COLOUR, GAME_SOUNDS, ClockTestCase,
                     local_time_for_game, parse_settings)


class FirstStart(ClockTestCase):

    def test_game_in_the_prefix_gives_the_four_alarm_sounds(self):
        clock = self.new_clock()
        self.assertFalse(clock.has_settings())
        clock.start(local_time_for_game(7 * 60 + 5, into_minute=1))
        self.wait_for_title(clock)
        where = clock.geometry().position

        self.close_through_window_manager(clock)

        saved = parse_settings(clock.read_settings())
        self.assertEqual(tuple(tone.dos_path for tone in GAME_SOUNDS), saved.pop("sounds"))
        self.assertEqual(dict(hour_adjust=0, minute_adjust=0, custom_alarm_time=0, flags=DEFAULT_FLAGS,
                              left=where[0], top=where[1], back_colour=DEFAULT_BACK_COLOUR,
                              text_colour=DEFAULT_TEXT_COLOUR), saved)

    def test_without_the_game_no_sounds_and_no_later_search(self):
        clock = self.new_clock(wine_prefix=self.empty_prefix())
        clock.start(local_time_for_game(15 * 60 + 30, into_minute=1))
        self.wait_for_title(clock)
        self.close_through_window_manager(clock)
        first = clock.read_settings()
        self.assertEqual(37, len(first), "a file without sounds")
        self.assertEqual((None,) * 4, parse_settings(first)["sounds"])

        # Installing the game later changes nothing: once a settings file
        # exists, the clock no longer looks for the game.
        clock.wine_prefix = self.game_prefix
        clock.start(local_time_for_game(15 * 60 + 40, into_minute=1))
        self.wait_for_title(clock)
        self.close_through_window_manager(clock)
        self.assertEqual(first, clock.read_settings())


if __name__ == "__main__":
    unittest.main()
