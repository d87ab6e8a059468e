"""The clock and its strip beside another program's full-screen window that has the focus (a game)."""

import os
import time
import unittest

from full_screen_game import FullScreenGame
from harness import (CLOCK_SIZE, PATIENCE, STRIP_WITH_ONE_PICTURE, ClockTestCase, HarnessError,
                     base_environment, local_time_for_game, parse_settings, settings_bytes, spawn, stop_process,
                     wait_until)

# Game 23:10 lies in the graveyard period: the strip shows the tombstone.
IN_THE_GRAVEYARD = local_time_for_game(23 * 60 + 10, into_minute=1)


class OverAFullScreenGame(FullScreenGame, ClockTestCase):

    def start_again(self, clock):
        """A second start of the same user's clock, which hands over to the running one and ends."""
        home = os.path.join(clock.folder, "again")
        os.makedirs(home, exist_ok=True)
        env = base_environment(home)
        env.update(self.desktop.env, WINEPREFIX=clock.wine_prefix)
        # The same user's session: the running clock is found in its runtime folder.
        env.update(XDG_RUNTIME_DIR=clock.environment()["XDG_RUNTIME_DIR"])
        again = spawn([clock.executable], env, cwd=home)
        self.addCleanup(stop_process, again)
        self.assertEqual(0, again.wait(PATIENCE))

    def test_the_clock_and_its_strip_stay_over_the_game_without_taking_its_focus(self):
        clock = self.new_clock()
        clock.write_settings(settings_bytes(left=200, top=150))
        clock.start(IN_THE_GRAVEYARD)
        game = self.start_game()
        self.assertShowsOverTheGame(clock, "the clock and its strip over the focused full-screen game")
        self.save_screenshot("over-full-screen.png")
        self.assertEqual(game, self.desktop.active_window(), "the game keeps the focus")

        # A second start brings the clock forward without taking the game's keyboard.
        self.start_again(clock)
        self.assertShowsOverTheGame(clock, "the clock after a second start")
        self.assertEqual(game, self.desktop.active_window(), "the game keeps the focus after a second start")

        # A click into the game raises it again: the clock stays above it.
        self.desktop.click(600, 500)
        self.assertShowsOverTheGame(clock, "the clock after a click into the game")

        # Dragged over the game, the clock and its strip move together and the game keeps the focus.
        grip = clock.centre()
        self.desktop.drag(grip, (grip[0] + 150, grip[1] + 200))
        self.assertBecomes((350, 350), lambda: clock.geometry().position, "the clock dragged over the game")
        self.assertBecomes((350 + CLOCK_SIZE[0], 350), lambda: clock.strip().position, "the strip docked")
        self.assertShowsOverTheGame(clock, "the clock after the drag")
        self.assertEqual(game, self.desktop.active_window(), "the game keeps the focus through the drag")

        # Its menu opens over the game, and Quit saves the new place.
        clock.choose_from_menu("q")
        self.assertEqual(0, clock.wait_for_exit())
        settings = parse_settings(clock.read_settings())
        self.assertEqual((350, 350), (settings["left"], settings["top"]))

    def band_below(self, clock):
        """The pixels of the band below the clock, where its countdown opens."""
        here = clock.geometry()
        return self.desktop.pixels(here.x, here.y + CLOCK_SIZE[1], 2 * CLOCK_SIZE[0], 100)

    def band_at_rest(self, clock):
        """The band below the clock once it stays as it is (a tooltip that closes is gone at the next repaint,
        well within the 0.3 s between the two looks); None while it changes."""
        first = self.band_below(clock)
        time.sleep(0.3)
        return first if self.band_below(clock) == first else None

    def tooltip_below(self, clock, before):
        """How many pixels of the band below the clock differ from what it showed before: the tooltip, which
        takes the clock's colours."""
        return sum(1 for now, then in zip(self.band_below(clock), before) for a, b in zip(now, then) if a != b)

    def assertCountdownShowsOnHover(self, clock, game, what):
        self.desktop.move_pointer(600, 500)  # away from the clock
        before = wait_until(lambda: self.band_at_rest(clock), timeout=5, what=f"{what}: no tooltip before the hover")
        # Onto the clock in two steps, as a hand moves it: Qt drops a motion to
        # the place where it saw the pointer last (it sees none over the game).
        x, y = clock.centre()
        self.desktop.move_pointer(x - 4, y)
        self.desktop.move_pointer(x, y)
        try:
            # Qt opens a tooltip once the pointer has rested 700 ms.
            wait_until(lambda: self.tooltip_below(clock, before) > 1000, timeout=5, what=what)
        except HarnessError:
            self.fail(f"{what}: {self.tooltip_below(clock, before)} pixels of the tooltip below the clock")
        self.assertEqual(game, self.desktop.active_window(), f"{what}: the game keeps the focus")

    def test_the_countdown_shows_on_hover_while_the_game_keeps_the_focus(self):
        clock = self.new_clock()
        clock.write_settings(settings_bytes(left=200, top=150))
        clock.start(IN_THE_GRAVEYARD)
        game = self.start_game(full_screen=False)
        self.assertCountdownShowsOnHover(clock, game, "the countdown beside a focused window")
        self.desktop.run("wmctrl", "-i", "-r", hex(game), "-b", "add,fullscreen")
        self.wait_for_full_screen(game)
        self.assertShowsOverTheGame(clock, "the clock over the full-screen game")
        self.assertCountdownShowsOnHover(clock, game, "the countdown over a focused full-screen game")

    def test_the_clock_comes_back_to_the_window_manager_when_the_game_leaves_full_screen(self):
        clock = self.new_clock()
        clock.write_settings(settings_bytes(left=200, top=150))
        clock.start(IN_THE_GRAVEYARD)
        game = self.start_game()
        self.assertShowsOverTheGame(clock, "the clock over the game")
        self.desktop.run("wmctrl", "-i", "-r", hex(game), "-b", "remove,fullscreen")
        # Managed again: the window manager's close reaches it, and it saves.
        wait_until(lambda: "_NET_WM_STATE_ABOVE" in self.desktop.states(clock.clock_id),
                   what="the clock to stay on top as a managed window again")
        # The states go back before the map, so they may show while the window
        # manager is still taking the window into its frame: its place settles then.
        self.assertBecomes((200, 150), lambda: clock.geometry().position, "the clock back at its place")
        self.assertEqual(game, self.desktop.active_window(), "the game keeps the focus")
        self.assertEqual(0, clock.close_through_window_manager())
        self.assertEqual(200, parse_settings(clock.read_settings())["left"])

    def test_the_old_stacking_leaves_the_clock_under_the_game(self):
        clock = self.new_clock()
        clock.write_settings(settings_bytes(left=200, top=150))
        clock.write_preferences("[Display]\nOverFullScreen=false\n")
        clock.start(IN_THE_GRAVEYARD)
        game = self.start_game()
        wait_until(lambda: self.face_and_strip(clock)[2] == (CLOCK_SIZE[0] + STRIP_WITH_ONE_PICTURE[0]) *
                   CLOCK_SIZE[1], timeout=5, what="the game to cover the clock and its strip")
        # A second start brings the clock forward, but the game keeps its keyboard.
        self.start_again(clock)
        self.assertEqual(game, self.desktop.active_window(), "the game keeps the focus after a second start")
        self.assertEqual(0, clock.close_through_window_manager())


if __name__ == "__main__":
    unittest.main()
