"""Child processes that cannot outlive the harness, waiting, and an environment
that reaches none of the user's own sessions or files.

Children are started with a parent-death signal, so nothing stays running even
when the harness's process itself is killed."""

import atexit
import contextlib
import ctypes
import os
import signal
import subprocess
import threading
import time

# Program start-up, window mapping and a sanitizer build are all slower than a tick.
PATIENCE = 20.0


class HarnessError(Exception):
    pass


_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)
_live_processes = []


def die_with_parent():
    """For preexec_fn: the child gets SIGKILL when the thread that started it ends."""
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)


def spawn(args, env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kwargs):
    """Starts a child that is killed when this process dies, however it dies.

    Children must be started from the main thread: the parent-death signal
    follows the thread that started them."""
    process = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL, stdout=stdout, stderr=stderr,
                               preexec_fn=die_with_parent, **kwargs)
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
    for process in reversed(_live_processes[:]):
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


_USER_SESSION = ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER", "PULSE_SERVER",
                 "PULSE_CLIENTCONFIG", "PULSE_COOKIE", "PULSE_RUNTIME_PATH", "WINEPREFIX", "XAUTHORITY",
                 "LD_PRELOAD", "FAKETIME", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                 "DBUS_SYSTEM_BUS_ADDRESS")


def base_environment(home):
    """An environment that reaches none of the user's own sessions or files."""
    env = {key: value for key, value in os.environ.items() if key not in _USER_SESSION}
    runtime = os.path.join(home, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_CACHE_HOME=os.path.join(home, "cache"), XDG_DATA_HOME=os.path.join(home, "data"),
               NO_AT_BRIDGE="1", LC_ALL="C.UTF-8",
               # No session bus here: without an address, a D-Bus client may start
               # a bus of its own for the display, which would outlive the harness.
               DBUS_SESSION_BUS_ADDRESS="disabled:",
               # Nor the machine's system bus: its time service would tell the
               # clock whether this machine's clock is synchronised.
               DBUS_SYSTEM_BUS_ADDRESS="disabled:",
               # Nor the machine's speech service, which would speak to the
               # user's own sound server: the clock's speech finds no service
               # there and speaks on its own.
               SPEECHD_ADDRESS="unix_socket:" + os.path.join(runtime, "no-speech-service.sock"))
    return env
