"""The clock through a screen reader's eyes: on the desktop's accessibility bus
(at-spi2-core), every window and control of the clock and its panels has a
name that says what it is for, the clock's face reads the game time, and a
new game time is told to the screen reader only when the player asked for it."""

import json
import re
import subprocess
import unittest

from harness import (ClockTestCase, SessionBus, faketime_environment, local_time_for_game, wait_until)
from desktop_harness.accessibility import ACCESSIBLE_PROGRAM_ENV, AccessibilityBus, find, windows

# A name made for the program's code rather than for a person: a form's or a
# component's ("Form2", "Edit1", "TForm1"), a class's ("OwnAlarmsPanel",
# "QWidget").
CODE_NAME = re.compile(r"^(\w*\d|T?[A-Z][a-z0-9]+(?:[A-Z][a-z0-9]*)+|Q[A-Z]\w*)$")
# Parts of a control that the control's own name covers.
COMPOSITE_ROLES = ("combo box", "table")
# Game 18:30, standing still, so that the clock and its status report agree.
EVENING = local_time_for_game(18 * 60 + 30, into_minute=2)
FACE_NAME = re.compile(r"^Game time (\d{1,2}:\d\d( [AP]M)?)$")


def unnamed(tree):
    """Every object of the tree that a screen reader would have no fit name for,
    as "role 'name'" under its window."""
    faults = []

    def visit(node, window, inside_composite):
        role, name = node["role"], node["name"]
        container = role in ("filler", "panel") and node["children"] and "focusable" not in node["states"]
        # A separator (a frame, a menu's line) and a label that shows no text say nothing.
        silent = role == "separator" or (role == "label" and not name)
        if not (inside_composite or container or silent):
            if CODE_NAME.match(name) or (role != "label" and not re.search(r"[^\W_]", name)):
                faults.append(f"{window}: {role} {name!r}")
        for child in node["children"]:
            visit(child, window, inside_composite or role in COMPOSITE_ROLES)

    for window in windows(tree):
        if not window["name"] or CODE_NAME.match(window["name"]):
            faults.append(f"window {window['role']} {window['name']!r}")
        for child in window["children"]:
            visit(child, window["name"], False)
    return faults


class ScreenReader(ClockTestCase):

    def start_clock(self, preferences=None, local_time=None, frozen=False):
        bus = SessionBus(self.root + f"/bus-{self.id().rsplit('.', 1)[-1]}")
        self.addCleanup(bus.stop)
        bus.start()
        accessibility = AccessibilityBus(bus, self.desktop.display)
        self.addCleanup(accessibility.stop)
        accessibility.start()
        clock = self.new_clock()
        if preferences:
            clock.write_preferences(preferences)
        clock.extra_env = dict(bus.env, **ACCESSIBLE_PROGRAM_ENV)
        clock.start(local_time, frozen=frozen)
        return clock, accessibility

    def face(self, accessibility, clock):
        tree = accessibility.wait_for_application(clock.process.pid, lambda tree: find(tree, "label"),
                                                  what="the clock on the accessibility bus")
        faces = [label for label in find(tree, "label") if FACE_NAME.match(label["name"])]
        self.assertEqual(1, len(faces), f"the clock's face among {[w['name'] for w in windows(tree)]}")
        return faces[0]

    def test_every_window_and_control_of_the_clock_and_its_panels_has_a_name(self):
        clock, accessibility = self.start_clock(local_time=EVENING, frozen=True)
        # A panel's window is made when it first opens, and stays in the tree.
        for accelerator, title in (("o", "Options"), ("a", "Alarms"), ("r", "Reminders"), ("d", "Day"),
                                   ("y", "My alarms")):
            clock.choose_from_menu(accelerator)
            accessibility.wait_for_application(
                clock.process.pid,
                lambda tree: any(w["name"] == title and "showing" in w["states"] for w in windows(tree)),
                what=f"the {title} panel on the accessibility bus")
        self.desktop.key("ctrl+n")
        tree = accessibility.wait_for_application(
            clock.process.pid, lambda tree: find(tree, "dialog", "New alarm"),
            what="the new alarm's editor on the accessibility bus")

        self.assertEqual([], unnamed(tree))
        names = {w["name"] for w in windows(tree)}
        for title in ("Options", "Alarms", "Alarm pictures", "Reminders", "Day", "My alarms", "New alarm"):
            self.assertIn(title, names)
        # The fields that have no caption of their own are named for their purpose.
        for role, name in (("text", "Time adjustment, hours"), ("text", "Custom alarm, minute"),
                           ("spin button", "See-through"), ("image", "Graveyard period"),
                           ("push button", "Play the graveyard sound"), ("filler", "Day band")):
            self.assertTrue(find(tree, role, name), f"no {role} {name!r}")

        # The face and the clock's window read the game time, as the status
        # report gives it; the desktop still sees the windows' own titles.
        status = subprocess.run([clock.executable, "--status", "--json"], cwd=clock.home, capture_output=True,
                                text=True, timeout=30,
                                env=dict(clock.environment(), **faketime_environment(EVENING, 0, True)))
        game_time = json.loads(status.stdout)["game_time"]
        self.assertEqual("18:30", game_time)
        self.assertEqual(f"Game time {game_time}", self.face(accessibility, clock)["name"])
        self.assertIn(f"Game time {game_time}", names)
        self.assertEqual(game_time, clock.title())
        self.assertEqual("Form4", clock.strip().title)

    def test_the_face_tells_of_the_countdown(self):
        clock, accessibility = self.start_clock(local_time=EVENING, frozen=True)
        description = self.face(accessibility, clock)["description"]
        self.assertRegex(description, r"^Hourly bell in \d+ min \d+ s")
        self.assertIn("Brannoch Node in", description)

    # Listened to for two game minutes and a little (a game minute lasts five
    # real seconds): at least one new game time shows meanwhile, whenever the
    # listening starts.
    LISTEN = 11

    def test_a_new_game_time_is_not_announced_by_default(self):
        clock, accessibility = self.start_clock()
        before = self.face(accessibility, clock)["name"]
        events = accessibility.events(clock.process.pid, self.LISTEN)
        self.assertNotEqual(before, self.face(accessibility, clock)["name"], "no new game time meanwhile")
        self.assertEqual([], events)

    def test_a_new_game_time_is_announced_when_asked(self):
        clock, accessibility = self.start_clock("[Display]\nAnnounceGameTime=true\n")
        self.face(accessibility, clock)
        events = accessibility.events(clock.process.pid, self.LISTEN)
        names = [event["name"] for event in events if event["type"] == "object:property-change:accessible-name"]
        self.assertTrue(names, events)
        for name in names:
            self.assertRegex(name, FACE_NAME)
        self.assertEqual(len(names), len(set(names)), "one announcement per game time")


if __name__ == "__main__":
    unittest.main()
