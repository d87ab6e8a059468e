"""The clock in the player's language: under a German desktop locale its
menu (its items' accelerators), its panels' titles, its faces' names, its
command line and its notifications read German, the
JSON status stays the same bytes for scripts, and [Display] Language=en
brings back the English texts."""

import subprocess
import unittest

from harness import (CUSTOM_ALARM, DEFAULT_FLAGS, GAME_SOUNDS, ClockTestCase, SessionBus, faketime_environment,
                     local_time_for_game, settings_bytes, wait_until)
from desktop_harness.accessibility import ACCESSIBLE_PROGRAM_ENV, AccessibilityBus, find, windows

# A German desktop: the harness's LC_ALL=C.UTF-8 would outrank LANG, so it is
# emptied (an empty variable counts as unset), as is LANGUAGE.
GERMAN_DESKTOP = {"LANG": "de_DE.UTF-8", "LC_ALL": "", "LANGUAGE": ""}
ENGLISH_SETTING = "[Display]\nLanguage=en\n"
# Game 18:30, standing still, so that two status reports agree to the byte.
EVENING = local_time_for_game(18 * 60 + 30, into_minute=2)
# Three real seconds before game 0:00, the node hour's alarm.
BEFORE_MIDNIGHT = local_time_for_game(23 * 60 + 59, into_minute=2)

# Each panel's accelerator in the menu and the title its window gets. The
# menu's popup is not on the accessibility bus: its items are read through
# their accelerators, which only a German item has ("v" for Vorwarnungen, "t"
# for Tag, "m" for Meine Alarme), and two items sharing a letter would only
# select one.
GERMAN_PANELS = (("o", "Optionen"), ("a", "Alarme"), ("v", "Vorwarnungen"), ("t", "Tag"),
                 ("m", "Meine Alarme"))
ENGLISH_PANELS = (("o", "Options"), ("r", "Reminders"), ("y", "My alarms"))


class Languages(ClockTestCase):

    def start_clock(self, env, preferences=None, settings=None, local_time=EVENING, frozen=True):
        bus = SessionBus(self.root + f"/bus-{self.id().rsplit('.', 1)[-1]}")
        self.addCleanup(bus.stop)
        bus.start()
        bus.start_notification_service()
        accessibility = AccessibilityBus(bus, self.desktop.display)
        self.addCleanup(accessibility.stop)
        accessibility.start()
        clock = self.new_clock()
        if settings is not None:
            clock.write_settings(settings)
        if preferences:
            clock.write_preferences(preferences)
        clock.extra_env = dict(bus.env, **ACCESSIBLE_PROGRAM_ENV, **env)
        clock.start(local_time, frozen=frozen)
        return clock, accessibility, bus

    def open_panels(self, clock, accessibility, panels):
        """Opens each panel from the menu by its accelerator; the tree once the last shows."""
        tree = None
        for accelerator, title in panels:
            clock.choose_from_menu(accelerator)
            tree = accessibility.wait_for_application(
                clock.process.pid,
                lambda tree: any(w["name"] == title and "showing" in w["states"] for w in windows(tree)),
                what=f"the panel {title!r} on the accessibility bus")
        return tree

    def run_command(self, clock, env, *options):
        """The command's standard output, on the clock's frozen evening."""
        environment = dict(clock.environment(), **faketime_environment(EVENING, 0, True), **env)
        result = subprocess.run([clock.executable, *options], cwd=clock.home, capture_output=True, text=True,
                                timeout=30, env=environment)
        self.assertEqual(0, result.returncode, result.stderr)
        return result.stdout

    def test_a_german_desktop_sees_the_menu_panels_and_command_line_in_german(self):
        clock, accessibility, _ = self.start_clock(GERMAN_DESKTOP)
        tree = self.open_panels(clock, accessibility, GERMAN_PANELS)
        names = {w["name"] for w in windows(tree)}
        self.assertTrue({"Optionen", "Alarme", "Vorwarnungen", "Tag", "Meine Alarme", "Alarmbilder"} <= names,
                        names)
        self.assertFalse({"Options", "Alarms", "Reminders", "My alarms"} & names, names)
        # The panels' captions and the clock's face.
        for role, name in (("label", "Spielzeit 18:30"), ("push button", "Neu"), ("label", "Sekunden vorher")):
            self.assertTrue(find(tree, role, name), f"no {role} {name!r}")

        help_text = self.run_command(clock, GERMAN_DESKTOP, "--help")
        self.assertTrue(help_text.startswith("Aufruf: "), help_text)
        status = self.run_command(clock, GERMAN_DESKTOP, "--status")
        self.assertIn("Spielzeit 18:30", status)
        self.assertIn("Stundenglocke", status)
        self.assertNotIn("Game time", status)
        # Scripts read the same bytes whatever the desktop's language.
        self.assertEqual(self.run_command(clock, {}, "--status", "--json"),
                         self.run_command(clock, GERMAN_DESKTOP, "--status", "--json"))

    def test_a_notification_reads_german(self):
        settings = settings_bytes(flags=DEFAULT_FLAGS | CUSTOM_ALARM, custom_alarm_time=1,
                                  sounds=tuple(tone.dos_path for tone in GAME_SOUNDS))
        clock, _, bus = self.start_clock(GERMAN_DESKTOP, "[Notifications]\nEnabled=true\n", settings,
                                         local_time=BEFORE_MIDNIGHT, frozen=False)
        wait_until(lambda: bus.notifications(), timeout=10, what="a notification at game 0:00")
        node = bus.notifications()[0]
        # The game's proper name stays; the body is German.
        self.assertEqual(("Brannoch Node", "Spielzeit 0:00"), (node.summary, node.body))

    def test_the_english_setting_keeps_todays_texts_on_a_german_desktop(self):
        clock, accessibility, _ = self.start_clock(GERMAN_DESKTOP, ENGLISH_SETTING)
        tree = self.open_panels(clock, accessibility, ENGLISH_PANELS)
        for role, name in (("label", "Game time 18:30"), ("push button", "Add"), ("label", "Seconds ahead")):
            self.assertTrue(find(tree, role, name), f"no {role} {name!r}")
        # The command line reads the same setting: byte for byte what an English desktop prints.
        for options in (("--help",), ("--status",)):
            self.assertEqual(self.run_command(clock, {}, *options),
                             self.run_command(clock, GERMAN_DESKTOP, *options), options)


if __name__ == "__main__":
    unittest.main()
