"""Command line of the harness.

    python3 -m desktop_harness make-prefix DIR
        A Wine prefix with the game installed (CTest makes one for all the
        end-to-end tests); a copy of $TALVORAN_WINE_TEMPLATE when it names one.
    python3 -m desktop_harness make-empty-prefix DIR
        A Wine prefix with nothing installed: the template the test command
        makes once and the tests copy.
    python3 -m desktop_harness remove-prefix DIR
    python3 -m desktop_harness show PROGRAM SCREENSHOT [WIDTHxHEIGHT]
        Starts the clock PROGRAM where it stands (so it reads and writes the
        settings file beside it) on a private desktop, saves a screenshot of the
        whole screen, and closes the clock as the window manager does, so it
        saves. Its local time and Wine prefix are the user's; it plays no sound.
"""

import os
import shutil
import sys
import tempfile
import time

from .clock import Clock
from .desktop import Desktop
from .sound import SoundSink
from .wine import make_empty_prefix, make_game_prefix


def show(program, screenshot, width, height):
    root = tempfile.mkdtemp(prefix="talvoran-show-")
    desktop = Desktop(root, width, height)
    try:
        desktop.start()
        prefix = os.environ.get("WINEPREFIX") or os.path.expanduser("~/.wine")
        program = os.path.abspath(program)
        clock = Clock(desktop, SoundSink(root), os.path.dirname(program), program, prefix)
        clock.start()
        time.sleep(1.5)     # the strip and the first repaints follow the clock window
        desktop.screenshot(screenshot)
        print(f"Screenshot of the clock saved to {screenshot}")
        status = clock.close_through_window_manager()
        if status != 0:
            print(f"The clock ended with status {status}\n{clock.log()}", file=sys.stderr)
            return 1
        return 0
    finally:
        desktop.stop()
        shutil.rmtree(root, ignore_errors=True)


def main(argv):
    if len(argv) == 3 and argv[1] == "make-prefix":
        shutil.rmtree(argv[2], ignore_errors=True)
        os.makedirs(os.path.dirname(os.path.abspath(argv[2])), exist_ok=True)
        make_game_prefix(argv[2])
        return 0
    if len(argv) == 3 and argv[1] == "make-empty-prefix":
        shutil.rmtree(argv[2], ignore_errors=True)
        os.makedirs(os.path.dirname(os.path.abspath(argv[2])), exist_ok=True)
        make_empty_prefix(argv[2])
        return 0
    if len(argv) == 3 and argv[1] == "remove-prefix":
        shutil.rmtree(argv[2], ignore_errors=True)
        return 0
    if len(argv) in (4, 5) and argv[1] == "show":
        width, height = (int(n) for n in (argv[4] if len(argv) == 5 else "640x360").split("x"))
        return show(argv[2], os.path.abspath(argv[3]), width, height)
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
