"""Reminders ahead of an alarm, heard at the sink: the reminder sound its lead
time before the node alarm, and the node alarm itself still at game 0:00, each
once; a reminder still sounding when the alarm starts gives way to it."""

import os
import time
import unittest

from harness import (GAME_SOUNDS, NODE_ALARM, ON_TIME, ClockTestCase, SessionBus, SoundSink, Tone, _frequency,
                     local_time_for_game, make_tone, settings_bytes, wait_until)

NODE_SOUND = GAME_SOUNDS[2]


class Reminders(ClockTestCase):
    hears_sound = True

    def install(self, lead, reminder):
        """A clock with only the node alarm on, the game's node sound, and a
        reminder `lead` seconds ahead with its own sound."""
        clock = self.new_clock()
        clock.write_settings(settings_bytes(flags=NODE_ALARM, sounds=(None, None, NODE_SOUND.dos_path, None)))
        sound = os.path.join(clock.folder, "reminder.wav")
        make_tone(sound, reminder)
        with open(os.path.join(clock.folder, "TalvoranClock.ini"), "w") as f:
            f.write(f"[Reminders]\nBrannochNode={lead}\nSound={sound}\n")
        return clock

    def test_reminder_seconds_ahead_then_the_node_at_game_midnight(self):
        # Six seconds: more than one game minute (five real seconds) ahead, so
        # the reminder falls in another game minute than its alarm.
        reminder = Tone("reminder.wav", 1000, 0.4)
        clock = self.install(6, reminder)
        recorded_from = self.sink.now_sample()
        clock.start(local_time_for_game(23 * 60 + 57))  # 15 real seconds before game 0:00
        midnight = clock.start_of_game_minute(0)
        self.assertGreater(midnight - time.time(), 7, "started too late")
        time.sleep(midnight + 2.0 - time.time())

        sounds = self.sink.sounds(recorded_from)
        self.assertEqual(2, len(sounds), f"the reminder and the node alarm, once each: {sounds}")
        self.assertSoundAt(sounds[0], reminder, midnight - 6, "the reminder")
        self.assertSoundAt(sounds[1], NODE_SOUND, midnight, "the node alarm")

    def test_the_node_alarm_takes_over_from_a_reminder_still_sounding(self):
        reminder = Tone("reminder.wav", 700, 3.0)
        clock = self.install(1, reminder)
        recorded_from = self.sink.now_sample()
        clock.start(local_time_for_game(23 * 60 + 57))  # 15 real seconds before game 0:00
        midnight = clock.start_of_game_minute(0)
        time.sleep(midnight + 4.0 - time.time())

        sounds = self.sink.sounds(recorded_from)
        self.assertIn(len(sounds), (1, 2), f"the reminder, cut short, and the node alarm: {sounds}")
        first, last = sounds[0], sounds[-1]
        self.assertStartsAt(first.start, midnight - 1, "the reminder")
        # Whether or not a silence parts them, the reminder sounds until game
        # 0:00 and the node alarm whole from there, and nothing after it.
        rate = SoundSink.RATE
        reminder_part = first.samples[:int((midnight - first.start - 0.1) * rate)]
        self.assertAlmostEqual(reminder.frequency, _frequency(reminder_part, rate),
                               delta=reminder.frequency * 0.03, msg="the reminder before game 0:00")
        into_last = int((midnight - last.start) * rate) if len(sounds) == 1 else 0
        node_part = last.samples[into_last + int(0.3 * rate):into_last + int(0.6 * rate)]
        self.assertAlmostEqual(NODE_SOUND.frequency, _frequency(node_part, rate),
                               delta=NODE_SOUND.frequency * 0.03, msg="the node alarm after game 0:00")
        self.assertAlmostEqual(midnight + NODE_SOUND.seconds, last.start + last.seconds, delta=ON_TIME,
                               msg=f"the node alarm whole, and the reminder no longer: {sounds}")

    def test_a_restart_inside_the_lead_gives_no_second_reminder(self):
        bus = SessionBus(self.root + "/bus-restart")
        self.addCleanup(bus.stop)
        bus.start()
        bus.start_notification_service()
        clock = self.install(9, Tone("reminder.wav", 1000, 0.3))
        with open(os.path.join(clock.folder, "TalvoranClock.ini"), "a") as f:
            f.write("[Notifications]\nEnabled=true\n")
        clock.extra_env = bus.env
        clock.start(local_time_for_game(23 * 60 + 57))  # 15 real seconds before game 0:00
        midnight = clock.start_of_game_minute(0)
        wait_until(lambda: len(bus.notifications()) >= 1, timeout=midnight - 9 + 3 - time.time(),
                   what="the reminder")
        self.assertEqual("at 0:00, in 9 s", bus.notifications()[0].body)
        self.close_through_window_manager(clock)
        with open(os.path.join(clock.folder, "TalvoranClock-reminders.json"), encoding="utf-8") as f:
            self.assertIn('"node"', f.read(), "the reminder given is kept")

        # Started again with the lead still running (the local time runs on
        # from where it was): the node alarm, and no second reminder.
        left = midnight - time.time()
        self.assertGreater(left, 2, "restarted too late to see a second reminder")
        clock.start(local_time_for_game(24 * 60, -left))
        wait_until(lambda: len(bus.notifications()) >= 2, timeout=left + 3, what="the node alarm's notification")
        # A second past the alarm: no reminder came between.
        time.sleep(1)
        self.assertEqual(["at 0:00, in 9 s", "Game time 0:00"], [n.body for n in bus.notifications()])
        self.close_through_window_manager(clock)


if __name__ == "__main__":
    unittest.main()
