"""The clock as one program among others on a desktop: one clock per settings
file, its menu from the keyboard, its icon on every window, and its strip
docked however often it hides and shows."""

import os
import re
import signal
import struct
import time
import unittest
import zlib

from harness import (OPTIONS_HOURS_FIELD, OPTIONS_PANEL_SIZE, ALARMS_PANEL_SIZE, STRIP_WITH_ONE_PICTURE,
                     CLOCK_SIZE, PATIENCE, ClockTestCase, base_environment, local_time_for_game, settings_bytes,
                     spawn, stop_process, wait_until)

ICON = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "desktop", "talvoran-clock-48.png")


def png_pixels(path):
    """The (width, height, ARGB values) of an 8-bit RGBA PNG, as _NET_WM_ICON holds them."""
    with open(path, "rb") as f:
        data = f.read()
    position, header, compressed = 8, None, b""
    while position < len(data):
        (length,) = struct.unpack_from(">I", data, position)
        kind = data[position + 4:position + 8]
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        position += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    if (depth, colour_type, interlace) != (8, 6, 0):
        raise ValueError("not an 8-bit RGBA PNG")
    raw, stride, rows = zlib.decompress(compressed), width * 4, []
    previous = bytearray(stride)
    for row in range(height):
        kind, line = raw[row * (stride + 1)], bytearray(raw[row * (stride + 1) + 1:(row + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up, corner = previous[i], previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[i] = (line[i] + nearest[2]) & 0xFF
        rows.append(line)
        previous = line
    values = [(p[3] << 24) | (p[0] << 16) | (p[1] << 8) | p[2]
              for line in rows for p in (line[i:i + 4] for i in range(0, stride, 4))]
    return width, height, values


class DesktopTestCase(ClockTestCase):

    def start_raw(self, clock):
        """Starts the clock's executable once more as a player would, with the same
        settings file; returns the process without waiting for anything."""
        home = os.path.join(clock.folder, "home")
        os.makedirs(home, exist_ok=True)
        env = base_environment(home)
        env.update(self.desktop.env)
        env.update(self.sink.env)
        env.update(DISPLAY=self.desktop.display, QT_QPA_PLATFORM="xcb", WINEPREFIX=clock.wine_prefix)
        # The same user's session: the running clock is found in its runtime folder.
        env.update(XDG_RUNTIME_DIR=clock.environment()["XDG_RUNTIME_DIR"])
        process = spawn([clock.executable], env, cwd=home)
        self.addCleanup(stop_process, process)
        return process

    def stands_above(self, upper, lower):
        stack = self.desktop.stacking()
        return stack.index(upper) > stack.index(lower)

    def clock_windows(self, pid, program):
        return [w for w in self.desktop.windows_of(pid, program) if w.viewable and w.size == CLOCK_SIZE]


class OneClockPerSettingsFile(DesktopTestCase):

    def test_a_second_start_brings_the_running_clock_forward_and_ends(self):
        first = self.new_clock()
        first.write_settings(settings_bytes(left=200, top=150))
        first.start(local_time_for_game(10 * 60 + 10, into_minute=1))
        # A clock of another folder, started later on the same spot, covers it.
        other = self.new_clock()
        other.write_settings(settings_bytes(left=200, top=150))
        other.start(local_time_for_game(10 * 60 + 10, into_minute=1))
        wait_until(lambda: self.stands_above(other.clock_id, first.clock_id),
                   timeout=5, what="the later clock to stand above the first")

        again = self.start_raw(first)
        try:
            again.wait(PATIENCE)
        except Exception:
            self.fail("the second start with the same settings file did not end")
        self.assertEqual(0, again.returncode)
        self.assertEqual([], self.desktop.windows_of(again.pid, first.program), "the second start showed a window")
        wait_until(lambda: self.stands_above(first.clock_id, other.clock_id),
                   timeout=5, what="the running clock to come to the front")
        self.assertTrue(first.running and other.running)
        self.close_through_window_manager(first)
        self.close_through_window_manager(other)

    def test_two_starts_at_once_leave_one_clock(self):
        clock = self.new_clock()
        clock.write_settings(settings_bytes(left=300, top=200))
        starts = [self.start_raw(clock), self.start_raw(clock)]
        ended = wait_until(lambda: [p for p in starts if p.poll() is not None], what="one of the two starts to end")
        self.assertEqual(1, len(ended), "both starts ended")
        self.assertEqual(0, ended[0].returncode)
        running = next(p for p in starts if p is not ended[0])
        wait_until(lambda: self.clock_windows(running.pid, clock.program), what="the one clock to show")
        time.sleep(1)
        self.assertIsNone(running.poll())
        self.assertEqual(1, len(self.clock_windows(running.pid, clock.program)))

    def test_a_clock_that_died_leaves_nothing_that_blocks_the_next_start(self):
        clock = self.new_clock()
        clock.start(local_time_for_game(10 * 60 + 10, into_minute=1))
        clock.process.send_signal(signal.SIGKILL)
        clock.process.wait(PATIENCE)
        stop_process(clock.process)
        clock.process = None
        clock.start(local_time_for_game(10 * 60 + 10, into_minute=1))
        self.assertTrue(clock.running)
        self.close_through_window_manager(clock)


class KeyboardAndIcon(DesktopTestCase):

    def open_menu_by_key(self, clock, *keys):
        before = {w.id for w in clock.shown_windows()}
        self.desktop.key(*keys)
        wait_until(lambda: {w.id for w in clock.shown_windows()} - before, timeout=5,
                   what=f"the clock's menu to open on {'+'.join(keys)}")

    def test_the_menu_key_and_shift_f10_open_the_clocks_menu(self):
        clock = self.new_clock()
        clock.write_settings(settings_bytes(left=200, top=150))
        clock.start(local_time_for_game(10 * 60 + 10, into_minute=1))
        self.desktop.click(*clock.centre())   # the clock takes the keyboard
        for keys, accelerator, panel in ((("Menu",), "o", OPTIONS_PANEL_SIZE),
                                         (("shift+F10",), "a", ALARMS_PANEL_SIZE)):
            with self.subTest(keys=keys):
                self.desktop.click(*clock.centre())
                self.open_menu_by_key(clock, *keys)
                self.desktop.key(accelerator)
                wait_until(lambda: clock.panel(panel), timeout=5, what="the panel chosen from the menu")
        self.assertEqual((200, 150), clock.geometry().position)
        self.close_through_window_manager(clock)

    def test_every_window_carries_the_clocks_icon(self):
        width, height, expected = png_pixels(ICON)
        clock = self.new_clock()
        clock.write_settings(settings_bytes(left=200, top=150))
        # Game 23:xx: the strip shows the tombstone.
        clock.start(local_time_for_game(23 * 60 + 10, into_minute=1))
        checked = set()
        # Qt makes a new window for a panel each time it opens: look at each while it is open.
        for accelerator, panel in (("o", OPTIONS_PANEL_SIZE), ("a", ALARMS_PANEL_SIZE)):
            clock.open_panel(accelerator, panel)
            for window in clock.shown_windows():
                name = "clock" if window.id == clock.clock_id else window.title
                if name not in ("clock", "Form2", "Form3", "Form4"):
                    continue
                with self.subTest(window=name):
                    out = self.desktop.run("xprop", "-id", str(window.id), "-f", "_NET_WM_ICON", "32c", "=$0+\n",
                                           "_NET_WM_ICON")
                    values = [int(v) for v in re.findall(r"\d+", out.split("=", 1)[-1])]
                    self.assertEqual((width, height), tuple(values[:2]), out[:200])
                    shown = values[2:2 + width * height]
                    self.assertEqual(len(expected), len(shown))
                    # Semi-transparent pixels pass through premultiplied alpha: off by a step or two.
                    worst = max(abs((a >> shift & 0xFF) - (b >> shift & 0xFF))
                                for a, b in zip(expected, shown) for shift in (0, 8, 16, 24))
                    self.assertLessEqual(worst, 3, "not the clock's icon")
                    checked.add(name)
        self.assertEqual({"clock", "Form2", "Form3", "Form4"}, checked)
        self.close_through_window_manager(clock)


class StripDocking(DesktopTestCase):

    def test_the_strip_shows_docked_however_often_the_adjustment_hides_and_shows_it(self):
        clock = self.new_clock()
        clock.write_settings(settings_bytes(left=240, top=180))
        # Game 21:20: an hour's adjustment brings the graveyard period and its tombstone.
        clock.start(local_time_for_game(21 * 60 + 20, into_minute=1))
        options = clock.open_panel("o", OPTIONS_PANEL_SIZE)
        left, top, width, height = OPTIONS_HOURS_FIELD
        self.desktop.click(options.x + left + width // 2, options.y + top + height // 2)
        self.desktop.key("End", "BackSpace")
        docked = (240 + CLOCK_SIZE[0], 180)
        for round_ in range(12):
            self.desktop.key("1")
            wait_until(lambda: clock.strip().viewable, timeout=5, what=f"the strip to show (round {round_})")
            self.assertBecomes((True, docked, STRIP_WITH_ONE_PICTURE),
                               lambda: (clock.strip().viewable, clock.strip().position, clock.strip().size),
                               f"strip docked in round {round_}")
            self.desktop.key("BackSpace", "0")
            wait_until(lambda: not clock.strip().viewable, timeout=5, what=f"the strip to hide (round {round_})")
            self.desktop.key("BackSpace")
        self.close_through_window_manager(clock)


if __name__ == "__main__":
    unittest.main()
