"""The context menu on real desktops: a right click on the board opens it at the pointer, a
command chosen there with the mouse does what its key does, and the context menu key opens it
too."""
from game import GREY, WHITE
from marks import on
from test_keyboard import await_active
from wait import pace, until

# The grey margin below the board, clear of every piece.
MARGIN = (600, 5490)
COMMANDS = 6


def menu_box(game):
    """The open menu's white box on the screen, or None: the board shows no white of its own
    once "?" has gone."""
    return until(lambda: game.snap().box_of(WHITE), lambda box: box is not None, interval=0.1)


def expect_shut(game, what):
    assert until(lambda: game.snap().box_of(WHITE), lambda box: box is None,
                 interval=0.1) is None, "%s: a menu stays open" % what


@on("openbox", "weston", "mutter", "kwin")
def test_menu(launch, artifacts):
    game = launch()
    # A move to take back, which also sends "?" away.
    game.drag(game.cell(1, 2), (game.cell(1, 2)[0] + 600, game.cell(1, 2)[1]))
    game.await_colour(game.cell(1, 2), GREY, "the small square has slid right")
    # A right drag opens nothing.
    game.drag(MARGIN, (MARGIN[0] + 600, MARGIN[1]), button=3)
    pace(0.3)
    expect_shut(game, "a right drag")
    game.bring_pointer(MARGIN)
    game.screen.button(3, True)
    pace(0.012)
    game.screen.button(3, False)
    box = menu_box(game)
    assert box is not None, "a right click on the grey opens no menu"
    game.last.save(artifacts.path("-menu.ppm"))
    x, y, width, height = box
    assert width > height / 2 and height > COMMANDS * 12 * game.scale, \
        "the menu's box %s holds no six commands" % (box,)
    # The second command, Undo: its row is a sixth of the box.
    game.screen.move(x + width // 4, y + height * 3 // (2 * COMMANDS))
    pace(0.1)
    game.screen.button(1, True)
    pace(0.012)
    game.screen.button(1, False)
    game.await_colour(game.cell(1, 2), game.olive, "Undo: the small square is back")
    game.expect_colour(game.cell(3, 2), GREY, "and its cell to the right is free again")
    expect_shut(game, "a command chosen")


@on("openbox")
def test_menu_key(launch):
    game = launch()
    await_active(game, "at start")
    game.drag(game.cell(1, 2), (game.cell(1, 2)[0] + 600, game.cell(1, 2)[1]))
    game.await_colour(game.cell(1, 2), GREY, "the small square has slid right")
    game.screen.key("Menu")
    assert menu_box(game) is not None, "the context menu key opens no menu"
    game.screen.key("Escape")
    expect_shut(game, "Escape")
    game.screen.key("shift+F10")
    assert menu_box(game) is not None, "Shift+F10 opens no menu"
    # Up from nothing chosen is the last command, then Exit, New game and Help above it.
    for key in ("Up", "Up"):
        game.screen.key(key)
    game.screen.key("Return")
    expect_shut(game, "New game chosen")
    game.await_colour(game.cell(1, 2), game.olive, "New game: the small square is home")
    game.expect_colour(game.cell(3, 2), GREY, "and the free cells are as new")
