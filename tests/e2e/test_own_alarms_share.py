"""Own alarms shared as a line of text and found in a long list, on the desktop:
a list copied in one clock's panel, read from the X clipboard with xclip and
pasted into a clock of another settings folder; a line cut short refused; the
command line piping a list from one settings folder into the running clock of
another; and the panel's find field and a header sort driven by real keys and
clicks at 200 %."""

import json
import os
import subprocess
import zlib

from harness import ClockTestCase, wait_until

ALARMS_FILE = "TalvoranClock-alarms.json"
PANEL_SIZE = (560, 300)
ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
# Digits of a last block of fewer than eight bytes, by its bytes.
TAIL_DIGITS = [0, 2, 3, 5, 6, 7, 9, 10]
# The Name column's header at 100 %, in the panel: below the find row, right
# of the switches' column (a place measured on a screenshot, as the other
# panel tests measure theirs).
NAME_HEADER = (120, 46)

SHARED = {
    "version": 1,
    "groups": [{"name": "Raid nights", "on": False}],
    "alarms": [{"name": "Fishing at the north pier 釣り", "time": "6:30", "lead": 60, "group": "Raid nights"},
               {"name": "Every quarter past", "time": "0:15", "repeat": "hourly", "once": True, "speak": True},
               {"name": "Caravan", "time": "23:59", "sound": "/nowhere/caravan.wav", "on": False}],
}


def line_json(line):
    """The JSON a line carries, read the way the format is laid out: a prefix,
    then blocks of eleven base-62 digits for eight bytes, a CRC-32 and raw
    deflate."""
    prefix, letters = line.split(":", 1)
    assert prefix == "TalvoranAlarms1", prefix
    data = bytearray()
    for start in range(0, len(letters), 11):
        block = letters[start:start + 11]
        count = 8 if len(block) == 11 else TAIL_DIGITS.index(len(block))
        value = 0
        for digit in block:
            value = value * 62 + ALPHABET.index(digit)
        data += value.to_bytes(count, "big")
    assert int.from_bytes(data[:4], "big") == zlib.crc32(bytes(data[4:])), "the line's check"
    return json.loads(zlib.decompress(bytes(data[4:]), -15))


def summary(alarms):
    return [(a["name"], a["time"], a.get("repeat", "daily"), a.get("once", False), a.get("speak", False),
             a.get("lead", 0), a.get("on", True), a.get("group", "")) for a in alarms]


