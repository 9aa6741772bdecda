"""The end-to-end harness: the real game on real desktops. Each desktop is a fixture started once
for the cases that run on it and ended, by the process ids it started, however they end; each
case is parametrized over the desktops it runs on, by names such as "openbox" or
"mutter-xwayland" (the game as an X client of mutter's Xwayland). --desktop picks the cases of
one desktop, as ctest runs them."""
import importlib.util
import os
import re
import shutil
import sys
import tempfile

import pytest

sys.path.insert(0, os.path.dirname(__file__))

import desktops as desktop_kinds  # noqa: E402
from desktops import clean_env, end, make_home, session_bus, Processes  # noqa: E402
from game import Game  # noqa: E402


# What the build in the checkout's build/ folder made, unless ctest names another build's.
BUILD = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(
    __file__)))), "build")


def pytest_addoption(parser):
    group = parser.getgroup("quervalsk")
    group.addoption("--game", default=os.path.join(BUILD, "quervalsk"),
                    help="the game's executable")
    group.addoption("--fastdrag", default=os.path.join(BUILD, "tests", "fastdrag"),
                    help="the fast XTest pointer, fastdrag")
    group.addoption("--faketouch", default=os.path.join(BUILD, "tests", "faketouch"),
                    help="KWin's touch screen, faketouch")
    group.addoption("--board", default=os.path.join(BUILD, "tests", "board.py"),
                    help="the board's numbers, board.py as the build writes it")
    group.addoption("--artifacts", default=os.path.join(BUILD, "tests", "e2e"),
                    help="where screenshots and the game's output are kept")
    group.addoption("--desktop", help="run only the cases of this desktop (or \"none\")")


def family(item):
    """The desktop a case needs started: "mutter" for mutter-xwayland, "none" for no desktop."""
    callspec = getattr(item, "callspec", None)
    where = callspec.params.get("where") if callspec else None
    return where.split("-xwayland")[0] if where else "none"


def pytest_collection_modifyitems(config, items):
    wanted = config.getoption("--desktop")
    if not wanted:
        return
    kept = [item for item in items if family(item) == wanted]
    config.hook.pytest_deselected(items=[item for item in items if family(item) != wanted])
    items[:] = kept


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    outcome = yield
    report = outcome.get_result()
    setattr(item, "report_" + report.when, report)


