"""What a screen reader sees of the clock: the desktop's accessibility bus
(at-spi2-core) on a private session bus, and the tree of accessible objects
that a program shows there, read through pyatspi.

pyatspi is the system's (python3-pyatspi): an interpreter without it runs the
reading in the system's python3 (python3 -m desktop_harness.accessibility),
which prints the tree as JSON."""

import json
import os
import subprocess
import sys

from .processes import HarnessError, spawn, stop_process, wait_until

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY = "/usr/libexec/at-spi2-registryd"

# What a screen reader hears of a change of a name, a description or a text.
NAME_EVENTS = ("object:property-change:accessible-name", "object:property-change:accessible-description",
               "object:text-changed")

# What a Qt program needs in its environment to show itself on the bus,
# whether or not a screen reader has said it runs.
ACCESSIBLE_PROGRAM_ENV = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "NO_AT_BRIDGE": "0"}


def _python_with_pyatspi():
    for python in (sys.executable, "/usr/bin/python3"):
        if subprocess.run([python, "-c", "import pyatspi"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0:
            return python
    raise HarnessError("python3-pyatspi is not installed")


class AccessibilityBus:
    """The accessibility bus of a SessionBus (started): its launcher, which
    the session bus knows as org.a11y.Bus, and the registry on it that lists
    the programs shown there."""

    def __init__(self, session_bus, display):
        self.session_bus = session_bus
        self.env = dict(session_bus._env, DISPLAY=display)
        self._launcher = None
        self._registry = None

    def start(self):
        folder = self.session_bus.folder
        self._launcher = spawn([BUS_LAUNCHER, "--launch-immediately"], self.env,
                               stderr=open(os.path.join(folder, "at-spi-bus.log"), "wb"))
        wait_until(lambda: self.session_bus._service_owns_name("org.a11y.Bus"),
                   what="the accessibility bus launcher on the session bus")
        self._registry = spawn([REGISTRY], self.env,
                               stderr=open(os.path.join(folder, "at-spi-registry.log"), "wb"))
        return self

    def stop(self):
        stop_process(self._registry)
        stop_process(self._launcher)
        self._registry = self._launcher = None

    def application(self, pid):
        """The accessible tree of the program with that process id, as nested
        dicts (role, name, description, states, children), or None while the
        program is not on the bus."""
        return json.loads(self._run_reader("tree", str(pid)))

    def events(self, pid, seconds, kinds=NAME_EVENTS):
        """The events of those kinds that the program sends in the next
        seconds, each as a dict (type, role and name of its source, and the
        new value the event carries), in the order they came."""
        out = self._run_reader("listen", str(pid), str(seconds), *kinds, timeout=seconds + 60)
        return json.loads(out)

    def _run_reader(self, *args, timeout=60):
        out = subprocess.run([_python_with_pyatspi(), "-m", "desktop_harness.accessibility", *args],
                             env=self.env, cwd=os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=timeout)
        if out.returncode != 0:
            raise HarnessError(f"the accessibility reader failed:\n{out.stderr[-4000:]}")
        return out.stdout

    def wait_for_application(self, pid, condition=lambda tree: True, what="the program on the accessibility bus"):
        """The program's tree, once it is on the bus and condition(tree) holds."""
        def read():
            tree = self.application(pid)
            return tree if tree is not None and condition(tree) else None
        return wait_until(read, interval=0.2, what=what)


def walk(tree, path=()):
    """Every object of a tree with the roles of its ancestors and itself."""
    here = path + (tree["role"],)
    yield here, tree
    for child in tree["children"]:
        yield from walk(child, here)


def windows(tree):
    """The program's top-level windows (the children of the application)."""
    return tree["children"]


def find(tree, role=None, name=None):
    """The objects of a tree with that role and (when given) that name."""
    return [node for _, node in walk(tree) if (role is None or node["role"] == role)
            and (name is None or node["name"] == name)]


def _role(accessible):
    """The accessible's role by pyatspi's own names ("push button"): the
    names at-spi2-core gives changed across its releases (2.56 says "button")."""
    import pyatspi
    role = accessible.getRole()
    return pyatspi.role.ROLE_NAMES.get(role) or accessible.getRoleName()


def _read_tree(pid):
    """Runs in an interpreter with pyatspi."""
    import pyatspi

    def node(accessible, depth):
        states = accessible.getState()
        item = {"role": _role(accessible), "name": accessible.name or "",
                "description": accessible.description or "",
                "states": sorted(pyatspi.stateToString(state) for state in states.getStates()),
                "children": []}
        if depth < 40:
            for index in range(accessible.childCount):
                child = accessible.getChildAtIndex(index)
                if child is not None:
                    item["children"].append(node(child, depth + 1))
        return item

    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        try:
            if application is not None and application.get_process_id() == pid:
                return node(application, 0)
        except Exception:   # an application that left the bus meanwhile
            continue
    return None


def _listen(pid, seconds, kinds):
    """Runs in an interpreter with pyatspi."""
    import pyatspi
    from gi.repository import GLib

    heard = []

    def event_heard(event):
        try:
            if event.host_application is None or event.host_application.get_process_id() != pid:
                return
            source = event.source
            heard.append({"type": event.type, "role": _role(source), "name": source.name or "",
                          "value": event.any_data if isinstance(event.any_data, (str, int)) else None})
        except Exception:   # a source that is gone already
            pass

    pyatspi.Registry.registerEventListener(event_heard, *kinds)
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    return heard


if __name__ == "__main__":
    if sys.argv[1] == "tree":
        print(json.dumps(_read_tree(int(sys.argv[2]))))
    else:
        print(json.dumps(_listen(int(sys.argv[2]), float(sys.argv[3]), sys.argv[4:])))
