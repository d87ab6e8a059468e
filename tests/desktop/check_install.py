"""Installs the built clock into a staging folder (DESTDIR) the way a user's
install does, and checks what lands where: the program alone in its folder
(where it then keeps its settings file), the menu entry in the data folder's
applications/, the icon in the hicolor theme. The menu entry must pass the
freedesktop validator and, read the way a desktop reads it, must start the
installed program through X11.

    check_install.py --build DIR --data-home DIR --program FILE --validator FILE
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from desktop_harness import base_environment  # noqa: E402
from desktop_harness.desktop_files import png_size, read_entry  # noqa: E402

ARGS = None

ENTRY_NAME = "talvoran-clock.desktop"
ICON_NAME = "talvoran-clock"
SPEECH_MODULE = "libtalvoran-speech.so"

# Install folders a user may choose; the odd ones hold characters that the
# menu entry's Exec key must quote or escape. (A backslash is left out: CMake
# itself takes it for a path separator.)
PREFIXES = {
    "default place": "/home/player/.local/opt/talvoran-clock",
    "spaces": "/home/player/My Games/Talvoran Clock",
    "quotes, dollar, backquote, percent": '/home/player/100% "odd" $HOME `id`',
}


def unescape_string(value):
    """A string value of a desktop entry: \\s \\n \\t \\r \\\\ escapes."""
    out, i = [], 0
    while i < len(value):
        if value[i] == "\\" and i + 1 < len(value):
            out.append({"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}.get(value[i + 1], "\\" + value[i + 1]))
            i += 2
        else:
            out.append(value[i])
            i += 1
    return "".join(out)


def exec_arguments(value):
    """The command line of an Exec key (already unescaped as a string), split
    into arguments as a desktop does; field codes other than %% are refused."""
    arguments, current, i, quoted, started = [], [], 0, False, False
    while i < len(value):
        c = value[i]
        if quoted:
            if c == "\\" and i + 1 < len(value) and value[i + 1] in '"`$\\':
                current.append(value[i + 1])
                i += 2
                continue
            if c == '"':
                quoted = False
            elif c in "`$\\":
                raise ValueError(f"unescaped {c!r} inside quotes in {value!r}")
            else:
                current.append(c)
        elif c == '"':
            quoted = started = True
        elif c == " ":
            if started:
                arguments.append("".join(current))
                current, started = [], False
        elif c in '\\`$"\'<>~|&;*?#()':
            raise ValueError(f"reserved {c!r} outside quotes in {value!r}")
        else:
            current.append(c)
            started = True
        i += 1
    if quoted:
        raise ValueError(f"unterminated quote in {value!r}")
    if started:
        arguments.append("".join(current))
    result = []
    for argument in arguments:
        if "%" in argument.replace("%%", ""):
            raise ValueError(f"field code in {argument!r}")
        result.append(argument.replace("%%", "%"))
    return result


def catches_signal(pid, number):
    """Whether the process has a handler for the signal (it is ready to close cleanly)."""
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("SigCgt:"):
                    return bool(int(line.split()[1], 16) >> (number - 1) & 1)
    except FileNotFoundError:
        pass
    return False


def processor_ticks(pid):
    """The process's user and system time so far, in clock ticks."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def wait_until_idle(process, quiet_seconds=1.0, timeout=60):
    """Waits until the process has used no processor time for quiet_seconds:
    its start is over and it waits in its event loop. A signal that comes
    while it still starts ends it without saving."""
    deadline = time.monotonic() + timeout
    last, quiet_since = None, time.monotonic()
    while time.monotonic() < deadline and process.poll() is None:
        ticks = processor_ticks(process.pid)
        if ticks != last:
            last, quiet_since = ticks, time.monotonic()
        elif time.monotonic() - quiet_since >= quiet_seconds:
            return
        time.sleep(0.1)


def files_below(folder):
    found = set()
    for directory, _, names in os.walk(folder):
        for name in names:
            found.add(os.path.relpath(os.path.join(directory, name), folder))
    return found


