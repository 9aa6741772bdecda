#!/usr/bin/python3
"""Asks a running application through AT-SPI what any client may ask, beyond reading its tree.

atspi_probe.py at APP X Y
    Prints what lies at a point of the screen (desktop coordinates) as a client finds it with
    GetAccessibleAtPoint on the application's window, which answers with the deepest object
    there, and that object's parents up to the window: one line an object, role, name and
    description, tab-separated.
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


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "at":
        return at(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]))
    if len(sys.argv) == 4 and sys.argv[1] == "events":
        return events(sys.argv[2], float(sys.argv[3]))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
