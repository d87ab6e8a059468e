"""The clock's menu, its two panels, and dragging the clock with the strip and the panels in tow."""

import json
import os
import unittest

from harness import (ALARMS_PANEL_SIZE, CLOCK_SIZE, OPTIONS_PANEL_SIZE, REMINDERS_PANEL_SIZE,
                     STRIP_WITH_ONE_PICTURE, ClockTestCase, is_red, local_time_for_game, settings_bytes,
                     wait_until)

MY_ALARMS_PANEL_SIZE = (560, 300)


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


class KeyboardAndDialogs(ClockTestCase):
    """A player at the keyboard: dialogs above the clock, and the keyboard back in the panel after each."""

    def start(self):
        clock = self.new_clock()
        # The place of a clock on a new desktop, near the top-left corner.
        clock.write_settings(settings_bytes(left=24, top=24))
        clock.start(local_time_for_game(10 * 60 + 10, into_minute=1))
        return clock

    def window_titled(self, clock, title):
        found = [w for w in clock.shown_windows() if w.title == title]
        return found[0] if len(found) == 1 else None

    def assertHasKeyboard(self, window, what):
        self.assertBecomes(window.id, self.desktop.active_window, what)

    def test_eight_alarms_entered_with_the_keyboard_alone_in_an_editor_above_and_clear_of_the_clock(self):
        clock = self.start()
        clock.choose_from_menu("y")
        panel = wait_until(lambda: next((w for w in clock.shown_windows() if w.size == MY_ALARMS_PANEL_SIZE), None),
                           what="the My alarms panel to show")
        self.assertHasKeyboard(panel, "the panel has the keyboard once open")
        covering = [clock.geometry(), clock.strip()]
        self.assertEqual(clock.clock_id, covering[0].id)

        for number in range(1, 9):
            self.desktop.key("ctrl+n")
            editor = wait_until(lambda: self.window_titled(clock, "New alarm"), timeout=5,
                                what=f"the editor for alarm {number}")
            if number == 1:
                stacking = self.desktop.stacking()
                self.assertIn(clock.clock_id, stacking)
                for window in covering:
                    # The strip, which takes no focus, may stand outside the window manager's list.
                    if window.id in stacking:
                        self.assertGreater(stacking.index(editor.id), stacking.index(window.id),
                                           "the editor above the clock and its strip")
                    self.assertFalse(editor.x < window.x + window.width and window.x < editor.x + editor.width
                                     and editor.y < window.y + window.height and window.y < editor.y + editor.height,
                                     f"the clock or its strip covers the editor: {editor} under {window}")
                # Escape cancels; the keyboard is back in the panel, where Ctrl+N works again.
                self.desktop.key("Escape")
                wait_until(lambda: self.window_titled(clock, "New alarm") is None, timeout=5,
                           what="the editor to close")
                self.assertHasKeyboard(panel, "the panel has the keyboard after Escape")
                self.desktop.key("ctrl+n")
                editor = wait_until(lambda: self.window_titled(clock, "New alarm"), timeout=5,
                                    what="the editor again")
            self.assertHasKeyboard(editor, "the editor has the keyboard")
            self.desktop.type_text(f"Raid {number}")
            self.desktop.key("Tab")
            self.desktop.type_text(f"{number + 10}:30")
            self.desktop.key("Return")
            wait_until(lambda: self.window_titled(clock, "New alarm") is None, timeout=5,
                       what=f"the editor to close with alarm {number}")
            self.assertHasKeyboard(panel, f"the panel has the keyboard after alarm {number}")

        with open(os.path.join(clock.folder, "TalvoranClock-alarms.json"), encoding="utf-8") as f:
            names = sorted(alarm["name"] for alarm in json.load(f)["alarms"])
        self.assertEqual([f"Raid {n}" for n in range(1, 9)], names)
        self.close_through_window_manager(clock)

    def test_at_200_percent_the_editor_opens_clear_of_the_clock_and_its_strip(self):
        clock = self.new_clock()
        clock.scale = 2
        clock.write_settings(settings_bytes(left=24, top=24))
        clock.write_preferences("[Display]\nScale=2\n")
        clock.start(local_time_for_game(10 * 60 + 10, into_minute=1))
        clock.choose_from_menu("y")
        size = clock.scaled(MY_ALARMS_PANEL_SIZE)
        panel = wait_until(lambda: next((w for w in clock.shown_windows() if w.size == size), None),
                           what="the My alarms panel to show")
        self.assertHasKeyboard(panel, "the panel has the keyboard once open")
        self.desktop.key("ctrl+n")
        editor = wait_until(lambda: self.window_titled(clock, "New alarm"), timeout=5, what="the editor")
        stacking = self.desktop.stacking()
        self.assertGreater(stacking.index(editor.id), stacking.index(clock.clock_id), "the editor above the clock")
        for window in (clock.geometry(), clock.strip()):
            self.assertFalse(editor.x < window.x + window.width and window.x < editor.x + editor.width
                             and editor.y < window.y + window.height and window.y < editor.y + editor.height,
                             f"the clock or its strip covers the editor: {editor} under {window}")
        self.assertLessEqual(editor.y + editor.height, self.desktop.height, "the editor whole on the screen")
        self.desktop.key("Escape")
        wait_until(lambda: self.window_titled(clock, "New alarm") is None, timeout=5, what="the editor to close")
        self.assertHasKeyboard(panel, "the panel has the keyboard after Escape")
        self.close_through_window_manager(clock)

    def test_the_alarms_panels_file_dialog_gives_the_keyboard_back_to_the_panel(self):
        clock = self.start()
        alarms = clock.open_panel("a", ALARMS_PANEL_SIZE)
        self.assertHasKeyboard(alarms, "the alarms panel has the keyboard once open")
        # From the hourly bell's box to its Sound button, which opens the dialog.
        self.desktop.key("Tab", "space")
        dialog = wait_until(lambda: self.window_titled(clock, "Open"), timeout=5, what="the file dialog")
        stacking = self.desktop.stacking()
        self.assertGreater(stacking.index(dialog.id), stacking.index(clock.clock_id), "the dialog above the clock")
        self.assertHasKeyboard(dialog, "the dialog has the keyboard")
        self.desktop.key("Escape")
        wait_until(lambda: self.window_titled(clock, "Open") is None, timeout=5, what="the dialog to close")
        self.assertHasKeyboard(alarms, "the alarms panel has the keyboard after the dialog")
        # The keyboard is where it was: Escape now closes the panel.
        self.desktop.key("Escape")
        wait_until(lambda: clock.shown_panels() == [], timeout=5, what="the alarms panel to close")
        self.close_through_window_manager(clock)

    def test_escape_closes_every_panel(self):
        clock = self.start()
        for accelerator, size in (("o", OPTIONS_PANEL_SIZE), ("a", ALARMS_PANEL_SIZE), ("r", REMINDERS_PANEL_SIZE),
                                  ("y", MY_ALARMS_PANEL_SIZE)):
            with self.subTest(panel=accelerator):
                clock.choose_from_menu(accelerator)
                panel = wait_until(lambda: next((w for w in clock.shown_windows() if w.size == size), None),
                                   what=f"the {size[0]}x{size[1]} panel to show")
                self.assertHasKeyboard(panel, "the panel has the keyboard once open")
                self.desktop.key("Escape")
                wait_until(lambda: not any(w.size == size for w in clock.shown_windows()), timeout=5,
                           what=f"Escape to close the {size[0]}x{size[1]} panel")
        self.close_through_window_manager(clock)


if __name__ == "__main__":
    unittest.main()
