#!/usr/bin/python3
"""A stand-in for a window manager that sees what a real one reads when a window asks to be
mapped: it takes the map requests of the X server's root window and, for each, prints the
window's _NET_WM_STATE atoms on a line and maps it, until it is ended. "ready" on a line of its
own says that it holds the requests; moves and resizes are passed on as asked. The server holds
each window unmapped until this program maps it, so it never reads a state too late."""
import sys

from Xlib import X, Xatom, display as xdisplay, error as xerror


def main():
    connection = xdisplay.Display()
    root = connection.screen().root
    caught = xerror.CatchError(xerror.BadAccess)
    root.change_attributes(event_mask=X.SubstructureRedirectMask, onerror=caught)
    connection.sync()
    if caught.get_error():
        return 2  # another window manager holds the requests
    state = connection.intern_atom("_NET_WM_STATE")
    print("ready", flush=True)
    while True:
        event = connection.next_event()
        if event.type == X.ConfigureRequest:
            asked = {name: getattr(event, name) for name, bit in (
                ("x", X.CWX), ("y", X.CWY), ("width", X.CWWidth), ("height", X.CWHeight))
                if event.value_mask & bit}
            event.window.configure(**asked)
            connection.flush()
        elif event.type == X.MapRequest:
            reply = event.window.get_full_property(state, Xatom.ATOM)
            atoms = reply.value if reply else []
            print("states:" + "".join(" " + connection.get_atom_name(a) for a in atoms),
                  flush=True)
            event.window.map()
            connection.flush()


if __name__ == "__main__":
    sys.exit(main())
