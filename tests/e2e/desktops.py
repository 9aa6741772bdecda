"""The desktops of the end-to-end cases, each started in a folder of its own and ended by the
process ids it started: a bare X server, openbox (on one monitor or two), and the nested Wayland
compositors weston, mutter and KWin, whose Xwayland takes the game as an X client too."""
import glob
import os
import re
import select
import shutil
import signal
import subprocess
import time

from screen import Screen
from wait import until


# What a process that a case starts takes from the environment of whoever runs the tests: where
# programs and libraries are, the user, the locale and the sanitizers' options. Nothing that
# names a display, a compositor, a bus, a runtime folder or a session (DISPLAY, WAYLAND_DISPLAY,
# XDG_RUNTIME_DIR, DBUS_SESSION_BUS_ADDRESS, AT_SPI_BUS_ADDRESS, QT_QPA_PLATFORM and the like)
# comes along: a terminal on another desktop, or one whose desktop has gone, would lead a case's
# processes there. Each case names its own desktop's instead. Nor does the caller's home: the
# settings kept there (a window manager's rules, fonts chosen, a screen reader's voice) would
# change what the cases see, so each desktop and each case has a home of its own.
KEPT = {"PATH", "USER", "LOGNAME", "SHELL", "TMPDIR", "TZ", "LD_LIBRARY_PATH", "LANG",
        "LANGUAGE", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "PYTHONDONTWRITEBYTECODE"}

# Where a program keeps what it keeps of its own, inside the home it is given.
XDG_FOLDERS = {"XDG_CONFIG_HOME": ".config", "XDG_DATA_HOME": ".local/share",
               "XDG_CACHE_HOME": ".cache", "XDG_STATE_HOME": ".local/state"}


def make_home(home):
    """Makes an empty home at the path, and the folders that XDG_FOLDERS name in it, open to
    their user alone as a home is; returns the path."""
    shutil.rmtree(home, ignore_errors=True)
    for folder in XDG_FOLDERS.values():
        os.makedirs(os.path.join(home, folder), 0o700)
    os.chmod(home, 0o700)
    return home


def home_env(home):
    """The variables that lead a program to a home and to its XDG folders."""
    env = {name: os.path.join(home, folder) for name, folder in XDG_FOLDERS.items()}
    env["HOME"] = home
    return env


def clean_env(home, **settings):
    """An environment for a process that a case starts: what KEPT keeps of the caller's, the
    LC_ variables, the home given, and the settings given."""
    env = {name: value for name, value in os.environ.items()
           if name in KEPT or name.startswith("LC_")}
    env.update(home_env(home))
    env.update(settings)
    return env


class DesktopFailed(Exception):
    """The desktop itself did not start; the game has not run yet."""


class Processes:
    """The processes a desktop started, ended in reverse order by their ids."""

    def __init__(self, folder):
        self.folder = folder
        self.started = []

    def start(self, name, argv, env, **options):
        log = open(os.path.join(self.folder, name + ".log"), "wb")
        process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=subprocess.STDOUT, **options)
        log.close()
        self.started.append((name, process))
        return process

    def log(self, name):
        try:
            with open(os.path.join(self.folder, name + ".log"), errors="replace") as log:
                return log.read()
        except OSError:
            return ""

    def stop(self):
        while self.started:
            name, process = self.started.pop()
            try:
                end(process)
            except Exception:  # pylint: disable=broad-except
                # The others still end; this one is then beyond a signal of ours.
                process.kill()

    def logs(self):
        return "".join("--- %s.log\n%s" % (name, self.log(name)) for name, _ in self.started)


def end(process, grace=5.0):
    """Ends one process that a case started, and waits for it to be gone."""
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def session_bus(processes, env):
    """A D-Bus session bus of its own, as dbus-run-session gives; returns its address."""
    reader, writer = os.pipe()
    processes.start("dbus", ["dbus-daemon", "--session", "--nofork",
                             "--print-address=%d" % writer], env, pass_fds=(writer,))
    os.close(writer)
    with os.fdopen(reader) as address:
        line = address.readline().strip()
    if not line:
        raise DesktopFailed("the D-Bus session bus did not start")
    return line


