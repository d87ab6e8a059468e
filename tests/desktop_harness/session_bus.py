"""A D-Bus session bus of the harness's own, and on it, when asked, a mock of
the desktop's notification service that logs every call, or a mock of the
system's time service (the bus then serves as the system bus)."""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

from .processes import HarnessError, base_environment, spawn, stop_process, wait_until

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
        self._time_service = None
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

    # The standard template, with a Notify that answers late when asked to.
    SLOW_TEMPLATE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools",
                                 "notification_service.py")

    def start_notification_service(self, reply_delay=None):
        """Starts the mock service and waits until it owns its name on the bus;
        with reply_delay, each Notify is answered that many seconds late (and
        the service reads nothing else meanwhile)."""
        template = ["--template", "notification_daemon"]
        if reply_delay is not None:
            template = ["--template", self.SLOW_TEMPLATE, "-p", json.dumps({"reply_delay": reply_delay})]
        self._service = spawn([_python_with_dbusmock(), "-m", "dbusmock", *template,
                               "-l", self.log_path], self._env,
                              stderr=open(os.path.join(self.folder, "service.log"), "wb"))
        wait_until(self._service_owns_name, what="the notification service on the bus")

    def _service_owns_name(self, name=SERVICE):
        out = subprocess.run(["dbus-send", "--bus=" + self.address, "--print-reply", "--dest=org.freedesktop.DBus",
                              "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, timeout=10).stdout
        return "boolean true" in out

    TIME_SERVICE = "org.freedesktop.timedate1"

    def start_time_service(self, synchronized):
        """Starts a mock of the system's time service on this bus, which then
        serves as the system bus (system_env); its NTPSynchronized is synchronized."""
        env = dict(self._env, DBUS_SYSTEM_BUS_ADDRESS=self.address)
        self._time_service = spawn([_python_with_dbusmock(), "-m", "dbusmock", "--template", "timedated",
                                    "-p", json.dumps({"NTP": synchronized})], env,
                                   stderr=open(os.path.join(self.folder, "time-service.log"), "wb"))
        wait_until(lambda: self._service_owns_name(self.TIME_SERVICE), what="the time service on the bus")

    def set_time_synchronized(self, synchronized):
        """What the running time service says from now on (its SetNTP sets NTP and NTPSynchronized)."""
        subprocess.run(["dbus-send", "--bus=" + self.address, "--print-reply", "--dest=" + self.TIME_SERVICE,
                        "/org/freedesktop/timedate1", "org.freedesktop.timedate1.SetNTP",
                        "boolean:" + ("true" if synchronized else "false"), "boolean:false"],
                       check=True, stdout=subprocess.DEVNULL, timeout=10)

    def stop_time_service(self):
        stop_process(self._time_service)
        self._time_service = None

    @property
    def system_env(self):
        """The environment that makes this bus the clock's system bus."""
        return {"DBUS_SYSTEM_BUS_ADDRESS": self.address}

    # Each logged call begins with the time the service read it.
    CALL = re.compile(r"^\d{9,}\.\d{3} [A-Z]\w*( |$)")

    def calls(self):
        """Every method call the mock service got, as logged: one string each,
        with the line breaks of a text (a body of several lines) in it."""
        if not os.path.exists(self.log_path):
            return []
        calls = []
        with open(self.log_path, encoding="utf-8") as f:
            lines = f.read().split("\n")
            if lines[-1] == "":
                lines.pop()     # the end of the last call
            for line in lines:
                if self.CALL.match(line) or not calls:
                    calls.append(line)
                else:
                    calls[-1] += "\n" + line
        return [call for call in calls if call.strip()]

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
        stop_process(self._time_service)
        stop_process(self._service)
        stop_process(self._daemon)
        self._service = self._daemon = self._time_service = None
        shutil.rmtree(self._socket_folder, ignore_errors=True)
