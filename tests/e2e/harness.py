"""A private desktop for running the built clock the way a player does.

Everything a test needs is started here and stopped again, on a display, a
sound server socket and temporary folders of its own: Xvfb with openbox, a
PulseAudio server with a null sink and a recorder on its monitor, a Wine
prefix that holds the game's installation, and the clock itself, copied into
a folder of its own because it keeps its settings file beside the executable.
Its local time comes from libfaketime as a fixed offset from the real clock,
so the harness always knows which game minute the clock is in.

Children are started with a parent-death signal, so nothing stays running even
when the test process itself is killed.

Command line (used by CTest to build one game prefix for a whole run):
    harness.py make-prefix DIR
    harness.py remove-prefix DIR
"""

import array
import atexit
import contextlib
import ctypes
import datetime
import glob
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest

def _faketime_library():
    found = sorted(glob.glob("/usr/lib/*/faketime/libfaketime.so.1"))
    return found[0] if found else "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"


FAKETIME_LIBRARY = _faketime_library()

# A half-hour time zone: a clock that took UTC instead of the local time would
# be 5.5 real hours, and so 18 game hours, off.
TIME_ZONE = "IST-5:30"
TIME_ZONE_OFFSET = 5.5 * 3600

# The game as an installer leaves it in a Wine prefix.
GAME_DIRECTORY_DOS = "C:\\Games\\Talvoran\\"
GAME_DIRECTORY_IN_PREFIX = ("drive_c", "Games", "Talvoran")
APP_PATHS_KEY = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\talvoran.exe"


class Tone:
    """One of the game's sound files: a sine tone that can be told apart at the sink."""

    def __init__(self, relative_path, frequency, seconds):
        self.relative_path = relative_path
        self.frequency = frequency
        self.seconds = seconds

    @property
    def dos_path(self):
        return GAME_DIRECTORY_DOS + self.relative_path


# Slot order: hourly bell, graveyard, node, custom alarm.
GAME_SOUNDS = (
    Tone("resource\\gong.wav", 440, 0.5),
    Tone("resource\\Zmb_awr.wav", 620, 0.6),
    Tone("resource\\Spell2.wav", 880, 0.7),
    Tone("resource\\Splearn.wav", 1240, 0.8),
)
CUSTOM_SOUND = GAME_SOUNDS[3]

DEFAULT_FLAGS = 0x1C
DEFAULT_BACK_COLOUR = 0x006699CC
DEFAULT_TEXT_COLOUR = 0x0000254A
SWAP_DAY_NIGHT, AM_PM_DISPLAY, HOURLY_BELL = 0x01, 0x02, 0x04
GRAVEYARD_ALARM, NODE_ALARM, CUSTOM_ALARM, CUSTOM_ALARM_PM = 0x08, 0x10, 0x20, 0x40

CLOCK_SIZE = (128, 32)
OPTIONS_PANEL_SIZE = (128, 134)
ALARMS_PANEL_SIZE = (128, 212)
STRIP_WITH_ONE_PICTURE = (35, 32)

# Where the panels keep their controls: left, top, width, height.
OPTIONS_HOURS_FIELD = (32, 20, 28, 21)
OPTIONS_MINUTES_FIELD = (72, 20, 28, 21)
OPTIONS_AM_PM_BOX = (16, 62, 109, 17)
ALARMS_HOURLY_BELL_BOX = (8, 6, 100, 17)
ALARMS_CUSTOM_ALARM_BOX = (8, 134, 100, 17)
ALARMS_HOUR_FIELD = (17, 156, 25, 21)
ALARMS_MINUTE_FIELD = (53, 156, 25, 21)

TICK_SECONDS = 0.25
# Program start-up, window mapping and a sanitizer build are all slower than a tick.
PATIENCE = 20.0


class HarnessError(Exception):
    pass


# --------------------------------------------------------------------------
# Processes that cannot outlive the test


_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)
_live_processes = []


def _die_with_parent():
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)


def spawn(args, env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kwargs):
    """Starts a child that is killed when this process dies, however it dies.

    Children must be started from the main thread: the parent-death signal
    follows the thread that started them."""
    process = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL, stdout=stdout, stderr=stderr,
                               preexec_fn=_die_with_parent, **kwargs)
    for stream in (stdout, stderr):
        if hasattr(stream, "close"):
            stream.close()      # the child holds its own copy of a log file
    _live_processes.append(process)
    return process


