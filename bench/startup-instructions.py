#!/usr/bin/env python3
"""Instructions from a program's start to its first frame: the clock against
the bare label, counted by callgrind, so that the figure does not move with
the machine's load as the timed start-up benchmark does.

    startup-instructions.py --clock PATH --bench-build DIR [--runs N] [--keep DIR]

Each program runs under `valgrind --tool=callgrind` on a private desktop (the
benchmarks' own, tests/desktop_harness), with a profile dumped when Qt first
flushes a window's pixels to the screen; the first profile's total is the
start's cost. The clock runs from a folder of its own with a settings file
beside it, as in the start-up benchmark. --keep leaves the profiles in DIR for
callgrind_annotate.

The counts of one program differ between starts by a few thousandths, except
when fontconfig finds its cache out of date (fonts installed meanwhile, by a
package, say) and reads every font file again: about a billion instructions
more. The least count of each program is therefore its figure.
"""

import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests"))

from desktop_harness import Clock, Desktop, SoundSink, die_with_parent, settings_bytes  # noqa: E402

FIRST_FLUSH = "QBackingStore::flush*"
# Under callgrind a start takes some 50 times as long as without it.
PATIENCE_SECONDS = 120


def first_frame_instructions(program, env, out_prefix):
    """The instructions of the program up to its first flush to the screen."""
    process = subprocess.Popen(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out_prefix}.%p",
                                f"--dump-after={FIRST_FLUSH}", program], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, preexec_fn=die_with_parent)
    try:
        deadline = time.monotonic() + PATIENCE_SECONDS
        while time.monotonic() < deadline:
            dumps = glob.glob(f"{out_prefix}.{process.pid}.1")
            if dumps:
                break
            if process.poll() is not None:
                raise RuntimeError(f"{program} ended before its first frame")
            time.sleep(0.2)
        else:
            raise RuntimeError(f"{program} showed no frame within {PATIENCE_SECONDS} s")
        # callgrind writes the dump's totals last: wait until they are there.
        while time.monotonic() < deadline:
            with open(dumps[0]) as dump:
                for line in dump:
                    if line.startswith("totals:"):
                        return int(line.split()[1])
            time.sleep(0.2)
        raise RuntimeError(f"{dumps[0]} was not completed within {PATIENCE_SECONDS} s")
    finally:
        process.kill()
        process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--clock", required=True, help="the built TalvoranClock")
    parser.add_argument("--bench-build", required=True, help="the build folder of bench/")
    parser.add_argument("--runs", type=int, default=3, help="starts of each program")
    parser.add_argument("--keep", help="a folder to keep the profiles in")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="startup-instructions-")
    profiles = args.keep or work
    os.makedirs(profiles, exist_ok=True)
    desktop = Desktop(work)
    sink = SoundSink(work)
    desktop.start()
    try:
        sink.start()
        clock = Clock(desktop, sink, os.path.join(work, "clock"), args.clock, os.path.join(work, "no-game"))
        clock.write_settings(settings_bytes())
        env = clock.environment()
        programs = {"clock": clock.executable, "bare label": os.path.join(args.bench_build, "bare-label")}
        counts = {name: [] for name in programs}
        for run in range(args.runs):
            for name, program in programs.items():
                prefix = os.path.join(profiles, f"{name.replace(' ', '-')}-{run}")
                counts[name].append(first_frame_instructions(program, env, prefix))
        for name, values in counts.items():
            print(f"{name:11} least {min(values) / 1e6:.1f} million instructions "
                  f"({', '.join(f'{v / 1e6:.1f}' for v in values)})")
        ratio = min(counts["clock"]) / min(counts["bare label"])
        print(f"ratio clock/bare label (least counts) {ratio:.3f}")
    finally:
        sink.stop()
        desktop.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
