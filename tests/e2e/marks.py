"""How a case names the desktops it runs on."""
import pytest


def on(*names):
    """Parametrizes a case over the desktops it runs on: "bare", "openbox", "two-monitors",
    "weston", "mutter", "kwin", and a compositor's name with "-xwayland" for the game as an X
    client of its Xwayland."""
    return pytest.mark.parametrize("where", names, indirect=True)