def stop_process(process, grace=5.0, sig=signal.SIGTERM):
    """Asks a child to end, kills it when it does not, and reaps it."""
    if process is None:
        return None
    if process.poll() is None:
        with contextlib.suppress(ProcessLookupError):
            process.send_signal(sig)
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            with contextlib.suppress(ProcessLookupError):
                process.kill()
            process.wait()
    if process in _live_processes:
        _live_processes.remove(process)
    return process.returncode


@atexit.register
def _stop_leftovers():
    for process in list(_live_processes):
        stop_process(process, grace=2.0)


def _exit_on_sigterm(signum, frame):
    # CTest ends a test that runs too long with SIGTERM: run the clean-ups.
    raise SystemExit(128 + signum)


if threading.current_thread() is threading.main_thread():
    signal.signal(signal.SIGTERM, _exit_on_sigterm)


def wait_until(condition, timeout=PATIENCE, interval=0.05, what="condition"):
    """Polls until condition() gives a true value and returns it."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise HarnessError(f"timed out after {timeout:.1f} s waiting for {what}")
        time.sleep(interval)


def base_environment(home):
    """An environment that reaches none of the user's own sessions or files."""
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER",
                          "PULSE_SERVER", "PULSE_CLIENTCONFIG", "PULSE_COOKIE", "PULSE_RUNTIME_PATH",
                          "WINEPREFIX", "XAUTHORITY", "LD_PRELOAD", "FAKETIME", "QT_QPA_PLATFORM",
                          "XDG_SESSION_TYPE")}
    runtime = os.path.join(home, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_CACHE_HOME=os.path.join(home, "cache"), XDG_DATA_HOME=os.path.join(home, "data"),
               NO_AT_BRIDGE="1", LC_ALL="C.UTF-8")
    return env


# --------------------------------------------------------------------------
# Desktop: Xvfb and openbox


class Window:
    def __init__(self, wid, x, y, width, height, viewable):
        self.id = wid
        self.x, self.y = x, y
        self.width, self.height = width, height
        self.viewable = viewable
        self.title = None

    @property
    def position(self):
        return (self.x, self.y)

    @property
    def size(self):
        return (self.width, self.height)

    def __repr__(self):
        state = "shown" if self.viewable else "hidden"
        return f"<window {self.id} {self.width}x{self.height}+{self.x}+{self.y} {state}>"


