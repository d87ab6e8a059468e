"""What a player meets of the clock on each desktop, in one evening's order:
its size and border, above other windows, one taskbar entry, a drag with the
strip and a panel in tow, its place after a restart, over a full-screen game
that has the focus, and after the game leaves full screen: still above, still
one taskbar entry, the game's keyboard kept throughout, nothing left asking
for attention, and its menu at the pointer."""

import shutil
import time
import unittest

from full_screen_game import FullScreenGame
from harness import (CLOCK_SIZE, OPTIONS_PANEL_SIZE, STRIP_WITH_ONE_PICTURE, ClockTestCase, local_time_for_game,
                     parse_settings, settings_bytes, spawn, stop_process, wait_until)

# Game 23:10 lies in the graveyard period: the strip shows the tombstone.
IN_THE_GRAVEYARD = local_time_for_game(23 * 60 + 10, into_minute=1)
OTHER_TITLE = "Another program"


class APlayersEvening(FullScreenGame):
    """The sequence, for a ClockTestCase whose window_manager names the desktop."""

    # Whether the window manager sees the harness's clicks. A Wayland
    # compositor takes its input from its own devices: the clicks xdotool makes
    # reach the X windows through Xwayland but not the compositor, which
    # therefore never focuses a window for them.
    window_manager_sees_clicks = True

    def raise_a_window_over(self, clock):
        """Another program's window opened over the clock and its strip and brought to the front, as a click on
        it does. It has the game's colour, so that any pixel of it over the clock shows."""
        here = clock.geometry()
        other = spawn(["xmessage", "-title", OTHER_TITLE, "-geometry", f"320x120+{here.x - 40}+{here.y - 40}",
                       "-bg", "#2040ff", "-fg", "#2040ff", "-buttons", "", "working"], self.desktop.env)
        self.addCleanup(stop_process, other)
        wid = wait_until(lambda: self.desktop.managed_window_named(OTHER_TITLE), what="the other program's window")
        self.desktop.run("wmctrl", "-i", "-a", hex(wid))
        wait_until(lambda: self.desktop.active_window() == wid, what="the other program to come to the front")
        # Where it opened it covers the clock and the strip, unless they stay above it.
        window = self.desktop.frame(wid)
        self.assertTrue(window.x <= here.x and window.y <= here.y and
                        window.x + window.width >= here.x + CLOCK_SIZE[0] + STRIP_WITH_ONE_PICTURE[0] and
                        window.y + window.height >= here.y + CLOCK_SIZE[1], f"the other window at {window}")
        return other

    def taskbar_entries(self, clock):
        """The clock's windows that a taskbar lists: managed ones that do not skip it."""
        own = {window.id for window in clock.windows()}
        return [wid for wid in self.desktop.client_list()
                if wid in own and "_NET_WM_STATE_SKIP_TASKBAR" not in self.desktop.states(wid)]

    def assertDocked(self, clock, panel_size=None):
        here = clock.geometry()
        self.assertShownAt(clock.strip(), (here.x + CLOCK_SIZE[0], here.y), STRIP_WITH_ONE_PICTURE,
                           "the strip at the clock's right edge")
        if panel_size:
            self.assertShownAt(clock.panel(panel_size), (here.x, here.y + CLOCK_SIZE[1]), panel_size,
                               "the panel below the clock")

    def assertKeepsTheFocus(self, game, what):
        # A window manager that hands the focus to a window it takes on does so
        # as it maps it; a second after both windows are back is well past that
        # on a loaded machine, and the desktops that took it measured at once.
        deadline = time.monotonic() + 1.0
        while time.monotonic() < deadline:
            self.assertEqual(game, self.desktop.active_window(), what)
            time.sleep(0.05)

    def test_an_evening_beside_a_game(self):
        clock = self.new_clock()
        clock.write_settings(settings_bytes(left=200, top=150))
        clock.start(IN_THE_GRAVEYARD)

        # Its size, and no frame around it.
        here = clock.geometry()
        self.assertEqual(((200, 150), CLOCK_SIZE), (here.position, here.size), "the clock's place and size")
        frame = self.desktop.frame(clock.clock_id)
        self.assertEqual((here.position, here.size), (frame.position, frame.size), "a frame around the clock")
        self.assertDocked(clock)

        # Above another program's window brought to the front.
        other = self.raise_a_window_over(clock)
        self.assertShowsOverTheGame(clock, "the clock and its strip above a window brought to the front")
        stop_process(other)

        # One entry in the taskbar: the clock's.
        self.assertBecomes([clock.clock_id], lambda: self.taskbar_entries(clock), "the clock's taskbar entries")

        # Dragged, the strip and an open panel follow it.
        clock.open_panel("o", OPTIONS_PANEL_SIZE)
        grip = clock.centre()
        self.desktop.drag(grip, (grip[0] + 150, grip[1] + 100))
        self.assertBecomes((350, 250), lambda: clock.geometry().position, "the clock dragged")
        self.assertDocked(clock, OPTIONS_PANEL_SIZE)
        clock.choose_from_menu("o")
        wait_until(lambda: clock.shown_panels() == [], timeout=5, what="the options panel to close")

        # Started again, it stands where it was left.
        clock.choose_from_menu("q")
        self.assertEqual(0, clock.wait_for_exit())
        saved = parse_settings(clock.read_settings())
        self.assertEqual((350, 250), (saved["left"], saved["top"]), "the place saved at Quit")
        clock.start(IN_THE_GRAVEYARD)
        self.assertEqual((350, 250), clock.geometry().position, "the clock's place after a restart")
        self.assertDocked(clock)

        # Over a full-screen game that has the focus.
        game = self.start_game()
        self.assertShowsOverTheGame(clock, "the clock and its strip over the focused full-screen game")
        self.assertEqual(game, self.desktop.active_window(), "the game keeps the focus")

        # The game leaves full screen: the clock's windows are the desktop's again.
        self.desktop.run("wmctrl", "-i", "-r", hex(game), "-b", "remove,fullscreen")
        strip = clock.strip().id
        wait_until(lambda: {clock.clock_id, strip} <= set(self.desktop.client_list()),
                   what="the clock and its strip to be managed again")
        self.assertKeepsTheFocus(game, "the game keeps the focus as it leaves full screen")
        for wid, name in ((clock.clock_id, "the clock"), (strip, "the strip")):
            self.assertNotIn("_NET_WM_STATE_DEMANDS_ATTENTION", self.desktop.states(wid),
                             f"{name} asks for attention after the game left full screen")
        self.assertBecomes([clock.clock_id], lambda: self.taskbar_entries(clock),
                           "the clock's taskbar entries after the game left full screen")
        self.assertEqual((350, 250), clock.geometry().position, "the clock's place after the game left full screen")
        self.raise_a_window_over(clock)
        self.assertShowsOverTheGame(clock, "the clock and its strip above a window brought to the front after the "
                                    "game left full screen")

        # Clicked, it takes the keyboard as it did before the game.
        if self.window_manager_sees_clicks:
            self.desktop.click(*clock.centre())
            self.assertBecomes(clock.clock_id, self.desktop.active_window,
                               "the clock to take the keyboard when clicked")

        # Its menu opens where the pointer is.
        pointer = (clock.geometry().x + 30, clock.geometry().y + 10)
        before = {window.id for window in clock.shown_windows()}
        self.desktop.click(*pointer, button=3)
        menu = wait_until(lambda: [w for w in clock.shown_windows() if w.id not in before], timeout=5,
                          what="the clock's menu to open")
        self.assertEqual([pointer], [window.position for window in menu], "the menu's place")
        self.desktop.key("q")
        self.assertEqual(0, clock.wait_for_exit())
        self.assertNotIn("this desktop does not", clock.log(), "a desktop that does it all told it does not")


