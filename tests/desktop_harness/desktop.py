"""A desktop of its own: Xvfb with a window manager (openbox unless a test
asks for another one), or a Wayland compositor with an Xwayland of its own,
the queries a test makes of its windows (through a connection of its own),
and the input a user gives (through xdotool)."""

import contextlib
import os
import signal
import subprocess
import sys
import time

try:
    import Xlib.display
except ImportError:
    # python3-xlib is installed for the system's interpreter; the tests may run
    # under another one of the same version (its code is plain Python).
    sys.path.append("/usr/lib/python3/dist-packages")
    import Xlib.display
import Xlib.error
import Xlib.X
import Xlib.Xatom

import Xlib.protocol.event

from .processes import PATIENCE, HarnessError, base_environment, spawn, stop_process, wait_until


# The X library keeps one table of event and error kinds for all of a process's
# connections, which each extension adds to at the numbers its server gave it:
# two servers that number their extensions apart (Xvfb and an Xwayland) break
# each other's connections. Each connection gets tables of its own.
_start_connection = Xlib.display._BaseDisplay.__init__


def _start_connection_with_own_tables(self, *args, **kwargs):
    self.event_classes = Xlib.protocol.event.event_class.copy()
    self.error_classes = Xlib.error.xerror_class.copy()
    _start_connection(self, *args, **kwargs)


Xlib.display._BaseDisplay.__init__ = _start_connection_with_own_tables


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


def _agreed_title(net_wm_name, wm_name):
    """The window's title, when both its title properties carry the same text."""
    return net_wm_name if net_wm_name is not None and net_wm_name == wm_name else None


# A window that went away between two requests answers with one of these.
_GONE = (Xlib.error.BadWindow, Xlib.error.BadDrawable, Xlib.error.BadMatch)


# The window managers a test can ask for, each as it starts on a display of
# its own. i3 reads its configuration from the file given; mutter and xfwm4
# (its settings service) need a session bus, which each gets from
# dbus-run-session; "bare" is none (bare_desktop.py).
I3_CONFIG = """\
# i3 config file (v4)
font pango:monospace 8
default_border none
focus_follows_mouse no
"""

class OwnXwayland:
    """A Wayland compositor that starts a rootless Xwayland of its own and a
    session program on it: command(home, (width, height), socket, session)
    gives its command line, which runs session with DISPLAY (and XAUTHORITY
    where the compositor makes one) set."""

    def __init__(self, command):
        self.command = command


# The session program of a Wayland desktop: it hands the harness the
# environment it was given and lasts as long as the harness does, and the
# compositor ends with it (so nothing of the desktop outlives a killed harness).
SESSION_PROGRAM = """\
#!/bin/sh
env > "{found}.new" && mv "{found}.new" "{found}"
while kill -0 {harness} 2>/dev/null; do sleep 1; done
"""

WINDOW_MANAGERS = {
    "openbox": lambda home: ["openbox", "--sm-disable"],
    "xfwm4": lambda home: ["dbus-run-session", "--", "xfwm4", "--compositor=off", "--sm-client-disable"],
    "mutter": lambda home: ["dbus-run-session", "--", "mutter", "--x11", "--replace", "--sm-disable"],
    "i3": lambda home: ["i3", "-c", os.path.join(home, "i3.config")],
    # Wayland desktops, the clock on X11 through their Xwayland.
    "kwin-wayland": OwnXwayland(lambda home, size, socket, session: [
        "dbus-run-session", "--", "kwin_wayland", "--virtual", "--xwayland", "--socket", socket,
        "--width", str(size[0]), "--height", str(size[1]), "--exit-with-session", session]),
    "mutter-wayland": OwnXwayland(lambda home, size, socket, session: [
        "dbus-run-session", "--", "mutter", "--headless", "--wayland", "--virtual-monitor", "{}x{}".format(*size),
        "--wayland-display", socket, "--", session]),
    # No window manager, only its name and a short list of what it supports.
    "bare": lambda home: [sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                       "bare_desktop.py")],
}


