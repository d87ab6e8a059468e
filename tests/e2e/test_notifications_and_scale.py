"""The clock on a player's desktop: notifications while a game covers it, a
desktop scaled to 200 %, and a saved place on a monitor that is gone."""

import json
import os
import subprocess
import time
import unittest

from harness import (ALARMS_PANEL_SIZE, CLOCK_SIZE, CUSTOM_ALARM, DEFAULT_FLAGS, GAME_SOUNDS, ClockTestCase,
                     SessionBus, local_time_for_game, parse_settings, settings_bytes, wait_until)

# Every alarm on, the custom one at game 0:01, the game's own sounds.
ALARM_SETTINGS = dict(flags=DEFAULT_FLAGS | CUSTOM_ALARM, custom_alarm_time=1,
                      sounds=tuple(tone.dos_path for tone in GAME_SOUNDS))
# Three real seconds before game 0:00 (node hour, inside the graveyard period).
BEFORE_MIDNIGHT = local_time_for_game(23 * 60 + 59, into_minute=2)
STRIP_AT_MIDNIGHT = (65, 32)     # tombstone and orb


def save_screenshot(desktop, name, x, y, width, height):
    """Keeps a picture of part of the screen when TALVORAN_E2E_SCREENSHOTS names a folder."""
    folder = os.environ.get("TALVORAN_E2E_SCREENSHOTS")
    if not folder:
        return
    os.makedirs(folder, exist_ok=True)
    subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                    os.path.join(folder, name)], env=desktop.env, check=True, timeout=30)