class ShareAlarms(ClockTestCase):

    def run_command(self, clock, *args, stdin=None, cwd=None):
        return subprocess.run([clock.executable, *args], env=clock.environment(), cwd=cwd or clock.home,
                              input=stdin, capture_output=True, text=True, timeout=30)

    def read_alarms(self, clock):
        with open(os.path.join(clock.folder, ALARMS_FILE), encoding="utf-8") as f:
            return json.load(f)

    def write_alarms(self, clock, alarms):
        with open(os.path.join(clock.folder, ALARMS_FILE), "w", encoding="utf-8") as f:
            json.dump(alarms, f, ensure_ascii=False)

    def clipboard(self):
        return subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.desktop.env, check=True,
                              capture_output=True, text=True, timeout=10).stdout

    def offer_on_clipboard(self, text):
        """xclip owns the clipboard with text until it is stopped (it serves
        every request in the foreground with -quiet)."""
        server = subprocess.Popen(["xclip", "-quiet", "-i", "-selection", "clipboard"], env=self.desktop.env,
                                  stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                  text=True)
        self.addCleanup(server.wait, 5)
        self.addCleanup(server.kill)
        server.stdin.write(text)
        server.stdin.close()
        wait_until(lambda: self.clipboard() == text, timeout=5, what="xclip to own the clipboard")
        return server

    def open_panel(self, clock):
        clock.choose_from_menu("y")
        size = clock.scaled(PANEL_SIZE)
        return wait_until(lambda: next((w for w in clock.shown_windows() if w.size == size), None),
                          what="the My alarms panel to show")

    def test_a_list_copied_in_one_clock_pastes_whole_into_another_through_the_x_clipboard(self):
        sender = self.new_clock()
        self.write_alarms(sender, SHARED)
        sender.start()
        self.open_panel(sender)
        # Every row selected, then copied, as a player does it.
        self.desktop.key("ctrl+a", "ctrl+c")
        wait_until(lambda: self.clipboard().startswith("TalvoranAlarms1:"), timeout=5,
                   what="the line on the clipboard")
        line = self.clipboard()
        self.assertRegex(line, r"^TalvoranAlarms1:[0-9A-Za-z]+$")
        print(f"\na line of 3 alarms: {len(line)} characters")
        self.close_through_window_manager(sender)

        receiver = self.new_clock()
        receiver.start()
        self.open_panel(receiver)
        self.offer_on_clipboard(line)
        self.desktop.key("ctrl+v")
        wait_until(lambda: os.path.exists(os.path.join(receiver.folder, ALARMS_FILE))
                   and len(self.read_alarms(receiver)["alarms"]) == 3, timeout=5, what="the pasted alarms saved")
        pasted = self.read_alarms(receiver)
        self.assertEqual(summary(SHARED["alarms"]), summary(pasted["alarms"]))
        self.assertEqual([{"name": "Raid nights", "on": False}], pasted["groups"])
        self.assertEqual(["", "", ""], [a["sound"] for a in pasted["alarms"]],
                         "the caravan's sound is not on this machine: the default one")

        # A line cut short changes nothing; a whole one pasted after it (in
        # the order of the keys) shows when the first was dealt with.
        before = self.read_alarms(receiver)
        self.offer_on_clipboard(line[:-4])
        self.desktop.key("ctrl+v")
        self.assertEqual(before, self.read_alarms(receiver))
        self.offer_on_clipboard(make_line({"alarms": [{"name": "Night market", "time": "22:30"}]}))
        self.desktop.key("ctrl+v")
        wait_until(lambda: len(self.read_alarms(receiver)["alarms"]) == 4, timeout=5,
                   what="the whole line after the cut one")
        self.assertEqual(before["alarms"], self.read_alarms(receiver)["alarms"][:3])
        self.close_through_window_manager(receiver)

    def test_the_command_line_pipes_a_list_from_one_settings_folder_into_the_running_clock_of_another(self):
        sender = self.new_clock()
        self.write_alarms(sender, SHARED)
        receiver = self.new_clock()
        receiver.start()

        export = subprocess.Popen([sender.executable, "--export-alarms", "-"], env=sender.environment(),
                                  cwd=sender.home, stdout=subprocess.PIPE)
        imported = subprocess.run([receiver.executable, "--import-alarms", "-"], env=receiver.environment(),
                                  cwd=receiver.home, stdin=export.stdout, capture_output=True, text=True,
                                  timeout=30)
        export.stdout.close()
        self.assertEqual(0, export.wait(timeout=30))
        self.assertEqual((0, "3 alarms and 1 group added\n", ""),
                         (imported.returncode, imported.stdout, imported.stderr))
        self.assertEqual(summary(SHARED["alarms"]), summary(self.read_alarms(receiver)["alarms"]),
                         "the running clock saved them")

        line = self.run_command(sender, "--export-alarms", "--text")
        self.assertEqual((0, ""), (line.returncode, line.stderr))
        self.assertEqual(summary(SHARED["alarms"]), summary(line_json(line.stdout.strip())["alarms"]))
        again = self.run_command(receiver, "--import-alarms", "-", stdin=line.stdout)
        self.assertEqual((0, "0 alarms added, 3 already there\n"), (again.returncode, again.stdout))

        # A file really named "-" is still reached, as ./-.
        written = self.run_command(sender, "--export-alarms", "./-")
        self.assertEqual((0, "3 alarms exported to ./-\n"), (written.returncode, written.stdout))
        self.assertTrue(os.path.isfile(os.path.join(sender.home, "-")))
        from_file = self.run_command(receiver, "--import-alarms", "./-", cwd=sender.home)
        self.assertEqual((0, "0 alarms added, 3 already there\n"), (from_file.returncode, from_file.stdout))

        before = self.read_alarms(receiver)
        for text, message in [(line.stdout.strip()[:-3], "cut short or was changed"),
                              ("TalvoranAlarms2:" + line.stdout.split(":", 1)[1], "newer version of the clock")]:
            with self.subTest(message):
                refused = self.run_command(receiver, "--import-alarms", "-", stdin=text)
                self.assertEqual(1, refused.returncode)
                self.assertIn("standard input is not imported", refused.stderr)
                self.assertIn(message, refused.stderr)
                self.assertEqual(before, self.read_alarms(receiver))
        self.close_through_window_manager(receiver)

    def test_the_find_field_and_a_header_sort_by_real_keys_and_clicks_at_200_percent(self):
        clock = self.new_clock()
        clock.scale = 2
        clock.write_preferences("[Display]\nScale=2\n")
        names = ["Raid boss", "Caravan east", "Anglers' raid", "Market day", "Zebra raid night", "Bell ringer"]
        self.write_alarms(clock, {"alarms": [{"name": name, "time": f"{3 * k}:00",
                                              "group": "Weekend" if k == 5 else ""}
                                             for k, name in enumerate(names)]})
        clock.start()
        panel = self.open_panel(clock)
        self.desktop.key("ctrl+f")
        self.desktop.type_text("raid")

        def copied_names():
            """The rows shown, as the Copy of all of them gives them (in list order)."""
            self.desktop.key("Down", "ctrl+a", "ctrl+c", "ctrl+f")
            wait_until(lambda: self.clipboard().startswith("TalvoranAlarms1:"), timeout=5, what="a line")
            return [a["name"] for a in line_json(self.clipboard())["alarms"]]

        self.assertEqual(["Raid boss", "Anglers' raid", "Zebra raid night"], copied_names())
        # The header's Name: A to Z, then Z to A; the top row tells.
        for expected in ("Anglers' raid", "Zebra raid night"):
            self.desktop.click(panel.x + NAME_HEADER[0] * 2, panel.y + NAME_HEADER[1] * 2)
            self.desktop.key("Down", "Prior", "ctrl+c", "ctrl+f")
            wait_until(lambda: [a["name"] for a in line_json(self.clipboard())["alarms"]] == [expected],
                       timeout=5, what=f"{expected} at the top")
        save_screenshot(self, panel, "own-alarms-filtered-200.png")

        # Escape empties the field first; the list is whole again.
        self.desktop.key("Escape")
        self.assertEqual(names, copied_names())
        self.desktop.key("Escape", "Escape")
        wait_until(lambda: not any(w.size == clock.scaled(PANEL_SIZE) for w in clock.shown_windows()),
                   timeout=3, what="the panel to close")
        self.close_through_window_manager(clock)


def save_screenshot(test, window, name):
    folder = os.environ.get("TALVORAN_E2E_SCREENSHOTS") or test.root
    os.makedirs(folder, exist_ok=True)
    test.desktop.screenshot(os.path.join(folder, name), (window.x, window.y, *window.size))


def make_line(alarms):
    """A line as the clock writes one, made here from JSON."""
    packed = zlib.compressobj(9, zlib.DEFLATED, -15)
    data = packed.compress(json.dumps(alarms).encode()) + packed.flush()
    data = zlib.crc32(data).to_bytes(4, "big") + data
    letters = ""
    for start in range(0, len(data), 8):
        block = data[start:start + 8]
        value = int.from_bytes(block, "big")
        digits = 11 if len(block) == 8 else TAIL_DIGITS[len(block)]
        text = ""
        for _ in range(digits):
            value, digit = divmod(value, 62)
            text = ALPHABET[digit] + text
        letters += text
    return "TalvoranAlarms1:" + letters


if __name__ == "__main__":
    import unittest
    unittest.main()