class Desktop:
    """An X server of its own with a window manager, and the X tools to use it.
    Its logs and its home folder go into root."""

    def __init__(self, root, width=1024, height=768, window_manager="openbox"):
        if window_manager not in WINDOW_MANAGERS:
            raise HarnessError(f"no such window manager in the harness: {window_manager}")
        self.window_manager = window_manager
        self.root = root
        self.width, self.height = width, height
        self.display = None
        # Set for an Xwayland that asks for a cookie.
        self._xauthority = None
        self._xvfb = None
        self._wm = None
        self._connection = None
        self._atoms = {}

    @property
    def on_wayland(self):
        return isinstance(WINDOW_MANAGERS[self.window_manager], OwnXwayland)

    def start(self):
        home = os.path.join(self.root, "desktop-home")
        os.makedirs(home, exist_ok=True)
        self._env = base_environment(home)
        if self.on_wayland:
            self._start_wayland(home)
        else:
            self._start_xvfb(home)
        name = self.window_manager
        wait_until(lambda: subprocess.run(["wmctrl", "-m"], env=self._env, stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL).returncode == 0,
                   what=name + " to manage the display")
        # A window manager announces itself before it takes on windows: a
        # window mapped in between is never shown (a busy machine makes that
        # gap seconds long). Once it shows a window of the harness's own, it
        # shows the next.
        wait_until(self._window_manager_shows_a_window, what=name + " to show a new window")
        return self

    def _start_wayland(self, home):
        found = os.path.join(home, "session-environment")
        session = os.path.join(home, "session")
        with open(session, "w") as program:
            program.write(SESSION_PROGRAM.format(found=found, harness=os.getpid()))
        os.chmod(session, 0o755)
        # Xwayland makes its socket there, and does not make the folder.
        if not os.path.isdir("/tmp/.X11-unix"):
            os.makedirs("/tmp/.X11-unix", exist_ok=True)
            os.chmod("/tmp/.X11-unix", 0o1777)
        socket = "wayland-harness"
        name = self.window_manager
        # In a process group of its own: its bus, Xwayland and the session
        # program end with it.
        self._wm = spawn(WINDOW_MANAGERS[name].command(home, (self.width, self.height), socket, session),
                         self._env, start_new_session=True,
                         stderr=open(os.path.join(self.root, name + ".log"), "wb"))

        def session_environment():
            if self._wm.poll() is not None:
                raise HarnessError(f"{name} ended before it started its session; see {name}.log")
            if not os.path.exists(found):
                return None
            with open(found) as lines:
                return dict(line.rstrip("\n").split("=", 1) for line in lines if "=" in line)
        given = wait_until(session_environment, timeout=PATIENCE, what=name + " to start its session")
        if not given.get("DISPLAY"):
            raise HarnessError(f"{name} started no Xwayland; see {name}.log")
        self.display = given["DISPLAY"]
        self._xauthority = given.get("XAUTHORITY") or None
        self._env.update(DISPLAY=self.display,
                         WAYLAND_DISPLAY=os.path.join(self._env["XDG_RUNTIME_DIR"], socket))
        if self._xauthority:
            self._env.update(XAUTHORITY=self._xauthority)

    def session_environment(self):
        """What a program of this desktop's session finds in its environment: for an X11 desktop the display
        and Qt's X11 platform; for a Wayland one both displays (Qt programs choose for themselves)."""
        names = ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY") if self.on_wayland else ("DISPLAY", "QT_QPA_PLATFORM")
        return {name: self._env[name] for name in names if name in self._env}

    def _start_xvfb(self, home):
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
        with open(os.path.join(home, "i3.config"), "w") as config:
            config.write(I3_CONFIG)
        name = self.window_manager
        self._wm = spawn(WINDOW_MANAGERS[name](home), self._env,
                         stderr=open(os.path.join(self.root, name + ".log"), "wb"))

    def _window_manager_shows_a_window(self):
        x11 = self._x()
        probe = self._root().create_window(0, 0, 1, 1, 0, x11.screen().root_depth)
        try:
            probe.map()
            x11.flush()
            # A window manager that runs maps a window within milliseconds.
            deadline = time.monotonic() + 1.0
            while time.monotonic() < deadline:
                if probe.get_attributes().map_state == Xlib.X.IsViewable:
                    return True
                time.sleep(0.02)
            return False
        finally:
            probe.destroy()
            x11.sync()

    def stop(self):
        if self._connection is not None:
            self._connection.close()
            self._connection = None
            self._atoms = {}
        if self.on_wayland and self._wm is not None and self._wm.poll() is None:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(self._wm.pid, signal.SIGTERM)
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

    # Queries, made through the harness's own connection to the display: a poll
    # costs a few requests, not a process per window.

    def _x(self):
        if self._connection is None:
            # The X library reads the cookie's file from the environment.
            saved = os.environ.get("XAUTHORITY")
            if self._xauthority:
                os.environ["XAUTHORITY"] = self._xauthority
            try:
                self._connection = Xlib.display.Display(self.display)
            finally:
                if self._xauthority:
                    if saved is None:
                        os.environ.pop("XAUTHORITY", None)
                    else:
                        os.environ["XAUTHORITY"] = saved
        return self._connection

    def _root(self):
        return self._x().screen().root

    def _atom(self, name):
        # Each lookup is a request of its own; an atom's number lasts as long as the display.
        if name not in self._atoms:
            self._atoms[name] = self._x().intern_atom(name)
        return self._atoms[name]

    # One request a property: every value read here is far shorter than this (in 32-bit units).
    _LONGEST_PROPERTY = 4096

    def _property(self, window, name, kind=Xlib.X.AnyPropertyType):
        return window.get_property(self._atom(name), kind, 0, self._LONGEST_PROPERTY)

    def _text(self, window, name):
        """A text property's value; None when the window lacks it."""
        reply = self._property(window, name)
        if reply is None or reply.format != 8:
            return None
        encoding = "latin-1" if reply.property_type == Xlib.Xatom.STRING else "utf-8"
        return bytes(reply.value).decode(encoding, errors="replace")

    def _numbers(self, window, name, kind):
        """A property of 32-bit values of type kind (an atom), as a list; [] when the window lacks it."""
        reply = self._property(window, name, kind)
        return list(reply.value) if reply is not None and reply.format == 32 else []

    def _class(self, window):
        """The class part of the window's WM_CLASS (instance and class); None without one."""
        reply = self._property(window, "WM_CLASS", Xlib.Xatom.STRING)
        names = bytes(reply.value).split(b"\0") if reply is not None and reply.format == 8 else []
        return names[1].decode("latin-1") if len(names) > 1 else None

    def _class_if_there(self, window):
        try:
            return self._class(window)
        except _GONE:
            return None

    def _managed(self, window):
        """Whether the window manager took the window on (it sets WM_STATE on its clients, not its frames)."""
        try:
            return self._property(window, "WM_STATE") is not None
        except _GONE:
            return False

    def _classed_windows(self, parent=None, depth=0):
        """The windows that carry a class (WM_CLASS), with it: top-level windows
        stand at the root, or down in the window manager's frame (which may
        carry a class of its own, as i3's do; KWin's holds a wrapper that holds
        the window)."""
        try:
            children = (parent or self._root()).query_tree().children
        except _GONE:
            return
        for child in children:
            name = self._class_if_there(child)
            if name is not None:
                yield child, name
                if self._managed(child):
                    continue
            if depth < 2:
                yield from self._classed_windows(child, depth + 1)

    def windows_of(self, pid, program):
        """The top-level windows that process pid made, with their titles and geometry.
        Qt names every window's class after its executable."""
        found = []
        for candidate, name in self._classed_windows():
            try:
                # Whole and in any case, as xdotool's --class matched it.
                if name.lower() != program.lower():
                    continue
                if self._numbers(candidate, "_NET_WM_PID", Xlib.Xatom.CARDINAL)[:1] != [pid]:
                    continue
                window = self._window(candidate)
                window.title = _agreed_title(self._text(candidate, "_NET_WM_NAME"), self._text(candidate, "WM_NAME"))
            except _GONE:
                continue
            found.append(window)
        return found

    def _window(self, window):
        attributes = window.get_attributes()
        geometry = window.get_geometry()
        # The outer corner, border included, in the screen's coordinates.
        corner = self._root().translate_coords(window, -geometry.border_width, -geometry.border_width)
        return Window(window.id, corner.x, corner.y, geometry.width, geometry.height,
                      attributes.map_state == Xlib.X.IsViewable)

    def window(self, wid):
        """The window's geometry and map state; None when it is gone."""
        try:
            return self._window(self._x().create_resource_object("window", wid))
        except _GONE:
            return None

    def title(self, wid):
        """The window's title; None when its two title properties disagree."""
        window = self._x().create_resource_object("window", wid)
        try:
            return _agreed_title(self._text(window, "_NET_WM_NAME"), self._text(window, "WM_NAME"))
        except _GONE:
            return None

    def stacking(self):
        """The managed windows' ids from the bottom of the stack to its top."""
        return self._numbers(self._root(), "_NET_CLIENT_LIST_STACKING", Xlib.Xatom.WINDOW)

    def client_list(self):
        """The managed windows' ids in the order they were mapped (what a taskbar lists, less those that skip it)."""
        return self._numbers(self._root(), "_NET_CLIENT_LIST", Xlib.Xatom.WINDOW)

    def managed_window_named(self, title):
        """The id of the managed window whose title is title; None for none. The window manager's frame may
        carry its client's title too (mutter's do), so a search by name alone may find the frame."""
        named = {int(wid) for wid in self.run("xdotool", "search", "--name", f"^{title}$", check=False).split()}
        return next((wid for wid in self.client_list() if wid in named), None)

    def frame(self, wid):
        """The window as the screen holds it: the window manager's frame around it, or itself when it has none;
        None when it is gone."""
        try:
            window = self._x().create_resource_object("window", wid)
            while True:
                parent = window.query_tree().parent
                if parent.id == self._root().id:
                    return self._window(window)
                window = parent
        except _GONE:
            return None

    def active_window(self):
        """The id of the window that has the focus as the window manager says; None for none."""
        active = self._numbers(self._root(), "_NET_ACTIVE_WINDOW", Xlib.Xatom.WINDOW)
        return active[0] if active and active[0] else None

    def states(self, wid):
        """The window manager's states of the window, such as "_NET_WM_STATE_ABOVE"."""
        window = self._x().create_resource_object("window", wid)
        try:
            atoms = self._numbers(window, "_NET_WM_STATE", Xlib.Xatom.ATOM)
        except _GONE:
            return set()
        return {self._x().get_atom_name(atom) for atom in atoms}

    def pixels(self, x, y, width, height):
        """The screen's pixels in a rectangle, as rows of (red, green, blue).

        A rootless Xwayland has no picture of its root window: there the
        picture is put together from the top-level windows' own contents in
        the X server's stacking order, which the compositor keeps in step with
        its own for X windows (Wayland programs' windows do not show in it)."""
        if not self.on_wayland:
            image = self._root().get_image(x, y, width, height, Xlib.X.ZPixmap, 0xFFFFFFFF)
            return self._decoded(image, width, height)
        rows = [[(0, 0, 0)] * width for _ in range(height)]
        for child in self._root().query_tree().children:
            try:
                if child.get_attributes().map_state != Xlib.X.IsViewable:
                    continue
                geometry = child.get_geometry()
                left, top = max(x, geometry.x), max(y, geometry.y)
                right = min(x + width, geometry.x + geometry.width + 2 * geometry.border_width)
                bottom = min(y + height, geometry.y + geometry.height + 2 * geometry.border_width)
                if right <= left or bottom <= top:
                    continue
                image = child.get_image(left - geometry.x - geometry.border_width,
                                        top - geometry.y - geometry.border_width,
                                        right - left, bottom - top, Xlib.X.ZPixmap, 0xFFFFFFFF)
            except _GONE:
                continue
            for row, line in enumerate(self._decoded(image, right - left, bottom - top)):
                rows[top - y + row][left - x:right - x] = line
        return rows

    def _decoded(self, image, width, height):
        x11 = self._x()
        bits = next(f.bits_per_pixel for f in x11.display.info.pixmap_formats if f.depth == image.depth)
        visual = next(v for d in x11.screen().allowed_depths for v in d.visuals if v.visual_id == image.visual)
        order = "little" if x11.display.info.image_byte_order == Xlib.X.LSBFirst else "big"
        data, step = bytes(image.data), bits // 8
        stride = len(data) // height if height else 0
        if step < 3 or stride < width * step:
            raise HarnessError(f"screen grab gave {len(data)} bytes at {bits} bits a pixel for {width}x{height}")
        masks = [(mask, (mask & -mask).bit_length() - 1)
                 for mask in (visual.red_mask, visual.green_mask, visual.blue_mask)]
        rows = []
        for row in range(height):
            line = []
            for col in range(width):
                start = row * stride + col * step
                value = int.from_bytes(data[start:start + step], order)
                line.append(tuple((value & mask) >> shift for mask, shift in masks))
            rows.append(line)
        return rows

    def merge_resources(self, text):
        """Sets X resources as a desktop does at login, such as "Xft.dpi: 192"
        (a desktop scaled to 200 %)."""
        subprocess.run(["xrdb", "-merge"], input=text, text=True, env=self._env, check=True, timeout=30,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def screenshot(self, path, area=None):
        """Saves the screen, or the rectangle area (x, y, width, height) of it, as an image file."""
        if self.on_wayland:
            # No picture of the root window there (see pixels): the pixels go to the image converter.
            left, top, width, height = area or (0, 0, self.width, self.height)
            picture = b"".join(bytes(pixel) for row in self.pixels(left, top, width, height) for pixel in row)
            subprocess.run(["convert", "-size", f"{width}x{height}", "-depth", "8", "rgb:-", path],
                           input=picture, check=True, timeout=30)
            return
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