@pytest.fixture(scope="session")
def board(pytestconfig):
    found = importlib.util.spec_from_file_location("board", pytestconfig.getoption("--board"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


@pytest.fixture(scope="session")
def artifacts_root(pytestconfig):
    root = pytestconfig.getoption("--artifacts")
    os.makedirs(root, exist_ok=True)
    return root


# The desktops that failed to start at first, named again at the end of the run.
RESTARTS = []


def pytest_terminal_summary(terminalreporter):
    for line in RESTARTS:
        terminalreporter.write_line("RETRIED: " + line)


@pytest.fixture(scope="session")
def running_desktops(artifacts_root):
    """The desktops started so far, each started when a case first needs it and all ended when
    the session ends. One that failed to start twice fails the cases after it at once."""
    started, failed = {}, {}

    def get(name):
        if name in failed:
            raise failed[name]
        if name not in started:
            try:
                started[name] = desktop_kinds.start(
                    name, os.path.join(artifacts_root, name),
                    lambda line: (print(line, file=sys.stderr), RESTARTS.append(line)))
            except desktop_kinds.DesktopFailed as failure:
                failed[name] = failure
                raise
        return started[name]
    try:
        yield get
    finally:
        for desktop in started.values():
            desktop.stop()


class Where:
    """A desktop and the way the game is its client: "x", "wayland" or "xwayland"."""

    def __init__(self, name, desktop, client):
        self.name, self.desktop, self.client = name, desktop, client
        self.wayland = client != "x"

    @property
    def x_screen_of_game(self):
        """The X server the game's window is on: the desktop's, or its compositor's Xwayland."""
        return self.desktop.xwayland_display if self.client == "xwayland" else \
            self.desktop.display


@pytest.fixture
def where(request, running_desktops):
    name = request.param
    kind = name.split("-xwayland")[0]
    desktop = running_desktops(kind)
    # Something outside the tests may end a desktop's X server on a shared machine; say so
    # plainly rather than fail on every display the game cannot open.
    assert desktop.xvfb_running(), "the X server of %s (process %d) is gone: ended from outside" \
        % (kind, desktop.xvfb.pid)
    if name.endswith("-xwayland"):
        client = "xwayland"
    else:
        client = "wayland" if desktop.wayland else "x"
    return Where(name, desktop, client)


class Artifacts:
    """What a case keeps under the build folder: the game's output and, when the case fails,
    the screen it saw; and, for as long as the case runs, a runtime folder and a home of its
    own, empty at the start, where the game and the buses it starts keep what they keep."""

    def __init__(self, folder, case, game, fastdrag, faketouch):
        os.makedirs(folder, exist_ok=True)
        self.folder = folder
        self.case = case
        self.game = game
        self.fastdrag = fastdrag
        self.faketouch = faketouch
        self.stderr = os.path.join(folder, case + ".stderr")
        self.runtime = tempfile.mkdtemp(prefix="quervalsk-e2e-runtime.")
        self.home = make_home(tempfile.mkdtemp(prefix="quervalsk-e2e-home."))

    def path(self, suffix):
        return os.path.join(self.folder, self.case + suffix)


@pytest.fixture
def artifacts(request, pytestconfig, artifacts_root):
    callspec = getattr(request.node, "callspec", None)
    where = callspec.params.get("where") if callspec else None
    case = re.sub(r"^test_", "", request.node.originalname)
    kept = Artifacts(os.path.join(artifacts_root, where.split("-xwayland")[0] if where else "none"),
                     case + ("-" + where if where and "-xwayland" in where else ""),
                     pytestconfig.getoption("--game"), pytestconfig.getoption("--fastdrag"),
                     pytestconfig.getoption("--faketouch"))
    yield kept
    for folder in (kept.runtime, kept.home):
        shutil.rmtree(folder, ignore_errors=True)


@pytest.fixture
def launch(request, where, board, artifacts):
    """Starts the game on the case's desktop: launch(scale=..., env={...}). Each game is ended
    when the case ends; a sound run prints nothing, and a case that fails keeps the last
    screenshot it read and one taken as it failed."""
    games = []

    def start(scale=1, env=None):
        game = Game(where.desktop, where.client, board, artifacts, env=env, scale=scale)
        games.append(game)
        return game.start()
    yield start
    failed = any(getattr(request.node, "report_" + when, None) is not None and
                 getattr(request.node, "report_" + when).failed for when in ("setup", "call"))
    for game in games:
        if failed:
            if game.last is not None:
                game.last.save(artifacts.path(".ppm"))
                print("the last screenshot the case read: " + artifacts.path(".ppm"))
            where.desktop.screen.shot().save(artifacts.path(".failed.ppm"))
            print("the screen as the case failed: " + artifacts.path(".failed.ppm"))
            print("the game printed (%s): %s" % (artifacts.stderr, game.printed() or "nothing"))
        printed = game.unexpected_output() if game.process is not None else ""
        game.stop()
        assert failed or not game.quiet_check or not printed, "the game printed: " + printed


@pytest.fixture
def session_env(where, artifacts):
    """A D-Bus session bus of the case's own, ended with it, where the accessibility bus starts
    when its first client asks for it: the environment to reach it. What the bus starts, the
    accessibility bus and its registry, gets the bus's own environment: the case's display,
    runtime folder and home, and settings kept in memory."""
    processes = Processes(artifacts.folder)
    env = clean_env(artifacts.home, DISPLAY=where.desktop.display,
                    XDG_RUNTIME_DIR=artifacts.runtime, GSETTINGS_BACKEND="memory")
    try:
        address = session_bus(processes, env)
        yield {"DBUS_SESSION_BUS_ADDRESS": address}
    finally:
        processes.stop()


@pytest.fixture
def stopped_at_end():
    """Processes a case starts besides the game, ended when it ends."""
    processes = []
    yield processes
    for process in processes:
        end(process)