class OnOpenbox(APlayersEvening, ClockTestCase):
    window_manager = "openbox"


class OnXfwm4(APlayersEvening, ClockTestCase):
    window_manager = "xfwm4"


class OnMutter(APlayersEvening, ClockTestCase):
    window_manager = "mutter"


def missing_programs(*programs):
    """Why a desktop cannot be tried on this machine: the programs it needs that are not installed."""
    missing = [program for program in programs if shutil.which(program) is None]
    return f"not installed here: {', '.join(missing)}" if missing else None


# The Wayland desktops, the clock on X11 through the compositor's own
# Xwayland (Qt programs choose X11 there when both displays are set).
@unittest.skipIf(missing_programs("kwin_wayland", "Xwayland"), missing_programs("kwin_wayland", "Xwayland"))
class OnKwinWayland(APlayersEvening, ClockTestCase):
    window_manager = "kwin-wayland"
    window_manager_sees_clicks = False


@unittest.skipIf(missing_programs("mutter", "Xwayland"), missing_programs("mutter", "Xwayland"))
class OnMutterWayland(APlayersEvening, ClockTestCase):
    window_manager = "mutter-wayland"
    window_manager_sees_clicks = False


class OnADesktopThatKeepsNothingAbove(ClockTestCase):
    # Names itself and supports window states, but neither "above" nor an active window.
    window_manager = "bare"

    def test_the_clock_says_once_what_the_desktop_cannot_do(self):
        clock = self.new_clock()
        clock.write_settings(settings_bytes(left=200, top=150))
        clock.start(IN_THE_GRAVEYARD)
        self.assertShownAt(clock.strip(), (200 + CLOCK_SIZE[0], 150), STRIP_WITH_ONE_PICTURE, "the strip")
        clock.choose_from_menu("q")
        self.assertEqual(0, clock.wait_for_exit())
        log = clock.log()
        for told in ("TalvoranClock: this desktop does not keep windows above others; the clock may be covered.",
                     "TalvoranClock: this desktop does not tell which window has the focus; the clock cannot "
                     "follow a full-screen game and may be covered by it."):
            self.assertEqual(1, log.count(told), f"{told!r} in {log}")


if __name__ == "__main__":
    unittest.main()
