"""A custom alarm set on the alarms panel: heard at the sink at its game minute,
its exclamation mark shown until clicked, and kept across a restart."""

import time
import unittest

from harness import (ALARMS_CUSTOM_ALARM_BOX, ALARMS_HOUR_FIELD, ALARMS_MINUTE_FIELD, ALARMS_PANEL_SIZE, CLOCK_SIZE,
                     CUSTOM_ALARM, CUSTOM_SOUND, GAME_SOUNDS, SINK_EARLY, STRIP_WITH_ONE_PICTURE, TICK_SECONDS,
                     ClockTestCase, is_red, local_time_for_game, parse_settings, wait_until)


class CustomAlarm(ClockTestCase):
    hears_sound = True

    def assertAlarmHeard(self, clock, alarm_minute, recorded_from):
        """Waits for the alarm's game minute and checks what the sink heard and the strip shows."""
        begins = clock.start_of_game_minute(alarm_minute)
        self.assertGreater(begins, time.time() + 1, "the alarm minute began before the alarm was set")
        time.sleep(begins - 0.5 - time.time())
        # On a busy machine the X queries can take until the minute has begun;
        # what they see then no longer tells.
        strip_shown = clock.strip().viewable
        if time.time() < begins:
            self.assertFalse(strip_shown, "the strip shows before the alarm")
        early = [sound for sound in self.sink.sounds(recorded_from) if sound.start < begins - SINK_EARLY]
        self.assertEqual([], early, "sound before the alarm")

        time.sleep(begins + 1.5 - time.time())
        sounds = self.sink.sounds(recorded_from)
        self.assertEqual(1, len(sounds), f"one sound, the custom alarm's: {sounds}")
        # The first tick of the minute plays it.
        self.assertSoundAt(sounds[0], CUSTOM_SOUND, begins, "the custom alarm")

        here = clock.geometry()
        strip = clock.strip()
        self.assertShownAt(strip, (here.x + CLOCK_SIZE[0], here.y), STRIP_WITH_ONE_PICTURE,
                           "strip with one picture")
        picture = self.desktop.pixels(strip.x, strip.y, strip.width, strip.height)
        self.assertGreater(sum(is_red(p) for row in picture for p in row), 30, "no red exclamation mark")
        return begins

    def test_alarm_rings_at_its_minute_until_dismissed_and_again_after_a_restart(self):
        clock = self.new_clock()
        clock.start(local_time_for_game(10 * 60 + 2, into_minute=1))
        recorded_from = self.sink.now_sample()

        alarms = clock.open_panel("a", ALARMS_PANEL_SIZE)
        alarm_minute = clock.game_minute() + 3
        hour, minute = divmod(alarm_minute, 60)
        self.type_into(alarms, ALARMS_HOUR_FIELD, str(hour))
        self.type_into(alarms, ALARMS_MINUTE_FIELD, f"{minute:02d}")
        self.tick_box(alarms, ALARMS_CUSTOM_ALARM_BOX)

        begins = self.assertAlarmHeard(clock, alarm_minute, recorded_from)

        # The exclamation mark stays after its minute has passed, until clicked.
        time.sleep(begins + 5.5 - time.time())
        strip = clock.strip()
        self.assertEqual((True, STRIP_WITH_ONE_PICTURE), (strip.viewable, strip.size),
                         "the exclamation mark went away")
        self.desktop.click(strip.x + 16, strip.y + 16)
        wait_until(lambda: not clock.strip().viewable, timeout=3, what="the strip to empty")
        time.sleep(4 * TICK_SECONDS)
        self.assertFalse(clock.strip().viewable, "the exclamation mark came back")
        self.assertEqual(1, len(self.sink.sounds(recorded_from)), "the alarm rang twice")

        where = clock.geometry().position
        self.close_through_window_manager(clock)
        saved_bytes = clock.read_settings()
        saved = parse_settings(saved_bytes)
        self.assertEqual(alarm_minute, saved["custom_alarm_time"])
        self.assertTrue(saved["flags"] & CUSTOM_ALARM, "the custom alarm is not switched on")
        self.assertEqual(tuple(tone.dos_path for tone in GAME_SOUNDS), saved["sounds"])

        # Started again one game minute (five real seconds) before the alarm,
        # room enough for a start on a busy machine, the clock rings it again,
        # from where it was.
        clock.start(local_time_for_game(alarm_minute - 1, into_minute=0))
        self.assertEqual(where, clock.geometry().position)
        self.assertAlarmHeard(clock, alarm_minute, self.sink.now_sample())
        self.close_through_window_manager(clock)
        self.assertEqual(saved_bytes, clock.read_settings())


if __name__ == "__main__":
    unittest.main()
