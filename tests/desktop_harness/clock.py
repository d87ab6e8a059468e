"""The clock as a player runs it: the executable in a folder of its own (it keeps
its settings file beside itself), started on the harness's desktop with its
local time from libfaketime, and its windows as the desktop sees them."""

import os
import re
import shutil
import subprocess
import tempfile
import time

from .clock_time import (TICK_SECONDS, faketime_environment, game_second, game_text, local_epoch,
                         local_time_of_day)
from .processes import PATIENCE, HarnessError, base_environment, spawn, stop_process, wait_until
from .settings_file import SETTINGS_FILE

CLOCK_SIZE = (128, 32)
OPTIONS_PANEL_SIZE = (128, 134)
ALARMS_PANEL_SIZE = (128, 212)
REMINDERS_PANEL_SIZE = (128, 198)
# With its speech part shown.
REMINDERS_SPEECH_PANEL_SIZE = (128, 392)
# The clock's speech module, loaded from beside the program on the first speech.
SPEECH_MODULE = "libtalvoran-speech.so"
STRIP_WITH_ONE_PICTURE = (35, 32)
STRIP_TITLE = "Form4"

# Where the panels keep their controls: left, top, width, height, as their form
# descriptions place them (ui/Unit2Form.cpp, ui/Unit3Form.cpp). They are copied
# because nothing outside the program can find a control by its objectName:
# X knows only the top-level windows, and Qt 6.4's accessibility bridge
# (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on an AT-SPI bus, read with pyatspi) gives
# each control its role, its extents and a name made from its text, but no
# objectName, no accessible id and no attributes, so the adjustment and alarm
# time fields, which have no text, have no name there. Finding them by name
# would take a name the program sets for the tests alone.
OPTIONS_HOURS_FIELD = (32, 20, 28, 21)
OPTIONS_MINUTES_FIELD = (72, 20, 28, 21)
OPTIONS_AM_PM_BOX = (16, 62, 109, 17)
ALARMS_HOURLY_BELL_BOX = (8, 6, 100, 17)
ALARMS_CUSTOM_ALARM_BOX = (8, 134, 100, 17)
ALARMS_HOUR_FIELD = (17, 156, 25, 21)
ALARMS_MINUTE_FIELD = (53, 156, 25, 21)


def is_red(pixel):
    """The exclamation mark's colours; the tombstone and the orb have none of them."""
    red, green, blue = pixel
    return red > 180 and green < 90 and blue < 90


