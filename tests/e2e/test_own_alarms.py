"""The player's own alarms end to end: a list imported by the command line
while the clock runs, its alarm heard at the sink at its game minute and its
reminder its lead earlier, both notified on the mock service, and the status
command listing it; an alarms file that cannot be read kept byte for byte as
.bad while the clock starts with an empty list."""

import glob
import json
import os
import stat
import subprocess
import tempfile
import time
import unittest

from harness import (GAME_SOUNDS, HOURLY_BELL, SPEECH_MODULE, STRIP_WITH_ONE_PICTURE, Clock, ClockTestCase,
                     SessionBus, SoundSink, Tone, _frequency, local_time_for_game, make_tone, settings_bytes,
                     wait_until)

ALARMS_FILE = "TalvoranClock-alarms.json"
NAME = "Fishing at the north pier 釣り"
# Far from the alarm's minute, for the status command: quotes and a backslash.
OTHER = 'Caravan "east" \\ 隊商'


class OwnAlarms(ClockTestCase):
    hears_sound = True

    def start_bus(self):
        bus = SessionBus(self.root + f"/bus-{self.id().rsplit('.', 1)[-1]}")
        self.addCleanup(bus.stop)
        bus.start()
        bus.start_notification_service()
        return bus

    def run_command(self, clock, *args):
        return subprocess.run([clock.executable, *args], env=clock.environment(), cwd=clock.home,
                              capture_output=True, text=True, timeout=30)

    def test_a_list_imported_while_the_clock_runs_sounds_reminds_notifies_and_is_reported(self):
        bus = self.start_bus()
        clock = self.new_clock()
        # The four alarms off: every sound heard is the own alarm's or its reminder's.
        clock.write_settings(settings_bytes(flags=0))
        alarm_tone, reminder_tone = Tone("fishing.wav", 600, 0.5), Tone("reminder.wav", 1000, 0.3)
        alarm_sound = os.path.join(clock.folder, alarm_tone.relative_path)
        reminder_sound = os.path.join(clock.folder, reminder_tone.relative_path)
        make_tone(alarm_sound, alarm_tone)
        make_tone(reminder_sound, reminder_tone)
        clock.write_preferences(f"[Notifications]\nEnabled=true\n[Reminders]\nSound={reminder_sound}\n")
        shared = os.path.join(clock.home, "shared.json")
        with open(shared, "w", encoding="utf-8") as f:
            json.dump({"version": 1, "groups": [{"name": "Raid nights", "on": True}],
                       "alarms": [{"name": NAME, "time": "6:30", "repeat": "daily", "sound": alarm_sound,
                                   "lead": 3, "on": True, "group": "Raid nights"},
                                  {"name": OTHER, "time": "18:00"}]}, f, ensure_ascii=False)

        clock.extra_env = bus.env
        recorded_from = self.sink.now_sample()
        # Two game minutes (ten real seconds) before game 6:30: time to import,
        # and the reminder three seconds ahead falls in the game minute before.
        clock.start(local_time_for_game(6 * 60 + 28))
        alarm_at = clock.start_of_game_minute(6 * 60 + 30)
        result = self.run_command(clock, "--import-alarms", shared)
        self.assertEqual((0, "2 alarms and 1 group added\n", ""), (result.returncode, result.stdout, result.stderr))
        self.assertGreater(alarm_at - 3 - time.time(), 1, "imported too late for the reminder")
        with open(os.path.join(clock.folder, ALARMS_FILE), encoding="utf-8") as f:
            kept = json.load(f)
        self.assertEqual([NAME, OTHER], [alarm["name"] for alarm in kept["alarms"]],
                         "the running clock saved the import")

        report = json.loads(self.run_command(clock, "--status", "--json").stdout)
        own = [alarm for alarm in report["alarms"] if alarm["kind"] == "own"]
        self.assertEqual(["game"] * 4, [alarm["kind"] for alarm in report["alarms"][:4]])
        self.assertEqual([NAME, OTHER], [alarm["name"] for alarm in own], report)
        self.assertEqual((True, "Raid nights", True), (own[0]["on"], own[0]["group"], own[0]["armed"]))
        self.assertIsNone(own[1]["group"])
        # The command runs on the machine's own time, not the clock's: only the form is checked.
        self.assertTrue(all(isinstance(alarm["next_in"], int) and 0 < alarm["next_in"] <= 7200 for alarm in own))

        # Half a second past the alarm's sound, so that all of it has reached the sink.
        time.sleep(max(0.0, alarm_at + alarm_tone.seconds + 1.5 - time.time()))
        sounds = self.sink.sounds(recorded_from)
        self.assertEqual(2, len(sounds), f"the reminder and the alarm, once each: {sounds}")
        self.assertSoundAt(sounds[0], reminder_tone, alarm_at - 3, "the reminder", whole=False)
        self.assertSoundAt(sounds[1], alarm_tone, alarm_at, "the alarm", whole=False)

        wait_until(lambda: len(bus.notifications()) >= 2, timeout=5, what="two notifications")
        reminder, alarm = bus.notifications()
        self.assertEqual(NAME, reminder.summary)
        self.assertEqual("at 6:30, in 3 s", reminder.body)
        self.assertEqual((NAME, "Game time 6:30"), (alarm.summary, alarm.body))
        # The strip's exclamation mark, until dismissed.
        self.assertEqual(STRIP_WITH_ONE_PICTURE, clock.strip().size)

        # Imported again: nothing doubles.
        result = self.run_command(clock, "--import-alarms", shared)
        self.assertEqual((0, "0 alarms added, 2 already there\n"), (result.returncode, result.stdout))
        self.close_through_window_manager(clock)

    def test_the_hourly_bell_and_an_own_alarm_at_game_noon_are_both_heard_in_that_order(self):
        bell = GAME_SOUNDS[0]
        clock = self.new_clock()
        clock.write_settings(settings_bytes(flags=HOURLY_BELL, sounds=(bell.dos_path, None, None, None)))
        noon_tone = Tone("noon.wav", 760, 0.8)
        noon_sound = os.path.join(clock.folder, noon_tone.relative_path)
        make_tone(noon_sound, noon_tone)
        with open(os.path.join(clock.folder, ALARMS_FILE), "w", encoding="utf-8") as f:
            json.dump({"version": 1, "alarms": [{"name": "Noon market", "time": "12:00", "sound": noon_sound}]}, f)
        recorded_from = self.sink.now_sample()
        clock.start(local_time_for_game(11 * 60 + 58))  # ten real seconds before game 12:00
        noon = clock.start_of_game_minute(12 * 60)
        self.assertGreater(noon - time.time(), 3, "started too late")
        # Both sounds, the own alarm's after the bell's, and a second for the sink.
        time.sleep(max(0.0, noon + bell.seconds + noon_tone.seconds + 1.5 - time.time()))

        sounds = self.sink.sounds(recorded_from)
        self.assertIn(len(sounds), (1, 2), f"the bell, then the own alarm: {sounds}")
        self.assertStartsAt(sounds[0].start, noon, "the bell")
        rate = SoundSink.RATE

        def frequency_between(begin, end):
            """The tone heard from begin to end, whether or not a silence parts the two sounds."""
            for heard in sounds:
                if heard.start <= begin and end <= heard.start + heard.seconds:
                    offset = int((begin - heard.start) * rate)
                    return _frequency(heard.samples[offset:offset + int((end - begin) * rate)], rate)
            self.fail(f"nothing heard from {begin - noon:.2f} s to {end - noon:.2f} s past noon: {sounds}")

        self.assertAlmostEqual(bell.frequency, frequency_between(noon + 0.1, noon + 0.4),
                               delta=bell.frequency * 0.03, msg="the bell first, whole")
        # The own alarm starts once the bell has ended, a little later at most.
        self.assertAlmostEqual(noon_tone.frequency, frequency_between(noon + 0.8, noon + 1.25),
                               delta=noon_tone.frequency * 0.03, msg="the own alarm after it")
        last = sounds[-1]
        self.assertGreaterEqual(last.start + last.seconds, noon + bell.seconds + noon_tone.seconds - 0.06,
                                f"the own alarm whole, not cut off: {sounds}")
        self.close_through_window_manager(clock)

    def test_a_large_list_imported_into_the_running_clock_is_reported_as_it_was_done(self):
        clock = self.new_clock()
        clock.write_settings(settings_bytes(flags=0))
        # Far more than a player keeps: reading and adding them takes the
        # clock a while, and the command waits for its answer.
        count = 100000
        large = os.path.join(clock.home, "large.json")
        with open(large, "w", encoding="utf-8") as f:
            json.dump({"alarms": [{"name": f"Caravan {n}", "time": f"{n // 60 % 24}:{n % 60:02d}"}
                                  for n in range(count)]}, f)
        clock.start(local_time_for_game(12 * 60))
        result = self.run_command(clock, "--import-alarms", large)
        self.assertEqual((0, f"{count} alarms added\n", ""), (result.returncode, result.stdout, result.stderr))
        with open(os.path.join(clock.folder, ALARMS_FILE), encoding="utf-8") as f:
            self.assertEqual(count, len(json.load(f)["alarms"]), "the clock keeps what it said it added")
        self.assertTrue(clock.running)
        self.close_through_window_manager(clock)

    def test_a_torn_alarms_file_is_kept_as_bad_and_the_clock_starts_with_an_empty_list(self):
        clock = self.new_clock()
        clock.write_settings(settings_bytes(flags=0))
        path = os.path.join(clock.folder, ALARMS_FILE)
        torn = '{"version": 1, "alarms": [{"name": "Merchant caravan", "time": "14:'.encode() + b"\xff\x00"
        with open(path, "wb") as f:
            f.write(torn)
        clock.start(local_time_for_game(12 * 60))

        kept = wait_until(lambda: glob.glob(path + ".bad-*"), timeout=5, what="the torn file set aside")
        self.assertEqual(1, len(kept), kept)
        with open(kept[0], "rb") as f:
            self.assertEqual(torn, f.read(), "the original bytes")
        self.assertFalse(os.path.exists(path), "nothing written over it")
        self.assertEqual(1, clock.log().count("could not be read"), clock.log())

        # The clock goes on with an empty list: an import while it runs starts a new file.
        shared = os.path.join(clock.home, "one.json")
        with open(shared, "w") as f:
            json.dump({"alarms": [{"name": "Merchant caravan", "time": "14:00"}]}, f)
        result = self.run_command(clock, "--import-alarms", shared)
        self.assertEqual((0, "1 alarm added\n"), (result.returncode, result.stdout), result.stderr)
        with open(path, encoding="utf-8") as f:
            self.assertEqual(["Merchant caravan"], [alarm["name"] for alarm in json.load(f)["alarms"]])
        with open(kept[0], "rb") as f:
            self.assertEqual(torn, f.read(), "the kept file untouched")

        # A refused file changes nothing and names its first bad entry.
        with open(shared, "w") as f:
            json.dump({"alarms": [{"name": "Fine", "time": "1:00"}, {"name": "Late", "time": "24:00"}]}, f)
        with open(path, "rb") as f:
            before = f.read()
        result = self.run_command(clock, "--import-alarms", shared)
        self.assertEqual(1, result.returncode)
        self.assertIn('alarm 2 ("Late"): time "24:00"', result.stderr)
        with open(path, "rb") as f:
            self.assertEqual(before, f.read())
        self.assertTrue(clock.running)
        self.close_through_window_manager(clock)

    def test_without_a_clock_the_commands_write_the_files_themselves(self):
        clock = self.new_clock()
        path = os.path.join(clock.folder, ALARMS_FILE)
        shared = os.path.join(clock.home, "shared.json")
        with open(shared, "w", encoding="utf-8") as f:
            json.dump({"groups": [{"name": "Raid nights", "on": False}],
                       "alarms": [{"name": NAME, "time": "6:30", "group": "Raid nights", "lead": 60},
                                  {"name": "Quarter past", "time": "0:15", "repeat": "hourly", "once": True}]},
                      f, ensure_ascii=False)
        result = self.run_command(clock, "--import-alarms", shared)
        self.assertEqual((0, "2 alarms and 1 group added\n"), (result.returncode, result.stdout), result.stderr)

        exported = os.path.join(clock.home, "exported.json")
        result = self.run_command(clock, "--export-alarms", exported)
        self.assertEqual((0, f"2 alarms exported to {exported}\n"), (result.returncode, result.stdout))
        with open(exported, encoding="utf-8") as f:
            out = json.load(f)
        with open(path, encoding="utf-8") as f:
            self.assertEqual(json.load(f), out, "the export is the list as kept")
        self.assertEqual([{"name": "Raid nights", "on": False}], out["groups"])
        self.assertEqual([(NAME, "6:30", "daily", False, 60, "Raid nights"),
                          ("Quarter past", "0:15", "hourly", True, 0, "")],
                         [(a["name"], a["time"], a["repeat"], a["once"], a["lead"], a["group"]) for a in out["alarms"]])

        # The exported file brought back: nothing new.
        result = self.run_command(clock, "--import-alarms", exported)
        self.assertEqual((0, "0 alarms added, 2 already there\n"), (result.returncode, result.stdout))
        for args, message in [(["--import-alarms", os.path.join(clock.home, "missing.json")], "missing.json"),
                              (["--import-alarms"], "--import-alarms takes one file"),
                              (["--export-alarms", exported, "--status"], "--export-alarms takes one file")]:
            with self.subTest(" ".join(args)):
                result = self.run_command(clock, *args)
                self.assertNotEqual(0, result.returncode)
                self.assertIn(message, result.stderr)

    @staticmethod
    def files_beside_the_program(clock):
        """The bytes of every file in the clock's folder but the program's own."""
        files = {}
        for name in os.listdir(clock.folder):
            if name not in (clock.program, SPEECH_MODULE):
                with open(os.path.join(clock.folder, name), "rb") as f:
                    files[name] = f.read()
        return files

    def test_on_a_full_disk_nothing_is_lost_and_the_player_is_told(self):
        if os.geteuid() != 0:
            self.skipTest("mounting a small file system needs root")
        # The clock's folder on a tmpfs that holds the program and its files
        # and then nothing more.
        folder = tempfile.mkdtemp(prefix="full-clock-", dir=self.root)
        program = [self.executable, os.path.join(os.path.dirname(self.executable), SPEECH_MODULE)]
        size = sum(os.path.getsize(path) for path in program if os.path.exists(path)) + 256 * 1024
        subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", folder], check=True)
        self.addCleanup(subprocess.run, ["umount", "-l", folder], check=False)
        bus = self.start_bus()
        clock = Clock(self.desktop, self.sink, folder, self.executable, self.game_prefix)
        self.addCleanup(clock.kill)
        clock.write_settings(settings_bytes(flags=0))
        alarms_path = os.path.join(folder, ALARMS_FILE)
        five = {"version": 1, "alarms": [{"name": f"Caravan {n}", "time": f"{n}:30"} for n in range(5)]}
        with open(alarms_path, "w") as f:
            json.dump(five, f)
        clock.write_preferences("; my reminders\n[Sound]\nMute=false\n[Reminders]\nBrannochNode=60\n")
        older_export = os.path.join(folder, "raid.json")
        with open(older_export, "w") as f:
            f.write("older export")
        before = self.files_beside_the_program(clock)
        shared = os.path.join(clock.home, "one.json")
        with open(shared, "w") as f:
            json.dump({"alarms": [{"name": "Night market", "time": "22:30"}]}, f)

        clock.extra_env = bus.env
        clock.start(local_time_for_game(12 * 60))
        filler = os.path.join(folder, "filler")
        with open(filler, "wb", buffering=0) as f:
            try:
                while f.write(b"\0" * 4096):
                    pass
            except OSError:
                pass
        not_saved = "No space left on device; the file is left as it was"

        result = self.run_command(clock, "--import-alarms", shared)
        self.assertEqual((1, ""), (result.returncode, result.stdout))
        self.assertEqual(f"{clock.program}: 1 alarm added in the running clock, but not saved to {alarms_path}: "
                         f"{not_saved}\n", result.stderr)
        for target in (older_export, os.path.join(folder, "new.json")):
            result = self.run_command(clock, "--export-alarms", target)
            self.assertEqual((1, f"{clock.program}: nothing is exported: could not write {target} "
                                 "(No space left on device)\n"), (result.returncode, result.stderr))
        clock.choose_from_menu("m")
        clock.choose_from_menu("q")
        self.assertEqual(0, clock.wait_for_exit())

        wait_until(lambda: len(bus.notifications()) >= 3, timeout=5, what="three notifications")
        told = [(n.summary, n.body) for n in bus.notifications()]
        self.assertEqual([("Alarms not saved", f"Could not save the alarms to {alarms_path}: {not_saved}."),
                          ("Preferences not saved",
                           f"Could not write {clock.preferences_path} (No space left on device): the changed "
                           "preferences are lost and the file is left as it was."),
                          ("Alarms not saved", f"Could not save the alarms to {alarms_path}: {not_saved}. The "
                           "changes since the last save are lost.")], told)
        log = clock.log()
        self.assertIn(f"Could not write {clock.preferences_path} (No space left on device)", log)
        self.assertIn(f"Could not save the alarms to {alarms_path}: {not_saved}", log)
        # With no clock running the command writes the file itself, or says it did not.
        result = self.run_command(clock, "--import-alarms", shared)
        self.assertEqual((1, f"{clock.program}: nothing is imported: could not write {alarms_path} (No space left "
                             "on device); the file is left as it was\n"), (result.returncode, result.stderr))
        os.unlink(filler)
        self.assertEqual(before, self.files_beside_the_program(clock), "every file as it was, none added")

        # With room again the next start finds the five and changes nothing.
        clock.start(local_time_for_game(12 * 60))
        result = self.run_command(clock, "--status", "--json")
        own = [alarm["name"] for alarm in json.loads(result.stdout)["alarms"] if alarm["kind"] == "own"]
        self.assertEqual([f"Caravan {n}" for n in range(5)], own)
        self.close_through_window_manager(clock)
        self.assertFalse(glob.glob(alarms_path + ".bad-*"))
        with open(alarms_path, "rb") as f:
            self.assertEqual(before[ALARMS_FILE], f.read())
        with open(clock.preferences_path, "rb") as f:
            self.assertEqual(before["TalvoranClock.ini"], f.read())

    def test_an_export_writes_only_a_regular_file_of_the_very_name_given(self):
        clock = self.new_clock()
        with open(os.path.join(clock.folder, ALARMS_FILE), "w") as f:
            json.dump({"alarms": [{"name": "Night market", "time": "22:30"}]}, f)
        home = os.fsencode(clock.home)
        # A name that is no UTF-8 is written under its own bytes (and printed
        # with the stray byte written out, as every text on a terminal).
        latin = home + b"/caf\xe9.json"
        result = subprocess.run([clock.executable, "--export-alarms", latin], env=clock.environment(),
                                cwd=clock.home, capture_output=True, timeout=30)
        self.assertEqual((0, b"1 alarm exported to " + home + b"/caf\\xe9.json\n"),
                         (result.returncode, result.stdout))
        self.assertIn(b"caf\xe9.json", os.listdir(home))

        # A FIFO, and another user's link in a shared folder such as /tmp,
        # are refused and left as they are.
        shared = os.path.join(clock.home, "shared")
        os.mkdir(shared)
        os.chmod(shared, 0o1777)
        fifo = os.path.join(shared, "fifo.json")
        os.mkfifo(fifo)
        refused = [(fifo, "not a regular file")]
        profile = os.path.join(clock.home, ".profile")
        with open(profile, "w") as f:
            f.write("the player's profile")
        planted = os.path.join(shared, "planted.json")
        os.symlink(profile, planted)
        if os.geteuid() == 0:
            os.lchown(planted, 65534, 65534)
            refused.append((planted, "a symbolic link another user made"))
        for path, why in refused:
            with self.subTest(why):
                result = self.run_command(clock, "--export-alarms", path)
                self.assertEqual((1, "", f"{clock.program}: nothing is exported: could not write {path} ({why})\n"),
                                 (result.returncode, result.stdout, result.stderr))
        self.assertTrue(stat.S_ISFIFO(os.lstat(fifo).st_mode))
        self.assertTrue(os.path.islink(planted))
        with open(profile) as f:
            self.assertEqual("the player's profile", f.read())
        self.assertEqual(["fifo.json", "planted.json"], sorted(os.listdir(shared)))


if __name__ == "__main__":
    unittest.main()
