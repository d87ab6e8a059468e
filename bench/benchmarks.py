#!/usr/bin/env python3
"""The clock's benchmarks, each measured side by side with a yardstick in one run.

    benchmarks.py --clock PATH --bench-build DIR [--only NAME,...] [options]

Everything runs on a desktop of its own that this script starts and stops:
Xvfb with openbox, and a private PulseAudio server with a null sink and a
recorder on its monitor. Nothing is left running.

  startup   start to the first frame that shows the game time, clock against a
            bare Qt label window (bare-label), alternating runs
  memory    peak resident memory of the same runs
  firststart  start to the first frame on a first start that searches many
            Wine prefixes for the game, against one that finds it at once
            through $WINEPREFIX
  idle      processor time and repaints over a few minutes, the clock and the
            bare window (refreshing its text every 250 ms too, and once more
            every second) side by side
  tick      instructions per tick without a repaint (callgrind), the clock's
            tick against the bare window's refresh
  alarm     from the start of the custom alarm's game minute to its first
            samples at the sink, against a plain `paplay` of the same file
"""

import argparse
import array
import contextlib
import ctypes
import datetime
import glob
import os
import random
import re
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PULSE_TOOL = os.path.join(ROOT, "tests", "tools", "pulse-null-sink.sh")
FAKETIME_LIBRARY = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"

GOAL_IDLE_CPU_PERCENT = 0.1
GOAL_TICK_INSTRUCTIONS = 20000
GOAL_ALARM_DELAY_MS = 300

TICK_FUNCTION = "TForm1::Timer1Timer(TObject*)"
BARE_TICK_FUNCTION = "RefreshGameTime(QLabel&)"

# ---------------------------------------------------------------------------
# Children that cannot outlive this script

_libc = ctypes.CDLL(None, use_errno=True)
_children = []


def _die_with_parent():
    _libc.prctl(1, signal.SIGKILL, 0, 0, 0)  # PR_SET_PDEATHSIG


def spawn(args, env, **kwargs):
    kwargs.setdefault("stdin", subprocess.DEVNULL)
    kwargs.setdefault("stdout", subprocess.DEVNULL)
    kwargs.setdefault("stderr", subprocess.DEVNULL)
    process = subprocess.Popen(args, env=env, preexec_fn=_die_with_parent, **kwargs)
    _children.append(process)
    return process


def stop(process, grace=5.0):
    if process is None:
        return
    if process.poll() is None:
        with contextlib.suppress(ProcessLookupError):
            process.terminate()
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    if process in _children:
        _children.remove(process)


def stop_all():
    for process in reversed(list(_children)):
        stop(process, 2.0)


def wait_until(condition, timeout, what):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise RuntimeError(f"timed out waiting for {what}")
        time.sleep(0.05)


# ---------------------------------------------------------------------------
# The desktop, the sound sink and the programs' environment


class Desktop:
    def __init__(self, work):
        self.work = work
        self.display = None

    def start(self):
        read_end, write_end = os.pipe()
        self.xvfb = spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                           "-nolisten", "tcp", "-noreset"], self.base_env(), pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        self.openbox = spawn(["openbox", "--sm-disable"], self.env())
        wait_until(lambda: subprocess.run(["wmctrl", "-m"], env=self.env(), stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL).returncode == 0, 20, "openbox")

    def base_env(self):
        home = os.path.join(self.work, "home")
        runtime = os.path.join(self.work, "runtime")
        for folder in (home, runtime):
            os.makedirs(folder, mode=0o700, exist_ok=True)
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY", "SESSION_MANAGER", "PULSE_SERVER", "WINEPREFIX",
                              "XAUTHORITY", "LD_PRELOAD", "FAKETIME", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE")}
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_CACHE_HOME=os.path.join(home, "cache"), XDG_DATA_HOME=os.path.join(home, "data"),
                   NO_AT_BRIDGE="1", LC_ALL="C.UTF-8",
                   # No session bus here; without this Qt tries to start one at every start.
                   DBUS_SESSION_BUS_ADDRESS="disabled:")
        return env

    def env(self):
        env = self.base_env()
        if self.display:
            env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb")
        return env

    def window_titles(self):
        out = subprocess.run(["wmctrl", "-l", "-p"], env=self.env(), stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, text=True).stdout
        result = []
        for line in out.splitlines():
            fields = line.split(None, 4)
            if len(fields) >= 4:
                result.append((int(fields[2]), fields[4] if len(fields) == 5 else ""))
        return result


