"""The homes of the cases: the game and the desktop each keep their settings in a home of their
own, never in the home of whoever runs the tests, whose window manager's rules or fonts would
change what the cases see."""
import os

from desktops import XDG_FOLDERS
from marks import on


def environ_of(pid):
    """The environment a process started with."""
    with open("/proc/%d/environ" % pid, "rb") as environ:
        pairs = environ.read().decode(errors="replace").split("\0")
    return dict(pair.split("=", 1) for pair in pairs if "=" in pair)


@on("openbox", "weston")
def test_own_home(where, launch, artifacts):
    game = launch()
    started = [("the game", game.process, artifacts.home)] + [
        (name, process, where.desktop.home) for name, process in where.desktop.processes.started]
    for name, process, home in started:
        env = environ_of(process.pid)
        assert env.get("HOME") == home and home != os.environ.get("HOME"), \
            "%s has the home %s, not %s" % (name, env.get("HOME"), home)
        for variable, folder in XDG_FOLDERS.items():
            assert env.get(variable) == os.path.join(home, folder), \
                "%s has %s=%s" % (name, variable, env.get(variable))
