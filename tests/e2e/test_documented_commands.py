"""Every command the README and the manual page show, run as a user would type it: with the installed name
(talvoran-clock, found on the PATH) and with the portable one (~/.local/opt/talvoran-clock/TalvoranClock), each
a copy of the built clock in a home of its own. Commands that open the clock's window run on the test's desktop.
The manual page's commands are read from docs/manual.md, which another test keeps equal to the page."""

import json
import os
import re
import shlex
import shutil
import signal
import subprocess
import tempfile
import unittest
from pathlib import Path

from harness import ClockTestCase, wait_until

ROOT = Path(__file__).resolve().parents[2]
INSTALLED = "talvoran-clock"
PORTABLE = "~/.local/opt/talvoran-clock/TalvoranClock"

# Shown, not run here, and why.
SHOWN_ONLY = {
    "scripts/package.sh": "builds the package from a copy of the tree; the package's checks run it",
    "sudo apt install ./dist/talvoran-clock_1.0+deb12_amd64.deb":
        "changes the system as root; the package's checks install what the package script makes, and "
        "test_documents checks that this is its path",
    "sudo apt remove talvoran-clock": "changes the system as root; the package's checks remove the package",
    "scripts/install.sh": "builds and installs the clock into the user's home; its layout is the portable copy "
                          "these tests run",
    "scripts/run.sh": "the run command: builds the clock and keeps it open",
    "scripts/test.sh": "the test command, which runs this test",
}

ALARMS = {"alarms": [{"group": "Raid nights", "lead": 60, "name": "Fishing at the north pier", "on": True,
                      "once": False, "repeat": "daily", "sound": "", "speak": False, "time": "6:30"}],
          "groups": [{"name": "Raid nights", "on": True}], "version": 1}


def commands_of(path):
    """The command lines of a Markdown file's code blocks: every line of a sh block (without its comment), the
    "$ " lines of a console block."""
    commands, fence = [], None
    for line in path.read_text(encoding="utf-8").splitlines():
        stripped = line.strip()
        if stripped.startswith("```"):
            fence = stripped[3:] if fence is None else None
            continue
        if fence == "sh" and stripped and not stripped.startswith("#"):
            commands.append(re.sub(r"\s+#.*$", "", stripped))
        elif fence == "console" and stripped.startswith("$ "):
            commands.append(stripped[2:])
    return commands


def as_named(command, name):
    """The command with the clock called by that name."""
    for other in (INSTALLED, PORTABLE):
        command = re.sub(r"(^|\s)" + re.escape(other) + r"(?=\s|$)", lambda m: m.group(1) + name, command)
    return command


def check_output(test, command, result, home):
    """What each documented command must give, besides its exit status 0."""
    out = result.stdout
    if re.search(r"--status --json \|", command):
        test.assertRegex(out.strip(), r"^\d{1,2}:\d\d( [AP]M)?  node in \d+ min$")
    elif command.endswith("--status --json"):
        report = json.loads(out)
        test.assertIn("game_time", report)
        test.assertIn("Fishing at the north pier", [alarm["name"] for alarm in report["alarms"]])
    elif command.endswith("--status"):
        test.assertTrue(out.startswith("Game time "), out)
        test.assertIn("Fishing at the north pier", out)
    elif command.endswith("--export-alarms --text"):
        test.assertRegex(out, r"^TalvoranAlarms1:[A-Za-z0-9]+\n$")
    elif "--export-alarms" in command:
        exported = json.loads(Path(home, command.split()[-1]).read_text(encoding="utf-8"))
        test.assertEqual(["Fishing at the north pier"], [alarm["name"] for alarm in exported["alarms"]])
    elif "--import-alarms" in command:
        test.assertRegex(out, r"^\d+ alarms? added")
    else:
        test.fail(f"no check for the documented command {command!r}")


class DocumentedCommands(ClockTestCase):

    def documented(self):
        commands = commands_of(ROOT / "README.md") + commands_of(ROOT / "docs" / "manual.md")
        self.assertTrue(any(INSTALLED in c for c in commands), commands)
        return commands

    def home_for(self, name):
        """A home with the clock under both names, each with the same list of alarms beside it."""
        home = tempfile.mkdtemp(prefix="home-", dir=self.root)
        runtime = os.path.join(home, "run")
        os.mkdir(runtime, 0o700)
        for place in (os.path.join(home, "bin", INSTALLED), os.path.join(home, PORTABLE[2:])):
            os.makedirs(os.path.dirname(place), exist_ok=True)
            shutil.copy(self.executable, place)
            with open(os.path.join(os.path.dirname(place), "TalvoranClock-alarms.json"), "w") as f:
                json.dump(ALARMS, f)
        env = dict(self.desktop.env, HOME=home, XDG_RUNTIME_DIR=runtime,
                   PATH=os.path.join(home, "bin") + os.pathsep + os.environ["PATH"])
        env.pop("XDG_CONFIG_HOME", None)
        env.pop("WINEPREFIX", None)
        return home, env

    def test_every_command_shown_runs_with_either_name(self):
        commands = self.documented()
        for name in (INSTALLED, PORTABLE):
            home, env = self.home_for(name)
            for shown in commands:
                if shown in SHOWN_ONLY:
                    continue
                command = as_named(shown, name)
                self.assertIn(name, command, f"{shown!r} does not run the clock; list it in SHOWN_ONLY")
                with self.subTest(command=command):
                    if re.search(r"(^|\s)" + re.escape(name) + r"$", command):
                        self.run_with_window(command, name, home, env)
                        continue
                    result = subprocess.run(["bash", "-c", command], cwd=home, env=env, capture_output=True,
                                            text=True, timeout=30)
                    self.assertEqual(0, result.returncode, result.stderr)
                    check_output(self, command, result, home)

    def run_with_window(self, command, name, home, env):
        """A command that opens the clock: its window shows on the desktop, and SIGTERM closes it, saved."""
        words = shlex.split(command)
        extra = {}
        while "=" in words[0]:
            key, _, value = words.pop(0).partition("=")
            extra[key] = value
        program = home + words[0][1:] if words[0].startswith("~/") else os.path.join(home, "bin", words[0])
        process = subprocess.Popen([program, *words[1:]], cwd=home, env=dict(env, **extra),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.addCleanup(lambda: process.poll() is None and process.kill())
        shown = lambda: self.desktop.windows_of(process.pid, os.path.basename(program))  # noqa: E731
        wait_until(lambda: process.poll() is not None or shown(), timeout=15, what=f"the window of {command!r}")
        self.assertIsNone(process.poll(), f"{command!r} ended at once")
        process.send_signal(signal.SIGTERM)
        _, errors = process.communicate(timeout=15)
        self.assertEqual(0, process.returncode, errors)
        self.assertTrue(os.path.exists(os.path.join(os.path.dirname(program), "TalvoranClock.cfg")),
                        "closed as a user closes it, with its settings saved")
        if "QT_LOGGING_RULES" in extra:
            self.assertRegex(errors, r"talvoran\.settings", "the debug lines on standard error")

    def test_no_command_is_shown_only_without_being_shown(self):
        # A command left out of the documents leaves its excuse behind: it goes too.
        self.assertEqual(set(), set(SHOWN_ONLY) - set(self.documented()))


if __name__ == "__main__":
    unittest.main()