class Desktop:
    """A desktop on an X server of its own. `env` is what a game on it needs besides."""

    # On Wayland the compositor keeps a window where it likes, so the cases find the game by its
    # colours; on X they ask the server.
    wayland = False

    def __init__(self, name, folder):
        self.name = name
        self.folder = folder
        self.processes = Processes(folder)
        self.env = {}
        self.screen = None
        # A compositor's output on the X server, into which the pointer must come.
        self.compositor_window = None
        self.xwayland_display = None
        self.xwayland_xauthority = None
        self.moves_from_hand_over = False
        # The desktop's own settings and caches, made anew each time it starts.
        self.home = os.path.join(folder, "home")

    def base_env(self):
        return clean_env(self.home)

    def start(self):
        os.makedirs(self.folder, exist_ok=True)
        make_home(self.home)
        self.start_xvfb()
        self.start_desktop()

    def stop(self):
        # The processes end whatever befalls the connection to their server.
        try:
            if self.screen is not None:
                self.screen.close()
        finally:
            self.screen = None
            self.processes.stop()
        for name in ("runtime", "home"):
            shutil.rmtree(os.path.join(self.folder, name), ignore_errors=True)

    def fail(self, what):
        raise DesktopFailed("%s\n%s" % (what, self.processes.logs()))

    def wait(self, process, check, what, timeout=10.0):
        """Waits for a check to hold while the process it waits on lives."""
        if not until(lambda: check() or process.poll() is not None, timeout=timeout) or \
                not check():
            self.fail(what)

    def start_xvfb(self):
        reader, writer = os.pipe()
        # -noreset keeps the server from resetting, and refusing a client meanwhile, when the
        # last client leaves.
        xvfb = self.processes.start(
            "xvfb", ["Xvfb", "-displayfd", str(writer), "-noreset", "-screen", "0",
                     "1280x1024x24", "-dpi", "96", "-nolisten", "tcp"],
            self.base_env(), pass_fds=(writer,))
        os.close(writer)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([reader], [], [], deadline - time.monotonic())
            if not ready:
                break
            chunk = os.read(reader, 16)
            if not chunk:
                break
            number += chunk
        os.close(reader)
        if not number.endswith(b"\n"):
            self.fail("Xvfb did not start")
        self.xvfb = xvfb
        self.display = ":" + number.decode().strip()
        self.env["DISPLAY"] = self.display
        self.screen = Screen(self.display)

    def desktop_env(self):
        env = self.base_env()
        env["DISPLAY"] = self.display
        return env

    def start_desktop(self):
        pass

    def xvfb_running(self):
        return self.xvfb.poll() is None


class Bare(Desktop):
    pass


class Openbox(Desktop):
    def start_desktop(self):
        openbox = self.processes.start("openbox", ["openbox", "--sm-disable"], self.desktop_env())
        # Openbox has taken over once it names itself on the root window.
        self.wait(openbox, self.screen.window_manager_running, "openbox did not start")


class TwoMonitors(Openbox):
    """Openbox on a screen that RandR splits into two monitors side by side, each 640 pixels
    wide, which Qt takes for two screens; at a scale of 2 each begins at its own corner, with a
    gap in the logical pixels between them."""

    def start_desktop(self):
        super().start_desktop()
        for args in (["left", "640/169x1024/271+0+0", "screen"],
                     ["right", "640/169x1024/271+640+0", "none"]):
            done = subprocess.run(["xrandr", "--setmonitor"] + args, env=self.desktop_env(),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            if done.returncode != 0:
                self.fail("RandR made no second monitor: " + done.stderr)


class Compositor(Desktop):
    wayland = True
    socket = "quervalsk-e2e"

    def make_runtime(self):
        """A runtime folder of the compositor's own, beside the desktop's home; the environment
        that names it."""
        self.runtime = os.path.join(self.folder, "runtime")
        shutil.rmtree(self.runtime, ignore_errors=True)
        os.mkdir(self.runtime, 0o700)
        env = self.desktop_env()
        env["XDG_RUNTIME_DIR"] = self.runtime
        return env

    def socket_made(self):
        return os.path.exists(os.path.join(self.runtime, self.socket))

    def log_match(self, name, pattern):
        match = re.search(pattern, self.processes.log(name))
        return match.group(1) if match else None

    def found_window(self, windows):
        if windows:
            self.compositor_window = windows[0]
            return True
        return False

    def xwayland_managed(self):
        try:
            screen = Screen(self.xwayland_display, self.xwayland_xauthority)
        except Exception:  # pylint: disable=broad-except
            return False
        try:
            return screen.window_manager_running()
        finally:
            screen.close()

    def finish_env(self):
        self.env.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket,
                        QT_QPA_PLATFORM="wayland")


class Weston(Compositor):
    def start_desktop(self):
        env = self.make_runtime()
        weston = self.processes.start(
            "weston", ["weston", "--backend=x11-backend.so", "--use-pixman", "--no-config",
                       "--width=1024", "--height=768", "--socket=" + self.socket,
                       "--idle-time=0", "--xwayland"], env)
        self.wait(weston, self.socket_made, "weston made no socket")
        # Its output is a window on the X server; the cases point into it.
        self.wait(weston, lambda: self.found_window(self.screen.of_class("weston")),
                  "weston showed no window")
        # Xwayland, for X clients of the compositor, starts when the first of them connects.
        self.wait(weston, lambda: self.log_match("weston", r"xserver listening on display (:\d+)"),
                  "weston offers no Xwayland")
        self.xwayland_display = self.log_match("weston", r"xserver listening on display (:\d+)")
        self.finish_env()


