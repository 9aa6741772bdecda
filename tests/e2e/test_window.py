"""The window as a window manager or a compositor sees it: dragged by its background, slow and
fast, across monitors, and the properties it carries on X."""
import os
import subprocess

from Xlib import Xatom

from game import GREY, TouchScreen
from marks import on
from screen import Screen
from test_menu import MARGIN, menu_box
from wait import pace, until

HERE = os.path.dirname(os.path.abspath(__file__))
# The window as a player measures it: 300 by 375 pixels (a client area of 4440 by 5565 twips, 15
# to a pixel, in a frame of 2), first shown at 264, 223 (3960, 3345 twips).
WINDOW_SIZE = (300, 375)
DESIGN_PLACE = (264, 223)

@on("bare", "openbox", "weston", "weston-xwayland", "mutter", "mutter-xwayland", "kwin",
    "kwin-xwayland")
def test_window_drag(where, launch):
    game = launch()
    before = game.place
    game.drag(game.design.margin, (3060, 1560), button=3)
    still = until(game.read_place, lambda place: place != before, timeout=0.5)
    assert still == before, "a right-button drag moved the window from %s to %s" % (before, still)
    # 100 by 50 pixels, in five moves of 20 by 10.
    if where.desktop.moves_from_hand_over and where.client == "wayland":
        # Some compositors move a Wayland window by the pointer's travel from the moment they
        # take the drag over, which the first move of the drag brings about.
        game.drag_window(game.design.margin, (1560, 810), (before[0] + 80, before[1] + 40),
                         "the window follows the pointer by 100,50 less the first move, 20,10")
    else:
        game.drag_window(game.design.margin, (1560, 810), (before[0] + 100, before[1] + 50),
                         "the window follows the pointer by 100,50")


@on("kwin")
def test_finger(launch):
    # A finger on a touch screen, the only one a compositor here delivers: a drag of a piece
    # slides it, and a drag of the grey is handed to KWin, which moves the window by the finger's
    # travel from the moment it takes over, as it does the pointer's.
    game = launch()
    touch = TouchScreen(game)
    try:
        touch.drag((1687, 2767), (2400, 2767))  # piece 2, right
        game.await_colour(game.cell(1, 2), GREY, "a finger's drag slid piece 2 off its cell")
        game.expect_colour((game.cell(3, 2)[0], 2350), game.olive,
                           "piece 2 stands at the right edge")
        before = game.read_place()
        touch.drag_window(game.design.margin, (1560, 810), (before[0] + 80, before[1] + 40),
                          "the window follows the finger by 100,50 less the first move, 20,10")
        # A finger held still on the grey opens the menu at the finger, as a right click does;
        # lifting it chooses nothing.
        corner = game.point(MARGIN)
        touch.down(0, MARGIN)
        assert menu_box(game, corner) is not None, "a finger held on the grey opens no menu"
        touch.up(0)
        pace(0.3)
        assert menu_box(game, corner) is not None, "the menu goes as the finger lifts"
        game.expect_colour(game.cell(1, 2), GREY, "lifting the finger chose nothing")
    finally:
        touch.close()


@on("two-monitors")
def test_window_drag_across_monitors(launch):
    # At a scale of 2 on the left of two monitors, the window stands at the right edge of the
    # left one; a drag of 640 by 40 pixels carries the pointer onto the right one, and the window
    # with it, exactly.
    game = launch(scale=2)
    x, y = game.place
    game.drag_window(game.design.margin, (4860, 360), (x + 640, y + 40),
                     "the window follows the pointer by 640,40 across the monitors")


# Drags as quick as a flick of the wrist, a hundred moves with at most a millisecond between them
# (x, y, microseconds between moves). A window that lags behind the pointer does so only now and
# then, hence thirty drags; each five add up to nothing, so the window stays on the screen.
FAST_DRAGS = [(137, 61, 0), (-83, 149, 50), (211, -97, 100), (-175, -38, 200), (-90, -75, 500),
              (-120, 140, 1000), (95, -60, 500), (180, 90, 100), (-70, -110, 50), (-85, -60, 0)]


@on("openbox")
def test_fast_drags(launch):
    game = launch()
    failures = []
    for dx, dy, pause in FAST_DRAGS * 3:
        x, y = game.place
        game.fastdrag((60, 60), dx, dy, 100, pause)
        expected = (x + dx, y + dy)
        got = until(game.read_place, lambda place: place == expected)
        if got != expected:
            failures.append("a fast drag by %d,%d left the window at %s, not %s" % (
                dx, dy, got, expected))
    assert not failures, "fast drags left the window off the pointer:\n" + "\n".join(failures)


