#!/usr/bin/env python3
"""The clock's benchmarks, each measured side by side with a yardstick in one run.

    benchmarks.py --clock PATH --bench-build DIR [--only NAME,...] [options]

Everything runs on a desktop of its own that this script starts and stops
(tests/desktop_harness): Xvfb with openbox, and a private PulseAudio server
with a null sink and a recorder on its monitor. Nothing is left running.

  startup   start to the first frame that shows the game time, clock against a
            bare Qt label window (bare-label), alternating runs
  memory    peak resident memory of the same runs
  firststart  start to the first frame on a first start that searches many
            Wine prefixes for the game, against one that finds it at once
            through $WINEPREFIX
  idle      thread switches, processor time and repaints over a few minutes,
            and whether the title was right at every game minute: the clock
            and the bare window (refreshing its text every 250 ms, as the
            clock once did, and once more every second) side by side
  tick      instructions per tick without a repaint (callgrind), the clock's
            tick against the bare window's refresh
  alarm     from the start of the custom alarm's game minute to its first
            samples at the sink, against a plain `paplay` of the same file
  registry  a first start (no settings file) whose search for the game reads
            a 200 MB system.reg with the game's key at its end, and one with a
            key 10,000 levels deep: start to first frame and peak memory,
            against the same start with a registry of a few keys

--tray runs every clock on a session bus of its own with a tray host on it
(the host there first), so that the clock has its tray icon throughout;
--see-through makes every clock see-through (Opacity=60).
"""

import argparse
import contextlib
import datetime
import glob
import json
import os
import random
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests"))

from desktop_harness import (CUSTOM_ALARM, GAME_SOUNDS, Clock, Desktop, SessionBus, SoundSink, Tone,  # noqa: E402
                             TrayHost, die_with_parent, REMINDERS_PANEL_SIZE, local_time_for_game, make_tone,
                             settings_bytes, spawn, stop_process, wait_until)

GOAL_STARTUP_RATIO = 1.1
GOAL_IDLE_SWITCHES_PER_MINUTE = 60
GOAL_IDLE_CPU_RATIO = 0.3
GOAL_TICK_INSTRUCTIONS = 20000
GOAL_ALARM_DELAY_MS = 30
GOAL_REGISTRY_SECONDS = 8          # the 200 MB registry, start to first frame
GOAL_REGISTRY_PEAK_MIB = 250
GOAL_DEEP_KEY_PEAK_MIB = 120

TICK_FUNCTION = "TForm1::Timer1Timer(TObject*)"
BARE_TICK_FUNCTION = "RefreshGameTime(QLabel&)"


def install_clock(args, desktop, sink, work, name):
    """The clock in a folder of its own, with a settings file beside it and no
    game installed."""
    clock = Clock(desktop, sink, os.path.join(work, name), args.clock, os.path.join(work, "no-game"))
    clock.write_settings(settings_bytes())
    if args.see_through:
        clock.write_preferences("[Overlay]\nOpacity=60\n")
    clock.extra_env = dict(args.session_env)
    return clock


# ---------------------------------------------------------------------------
# Figures


def median(values):
    return statistics.median(values)


def spread(values, fmt="{:.1f}"):
    return f"median {fmt.format(median(values))} (min {fmt.format(min(values))}, max {fmt.format(max(values))})"


def parse_watch(line):
    def value(text):
        try:
            return float(text)
        except ValueError:
            return text
    return {key: value(text) for key, text in (pair.split("=", 1) for pair in line.split())}


def met(ok):
    return "met" if ok else "MISSED"


def frame_watch(args, env, program, *options):
    result = subprocess.run([os.path.join(args.bench_build, "frame-watch"), *options, "--", *program],
                            env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                            preexec_fn=die_with_parent, timeout=3600)
    if result.returncode != 0:
        raise RuntimeError(f"frame-watch {program[0]}: {result.stderr.strip()}")
    return parse_watch(result.stdout.strip().splitlines()[-1])