class Mutter(Compositor):
    """GNOME's compositor, the one GNOME Shell is built on, in a D-Bus session of its own. Its
    settings are GNOME's defaults, and its one monitor, a window on the X server, is as big as
    weston's."""

    def start_desktop(self):
        env = self.make_runtime()
        env["DBUS_SESSION_BUS_ADDRESS"] = session_bus(self.processes, env)
        env.update(GSETTINGS_BACKEND="memory", MUTTER_DEBUG_DUMMY_MODE_SPECS="1024x768")
        mutter = self.processes.start(
            "mutter", ["mutter", "--nested", "--wayland", "--wayland-display=" + self.socket], env)
        self.wait(mutter, self.socket_made, "mutter made no socket")
        # Its window bears no name or class, only the compositor's process id.
        self.wait(mutter, lambda: self.found_window(self.screen.of_pid(mutter.pid)),
                  "mutter showed no window")
        # It starts its Xwayland at once, on a display of its choosing, open to the holders of a
        # key it writes beside the socket; the X clients are its own to manage.
        pattern = r"Using public X11 display (:\d+)"
        self.wait(mutter, lambda: self.log_match("mutter", pattern), "mutter offers no Xwayland")
        self.xwayland_display = self.log_match("mutter", pattern)
        keys = glob.glob(os.path.join(self.runtime, ".mutter-Xwaylandauth.*"))
        self.xwayland_xauthority = keys[0] if keys else None
        self.wait(mutter, self.xwayland_managed, "mutter manages no Xwayland")
        self.finish_env()


class KWin(Compositor):
    """KDE's compositor, in a D-Bus session of its own."""

    def start_desktop(self):
        env = self.make_runtime()
        env["DBUS_SESSION_BUS_ADDRESS"] = session_bus(self.processes, env)
        # The installed program carries a file capability, which a container refuses to run; a
        # copy carries none.
        program = os.path.join(self.folder, "kwin_wayland")
        shutil.copy("/usr/bin/kwin_wayland", program)
        # KWin names the display of its Xwayland only to the programs it starts.
        told = os.path.join(self.folder, "kwin.xwayland")
        started = os.path.join(self.folder, "kwin-started")
        if os.path.exists(told):
            os.remove(told)
        with open(started, "w") as script:
            script.write('#!/bin/sh\necho "$DISPLAY" >"%s.new" && mv "%s.new" "%s"\n'
                         % (told, told, told))
        os.chmod(started, 0o755)
        # Its fake input, which the touch cases send their touches through, is open to any
        # client, not only to those that a desktop file of KDE's names.
        env["KWIN_WAYLAND_NO_PERMISSION_CHECKS"] = "1"
        kwin = self.processes.start(
            "kwin", [program, "--x11-display", self.display, "--socket", self.socket,
                     "--xwayland", "--no-lockscreen", "--no-global-shortcuts",
                     "--no-kactivities", started], env)
        self.wait(kwin, self.socket_made, "kwin made no socket")
        self.wait(kwin, lambda: self.found_window(self.screen.of_pid(kwin.pid)),
                  "kwin showed no window")
        self.wait(kwin, lambda: os.path.exists(told), "kwin offers no Xwayland")
        with open(told) as name:
            self.xwayland_display = name.read().strip()
        self.wait(kwin, self.xwayland_managed, "kwin manages no Xwayland")
        # KWin moves a Wayland window by the pointer's travel after the request to move it,
        # which the protocol lets carry no starting point.
        self.moves_from_hand_over = True
        self.finish_env()

    def stop(self):
        super().stop()
        for name in ("kwin_wayland", "kwin-started", "kwin.xwayland"):
            try:
                os.remove(os.path.join(self.folder, name))
            except OSError:
                pass


KINDS = {"bare": Bare, "openbox": Openbox, "two-monitors": TwoMonitors, "weston": Weston,
         "mutter": Mutter, "kwin": KWin}


def start(name, folder, report):
    """Starts a desktop, and once more if it failed to start, saying so: a desktop that a busy
    machine keeps from starting is no fault of the game."""
    desktop = KINDS[name](name, folder)
    try:
        desktop.start()
    except DesktopFailed as failure:
        desktop.stop()
        report("the desktop %s failed to start, starting it once more: %s" % (name, failure))
        desktop = KINDS[name](name, folder)
        try:
            desktop.start()
        except DesktopFailed:
            desktop.stop()
            raise
    return desktop
