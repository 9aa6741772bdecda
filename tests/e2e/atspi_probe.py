#!/usr/bin/python3
"""Asks a running application through AT-SPI what any client may ask, beyond reading its tree.

atspi_probe.py at APP X Y
    Prints what lies at a point of the screen (desktop coordinates) as a client finds it with
    GetAccessibleAtPoint on the application's window, which answers with the deepest object
    there, and that object's parents up to the window: one line an object, role, name and
    description, tab-separated.
atspi_probe.py menu APP SECONDS
    Waits up to SECONDS for a pop-up menu of the application to show, as a screen reader finds
    one that is listed nowhere else, by the focus and state events of its items, and prints its
    items: one line an item, its name and whether it can be chosen ("enabled" or "greyed"),
    tab-separated. A first line "listening" says when the listener is in place.
atspi_probe.py events APP SECONDS
    Prints, for SECONDS, the application's children-changed and focus events as a client hears
    them: kind, the object's path and for children-changed the child's path, tab-separated. A
    first line "listening" says when the listener is in place.
"""
import sys

import pyatspi
from gi.repository import GLib


def find_app(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def path(obj):
    return getattr(obj, "path", None) or "-"


def at(app_name, x, y):
    app = find_app(app_name)
    if app is None or app.childCount == 0:
        print("no application named %r on the bus" % app_name)
        return 1
    window = app.getChildAtIndex(0)
    obj = window.queryComponent().getAccessibleAtPoint(x, y, pyatspi.DESKTOP_COORDS)
    while obj is not None:
        print("%s\t%s\t%s" % (obj.getRoleName(), obj.name, obj.description))
        if obj == window:
            break
        obj = obj.parent
    return 0


def events(app_name, seconds):
    def heard(event):
        try:
            if event.host_application is None or event.host_application.name != app_name:
                return
        except Exception:  # pylint: disable=broad-except
            return
        kind = event.type
        if kind.startswith("object:state-changed:focused") and not event.detail1:
            kind += ":off"
        line = [kind, path(event.source)]
        if kind.startswith("object:children-changed"):
            line.append(path(event.any_data))
        print("\t".join(line), flush=True)

    pyatspi.Registry.registerEventListener(
        heard, "object:children-changed", "focus:", "object:state-changed:focused")
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    GLib.idle_add(lambda: print("listening", flush=True) and False)
    pyatspi.Registry.start()
    return 0


def menu(app_name, seconds):
    found = []

    def heard(event):
        try:
            if event.host_application is None or event.host_application.name != app_name:
                return
            source = event.source
            role = source.getRole()
        except Exception:  # pylint: disable=broad-except
            return
        if role == pyatspi.ROLE_MENU_ITEM:
            source = source.parent
        elif role not in (pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU):
            return
        if found or source is None:
            return
        for item in source:
            states = item.getState()
            usable = states.contains(pyatspi.STATE_ENABLED) and \
                states.contains(pyatspi.STATE_SENSITIVE)
            found.append("%s\t%s" % (item.name, "enabled" if usable else "greyed"))
        print("\n".join(found), flush=True)
        pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(heard, "focus:", "object:state-changed",
                                           "window:", "object:children-changed")
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    GLib.idle_add(lambda: print("listening", flush=True) and False)
    pyatspi.Registry.start()
    return 0 if found else 1


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "menu":
        return menu(sys.argv[2], float(sys.argv[3]))
    if len(sys.argv) == 5 and sys.argv[1] == "at":
        return at(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]))
    if len(sys.argv) == 4 and sys.argv[1] == "events":
        return events(sys.argv[2], float(sys.argv[3]))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
