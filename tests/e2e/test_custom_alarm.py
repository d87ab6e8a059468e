"""A custom alarm set on the alarms panel: heard at the sink at its game minute,
its exclamation mark shown until clicked, and kept across a restart."""

import sys
import time
import unittest

from harness import (ALARMS_CUSTOM_ALARM_BOX, ALARMS_HOUR_FIELD, ALARMS_MINUTE_FIELD, ALARMS_PANEL_SIZE, CLOCK_SIZE,
                     CUSTOM_ALARM, CUSTOM_SOUND, GAME_SOUNDS, STRIP_WITH_ONE_PICTURE, TICK_SECONDS, ClockTestCase,
                     is_red, local_time_for_game, parse_settings, wait_until)

# The recorder dates a sound by when its samples reach the harness: a little
# early (the null sink renders ahead by a few milliseconds) or late (delivery).
SINK_EARLY, SINK_LATE = 0.1, 0.3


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
        heard = sounds[0]
        print(f"\nalarm heard {heard.start - begins:+.3f} s from the start of its minute", file=sys.stderr)
        # The first tick of the minute plays it.
        self.assertGreaterEqual(heard.start, begins - SINK_EARLY, f"heard {begins - heard.start:.3f} s early")
        self.assertLessEqual(heard.start, begins + TICK_SECONDS + SINK_LATE,
                             f"heard {heard.start - begins:.3f} s after its minute began")
        self.assertAlmostEqual(CUSTOM_SOUND.frequency, heard.frequency, delta=CUSTOM_SOUND.frequency * 0.03,
                               msg="not the custom alarm's sound")
        self.assertAlmostEqual(CUSTOM_SOUND.seconds, heard.seconds, delta=0.06, msg="not the whole sound")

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
