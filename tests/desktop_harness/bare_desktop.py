"""A desktop that manages no window: it names itself as a window manager does
and says it supports window states but neither keeping windows above others
nor telling which window has the focus. Runs until it is stopped."""

import signal
import sys

try:
    import Xlib.display
except ImportError:
    # As in desktop.py: python3-xlib is installed for the system's interpreter.
    sys.path.append("/usr/lib/python3/dist-packages")
    import Xlib.display
import Xlib.X
import Xlib.Xatom

NAME = "bare"


def main():
    display = Xlib.display.Display()
    root = display.screen().root
    atom = display.intern_atom
    check = root.create_window(-1, -1, 1, 1, 0, display.screen().root_depth)
    for window in (root, check):
        window.change_property(atom("_NET_SUPPORTING_WM_CHECK"), Xlib.Xatom.WINDOW, 32, [check.id])
    check.change_property(atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, NAME.encode())
    root.change_property(atom("_NET_SUPPORTED"), Xlib.Xatom.ATOM, 32,
                         [atom("_NET_SUPPORTING_WM_CHECK"), atom("_NET_WM_NAME"), atom("_NET_WM_STATE")])
    display.sync()
    signal.sigwait({signal.SIGTERM, signal.SIGINT})


if __name__ == "__main__":
    signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM, signal.SIGINT})
    main()
