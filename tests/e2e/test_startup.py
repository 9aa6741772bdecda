"""How the game starts where it cannot: one line on stderr, status 1, in the desktop's
language."""
import os
import subprocess

import pytest

from desktops import clean_env
from marks import on
from wait import until


@on("bare")
@pytest.mark.parametrize("platform", ["bogus", "bogus;xcb"],
                         ids=["a platform named wrong", "a wrong one before one that works"])
def test_unknown_platform(where, platform, artifacts):
    # A platform named wrong on a working display: the line names what was asked for and what
    # can be had, and no missing display; a name that is only part of the list is tried in turn
    # with the others.
    env = clean_env(artifacts.home, DISPLAY=where.desktop.display, QT_QPA_PLATFORM=platform,
                    LANGUAGE="en", XDG_RUNTIME_DIR=artifacts.runtime)
    game = subprocess.Popen([artifacts.game], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)
    try:
        if ";" in platform:
            # The game starts on the platform that can be had: its window shows.
            shown = until(lambda: game.poll() is not None or
                          where.desktop.screen.of_class("quervalsk"), timeout=10)
            assert game.poll() is None and shown, \
                "QT_QPA_PLATFORM=%s: exit status %s: %s" % (platform, game.poll(),
                                                            game.stderr.read())
            return
        err = game.communicate(timeout=10)[1].rstrip("\n")
    finally:
        if game.poll() is None:
            game.terminate()
            game.wait()
    assert game.returncode == 1, "exit status %d with QT_QPA_PLATFORM=%s" % (game.returncode,
                                                                           platform)
    assert "\n" not in err, "more than one line with %s: %s" % (platform, err)
    expected = "%s: no platform plugin for \"bogus\" (QT_QPA_PLATFORM is \"bogus\"); the " \
        "platforms that can be used are " % os.path.basename(artifacts.game)
    assert err.startswith(expected) and "xcb" in err[len(expected):], \
        "with %s: %s" % (platform, err)
    assert "graphical session" not in err, "a display blamed with %s: %s" % (platform, err)


NEEDED = ": a graphical session is needed"
GERMAN = "kann keine Anzeige öffnen (DISPLAY ist nicht gesetzt): eine grafische Sitzung ist nötig"


# Each way of having no display (the environment given, then the one line after the program's
# name): no X display, an X display that is not there, a Wayland socket that is not there, and
# both in turn. Then the line in the desktop's language, chosen by each of the variables that
# choose it: German, which the game has, and English for a language that it has not; French,
# with its no-break space before a colon; and in languages of other scripts and word orders, one
# of them written right to left.
@pytest.mark.parametrize("settings, cause", [
    pytest.param("", "cannot open a display (DISPLAY is not set)" + NEEDED, id="no X display"),
    pytest.param("DISPLAY=:none", "cannot open a display (DISPLAY is \":none\")" + NEEDED,
                 id="an X display that is not there"),
    pytest.param("QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=gone",
                 "cannot connect to a Wayland compositor (WAYLAND_DISPLAY is \"gone\")" + NEEDED,
                 id="a Wayland socket that is not there"),
    pytest.param("QT_QPA_PLATFORM=wayland;xcb WAYLAND_DISPLAY=gone DISPLAY=:none",
                 "cannot connect to a Wayland compositor (WAYLAND_DISPLAY is \"gone\") nor open "
                 "a display (DISPLAY is \":none\")" + NEEDED, id="neither Wayland nor X"),
    pytest.param("QT_QPA_PLATFORM=wayland;bogus WAYLAND_DISPLAY=gone",
                 "cannot connect to a Wayland compositor (WAYLAND_DISPLAY is \"gone\") nor find "
                 "a platform plugin for \"bogus\"" + NEEDED,
                 id="Wayland gone and a platform named wrong"),
    pytest.param("QT_QPA_PLATFORM=wayland;bogus;nonsense WAYLAND_DISPLAY=gone",
                 "cannot connect to a Wayland compositor (WAYLAND_DISPLAY is \"gone\") nor find "
                 "a platform plugin for \"bogus\", \"nonsense\"" + NEEDED,
                 id="Wayland gone and two platforms named wrong"),
    pytest.param("LANGUAGE=de", GERMAN, id="German by LANGUAGE"),
    pytest.param("LANG=de_DE.UTF-8", GERMAN, id="German by LANG"),
    pytest.param("LANG=en_US.UTF-8 LC_MESSAGES=de_AT.UTF-8", GERMAN, id="German by LC_MESSAGES"),
    pytest.param("LANG=en_US.UTF-8 LC_ALL=de_CH.UTF-8", GERMAN, id="German by LC_ALL"),
    pytest.param("LANG=sv_SE.UTF-8 LANGUAGE=sv:de", GERMAN,
                 id="German as the second language of LANGUAGE"),
    pytest.param("QT_QPA_PLATFORM=wayland;bogus WAYLAND_DISPLAY=gone LANGUAGE=de",
                 "kann keine Verbindung zu einem Wayland-Compositor aufbauen (WAYLAND_DISPLAY ist "
                 "\"gone\") und kein Plattform-Plugin für \"bogus\" finden: eine grafische "
                 "Sitzung ist nötig", id="German with Wayland gone and a platform named wrong"),
    pytest.param("LANG=sv_SE.UTF-8", "cannot open a display (DISPLAY is not set)" + NEEDED,
                 id="English for a language the game has not"),
    pytest.param("LANGUAGE=ru", "не удаётся открыть дисплей (переменная DISPLAY не задана): "
                 "нужен графический сеанс", id="Russian"),
    pytest.param("LANGUAGE=fr", "impossible d’ouvrir un affichage (la variable DISPLAY n’est pas "
                 "définie)\u00a0: une session graphique est nécessaire",
                 id="French with its space before a colon"),
    pytest.param("LANG=ar_EG.UTF-8",
                 "تعذر فتح شاشة العرض (DISPLAY غير مضبوط): يلزم وجود جلسة رسومية",
                 id="Arabic written right to left"),
    pytest.param("QT_QPA_PLATFORM=wayland;xcb WAYLAND_DISPLAY=gone DISPLAY=:none LANGUAGE=ja",
                 "Wayland コンポジターに接続できず（WAYLAND_DISPLAY は「gone」）、ディスプレイも開けません"
                 "（DISPLAY は「:none」）：グラフィカルセッションが必要です",
                 id="Japanese with neither Wayland nor X")])
def test_no_display(settings, cause, artifacts):
    # In English unless the case asks for a language.
    env = clean_env(artifacts.home, LANG="C.UTF-8", XDG_RUNTIME_DIR=artifacts.runtime)
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        env.pop(name, None)
    env.update(setting.split("=", 1) for setting in settings.split())
    done = subprocess.run([artifacts.game], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, text=True, timeout=10)
    err = done.stderr.rstrip("\n")
    given = settings or "nothing set"
    assert done.returncode == 1, "exit status %d with %s" % (done.returncode, given)
    assert "\n" not in err, "more than one line with %s: %s" % (given, err)
    assert err == "%s: %s" % (os.path.basename(artifacts.game), cause), \
        "with %s: %s" % (given, err)
