"""The clock's menu, its two panels, and dragging the clock with the strip and the panels in tow."""

import unittest

from harness import (ALARMS_PANEL_SIZE, CLOCK_SIZE, OPTIONS_PANEL_SIZE, STRIP_WITH_ONE_PICTURE, ClockTestCase,
                     is_red, local_time_for_game, settings_bytes, wait_until)


class MenuAndPanels(ClockTestCase):

    def test_menu_opens_and_closes_each_panel_below_the_clock(self):
        clock = self.new_clock()
        clock.write_settings(settings_bytes(left=200, top=150))
        clock.start(local_time_for_game(10 * 60 + 10, into_minute=1))
        self.assertEqual((200, 150), clock.geometry().position)
        below = (200, 150 + CLOCK_SIZE[1])
        self.assertEqual([], clock.shown_panels())

        options = clock.open_panel("o", OPTIONS_PANEL_SIZE)
        self.assertShownAt(options, below, OPTIONS_PANEL_SIZE, "options panel")
        self.assertEqual(1, len(clock.shown_panels()))

        # Only one panel at a time: each menu item closes the other panel.
        alarms = clock.open_panel("a", ALARMS_PANEL_SIZE)
        self.assertShownAt(alarms, below, ALARMS_PANEL_SIZE, "alarms panel")
        wait_until(lambda: len(clock.shown_panels()) == 1, timeout=5, what="the options panel to close")
        clock.open_panel("o", OPTIONS_PANEL_SIZE)
        wait_until(lambda: len(clock.shown_panels()) == 1, timeout=5, what="the alarms panel to close")

        # Choosing the open panel's item again closes it.
        clock.choose_from_menu("o")
        wait_until(lambda: clock.shown_panels() == [], timeout=5, what="the options panel to close")
        clock.open_panel("a", ALARMS_PANEL_SIZE)
        clock.choose_from_menu("a")
        wait_until(lambda: clock.shown_panels() == [], timeout=5, what="the alarms panel to close")

        # The clock itself stayed where it was, and Quit ends the program.
        self.assertEqual((200, 150), clock.geometry().position)
        clock.choose_from_menu("q")
        status = clock.wait_for_exit()
        self.assertEqual(0, status, f"the clock ended with status {status}\n{clock.log()}")


class Dragging(ClockTestCase):

    def assertDocked(self, clock, panel_size=None):
        here = clock.geometry()
        strip = clock.strip()
        self.assertShownAt(strip, (here.x + CLOCK_SIZE[0], here.y), STRIP_WITH_ONE_PICTURE,
                           "strip at the clock's right edge")
        if panel_size:
            self.assertShownAt(clock.panel(panel_size), (here.x, here.y + CLOCK_SIZE[1]), panel_size,
                               "panel below the clock")

    def test_strip_and_panels_follow_the_clock(self):
        clock = self.new_clock()
        clock.write_settings(settings_bytes(left=60, top=80))
        # Game 23:xx lies in the graveyard period: the strip shows the tombstone.
        clock.start(local_time_for_game(23 * 60 + 10, into_minute=1))
        self.assertDocked(clock)
        strip = clock.strip()
        picture = self.desktop.pixels(strip.x, strip.y, strip.width, strip.height)
        self.assertFalse(any(is_red(p) for row in picture for p in row), "a red picture in the graveyard")

        clock.open_panel("o", OPTIONS_PANEL_SIZE)
        for move in ((230, 170), (-150, -60), (400, 5)):
            with self.subTest(move=move):
                start = clock.geometry().position
                grip = clock.centre()
                self.desktop.drag(grip, (grip[0] + move[0], grip[1] + move[1]))
                self.assertBecomes((start[0] + move[0], start[1] + move[1]), lambda: clock.geometry().position,
                                   "clock dragged")
                self.assertDocked(clock, OPTIONS_PANEL_SIZE)

        # The hidden alarms panel was moved along: it opens below the clock.
        alarms = clock.open_panel("a", ALARMS_PANEL_SIZE)
        here = clock.geometry()
        self.assertShownAt(alarms, (here.x, here.y + CLOCK_SIZE[1]), ALARMS_PANEL_SIZE, "alarms panel")
        grip = clock.centre()
        self.desktop.drag(grip, (grip[0] - 300, grip[1] + 100))
        self.assertBecomes((here.x - 300, here.y + 100), lambda: clock.geometry().position, "clock dragged")
        self.assertDocked(clock, ALARMS_PANEL_SIZE)

        # A move of the pointer after the release leaves the clock where it is.
        where = clock.geometry().position
        grip = clock.centre()
        for step in range(1, 5):
            self.desktop.move_pointer(grip[0] + 5 * step, grip[1] + 2 * step)
        self.assertEqual(where, clock.geometry().position)


if __name__ == "__main__":
    unittest.main()
