"""The clock out of a game's way: see-through, click-through and locked in place."""

import os
import subprocess
import unittest

from harness import (CLOCK_SIZE, OPTIONS_PANEL_SIZE, PATIENCE, ClockTestCase, HarnessError, base_environment,
                     local_time_for_game, settings_bytes, spawn, stop_process, wait_until)

import Xlib.display  # noqa: E402  (the harness makes the system's python3-xlib importable)
import Xlib.X  # noqa: E402
import Xlib.Xatom  # noqa: E402

CLOCK_FACE = (0xCC, 0x99, 0x66)    # the clock's default window colour
BELOW_COLOUR = (0x20, 0x40, 0xFF)  # the window below the clock
CLOCK_PLACE = (300, 200)
OPAQUE = 0xFFFFFFFF
LEFT, RIGHT, WHEEL_UP = 1, 3, 4
# Game 23:10 lies in the graveyard period: the strip shows its picture
# whatever the machine's time.
IN_THE_GRAVEYARD = local_time_for_game(23 * 60 + 10, into_minute=1)


class WindowBelow:
    """A window of the test's own that fills the screen below the clock, in one colour, and logs the buttons
    pressed over it (the wheel is buttons 4 and 5). Unmanaged, it lies at the bottom of the stack; managed, it
    is another program's window, as a game is."""

    def __init__(self, desktop, managed=False):
        self.x = Xlib.display.Display(desktop.display)
        screen = self.x.screen()
        red, green, blue = BELOW_COLOUR
        pixel = screen.default_colormap.alloc_color(red * 257, green * 257, blue * 257).pixel
        self.window = screen.root.create_window(
            0, 0, desktop.width, desktop.height, 0, screen.root_depth, background_pixel=pixel,
            override_redirect=not managed, event_mask=Xlib.X.ButtonPressMask)
        self.window.set_wm_name("Below the clock")
        self.window.map()
        if not managed:
            self.window.configure(stack_mode=Xlib.X.Below)
        self.x.sync()
        self.id = self.window.id
        wait_until(lambda: desktop.window(self.id).viewable, what="the window below the clock")

    def presses(self):
        """The buttons pressed over the window since the last call."""
        self.x.sync()
        buttons = []
        while self.x.pending_events():
            event = self.x.next_event()
            if event.type == Xlib.X.ButtonPress:
                buttons.append(event.detail)
        return buttons

    def close(self):
        self.window.destroy()
        self.x.close()


def opacity(desktop, wid):
    """The window's _NET_WM_WINDOW_OPACITY (0 to 0xFFFFFFFF), None when it has none."""
    values = desktop._numbers(desktop._x().create_resource_object("window", wid), "_NET_WM_WINDOW_OPACITY",
                              Xlib.Xatom.CARDINAL)
    return values[0] if values else None


