"""The keyboard under a window manager: the window takes the focus when it starts, and the keys
move the focus ring, slide, open the rules and take moves back."""
from game import GREY, WHITE
from marks import on
from wait import until

PANEL = (2000, 1000)
# A hint's box: a tooltip's pale yellow.
TIP = "#FFFFE1"


def await_active(game, what):
    """The game's window must become the active one, where keys go."""
    active = until(game.screen.active_window, lambda active: active == game.window.id)
    assert active == game.window.id, "%s: the active window is %s, not the game's %s" % (
        what, active, game.window.id)


@on("openbox")
def test_keyboard_focus(launch):
    # A window manager that keeps the focus for itself does so only now and then: five launches.
    for number in range(1, 6):
        game = launch()
        await_active(game, "launch %d" % number)
        game.screen.key("alt+F4")
        game.expect_exit("launch %d: Alt+F4" % number)
        printed = game.unexpected_output()
        assert not printed, "launch %d: the game printed: %s" % (number, printed)


@on("openbox")
def test_keys(launch, artifacts):
    game = launch()
    # Where the focus cue rings a piece: its upper-left corner and its height, in twips.
    big_square = (*game.design.cell(0, 0), game.design.pieces[0][3])

    def flat_bar_at(column, row):
        return (*game.design.cell(column, row), game.design.small_side)
    game.snap()
    assert not game.cue_on(*big_square), "a focus cue shows before any key"
    assert game.counter_shape() == "hollow", \
        "the counter does not read 0 at start: its ink is %s" % game.counter_shape()
    assert game.colour(game.design.question_mark) != game.olive, "no \"?\" at start"
    await_active(game, "at start")
    key = game.screen.key
    key("Tab")
    game.await_cue(*flat_bar_at(2, 0), "Tab rings the flat bar at column 3, row 1")
    key("Tab")
    game.await_cue(*flat_bar_at(2, 1), "a second Tab rings the flat bar at column 3, row 2")
    assert not game.cue_on(*flat_bar_at(2, 0)), "the first flat bar keeps its cue"
    key("Down")
    game.await_colour(game.cell(2, 1), GREY, "Down: the flat bar has left row 2")
    game.expect_colour(game.cell(2, 2), game.olive, "it stands on row 3")
    game.expect_colour(game.design.question_mark, game.olive, "\"?\" is gone from over it")
    assert game.cue_on(*flat_bar_at(2, 2)), "the flat bar lost its focus cue"
    assert game.counter_shape() == "solid", \
        "the counter does not read 1 with the slide: its ink is %s" % game.counter_shape()
    key("F1")
    game.await_colour(PANEL, WHITE, "F1 opens the rules")
    game.last.save(artifacts.path("-panel.ppm"))
    key("Escape")
    game.await_colour(PANEL, game.olive, "Escape closes them")
    game.await_cue(*flat_bar_at(2, 2), "the focus is back on the flat bar")
    key("ctrl+z")
    game.await_colour(game.cell(2, 2), GREY, "Ctrl+Z: the flat bar has left row 3")
    game.expect_colour(game.cell(2, 1), game.olive, "it stands on row 2 again")
    assert game.counter_shape() == "hollow", \
        "the counter does not read 0 with Ctrl+Z: its ink is %s" % game.counter_shape()
    assert game.cue_on(*flat_bar_at(2, 1)), "the flat bar taken back lost its focus cue"
    key("ctrl+shift+z")
    game.await_colour(game.cell(2, 2), game.olive, "Ctrl+Shift+Z: the flat bar on row 3 again")
    assert game.counter_shape() == "solid", \
        "the counter does not read 1 with Ctrl+Shift+Z: its ink is %s" % game.counter_shape()
    # H: a box beside the piece that it names says the way and the moves left, two lines of
    # text, until the next key.
    key("h")
    box = until(lambda: game.snap().box_of(TIP), lambda box: box is not None, interval=0.1)
    assert box is not None, "H shows no hint"
    x, y, width, height = box
    # The client area is 4440 by 5565 twips.
    assert game.x(0) <= x and x + width <= game.x(4440) and game.y(0) <= y and \
        y + height <= game.y(5565), "the hint's box %s is not on the board" % (box,)
    assert height >= 24 * game.scale, "the hint's box %s holds less than two lines" % (box,)
    key("Tab")
    assert until(lambda: game.snap().box_of(TIP), lambda box: box is None, interval=0.1) is None, \
        "the hint stays after the next key"