class StagedInstall:
    def __init__(self, prefix):
        self.prefix = prefix
        self.root = tempfile.mkdtemp(prefix="talvoran-install-")
        self.stage = os.path.join(self.root, "stage")
        env = dict(os.environ, DESTDIR=self.stage)
        result = subprocess.run(["cmake", "--install", ARGS.build, "--prefix", prefix], env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=60)
        if result.returncode != 0:
            raise AssertionError(f"cmake --install failed:\n{result.stdout}")

    def staged(self, path):
        """Where an installed absolute path lies in the staging folder."""
        return self.stage + path

    @property
    def program(self):
        return os.path.join(self.prefix, os.path.basename(ARGS.program))

    @property
    def speech_module(self):
        """Qt's text-to-speech, loaded by the first warning said: beside the program."""
        return os.path.join(self.prefix, SPEECH_MODULE)

    @property
    def entry(self):
        return os.path.join(ARGS.data_home, "applications", ENTRY_NAME)

    @property
    def icons(self):
        theme = os.path.join(ARGS.data_home, "icons", "hicolor")
        return (os.path.join(theme, "scalable", "apps", ICON_NAME + ".svg"),
                os.path.join(theme, "48x48", "apps", ICON_NAME + ".png"))

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)


class InstallTest(unittest.TestCase):
    def install(self, prefix):
        installed = StagedInstall(prefix)
        self.addCleanup(installed.remove)
        return installed

    def test_each_file_lands_where_it_belongs_and_nothing_else(self):
        for name, prefix in PREFIXES.items():
            with self.subTest(name):
                installed = self.install(prefix)
                expected = {installed.program, installed.speech_module, installed.entry, *installed.icons}
                self.assertEqual({os.path.relpath(path, "/") for path in expected}, files_below(installed.stage))
                program = installed.staged(installed.program)
                self.assertTrue(os.access(program, os.X_OK), "the installed program is not executable")
                with open(program, "rb") as a, open(ARGS.program, "rb") as b:
                    self.assertTrue(a.read() == b.read(), "the installed program differs from the built one")

    def test_menu_entry_is_valid_and_starts_the_installed_program_through_x11(self):
        for name, prefix in PREFIXES.items():
            with self.subTest(name):
                installed = self.install(prefix)
                entry = installed.staged(installed.entry)
                result = subprocess.run([ARGS.validator, entry], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        text=True, timeout=30)
                self.assertEqual((0, ""), (result.returncode, result.stdout.strip()), "desktop-file-validate")
                keys = read_entry(entry)
                self.assertEqual(["env", "QT_QPA_PLATFORM=xcb", installed.program],
                                 exec_arguments(unescape_string(keys["Exec"])))
                self.assertEqual(installed.program, unescape_string(keys["TryExec"]))
                self.assertEqual("Talvoran Clock", keys["Name"])
                self.assertEqual("false", keys["Terminal"])
                # Window lists match the running window to the entry by its class,
                # which is the executable's name.
                self.assertEqual(os.path.basename(ARGS.program), keys["StartupWMClass"])

    def test_icon_is_found_by_its_name_in_the_hicolor_theme(self):
        installed = self.install(PREFIXES["default place"])
        keys = read_entry(installed.staged(installed.entry))
        self.assertEqual(ICON_NAME, keys["Icon"])
        svg, png = (installed.staged(path) for path in installed.icons)
        self.assertEqual("{http://www.w3.org/2000/svg}svg", ElementTree.parse(svg).getroot().tag)
        self.assertEqual((48, 48), png_size(png))

    def test_installed_program_keeps_its_settings_file_beside_itself(self):
        installed = self.install(PREFIXES["spaces"])
        folder = os.path.dirname(installed.staged(installed.program))
        home = os.path.join(installed.root, "home")
        os.makedirs(home, mode=0o700)
        env = base_environment(home)
        env.update(QT_QPA_PLATFORM="offscreen", WINEPREFIX=os.path.join(installed.root, "no-game"))
        # Started from elsewhere: the folder comes from the executable, not the working directory.
        process = subprocess.Popen([installed.staged(installed.program)], cwd=home, env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            deadline = time.monotonic() + 60   # room for a sanitizer build
            while not catches_signal(process.pid, signal.SIGTERM) and time.monotonic() < deadline:
                self.assertIsNone(process.poll(), "the installed program ended by itself")
                time.sleep(0.05)
            wait_until_idle(process)
            self.assertIsNone(process.poll(), "the installed program ended by itself")
            process.send_signal(signal.SIGTERM)   # ends the session as a logout does: the clock saves
            _, errors = process.communicate(timeout=30)
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
        self.assertEqual(0, process.returncode, errors.decode(errors="replace")[-2000:])
        self.assertEqual({os.path.basename(ARGS.program), SPEECH_MODULE, "TalvoranClock.cfg"}, set(os.listdir(folder)))
        self.assertEqual([], [name for name in os.listdir(home) if name.endswith(".cfg")],
                         "a settings file in the working directory")


def main():
    global ARGS
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True)
    parser.add_argument("--data-home", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--validator", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v", *rest])


if __name__ == "__main__":
    main()
