"""The clock on a tiling desktop (i3): its windows float at their own size and place beside the tiles, above
them, and the drag moves them. i3 shows no taskbar, so there is no taskbar entry to count here."""

import unittest

from harness import (CLOCK_SIZE, OPTIONS_PANEL_SIZE, STRIP_WITH_ONE_PICTURE, ClockTestCase, HarnessError,
                     local_time_for_game, parse_settings, settings_bytes, spawn, stop_process, wait_until)

CLOCK_FACE = (0xCC, 0x99, 0x66)      # the clock's default window colour
TILE_COLOUR = (0x20, 0x40, 0xFF)
TILE_TITLE = "A tiled terminal"
# Game 23:10 lies in the graveyard period: the strip shows the tombstone.
IN_THE_GRAVEYARD = local_time_for_game(23 * 60 + 10, into_minute=1)


def count_of(colour, pixels):
    return sum(1 for row in pixels for pixel in row if all(abs(a - b) < 8 for a, b in zip(pixel, colour)))


class OnATilingDesktop(ClockTestCase):
    window_manager = "i3"

    def open_tile(self):
        """Another program's window, which i3 makes a tile filling the workspace, with the focus."""
        tile = spawn(["xmessage", "-title", TILE_TITLE, "-bg", "#2040ff", "-fg", "#2040ff", "-buttons", "",
                      "working"], self.desktop.env)
        self.addCleanup(stop_process, tile)

        def tile_window():
            found = self.desktop.run("xdotool", "search", "--name", "^" + TILE_TITLE + "$", check=False).split()
            window = self.desktop.window(int(found[0])) if found else None
            return window if window and window.viewable else None
        window = wait_until(tile_window, what="the tile's window")
        # The tile's size leaves out its 1-pixel border.
        full = (self.desktop.width - 2, self.desktop.height - 2)
        wait_until(lambda: self.desktop.window(window.id).size == full, what="the tile to fill the workspace")
        return window

    def assertDocked(self, clock, at, panel_size):
        self.assertShownAt(self.desktop.window(clock.clock_id), at, CLOCK_SIZE, "clock")
        self.assertShownAt(clock.strip(), (at[0] + CLOCK_SIZE[0], at[1]), STRIP_WITH_ONE_PICTURE,
                           "strip at the clock's right edge")
        if panel_size:
            self.assertShownAt(clock.panel(panel_size), (at[0], at[1] + CLOCK_SIZE[1]), panel_size,
                               "panel below the clock")

    def assertFaceShows(self, clock, what):
        """The clock's face colour fills most of the clock: no tile is drawn over it."""
        here = clock.geometry()

        def face():
            return count_of(CLOCK_FACE, self.desktop.pixels(here.x, here.y, *CLOCK_SIZE))
        try:
            wait_until(lambda: face() > 2000, timeout=5, what=what)
        except HarnessError:
            self.fail(f"{what}: {face()} pixels of the face's colour")

    def test_the_clock_floats_above_the_tiles_and_drags_with_its_strip_and_panel(self):
        clock = self.new_clock()
        clock.write_settings(settings_bytes(left=200, top=150))
        clock.start(IN_THE_GRAVEYARD)
        # Where the settings file put it and at its own size: a tile would fill half the screen.
        self.assertBecomes((200, 150), lambda: clock.geometry().position, "clock placed")
        self.assertBecomes((200 + CLOCK_SIZE[0], 150), lambda: clock.strip().position, "strip placed")
        self.assertDocked(clock, (200, 150), None)

        clock.open_panel("o", OPTIONS_PANEL_SIZE)
        self.assertBecomes((200, 150 + CLOCK_SIZE[1]), lambda: clock.panel(OPTIONS_PANEL_SIZE).position,
                           "panel placed")
        self.assertDocked(clock, (200, 150), OPTIONS_PANEL_SIZE)

        # A tile opened with the focus leaves the floating clock above it.
        self.open_tile()
        self.assertFaceShows(clock, "the clock over the tile")
        self.assertDocked(clock, (200, 150), OPTIONS_PANEL_SIZE)

        grip = clock.centre()
        self.desktop.drag(grip, (grip[0] + 230, grip[1] + 170))
        self.assertBecomes((430, 320), lambda: clock.geometry().position, "clock dragged")
        self.assertBecomes((430 + CLOCK_SIZE[0], 320), lambda: clock.strip().position, "strip dragged along")
        self.assertDocked(clock, (430, 320), OPTIONS_PANEL_SIZE)
        self.assertFaceShows(clock, "the dragged clock over the tile")

        # The place is saved, and the next start shows the clock there.
        self.close_through_window_manager(clock)
        saved = parse_settings(clock.read_settings())
        self.assertEqual((430, 320), (saved["left"], saved["top"]))
        clock.start(IN_THE_GRAVEYARD)
        self.assertBecomes((430, 320), lambda: clock.geometry().position, "clock after a restart")
        self.assertDocked(clock, (430, 320), None)
        self.close_through_window_manager(clock)


if __name__ == "__main__":
    unittest.main()
