"""What the clock tells a user who turns its diagnostics on with Qt's logging rules."""

import os
import shutil
import subprocess
import tempfile
import unittest

from harness import (PATIENCE, ClockTestCase, base_environment, local_time_for_game, spawn, stop_process,
                     wait_until)

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
DIAGNOSTICS_ON = "talvoran.*.debug=true"
# As the registry file spells them.
ENTRIES = (r"Software\Microsoft\Windows\CurrentVersion\App Paths\talvoran.exe",
           r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Talvoran Varenhold")


class Diagnostics(ClockTestCase):

    def prefix(self, system_reg=None):
        """A Wine prefix without the game's files; its registry is system_reg
        (a file of tests/data), else one Wine would write for a fresh prefix."""
        prefix = self.empty_prefix()
        os.mkdir(os.path.join(prefix, "drive_c"))
        target = os.path.join(prefix, "system.reg")
        if system_reg:
            shutil.copy(os.path.join(DATA, system_reg), target)
        else:
            with open(target, "w") as f:
                f.write("WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=win64\n")
        return prefix

    def first_start_and_quit(self, prefix, logging_rules):
        """A first start and a close; what the clock printed."""
        clock = self.new_clock(wine_prefix=prefix)
        clock.extra_env = {"QT_LOGGING_RULES": logging_rules}
        self.assertFalse(clock.has_settings())
        clock.start(local_time_for_game(9 * 60 + 10, into_minute=1))
        self.wait_for_title(clock)
        self.close_through_window_manager(clock)
        self.assertTrue(clock.has_settings())
        with open(clock.log_path, encoding="utf-8", errors="replace") as f:
            return clock, f.read()

    def test_without_the_game_the_keys_looked_up_and_the_settings_file_are_named(self):
        prefix = self.prefix()
        clock, printed = self.first_start_and_quit(prefix, DIAGNOSTICS_ON)
        self.assertIn(f"talvoran.registry: {prefix}/system.reg (WINEPREFIX): names the game nowhere, so none of its "
                      "keys is looked up", printed)
        self.assertNotIn("Refused the folder", printed)
        self.assertIn(f"talvoran.settings: Read no settings from {clock.settings_path}: not a regular file that "
                      "can be opened (No such file or directory)", printed)
        self.assertIn(f"talvoran.settings: Wrote the settings to {clock.settings_path}", printed)
        # The read comes before the write.
        self.assertLess(printed.index("Read no settings"), printed.index("Wrote the settings"))

    def test_entries_of_a_removed_game_show_their_values_and_the_folder_refused(self):
        prefix = self.prefix("wine-system.reg")
        _, printed = self.first_start_and_quit(prefix, DIAGNOSTICS_ON)
        self.assertIn(f"talvoran.registry: HKEY_LOCAL_MACHINE\\{ENTRIES[0]} value (default): "
                      r'"C:\Games\Talvoran\talvoran.exe"', printed)
        self.assertIn(f"talvoran.registry: HKEY_LOCAL_MACHINE\\{ENTRIES[1]} value UninstallString: "
                      r'""C:\Program Files\Talvoran\uninst.exe" /x"', printed)
        self.assertIn(r"talvoran.sounds: Refused the folder C:\Games\Talvoran\: C:\Games\Talvoran\resource\gong.wav ("
                      + os.path.join(prefix, "dosdevices", "c:", "Games", "Talvoran", "resource", "gong.wav")
                      + ") is not a file that can be read", printed)
        self.assertIn(r"\Uninstall\Talvoran Kestrimor in " + os.path.join(prefix, "system.reg") + ": no such key",
                      printed)
        self.assertIn(r"talvoran.sounds: Refused the folder C:\Program Files\Talvoran\:", printed)

    def test_without_the_game_one_line_names_the_prefixes_searched_and_a_later_start_prints_nothing(self):
        prefix = self.prefix("wine-system.reg")
        clock, printed = self.first_start_and_quit(prefix, "")
        said = [line for line in printed.splitlines() if line.startswith("talvoran.")]
        self.assertEqual(1, len(said), printed)
        self.assertTrue(said[0].startswith("talvoran.sounds: The game's sounds are in none of the Wine prefixes "
                                           f"searched (the launchers' folders of Lutris, Heroic, Bottles and Steam "
                                           f"included): {prefix} (WINEPREFIX), "), said[0])
        self.assertIn("chosen in the Alarms panel", said[0])

        # The settings file is there now: nothing is searched, nothing said.
        clock.start(local_time_for_game(9 * 60 + 10, into_minute=1))
        self.wait_for_title(clock)
        self.close_through_window_manager(clock)
        with open(clock.log_path, encoding="utf-8", errors="replace") as f:
            printed = f.read()
        for category in ("talvoran.registry", "talvoran.sounds", "talvoran.settings", "talvoran.sound"):
            self.assertNotIn(category + ":", printed)


if __name__ == "__main__":
    unittest.main()


class ADisplayTheClockCannotUse(unittest.TestCase):
    """The clock names why it cannot open its window, in place of Qt's own message, which blames a missing
    library whatever the cause."""

    def setUp(self):
        self.executable = os.environ["TALVORAN_CLOCK"]
        self.home = tempfile.mkdtemp(prefix="talvoran-display-")
        self.addCleanup(shutil.rmtree, self.home, True)

    def start(self, **display):
        env = base_environment(self.home)
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("QT_QPA_PLATFORM", None)
        env.update(display)
        return subprocess.run([self.executable], env=env, cwd=self.home, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True, timeout=PATIENCE)

    def free_display(self):
        number = 900
        while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
            number += 1
        return f":{number}"

    def server_that_wants_a_cookie(self):
        """An X server of its own that lets in only clients with its cookie."""
        display = self.free_display()
        cookies = os.path.join(self.home, "server.auth")
        subprocess.run(["xauth", "-f", cookies, "add", display, ".", os.urandom(16).hex()], check=True)
        server = spawn(["Xvfb", display, "-auth", cookies, "-nolisten", "tcp"], base_environment(self.home),
                       stderr=subprocess.DEVNULL)
        self.addCleanup(stop_process, server)
        wait_until(lambda: os.path.exists(f"/tmp/.X11-unix/X{display[1:]}"), what="Xvfb to listen")
        return display

    def test_each_cause_is_named_and_the_clock_ends_with_a_failure(self):
        empty_cookies = os.path.join(self.home, "none.auth")
        open(empty_cookies, "w").close()
        refusing = self.server_that_wants_a_cookie()
        cases = [
            ("no display", {}, "no X display is set"),
            ("nothing on the display", {"DISPLAY": self.free_display()}, "no X server runs on display"),
            ("a server that refuses", {"DISPLAY": refusing, "XAUTHORITY": empty_cookies},
             "refused the connection"),
            ("a name that is no display", {"DISPLAY": "not a display"}, "is not one of the form"),
        ]
        for what, display, said in cases:
            with self.subTest(what):
                result = self.start(**display)
                self.assertEqual(1, result.returncode, result.stderr)
                self.assertIn(said, result.stderr)
                self.assertNotIn("xcb-cursor", result.stderr)
                self.assertFalse(os.path.exists(os.path.join(self.home, "config")), "no settings written")
