"""Warnings said aloud, heard at the sink: the node hour's name at game 0:00 and
its reminder ahead of it, nothing while muted, the wave file when the clock
has no speech or its speech service does not answer, warnings said over one
another faster than the engine ends them, and a quick end when the clock is
closed while it speaks.

The private desktop runs no speech service, so the clock speaks through the
flite engine on its own, into the recorded null sink."""

import os
import socket
import sys
import threading
import time
import unittest

from harness import (GAME_SOUNDS, NODE_ALARM, ON_TIME, REMINDERS_PANEL_SIZE, REMINDERS_SPEECH_PANEL_SIZE,
                     SPEECH_MODULE, ClockTestCase, SoundSink, _frequency, local_time_for_game, settings_bytes,
                     wait_until)

NODE_SOUND = GAME_SOUNDS[2]
# The first speech loads the speech module and its engine on the way.
FIRST_SPEECH_LATE = 1.0
# Every speech is synthesised before its first sample plays.
SYNTHESIS_LATE = 0.5
# Silences shorter than this are pauses between the words of one utterance.
WORD_GAP = 0.5
# A reminder six seconds ahead rather than thirty: it still falls in another
# game minute than its alarm (one lasts five real seconds), and the test waits
# a quarter as long.
LEAD = 6
# The middles of the reminders panel's "Speech..." and "Say it" buttons.
SPEECH_BUTTON = (64, 182)
SAY_IT_BUTTON = (64, 356)


def utterances(sounds):
    """The sounds the sink heard, words parted by short pauses joined into one."""
    joined = []
    for sound in sounds:
        if joined and sound.start - (joined[-1][0] + joined[-1][1]) < WORD_GAP:
            start = joined[-1][0]
            joined[-1] = (start, sound.start + sound.seconds - start, joined[-1][2] + list(sound.samples))
        else:
            joined.append((sound.start, sound.seconds, list(sound.samples)))
    return joined


def pitch_spread(samples):
    """How far the pitch of a sound wanders, as a share of its mean: a tone's
    stays within a few percent, a voice's wanders far."""
    window = SoundSink.RATE // 25
    pitches = [_frequency(samples[begin:begin + window], SoundSink.RATE)
               for begin in range(0, len(samples) - window, window)]
    pitches = [p for p in pitches if p > 0]
    mean = sum(pitches) / len(pitches)
    return (max(pitches) - min(pitches)) / mean


def loaded_speech(clock):
    """The speech libraries the running clock has loaded."""
    with open(f"/proc/{clock.process.pid}/maps") as maps:
        return sorted({line.split()[-1].rsplit("/", 1)[-1] for line in maps
                       if "TextToSpeech" in line or "talvoran-speech" in line})