class Sink:
    RATE = 44100
    LOUD = 1500

    def __init__(self, work):
        self.folder = os.path.join(work, "pulse")
        self.env = {}
        self._data = bytearray()
        self._arrivals = []   # (wall-clock time, samples received by then)
        self._lock = threading.Lock()

    def start(self, base_env):
        out = subprocess.run(["bash", PULSE_TOOL, "start", self.folder, str(os.getpid()), "bench"],
                             env=base_env, stdout=subprocess.PIPE, text=True, check=True).stdout
        self.env = dict(line.split("=", 1) for line in out.split())
        env = dict(base_env, **self.env)
        self.recorder = spawn(["parec", "--device=bench.monitor", "--raw", "--format=s16le",
                               f"--rate={self.RATE}", "--channels=1", "--latency-msec=20"], env,
                              stdout=subprocess.PIPE)
        threading.Thread(target=self._read, daemon=True).start()
        # An idle null sink renders ahead of time; once the recorder has run a
        # while, samples arrive when they are played.
        wait_until(lambda: self.samples() > 2.5 * self.RATE, 20, "the recorder")

    def stop(self, base_env):
        stop(getattr(self, "recorder", None))
        subprocess.run(["bash", PULSE_TOOL, "stop", self.folder], env=base_env)

    def _read(self):
        fd = self.recorder.stdout.fileno()
        while True:
            chunk = os.read(fd, 4096)
            if not chunk:
                return
            now = time.time()
            with self._lock:
                self._data += chunk
                self._arrivals.append((now, len(self._data) // 2))

    def samples(self):
        with self._lock:
            return len(self._data) // 2

    def onset_after(self, from_sample):
        """Wall-clock time of the first loud sample at or after from_sample, or None."""
        with self._lock:
            data = bytes(self._data[from_sample * 2:len(self._data) // 2 * 2])
            arrivals = list(self._arrivals)
        samples = array.array("h")
        samples.frombytes(data)
        for index, value in enumerate(samples):
            if abs(value) >= self.LOUD:
                sample = from_sample + index
                # The chunk holding it arrived when it was played; the samples
                # after it in that chunk were played after it.
                for when, received in arrivals:
                    if received > sample:
                        return when - (received - sample - 1) / self.RATE
        return None


def write_settings(path, flags=0x1C, custom_alarm_time=0, sounds=(None, None, None, None)):
    """A settings file as the clock writes it: adjustments, alarm time, flags,
    position, colours, then four length-prefixed sound paths."""
    data = struct.pack("<iiiBiiII", 0, 0, custom_alarm_time, flags, 100, 100, 0x006699CC, 0x0000254A)
    for sound in sounds:
        encoded = (sound or "").encode()
        data += struct.pack("<h", len(encoded)) + encoded
    with open(path, "wb") as f:
        f.write(data)


def install_clock(work, executable, name="clock"):
    """The clock in a folder of its own, with a settings file beside it."""
    folder = os.path.join(work, name)
    os.makedirs(folder, exist_ok=True)
    target = os.path.join(folder, os.path.basename(executable))
    shutil.copy2(executable, target)
    write_settings(os.path.join(folder, "TalvoranClock.cfg"))
    return target


def program_env(desktop, sink, work):
    env = desktop.env()
    env.update(sink.env)
    env["WINEPREFIX"] = os.path.join(work, "no-game")   # no game installed
    return env


# ---------------------------------------------------------------------------
# Figures


def median(values):
    return statistics.median(values)


def spread(values, fmt="{:.1f}"):
    return f"median {fmt.format(median(values))} (min {fmt.format(min(values))}, max {fmt.format(max(values))})"


def parse_watch(line):
    return {key: float(value) for key, value in (pair.split("=") for pair in line.split())}


def frame_watch(args, env, program, *options):
    result = subprocess.run([os.path.join(args.bench_build, "frame-watch"), *options, "--", *program],
                            env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                            preexec_fn=_die_with_parent, timeout=3600)
    if result.returncode != 0:
        raise RuntimeError(f"frame-watch {program[0]}: {result.stderr.strip()}")
    return parse_watch(result.stdout.strip().splitlines()[-1])


def bench_startup_and_memory(args, desktop, sink, work, report):
    clock = install_clock(work, args.clock, "clock-startup")
    bare = [os.path.join(args.bench_build, "bare-label")]
    env = program_env(desktop, sink, work)
    clock_runs, bare_runs = [], []
    for run in range(args.starts + 1):     # the first pair warms the caches and is not counted
        pair = [("clock", [clock]), ("bare", bare)]
        if run % 2:
            pair.reverse()
        figures = {name: frame_watch(args, env, program, "--hold", "1") for name, program in pair}
        if run:
            clock_runs.append(figures["clock"])
            bare_runs.append(figures["bare"])

    def ratios(key):
        return [c[key] / b[key] for c, b in zip(clock_runs, bare_runs)]

    clock_ms = [r["first_frame_ms"] for r in clock_runs]
    bare_ms = [r["first_frame_ms"] for r in bare_runs]
    report("startup", [
        f"start to first frame showing the game time, {args.starts} runs each, alternating",
        f"  clock       {spread(clock_ms)} ms",
        f"  bare label  {spread(bare_ms)} ms",
        f"  ratio clock/bare  {spread(ratios('first_frame_ms'), '{:.2f}')}",
    ])
    clock_kib = [r["peak_rss_kib"] / 1024 for r in clock_runs]
    bare_kib = [r["peak_rss_kib"] / 1024 for r in bare_runs]
    report("memory", [
        "peak resident memory (VmHWM) one second after the first frame, same runs",
        f"  clock       {spread(clock_kib)} MiB",
        f"  bare label  {spread(bare_kib)} MiB",
        f"  ratio clock/bare  {spread(ratios('peak_rss_kib'), '{:.2f}')}",
    ])


def bench_first_start(args, desktop, sink, work, report):
    """A first start that searches Steam's Proton prefixes for the game, against
    a first start that finds it at once through $WINEPREFIX."""
    sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
    import harness
    game = os.path.join(work, "game-prefix")
    harness.make_game_prefix(game)
    with open(os.path.join(game, "system.reg"), "rb") as f:
        registry = f.read()
    # Other games' prefixes: Wine's own registry without the game's keys. The
    # game's prefix comes last in name order.
    home = os.path.join(work, "first-start-home")
    compatdata = os.path.join(home, ".local", "share", "Steam", "steamapps", "compatdata")
    for appid in range(1000, 1000 + args.prefixes):
        prefix = os.path.join(compatdata, str(appid), "pfx")
        os.makedirs(os.path.join(prefix, "drive_c"))
        with open(os.path.join(prefix, "system.reg"), "wb") as f:
            f.write(re.sub(rb"(?i)talvoran", b"Othergame", registry))
    shutil.copytree(game, os.path.join(compatdata, "999999", "pfx"), symlinks=True)

    clocks = {"searching": install_clock(work, args.clock, "clock-searching"),
              "direct": install_clock(work, args.clock, "clock-direct")}
    envs = {"searching": program_env(desktop, sink, work), "direct": program_env(desktop, sink, work)}
    del envs["searching"]["WINEPREFIX"]
    envs["searching"]["HOME"] = home
    envs["direct"]["WINEPREFIX"] = game
    runs = {"searching": [], "direct": []}
    for run in range(args.starts + 1):     # the first pair warms the caches and is not counted
        order = ["searching", "direct"] if run % 2 == 0 else ["direct", "searching"]
        for name in order:
            for file in ("TalvoranClock.cfg", "TalvoranClock.ini"):
                with contextlib.suppress(FileNotFoundError):
                    os.remove(os.path.join(os.path.dirname(clocks[name]), file))
            figures = frame_watch(args, envs[name], [clocks[name]], "--hold", "1")
            if run:
                runs[name].append(figures["first_frame_ms"])
    with open(os.path.join(os.path.dirname(clocks["searching"]), "TalvoranClock.ini")) as f:
        if "compatdata/999999/pfx" not in f.read():
            raise RuntimeError("the first start did not find the game")
    report("firststart", [
        f"start to first frame of a first start (no settings file), {args.starts} runs each, alternating",
        f"  searching {args.prefixes + 1} Proton prefixes, each with Wine's own {len(registry) // 1024} KiB "
        "registry, the game in the last",
        f"               {spread(runs['searching'])} ms",
        f"  the game in $WINEPREFIX, found at once",
        f"               {spread(runs['direct'])} ms",
        f"  difference (medians)  {median(runs['searching']) - median(runs['direct']):.1f} ms",
    ])


def bench_idle(args, desktop, sink, work, report):
    clock = install_clock(work, args.clock, "clock-idle")
    bare = os.path.join(args.bench_build, "bare-label")
    env = program_env(desktop, sink, work)
    options = ("--settle", "5", "--idle", str(args.idle_seconds))
    # The bare window once as the clock runs (a refresh every 250 ms) and once
    # refreshing every second, to show what the number of wake-ups costs here.
    programs = {"clock": [clock], "bare": [bare, "--tick", "250"], "bare 1 s": [bare, "--tick", "1000"]}
    results = {}

    def watch(name):
        results[name] = frame_watch(args, env, programs[name], *options)

    threads = [threading.Thread(target=watch, args=(name,)) for name in programs]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    lines = [f"idle, {args.idle_seconds:.0f} s side by side after 5 s of rest"]
    percent = {}
    for name, label in (("clock", "clock, 250 ms tick        "), ("bare", "bare label, 250 ms refresh"),
                        ("bare 1 s", "bare label, 1 s refresh   ")):
        r = results[name]
        percent[name] = 100 * r["cpu_seconds"] / r["idle_seconds"]
        lines.append(f"  {label} {percent[name]:.3f} % of a core ({r['cpu_seconds']:.3f} s; kernel accounting "
                     f"{r['stat_cpu_seconds']:.2f} s), {r['repaints']:.0f} repaints, "
                     f"{r['title_changes']:.0f} text changes")
    unchanged = max(0, results["clock"]["repaints"] - results["clock"]["title_changes"])
    lines.append(f"  ratio clock/bare (both 250 ms)  {percent['clock'] / percent['bare']:.2f}")
    lines.append(f"  clock against the goal of {GOAL_IDLE_CPU_PERCENT} %: "
                 f"{percent['clock'] / GOAL_IDLE_CPU_PERCENT:.2f} of it "
                 f"({'met' if percent['clock'] <= GOAL_IDLE_CPU_PERCENT else 'MISSED'}); "
                 f"repaints without a text change: {unchanged:.0f}")
    report("idle", lines)


def callgrind_ticks(args, env, program, function, folder, window_pattern, desktop):
    """Runs program under callgrind with one profile dump per call of function,
    counting only inside it; returns the instruction counts of the calls made
    after start-up, split by whether the window title changed in them."""
    os.makedirs(folder, exist_ok=True)
    out = os.path.join(folder, "callgrind.out")
    process = spawn(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
                     f"--toggle-collect={function}", f"--dump-after={function}", "--dump-instr=no",
                     *program], env, cwd=folder)
    try:
        wait_until(lambda: any(pid == process.pid and re.match(window_pattern, title)
                               for pid, title in desktop.window_titles()), 120, f"{program[0]} under valgrind")
        time.sleep(1)
        started = len(glob.glob(out + ".*"))
        time.sleep(args.tick_seconds)
        finished = len(glob.glob(out + ".*"))
    finally:
        stop(process, 30)
    unchanged, changed = [], []
    for number in range(started + 1, finished + 1):
        with open(f"{out}.{number}") as f:
            text = f.read()
        instructions = int(re.search(r"^summary: (\d+)$", text, re.MULTILINE).group(1))
        (changed if "setWindowTitle_helper" in text else unchanged).append(instructions)
    if not unchanged:
        raise RuntimeError(f"no tick of {program[0]} was profiled")
    return unchanged, changed


def bench_tick(args, desktop, sink, work, report):
    clock = install_clock(work, args.clock, "clock-tick")
    env = program_env(desktop, sink, work)
    clock_unchanged, clock_changed = callgrind_ticks(
        args, env, [clock], TICK_FUNCTION, os.path.join(work, "callgrind-clock"), r"^\d{1,2}:\d\d$", desktop)
    bare_unchanged, bare_changed = callgrind_ticks(
        args, env, [os.path.join(args.bench_build, "bare-label"), "--tick"], BARE_TICK_FUNCTION,
        os.path.join(work, "callgrind-bare"), r"^\d{1,2}:\d\d$", desktop)
    clock_figure = median(clock_unchanged)
    lines = [f"instructions per tick (callgrind, {args.tick_seconds:.0f} s of ticks)",
             f"  clock tick, text unchanged  {spread(clock_unchanged, '{:.0f}')} over {len(clock_unchanged)} ticks",
             f"  clock tick, text changed    "
             + (f"{spread(clock_changed, '{:.0f}')} over {len(clock_changed)} ticks" if clock_changed else "none"),
             f"  bare refresh, text unchanged {spread(bare_unchanged, '{:.0f}')} over {len(bare_unchanged)} calls",
             f"  ratio clock/bare (text unchanged)  {clock_figure / median(bare_unchanged):.2f}",
             f"  clock against the goal of {GOAL_TICK_INSTRUCTIONS}: {clock_figure / GOAL_TICK_INSTRUCTIONS:.2f} "
             f"of it ({'met' if max(clock_unchanged) < GOAL_TICK_INSTRUCTIONS else 'MISSED'})"]
    report("tick", lines)


def make_tone(path, frequency, seconds=0.3):
    subprocess.run(["sox", "-n", "-r", "44100", "-c", "1", "-b", "16", path, "synth", str(seconds), "sine",
                    str(frequency), "vol", "0.5"], check=True)


def bench_alarm(args, desktop, sink, work, report):
    clock = install_clock(work, args.clock, "clock-alarm")
    settings = os.path.join(os.path.dirname(clock), "TalvoranClock.cfg")
    tone = os.path.join(work, "alarm.wav")
    make_tone(tone, 880)
    env = program_env(desktop, sink, work)
    env.update(TZ="UTC", LD_PRELOAD=FAKETIME_LIBRARY, DONT_FAKE_MONOTONIC="1")
    day = datetime.datetime(2031, 5, 14, tzinfo=datetime.timezone.utc).timestamp()
    clock_delays, player_delays = [], []
    for run in range(args.alarms):
        # The custom alarm alone, at a game minute that begins a few real
        # seconds after the start (12:00:00 local is game midnight; a game
        # minute lasts 5 real seconds).
        minute = 100 + 7 * run
        write_settings(settings, flags=0x20, custom_alarm_time=minute, sounds=(None, None, None, tone))
        # A fractional offset puts the minute's start anywhere against the
        # phase of the clock's 250 ms ticks (which Qt keeps in step with the
        # machine's own clock).
        minute_start = time.time() + 3 + random.uniform(0, 1)
        offset = day + 12 * 3600 + minute * 5 - minute_start
        from_sample = sink.samples()
        process = spawn([clock], dict(env, FAKETIME=f"{offset:+.6f}"), cwd=os.path.dirname(clock))
        try:
            wait_until(lambda: time.time() > minute_start + 1.5, 30, "the alarm")
            onset = sink.onset_after(from_sample)
        finally:
            stop(process)
        if onset is None:
            raise RuntimeError("the clock's alarm never reached the sink")
        clock_delays.append(1000 * (onset - minute_start))

        # The same file played by a bare player, started at a known instant.
        time.sleep(0.5)
        from_sample = sink.samples()
        started = time.time()
        player = spawn(["paplay", tone], dict(desktop.env(), **sink.env))
        player.wait(10)
        _children.remove(player)
        time.sleep(0.3)
        onset = sink.onset_after(from_sample)
        if onset is None:
            raise RuntimeError("paplay's sound never reached the sink")
        player_delays.append(1000 * (onset - started))
    ratio = median(clock_delays) / median(player_delays)
    report("alarm", [
        f"start of the alarm's game minute to its first samples at the sink, {args.alarms} starts",
        f"  clock    {spread(clock_delays)} ms (the 250 ms tick alone accounts for 0 to 250 ms)",
        f"  paplay   {spread(player_delays)} ms from its start",
        f"  ratio clock/paplay (medians)  {ratio:.2f}",
        f"  clock against the goal of {GOAL_ALARM_DELAY_MS} ms: worst {max(clock_delays) / GOAL_ALARM_DELAY_MS:.2f} "
        f"of it ({'met' if max(clock_delays) < GOAL_ALARM_DELAY_MS else 'MISSED'})",
    ])


BENCHMARKS = {
    "startup": bench_startup_and_memory,   # also gives memory
    "firststart": bench_first_start,
    "idle": bench_idle,
    "tick": bench_tick,
    "alarm": bench_alarm,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--clock", required=True, help="the built TalvoranClock")
    parser.add_argument("--bench-build", required=True, help="the build folder of bench/")
    parser.add_argument("--only", default=",".join(BENCHMARKS), help=",".join(BENCHMARKS))
    parser.add_argument("--starts", type=int, default=10, help="counted starts of each program")
    parser.add_argument("--idle-seconds", type=float, default=180)
    parser.add_argument("--tick-seconds", type=float, default=30)
    parser.add_argument("--alarms", type=int, default=8)
    parser.add_argument("--prefixes", type=int, default=12, help="other games' prefixes in the first start's search")
    args = parser.parse_args()
    args.clock = os.path.abspath(args.clock)
    args.bench_build = os.path.abspath(args.bench_build)
    chosen = [name.strip() for name in args.only.split(",") if name.strip()]
    for name in chosen:
        if name not in BENCHMARKS:
            parser.error(f"unknown benchmark {name}")

    work = tempfile.mkdtemp(prefix="talvoran-bench-")
    desktop = Desktop(work)
    sink = Sink(work)
    signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit(128 + signum))

    def report(name, lines):
        print(f"== {name}")
        for line in lines:
            print(line)
        sys.stdout.flush()

    try:
        desktop.start()
        sink.start(desktop.base_env())
        print(f"{datetime.datetime.now():%Y-%m-%d %H:%M}  {os.uname().nodename}, {os.cpu_count()} cores; "
              f"clock {args.clock}")
        for name in chosen:
            BENCHMARKS[name](args, desktop, sink, work, report)
    finally:
        stop_all()
        sink.stop(desktop.base_env())
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
