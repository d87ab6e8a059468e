"""Checks the clock's Debian package as a player's machine receives it.

What it holds: every file below /usr where the desktop looks for it, the icon
at each size its folder names, a menu entry and AppStream metadata that their
validators accept, a manual page that renders cleanly, the project's version,
and nothing lintian objects to.

What it does (as root, which dpkg needs): `dpkg -i` installs it; the program,
started by a user who cannot write /usr/bin, shows the clock on a private
desktop and saves its settings in that user's ~/.config/talvoran-clock/ when
the window manager closes it, and reads them from there at the next start;
`dpkg -r` removes every file it installed. The same program unpacked into a
folder the user cannot write reads a settings file found beside it once and
saves to the user's folder from then on.

    check_package.py --deb dist/talvoran-clock_<version>+deb<release>_<arch>.deb --source DIR
"""

import argparse
import os
import pwd
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness  # noqa: E402  (the desktop of the end-to-end tests)
from desktop_harness.desktop_files import png_size, read_entry  # noqa: E402

ARGS = None

PACKAGE = "talvoran-clock"
PROGRAM = "/usr/bin/talvoran-clock"
# Qt's text-to-speech, in a module the program loads on its first spoken warning.
SPEECH_MODULE = "/usr/lib/{}/talvoran-clock/libtalvoran-speech.so".format(
    subprocess.run(["dpkg-architecture", "-qDEB_HOST_MULTIARCH"], stdout=subprocess.PIPE, text=True,
                   check=True).stdout.strip())
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
SETTINGS_NAME = "TalvoranClock.cfg"
CLOCK_BACKGROUND = (0xCC, 0x99, 0x66)   # the default colour 0x006699CC as red, green, blue


def run(*args, **kwargs):
    return subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=600, **kwargs)


def project_version():
    with open(os.path.join(ARGS.source, "CMakeLists.txt")) as f:
        found = re.search(r"^project\(TalvoranClock VERSION ([0-9.]+)", f.read(), re.MULTILINE)
    if not found:
        raise AssertionError("no version in the project's CMakeLists.txt")
    return found.group(1)


# The translated manual pages: for each, its section headings and the words
# for the game time in its language.
TRANSLATED_PAGES = {
    "de": ("ÜBERSICHT", "OPTIONEN", "DATEIEN", "UMGEBUNG", "Spielzeit"),
    "es": ("NOMBRE", "SINOPSIS", "ARCHIVOS", "ENTORNO", "hora del juego"),
    "fr": ("NOM", "FICHIERS", "ENVIRONNEMENT", "EXEMPLES", "heure du jeu"),
    "pl": ("NAZWA", "SKŁADNIA", "PLIKI", "ŚRODOWISKO", "czas gry"),
    "pt_BR": ("NOME", "SINOPSE", "ARQUIVOS", "AMBIENTE", "hora do jogo"),
}


def translated_pages_in_source():
    """The languages of the manual pages beside the English one in the source (talvoran-clock.LANG.1.in)."""
    folder = os.path.join(ARGS.source, "desktop")
    return {name.split(".")[1] for name in os.listdir(folder)
            if re.fullmatch(r"talvoran-clock\.[A-Za-z_]+\.1\.in", name)}


def package_version():
    """The project's version with the suffix of the Debian release the package was built on (1.0+deb12)."""
    release = ""
    with open("/etc/os-release") as f:
        for line in f:
            if line.startswith("VERSION_ID="):
                release = line.split("=", 1)[1].strip().strip('"').split(".")[0]
    return project_version() + (f"+deb{release}" if release else "")


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def files_below(folder):
    found = set()
    for directory, _, names in os.walk(folder):
        for name in names:
            found.add("/" + os.path.relpath(os.path.join(directory, name), folder))
    return found


