"""A desktop of its own: Xvfb with openbox, the queries a test makes of its
windows, and the input a user gives (through xdotool)."""

import os
import re
import subprocess
import time

from .processes import HarnessError, base_environment, spawn, stop_process, wait_until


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


_TITLES = re.compile(r'^(?:_NET_WM_NAME|WM_NAME)\([A-Z_0-9]+\) = "(.*)"$', re.MULTILINE)


def _agreed_title(properties):
    """The window's title, when both its title properties carry the same text."""
    names = _TITLES.findall(properties)
    return names[0] if len(names) == 2 and names[0] == names[1] else None


class Desktop:
    """An X server of its own with a window manager, and the X tools to use it.
    Its logs and its home folder go into root."""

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
        self._env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb")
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

    @property
    def env(self):
        """An environment for a program on this display (an X11 Qt program, as the clock is)."""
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
            window.title = _agreed_title(properties)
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
        return _agreed_title(self.run("xprop", "-id", str(wid), "_NET_WM_NAME", "WM_NAME", check=False))

    def pixels(self, x, y, width, height):
        """The screen's pixels in a rectangle, as rows of (red, green, blue)."""
        raw = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}",
                              "-depth", "8", "rgb:-"], env=self._env, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, check=True, timeout=30).stdout
        if len(raw) != width * height * 3:
            raise HarnessError(f"screen grab gave {len(raw)} bytes for {width}x{height}")
        return [[tuple(raw[(row * width + col) * 3:(row * width + col) * 3 + 3]) for col in range(width)]
                for row in range(height)]

    def screenshot(self, path, area=None):
        """Saves the screen, or the rectangle area (x, y, width, height) of it, as an image file."""
        crop = ["-crop", "{2}x{3}+{0}+{1}".format(*area), "+repage"] if area else []
        self.run("import", "-window", "root", *crop, path)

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
