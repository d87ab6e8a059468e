"""Files that are not what they seem, and a sound server that hangs: the clock
never waits for them, neither to show nor to end."""

import os
import signal
import stat
import time
import unittest

from harness import DEFAULT_FLAGS, GAME_SOUNDS, ClockTestCase, local_time_for_game, parse_settings, settings_bytes


class OddSettingsFile(ClockTestCase):

    def test_a_fifo_as_the_settings_file_is_no_settings_file(self):
        clock = self.new_clock()
        os.mkfifo(clock.settings_path)
        # No settings file: the clock shows with the game's sounds found, and
        # at close nothing is written in the FIFO's place.
        clock.start(local_time_for_game(7 * 60 + 5, into_minute=1))
        self.wait_for_title(clock)
        self.close_through_window_manager(clock)
        self.assertTrue(stat.S_ISFIFO(os.stat(clock.settings_path).st_mode))


class HungSoundServer(ClockTestCase):
    hears_sound = True

    def test_ending_while_the_sound_server_hangs_takes_at_most_two_seconds(self):
        clock = self.new_clock()
        clock.write_settings(settings_bytes(flags=DEFAULT_FLAGS, sounds=(GAME_SOUNDS[0].dos_path, None, None, None)))
        with open(os.path.join(self.sink.folder, "pulseaudio.pid")) as f:
            server = int(f.read())
        os.kill(server, signal.SIGSTOP)
        self.addCleanup(os.kill, server, signal.SIGCONT)

        # The hourly bell is due at start: its player waits for the server.
        clock.start(local_time_for_game(7 * 60, into_minute=1))
        self.wait_for_title(clock)
        time.sleep(1)
        asked = time.time()
        clock.process.send_signal(signal.SIGTERM)
        status = clock.wait_for_exit(timeout=30)
        took = time.time() - asked
        self.assertEqual(0, status, clock.log())
        self.assertLess(took, 2.0, "the clock waited for the sound server")
        self.assertEqual((GAME_SOUNDS[0].dos_path, None, None, None), parse_settings(clock.read_settings())["sounds"])


if __name__ == "__main__":
    unittest.main()
