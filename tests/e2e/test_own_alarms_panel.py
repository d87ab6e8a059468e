"""The "My alarms" panel on the desktop: opened from the clock's menu, a group
switched off there by a click on its check box, and the group's alarm silent
at its next occurrence while an alarm outside the group, a game minute later,
is heard."""

import json
import os
import time
import unittest

from harness import ClockTestCase, Tone, local_time_for_game, make_tone, settings_bytes, wait_until

ALARMS_FILE = "TalvoranClock-alarms.json"
PANEL_SIZE = (560, 300)
# The first group's check box in the panel, at 100 %: the groups row sits
# below the list and the buttons (a place measured, not found by name:
# desktop_harness/clock.py says why).
FIRST_GROUP_BOX = (62, 248)


class OwnAlarmsPanel(ClockTestCase):
    hears_sound = True

    def test_a_group_switched_off_by_a_click_silences_its_alarm_and_no_other(self):
        clock = self.new_clock()
        # The four alarms off: every sound heard is one of the player's.
        clock.write_settings(settings_bytes(flags=0))
        raid_tone, bell_tone = Tone("raid.wav", 600, 0.4), Tone("bell.wav", 900, 0.4)
        raid_sound = os.path.join(clock.folder, raid_tone.relative_path)
        bell_sound = os.path.join(clock.folder, bell_tone.relative_path)
        make_tone(raid_sound, raid_tone)
        make_tone(bell_sound, bell_tone)
        with open(os.path.join(clock.folder, ALARMS_FILE), "w", encoding="utf-8") as f:
            json.dump({"version": 1, "groups": [{"name": "Raid nights", "on": True}],
                       "alarms": [{"name": "Merchant caravan", "time": "14:00", "sound": raid_sound,
                                   "group": "Raid nights"},
                                  {"name": "Bell ringer", "time": "14:01", "sound": bell_sound}]}, f)

        recorded_from = self.sink.now_sample()
        # Three game minutes (fifteen real seconds) before the caravan: time
        # to open the panel and click.
        clock.start(local_time_for_game(13 * 60 + 57))
        caravan_at = clock.start_of_game_minute(14 * 60)
        bell_at = clock.start_of_game_minute(14 * 60 + 1)

        clock.choose_from_menu("y")
        size = clock.scaled(PANEL_SIZE)
        panel = wait_until(lambda: next((w for w in clock.shown_windows() if w.size == size), None),
                           what="the My alarms panel to show")
        clock_place = clock.geometry()
        self.assertEqual((clock_place.x, clock_place.y + clock_place.height), panel.position,
                         "below the clock, at its left edge")
        self.desktop.click(panel.x + FIRST_GROUP_BOX[0], panel.y + FIRST_GROUP_BOX[1])
        wait_until(lambda: not self.read_alarms(clock)["groups"][0]["on"], timeout=3,
                   what="the group switched off and saved")
        self.assertGreater(caravan_at - time.time(), 1, "switched off too late to tell")

        time.sleep(max(0.0, bell_at + bell_tone.seconds + 1.0 - time.time()))
        sounds = self.sink.sounds(recorded_from)
        self.assertEqual(1, len(sounds), f"only the bell ringer, outside the group: {sounds}")
        self.assertSoundAt(sounds[0], bell_tone, bell_at, "the bell ringer", whole=False)

        # Escape closes the panel; the alarms file keeps the group off.
        self.desktop.key("Escape")
        wait_until(lambda: not any(w.size == size for w in clock.shown_windows()), timeout=3,
                   what="the panel to close")
        self.close_through_window_manager(clock)
        self.assertFalse(self.read_alarms(clock)["groups"][0]["on"])

    @staticmethod
    def read_alarms(clock):
        with open(os.path.join(clock.folder, ALARMS_FILE), encoding="utf-8") as f:
            return json.load(f)


if __name__ == "__main__":
    unittest.main()
