'''What a tray host does with a program's tray item, from the command line
(on the system's Python, python3-dbus): reads it, or clicks it or one of its
menu's items. Prints JSON.

  tray_item.py BUS_ADDRESS SERVICE read          {"tooltip": [...], "menu": [item, ...]}
  tray_item.py BUS_ADDRESS SERVICE activate      a click on the icon
  tray_item.py BUS_ADDRESS SERVICE click ID      a click on the menu's item ID

Each menu item: {"id", "label", "enabled", "visible", "separator",
"checkable", "checked", "items": [...]}, as the menu's GetLayout gives it
after the host said it opens the menu (AboutToShow).'''

import json
import sys
import time

import dbus

ITEM_PATH = "/StatusNotifierItem"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"


def plain(value):
    if isinstance(value, (dbus.Array, list)):
        return [plain(v) for v in value]
    if isinstance(value, (dbus.Struct, tuple)):
        return [plain(v) for v in value]
    if isinstance(value, dbus.Boolean):
        return bool(value)
    if isinstance(value, (dbus.Int32, dbus.UInt32, dbus.Int64, dbus.Byte)):
        return int(value)
    if isinstance(value, dbus.String):
        return str(value)
    return value


def menu_item(layout):
    item_id, properties, children = layout
    return {"id": int(item_id),
            "label": str(properties.get("label", "")),
            "enabled": bool(properties.get("enabled", True)),
            "visible": bool(properties.get("visible", True)),
            "separator": properties.get("type", "standard") == "separator",
            "checkable": properties.get("toggle-type", "") == "checkmark",
            "checked": int(properties.get("toggle-state", 0)) == 1,
            "items": [menu_item(child) for child in children]}


def main():
    address, service, command = sys.argv[1:4]
    bus = dbus.bus.BusConnection(address)
    item = bus.get_object(service, ITEM_PATH)
    properties = dbus.Interface(item, dbus.PROPERTIES_IFACE)
    if command == "read":
        menu = bus.get_object(service, properties.Get(ITEM, "Menu"))
        dbus.Interface(menu, MENU).AboutToShow(0)
        _, layout = dbus.Interface(menu, MENU).GetLayout(0, -1, dbus.Array([], signature="s"))
        print(json.dumps({"tooltip": plain(properties.Get(ITEM, "ToolTip")),
                          "title": plain(properties.Get(ITEM, "Title")),
                          "menu": menu_item(layout)["items"]}))
    elif command == "activate":
        dbus.Interface(item, ITEM).Activate(0, 0)
        print("{}")
    elif command == "click":
        menu = bus.get_object(service, properties.Get(ITEM, "Menu"))
        dbus.Interface(menu, MENU).Event(int(sys.argv[4]), "clicked", dbus.Int32(0, variant_level=1),
                                         dbus.UInt32(int(time.time())))
        print("{}")
    else:
        raise SystemExit(f"unknown command {command}")


if __name__ == "__main__":
    main()
