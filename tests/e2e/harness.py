"""The end-to-end tests' view of the shared desktop harness (tests/desktop_harness):
every name of it, and the test case that gives each test class a desktop, a
sound sink and fresh installations of the clock.

TALVORAN_CLOCK names the built program; TALVORAN_E2E_PREFIX a Wine prefix with
the game installed (else one is made); TALVORAN_E2E_KEEP=1 keeps the temporary
folder (logs, settings files) for a look after a failure.
"""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from desktop_harness import *  # noqa: E402,F401,F403  (the tests import the harness's names from here)
from desktop_harness import (TICK_SECONDS, Clock, Desktop, HarnessError, SoundSink, game_prefix,  # noqa: E402
                             wait_until)
from desktop_harness.__main__ import main  # noqa: E402,F401
from desktop_harness.sound import _frequency  # noqa: E402,F401


# --------------------------------------------------------------------------
# Test cases

# The recorder dates a sound by when its samples reach the harness: a little
# early (the null sink renders ahead by a few milliseconds) or late (delivery).
SINK_EARLY, SINK_LATE = 0.1, 0.3
# A sound due at a moment is played by the first tick after it.
ON_TIME = TICK_SECONDS + SINK_LATE


class ClockTestCase(unittest.TestCase):
    """A test class gets one desktop and one sound sink; each test its own installations.

    TALVORAN_CLOCK names the built program; TALVORAN_E2E_KEEP=1 keeps the
    temporary folder (logs, settings files) for a look after a failure."""

    # Without a sound server of its own, the clock's sounds go nowhere.
    hears_sound = False
    # The desktop's window manager: one of desktop_harness.desktop.WINDOW_MANAGERS.
    window_manager = "openbox"
    # The desktop's one screen, in screen pixels.
    desktop_size = (1024, 768)

    @classmethod
    def setUpClass(cls):
        cls.executable = os.environ.get("TALVORAN_CLOCK")
        if not cls.executable or not os.access(cls.executable, os.X_OK):
            raise HarnessError("TALVORAN_CLOCK must name the built TalvoranClock executable")
        cls.root = tempfile.mkdtemp(prefix="talvoran-e2e-")
        if os.environ.get("TALVORAN_E2E_KEEP") == "1":
            print(f"\nkeeping {cls.root}", file=sys.stderr)
        else:
            cls.addClassCleanup(shutil.rmtree, cls.root, True)
        cls.desktop = Desktop(cls.root, *cls.desktop_size, window_manager=cls.window_manager)
        cls.addClassCleanup(cls.desktop.stop)
        cls.desktop.start()
        cls.sink = SoundSink(cls.root)
        if cls.hears_sound:
            cls.addClassCleanup(cls.sink.stop)
            cls.sink.start()
        cls.game_prefix = game_prefix()

    def new_clock(self, wine_prefix=None):
        """A fresh installation of the clock: the executable alone in a folder of its own."""
        folder = tempfile.mkdtemp(prefix="clock-", dir=self.root)
        clock = Clock(self.desktop, self.sink, folder, self.executable, wine_prefix or self.game_prefix)
        self.addCleanup(clock.kill)
        return clock

    def empty_prefix(self):
        """A Wine prefix in which the game was never installed."""
        return tempfile.mkdtemp(prefix="empty-prefix-", dir=self.root)

    def assertStartsAt(self, start, at, what, late=ON_TIME):
        """A sound heard from start came at its moment at: not before it, and no later than late after it."""
        print(f"\n{what} heard {start - at:+.3f} s from its moment", file=sys.stderr)
        self.assertGreaterEqual(start, at - SINK_EARLY, f"{what} {at - start:.3f} s early")
        self.assertLessEqual(start, at + late, f"{what} {start - at:.3f} s late")

    def assertSoundAt(self, heard, tone, at, what, whole=True):
        """The sound heard is tone (whole, unless whole is false), started at its moment at."""
        self.assertStartsAt(heard.start, at, what)
        self.assertAlmostEqual(tone.frequency, heard.frequency, delta=tone.frequency * 0.03, msg=what)
        if whole:
            self.assertAlmostEqual(tone.seconds, heard.seconds, delta=0.06, msg=f"{what}: not the whole sound")

    def assertBecomes(self, expected, read, what, timeout=3.0):
        """Asserts that read() gives expected within a short time (windows move and
        map asynchronously)."""
        seen = []
        try:
            wait_until(lambda: seen.append(read()) or seen[-1] == expected, timeout=timeout, what=what)
        except HarnessError:
            self.assertEqual(expected, seen[-1], what)

    def type_into(self, panel, field, text):
        """Clicks into a panel's text field, empties it with the keys a user would
        press, and types the text."""
        left, top, width, height = field
        self.desktop.click(panel.x + left + width // 2, panel.y + top + height // 2)
        self.desktop.key("End", "BackSpace", "BackSpace", "BackSpace", "BackSpace")
        self.desktop.type_text(text)

    def tick_box(self, panel, box):
        left, top, _, height = box
        self.desktop.click(panel.x + left + 7, panel.y + top + height // 2)

    def close_through_window_manager(self, clock):
        """Closes the clock as the window manager does and asserts that it ended well."""
        status = clock.close_through_window_manager()
        self.assertEqual(0, status, f"the clock ended with status {status}\n{clock.log()}")

    def assertShownAt(self, window, position, size, what):
        self.assertIsNotNone(window, f"{what}: no such window")
        self.assertTrue(window.viewable, f"{what} is not on screen: {window}")
        self.assertEqual((position, size), (window.position, window.size), what)

    def wait_for_title(self, clock, am_pm=False, **adjustments):
        """Waits until the clock's title is the game time that the harness computes."""
        seen = []

        def matches():
            title = clock.title()
            seen.append(title)
            return title in clock.expected_titles(am_pm, **adjustments)
        try:
            wait_until(matches, timeout=5, what="the game time in the title")
        except HarnessError:
            self.fail(f"title {seen[-1]!r}, expected one of {sorted(clock.expected_titles(am_pm, **adjustments))}")
        return seen[-1]


if __name__ == "__main__":
    sys.exit(main(sys.argv))
