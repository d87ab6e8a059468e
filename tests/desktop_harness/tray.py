"""A tray host of the harness's own on a SessionBus: the watcher service that
tray items register with (tests/tools/tray_host.py, through python3-dbusmock),
and what a host does with an item: read its tooltip and menu, click it or
one of its menu's items (tests/tools/tray_item.py)."""

import json
import os
import re
import subprocess

from .processes import HarnessError, spawn, stop_process, wait_until
from .session_bus import _python_with_dbusmock

_TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools")


class TrayHost:
    SERVICE = "org.kde.StatusNotifierWatcher"
    REGISTRATION = re.compile(r'^\S+ RegisterStatusNotifierItem "([^"]*)"$')

    def __init__(self, bus):
        self.bus = bus
        self.log_path = None
        self._process = None
        self._runs = 0

    def start(self):
        """Starts the watcher, with a host registered, and waits until it owns its name."""
        self._runs += 1
        self.log_path = os.path.join(self.bus.folder, f"tray-host-{self._runs}.log")
        self._python = _python_with_dbusmock()
        self._process = spawn([self._python, "-m", "dbusmock", "--template", os.path.join(_TOOLS, "tray_host.py"),
                               "-l", self.log_path], self.bus._env,
                              stderr=open(os.path.join(self.bus.folder, f"tray-host-{self._runs}.err"), "wb"))
        wait_until(lambda: self.bus._service_owns_name(self.SERVICE), what="the tray host on the bus")
        return self

    def stop(self):
        stop_process(self._process)
        self._process = None

    def registered(self):
        """The bus names of the items that registered with this run of the watcher, in order."""
        if not self.log_path or not os.path.exists(self.log_path):
            return []
        with open(self.log_path, encoding="utf-8") as f:
            return [match.group(1) for match in map(self.REGISTRATION.match, f.read().splitlines()) if match]

    def wait_for_item(self, timeout=10):
        """The bus name of the first item that registers."""
        return wait_until(lambda: (self.registered() or [None])[0], timeout=timeout,
                          what="a tray item to register with the watcher")

    def _item(self, service, *command):
        done = subprocess.run([self._python, os.path.join(_TOOLS, "tray_item.py"), self.bus.address, service,
                               *command], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=30)
        if done.returncode != 0:
            raise HarnessError(f"tray_item.py {' '.join(command)}: {done.stderr.strip()}")
        return json.loads(done.stdout)

    def read(self, service):
        """The item's tooltip (icon name, pictures, title, text) and its menu, after AboutToShow."""
        return self._item(service, "read")

    def activate(self, service):
        self._item(service, "activate")

    def click(self, service, item_id):
        self._item(service, "click", str(item_id))


def menu_entry(menu, label):
    """The menu item whose label, its mnemonic marks taken out, is label."""
    for entry in menu:
        if entry["label"].replace("_", "") == label:
            return entry
    raise HarnessError(f"no {label!r} in the tray menu: {[entry['label'] for entry in menu]}")