@on("weston", "weston-xwayland", "kwin-xwayland")
def test_fast_flick(launch):
    # A click arms piece 5, which cannot slide on a click; then a quick flick drags the window
    # from the grey gap beside it, 12 pixels right in three moves with no pause, across piece 5.
    # The moves after the first can reach the game after the window system has taken the drag
    # over, and must slide nothing. They do so only now and then, hence five flicks.
    game = launch()
    for flick in range(1, 6):
        game.click((2400, 4280))
        game.fastdrag((2235, 3800), 12, 0, 3, 0)
        game.expect_steady([(game.cell(2, 2), GREY, "flick %d: piece 5 has not come up" % flick)],
                           0.3)
        # The move the window system took over ends with the release. Now and then KWin 5.27
        # goes on moving the window with no button held, until the next click; then the pointer
        # move that comes with each screenshot carries the window off the screen.
        assert game.read_place() is not None, \
            "flick %d: the window went on moving after the flick's release" % flick
        game.snap()
        game.expect_colour(game.cell(2, 2), GREY, "flick %d: piece 5 has not come up" % flick)
        game.expect_colour(game.cell(2, 3), game.olive, "flick %d: piece 5 is at home" % flick)
    game.expect_home_layout()


@on("bare")
def test_window_properties(launch):
    game = launch()
    screen, window = game.screen, game.window
    states = screen.states(window)
    assert "_NET_WM_STATE_SKIP_TASKBAR" in states, "not kept off the taskbar: %s" % states
    # Motif hints: flags 2 (decorations given), decorations 0 (none at all).
    motif = screen.property(window, "_MOTIF_WM_HINTS")
    assert motif is not None and motif[0] == 2 and motif[2] == 0, \
        "the window manager may decorate the window: _MOTIF_WM_HINTS %s" % (motif,)
    hints = window.get_wm_normal_hints()
    sizes = ((hints.min_width, hints.min_height), (hints.max_width, hints.max_height))
    assert sizes == (WINDOW_SIZE,) * 2, "resizable: minimum and maximum %s" % (sizes,)
    icons, icon = [], screen.property(window, "_NET_WM_ICON", Xatom.CARDINAL)
    while icon is not None and len(icon) >= 2:
        icons.append((icon[0], icon[1]))
        icon = icon[2 + icon[0] * icon[1]:]
    assert (23, 28) in icons, "no 23 x 28 icon among %s" % icons
    assert game.place == DESIGN_PLACE, \
        "first shown at %s, not at the design position %s" % (game.place, DESIGN_PLACE)


@on("openbox", "weston-xwayland", "mutter-xwayland", "kwin-xwayland")
def test_taskbar_state(where, launch):
    # On plain X11 the window keeps off the taskbar and the pager. Under Xwayland the
    # compositor's shell lists windows as it decides, and GNOME Shell would list one that skips
    # the taskbar nowhere: there the window asks for neither.
    launch()
    screen = Screen(where.x_screen_of_game, where.desktop.xwayland_xauthority
                    if where.client == "xwayland" else None)
    try:
        windows = screen.of_class("quervalsk")
        assert windows, "no window on %s" % screen.name
        states = screen.states(windows[0])
    finally:
        screen.close()
    skips = {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}
    if where.client == "xwayland":
        assert not skips & set(states), "under Xwayland: %s" % states
    else:
        assert skips <= set(states), "on X11: %s" % states


@on("bare")
def test_state_before_map(where, artifacts, stopped_at_end, launch):
    # A window manager reads a window's states when the window asks to be mapped, and from then
    # on they are its own: the taskbar and pager states must be on the window by then. A
    # stand-in for a window manager prints them at each such request.
    watched = artifacts.path(".states")
    with open(watched, "w") as out:
        watcher = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(HERE, "mapwatch.py")], stdout=out,
            env=dict(where.desktop.base_env(), DISPLAY=where.desktop.display))
    stopped_at_end.append(watcher)

    def lines():
        with open(watched) as printed:
            return printed.read().splitlines()
    ready = until(lambda: watcher.poll() is not None or "ready" in lines())
    assert ready and watcher.poll() is None, "the stand-in window manager did not start"
    # While it runs, no window maps without it.
    launch()
    states = until(lambda: [line for line in lines() if line.startswith("states:")])
    assert states, "the stand-in window manager saw no map request"
    atoms = states[0].split()[1:]
    assert {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"} <= set(atoms), \
        "when the window asked to be mapped it carried only %s" % atoms
