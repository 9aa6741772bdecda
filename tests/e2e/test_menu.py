"""The context menu on real desktops: a right click on the board opens it at the pointer, a
command chosen there with the mouse does what its key does, and the context menu key opens it
too."""
from game import GREY, WHITE
from marks import on
from test_keyboard import await_active
from wait import pace, until

# The highlight of the command chosen, which a menu opened by a key starts on.
HIGHLIGHT = "#308CC6"
# The grey margin below the board, clear of every piece.
MARGIN = (600, 5490)
COMMANDS = 6


def menu_box(game, corner):
    """The box of the menu that opens with its upper-left corner at a point of the screen, or
    None: from just inside that corner, as far as the menu's white, or the highlight of its
    first command, runs right and down along its margins, where no caption stands."""
    menu = (WHITE, HIGHLIGHT)

    def box():
        shot = game.snap()
        x, y = corner[0] + 3, corner[1] + 3
        if shot.colour(x, y) not in menu or shot.colour(x + 40, y) != shot.colour(x, y):
            return None
        right, bottom = x, y
        while shot.colour(right + 1, y) in menu:
            right += 1
        while shot.colour(x, bottom + 1) in menu:
            bottom += 1
        return x, y, right - x + 1, bottom - y + 1
    return until(box, lambda found: found is not None, interval=0.1)


def expect_shut(game, corner, what):
    got = until(lambda: game.snap().colour(corner[0] + 3, corner[1] + 3),
                lambda got: got not in (WHITE, HIGHLIGHT), interval=0.1)
    assert got not in (WHITE, HIGHLIGHT), "%s: a menu stays open" % what


@on("openbox", "weston", "mutter", "kwin")
def test_menu(launch, artifacts):
    game = launch()
    # A move to take back, which also sends "?" away.
    game.drag(game.cell(1, 2), (game.cell(1, 2)[0] + 600, game.cell(1, 2)[1]))
    game.await_colour(game.cell(1, 2), GREY, "the small square has slid right")
    corner = game.point(MARGIN)
    # A right drag opens nothing, where it began or where it ended.
    game.drag(MARGIN, (MARGIN[0] + 600, MARGIN[1]), button=3)
    pace(0.3)
    expect_shut(game, corner, "a right drag")
    expect_shut(game, game.point((MARGIN[0] + 600, MARGIN[1])), "a right drag")
    game.bring_pointer(MARGIN)
    game.screen.button(3, True)
    pace(0.012)
    game.screen.button(3, False)
    box = menu_box(game, corner)
    assert box is not None, "a right click on the grey opens no menu"
    game.last.save(artifacts.path("-menu.ppm"))
    x, y, width, height = box
    assert width > height / 2 and height > COMMANDS * 12 * game.scale, \
        "the menu's box %s holds no six commands" % (box,)
    # The second command, Undo: its row is about a sixth of the box.
    game.screen.move(x + width // 4, y + height * 3 // (2 * COMMANDS))
    pace(0.1)
    game.screen.button(1, True)
    pace(0.012)
    game.screen.button(1, False)
    game.await_colour(game.cell(1, 2), game.olive, "Undo: the small square is back")
    game.expect_colour(game.cell(3, 2), GREY, "and its cell to the right is free again")
    expect_shut(game, corner, "a command chosen")


@on("openbox")
def test_menu_key(launch):
    game = launch()
    await_active(game, "at start")
    game.drag(game.cell(1, 2), (game.cell(1, 2)[0] + 600, game.cell(1, 2)[1]))
    game.await_colour(game.cell(1, 2), GREY, "the small square has slid right")
    # The keys open it in the middle of the piece with the focus, the small square just slid.
    corner = game.point(game.cell(3, 2))
    game.screen.key("Menu")
    assert menu_box(game, corner) is not None, "the context menu key opens no menu"
    game.screen.key("Escape")
    expect_shut(game, corner, "Escape")
    game.screen.key("shift+F10")
    assert menu_box(game, corner) is not None, "Shift+F10 opens no menu"
    # It opens on its first command; Up goes round to the last, Exit, and on to New game.
    for key in ("Up", "Up"):
        game.screen.key(key)
    game.screen.key("Return")
    expect_shut(game, corner, "New game chosen")
    game.await_colour(game.cell(1, 2), game.olive, "New game: the small square is home")
    game.expect_colour(game.cell(3, 2), GREY, "and the free cells are as new")
