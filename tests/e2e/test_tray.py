"""The clock's tray icon, seen by a tray host of the test's own on a private
session bus that starts after the clock (as a panel may): the item
registers, its tooltip is the game time and the countdown, its menu is the
clock's with "Show clock", its items do what the clock's do, and a click on
it hides and shows the clock, which comes back hidden at the next start
where a tray is there."""

import time
import unittest

from harness import (ClockTestCase, SessionBus, TrayHost, local_time_for_game, menu_entry, settings_bytes,
                     wait_until)

# Inside the graveyard period: the strip shows its tombstone.
GRAVEYARD_TIME = local_time_for_game(2 * 60 + 10, into_minute=1)
# The clock's own menu, in its order; other items may come between these.
CLOCK_ITEMS = ["Alarms", "Options", "Reminders", "My alarms", "Day", "Notifications", "Mute"]


def labels(menu):
    return [entry["label"].replace("_", "") for entry in menu if not entry["separator"]]


class Tray(ClockTestCase):

    def start_bus(self):
        bus = SessionBus(self.root + f"/bus-{self.id().rsplit('.', 1)[-1]}")
        self.addCleanup(bus.stop)
        bus.start()
        host = TrayHost(bus)
        self.addCleanup(host.stop)
        return bus, host

    def start_clock(self, bus, clock=None, shown=True):
        clock = clock or self.new_clock()
        if not clock.has_settings():
            clock.write_settings(settings_bytes())
        clock.extra_env = bus.env
        clock.start(GRAVEYARD_TIME, shown=shown)
        return clock

    def quit_from_tray(self, host, item, clock):
        host.click(item, menu_entry(host.read(item)["menu"], "Quit")["id"])
        self.assertEqual(0, clock.wait_for_exit(since="after Quit in the tray menu"))

    def assertClockHidden(self, clock, hidden):
        windows = {window.title: window.viewable for window in clock.windows()}
        shown = [title for title, viewable in windows.items() if viewable]
        if hidden:
            self.assertEqual([], shown, "the clock's windows on screen")
        else:
            self.assertIn("Form4", shown, "the strip")
            self.assertTrue(any(title in clock.expected_titles() for title in shown), f"the clock among {shown}")

    def test_a_host_that_starts_after_the_clock_gets_its_item_with_the_time_and_the_clocks_menu(self):
        bus, host = self.start_bus()
        clock = self.start_clock(bus)
        self.wait_for_title(clock)
        host.start()
        item = host.wait_for_item()

        read = host.read(item)
        tooltip = read["tooltip"][2].split("\n")
        self.assertIn(tooltip[0], clock.expected_titles(), "the game time first")
        self.assertTrue(any(line.startswith("Hourly bell in ") for line in tooltip[1:]), tooltip)
        self.assertTrue(any(line.startswith("Graveyard period: ") for line in tooltip[1:]), tooltip)

        menu = read["menu"]
        shown = labels(menu)
        self.assertEqual(CLOCK_ITEMS, [label for label in shown if label in CLOCK_ITEMS], "in the clock's order")
        self.assertEqual("Quit", shown[-1])
        # Show clock, checked while the clock shows, between the clock's items and the line above Quit.
        show = menu_entry(menu, "Show clock")
        self.assertEqual((True, True), (show["checkable"], show["checked"]))
        self.assertEqual([show, True, "Quit"], [menu[-3], menu[-2]["separator"], labels(menu)[-1]])
        self.quit_from_tray(host, item, clock)

    def test_the_menus_items_do_what_the_clocks_do(self):
        bus, host = self.start_bus()
        clock = self.start_clock(bus)
        host.start()
        item = host.wait_for_item()
        menu = host.read(item)["menu"]
        self.assertFalse(menu_entry(menu, "Mute")["checked"])

        host.click(item, menu_entry(menu, "Mute")["id"])
        mute = wait_until(lambda: menu_entry(host.read(item)["menu"], "Mute")["checked"] or None, timeout=5,
                          what="Mute checked in the tray menu")
        self.assertTrue(mute)
        # The clock's own Mute: saved with the preferences at the end.
        self.quit_from_tray(host, item, clock)
        with open(clock.preferences_path) as f:
            self.assertIn("Mute=true", f.read())

    def test_a_click_on_the_icon_hides_the_clock_and_the_next_shows_it_while_the_clock_ticks_on(self):
        bus, host = self.start_bus()
        clock = self.start_clock(bus)
        host.start()
        item = host.wait_for_item()
        self.assertClockHidden(clock, False)

        host.activate(item)
        wait_until(lambda: not any(window.viewable for window in clock.windows()), timeout=5,
                   what="the clock and its strip to leave the screen")
        self.assertFalse(menu_entry(host.read(item)["menu"], "Show clock")["checked"])
        # The tick goes on while the clock is hidden: the next game minute is
        # five real seconds away at most.
        before = host.read(item)["tooltip"][2].split("\n")[0]
        wait_until(lambda: host.read(item)["tooltip"][2].split("\n")[0] != before, timeout=7,
                   what="the next game minute in the tooltip")

        host.activate(item)
        wait_until(lambda: {w.title for w in clock.windows() if w.viewable} >= {"Form4", clock.title()}, timeout=5,
                   what="the clock and its strip back on screen")
        self.assertClockHidden(clock, False)
        # The menu's Show clock does the same.
        host.click(item, menu_entry(host.read(item)["menu"], "Show clock")["id"])
        wait_until(lambda: not any(window.viewable for window in clock.windows()), timeout=5,
                   what="the clock hidden from the menu")
        self.quit_from_tray(host, item, clock)

    def test_a_clock_hidden_at_its_end_starts_hidden_where_a_tray_is_there_and_shown_where_none_is(self):
        bus, host = self.start_bus()
        host.start()
        clock = self.start_clock(bus)
        item = host.wait_for_item()
        host.activate(item)
        wait_until(lambda: not any(window.viewable for window in clock.windows()), timeout=5,
                   what="the clock hidden")
        self.quit_from_tray(host, item, clock)
        with open(clock.preferences_path) as f:
            self.assertIn("ClockHidden=true", f.read())

        host.stop()
        host.start()
        self.start_clock(bus, clock, shown=False)
        item = host.wait_for_item()
        # The item answers from the clock's loop, which runs only after the
        # clock would have been put on screen: two answers later it is there
        # if it ever will be.
        host.read(item)
        host.read(item)
        self.assertClockHidden(clock, True)
        self.assertFalse(menu_entry(host.read(item)["menu"], "Show clock")["checked"])
        host.activate(item)
        clock.wait_until_shown(timeout=5)
        self.assertClockHidden(clock, False)
        host.activate(item)
        wait_until(lambda: not any(window.viewable for window in clock.windows()), timeout=5,
                   what="the clock hidden again")
        self.quit_from_tray(host, item, clock)

        # No tray: the clock shows, and says why.
        host.stop()
        self.start_clock(bus, clock)
        self.assertClockHidden(clock, False)
        self.assertEqual(0, clock.close_through_window_manager())
        self.assertIn("no tray to show it again from", clock.log())
        with open(clock.preferences_path) as f:
            self.assertIn("ClockHidden=false", f.read())

    def test_no_icon_when_the_preferences_say_none(self):
        bus, host = self.start_bus()
        host.start()
        clock = self.new_clock()
        clock.write_preferences("[Tray]\nIcon=false\n")
        self.start_clock(bus, clock)
        # The clock's first tick is past, the icon it would have made at
        # start with it: a moment more for a registration on its way.
        self.wait_for_title(clock)
        time.sleep(0.5)
        self.assertEqual([], host.registered())
        self.assertEqual(0, clock.close_through_window_manager())


if __name__ == "__main__":
    unittest.main()