class SpokenWarnings(ClockTestCase):
    hears_sound = True

    def install(self, preferences, speech=True):
        """A clock with only the node alarm on and the game's node sound, and the
        preferences given; without speech, the speech module is not installed."""
        clock = self.new_clock()
        clock.write_settings(settings_bytes(flags=NODE_ALARM, sounds=(None, None, NODE_SOUND.dos_path, None)))
        clock.write_preferences(preferences)
        if not speech:
            os.remove(os.path.join(clock.folder, SPEECH_MODULE))
        return clock

    # A voice that Qt 6.4's flite engine plays text after text on this sound
    # server: its default voice, and others after their first text, fail
    # there ("Audio streaming error"), and the sound plays instead.
    SPOKEN = (f"[Reminders]\nBrannochNode={LEAD}\n"
              "[Speech]\nBrannochNode=true\nReminders=true\nVoice=kal16\n")

    def start_before_midnight(self, clock):
        clock.start(local_time_for_game(23 * 60 + 57))  # 15 real seconds before game 0:00
        midnight = clock.start_of_game_minute(0)
        self.assertGreater(midnight - time.time(), LEAD + 1, "started too late")
        return midnight

    def test_the_node_hour_and_its_reminder_are_said_aloud(self):
        clock = self.install(self.SPOKEN)
        recorded_from = self.sink.now_sample()
        midnight = self.start_before_midnight(clock)
        time.sleep(midnight + 3.0 - time.time())

        self.assertNotIn("Could not speak", clock.log())
        self.assertIn("libtalvoran-speech.so", loaded_speech(clock))
        said = utterances(self.sink.sounds(recorded_from))
        self.assertEqual(2, len(said), f"the reminder and the node alarm, said once each: {said}")
        (reminder_at, reminder_seconds, reminder), (alarm_at, alarm_seconds, alarm) = said
        self.assertStartsAt(reminder_at, midnight - LEAD, "the spoken reminder", ON_TIME + FIRST_SPEECH_LATE)
        # "Brannoch Node in 6 seconds", longer than the whole name alone.
        self.assertGreater(reminder_seconds, 1.0, "the reminder said whole")
        self.assertGreater(reminder_seconds, alarm_seconds + 0.3, "the reminder says more than the name")
        self.assertStartsAt(alarm_at, midnight, "the spoken node alarm", ON_TIME + SYNTHESIS_LATE)
        self.assertGreater(alarm_seconds, 0.5, "the name said whole")
        # Neither is the node's wave file: a tone holds its pitch, a voice does not.
        for what, samples in (("the reminder", reminder), ("the node alarm", alarm)):
            self.assertGreater(pitch_spread(samples), 0.3, f"{what} is said, not the wave file's tone")

    def test_muted_nothing_is_said(self):
        clock = self.install(self.SPOKEN + "[Sound]\nMute=true\n")
        recorded_from = self.sink.now_sample()
        midnight = self.start_before_midnight(clock)
        time.sleep(midnight + 2.0 - time.time())
        self.assertEqual([], self.sink.sounds(recorded_from), "muted, neither reminder nor alarm is heard")
        self.assertEqual([], loaded_speech(clock), "nothing of speech is loaded before the first warning said")

    def test_without_speech_the_wave_files_play_and_one_warning_says_why(self):
        clock = self.install(self.SPOKEN, speech=False)
        recorded_from = self.sink.now_sample()
        midnight = self.start_before_midnight(clock)
        time.sleep(midnight + 2.0 - time.time())

        sounds = self.sink.sounds(recorded_from)
        self.assertEqual(2, len(sounds), f"the reminder's sound and the node's wave file: {sounds}")
        self.assertStartsAt(sounds[0].start, midnight - LEAD, "the reminder's sound")
        self.assertStartsAt(sounds[1].start, midnight, "the node's wave file")
        self.assertAlmostEqual(NODE_SOUND.frequency, sounds[1].frequency, delta=NODE_SOUND.frequency * 0.03)
        self.assertAlmostEqual(NODE_SOUND.seconds, sounds[1].seconds, delta=0.06, msg="the whole wave file")
        warnings = [line for line in clock.log().splitlines() if "Could not speak" in line]
        self.assertEqual(1, len(warnings), f"one warning for both: {clock.log()}")
        self.assertIn("talvoran.sound", warnings[0])
        self.assertIn("speech module is not installed", warnings[0])

    def hung_speech_service(self):
        """A speech service's socket that takes every connection and never
        answers: the clock's speech waits inside it for good."""
        path = os.path.join(self.root, "hung-speech.sock")
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        server.bind(path)
        server.listen(8)
        held = []

        def take():
            while True:
                try:
                    held.append(server.accept()[0])
                except OSError:
                    return
        threading.Thread(target=take, daemon=True).start()

        def close():
            server.shutdown(socket.SHUT_RDWR)
            server.close()
            for connection in held:
                connection.close()
            os.remove(path)
        self.addCleanup(close)
        return "unix_socket:" + path

    def test_a_speech_service_that_does_not_answer_gets_the_wave_files_and_the_clock_ends_within_two_seconds(self):
        clock = self.install(self.SPOKEN)
        clock.extra_env = {"SPEECHD_ADDRESS": self.hung_speech_service()}
        recorded_from = self.sink.now_sample()
        midnight = self.start_before_midnight(clock)
        time.sleep(midnight + 2.0 - time.time())

        sounds = self.sink.sounds(recorded_from)
        self.assertEqual(2, len(sounds), f"the reminder's sound and the node's wave file: {sounds}\n{clock.log()}")
        # The reminder waits two seconds for its speech; by the alarm the
        # service is known not to answer, and the wave file plays at once.
        self.assertStartsAt(sounds[0].start, midnight - LEAD, "the reminder's sound", ON_TIME + 2.0)
        self.assertSoundAt(sounds[1], NODE_SOUND, midnight, "the node's wave file")
        warnings = [line for line in clock.log().splitlines() if "Could not speak" in line]
        self.assertEqual(1, len(warnings), f"one warning for both: {clock.log()}")
        self.assertIn("the speech service does not answer", warnings[0])

        closed = time.time()
        self.close_through_window_manager(clock)
        ended = time.time() - closed
        print(f"\nended {ended:.3f} s after the close", file=sys.stderr)
        self.assertLess(ended, 2.0, "quitting waits for the speech service")
        with open(clock.preferences_path) as f:
            self.assertEqual(self.SPOKEN, f.read(), "the preferences kept")

    def test_say_it_pressed_again_and_again_says_each_over_the_last_and_the_clock_runs_on(self):
        # Each press ends the warning being said and says another, as an
        # alarm does over its reminder: ten of them, faster than flite ends one.
        clock = self.install("")
        clock.write_settings(settings_bytes(flags=0))
        recorded_from = self.sink.now_sample()
        clock.start()
        panel = clock.open_panel("r", REMINDERS_PANEL_SIZE)
        self.desktop.click(panel.x + SPEECH_BUTTON[0], panel.y + SPEECH_BUTTON[1])
        tall = wait_until(lambda: clock.panel(REMINDERS_SPEECH_PANEL_SIZE), what="the panel's speech part")
        for _ in range(10):
            self.desktop.click(tall.x + SAY_IT_BUTTON[0], tall.y + SAY_IT_BUTTON[1])
            time.sleep(0.2)
        # Long enough for the last one to be said whole.
        time.sleep(3.0)

        self.assertTrue(clock.running, f"the clock ended\n{clock.log()}")
        self.assertTrue(self.sink.sounds(recorded_from), f"nothing was heard\n{clock.log()}")
        self.close_through_window_manager(clock)

    def test_closing_the_clock_while_it_speaks_ends_it_within_two_seconds(self):
        clock = self.install(self.SPOKEN)
        recorded_from = self.sink.now_sample()
        midnight = self.start_before_midnight(clock)
        # Into the spoken reminder, which lasts well over a second.
        time.sleep(midnight - LEAD + FIRST_SPEECH_LATE - time.time())
        self.assertTrue(self.sink.sounds(recorded_from), "the reminder is being said")
        closed = time.time()
        self.close_through_window_manager(clock)
        ended = time.time() - closed
        print(f"\nended {ended:.3f} s after the close", file=sys.stderr)
        self.assertLess(ended, 2.0, "quitting waits for the speech")


if __name__ == "__main__":
    unittest.main()
