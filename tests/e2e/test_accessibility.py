"""What a screen reader gets of the game: its objects on the accessibility bus, the events a
client hears, and what Orca says. Each case runs the game in a D-Bus session of its own, where
the accessibility bus starts when the first client asks for it."""
import os
import re
import shutil
import subprocess

import pytest

from desktops import clean_env
from marks import on
from orca import Orca
from test_keyboard import await_active
from wait import until

HERE = os.path.dirname(os.path.abspath(__file__))

# Each piece at home as a screen reader names it, in the order of the design's places.
NAMES_AT_HOME = [
    "big square, column 1, row 1, 0 moves",
    "small square, column 1, row 3",
    "small square, column 2, row 3",
    "flat bar, column 3, row 2",
    "flat bar, column 3, row 1",
    "flat bar, column 3, row 4",
    "flat bar, column 3, row 5",
    "upright bar, column 1, row 4",
    "upright bar, column 2, row 4",
]


class Bus:
    """The game's objects as a client reads them: atspi_tree.py and atspi_probe.py, run on the
    case's session bus."""

    def __init__(self, where, session_env, artifacts):
        self.env = clean_env(artifacts.home, DISPLAY=where.desktop.display, **session_env)
        self.artifacts = artifacts
        self.tree = []

    def read_tree(self, until_line):
        done = subprocess.run(["/usr/bin/python3", os.path.join(HERE, "atspi_tree.py"),
                               "quervalsk", "--until", until_line], env=self.env,
                              stdout=subprocess.PIPE, text=True)
        with open(self.artifacts.path(".tree"), "w") as kept:
            kept.write(done.stdout)
        self.tree = done.stdout.splitlines()
        assert done.returncode == 0, "no line %r in the tree:\n%s" % (until_line, done.stdout)
        return self.tree

    def item(self, name):
        """The line of the list item with this name, or None."""
        return next((line for line in self.tree if ("list item\t%s\t" % name) in line), None)

    def listen(self, kind, seconds, stopped_at_end):
        """Starts atspi_probe.py KIND on the game for SECONDS and waits until it listens; returns
        the listener and a function that reads the lines it has printed so far."""
        path = self.artifacts.path("." + kind)
        with open(path, "w") as out:
            listener = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "atspi_probe.py"),
                                         kind, "quervalsk", str(seconds)], env=self.env,
                                        stdout=out)
        stopped_at_end.append(listener)

        def printed():
            with open(path) as lines:
                return lines.read().splitlines()
        assert until(lambda: "listening" in printed(), timeout=5), "the listener did not start"
        return listener, printed

    def at_point(self, x, y):
        done = subprocess.run(["/usr/bin/python3", os.path.join(HERE, "atspi_probe.py"), "at",
                               "quervalsk", str(x), str(y)], env=self.env,
                              stdout=subprocess.PIPE, text=True)
        return done.stdout.splitlines()


