"""The game's installation in a Wine prefix: its App Paths key, written by Wine
itself, and its four sound files, sine tones that can be told apart at the sink."""

import atexit
import os
import shutil
import subprocess
import tempfile

from .processes import HarnessError, base_environment, die_with_parent

GAME_DIRECTORY_DOS = "C:\\Games\\Talvoran\\"
GAME_DIRECTORY_IN_PREFIX = ("drive_c", "Games", "Talvoran")
APP_PATHS_KEY = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\talvoran.exe"


class Tone:
    """A sound file of the game: a sine tone."""

    def __init__(self, relative_path, frequency, seconds):
        self.relative_path = relative_path
        self.frequency = frequency
        self.seconds = seconds

    @property
    def dos_path(self):
        return GAME_DIRECTORY_DOS + self.relative_path


# Slot order: hourly bell, graveyard, node, custom alarm.
GAME_SOUNDS = (
    Tone("resource\\gong.wav", 440, 0.5),
    Tone("resource\\Zmb_awr.wav", 620, 0.6),
    Tone("resource\\Spell2.wav", 880, 0.7),
    Tone("resource\\Splearn.wav", 1240, 0.8),
)
CUSTOM_SOUND = GAME_SOUNDS[3]


def make_tone(path, tone, rate=22050):
    """Writes the tone as a 16-bit mono wave file."""
    subprocess.run(["sox", "-n", "-r", str(rate), "-c", "1", "-b", "16", path,
                    "synth", str(tone.seconds), "sine", str(tone.frequency), "vol", "0.5"], check=True)


# Names a Wine prefix made once for the whole test run (scripts/test.sh makes it
# while the clock builds): Wine takes most of a minute to make a prefix, a copy
# takes a fraction of a second.
TEMPLATE_VARIABLE = "TALVORAN_WINE_TEMPLATE"


def _wine_environment(home, prefix):
    env = base_environment(home)
    env.update(WINEPREFIX=os.path.abspath(prefix), WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
    return env


def make_empty_prefix(prefix):
    """A fresh Wine prefix as Wine makes it, with nothing installed."""
    home = tempfile.mkdtemp(prefix="talvoran-wine-home-")
    env = _wine_environment(home, prefix)
    try:
        subprocess.run(["wineboot", "--init"], env=env, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=300, preexec_fn=die_with_parent)
        subprocess.run(["wineserver", "-w"], env=env, check=True, timeout=120)
    finally:
        subprocess.run(["wineserver", "-k"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        shutil.rmtree(home, ignore_errors=True)
    if not os.path.exists(os.path.join(prefix, "system.reg")):
        raise HarnessError(f"wineboot made no prefix at {prefix}")


def _copy_template(prefix):
    """Copies the run's template prefix to prefix; False when there is none."""
    template = os.environ.get(TEMPLATE_VARIABLE)
    if not template or not os.path.exists(os.path.join(template, "system.reg")):
        return False
    shutil.copytree(template, prefix, symlinks=True)
    return True


def make_game_prefix(prefix):
    """A fresh Wine prefix in which the game is installed."""
    _copy_template(prefix)
    home = tempfile.mkdtemp(prefix="talvoran-wine-home-")
    env = _wine_environment(home, prefix)
    try:
        subprocess.run(["wine", "reg", "add", APP_PATHS_KEY, "/ve", "/d",
                        GAME_DIRECTORY_DOS + "talvoran.exe", "/f"], env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300,
                       preexec_fn=die_with_parent)
        # Wine writes system.reg when its server ends.
        subprocess.run(["wineserver", "-w"], env=env, check=True, timeout=120)
    finally:
        subprocess.run(["wineserver", "-k"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        shutil.rmtree(home, ignore_errors=True)
    with open(os.path.join(prefix, "system.reg"), encoding="utf-8", errors="replace") as f:
        if "App Paths\\\\talvoran.exe" not in f.read():
            raise HarnessError("Wine did not write the game's App Paths key")
    game = os.path.join(prefix, *GAME_DIRECTORY_IN_PREFIX)
    os.makedirs(os.path.join(game, "resource"), exist_ok=True)
    open(os.path.join(game, "talvoran.exe"), "wb").close()
    for tone in GAME_SOUNDS:
        make_tone(os.path.join(game, *tone.relative_path.split("\\")), tone)


_own_prefix = None


def game_prefix():
    """The game prefix of this run: the one named by TALVORAN_E2E_PREFIX (CTest
    makes one for all the end-to-end tests), else one made now."""
    global _own_prefix
    given = os.environ.get("TALVORAN_E2E_PREFIX")
    if given:
        if not os.path.exists(os.path.join(given, "system.reg")):
            raise HarnessError(f"no Wine prefix at {given}")
        return given
    if _own_prefix is None:
        folder = tempfile.mkdtemp(prefix="talvoran-wine-")
        atexit.register(shutil.rmtree, folder, True)
        _own_prefix = os.path.join(folder, "prefix")
        make_game_prefix(_own_prefix)
    return _own_prefix
