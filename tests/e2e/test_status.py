"""The status command for status bars and scripts: run without a display at
chosen moments in chosen time zones, checked against a model of the game clock
that walks the local clock second by second; help, version and wrong options."""

import datetime
import json
import os
import shutil
import subprocess
import tempfile
import unittest
import zoneinfo

from harness import (AM_PM_DISPLAY, CUSTOM_ALARM, DEFAULT_FLAGS, FAKETIME_LIBRARY, GRAVEYARD_ALARM, HOURLY_BELL,
                     NODE_ALARM, SWAP_DAY_NIGHT, SessionBus, base_environment, settings_bytes)

NAMES = ("Hourly bell", "Graveyard", "Brannoch Node", "Custom Alarm")
INT32_MAX, INT32_MIN = 2**31 - 1, -2**31
USAGE = ("[--status [--json] | --import-alarms FILE|- | --export-alarms [--text] FILE|- |\n"
         "       --click-through=on|off | --help | --version]")


def wrap32(value):
    return (value + 2**31) % 2**32 - 2**31


class Model:
    """The game minute at every real second, from the local clock of a time zone."""

    def __init__(self, zone, hour_adjust, minute_adjust, swap):
        self.zone = zoneinfo.ZoneInfo(zone)
        hours = wrap32((12 if swap else 0) + hour_adjust)
        self.offset = wrap32(wrap32(wrap32(hours * 60) + minute_adjust) * 60)

    def local(self, epoch):
        return datetime.datetime.fromtimestamp(epoch, self.zone)

    def minute(self, epoch):
        local = self.local(epoch)
        cycle = (local.hour % 2) * 3600 + local.minute * 60 + local.second
        return (wrap32(12 * cycle + self.offset) % 86400) // 60

    def next_becoming(self, now, holds, horizon=4 * 7200):
        previous = holds(self.minute(now))
        for t in range(now + 1, now + horizon):
            current = holds(self.minute(t))
            if current and not previous:
                return t
            previous = current
        return None


def triggers(custom):
    return (lambda m: m % 60 == 0, lambda m: m == 1320, lambda m: m == 0, lambda m: m == custom)


def epoch(zone, text):
    """The moment a local time of a zone names (the first, where it names two)."""
    return int(datetime.datetime.fromisoformat(text).replace(tzinfo=zoneinfo.ZoneInfo(zone)).timestamp())


# (name, time zone, moment, hour adjust, minute adjust, flags, custom alarm time)
CASES = [
    ("game 17:45 in winter, 12-hour display", "Europe/Berlin", epoch("Europe/Berlin", "2026-12-16T12:58:45"),
     6, 0, DEFAULT_FLAGS | AM_PM_DISPLAY, 840),
    ("a minute before summer time begins", "Europe/Berlin", 1774745940, 0, 0, DEFAULT_FLAGS, 0),
    ("an hour before summer time begins, custom 23:30", "Europe/Berlin", 1774742400 - 1234, 3, -17,
     DEFAULT_FLAGS | CUSTOM_ALARM, 23 * 60 + 30),
    ("in the hour summer time ends, the first time round", "Europe/Berlin", 1792888200 + 17, 0, 0,
     DEFAULT_FLAGS, 600),
    ("in the hour summer time ends, the second time round", "Europe/Berlin", 1792891800 + 17, 0, 0,
     DEFAULT_FLAGS, 600),
    ("adjustments that wrap 32 bits, with swap", "America/New_York", 1800000000, INT32_MAX, INT32_MAX,
     DEFAULT_FLAGS | SWAP_DAY_NIGHT | CUSTOM_ALARM, 1439),
    ("adjustments that wrap downwards", "Asia/Kolkata", 1800001234, INT32_MIN, -99, 0, 5),
    ("half-hour summer time", "Australia/Lord_Howe", 1775314800 - 600, 999, 999, DEFAULT_FLAGS, 1320),
    ("a custom time that never comes", "UTC", 1800003600, 0, 0, DEFAULT_FLAGS | CUSTOM_ALARM, 1440),
    ("a negative custom time", "UTC", 1800003600, -3, 15, DEFAULT_FLAGS, -1),
]