class Clock:
    """One installation of the clock (a folder holding the executable and its
    settings file) and the runs of it. The executable is copied into folder,
    unless it already stands there. Each installation gets a home folder of its
    own in the desktop's root, which is also where its runs' output goes."""

    TITLE = r"^[0-9]{1,2}:[0-9]{2}( [AP]M)?$"

    def __init__(self, desktop, sink, folder, executable, wine_prefix):
        self.desktop = desktop
        self.sink = sink
        self.folder = folder
        self.wine_prefix = wine_prefix
        os.makedirs(folder, exist_ok=True)
        self.program = os.path.basename(executable)
        self.executable = os.path.join(folder, self.program)
        if not (os.path.exists(self.executable) and os.path.samefile(executable, self.executable)):
            shutil.copy2(executable, self.executable)
            # The speech module, which the clock loads from beside itself, goes along.
            module = os.path.join(os.path.dirname(executable), SPEECH_MODULE)
            if os.path.exists(module):
                shutil.copy2(module, os.path.join(folder, SPEECH_MODULE))
        self.settings_path = os.path.join(folder, SETTINGS_FILE)
        self.home = tempfile.mkdtemp(prefix=os.path.basename(folder) + "-home-", dir=desktop.root)
        self.process = None
        self.offset = 0.0
        self.frozen = False
        self.runs = 0
        # Screen pixels per window pixel the clock is expected to draw at.
        self.scale = 1
        # More of the environment, such as a session bus's address.
        self.extra_env = {}

    # Settings file

    def write_settings(self, data):
        with open(self.settings_path, "wb") as f:
            f.write(data)

    def read_settings(self):
        with open(self.settings_path, "rb") as f:
            return f.read()

    def has_settings(self):
        return os.path.exists(self.settings_path)

    def write_preferences(self, text):
        """The preferences file (Qt's INI format) beside the settings file."""
        with open(self.preferences_path, "w") as f:
            f.write(text)

    def scaled(self, size):
        return tuple(round(length * self.scale) for length in size)

    @property
    def preferences_path(self):
        return os.path.join(self.folder, "TalvoranClock.ini")

    # Running

    def environment(self):
        """The environment the clock runs in: on the desktop and the sound sink,
        with the game in its Wine prefix, on the machine's own time."""
        env = base_environment(self.home)
        env.update(self.desktop.session_environment())
        # A wine_prefix of None starts the clock without $WINEPREFIX, as a menu does.
        if self.wine_prefix is not None:
            env.update(WINEPREFIX=self.wine_prefix)
        env.update(self.sink.env)
        env.update(self.extra_env)
        return env

    def start(self, local_time=None, frozen=False, shown=True):
        """Starts the clock with its local time reading local_time ("hh:mm:ss") now,
        and waits for its window to show the game time. A frozen local time stands
        still; otherwise it runs on from there with the real clock. Without a local
        time, the clock runs on the machine's own time. A clock expected to start
        hidden (shown=False) is not waited for: wait_until_shown waits later."""
        if self.process is not None:
            raise HarnessError("the clock is already running")
        env = self.environment()
        self._started = time.time()
        self.offset = 0.0 if local_time is None else local_epoch(local_time) - self._started
        self.frozen = frozen
        if local_time is not None:
            env.update(faketime_environment(local_time, self.offset, frozen))
            # libfaketime is loaded before a sanitizer runtime; that order is harmless here.
            asan = env.get("ASAN_OPTIONS", "")
            env["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "verify_asan_link_order=0"
        self.runs += 1
        self.log_path = os.path.join(self.home, f"run{self.runs}.log")
        self.process = spawn([self.executable], env, cwd=self.home, stdout=open(self.log_path, "wb"),
                             stderr=subprocess.STDOUT)
        self.clock_id = None
        if shown:
            self.wait_until_shown()
        return self

    def wait_until_shown(self, timeout=PATIENCE):
        """Waits for the clock's window to be on screen showing the game time."""
        try:
            self.clock_id = wait_until(self._find_clock_window, timeout=timeout,
                                       what="the clock window to show the game time")
        except HarnessError as error:
            raise HarnessError(f"{error}\n{self.log()}\n{self._state()}") from None
        return self

    def _state(self):
        """What a clock that did not come up was doing: its windows, and where each of its threads waited."""
        if self.process.poll() is not None:
            return f"it ended with {self.process.returncode}"
        lines = ["its windows:"] + [f"  {w.id:#x} {w.size} at {w.position}, {'shown' if w.viewable else 'hidden'},"
                                    f" title {w.title!r}" for w in self.windows()]
        for task in sorted(os.listdir(f"/proc/{self.process.pid}/task")):
            try:
                with open(f"/proc/{self.process.pid}/task/{task}/comm") as f:
                    name = f.read().strip()
                with open(f"/proc/{self.process.pid}/task/{task}/wchan") as f:
                    waiting = f.read().strip()
            except OSError:
                continue
            lines.append(f"thread {task} ({name}) waits in {waiting or '-'}")
        if shutil.which("gdb"):
            # Only where this user may look into the process (root, or ptrace allowed).
            stacks = subprocess.run(["gdb", "-p", str(self.process.pid), "-batch", "-nx",
                                     "-ex", "thread apply all bt 25"],
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=120)
            lines.append(stacks.stdout[-8000:])
        return "\n".join(lines)

    def _find_clock_window(self):
        if self.process.poll() is not None:
            raise HarnessError(f"the clock ended at start with {self.process.returncode}\n{self.log()}")
        for window in self.windows():
            if window.viewable and window.size == self.scaled(CLOCK_SIZE) and re.match(self.TITLE, window.title or ""):
                return window.id
        return None

    def log(self):
        with open(self.log_path, "rb") as f:
            text = f.read().decode(errors="replace")
        return "clock output:\n" + text[-4000:] if text.strip() else "(the clock printed nothing)"

    def close_through_window_manager(self, timeout=PATIENCE):
        """Closes the clock as the window manager's close command does; returns its exit status."""
        self.desktop.close_window(self.clock_id)
        return self.wait_for_exit(timeout, "after the window manager closed it")

    def wait_for_exit(self, timeout=PATIENCE, since=None):
        """Waits for the clock to end (killing it when it does not) and returns its exit status."""
        try:
            self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.kill()
            raise HarnessError("the clock did not end" + (" " + since if since else "")) from None
        status = stop_process(self.process)
        self.process = None
        return status

    def kill(self):
        if self.process is not None:
            stop_process(self.process, grace=5.0)
            self.process = None

    @property
    def running(self):
        return self.process is not None and self.process.poll() is None

    # Time as the clock sees it

    def local_seconds(self, at=None):
        if self.frozen:
            return local_time_of_day(self.offset + self._started)
        return local_time_of_day((time.time() if at is None else at) + self.offset)

    def real_time_of_local(self, local_time):
        """The real wall-clock instant at which the clock's local time reads local_time."""
        return local_epoch(local_time) - self.offset

    def start_of_game_minute(self, minute, **adjustments):
        """The real wall-clock instant at which the next (or the current) game minute
        `minute` of day begins, for a running local time."""
        now = time.time()
        local = self.local_seconds(now)
        whole_second = now - (local - int(local))
        ahead = (minute * 60 - game_second(local, **adjustments)) % 86400
        if ahead > 86400 - 60:
            ahead -= 86400          # already inside that minute
        return whole_second + ahead / 12

    def game_minute(self, at=None, **adjustments):
        return game_second(self.local_seconds(at), **adjustments) // 60

    def expected_titles(self, am_pm=False, **adjustments):
        """The titles the clock may show now: this tick's and, just after a minute
        changed, the one before it."""
        now = time.time()
        return {game_text(self.game_minute(at, **adjustments), am_pm) for at in (now, now - 2 * TICK_SECONDS)}

    # Windows

    def title(self):
        return self.desktop.title(self.clock_id)

    def geometry(self):
        return self.desktop.window(self.clock_id)

    def windows(self):
        return self.desktop.windows_of(self.process.pid, self.program)

    def strip(self):
        strips = [w for w in self.windows() if w.title == STRIP_TITLE]
        if len(strips) != 1:
            raise HarnessError(f"{len(strips)} strip windows")
        return strips[0]

    def shown_windows(self):
        """Every window of the clock's process that is on screen."""
        return [w for w in self.windows() if w.viewable]

    def shown_panels(self):
        sizes = tuple(self.scaled(size) for size in (OPTIONS_PANEL_SIZE, ALARMS_PANEL_SIZE, REMINDERS_PANEL_SIZE,
                                                     REMINDERS_SPEECH_PANEL_SIZE))
        return [w for w in self.shown_windows() if w.size in sizes]

    def panel(self, size):
        panels = [w for w in self.shown_panels() if w.size == size]
        return panels[0] if len(panels) == 1 else None

    def centre(self):
        clock = self.geometry()
        return (clock.x + clock.width // 2, clock.y + clock.height // 2)

    def choose_from_menu(self, accelerator):
        """Right-clicks the clock and picks a menu item by its underlined letter."""
        before = {w.id for w in self.shown_windows()}
        self.desktop.click(*self.centre(), button=3)
        wait_until(lambda: {w.id for w in self.shown_windows()} - before, timeout=5,
                   what="the clock's menu to open")
        self.desktop.key(accelerator)

    def open_panel(self, accelerator, size):
        self.choose_from_menu(accelerator)
        return wait_until(lambda: self.panel(size), what=f"the {size[0]}x{size[1]} panel to show")