def package_status():
    """"installed", "not-installed" (dpkg forgets a removed package without configuration files), ..."""
    result = run("dpkg-query", "-W", "-f=${db:Status-Status}", PACKAGE)
    return result.stdout if result.returncode == 0 else "not-installed"


def dpkg(*args):
    """dpkg, waiting while another program holds its lock."""
    deadline = time.monotonic() + 300
    while True:
        result = run("dpkg", *args, env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
        if result.returncode == 0 or "lock" not in result.stderr or time.monotonic() > deadline:
            return result
        time.sleep(2)


class PackageContents(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="talvoran-deb-")
        cls.addClassCleanup(shutil.rmtree, cls.root, True)
        result = run("dpkg-deb", "-x", ARGS.deb, cls.root)
        if result.returncode != 0:
            raise AssertionError(f"dpkg-deb -x: {result.stderr}")

    def unpacked(self, path):
        return self.root + path

    def field(self, name):
        return run("dpkg-deb", "-f", ARGS.deb, name).stdout.strip()

    def test_name_version_and_program_carry_the_projects_version(self):
        version = package_version()
        architecture = run("dpkg", "--print-architecture").stdout.strip()
        self.assertEqual(f"{PACKAGE}_{version}_{architecture}.deb", os.path.basename(ARGS.deb))
        self.assertEqual((PACKAGE, version, architecture),
                         (self.field("Package"), self.field("Version"), self.field("Architecture")))
        printed = run(self.unpacked(PROGRAM), "--version")
        self.assertEqual(0, printed.returncode, printed.stderr)
        self.assertIn(project_version(), printed.stdout.split())
        # The libraries it links come from dpkg-shlibdeps, not from a hand-kept list.
        self.assertRegex(self.field("Depends"), r"libqt6widgets6 \(>= [0-9.]+\)")
        # The sound libraries are loaded by the first sound, out of dpkg-shlibdeps' sight.
        depends = [entry.split()[0] for entry in self.field("Depends").split(", ")]
        for library in ("libcanberra0", "libsndfile1"):
            self.assertIn(library, depends)

    def test_every_file_lies_below_usr_where_the_desktop_looks_for_it(self):
        metainfo = [name for name in os.listdir(self.unpacked("/usr/share/metainfo"))]
        self.assertEqual(1, len(metainfo), metainfo)
        expected = {
            PROGRAM,
            SPEECH_MODULE,
            "/usr/share/applications/talvoran-clock.desktop",
            "/usr/share/icons/hicolor/scalable/apps/talvoran-clock.svg",
            "/usr/share/man/man1/talvoran-clock.1.gz",
            "/usr/share/metainfo/" + metainfo[0],
            "/usr/share/doc/talvoran-clock/copyright",
            "/usr/share/doc/talvoran-clock/changelog.gz",
        } | {f"/usr/share/icons/hicolor/{size}x{size}/apps/talvoran-clock.png" for size in ICON_SIZES} | {
            f"/usr/share/man/{language}/man1/talvoran-clock.1.gz" for language in translated_pages_in_source()}
        self.assertEqual(expected, files_below(self.root))
        self.assertTrue(os.stat(self.unpacked(PROGRAM)).st_mode & stat.S_IXOTH, "the program is not executable")

    def test_each_icon_has_the_size_its_folder_names(self):
        for size in ICON_SIZES:
            with self.subTest(size=size):
                path = self.unpacked(f"/usr/share/icons/hicolor/{size}x{size}/apps/talvoran-clock.png")
                self.assertEqual((size, size), png_size(path))
        svg = self.unpacked("/usr/share/icons/hicolor/scalable/apps/talvoran-clock.svg")
        self.assertEqual("{http://www.w3.org/2000/svg}svg", ElementTree.parse(svg).getroot().tag)

    def test_menu_entry_is_valid_and_starts_the_installed_program(self):
        entry = self.unpacked("/usr/share/applications/talvoran-clock.desktop")
        result = run("desktop-file-validate", entry)
        self.assertEqual((0, ""), (result.returncode, (result.stdout + result.stderr).strip()))
        keys = read_entry(entry)
        self.assertEqual("talvoran-clock", keys["Exec"])
        self.assertEqual("talvoran-clock", keys["TryExec"])
        self.assertEqual("talvoran-clock", keys["Icon"])
        # Window lists match the running clock to the entry by its class: the executable's name.
        self.assertEqual("talvoran-clock", keys["StartupWMClass"])

    def test_appstream_metadata_is_valid_and_names_the_entry_and_the_program(self):
        folder = self.unpacked("/usr/share/metainfo")
        (name,) = os.listdir(folder)
        result = run("appstreamcli", "validate", "--no-net", "--strict", os.path.join(folder, name))
        self.assertEqual(0, result.returncode, result.stdout + result.stderr)
        component = ElementTree.parse(os.path.join(folder, name)).getroot()
        self.assertEqual(name, component.findtext("id") + ".metainfo.xml")
        launchable = component.findtext("launchable[@type='desktop-id']")
        self.assertTrue(os.path.exists(self.unpacked("/usr/share/applications/" + launchable)), launchable)
        self.assertEqual([PROGRAM], ["/usr/bin/" + b.text for b in component.findall("provides/binary")])

    def test_manual_page_renders_cleanly_and_tells_the_command_line_files_and_environment(self):
        page = self.unpacked("/usr/share/man/man1/talvoran-clock.1.gz")
        result = run("man", "--warnings", "-l", page, env=dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8"))
        self.assertEqual((0, ""), (result.returncode, result.stderr.strip()))
        text = re.sub(r".\x08", "", result.stdout)
        for expected in ("SYNOPSIS", "OPTIONS", "FILES", "ENVIRONMENT", "--status", "--json", "--help",
                         "--version", "TalvoranClock.cfg", "XDG_CONFIG_HOME", "WINEPREFIX"):
            self.assertIn(expected, text)
        self.assertIn(project_version(), text.splitlines()[-1], "the page's footer names the version")

    def test_each_translated_manual_page_renders_cleanly_in_its_language(self):
        self.assertEqual(set(TRANSLATED_PAGES), translated_pages_in_source(),
                         "every translated page of the source is checked here")
        for language, words in TRANSLATED_PAGES.items():
            with self.subTest(language=language):
                page = self.unpacked(f"/usr/share/man/{language}/man1/talvoran-clock.1.gz")
                self.assertTrue(os.path.exists(page), f"no manual page in {language}")
                result = run("man", "--warnings", "-l", page,
                             env=dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8"))
                self.assertEqual((0, ""), (result.returncode, result.stderr.strip()))
                text = re.sub(r".\x08", "", result.stdout)
                for expected in words + ("--status", "--json", "--help", "TalvoranClock.cfg"):
                    self.assertIn(expected, text)
                self.assertNotIn("ENVIRONMENT", text, "the page still holds English sections")
                self.assertIn(project_version(), text.splitlines()[-1], "the page's footer names the version")

    def test_lintian_finds_no_error_and_no_warning(self):
        result = run("lintian", "--no-tag-display-limit", ARGS.deb)
        complaints = [line for line in result.stdout.splitlines() if re.match(r"[EW]: ", line)]
        self.assertEqual([], complaints, result.stdout + result.stderr)
        self.assertEqual(0, result.returncode, result.stdout + result.stderr)


class Player:
    """An unprivileged account ("nobody") with a home of its own in a temporary folder."""

    def __init__(self, root):
        entry = pwd.getpwnam("nobody")
        self.uid, self.gid = entry.pw_uid, entry.pw_gid
        self.home = os.path.join(root, "home-" + str(time.monotonic_ns()))
        self.env = harness.base_environment(self.home)
        # The default configuration folder, ~/.config, is what a player has.
        del self.env["XDG_CONFIG_HOME"]
        no_pulse = os.path.join(self.home, "pulse-client.conf")
        with open(no_pulse, "w") as f:
            f.write("autospawn = no\n")
        self.env.update(WINEPREFIX=os.path.join(self.home, "no-game"), DBUS_SESSION_BUS_ADDRESS="disabled:",
                        PULSE_SERVER="unix:" + os.path.join(self.home, "no-sound-server"),
                        PULSE_CLIENTCONFIG=no_pulse)
        for directory, _, names in os.walk(self.home):
            for path in [directory] + [os.path.join(directory, name) for name in names]:
                os.chown(path, self.uid, self.gid)

    def as_player(self, *command):
        return ["setpriv", f"--reuid={self.uid}", f"--regid={self.gid}", "--clear-groups", "--", *command]

    def can_write(self, folder):
        return run(*self.as_player("test", "-w", folder)).returncode == 0

    @property
    def settings_folder(self):
        return os.path.join(self.home, ".config", "talvoran-clock")

    @property
    def settings_path(self):
        return os.path.join(self.settings_folder, SETTINGS_NAME)

    def write_settings(self, data):
        os.makedirs(self.settings_folder, mode=0o700, exist_ok=True)
        for path in (os.path.join(self.home, ".config"), self.settings_folder):
            os.chown(path, self.uid, self.gid)
        with open(self.settings_path, "wb") as f:
            f.write(data)
        os.chown(self.settings_path, self.uid, self.gid)


class InstalledForAPlayer(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if os.geteuid() != 0:
            raise unittest.SkipTest("dpkg -i and acting as another user need root")
        cls.root = tempfile.mkdtemp(prefix="talvoran-installed-")
        cls.addClassCleanup(shutil.rmtree, cls.root, True)
        os.chmod(cls.root, 0o755)   # the player passes through it to reach its home
        cls.desktop = harness.Desktop(cls.root)
        cls.addClassCleanup(cls.desktop.stop)
        cls.desktop.start()

    def start(self, player, program):
        """Starts the program as the player; returns the process and its clock window."""
        env = dict(player.env, DISPLAY=self.desktop.display)
        log = os.path.join(self.root, f"clock-{time.monotonic_ns()}.log")
        process = harness.spawn(player.as_player(program), env, cwd=player.home, stdout=open(log, "wb"),
                                stderr=subprocess.STDOUT)
        self.addCleanup(harness.stop_process, process)

        def clock_window():
            if process.poll() is not None:
                with open(log, errors="replace") as f:
                    raise AssertionError(f"the clock ended at start with {process.returncode}:\n{f.read()}")
            for window in self.desktop.windows_of(process.pid, os.path.basename(program)):
                if window.viewable and window.size == harness.CLOCK_SIZE and \
                        re.match(harness.Clock.TITLE, window.title or ""):
                    return window
            return None

        return process, harness.wait_until(clock_window, what="the clock window to show the game time")

    def close(self, process, window):
        self.desktop.close_window(window.id)
        self.assertEqual(0, process.wait(harness.PATIENCE), "the clock's exit status")

    def assert_shows_the_clock(self, window, background=CLOCK_BACKGROUND):
        # Inside its one-pixel frame the clock is its background colour (or its text).
        pixels = self.desktop.pixels(window.x + 2, window.y + 2, 4, 4)
        self.assertIn(background, {pixel for row in pixels for pixel in row})

    def assert_nothing_written_below_usr(self):
        found = run("find", "/usr", "-xdev", "-name", "TalvoranClock.*").stdout.split()
        self.assertEqual([], found)

    def test_installed_program_keeps_a_players_settings_in_their_home_and_removes_cleanly(self):
        if package_status() != "not-installed":
            self.fail(f"{PACKAGE} is installed on this machine already; this test would replace it")
        result = dpkg("-i", ARGS.deb)
        self.assertEqual(0, result.returncode, result.stdout + result.stderr)
        self.addCleanup(lambda: package_status() == "installed" and dpkg("-r", PACKAGE))
        self.assertEqual("installed", package_status())
        installed = [path for path in run("dpkg", "-L", PACKAGE).stdout.split("\n")
                     if path and not os.path.isdir(path)]
        self.assertIn(PROGRAM, installed)

        player = Player(self.root)
        self.assertFalse(player.can_write(os.path.dirname(PROGRAM)))
        # First start: no settings anywhere. The clock shows, and closing it saves
        # the defaults into the player's configuration folder, made for them alone.
        process, window = self.start(player, PROGRAM)
        self.assert_shows_the_clock(window)
        self.close(process, window)
        saved = harness.parse_settings(read_bytes(player.settings_path))
        self.assertEqual((harness.DEFAULT_FLAGS, (None,) * 4), (saved["flags"], saved["sounds"]))
        self.assertEqual((window.x, window.y), (saved["left"], saved["top"]))
        info = os.stat(player.settings_folder)
        self.assertEqual((player.uid, 0o700), (info.st_uid, stat.S_IMODE(info.st_mode)))
        self.assertEqual(player.uid, os.stat(player.settings_path).st_uid)
        self.assert_nothing_written_below_usr()

        # The next start reads them from there.
        player.write_settings(harness.settings_bytes(left=300, top=200, back_colour=0x00335577))
        process, window = self.start(player, PROGRAM)
        self.assertEqual((300, 200), window.position)
        self.assert_shows_the_clock(window, background=(0x77, 0x55, 0x33))
        self.close(process, window)
        self.assertEqual(0x00335577, harness.parse_settings(read_bytes(player.settings_path))["back_colour"])
        self.assert_nothing_written_below_usr()

        result = dpkg("-r", PACKAGE)
        self.assertEqual(0, result.returncode, result.stdout + result.stderr)
        self.assertEqual("not-installed", package_status())
        self.assertEqual([], [path for path in installed if os.path.lexists(path)], "files left after dpkg -r")
        self.assertTrue(os.path.exists(player.settings_path), "the player's settings stay theirs")

    def test_settings_beside_a_program_the_player_cannot_write_are_read_once(self):
        unpacked = tempfile.mkdtemp(prefix="unpacked-", dir=self.root)
        os.chmod(unpacked, 0o755)
        result = run("dpkg-deb", "-x", ARGS.deb, unpacked)
        self.assertEqual(0, result.returncode, result.stderr)
        program = unpacked + PROGRAM
        beside = os.path.join(os.path.dirname(program), SETTINGS_NAME)
        with open(beside, "wb") as f:
            f.write(harness.settings_bytes(hour_adjust=3, left=250, top=120))
        beside_bytes = read_bytes(beside)

        player = Player(self.root)
        process, window = self.start(player, program)
        self.assertEqual((250, 120), window.position, "the settings beside the program are read")
        self.close(process, window)
        self.assertEqual(beside_bytes, read_bytes(beside), "nothing is written beside the program")
        saved = harness.parse_settings(read_bytes(player.settings_path))
        self.assertEqual((3, 250, 120), (saved["hour_adjust"], saved["left"], saved["top"]))

        # From then on the player's own file counts, not the one beside the program.
        player.write_settings(harness.settings_bytes(hour_adjust=3, left=40, top=60))
        process, window = self.start(player, program)
        self.assertEqual((40, 60), window.position)
        self.close(process, window)
        self.assertEqual(beside_bytes, read_bytes(beside))


def main():
    global ARGS
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--deb", required=True, help="the package to check")
    parser.add_argument("--source", required=True, help="the source tree it was built from")
    ARGS, rest = parser.parse_known_args()
    ARGS.deb = os.path.abspath(ARGS.deb)
    unittest.main(argv=[sys.argv[0], "-v", *rest])


if __name__ == "__main__":
    main()