class Desktop:
    """An X server of its own with a window manager, and the X tools to use it."""

    def __init__(self, root, width=1024, height=768):
        self.root = root
        self.width, self.height = width, height
        self.display = None
        self._xvfb = None
        self._wm = None

    def start(self):
        home = os.path.join(self.root, "desktop-home")
        os.makedirs(home, exist_ok=True)
        self._env = base_environment(home)
        read_end, write_end = os.pipe()
        try:
            self._xvfb = spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                f"{self.width}x{self.height}x24", "-nolisten", "tcp", "-noreset"],
                               self._env, pass_fds=(write_end,),
                               stderr=open(os.path.join(self.root, "xvfb.log"), "wb"))
            os.close(write_end)
            write_end = None
            number = b""
            while not number.endswith(b"\n"):
                chunk = os.read(read_end, 16)
                if not chunk:
                    raise HarnessError("Xvfb ended before it chose a display; see xvfb.log")
                number += chunk
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)
        self.display = ":" + number.decode().strip()
        self._env["DISPLAY"] = self.display
        self._wm = spawn(["openbox", "--sm-disable"], self._env,
                         stderr=open(os.path.join(self.root, "openbox.log"), "wb"))
        wait_until(lambda: subprocess.run(["wmctrl", "-m"], env=self._env, stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL).returncode == 0,
                   what="openbox to manage the display")
        return self

    def stop(self):
        stop_process(self._wm)
        stop_process(self._xvfb)
        self._wm = self._xvfb = None

    def merge_resources(self, text):
        """Sets X resources as a desktop does at login, such as "Xft.dpi: 192"
        (a desktop scaled to 200 %)."""
        subprocess.run(["xrdb", "-merge"], input=text, text=True, env=self._env, check=True, timeout=30,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    @property
    def env(self):
        return dict(self._env)

    def run(self, *args, check=True):
        result = subprocess.run(args, env=self._env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True, timeout=30)
        if check and result.returncode != 0:
            raise HarnessError(f"{' '.join(args)} failed ({result.returncode}): {result.stderr.strip()}")
        return result.stdout

    # Queries

    def windows_of(self, pid, program):
        """The top-level windows that process pid made, with their titles and geometry.
        Qt names every window's class after its executable."""
        out = self.run("xdotool", "search", "--class", "^" + re.escape(program) + "$", check=False)
        found = []
        for wid in (int(line) for line in out.split()):
            properties = self.run("xprop", "-id", str(wid), "_NET_WM_PID", "_NET_WM_NAME", "WM_NAME",
                                  check=False)
            owner = re.search(r"^_NET_WM_PID\(CARDINAL\) = (\d+)$", properties, re.MULTILINE)
            if not owner or int(owner.group(1)) != pid:
                continue
            window = self.window(wid)
            if window is None:
                continue
            names = re.findall(r'^(?:_NET_WM_NAME|WM_NAME)\([A-Z_0-9]+\) = "(.*)"$', properties, re.MULTILINE)
            # Both title properties must carry the same text.
            window.title = names[0] if len(names) == 2 and names[0] == names[1] else None
            found.append(window)
        return found

    def window(self, wid):
        out = self.run("xwininfo", "-id", str(wid), check=False)
        fields = dict(re.findall(r"^\s*([A-Za-z -]+):\s*(\S.*)$", out, re.MULTILINE))
        if "Width" not in fields:
            return None
        return Window(wid, int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                      int(fields["Width"]), int(fields["Height"]), fields.get("Map State") == "IsViewable")

    def title(self, wid):
        """The window's title; None when its two title properties disagree."""
        properties = self.run("xprop", "-id", str(wid), "_NET_WM_NAME", "WM_NAME", check=False)
        names = re.findall(r'^(?:_NET_WM_NAME|WM_NAME)\([A-Z_0-9]+\) = "(.*)"$', properties, re.MULTILINE)
        return names[0] if len(names) == 2 and names[0] == names[1] else None

    def pixels(self, x, y, width, height):
        """The screen's pixels in a rectangle, as rows of (red, green, blue)."""
        raw = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}",
                              "-depth", "8", "rgb:-"], env=self._env, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, check=True, timeout=30).stdout
        if len(raw) != width * height * 3:
            raise HarnessError(f"screen grab gave {len(raw)} bytes for {width}x{height}")
        return [[tuple(raw[(row * width + col) * 3:(row * width + col) * 3 + 3]) for col in range(width)]
                for row in range(height)]

    # Input, as a user gives it

    def move_pointer(self, x, y):
        # Not --sync: that waits for motion that a window moving along with the
        # pointer may never report.
        self.run("xdotool", "mousemove", str(x), str(y))
        time.sleep(0.02)

    def click(self, x, y, button=1):
        self.move_pointer(x, y)
        self.run("xdotool", "click", str(button))

    def drag(self, start, end, steps=12):
        """Presses the left button at start, moves in steps to end and releases it there."""
        self.move_pointer(*start)
        self.run("xdotool", "mousedown", "1")
        try:
            for step in range(1, steps + 1):
                time.sleep(0.03)
                self.move_pointer(start[0] + (end[0] - start[0]) * step // steps,
                                  start[1] + (end[1] - start[1]) * step // steps)
            time.sleep(0.1)
        finally:
            self.run("xdotool", "mouseup", "1")

    def key(self, *keys):
        self.run("xdotool", "key", "--delay", "50", *keys)

    def type_text(self, text):
        self.run("xdotool", "type", "--delay", "60", "--", text)

    def close_window(self, wid):
        """The window manager's close command, as Alt+F4 or a taskbar entry sends it."""
        self.run("wmctrl", "-i", "-c", hex(wid))


# --------------------------------------------------------------------------
# Session bus: a private D-Bus bus and a mock notification service


def _python_with_dbusmock():
    """An interpreter that has python3-dbusmock: this one, else the system's."""
    for python in (sys.executable, "/usr/bin/python3"):
        if subprocess.run([python, "-c", "import dbusmock"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0:
            return python
    raise HarnessError("python3-dbusmock is not installed")


class Notification:
    """One Notify call as the mock service logged it."""

    LINE = re.compile(r'^\S+ Notify "([^"]*)" (\d+) "([^"]*)" "([^"]*)" "([^"]*)" \[[^\]]*\] \{(.*)\} (-?\d+)$')

    def __init__(self, match):
        self.app_name, replaces, self.icon, self.summary, self.body, hints, timeout = match.groups()
        self.replaces_id = int(replaces)
        self.timeout = int(timeout)
        self.hints = {key: (value.strip('"') if value.startswith('"') else int(value))
                      for key, value in re.findall(r'"([^"]+)": ("[^"]*"|-?\d+)', hints)}

    @property
    def urgency(self):
        return self.hints.get("urgency")

    def __repr__(self):
        return f"<notification {self.summary!r}: {self.body!r}, urgency {self.urgency}, replaces {self.replaces_id}>"


class SessionBus:
    """A D-Bus session bus of its own, and on it, when asked, a mock of the
    desktop's notification service (python3-dbusmock) that logs every call."""

    SERVICE = "org.freedesktop.Notifications"

    def __init__(self, root):
        self.folder = os.path.join(root, "session-bus")
        self.address = None
        self.log_path = os.path.join(self.folder, "notifications.log")
        self._daemon = None
        self._service = None
        self._socket_folder = None

    def start(self):
        os.makedirs(self.folder, exist_ok=True)
        self._env = base_environment(os.path.join(self.folder, "home"))
        # A socket's path must be short; the test's folder may not be.
        self._socket_folder = tempfile.mkdtemp(prefix="bus-")
        self._daemon = spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1",
                              "--address=unix:path=" + os.path.join(self._socket_folder, "bus")],
                             self._env, stdout=subprocess.PIPE)
        self.address = self._daemon.stdout.readline().decode().strip()
        self._daemon.stdout.close()
        if not self.address:
            raise HarnessError("dbus-daemon gave no address")
        self._env["DBUS_SESSION_BUS_ADDRESS"] = self.address
        return self

    def start_notification_service(self):
        """Starts the mock service and waits until it owns its name on the bus."""
        self._service = spawn([_python_with_dbusmock(), "-m", "dbusmock", "--template", "notification_daemon",
                               "-l", self.log_path], self._env,
                              stderr=open(os.path.join(self.folder, "service.log"), "wb"))
        wait_until(self._service_owns_name, what="the notification service on the bus")

    def _service_owns_name(self):
        out = subprocess.run(["dbus-send", "--bus=" + self.address, "--print-reply", "--dest=org.freedesktop.DBus",
                              "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + self.SERVICE],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, timeout=10).stdout
        return "boolean true" in out

    def calls(self):
        """Every method call the mock service got, as logged lines."""
        if not os.path.exists(self.log_path):
            return []
        with open(self.log_path) as f:
            return [line.rstrip("\n") for line in f if line.strip()]

    def notifications(self):
        found = []
        for line in self.calls():
            match = Notification.LINE.match(line)
            if " Notify " in line and not match:
                raise HarnessError(f"a Notify call the harness cannot read: {line}")
            if match:
                found.append(Notification(match))
        return found

    @property
    def env(self):
        return {"DBUS_SESSION_BUS_ADDRESS": self.address}

    def stop(self):
        stop_process(self._service)
        stop_process(self._daemon)
        self._service = self._daemon = None
        shutil.rmtree(self._socket_folder, ignore_errors=True)


# --------------------------------------------------------------------------
# Sound: a PulseAudio server with a null sink and a recorder on its monitor


class Sound:
    """One stretch of sound heard at the sink."""

    def __init__(self, start, seconds, frequency, samples):
        self.start = start          # wall-clock time of its first sample at the sink
        self.seconds = seconds
        self.frequency = frequency
        self.samples = samples

    def __repr__(self):
        return f"<sound at {self.start:.3f}: {self.seconds:.3f} s, {self.frequency:.0f} Hz>"


class SoundSink:
    """A private PulseAudio server with a null sink (started by the shared test
    tool beside this folder) and a recorder on the sink's monitor."""

    RATE = 44100
    LOUD = 1500            # sample magnitude that counts as sound, far above any noise
    GAP = 0.05             # silences shorter than this do not split a sound
    TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "pulse-null-sink.sh")
    SINK = "e2e"

    def __init__(self, root):
        self.root = root
        self.folder = os.path.join(root, "pulse")
        self._started = False
        self._recorder = None
        self._reader = None
        self._lock = threading.Lock()
        self._data = bytearray()
        self._arrivals = []       # (wall-clock time, samples received by then)

    def start(self):
        # The tool's watcher stops the server when this process is gone.
        self._started = True
        result = subprocess.run(["bash", self.TOOL, "start", self.folder, str(os.getpid()), self.SINK],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=60)
        if result.returncode != 0:
            raise HarnessError(f"PulseAudio did not start: {result.stderr.strip()}")
        self._client_env = dict(line.split("=", 1) for line in result.stdout.split())
        env = base_environment(os.path.join(self.folder, "home"))
        env.update(self._client_env)
        self._recorder = spawn(["parec", f"--device={self.SINK}.monitor", "--raw", "--format=s16le",
                                f"--rate={self.RATE}", "--channels=1", "--latency-msec=20"],
                               env, stdout=subprocess.PIPE)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        # An idle null sink renders ahead of time; once the recorder has run a
        # while, what arrives arrives when it is played.
        wait_until(lambda: self.recorded_seconds() > 2.5, what="the recorder to settle")
        return self

    @property
    def env(self):
        """What a client needs to play into the sink; while no server runs, a
        socket that nobody listens on."""
        if self._started:
            return dict(self._client_env)
        client_config = os.path.join(self.folder, "no-server.conf")
        if not os.path.exists(client_config):
            os.makedirs(self.folder, exist_ok=True)
            with open(client_config, "w") as f:
                f.write("autospawn = no\n")
        return {"PULSE_SERVER": "unix:" + os.path.join(self.folder, "native"), "PULSE_CLIENTCONFIG": client_config}

    def _read(self):
        fd = self._recorder.stdout.fileno()
        while True:
            chunk = os.read(fd, 4096)
            if not chunk:
                return
            now = time.time()
            with self._lock:
                self._data += chunk
                self._arrivals.append((now, len(self._data) // 2))

    def stop(self):
        stop_process(self._recorder)
        if self._reader is not None:
            self._reader.join(5)
            self._recorder.stdout.close()
        self._recorder = self._reader = None
        if self._started:
            subprocess.run(["bash", self.TOOL, "stop", self.folder], stdout=subprocess.DEVNULL, timeout=60)
            self._started = False

    def recorded_seconds(self):
        with self._lock:
            return len(self._data) // 2 / self.RATE

    def now_sample(self):
        with self._lock:
            return len(self._data) // 2

    def sounds(self, from_sample=0):
        """The stretches of sound recorded since from_sample."""
        with self._lock:
            data = bytes(self._data[from_sample * 2:len(self._data) // 2 * 2])
            arrivals = list(self._arrivals)
        samples = array.array("h")
        samples.frombytes(data)
        block = self.RATE // 100
        gap_blocks = int(self.GAP * 100)
        found, current, quiet = [], None, 0
        for begin in range(0, len(samples), block):
            part = samples[begin:begin + block]
            loud = max(max(part), -min(part)) >= self.LOUD
            if loud:
                if current is None:
                    first = next(i for i, s in enumerate(part) if abs(s) >= self.LOUD)
                    current = [begin + first, begin + block]
                else:
                    current[1] = begin + block
                quiet = 0
            elif current is not None:
                quiet += 1
                if quiet > gap_blocks:
                    found.append(current)
                    current, quiet = None, 0
        if current is not None:
            found.append(current)
        result = []
        for begin, end in found:
            while end > begin and abs(samples[end - 1]) < self.LOUD:
                end -= 1
            result.append(Sound(self._arrival_time(arrivals, from_sample + begin), (end - begin) / self.RATE,
                                _frequency(samples[begin:end], self.RATE), samples[begin:end]))
        return result

    def _arrival_time(self, arrivals, sample):
        # When the chunk holding this sample arrived, less the samples after it in that chunk.
        for when, received in arrivals:
            if received > sample:
                return when - (received - sample) / self.RATE
        raise HarnessError("sample beyond the recording")


def is_red(pixel):
    """The exclamation mark's colours; the tombstone and the orb have none of them."""
    red, green, blue = pixel
    return red > 180 and green < 90 and blue < 90


def _frequency(samples, rate):
    crossings = sum(1 for a, b in zip(samples, samples[1:]) if (a < 0) != (b < 0))
    return crossings / 2 / (len(samples) / rate) if samples else 0.0


# --------------------------------------------------------------------------
# The game's installation in a Wine prefix


def _wine_environment(prefix, home):
    env = base_environment(home)
    env.update(WINEPREFIX=os.path.abspath(prefix), WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
    return env


def make_tone(path, tone):
    subprocess.run(["sox", "-n", "-r", "22050", "-c", "1", "-b", "16", path,
                    "synth", str(tone.seconds), "sine", str(tone.frequency), "vol", "0.5"], check=True)


def make_game_prefix(prefix):
    """A fresh Wine prefix in which the game is installed: its App Paths key in
    the registry, written by Wine itself, and its four sound files."""
    home = tempfile.mkdtemp(prefix="talvoran-e2e-wine-home-")
    env = _wine_environment(prefix, home)
    try:
        subprocess.run(["wine", "reg", "add", APP_PATHS_KEY, "/ve", "/d",
                        GAME_DIRECTORY_DOS + "talvoran.exe", "/f"], env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300,
                       preexec_fn=_die_with_parent)
        # Wine writes system.reg when its server ends.
        subprocess.run(["wineserver", "-w"], env=env, check=True, timeout=120)
    finally:
        subprocess.run(["wineserver", "-k"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        shutil.rmtree(home, ignore_errors=True)
    with open(os.path.join(prefix, "system.reg"), encoding="utf-8", errors="replace") as f:
        if "App Paths\\\\talvoran.exe" not in f.read():
            raise HarnessError("Wine did not write the game's App Paths key")
    game = os.path.join(prefix, *GAME_DIRECTORY_IN_PREFIX)
    os.makedirs(os.path.join(game, "resource"), exist_ok=True)
    open(os.path.join(game, "talvoran.exe"), "wb").close()
    for tone in GAME_SOUNDS:
        make_tone(os.path.join(game, *tone.relative_path.split("\\")), tone)


_own_prefix = None


def game_prefix():
    """The game prefix of this test run: the one CTest prepared, else one made now."""
    global _own_prefix
    given = os.environ.get("TALVORAN_E2E_PREFIX")
    if given:
        if not os.path.exists(os.path.join(given, "system.reg")):
            raise HarnessError(f"no Wine prefix at {given}")
        return given
    if _own_prefix is None:
        folder = tempfile.mkdtemp(prefix="talvoran-e2e-wine-")
        atexit.register(shutil.rmtree, folder, True)
        _own_prefix = os.path.join(folder, "prefix")
        make_game_prefix(_own_prefix)
    return _own_prefix


# --------------------------------------------------------------------------
# Game time and the clock's local time


LOCAL_DATE = datetime.date(2031, 5, 14)


def local_epoch(local_time):
    """The real instant at which the clock's local wall clock reads local_time ("hh:mm:ss")."""
    hour, minute, second = (int(part) for part in local_time.split(":"))
    moment = datetime.datetime(LOCAL_DATE.year, LOCAL_DATE.month, LOCAL_DATE.day, hour, minute, second,
                               tzinfo=datetime.timezone.utc)
    return moment.timestamp() - TIME_ZONE_OFFSET


def local_time_of_day(fake_epoch):
    """Seconds since local midnight (with fractions) at a faked instant."""
    return (fake_epoch + TIME_ZONE_OFFSET) % 86400


def game_second(local_seconds, hour_adjust=0, minute_adjust=0, swap=False):
    whole = int(local_seconds)
    hour, rest = divmod(whole, 3600)
    cycle = (hour % 2) * 3600 + rest
    offset = ((12 if swap else 0) + hour_adjust) * 3600 + minute_adjust * 60
    return (12 * cycle + offset) % 86400


def game_text(minute_of_day, am_pm=False):
    hour, minute = divmod(minute_of_day, 60)
    if not am_pm:
        return f"{hour}:{minute:02d}"
    return f"{hour % 12 or 12}:{minute:02d} {'PM' if hour >= 12 else 'AM'}"


def local_time_for_game(game_minute, into_minute=0.0):
    """A local time ("hh:mm:ss", in an even hour) at which the unadjusted game time
    is game_minute, into_minute real seconds after that minute began (0 to 4)."""
    cycle = game_minute * 5 + int(into_minute)
    return f"{12 + cycle // 3600:02d}:{cycle % 3600 // 60:02d}:{cycle % 60:02d}"


# --------------------------------------------------------------------------
# The settings file


SETTINGS_HEAD = struct.Struct("<iiiBiiII")


def settings_bytes(hour_adjust=0, minute_adjust=0, custom_alarm_time=0, flags=DEFAULT_FLAGS,
                   left=100, top=100, back_colour=DEFAULT_BACK_COLOUR, text_colour=DEFAULT_TEXT_COLOUR,
                   sounds=(None, None, None, None)):
    out = SETTINGS_HEAD.pack(hour_adjust, minute_adjust, custom_alarm_time, flags, left, top,
                             back_colour, text_colour)
    for path in sounds:
        encoded = (path or "").encode()
        out += struct.pack("<h", len(encoded)) + encoded
    return out


def parse_settings(data):
    """A settings file as the clock writes it; raises on any other shape."""
    if len(data) < SETTINGS_HEAD.size + 8:
        raise HarnessError(f"settings file of {len(data)} bytes")
    values = SETTINGS_HEAD.unpack_from(data)
    result = dict(zip(("hour_adjust", "minute_adjust", "custom_alarm_time", "flags", "left", "top",
                       "back_colour", "text_colour"), values))
    position = SETTINGS_HEAD.size
    sounds = []
    for _ in range(4):
        (count,) = struct.unpack_from("<h", data, position)
        position += 2
        if count < 0 or position + count > len(data):
            raise HarnessError(f"sound record of {count} bytes at {position - 2}")
        sounds.append(data[position:position + count].decode() if count else None)
        position += count
    if position != len(data):
        raise HarnessError(f"{len(data) - position} bytes after the sound records")
    result["sounds"] = tuple(sounds)
    return result


# --------------------------------------------------------------------------
# The clock


class Clock:
    """One installation of the clock (a folder holding the executable and its
    settings file) and the runs of it."""

    TITLE = r"^[0-9]{1,2}:[0-9]{2}( [AP]M)?$"

    def __init__(self, desktop, sink, folder, executable, wine_prefix):
        self.desktop = desktop
        self.sink = sink
        self.folder = folder
        self.wine_prefix = wine_prefix
        os.makedirs(folder, exist_ok=True)
        self.program = os.path.basename(executable)
        self.executable = os.path.join(folder, self.program)
        shutil.copy2(executable, self.executable)
        self.settings_path = os.path.join(folder, "TalvoranClock.cfg")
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

    def write_preferences(self, text):
        """The preferences file (Qt's INI format) beside the settings file."""
        with open(os.path.join(self.folder, "TalvoranClock.ini"), "w") as f:
            f.write(text)

    def scaled(self, size):
        return tuple(round(length * self.scale) for length in size)

    def has_settings(self):
        return os.path.exists(self.settings_path)

    # Running

    def start(self, local_time, frozen=False):
        """Starts the clock with its local time reading local_time ("hh:mm:ss") now,
        and waits for its window to show the game time. A frozen local time stands
        still; otherwise it runs on from there with the real clock."""
        if self.process is not None:
            raise HarnessError("the clock is already running")
        self._started = time.time()
        self.offset = local_epoch(local_time) - self._started
        self.frozen = frozen
        if frozen:
            faketime = f"{LOCAL_DATE.isoformat()} {local_time}"
        else:
            faketime = f"{self.offset:+.3f}"
        self.runs += 1
        home = os.path.join(self.folder, "home")
        os.makedirs(home, exist_ok=True)
        env = base_environment(home)
        env.update(self.desktop.env)
        env.update(self.sink.env)
        env.update(self.extra_env)
        asan = env.get("ASAN_OPTIONS", "")
        env.update(
            DISPLAY=self.desktop.display, QT_QPA_PLATFORM="xcb", WINEPREFIX=self.wine_prefix, TZ=TIME_ZONE,
            LD_PRELOAD=FAKETIME_LIBRARY, FAKETIME=faketime, DONT_FAKE_MONOTONIC="1",
            # libfaketime is loaded before a sanitizer runtime; that order is harmless here.
            ASAN_OPTIONS=(asan + ":" if asan else "") + "verify_asan_link_order=0")
        self.log_path = os.path.join(self.folder, f"run{self.runs}.log")
        self.process = spawn([self.executable], env, cwd=home, stdout=open(self.log_path, "wb"),
                             stderr=subprocess.STDOUT)
        try:
            self.clock_id = wait_until(self._find_clock_window, what="the clock window to show the game time")
        except HarnessError as error:
            raise HarnessError(f"{error}\n{self.log()}") from None
        return self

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
        try:
            self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.kill()
            raise HarnessError("the clock did not end after the window manager closed it") from None
        status = stop_process(self.process)
        self.process = None
        return status

    def wait_for_exit(self, timeout=PATIENCE):
        try:
            self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.kill()
            raise HarnessError("the clock did not end") from None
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
        strips = [w for w in self.windows() if w.title == "Form4"]
        if len(strips) != 1:
            raise HarnessError(f"{len(strips)} strip windows")
        return strips[0]

    def shown_windows(self):
        """Every window of the clock's process that is on screen."""
        return [w for w in self.windows() if w.viewable]

    def shown_panels(self):
        sizes = (self.scaled(OPTIONS_PANEL_SIZE), self.scaled(ALARMS_PANEL_SIZE))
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


# --------------------------------------------------------------------------
# Test cases


class ClockTestCase(unittest.TestCase):
    """A test class gets one desktop and one sound sink; each test its own installations.

    TALVORAN_CLOCK names the built program; TALVORAN_E2E_KEEP=1 keeps the
    temporary folder (logs, settings files) for a look after a failure."""

    # Without a sound server of its own, the clock's sounds go nowhere.
    hears_sound = False

    @classmethod
    def setUpClass(cls):
        cls.executable = os.environ.get("TALVORAN_CLOCK")
        if not cls.executable or not os.access(cls.executable, os.X_OK):
            raise HarnessError("TALVORAN_CLOCK must name the built TalvoranClock executable")
        cls.root = tempfile.mkdtemp(prefix="talvoran-e2e-")
        if os.environ.get("TALVORAN_E2E_KEEP") == "1":
            print(f"\nkeeping {cls.root}", file=sys.stderr)
        else:
            cls.addClassCleanup(shutil.rmtree, cls.root, True)
        cls.desktop = Desktop(cls.root)
        cls.addClassCleanup(cls.desktop.stop)
        cls.desktop.start()
        cls.sink = SoundSink(cls.root)
        if cls.hears_sound:
            cls.addClassCleanup(cls.sink.stop)
            cls.sink.start()
        cls.game_prefix = game_prefix()

    def new_clock(self, wine_prefix=None):
        """A fresh installation of the clock: the executable alone in a folder of its own."""
        folder = tempfile.mkdtemp(prefix="clock-", dir=self.root)
        clock = Clock(self.desktop, self.sink, folder, self.executable, wine_prefix or self.game_prefix)
        self.addCleanup(clock.kill)
        return clock

    def empty_prefix(self):
        """A Wine prefix in which the game was never installed."""
        return tempfile.mkdtemp(prefix="empty-prefix-", dir=self.root)

    def assertBecomes(self, expected, read, what, timeout=3.0):
        """Asserts that read() gives expected within a short time (windows move and
        map asynchronously)."""
        seen = []
        try:
            wait_until(lambda: seen.append(read()) or seen[-1] == expected, timeout=timeout, what=what)
        except HarnessError:
            self.assertEqual(expected, seen[-1], what)

    def type_into(self, panel, field, text):
        """Clicks into a panel's text field, empties it with the keys a user would
        press, and types the text."""
        left, top, width, height = field
        self.desktop.click(panel.x + left + width // 2, panel.y + top + height // 2)
        self.desktop.key("End", "BackSpace", "BackSpace", "BackSpace", "BackSpace")
        self.desktop.type_text(text)

    def tick_box(self, panel, box):
        left, top, _, height = box
        self.desktop.click(panel.x + left + 7, panel.y + top + height // 2)

    def close_through_window_manager(self, clock):
        """Closes the clock as the window manager does and asserts that it ended well."""
        status = clock.close_through_window_manager()
        self.assertEqual(0, status, f"the clock ended with status {status}\n{clock.log()}")

    def assertShownAt(self, window, position, size, what):
        self.assertIsNotNone(window, f"{what}: no such window")
        self.assertTrue(window.viewable, f"{what} is not on screen: {window}")
        self.assertEqual((position, size), (window.position, window.size), what)

    def wait_for_title(self, clock, am_pm=False, **adjustments):
        """Waits until the clock's title is the game time that the harness computes."""
        seen = []

        def matches():
            title = clock.title()
            seen.append(title)
            return title in clock.expected_titles(am_pm, **adjustments)
        try:
            wait_until(matches, timeout=5, what="the game time in the title")
        except HarnessError:
            self.fail(f"title {seen[-1]!r}, expected one of {sorted(clock.expected_titles(am_pm, **adjustments))}")
        return seen[-1]


# --------------------------------------------------------------------------
# Command line for CTest


def main(argv):
    if len(argv) == 3 and argv[1] == "make-prefix":
        shutil.rmtree(argv[2], ignore_errors=True)
        os.makedirs(os.path.dirname(os.path.abspath(argv[2])), exist_ok=True)
        make_game_prefix(argv[2])
        return 0
    if len(argv) == 3 and argv[1] == "remove-prefix":
        shutil.rmtree(argv[2], ignore_errors=True)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