def bench_startup_and_memory(args, desktop, sink, work, report):
    clock = install_clock(args, desktop, sink, work, "clock-startup")
    bare = [os.path.join(args.bench_build, "bare-label")]
    env = clock.environment()
    clock_runs, bare_runs = [], []
    for run in range(args.starts + 1):     # the first pair warms the caches and is not counted
        pair = [("clock", [clock.executable]), ("bare", bare)]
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
        f"  clock against the goal of {GOAL_STARTUP_RATIO} times the bare label (median of the pairs): "
        f"{median(ratios('first_frame_ms')):.2f} ({met(median(ratios('first_frame_ms')) <= GOAL_STARTUP_RATIO)})",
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

    clocks = {name: install_clock(args, desktop, sink, work, "clock-" + name) for name in ("searching", "direct")}
    clocks["searching"].wine_prefix = None
    clocks["direct"].wine_prefix = game
    envs = {name: clock.environment() for name, clock in clocks.items()}
    envs["searching"]["HOME"] = home
    runs = {"searching": [], "direct": []}
    for run in range(args.starts + 1):     # the first pair warms the caches and is not counted
        order = ["searching", "direct"] if run % 2 == 0 else ["direct", "searching"]
        for name in order:
            for path in (clocks[name].settings_path, clocks[name].preferences_path):
                with contextlib.suppress(FileNotFoundError):
                    os.remove(path)
            figures = frame_watch(args, envs[name], [clocks[name].executable], "--hold", "1")
            if run:
                runs[name].append(figures["first_frame_ms"])
    with open(clocks["searching"].preferences_path) as f:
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
    clock = install_clock(args, desktop, sink, work, "clock-idle")
    bare = os.path.join(args.bench_build, "bare-label")
    env = clock.environment()
    options = ("--settle", "5", "--idle", str(args.idle_seconds))
    # The bare window once refreshing every 250 ms, as the clock did before it
    # woke only when a game minute starts, and once every second, to show what
    # the number of wake-ups costs here.
    programs = {"clock": [clock.executable], "bare": [bare, "--tick", "250"], "bare 1 s": [bare, "--tick", "1000"]}
    results = {}

    def watch(name):
        results[name] = frame_watch(args, env, programs[name], *options)

    threads = [threading.Thread(target=watch, args=(name,)) for name in programs]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    lines = [f"idle, {args.idle_seconds:.0f} s side by side after 5 s of rest"]
    percent, per_minute = {}, {}
    for name, label in (("clock", "clock, tick per game minute"), ("bare", "bare label, 250 ms refresh "),
                        ("bare 1 s", "bare label, 1 s refresh    ")):
        r = results[name]
        percent[name] = 100 * r["cpu_seconds"] / r["idle_seconds"]
        per_minute[name] = 60 * r["switches"] / r["idle_seconds"]
        lines.append(f"  {label} {percent[name]:.3f} % of a core ({r['cpu_seconds']:.3f} s; kernel accounting "
                     f"{r['stat_cpu_seconds']:.2f} s), {per_minute[name]:.0f} thread switches a minute "
                     f"({r['threads']}), {r['repaints']:.0f} repaints, {r['title_changes']:.0f} text changes "
                     f"for {r['game_minutes']:.0f} game minutes, latest {r['title_lag_max_ms']:.0f} ms into its "
                     f"minute, {r['wrong_titles']:.0f} wrong")
    c = results["clock"]
    cpu_ratio = percent["clock"] / percent["bare"]
    unchanged = max(0, c["repaints"] - c["title_changes"])
    title_right = c["wrong_titles"] == 0 and c["title_changes"] >= c["game_minutes"]
    lines.append(f"  clock against the goal of {GOAL_IDLE_SWITCHES_PER_MINUTE} thread switches a minute: "
                 f"{per_minute['clock']:.0f} ({met(per_minute['clock'] <= GOAL_IDLE_SWITCHES_PER_MINUTE)})")
    lines.append(f"  clock against the goal of {GOAL_IDLE_CPU_RATIO} times the 250 ms bare window's processor "
                 f"time: {cpu_ratio:.2f} ({met(cpu_ratio <= GOAL_IDLE_CPU_RATIO)})")
    lines.append(f"  title right at every game minute: {'yes' if title_right else 'NO'}; "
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
        wait_until(lambda: any(re.match(window_pattern, window.title or "")
                               for window in desktop.windows_of(process.pid, os.path.basename(program[0]))),
                   timeout=120, what=f"{program[0]} under valgrind")
        time.sleep(1)
        started = len(glob.glob(out + ".*"))
        time.sleep(args.tick_seconds)
        finished = len(glob.glob(out + ".*"))
    finally:
        stop_process(process, grace=30)
    unchanged, changed = [], []
    for number in range(started + 1, finished + 1):
        with open(f"{out}.{number}") as f:
            text = f.read()
        instructions = int(re.search(r"^summary: (\d+)$", text, re.MULTILINE).group(1))
        (changed if "setWindowTitle_helper" in text else unchanged).append(instructions)
    if not unchanged and not changed:
        raise RuntimeError(f"no tick of {program[0]} was profiled")
    return unchanged, changed


def bench_tick(args, desktop, sink, work, report):
    clock = install_clock(args, desktop, sink, work, "clock-tick")
    env = clock.environment()
    clock_unchanged, clock_changed = callgrind_ticks(
        args, env, [clock.executable], TICK_FUNCTION, os.path.join(work, "callgrind-clock"), r"^\d{1,2}:\d\d$", desktop)
    bare_unchanged, bare_changed = callgrind_ticks(
        args, env, [os.path.join(args.bench_build, "bare-label"), "--tick"], BARE_TICK_FUNCTION,
        os.path.join(work, "callgrind-bare"), r"^\d{1,2}:\d\d$", desktop)

    def figures(values, what):
        return f"{spread(values, '{:.0f}')} over {len(values)} {what}" if values else "none"

    # The clock ticks when a game minute starts, so nearly every tick changes
    # the text; a tick that does not (a change of a switch asks for one) is rare.
    clock_all = clock_unchanged + clock_changed
    lines = [f"instructions per tick (callgrind, {args.tick_seconds:.0f} s of ticks)",
             f"  clock tick, text changed     {figures(clock_changed, 'ticks')}",
             f"  clock tick, text unchanged   {figures(clock_unchanged, 'ticks')}",
             f"  bare refresh, text changed   {figures(bare_changed, 'calls')}",
             f"  bare refresh, text unchanged {figures(bare_unchanged, 'calls')}",
             f"  ticks in {args.tick_seconds:.0f} s: clock {len(clock_all)}, bare {len(bare_unchanged) + len(bare_changed)}"]
    if clock_changed and bare_changed:
        lines.append(f"  ratio clock/bare (text changed)  {median(clock_changed) / median(bare_changed):.2f}")
    lines.append(f"  clock against the goal of {GOAL_TICK_INSTRUCTIONS}: {max(clock_all) / GOAL_TICK_INSTRUCTIONS:.2f} "
                 f"of it at most ({met(max(clock_all) < GOAL_TICK_INSTRUCTIONS)})")
    report("tick", lines)


def first_sound(sink, from_sample):
    """Wall-clock time of the first sound at the sink since from_sample, or None."""
    sounds = sink.sounds(from_sample)
    return sounds[0].start if sounds else None


def bench_alarm(args, desktop, sink, work, report):
    clock = install_clock(args, desktop, sink, work, "clock-alarm")
    tone = os.path.join(work, "alarm.wav")
    make_tone(tone, Tone("alarm.wav", 880, 0.3), rate=sink.RATE)
    clock_delays, player_delays = [], []
    for run in range(args.alarms):
        # The custom alarm alone, at a game minute that begins 3 to 4 real
        # seconds after the start, at any fraction of a second of the
        # machine's own clock.
        minute = 100 + 7 * run
        clock.write_settings(settings_bytes(flags=CUSTOM_ALARM, custom_alarm_time=minute,
                                            sounds=(None, None, None, tone)))
        from_sample = sink.now_sample()
        clock.start(local_time_for_game(minute, into_minute=-3 - random.uniform(0, 1)))
        try:
            minute_start = clock.real_time_of_local(local_time_for_game(minute))
            wait_until(lambda: time.time() > minute_start + 1.5, timeout=30, what="the alarm")
            onset = first_sound(sink, from_sample)
        finally:
            clock.kill()
        if onset is None:
            raise RuntimeError("the clock's alarm never reached the sink")
        clock_delays.append(1000 * (onset - minute_start))

        # The same file played by a bare player, started at a known instant.
        time.sleep(0.5)
        from_sample = sink.now_sample()
        started = time.time()
        player = spawn(["paplay", tone], dict(desktop.env, **sink.env))
        player.wait(10)
        stop_process(player)
        time.sleep(0.3)
        onset = first_sound(sink, from_sample)
        if onset is None:
            raise RuntimeError("paplay's sound never reached the sink")
        player_delays.append(1000 * (onset - started))
    ratio = median(clock_delays) / median(player_delays)
    report("alarm", [
        f"start of the alarm's game minute to its first samples at the sink, {args.alarms} starts",
        f"  clock    {spread(clock_delays)} ms",
        f"  paplay   {spread(player_delays)} ms from its start",
        f"  ratio clock/paplay (medians)  {ratio:.2f}",
        f"  clock against the goal of {GOAL_ALARM_DELAY_MS} ms: worst {max(clock_delays) / GOAL_ALARM_DELAY_MS:.2f} "
        f"of it ({met(max(clock_delays) <= GOAL_ALARM_DELAY_MS)})",
    ])


# ---------------------------------------------------------------------------
# A first start that reads a large registry


def write_registry(path, megabytes=0.0, depth=0):
    """A system.reg as Wine writes it: many keys with string, dword and
    wrapped hex values, about `megabytes` long, optionally a key `depth`
    levels deep, and the game's App Paths key at its very end."""
    block = []
    for key in range(1000):
        block.append(
            f"[Software\\\\Classes\\\\CLSID\\\\{{{key:08x}-0000-0000-c000-000000000046}}\\\\InprocServer32] 1700000000\n"
            "#time=1d9f0c1a2b3c4d5\n"
            f"@=\"C:\\\\windows\\\\system32\\\\component{key}.dll\"\n"
            "\"ThreadingModel\"=\"Both\"\n"
            f"\"Count\"=dword:{key:08x}\n"
            "\"Data\"=hex:00,11,22,33,44,55,66,77,88,99,aa,bb,cc,dd,ee,ff,00,11,22,33,44,55,\\\n"
            "  66,77,88,99,aa,bb,cc,dd,ee,ff\n\n")
    block = "".join(block).encode()
    with open(path, "wb") as f:
        f.write(b"WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n")
        if depth:
            f.write(("[Software" + "".join(f"\\\\Level{level}" for level in range(depth)) +
                     "] 1700000000\n\"Deep\"=\"value\"\n\n").encode())
        written = 0
        while written < megabytes * 1024 * 1024:
            f.write(block)
            written += len(block)
        f.write(b"[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App Paths\\\\talvoran.exe] 1700000000\n"
                b"@=\"C:\\\\Games\\\\Talvoran\\\\talvoran.exe\"\n")


def make_registry_prefix(folder, **registry):
    """A Wine prefix with the game's four sounds and the registry asked for."""
    game = os.path.join(folder, "drive_c", "Games", "Talvoran")
    os.makedirs(os.path.join(game, "resource"))
    for tone in GAME_SOUNDS:
        make_tone(os.path.join(game, *tone.relative_path.split("\\")), tone)
    os.makedirs(os.path.join(folder, "dosdevices"))
    os.symlink("../drive_c", os.path.join(folder, "dosdevices", "c:"))
    write_registry(os.path.join(folder, "system.reg"), **registry)
    return folder


def bench_registry(args, desktop, sink, work, report):
    cases = [("a few keys", {}), ("200 MB", {"megabytes": 200}), ("10,000 levels deep", {"depth": 10000})]
    clock = install_clock(args, desktop, sink, work, "clock-registry")
    lines = [f"first start reading the registry for the game's sounds (key at its end), "
             f"{args.registry_starts} starts each"]
    figures = {}
    for name, registry in cases:
        prefix = make_registry_prefix(os.path.join(work, "prefix-" + re.sub(r"\W+", "-", name)), **registry)
        size = os.path.getsize(os.path.join(prefix, "system.reg")) / 1024 / 1024
        clock.wine_prefix = prefix
        env = clock.environment()
        runs = []
        for _ in range(args.registry_starts):
            os.remove(clock.settings_path)
            runs.append(frame_watch(args, env, [clock.executable], "--hold", "1", "--timeout", "120"))
            found = b"Talvoran\\resource\\gong.wav" in clock.read_settings()
            if not found:
                raise RuntimeError(f"{name}: the clock did not find the game's sounds")
        figures[name] = runs
        lines += [f"  {name:<20} system.reg {size:7.1f} MiB",
                  f"    start to first frame {spread([r['first_frame_ms'] / 1000 for r in runs], '{:.2f}')} s",
                  f"    peak memory          {spread([r['peak_rss_kib'] / 1024 for r in runs])} MiB",
                  f"    memory 1 s later     {spread([r['rss_kib'] / 1024 for r in runs])} MiB"]
        clock.write_settings(settings_bytes())   # leaves the folder as install_clock made it

    def worst(name, key, scale):
        return max(r[key] for r in figures[name]) / scale
    lines += [
        f"  200 MB against the goal of {GOAL_REGISTRY_SECONDS} s: worst "
        f"{worst('200 MB', 'first_frame_ms', 1000) / GOAL_REGISTRY_SECONDS:.2f} of it; against "
        f"{GOAL_REGISTRY_PEAK_MIB} MiB peak: worst {worst('200 MB', 'peak_rss_kib', 1024) / GOAL_REGISTRY_PEAK_MIB:.2f}",
        f"  deep key against {GOAL_DEEP_KEY_PEAK_MIB} MiB peak: worst "
        f"{worst('10,000 levels deep', 'peak_rss_kib', 1024) / GOAL_DEEP_KEY_PEAK_MIB:.2f} of it",
    ]
    report("registry", lines)


GOAL_OWN_TICK_EXTRA_MS = 1.0
GOAL_OWN_STARTUP_RATIO = 1.05
GOAL_OWN_STATUS_MS = 50
# A long list (more than a thousand alarms, up to 100,000): the whole tick
# and the whole status command.
GOAL_LONG_LIST_TICK_MS = 10
GOAL_LONG_LIST_STATUS_MS = 1000


def own_alarms_file(count, groups=10):
    """A list of the player's own alarms: daily and hourly ones, in `groups`
    groups (every third off). A short list in many scripts, half of it with a
    reminder, every fifth alarm off, a quarter without a group; a long one in
    few bytes, so that it stays within the alarms file's limit: a reminder on
    every eighth alarm, every tenth off. As many groups as alarms gives each
    alarm one of its own: then only the first thousand groups are listed, the
    others come into being by their alarms."""
    long_list = count > 10000
    each_its_own = groups >= count
    name_of_group = (lambda g: f"G{g}") if long_list else (lambda g: f"Group {g}")
    listed = range(min(groups, 1000)) if each_its_own else range(groups)
    groups_listed = [{"name": name_of_group(g), "on": g % 3 != 0} for g in listed]
    alarms = []
    for index in range(count):
        minute = index * 7 % 1440
        alarm = {"name": f"A{index}" if long_list else f"Alarm {index} – 釣り “{index}”",
                 "time": f"{minute // 60}:{minute % 60:02d}",
                 "repeat": "hourly" if index % 10 == 0 else "daily",
                 "lead": 30 if (index % 8 == 1 if long_list else index % 2) else 0,
                 "on": index % (10 if long_list else 5) != 0,
                 "group": name_of_group(index % groups) if each_its_own or index % 4 else ""}
        if long_list:   # what is left out reads as its default
            alarm = {key: value for key, value in alarm.items()
                     if (key, value) not in (("repeat", "daily"), ("lead", 0), ("on", True), ("group", ""))}
        alarms.append(alarm)
    return {"version": 1, "groups": groups_listed, "alarms": alarms}


def write_own_alarms(folder, count, groups):
    path = os.path.join(folder, "TalvoranClock-alarms.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(own_alarms_file(count, groups), f, ensure_ascii=False,
                  separators=(",", ":") if count > 10000 else None)
    return os.path.getsize(path)


def run_measured(command, env, cwd, work):
    """Runs a command to its end: its wall-clock time in ms and its peak
    resident memory in MiB, as /usr/bin/time reads it (a child of this
    script's own would count the script's memory from before its exec)."""
    figures = os.path.join(work, "time-figures")
    began = time.monotonic()
    subprocess.run(["/usr/bin/time", "-f", "%M", "-o", figures, *command], env=env, cwd=cwd,
                   stdout=subprocess.DEVNULL, check=True, timeout=3600, preexec_fn=die_with_parent)
    elapsed = (time.monotonic() - began) * 1000
    with open(figures) as f:
        return elapsed, int(f.read().split()[-1]) / 1024


def bench_own_alarms(args, desktop, sink, work, report):
    """Own alarms against none: the tick's decisions, the start to the first
    frame and how long the clock then keeps from answering while it reads the
    list, its memory and its processor time once idle, and the status
    command."""
    count, groups = args.own_alarms, args.own_groups
    long_list = count > 1000
    ticks = args.own_ticks or (5000 if not long_list else max(3, 2_000_000 // count))
    tick = subprocess.run([os.path.join(args.bench_build, "own-alarms-tick"), str(count), str(ticks), str(groups)],
                          stdout=subprocess.PIPE, text=True, check=True, timeout=24 * 3600)
    figures = parse_watch(tick.stdout.strip())
    extra_ms = (figures["alarms_us"] - figures["none_us"]) / 1000

    plain = install_clock(args, desktop, sink, work, "clock-no-own-alarms")
    listed = install_clock(args, desktop, sink, work, "clock-own-alarms")
    size = write_own_alarms(listed.folder, count, groups)
    env = plain.environment()
    # Each start is held until the clock has answered again after reading
    # the list: a clock that hangs for minutes is waited for.
    watch = ("--hold", "3", "--ping", "--timeout", "3600")
    runs = {"plain": [], "listed": []}
    for run in range(args.starts + 1):     # the first pair warms the caches and is not counted
        pair = [("plain", plain), ("listed", listed)]
        if run % 2:
            pair.reverse()
        seen = {name: frame_watch(args, env, [clock.executable], *watch) for name, clock in pair}
        if run:
            for name in runs:
                runs[name].append(seen[name])
    frame = {name: [r["first_frame_ms"] for r in runs[name]] for name in runs}
    ratios = [l / p for l, p in zip(frame["listed"], frame["plain"])]
    answer = {name: [r["ping_max_ms"] for r in runs[name]] for name in runs}
    peak = {name: [r["peak_rss_kib"] / 1024 for r in runs[name]] for name in runs}
    # Once the list is read: the processor time of 20 s of rest.
    idle = {name: frame_watch(args, env, [clock.executable], "--hold", "1", "--ping", "--timeout", "3600",
                              "--settle", "2", "--idle", "20")
            for name, clock in (("plain", plain), ("listed", listed))}
    idle_percent = {name: 100 * r["cpu_seconds"] / r["idle_seconds"] for name, r in idle.items()}

    status = {}
    for name, clock in (("plain", plain), ("listed", listed)):
        status[name] = [run_measured([clock.executable, "--status", "--json"], clock.environment(), clock.home,
                                     work) for _ in range(args.starts)]
    status_ms = {name: [ms for ms, _ in status[name]] for name in status}
    status_mib = {name: [mib for _, mib in status[name]] for name in status}

    shape = "each in a group of its own" if groups >= count else f"in {groups} groups"
    lines = [f"{count} own alarms {shape} ({size / 1024 / 1024:.1f} MiB) against none"]
    if long_list:
        tick_ms = figures["alarms_us"] / 1000
        lines.append(f"  tick's decisions, nothing due: {figures['none_us']:.1f} us without, {tick_ms:.3f} ms with, "
                     f"{ticks} ticks; against the goal of {GOAL_LONG_LIST_TICK_MS} ms "
                     f"({met(tick_ms <= GOAL_LONG_LIST_TICK_MS)})")
    else:
        lines.append(f"  tick's decisions, nothing due: {figures['none_us']:.1f} us without, "
                     f"{figures['alarms_us']:.1f} us with; {extra_ms:.3f} ms more against the goal of "
                     f"{GOAL_OWN_TICK_EXTRA_MS} ms ({met(extra_ms <= GOAL_OWN_TICK_EXTRA_MS)})")
    status_goal = GOAL_LONG_LIST_STATUS_MS if long_list else GOAL_OWN_STATUS_MS
    lines += [
        f"  start to first frame, {args.starts} runs each, alternating",
        f"    without  {spread(frame['plain'])} ms",
        f"    with     {spread(frame['listed'])} ms",
        f"    ratio with/without {spread(ratios, '{:.2f}')}; against the goal of {GOAL_OWN_STARTUP_RATIO}: "
        f"{median(ratios):.2f} ({met(median(ratios) <= GOAL_OWN_STARTUP_RATIO)})",
        f"  the longest wait for an answer (_NET_WM_PING) in the 3 s after the first frame, the list read meanwhile:",
        f"    without  {spread(answer['plain'])} ms",
        f"    with     {spread(answer['listed'])} ms",
        f"  peak memory at the end of that: without {spread(peak['plain'])} MiB, with {spread(peak['listed'])} MiB",
        f"  processor time over 20 s of rest once the list is read: without {idle_percent['plain']:.2f} %, "
        f"with {idle_percent['listed']:.2f} % of a core",
        f"  --status --json, whole command: without {spread(status_ms['plain'])} ms, with "
        f"{spread(status_ms['listed'])} ms; against the goal of {status_goal} ms "
        f"({met(median(status_ms['listed']) < status_goal)})",
        f"    its peak memory: without {spread(status_mib['plain'])} MiB, with {spread(status_mib['listed'])} MiB",
    ]
    report("ownalarms", lines)


GOAL_OWN_PANEL_MS = 200
OWN_PANEL_SIZE = (560, 300)


def bench_own_alarms_panel(args, desktop, sink, work, report):
    """The "My alarms" panel with 1,000 alarms: from the menu's key to the
    panel on screen, its first opening (the panel is made then, its list
    filled and every alarm's next start found) and a later one."""
    clock = install_clock(args, desktop, sink, work, "clock-own-alarms-panel")
    write_own_alarms(clock.folder, args.own_alarms, args.own_groups)
    size = clock.scaled(OWN_PANEL_SIZE)

    def panel_shown(size=size):
        return any(w.size == size for w in clock.shown_windows())

    def open_ms(accelerator="y", size=size):
        before = {w.id for w in clock.shown_windows()}
        desktop.click(*clock.centre(), button=3)
        wait_until(lambda: {w.id for w in clock.shown_windows()} - before, timeout=5, what="the menu")
        began = time.monotonic()
        desktop.key(accelerator)
        wait_until(lambda: panel_shown(size), timeout=10, interval=0.002, what="the panel")
        return (time.monotonic() - began) * 1000

    first, later, reminders = [], [], []
    for _ in range(args.starts):
        clock.start()
        # The list is read once the first frame is shown.
        time.sleep(1.0)
        first.append(open_ms())
        desktop.key("Escape")
        wait_until(lambda: not panel_shown(), timeout=5, what="the panel to close")
        later.append(open_ms())
        # The small reminders panel, as the measure's floor (key, map, poll).
        reminders.append(open_ms("r", clock.scaled(REMINDERS_PANEL_SIZE)))
        clock.close_through_window_manager()
    report("ownpanel", [
        f"My alarms panel with {args.own_alarms} alarms, menu key to the panel on screen "
        f"(xdotool's own start included), {args.starts} starts",
        f"  first opening {spread(first)} ms, a later one {spread(later)} ms; against the goal of "
        f"{GOAL_OWN_PANEL_MS} ms ({met(median(first) < GOAL_OWN_PANEL_MS)}, by the median)",
        f"  the reminders panel (four fields) the same way: {spread(reminders)} ms",
    ])


GOAL_OWN_FILTER_KEY_MS = 16


def bench_own_alarms_filter(args, desktop, sink, work, report):
    """The "My alarms" list's filter, key by key, with 1,000 alarms: the
    panel's own table and proxy timed in-process (own-alarms-filter), the
    filter alone and with the list's view painted again after each key,
    sorted soonest first and by name."""
    result = subprocess.run([os.path.join(args.bench_build, "own-alarms-filter"), str(args.own_alarms), "20"],
                            stdout=subprocess.PIPE, text=True, check=True, timeout=3600)
    figures = parse_watch(result.stdout.strip().splitlines()[-1])
    worst = max(figures[f"{order}_view_worst_ms"] for order in ("soonest", "by_name"))
    lines = [f"{args.own_alarms} own alarms filtered key by key (14 keys, 20 rounds)"]
    for order, shown in (("soonest", "soonest first"), ("by_name", "by name")):
        lines.append(f"  {shown}: the filter {figures[f'{order}_model_ms']:.2f} ms (worst "
                     f"{figures[f'{order}_model_worst_ms']:.2f}), with the view painted "
                     f"{figures[f'{order}_view_ms']:.2f} ms (worst {figures[f'{order}_view_worst_ms']:.2f})")
    lines.append(f"  the worst key against the goal of {GOAL_OWN_FILTER_KEY_MS} ms: {worst:.2f} ms "
                 f"({met(worst < GOAL_OWN_FILTER_KEY_MS)})")
    report("ownfilter", lines)


BENCHMARKS = {
    "startup": bench_startup_and_memory,   # also gives memory
    "firststart": bench_first_start,
    "idle": bench_idle,
    "tick": bench_tick,
    "alarm": bench_alarm,
    "registry": bench_registry,
    "ownalarms": bench_own_alarms,
    "ownpanel": bench_own_alarms_panel,
    "ownfilter": bench_own_alarms_filter,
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
    parser.add_argument("--registry-starts", type=int, default=3)
    parser.add_argument("--own-alarms", type=int, default=1000, help="own alarms in the ownalarms benchmark")
    parser.add_argument("--own-groups", type=int, default=10,
                        help="their groups (as many as the alarms: each alarm in one of its own)")
    parser.add_argument("--own-ticks", type=int, default=0,
                        help="ticks timed in the ownalarms benchmark (default: 5000, fewer for a long list)")
    parser.add_argument("--prefixes", type=int, default=12, help="other games' prefixes in the first start's search")
    parser.add_argument("--see-through", action="store_true",
                        help="every clock see-through ([Overlay] Opacity=60)")
    parser.add_argument("--tray", action="store_true",
                        help="a session bus with a tray host on it for every clock: the clock with its tray icon")
    parser.add_argument("--realtime", action="store_true",
                        help="run everything (X server, window manager, sound server, programs) at a real-time "
                             "priority, so that other work on the machine does not decide the figures")
    args = parser.parse_args()
    if args.realtime:
        # Every process started from here on inherits it; the servers get a
        # higher one below, so that a program never waits behind them.
        os.sched_setscheduler(0, os.SCHED_FIFO, os.sched_param(10))
    args.clock = os.path.abspath(args.clock)
    args.bench_build = os.path.abspath(args.bench_build)
    chosen = [name.strip() for name in args.only.split(",") if name.strip()]
    for name in chosen:
        if name not in BENCHMARKS:
            parser.error(f"unknown benchmark {name}")

    work = tempfile.mkdtemp(prefix="talvoran-bench-")
    desktop = Desktop(work)
    sink = SoundSink(work)
    bus = SessionBus(work) if args.tray else None
    tray = TrayHost(bus) if bus else None
    args.session_env = {}

    def report(name, lines):
        print(f"== {name}")
        for line in lines:
            print(line)
        sys.stdout.flush()

    try:
        desktop.start()
        sink.start()
        if tray:
            bus.start()
            tray.start()
            args.session_env = bus.env
        if args.realtime:
            with open(os.path.join(sink.folder, "pulseaudio.pid")) as f:
                servers = [desktop._xvfb.pid, desktop._wm.pid, int(f.read())]
            for pid in servers:
                os.sched_setscheduler(pid, os.SCHED_FIFO, os.sched_param(20))
        print(f"{datetime.datetime.now():%Y-%m-%d %H:%M}  {os.uname().nodename}, {os.cpu_count()} cores; "
              f"clock {args.clock}{'; real-time priority' if args.realtime else ''}; load average "
              f"{os.getloadavg()[0]:.1f}")
        for name in chosen:
            BENCHMARKS[name](args, desktop, sink, work, report)
        if tray:
            report("tray", [f"  {len(tray.registered())} tray icons registered with the host"])
    finally:
        if tray:
            tray.stop()
            bus.stop()
        sink.stop()
        desktop.stop()
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