class Notifications(ClockTestCase):

    def start_bus(self, with_service=True, reply_delay=None):
        bus = SessionBus(self.root + f"/bus-{self.id().rsplit('.', 1)[-1]}")
        self.addCleanup(bus.stop)
        bus.start()
        if with_service:
            bus.start_notification_service(reply_delay)
        return bus

    def start_clock(self, env, preferences=None):
        clock = self.new_clock()
        clock.write_settings(settings_bytes(**ALARM_SETTINGS))
        if preferences is not None:
            clock.write_preferences(preferences)
        clock.extra_env = env
        clock.start(BEFORE_MIDNIGHT)
        return clock

    def wait_past_custom_alarm(self, clock):
        """Waits until the custom alarm (game 0:01) has gone off: its picture shows."""
        wait_until(lambda: clock.strip().size == (95, 32), timeout=15, what="the custom alarm's picture")

    def test_an_alarm_sends_one_notification_that_the_next_replaces(self):
        bus = self.start_bus()
        clock = self.start_clock(bus.env, "[Notifications]\nEnabled=true\n")
        wait_until(lambda: bus.notifications(), timeout=10, what="a notification at game 0:00")
        self.wait_past_custom_alarm(clock)
        wait_until(lambda: len(bus.notifications()) >= 2, timeout=5, what="the custom alarm's notification")
        time.sleep(1.0)
        node, custom = bus.notifications()     # exactly these two: one per alarm that went off

        self.assertEqual(("Talvoran Clock", "talvoran-clock"), (node.app_name, node.icon))
        # The node outranks the hourly bell at 0:00: one alarm, one notification.
        self.assertEqual(("Brannoch Node", "Game time 0:00"), (node.summary, node.body))
        self.assertEqual(2, node.urgency, "critical by default")
        self.assertEqual(0, node.replaces_id)
        self.assertEqual(("Custom Alarm", "Game time 0:01"), (custom.summary, custom.body))
        self.assertEqual(1, custom.replaces_id, "replaces the node's notification (the service's id 1)")
        self.close_through_window_manager(clock)

    def test_a_burst_of_alarms_is_one_notification_that_each_later_one_replaces(self):
        # The service answers each notification two seconds late: the custom
        # alarm's reminder, a second after the burst, comes while the burst's
        # answer (and with it the id to replace) is still awaited.
        bus = self.start_bus(reply_delay=2)
        clock = self.new_clock()
        clock.write_settings(settings_bytes(**ALARM_SETTINGS))
        clock.write_preferences("[Notifications]\nEnabled=true\n[Reminders]\nCustomAlarm=4\n")
        with open(os.path.join(clock.folder, "TalvoranClock-alarms.json"), "w") as f:
            json.dump({"version": 1, "alarms": [{"name": f"Alarm {n:04}", "time": "0:00"} for n in range(1, 1001)]},
                      f)
        clock.extra_env = bus.env
        clock.start(local_time_for_game(23 * 60 + 58, into_minute=2))  # eight real seconds before game 0:00
        wait_until(lambda: len(bus.notifications()) >= 3, timeout=20, what="three notifications")

        burst, reminder, custom = bus.notifications()
        self.assertEqual(("Brannoch Node and 1000 more",
                          "Game time 0:00\nBrannoch Node\nAlarm 0001\nAlarm 0002\nAlarm 0003\nAlarm 0004\n+996 more"),
                         (burst.summary, burst.body))
        self.assertEqual(("Custom Alarm", "at 0:01, in 4 s"), (reminder.summary, reminder.body))
        self.assertEqual(("Custom Alarm", "Game time 0:01"), (custom.summary, custom.body))
        self.assertEqual([0, 1, 1], [burst.replaces_id, reminder.replaces_id, custom.replaces_id],
                         "each replaces the first, the reminder too, though it came before the first's answer")
        self.close_through_window_manager(clock)

    def test_urgency_comes_from_the_preferences(self):
        bus = self.start_bus()
        clock = self.start_clock(bus.env, "[Notifications]\nEnabled=true\nUrgency=normal\n")
        wait_until(lambda: bus.notifications(), timeout=10, what="a notification at game 0:00")
        self.assertEqual(1, bus.notifications()[0].urgency)
        self.close_through_window_manager(clock)

    def test_off_by_default(self):
        bus = self.start_bus()
        clock = self.start_clock(bus.env)
        self.wait_past_custom_alarm(clock)
        time.sleep(0.5)
        self.assertEqual([], bus.calls(), "the clock called the notification service")
        self.close_through_window_manager(clock)

    def test_without_a_service_or_a_bus_the_clock_keeps_ticking(self):
        bus = self.start_bus(with_service=False)
        nobody = {"DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(self.root, "no-bus-here")}
        for env in (bus.env, nobody):
            with self.subTest(env=env):
                clock = self.start_clock(env, "[Notifications]\nEnabled=true\n")
                self.wait_past_custom_alarm(clock)
                self.wait_for_title(clock)
                self.assertIn(clock.title(), {"0:01", "0:02"})
                self.close_through_window_manager(clock)
                self.assertIn("Desktop notifications are not shown", clock.log())


class ScaledDesktop(ClockTestCase):
    """A desktop scaled to 200 % through Xft.dpi, as desktops set it at login."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.desktop.merge_resources("Xft.dpi: 192\n")

    def assertScaledClock(self, clock, left, top):
        here = clock.geometry()
        self.assertEqual(((left, top), (256, 64)), (here.position, here.size), "the clock at 200 %")
        wait_until(lambda: clock.strip().size == (130, 64), timeout=5, what="the strip at 200 %")
        strip = clock.strip()
        self.assertEqual((left + 256, top), strip.position, "the strip at the clock's right edge")

    def test_the_clock_its_strip_and_its_panels_follow_xft_dpi(self):
        clock = self.new_clock()
        clock.scale = 2
        clock.write_settings(settings_bytes(left=40, top=30, **ALARM_SETTINGS))
        clock.start(local_time_for_game(0, into_minute=1))
        self.assertScaledClock(clock, 40, 30)
        time.sleep(0.5)
        save_screenshot(self.desktop, "clock-with-strip-200.png", 40, 30, 256 + 130, 64)
        # The text is drawn at the screen's resolution: a 24-pixel font is 48 high.
        rows = self.desktop.pixels(40, 30, 256, 64)
        text_rows = [y for y, row in enumerate(rows) if any(sum(pixel) < 200 for pixel in row[4:-4])]
        self.assertGreater(text_rows[-1] - text_rows[0], 30, "the digits are twice their usual height")

        alarms = clock.open_panel("a", clock.scaled(ALARMS_PANEL_SIZE))
        self.assertEqual((40, 30 + 64), alarms.position, "the panel below the clock")
        time.sleep(0.5)
        save_screenshot(self.desktop, "alarms-panel-200.png", 40, 30, 256, 64 + 424)
        clock.choose_from_menu("a")
        self.close_through_window_manager(clock)
        # The place is kept in screen pixels.
        saved = parse_settings(clock.read_settings())
        self.assertEqual((40, 30), (saved["left"], saved["top"]))

    def test_a_chosen_scale_overrides_the_desktops(self):
        clock = self.new_clock()
        clock.write_settings(settings_bytes(left=100, top=100))
        clock.write_preferences("[Display]\nScale=1\n")
        clock.start(local_time_for_game(10 * 60))
        self.assertEqual(CLOCK_SIZE, clock.geometry().size)
        self.close_through_window_manager(clock)


class ScaledLaptopScreen(ClockTestCase):
    """A 1280 x 800 screen at 200 %: 640 window pixels across, too few for the day band's 30 per game hour."""

    desktop_size = (1280, 800)

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.desktop.merge_resources("Xft.dpi: 192\n")

    def test_the_day_band_narrows_its_hours_to_fit_the_screen_beside_a_clock_anywhere_on_it(self):
        # 25 window pixels a game hour: (640 - 2 * 14) // 24, the band and its margins twice over.
        band_width = 2 * (2 * 14 + 24 * 25)
        for left in (40, 1280 - 256 - 20):
            with self.subTest(left=left):
                clock = self.new_clock()
                clock.scale = 2
                clock.write_settings(settings_bytes(left=left, top=30, **ALARM_SETTINGS))
                clock.start(local_time_for_game(23 * 60 + 40))
                clock.choose_from_menu("d")
                band = wait_until(lambda: next((w for w in clock.shown_windows() if w.title == "Day"), None),
                                  timeout=5, what="the day band to show")
                self.assertBecomes(band_width, lambda: next(w.width for w in clock.shown_windows()
                                                            if w.title == "Day"), "the day band's width")
                band = next(w for w in clock.shown_windows() if w.title == "Day")
                self.assertEqual(30 + 64, band.y, "below the clock")
                self.assertGreaterEqual(band.x, 0)
                self.assertLessEqual(band.x + band.width, 1280, "whole on the screen, its right end too")
                self.assertLessEqual(band.y + band.height, 800)
                # At the clock's left edge, moved left only as far as the screen needs.
                self.assertEqual(min(left, 1280 - band.width), band.x)
                if left == 40:
                    time.sleep(0.5)
                    save_screenshot(self.desktop, "day-band-1280-200.png", band.x, band.y, band.width,
                                    band.height)
                self.close_through_window_manager(clock)


class ChosenScale(ClockTestCase):
    """Scale=2 in the preferences on a desktop at 96 dots per inch."""

    def test_scale_2_draws_the_clock_at_twice_its_size_in_the_same_place(self):
        clock = self.new_clock()
        clock.scale = 2
        clock.write_settings(settings_bytes(left=101, top=51, **ALARM_SETTINGS))
        clock.write_preferences("[Display]\nScale=2\n")
        clock.start(local_time_for_game(0, into_minute=1))
        here = clock.geometry()
        # An odd place: the nearest the scaled clock can stand on.
        self.assertEqual((256, 64), here.size)
        self.assertLessEqual(abs(here.x - 101) + abs(here.y - 51), 2, here)
        wait_until(lambda: clock.strip().size == (130, 64), timeout=5, what="the strip at 200 %")
        self.assertEqual((here.x + 256, here.y), clock.strip().position)
        self.close_through_window_manager(clock)


    def test_a_scale_it_cannot_use_keeps_the_desktops_and_is_reported_once(self):
        clock = self.new_clock()
        clock.write_settings(settings_bytes(left=100, top=100))
        clock.write_preferences("[Display]\nScale=1.75\n")
        clock.start(local_time_for_game(10 * 60))
        self.assertEqual(CLOCK_SIZE, clock.geometry().size)
        self.close_through_window_manager(clock)
        self.assertEqual(1, clock.log().count("[Display] Scale="), clock.log())

    def test_qt_scale_factor_is_followed(self):
        clock = self.new_clock()
        clock.scale = 2
        clock.write_settings(settings_bytes(left=100, top=100))
        clock.extra_env = {"QT_SCALE_FACTOR": "2"}
        clock.start(local_time_for_game(10 * 60))
        self.assertEqual(((100, 100), (256, 64)), (clock.geometry().position, clock.geometry().size))
        self.close_through_window_manager(clock)


class LostPlace(ClockTestCase):
    """A place saved on a monitor that is since unplugged, on a 1024 x 768 screen."""

    def test_a_lost_clock_comes_back_whole_with_its_strip_docked(self):
        clock = self.new_clock()
        clock.write_settings(settings_bytes(left=5000, top=5000, **ALARM_SETTINGS))
        clock.start(local_time_for_game(0, into_minute=1))
        here = clock.geometry()
        self.assertEqual((1024 - 128 - 95, 768 - 32), here.position)
        wait_until(lambda: clock.strip().size == STRIP_AT_MIDNIGHT, timeout=5, what="the strip's pictures")
        self.assertEqual((here.x + 128, here.y), clock.strip().position, "the strip at the clock's right edge")
        # Whole on the screen, and so is the widest strip.
        self.assertLessEqual(here.x + 128 + 95, self.desktop.width)
        self.assertLessEqual(here.y + 32, self.desktop.height)
        self.close_through_window_manager(clock)
        saved = parse_settings(clock.read_settings())
        self.assertEqual((801, 736), (saved["left"], saved["top"]))

    def test_a_clock_partly_off_the_screen_stays_where_the_user_put_it(self):
        clock = self.new_clock()
        clock.write_settings(settings_bytes(left=-20, top=10))
        clock.start(local_time_for_game(10 * 60))
        self.assertEqual((-20, 10), clock.geometry().position)
        self.close_through_window_manager(clock)
        saved = parse_settings(clock.read_settings())
        self.assertEqual((-20, 10), (saved["left"], saved["top"]))

    def test_in_the_bottom_right_corner_panel_and_strip_open_inwards(self):
        clock = self.new_clock()
        left, top = 1024 - 128, 768 - 32
        clock.write_settings(settings_bytes(left=left, top=top, **ALARM_SETTINGS))
        clock.start(local_time_for_game(0, into_minute=1))
        wait_until(lambda: clock.strip().size == STRIP_AT_MIDNIGHT, timeout=5, what="the strip's pictures")
        self.assertEqual((left - 65, top), clock.strip().position, "the strip at the clock's left edge")
        alarms = clock.open_panel("a", ALARMS_PANEL_SIZE)
        self.assertEqual((left, top - ALARMS_PANEL_SIZE[1]), alarms.position, "the panel above the clock")
        clock.choose_from_menu("a")
        self.close_through_window_manager(clock)


if __name__ == "__main__":
    unittest.main()
