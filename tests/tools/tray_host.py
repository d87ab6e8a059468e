'''A desktop's tray host for python3-dbusmock (--template PATH): the
StatusNotifierWatcher service, with which items and hosts register and which
announces them, with a host of its own already registered. Every
registration is in the mock's log (-l), one call a line.'''

import dbus

BUS_NAME = "org.kde.StatusNotifierWatcher"
MAIN_OBJ = "/StatusNotifierWatcher"
MAIN_IFACE = "org.kde.StatusNotifierWatcher"
SYSTEM_BUS = False


def load(mock, parameters):
    mock.AddProperties(MAIN_IFACE, {
        "RegisteredStatusNotifierItems": dbus.Array([], signature="s"),
        "IsStatusNotifierHostRegistered": dbus.Boolean(True),
        "ProtocolVersion": dbus.Int32(0),
    })
    mock.AddMethods(MAIN_IFACE, [
        ("RegisterStatusNotifierItem", "s", "", f'''
items = self.Get({MAIN_IFACE!r}, "RegisteredStatusNotifierItems")
if args[0] not in items:
    self.Set({MAIN_IFACE!r}, "RegisteredStatusNotifierItems", dbus.Array(list(items) + [args[0]], signature="s"))
self.EmitSignal({MAIN_IFACE!r}, "StatusNotifierItemRegistered", "s", [args[0]])
'''),
        ("RegisterStatusNotifierHost", "s", "", f'''
self.EmitSignal({MAIN_IFACE!r}, "StatusNotifierHostRegistered", "", [])
'''),
    ])