class OutOfTheGamesWay(ClockTestCase):

    def clock_at(self, preferences=""):
        clock = self.new_clock()
        clock.write_settings(settings_bytes(left=CLOCK_PLACE[0], top=CLOCK_PLACE[1]))
        if preferences:
            clock.write_preferences(preferences)
        return clock

    def window_below(self):
        below = WindowBelow(self.desktop)
        self.addCleanup(below.close)
        return below

    def command(self, clock, *options):
        """A later start of the same user's clock with options: its exit status and what it printed."""
        home = os.path.join(clock.folder, "again")
        os.makedirs(home, exist_ok=True)
        env = base_environment(home)
        env.update(self.desktop.env)
        env.update(XDG_RUNTIME_DIR=clock.environment()["XDG_RUNTIME_DIR"])
        result = subprocess.run([clock.executable, *options], env=env, cwd=home, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True, timeout=PATIENCE)
        return result.returncode, result.stdout + result.stderr

    def click_each(self, clock, buttons):
        # Off the digits, on the face: a press on the clock's frame is none of the face's.
        x, y = clock.geometry().x + 8, clock.geometry().y + clock.geometry().height // 2
        for button in buttons:
            self.desktop.click(x, y, button=button)

    def assertClicksReachTheWindowBelow(self, clock, below, what):
        self.assertBecomes(True, lambda: clock.geometry().viewable, f"{what}: the clock shows")
        below.presses()
        self.click_each(clock, (LEFT, RIGHT, WHEEL_UP))
        self.assertBecomes([LEFT, RIGHT, WHEEL_UP], lambda: below.presses() or [], what)

    def assertClicksReachTheClock(self, clock, below, what):
        below.presses()
        self.click_each(clock, (LEFT, WHEEL_UP))
        # The window below would have had them by the time the clock's menu opens.
        shown = len(clock.shown_windows())
        self.desktop.click(clock.geometry().x + 8, clock.geometry().y + 16, button=RIGHT)
        try:
            wait_until(lambda: len(clock.shown_windows()) > shown, timeout=5, what="the clock's menu")
        except HarnessError:
            self.fail(f"{what}: no menu opened")
        self.desktop.key("Escape")
        self.assertEqual([], below.presses(), what)

    def test_clicks_and_the_wheel_pass_through_the_clock_and_strip_until_a_second_start_turns_it_off(self):
        # No clock runs: the command sets it for the next start.
        clock = self.clock_at("[Overlay]\nOpacity=80\n")
        status, said = self.command(clock, "--click-through=on")
        self.assertEqual((0, "No clock is running: click-through is on when it starts\n"), (status, said))
        with open(clock.preferences_path) as f:
            self.assertEqual("[Overlay]\nOpacity=80\nClickThrough=true\n", f.read())

        below = self.window_below()
        clock.start(IN_THE_GRAVEYARD)
        title = clock.title()
        self.assertClicksReachTheWindowBelow(clock, below, "click-through on")
        strip = clock.strip()
        below.presses()
        self.desktop.click(strip.x + strip.width // 2, strip.y + strip.height // 2)
        self.assertBecomes([LEFT], lambda: below.presses() or [], "a click on the strip")
        # The clock ticks on meanwhile.
        self.assertBecomes(True, lambda: clock.title() != title, "the game time moving on", timeout=8)

        status, said = self.command(clock, "--click-through=off")
        self.assertEqual((0, "Click-through is off in the running clock\n"), (status, said))
        self.assertClicksReachTheClock(clock, below, "click-through turned off by the command")
        status, said = self.command(clock, "--click-through=maybe")
        self.assertEqual(2, status, said)

        # Kept for the next start.
        self.close_through_window_manager(clock)
        with open(clock.preferences_path) as f:
            self.assertIn("ClickThrough=false", f.read())

    def test_click_through_survives_a_full_screen_round_trip(self):
        clock = self.clock_at("[Overlay]\nClickThrough=true\n")
        clock.start(IN_THE_GRAVEYARD)
        game = WindowBelow(self.desktop, managed=True)
        self.addCleanup(game.close)
        wid = hex(game.id)
        self.desktop.run("wmctrl", "-i", "-r", wid, "-b", "add,fullscreen")
        self.desktop.run("wmctrl", "-i", "-a", wid)
        wait_until(lambda: self.desktop.active_window() == game.id, what="the game to have the focus")
        # The clock leaves the window manager to stay over the focused full-screen game.
        wait_until(lambda: clock.clock_id not in self.desktop.stacking(), what="the clock over the game")
        self.assertClicksReachTheWindowBelow(clock, game, "click-through over a full-screen game")
        self.desktop.run("wmctrl", "-i", "-r", wid, "-b", "remove,fullscreen")
        wait_until(lambda: clock.clock_id in self.desktop.stacking(), what="the clock back in the window manager")
        self.assertClicksReachTheWindowBelow(clock, game, "click-through after the full-screen round trip")

    def test_a_locked_clock_stays_where_a_drag_leaves_it_and_unlocked_it_moves(self):
        clock = self.clock_at("[Overlay]\nLocked=true\n")
        clock.start(IN_THE_GRAVEYARD)
        start = (clock.geometry().x + 20, clock.geometry().y + 16)
        self.desktop.drag(start, (start[0] + 150, start[1] + 120))
        self.assertBecomes(CLOCK_PLACE, lambda: clock.geometry().position, "a locked drag")
        clock.choose_from_menu("l")
        self.desktop.drag(start, (start[0] + 150, start[1] + 120))
        self.assertBecomes((CLOCK_PLACE[0] + 150, CLOCK_PLACE[1] + 120), lambda: clock.geometry().position,
                           "an unlocked drag")
        self.close_through_window_manager(clock)
        with open(clock.preferences_path) as f:
            self.assertIn("Locked=false", f.read())

    def test_the_clock_and_strip_are_see_through_and_the_panels_are_not(self):
        clock = self.clock_at("[Overlay]\nOpacity=50\n")
        clock.start(IN_THE_GRAVEYARD)
        self.assertAlmostEqual(OPAQUE // 2, opacity(self.desktop, clock.clock_id), delta=OPAQUE // 200)
        self.assertAlmostEqual(OPAQUE // 2, opacity(self.desktop, clock.strip().id), delta=OPAQUE // 200)
        panel = clock.open_panel("o", OPTIONS_PANEL_SIZE)
        self.assertIsNone(opacity(self.desktop, panel.id))
        self.desktop.key("Escape")
        # The menu's See-through goes to opaque, and back; the choice stays across a restart.
        clock.choose_from_menu("t")
        self.assertBecomes(OPAQUE, lambda: opacity(self.desktop, clock.clock_id), "opaque from the menu")
        clock.choose_from_menu("t")
        self.assertBecomes(True, lambda: abs(opacity(self.desktop, clock.strip().id) - OPAQUE // 2) < OPAQUE // 200,
                           "see-through again")
        self.close_through_window_manager(clock)
        clock.start(IN_THE_GRAVEYARD)
        self.assertAlmostEqual(OPAQUE // 2, opacity(self.desktop, clock.clock_id), delta=OPAQUE // 200)

    def test_under_a_compositor_the_window_below_shows_through_the_clock(self):
        picom = spawn(["picom", "--backend", "xrender", "--no-fading-openclose", "--no-fading-destroyed-argb",
                       "--shadow-radius", "0", "--no-vsync"], self.desktop.env)
        self.addCleanup(stop_process, picom)
        x11 = self.desktop._x()
        selection = x11.intern_atom("_NET_WM_CM_S0")
        wait_until(lambda: x11.get_selection_owner(selection) != Xlib.X.NONE, what="the compositor to start")
        clock = self.clock_at("[Overlay]\nOpacity=50\n")
        self.window_below()
        clock.start(IN_THE_GRAVEYARD)
        here = clock.geometry()
        blend = tuple((a + b) // 2 for a, b in zip(CLOCK_FACE, BELOW_COLOUR))

        def face_pixel():
            return self.desktop.pixels(here.x + 4, here.y + 4, 1, 1)[0][0]
        try:
            wait_until(lambda: all(abs(a - b) <= 6 for a, b in zip(face_pixel(), blend)), timeout=5,
                       what="the blended face")
        except HarnessError:
            self.fail(f"the face shows {face_pixel()}, not the blend {blend}")
        self.save_screenshot("clock-see-through.png", (here.x - 20, here.y - 20, CLOCK_SIZE[0] + 80, 72))
        clock.choose_from_menu("t")
        try:
            wait_until(lambda: all(abs(a - b) <= 6 for a, b in zip(face_pixel(), CLOCK_FACE)), timeout=5,
                       what="the opaque face")
        except HarnessError:
            self.fail(f"the face shows {face_pixel()} with See-through off, not {CLOCK_FACE}")

    def save_screenshot(self, name, area):
        folder = os.environ.get("TALVORAN_E2E_SCREENSHOTS") or self.root
        os.makedirs(folder, exist_ok=True)
        self.desktop.screenshot(os.path.join(folder, name), area)


if __name__ == "__main__":
    unittest.main()
