#!/usr/bin/python3
"""Prints what a screen reader sees of a running application through AT-SPI: one line for each
object, indented by depth, with its role, name, states and extents on the screen, tab-separated.

atspi_tree.py APP [--until REGEX] [--timeout SECONDS]

With --until, reads the tree again until one of its lines matches REGEX, and fails if none does
in time; the tree printed is the last one read.
"""
import argparse
import re
import sys
import time

import pyatspi


def find_app(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def lines(obj, depth=0):
    states = " ".join(sorted(pyatspi.stateToString(s) for s in obj.getState().getStates()))
    try:
        e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        extents = "%d,%d %dx%d" % (e.x, e.y, e.width, e.height)
    except NotImplementedError:
        extents = "-"
    yield "%s%s\t%s\t%s\t%s" % ("  " * depth, obj.getRoleName(), obj.name, states, extents)
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield from lines(child, depth + 1)


def read_tree(name):
    # An application that is still starting, or an object that goes away while it is read, shows
    # as an error of the bus: that read counts as not yet there.
    try:
        app = find_app(name)
        return list(lines(app)) if app is not None else []
    except Exception as error:  # pylint: disable=broad-except
        return ["# %s" % error]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("app", help="the application's name on the bus (Qt: its executable's)")
    parser.add_argument("--until", help="a regular expression that a line must match")
    parser.add_argument("--timeout", type=float, default=10.0)
    args = parser.parse_args()
    pattern = re.compile(args.until or "")
    deadline = time.monotonic() + args.timeout
    while True:
        tree = read_tree(args.app)
        if tree and not tree[0].startswith("#") and any(pattern.search(l) for l in tree):
            print("\n".join(tree))
            return 0
        if time.monotonic() >= deadline:
            print("\n".join(tree) or "no application named %r on the bus" % args.app)
            return 1
        time.sleep(0.2)


if __name__ == "__main__":
    sys.exit(main())