def expect_piece(bus, game, name, left, top, width, height):
    item = bus.item(name)
    assert item is not None, "no list item named \"%s\"" % name
    extents = "%d,%d %dx%d" % (game.x(left), game.y(top), width // 15, height // 15)
    got = item.split("\t")[-1]
    assert got == extents, "\"%s\" stands at %s on the screen, not at %s" % (name, got, extents)


def check_swap(lines):
    """The events a client heard while the focused piece slid: the new object is added, takes
    the focus, and only then is the old one removed; nothing after that speaks of the old
    one."""
    heard = "\n".join(lines)
    events = [line.split("\t") for line in lines]
    adds = [(n, e) for n, e in enumerate(events) if e[0] == "object:children-changed:add"]
    assert adds, "no object added: " + heard
    added = adds[-1][1][2]
    n_add = [n for n, e in adds if e[2] == added][-1]
    focuses = [n for n, e in enumerate(events) if e[0].startswith("focus:") and e[1] == added]
    removes = [(n, e) for n, e in enumerate(events) if e[0] == "object:children-changed:remove"]
    assert focuses and removes, "no focus on %s or no removal: %s" % (added, heard)
    n_focus, (n_remove, removal) = focuses[-1], removes[-1]
    removed = removal[2]
    assert n_add < n_focus < n_remove, "added, focused and removed out of order: " + heard
    assert removed != added, "the new object removed: " + heard
    later = [e for e in events[n_remove + 1:] if removed in e[1:3]]
    assert not later, "events for %s after its removal: %s" % (removed, heard)


@on("openbox")
def test_atspi(where, session_env, launch, artifacts, stopped_at_end):
    game = launch(env=dict(session_env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    bus = Bus(where, session_env, artifacts)
    tree = bus.read_tree("list item\t")
    assert any(re.match(r"^  frame\tQuervalsk\tactive ", line) for line in tree), \
        "no active window named Quervalsk"
    items = [line for line in tree if "list item\t" in line]
    assert len(items) == 9, "not nine pieces: %s" % items
    for name, place in zip(NAMES_AT_HOME, game.design.pieces):
        expect_piece(bus, game, name, *place)
    item = bus.item("big square, column 1, row 1, 0 moves")
    assert re.search(r"\t.*focusable focused ", item), \
        "the big square has not the focus at start: " + item
    # One focused object at a time: the client area that holds the pieces is not it.
    filler = next((line for line in tree if re.match(r"^ *filler\t", line)), None)
    assert filler is not None, "no client area"
    states = filler.split("\t")[2].split()
    assert "focusable" in states, "the client area is not focusable: " + filler
    assert "focused" not in states, "the client area claims the focus: " + filler
    await_active(game, "at start")
    # What every client hears while the focused flat bar slides and is renamed: the new object
    # added, the focus on it, and only then the old one removed.
    listener, heard = bus.listen("events", 4, stopped_at_end)
    for key in ("Tab", "Tab", "Down"):
        game.screen.key(key)
    bus.read_tree("list item\tflat bar, column 3, row 3\t")
    assert listener.wait(10) == 0, "no events heard: %s" % heard()
    check_swap([line for line in heard() if line != "listening"])
    # What lies at a point is what the eye sees: a piece, or over it the open help.
    chain = bus.at_point(game.x(1147), game.y(1147))
    assert chain and chain[0].startswith("list item\tbig square, column 1, row 1, "), \
        "no big square at its centre: %s" % chain
    # A client other than Orca reads the ways a piece can slide and the free cells there too.
    assert chain[0].endswith(", 1 move\tCannot slide. Free cells: column 3, row 2 and column 4, "
                             "row 2."), "no description of the big square: %s" % chain[0]
    game.screen.key("F1")
    chain = until(lambda: bus.at_point(game.x(1147), game.y(1147)),
                  lambda chain: any(line.startswith("panel\t") for line in chain), interval=0.1)
    assert any(line.startswith("panel\t") for line in chain), \
        "the open help is not at the big square's centre: %s" % chain
    assert not any(line.startswith("list item\t") for line in chain), \
        "a hidden piece at a point of the help: %s" % chain
    game.screen.key("Escape")
    bus.read_tree("list item\tflat bar, column 3, row 3\t")
    flat_bar = game.design.pieces[3]
    expect_piece(bus, game, "flat bar, column 3, row 3", *game.design.cell(2, 2), *flat_bar[2:])
    item = bus.item("flat bar, column 3, row 3")
    assert re.search(r"\t.*focusable focused ", item), "the focus left the flat bar: " + item
    expect_piece(bus, game, "big square, column 1, row 1, 1 move", *game.design.pieces[0])


@pytest.fixture
def orca(where, session_env, artifacts):
    folder = artifacts.path(".orca")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    reader = Orca(folder, where.desktop.display, session_env)
    try:
        reader.start()
        yield reader
    finally:
        reader.stop()


def expect_description(orca, name, description):
    """Right after its name, a piece says what it says of itself: a hint, which ways it can
    slide and where the free cells are."""
    def right_after():
        lines = orca.speech()
        return any(name in line and description in following
                   for line, following in zip(lines, lines[1:]))
    assert until(right_after, timeout=15, interval=0.1), "\"%s\" not right after \"%s\": %s" % (
        description, name, "\n".join(orca.speech()) or "nothing")


@on("openbox")
def test_orca(session_env, orca, launch):
    orca.set_mark()
    game = launch(env=session_env)
    orca.expect_speech("Quervalsk", "Orca names the window")
    orca.expect_speech("big square, column 1, row 1, 0 moves", "and the big square with the focus")
    expect_description(orca, "big square, column 1, row 1, 0 moves",
                       "Cannot slide. Free cells: column 3, row 3 and column 4, row 3.")
    await_active(game, "at start")
    for key, pattern, what, description in [
            ("Tab", "flat bar, column 3, row 1", "Tab: the piece it reaches", None),
            ("Tab", "flat bar, column 3, row 2", "Tab again",
             "Can slide down. Free cells: column 3, row 3 and column 4, row 3."),
            ("Down", "flat bar, column 3, row 3", "Down: the piece's new place",
             "Can slide up. Free cells: column 3, row 2 and column 4, row 2."),
            ("F1", "read only text", "F1: the text box", None),
            ("Down", "'Quervalsk'", "Down: the next line of the rules", None),
            ("Down", "blank", "and the next, an empty one", None),
            ("Down", "Ziel des Spieles ist es", "and the next", None),
            ("Escape", "flat bar, column 3, row 3", "Escape: back on the flat bar", None),
            ("ctrl+z", "flat bar, column 3, row 2", "Ctrl+Z: the piece back in its old place",
             "Can slide down. Free cells: column 3, row 3 and column 4, row 3."),
            ("ctrl+y", "flat bar, column 3, row 3", "Ctrl+Y: and in its new one again", None),
            ("ctrl+z", "flat bar, column 3, row 2", "Ctrl+Z: the board as new again", None),
            ("h", "small square, column 2, row 3", "H: the piece it names, with the focus",
             "Slide right. 63 moves left at best. Can slide right."),
            ("h", "small square, column 2, row 3", "H again, the piece already with the focus",
             "Slide right. 63 moves left at best."),
            # The hint stands for as long as the board does.
            ("Down", "small square, column 2, row 3", "Down, which slides nothing: heard",
             "Cannot slide down. Slide right. 63 moves left at best. Can slide right."),
            ("Down", "small square, column 2, row 3", "and heard again", "Cannot slide down.")]:
        orca.set_mark()
        game.screen.key(key)
        orca.expect_speech(pattern, what)
        if description:
            expect_description(orca, pattern, description)
    # Qt gives a screen reader a tenth of a second to pass on each key, warns when it takes
    # longer (and once more when its late answer comes), and hands the key on all the same.
    slow = game.forget_printed(r"^QSpiApplication::(keyEventError|notifyKeyboardListenerCallback "
                               r"with no queued key called)")
    print("note: Qt's warnings of a slow screen reader: %d" % slow)


@on("openbox")
def test_orca_german(session_env, orca, launch):
    """The hint and a blocked arrow in the desktop's language, German here."""
    orca.set_mark()
    game = launch(env=dict(session_env, LANGUAGE="de", LANG="de_DE.UTF-8"))
    orca.expect_speech("großes Quadrat, Spalte 1, Zeile 1, 0 Züge", "the big square with the focus")
    await_active(game, "at start")
    for key, pattern, what, description in [
            ("h", "kleines Quadrat, Spalte 2, Zeile 3", "H: the piece it names",
             "Nach rechts verschieben. Noch mindestens 63 Züge. Lässt sich nach rechts "
             "verschieben."),
            ("Down", "kleines Quadrat, Spalte 2, Zeile 3", "Down, which slides nothing",
             "Lässt sich nicht nach unten verschieben.")]:
        orca.set_mark()
        game.screen.key(key)
        orca.expect_speech(pattern, what)
        expect_description(orca, pattern, description)
    # The menu: each command with its key, in German, as the arrows go through it.
    game.screen.key("Right")
    orca.expect_speech("kleines Quadrat, Spalte 4, Zeile 3", "Right: the small square has slid")
    for key, pattern, what in [
            ("Menu", r"Tipp\s+H", "the menu key: the menu on its first command"),
            ("Down", r"Rückgängig\s+Strg\+Z", "Down: the next command, with its key"),
            ("Down", r"Hilfe\s+F1", "Down: past the greyed Redo"),
            ("Down", r"Neues Spiel", "Down: a command without a key")]:
        orca.set_mark()
        game.screen.key(key)
        orca.expect_speech(pattern, what)
    game.screen.key("Escape")
    game.forget_printed(r"^QSpiApplication::(keyEventError|notifyKeyboardListenerCallback "
                        r"with no queued key called)")


MENU_HEARD = {
    "en": ["Hint\tH\tenabled", "Undo\tCtrl+Z\tenabled", "Redo\tCtrl+Shift+Z\tgreyed",
           "Help\tF1\tenabled", "New game\tenabled", "Exit\tenabled"],
    "de": ["Tipp\tH\tenabled", "Rückgängig\tStrg+Z\tenabled",
           "Wiederholen\tStrg+Umschalt+Z\tgreyed", "Hilfe\tF1\tenabled",
           "Neues Spiel\tenabled", "Beenden\tenabled"],
}


@on("openbox")
@pytest.mark.parametrize("language", ["en", "de"])
def test_menu_heard(where, session_env, launch, artifacts, stopped_at_end, language):
    """A client finds the menu by the events it raises as it opens, as Orca does, since Qt lists
    no open menu among the application's children: each command with its key, in the desktop's
    language, and which can be chosen now."""
    env = dict(session_env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    if language == "de":
        env.update(LANGUAGE="de", LANG="de_DE.UTF-8")
    game = launch(env=env)
    bus = Bus(where, session_env, artifacts)
    bus.read_tree("list item\t")
    await_active(game, "at start")
    # A move, so that Undo can be chosen and Redo not.
    game.screen.key("Tab")
    game.screen.key("Tab")
    game.screen.key("Down")
    bus.read_tree("list item\t%s\t" % {"en": "flat bar, column 3, row 3",
                                         "de": "liegender Balken, Spalte 3, Zeile 3"}[language])
    listener, printed = bus.listen("menu", 10, stopped_at_end)
    game.screen.key("Menu")
    assert listener.wait(15) == 0, "no menu heard: %s" % printed()
    assert printed()[1:] == MENU_HEARD[language]
    game.screen.key("Escape")
