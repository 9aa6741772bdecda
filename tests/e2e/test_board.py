"""The board through the real window: the layout at start, slides, the rules' panel and its
buttons, each read back from the screen."""
import pytest

from game import GREY, WHITE
from marks import on

# A point of the open rules' panel that the board shows olive when it is closed.
PANEL = (2000, 1000)
# The window as a player measures it at a scale of 1: a client area of 4440 by 5565 twips, 15 to
# a pixel, in a frame of 2 pixels.
WINDOW_SIZE = (300, 375)


@pytest.mark.parametrize("where, scale", [
    pytest.param("bare", 1, id="bare"), pytest.param("bare", 2, id="bare-at-scale-2"),
    pytest.param("openbox", 1, id="openbox"), pytest.param("weston", 1, id="weston"),
    pytest.param("mutter", 1, id="mutter"),
    pytest.param("mutter-xwayland", 1, id="mutter-xwayland"),
    pytest.param("kwin", 1, id="kwin")], indirect=["where"])
def test_start_layout(where, scale, launch):
    game = launch(scale=scale)
    game.snap()
    difference = game.home_layout_difference()
    assert difference is None, difference
    if not where.wayland:
        size = game.size()
        expected = tuple(side * scale for side in WINDOW_SIZE)
        assert size == expected, \
            "the window is %dx%d, with a title bar around it or at another size" % size
    # The count is painted in black inside the big square.
    darkest = game.darkest(200, 200, 130)
    assert darkest < 0.2, "no counter in the big square: its darkest pixel is %.2f" % darkest


@on("bare", "openbox", "weston", "mutter", "mutter-xwayland", "kwin")
def test_slide(launch):
    game = launch()
    game.drag((1687, 2767), (2400, 2767))  # piece 2, right
    game.await_colour(game.cell(1, 2), GREY, "piece 2 has left its cell")
    game.expect_colour((game.cell(3, 2)[0], 2350), game.olive, "piece 2 stands at the right edge")
    game.drag((1147, 1147), (1147, 1900))  # the big square, down, blocked by piece 1
    game.expect_steady([(game.cell(0, 0), game.olive, "the big square stays"),
                        (game.cell(0, 2), game.olive, "piece 1 stays")], 0.5)


@on("bare")
def test_help_play(launch):
    game = launch()
    game.click(game.design.question_mark)
    game.await_colour(PANEL, WHITE, "\"?\" opens the rules")
    game.click(game.design.play)
    game.await_colour(PANEL, game.olive, "\"play\" closes them")
    game.expect_colour((3450, game.cell(0, 2)[1]), GREY, "\"?\" is gone")


@on("bare")
def test_double_click(launch):
    game = launch()
    game.click(game.cell(0, 0), times=2)
    game.expect_steady([(PANEL, game.olive, "a double-click on a piece opens nothing")], 0.5)
    game.click(game.design.margin, times=2)
    game.await_colour(PANEL, WHITE, "a double-click on the grey background opens the rules")


@on("bare")
def test_double_click_play(launch):
    game = launch()
    game.click(game.design.question_mark)
    game.await_colour(PANEL, WHITE, "\"?\" opens the rules")
    game.click(game.design.play, times=2)
    game.await_colour(PANEL, game.olive, "a double-click on \"play\" closes them")
    # A late second click would open them again.
    game.expect_steady([(PANEL, game.olive, "and they stay closed")], 0.5)


@on("bare")
def test_reset(launch):
    game = launch()
    game.drag((1687, 2767), (2400, 2767))  # piece 2, right
    game.await_colour(game.cell(1, 2), GREY, "piece 2 has left its cell")
    game.drag((607, 2767), (1300, 2767))  # piece 1, right, one cell
    game.await_colour(game.cell(0, 2), GREY, "two slides made")
    game.click(game.design.margin, times=2)
    game.await_colour(PANEL, WHITE, "a double-click on the grey background opens the rules")
    game.click(game.design.reset)
    game.expect_home_layout(timeout=5)


@on("bare", "openbox", "weston", "mutter", "mutter-xwayland", "kwin")
def test_exit(launch):
    game = launch()
    game.click(game.design.question_mark)
    game.await_colour(PANEL, WHITE, "\"?\" opens the rules")
    game.click(game.design.exit)
    game.expect_exit("\"exit\"")
