"""The game wherever Linux players keep it: a first start without $WINEPREFIX
and without ~/.wine finds it in the prefixes that Lutris, Steam, Bottles and
Heroic make, in their fixed order, and the prefix it was found in keeps the
stored DOS paths working at later starts, whatever $WINEPREFIX says then."""

import configparser
import os
import shutil
import time
import unittest

from harness import ALARMS_PANEL_SIZE, GAME_SOUNDS, ClockTestCase, local_time_for_game, parse_settings

LUTRIS = ("Games", "talvoran")
HEROIC = ("Games", "Heroic", "Prefixes", "default", "Talvoran")
BOTTLES = (".local", "share", "bottles", "bottles", "Talvoran")
STEAM_APP = ("steamapps", "compatdata", "2147480", "pfx")
STEAM_DEFAULT = (".local", "share", "Steam") + STEAM_APP

# The alarms panel's play button beside the Brannoch Node's Sound button: a
# place copied from its form description, as the harness's (desktop_harness/clock.py
# says why).
ALARMS_NODE_PLAY_BUTTON = (90, 106, 17, 17)
NODE_SOUND = GAME_SOUNDS[2]
HOURLY_SOUND = GAME_SOUNDS[0]


def _link_or_copy(source, target):
    try:
        os.link(source, target)
    except OSError:
        shutil.copy2(source, target)


class WinePrefixes(ClockTestCase):
    hears_sound = True

    def new_clock_without_wineprefix(self):
        clock = self.new_clock()
        clock.wine_prefix = None
        return clock

    def install_game(self, root, *where):
        """A copy of the Wine-made prefix that holds the game, at root/where. The
        clock only reads it, so hard links serve."""
        target = os.path.join(root, *where)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copytree(self.game_prefix, target, symlinks=True, copy_function=_link_or_copy)
        return target

    def first_start(self, clock):
        """Starts the clock with no settings file, closes it, and returns the sound
        paths it saved and the Wine prefix it remembered."""
        self.assertFalse(clock.has_settings())
        self.assertFalse(os.path.exists(os.path.join(clock.home, ".wine")))
        clock.start(local_time_for_game(9 * 60 + 10, into_minute=1))
        self.wait_for_title(clock)
        self.close_through_window_manager(clock)
        return parse_settings(clock.read_settings())["sounds"], self.remembered_prefix(clock)

    def remembered_prefix(self, clock):
        preferences = configparser.ConfigParser(interpolation=None)
        preferences.read(clock.preferences_path)
        return preferences.get("Wine", "Prefix", fallback=None)

    def test_a_first_start_finds_the_game_in_each_launchers_prefixes(self):
        game_sounds = tuple(tone.dos_path for tone in GAME_SOUNDS)
        places = {
            "Lutris": lambda clock: self.install_game(clock.home, *LUTRIS),
            "Bottles": lambda clock: self.install_game(clock.home, *BOTTLES),
            # In a second Steam library, which only Steam's list of libraries names.
            "Steam": lambda clock: self.install_steam_library_game(clock),
        }
        for launcher, install in places.items():
            with self.subTest(launcher):
                clock = self.new_clock_without_wineprefix()
                # A damaged bottle on the way is skipped and named.
                broken = os.path.join(clock.home, ".local", "share", "bottles", "bottles", "Broken")
                os.makedirs(os.path.join(broken, "drive_c"))
                with open(os.path.join(broken, "system.reg"), "wb") as f:
                    f.write(b"\0" * 4096)
                prefix = install(clock)

                sounds, remembered = self.first_start(clock)
                self.assertEqual(game_sounds, sounds, clock.log())
                self.assertEqual(prefix, remembered)
                log = clock.log()
                self.assertIn(f"Found the game's sounds through the Wine prefix {prefix} ({launcher})", log)
                if launcher != "Lutris":
                    self.assertIn(f"Skipped the Wine prefix {broken} (Bottles): its system.reg is not a Wine "
                                  "registry file", log)

    def install_steam_library_game(self, clock):
        library = os.path.join(clock.folder, "SteamLibrary")
        steam = os.path.join(clock.home, ".local", "share", "Steam")
        os.makedirs(os.path.join(steam, "steamapps"))
        with open(os.path.join(steam, "steamapps", "libraryfolders.vdf"), "w") as f:
            f.write('"libraryfolders"\n{\n'
                    f'\t"0"\n\t{{\n\t\t"path"\t\t"{steam}"\n\t\t"label"\t\t""\n\t}}\n'
                    f'\t"1"\n\t{{\n\t\t"path"\t\t"{library}"\n\t\t"apps"\n\t\t{{\n\t\t\t"2147480"\t\t"1"\n'
                    '\t\t}\n\t}\n}\n')
        return self.install_game(library, *STEAM_APP)

    def test_with_the_game_in_two_prefixes_the_launchers_order_decides(self):
        # Installed in the opposite order to the search's.
        for second, first in ((STEAM_DEFAULT, LUTRIS), (BOTTLES, HEROIC)):
            with self.subTest(first="/".join(first), second="/".join(second)):
                clock = self.new_clock_without_wineprefix()
                self.install_game(clock.home, *second)
                expected = self.install_game(clock.home, *first)
                _, remembered = self.first_start(clock)
                self.assertEqual(expected, remembered, clock.log())

    def test_sounds_found_through_wineprefix_play_without_it(self):
        clock = self.new_clock()
        sounds, _ = self.first_start(clock)
        self.assertEqual(tuple(tone.dos_path for tone in GAME_SOUNDS), sounds)

        # Started later from the menu: no $WINEPREFIX, no ~/.wine. One game
        # minute (five real seconds) before a game hour, room enough for a
        # start on a busy machine, so that the hourly bell is the game's gong.
        clock.wine_prefix = None
        recorded_from = self.sink.now_sample()
        clock.start(local_time_for_game(11 * 60 + 59, into_minute=0))
        begins = clock.start_of_game_minute(12 * 60)
        self.assertGreater(begins, time.time() + 0.5, "the game hour began too soon")
        time.sleep(begins + 1.5 - time.time())
        heard = self.sink.sounds(recorded_from)
        self.assertEqual(1, len(heard), f"one sound, the hourly bell: {heard}\n{clock.log()}")
        self.assertSoundAt(heard[0], HOURLY_SOUND, begins, "the game's gong")

        # The alarms panel plays the node's sound at once, through the same prefix.
        alarms = clock.open_panel("a", ALARMS_PANEL_SIZE)
        recorded_from = self.sink.now_sample()
        left, top, width, height = ALARMS_NODE_PLAY_BUTTON
        self.desktop.click(alarms.x + left + width // 2, alarms.y + top + height // 2)
        clicked = time.time()
        time.sleep(NODE_SOUND.seconds + 1.0)
        heard = self.sink.sounds(recorded_from)
        self.assertEqual(1, len(heard), f"one sound, the node's: {heard}")
        self.assertLess(heard[0].start - clicked, 0.5, "not played at once")
        self.assertAlmostEqual(NODE_SOUND.frequency, heard[0].frequency, delta=NODE_SOUND.frequency * 0.03,
                               msg="not the node's sound")
        self.assertAlmostEqual(NODE_SOUND.seconds, heard[0].seconds, delta=0.06, msg="not the whole sound")
        self.close_through_window_manager(clock)
        self.assertEqual(os.path.abspath(self.game_prefix), self.remembered_prefix(clock))


if __name__ == "__main__":
    unittest.main()