class StatusCommand(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="talvoran-status-")
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        self.program = os.path.join(self.folder, "TalvoranClock")
        shutil.copy2(os.environ["TALVORAN_CLOCK"], self.program)
        self.home = os.path.join(self.folder, "home")
        os.makedirs(self.home)
        self.env = base_environment(self.home)
        self.env.pop("DISPLAY", None)

    def run_clock(self, *args, zone="UTC", at=None):
        env = dict(self.env, TZ=zone)
        if at is not None:
            env.update(LD_PRELOAD=FAKETIME_LIBRARY, FAKETIME_FMT="%s", FAKETIME=str(at), DONT_FAKE_MONOTONIC="1")
            asan = env.get("ASAN_OPTIONS", "")
            env["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "verify_asan_link_order=0"
        return subprocess.run([self.program, *args], env=env, cwd=self.home, capture_output=True, text=True,
                              timeout=30)

    def files(self):
        """Every file and folder in the program's folder and its home, with its time of change."""
        found = []
        for root, folders, files in os.walk(self.folder):
            for name in folders + files:
                path = os.path.join(root, name)
                found.append((os.path.relpath(path, self.folder), os.stat(path).st_mtime_ns))
        return sorted(found)

    def test_next_starts_agree_with_the_model(self):
        for name, zone, now, hour_adjust, minute_adjust, flags, custom in CASES:
            with self.subTest(name):
                with open(os.path.join(self.folder, "TalvoranClock.cfg"), "wb") as f:
                    f.write(settings_bytes(hour_adjust, minute_adjust, custom, flags))
                before = self.files()
                result = self.run_clock("--status", "--json", zone=zone, at=now)
                self.assertEqual(0, result.returncode, result.stderr)
                self.assertEqual(before, self.files(), "the status command wrote a file")
                report = json.loads(result.stdout)

                model = Model(zone, hour_adjust, minute_adjust, bool(flags & SWAP_DAY_NIGHT))
                minute = model.minute(now)
                self.assertEqual(minute, report["game_minute"])
                hour = minute // 60
                expected_text = (f"{hour % 12 or 12}:{minute % 60:02d} {'PM' if hour >= 12 else 'AM'}"
                                 if flags & AM_PM_DISPLAY else f"{hour}:{minute % 60:02d}")
                self.assertEqual(expected_text, report["game_time"])

                switches = (HOURLY_BELL, GRAVEYARD_ALARM, NODE_ALARM, CUSTOM_ALARM)
                periods = {1: lambda m: m >= 1320 or m < 300, 2: lambda m: m < 60}
                self.assertEqual(list(NAMES), [alarm["name"] for alarm in report["alarms"]])
                for slot, (alarm, trigger) in enumerate(zip(report["alarms"], triggers(custom))):
                    start = model.next_becoming(now, trigger)
                    self.assertEqual(bool(flags & switches[slot]), alarm["on"], alarm["name"])
                    self.assertEqual(None if start is None else start - now, alarm["next_in"], alarm["name"])
                    if start is None:
                        self.assertIsNone(alarm["next_at"])
                    else:
                        self.assertEqual(model.local(start).isoformat(), alarm["next_at"], alarm["name"])
                    if slot in periods:
                        in_force = periods[slot](minute)
                        self.assertEqual(in_force, alarm["active"], alarm["name"])
                        if in_force:
                            end = model.next_becoming(now, lambda m, p=periods[slot]: not p(m))
                            self.assertEqual(end - now, alarm["ends_in"], alarm["name"])
                        else:
                            self.assertNotIn("ends_in", alarm)
                    else:
                        self.assertNotIn("active", alarm)

    def test_a_zone_beyond_a_day_gives_time_stamps_json_readers_take(self):
        with open(os.path.join(self.folder, "TalvoranClock.cfg"), "wb") as f:
            f.write(settings_bytes(0, 0, 600, DEFAULT_FLAGS | CUSTOM_ALARM))
        now = 1800000000
        for zone in ("UTC+99", "UTC-99", "UTC+24", "<LMT>-0:17:30"):
            with self.subTest(zone):
                result = self.run_clock("--status", "--json", zone=zone, at=now)
                self.assertEqual(0, result.returncode, result.stderr)
                for alarm in json.loads(result.stdout)["alarms"]:
                    stamp = datetime.datetime.fromisoformat(alarm["next_at"].replace("Z", "+00:00"))
                    self.assertEqual(now + alarm["next_in"], stamp.timestamp(), alarm["next_at"])

    def test_worked_example_for_a_person_and_as_json(self):
        zone = "Europe/Berlin"
        now = epoch(zone, "2026-12-16T12:58:45")  # game 11:45, 17:45 with six hours added
        with open(os.path.join(self.folder, "TalvoranClock.cfg"), "wb") as f:
            f.write(settings_bytes(6, 0, 14 * 60, DEFAULT_FLAGS | AM_PM_DISPLAY))
        before = self.files()
        result = self.run_clock("--status", zone=zone, at=now)
        self.assertEqual(0, result.returncode, result.stderr)
        self.assertEqual("Game time 5:45 PM\n"
                         "Hourly bell   on   in 1 min 15 s, at 13:00:00\n"
                         "Graveyard     on   in 21 min 15 s, at 13:20:00\n"
                         "Brannoch Node on   in 31 min 15 s, at 13:30:00\n"
                         "Custom Alarm  off  in 1 h 41 min 15 s, at 14:40:00\n", result.stdout)
        result = self.run_clock("--status", "--json", zone=zone, at=now)
        self.assertEqual(0, result.returncode, result.stderr)
        self.assertTrue(result.stdout.endswith("}\n") and result.stdout.count("\n") == 1, result.stdout)
        self.assertEqual(
            {"game_time": "5:45 PM", "game_minute": 1065, "alarms": [
                {"kind": "game", "name": "Hourly bell", "on": True, "next_in": 75,
                 "next_at": "2026-12-16T13:00:00+01:00"},
                {"kind": "game", "name": "Graveyard", "on": True, "next_in": 1275,
                 "next_at": "2026-12-16T13:20:00+01:00", "active": False},
                {"kind": "game", "name": "Brannoch Node", "on": True, "next_in": 1875,
                 "next_at": "2026-12-16T13:30:00+01:00", "active": False},
                {"kind": "game", "name": "Custom Alarm", "on": False, "next_in": 6075,
                 "next_at": "2026-12-16T14:40:00+01:00"}]},
            json.loads(result.stdout))
        self.assertEqual(before, self.files(), "the status command wrote a file")

    def test_names_from_a_shared_list_can_neither_steer_the_terminal_nor_fake_a_line(self):
        zone = "Europe/Berlin"
        now = epoch(zone, "2026-12-16T12:58:45")  # game 17:45 with six hours added
        with open(os.path.join(self.folder, "TalvoranClock.cfg"), "wb") as f:
            f.write(settings_bytes(6, 0, 14 * 60, DEFAULT_FLAGS | AM_PM_DISPLAY))
        title, red = "\x1b]0;owned\x07Title", "\x1b[31mRed"
        fake = "Fish\nHourly bell   on   in 1 s, at 00:00:00"
        group = "\x1b[2JRaid"
        with open(os.path.join(self.folder, "TalvoranClock-alarms.json"), "w", encoding="utf-8") as f:
            json.dump({"version": 1, "groups": [{"name": group, "on": False}],
                       "alarms": [{"name": title, "time": "18:00"}, {"name": red, "time": "18:00", "group": group},
                                  {"name": fake, "time": "18:00"}]}, f)
        result = self.run_clock("--status", zone=zone, at=now)
        self.assertEqual(0, result.returncode, result.stderr)
        # Each name on a line of its own, the columns lined up whatever the names hold.
        self.assertEqual("Game time 5:45 PM\n"
                         "Hourly bell                                  on                              "
                         "in 1 min 15 s, at 13:00:00\n"
                         "Graveyard                                    on                              "
                         "in 21 min 15 s, at 13:20:00\n"
                         "Brannoch Node                                on                              "
                         "in 31 min 15 s, at 13:30:00\n"
                         "Custom Alarm                                 off                             "
                         "in 1 h 41 min 15 s, at 14:40:00\n"
                         "\\x1b]0;owned\\x07Title                        on                              "
                         "in 1 min 15 s, at 13:00:00\n"
                         "\\x1b[31mRed                                  off (group \\x1b[2JRaid is off)  "
                         "in 1 min 15 s, at 13:00:00\n"
                         "Fish\\nHourly bell   on   in 1 s, at 00:00:00 on                              "
                         "in 1 min 15 s, at 13:00:00\n",
                         result.stdout)
        # The JSON report is for programs: its names stay whole, escaped as JSON escapes them.
        result = self.run_clock("--status", "--json", zone=zone, at=now)
        own = [alarm for alarm in json.loads(result.stdout)["alarms"] if alarm["kind"] == "own"]
        self.assertEqual([title, red, fake], [alarm["name"] for alarm in own])
        self.assertNotIn("\x1b", result.stdout)

        # A refused file quotes the name it refuses on one line, escaped, and a long one cut.
        shared = os.path.join(self.home, "shared.json")
        for name, time, quoted, why in [
            (title + "x" * 10000, "1:00", "\\x1b]0;owned\\x07Title" + "x" * 45 + "\u2026",
             "the name must have 1 to 60 characters"),
            (fake, "24:00", "Fish\\nHourly bell   on   in 1 s, at 00:00:00",
             'time "24:00" is not a game time from 0:00 to 23:59'),
        ]:
            with self.subTest(why):
                with open(shared, "w", encoding="utf-8") as f:
                    json.dump({"alarms": [{"name": "Fine", "time": "1:00"}, {"name": name, "time": time}]}, f)
                result = self.run_clock("--import-alarms", shared)
                self.assertEqual((1, ""), (result.returncode, result.stdout))
                self.assertEqual(f'TalvoranClock: {shared} is not imported: alarm 2 ("{quoted}"): {why}\n',
                                 result.stderr)

    def test_help_version_and_wrong_options(self):
        for args, status, out, err in [
            (["--help"], 0, f"Usage: TalvoranClock {USAGE}", ""),
            (["--version"], 0, "Talvoran Clock ", ""),
            (["--json", "--status"], 0, '{"alarms":[{', ""),
            (["--frobnicate"], 2, "", "TalvoranClock: unknown option '--frobnicate'\nUsage: TalvoranClock"),
            (["--json"], 2, "", "TalvoranClock: --json goes with --status\nUsage: TalvoranClock"),
            (["--status", "--status"], 2, "", "TalvoranClock: --status given twice\nUsage: TalvoranClock"),
            (["--json", "--status", "--json", "--json"], 2, "", "TalvoranClock: --json given 3 times\n"),
            (["--help", "--status"], 2, "", "TalvoranClock: --help takes no other option\n"),
            (["--status", "extra"], 2, "", "unknown option 'extra'"),
        ]:
            with self.subTest(" ".join(args)):
                result = self.run_clock(*args)
                self.assertEqual(status, result.returncode, result.stderr)
                self.assertTrue(result.stdout.startswith(out), result.stdout)
                self.assertIn(err, result.stderr)
                if status == 2:
                    self.assertEqual("", result.stdout)
        self.assertEqual(["TalvoranClock", "home", "home/runtime"], [name for name, _ in self.files()],
                         "a file was written")

    def test_both_reports_tell_whether_the_system_says_its_clock_is_synchronised(self):
        bus = SessionBus(self.folder).start()
        self.addCleanup(bus.stop)
        self.env.update(bus.system_env)
        warning = "The system clock is not synchronised: alarms may come early or late\n"
        steps = [
            ("no time service", lambda: None, None),
            ("not synchronised", lambda: bus.start_time_service(False), False),
            ("synchronised since", lambda: bus.set_time_synchronized(True), True),
            ("no longer synchronised", lambda: bus.set_time_synchronized(False), False),
            ("the time service gone", bus.stop_time_service, None),
        ]
        for name, step, synchronized in steps:
            with self.subTest(name):
                step()
                report = json.loads(self.run_clock("--status", "--json").stdout)
                if synchronized is None:
                    self.assertNotIn("clock_synchronized", report)
                else:
                    self.assertIs(synchronized, report["clock_synchronized"])
                self.assertEqual(4, len(report["alarms"]))
                text = self.run_clock("--status").stdout
                self.assertEqual(synchronized is False, text.endswith(warning), text)
                self.assertEqual(5 + (synchronized is False), len(text.splitlines()), text)

    def test_the_usage_names_the_command_as_it_was_run(self):
        # Installed, the program is talvoran-clock; a link stands in for the package's copy.
        installed = os.path.join(self.folder, "bin", "talvoran-clock")
        os.makedirs(os.path.dirname(installed))
        os.symlink(self.program, installed)
        for args, stream, expected in [
            (["--help"], "stdout", f"Usage: talvoran-clock {USAGE}\n"),
            (["--status", "--status"], "stderr",
             "talvoran-clock: --status given twice\n"
             f"Usage: talvoran-clock {USAGE}\n"
             "Try 'talvoran-clock --help' for more.\n"),
        ]:
            with self.subTest(" ".join(args)):
                result = subprocess.run([installed, *args], env=self.env, cwd=self.home, capture_output=True,
                                        text=True, timeout=30)
                self.assertTrue(getattr(result, stream).startswith(expected), getattr(result, stream))
                self.assertNotIn("TalvoranClock", result.stdout.split("\n")[0] + result.stderr)


if __name__ == "__main__":
    unittest.main()
