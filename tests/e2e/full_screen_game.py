"""Another program's window that fills the screen and has the focus, as a game
does, and what of the clock and its strip shows over it (pixels): shared by
the tests of the clock beside a full-screen game."""

import os

from harness import CLOCK_SIZE, STRIP_WITH_ONE_PICTURE, HarnessError, spawn, stop_process, wait_until

GAME_TITLE = "A full-screen game"
GAME_COLOUR = (0x20, 0x40, 0xFF)
CLOCK_FACE = (0xCC, 0x99, 0x66)      # the clock's default window colour


def count_of(colour, pixels):
    return sum(1 for row in pixels for pixel in row if all(abs(a - b) < 8 for a, b in zip(pixel, colour)))


class FullScreenGame:
    """For a ClockTestCase: a game window, and the clock's pixels over it."""

    def start_game(self, full_screen=True):
        """Another program's window, made full screen (or left as it opens) and given the focus as a game takes
        it."""
        game = spawn(["xmessage", "-title", GAME_TITLE, "-bg", "#2040ff", "-fg", "#2040ff", "-buttons", "",
                      "playing"], self.desktop.env)
        self.addCleanup(stop_process, game)

        wid = wait_until(lambda: self.desktop.managed_window_named(GAME_TITLE), what="the game's window")
        if full_screen:
            self.desktop.run("wmctrl", "-i", "-r", hex(wid), "-b", "add,fullscreen")
        self.desktop.run("wmctrl", "-i", "-a", hex(wid))
        wait_until(lambda: self.desktop.active_window() == wid, what="the game to have the focus")
        if full_screen:
            self.wait_for_full_screen(wid)
        return wid

    def wait_for_full_screen(self, wid):
        wait_until(lambda: self.desktop.window(wid).size == (self.desktop.width, self.desktop.height),
                   what="the game to fill the screen")

    def face_and_strip(self, clock):
        """How many pixels of the clock's face and of the game show where the clock and its strip stand."""
        here = clock.geometry()
        pixels = self.desktop.pixels(here.x, here.y, CLOCK_SIZE[0] + STRIP_WITH_ONE_PICTURE[0], CLOCK_SIZE[1])
        face = [row[:CLOCK_SIZE[0]] for row in pixels]
        strip = [row[CLOCK_SIZE[0]:] for row in pixels]
        return count_of(CLOCK_FACE, face), count_of(CLOCK_FACE, strip), count_of(GAME_COLOUR, pixels)

    def assertShowsOverTheGame(self, clock, what):
        def shown():
            face, strip, game = self.face_and_strip(clock)
            # The face fills most of the clock, the strip's colour the space
            # around its tombstone; no pixel of the game shows through.
            return face > 2000 and strip > 100 and game == 0
        try:
            wait_until(shown, timeout=5, what=what)
        except HarnessError:
            self.fail(f"{what}: face, strip and game pixels {self.face_and_strip(clock)}")

    def save_screenshot(self, name):
        folder = os.environ.get("TALVORAN_E2E_SCREENSHOTS") or self.root
        os.makedirs(folder, exist_ok=True)
        self.desktop.screenshot(os.path.join(folder, name))
