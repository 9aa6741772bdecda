#!/usr/bin/python3
"""Runs a command as from a terminal on someone else's desktop, and fails if anything that the
command started reached that desktop.

foreign_desktop.py --display live|empty|gone|unset -- COMMAND [ARGUMENT...]

DISPLAY names a live X server that this program starts (live), is empty, names a display that
no server holds (gone), or is not set: what a desktop session, an SSH terminal or a desktop that
has since ended leaves behind. WAYLAND_DISPLAY, XDG_RUNTIME_DIR, DBUS_SESSION_BUS_ADDRESS,
AT_SPI_BUS_ADDRESS and QT_QPA_PLATFORM are set as that desktop would set them, and each socket
they name is a trap that notes whoever connects to it. HOME is a home of that desktop's user,
with settings that would change what a program shows: a window manager's rules that place every
new window in the corner without the focus, and fonts that are all drawn large. Once the command
has ended, the X server must have had no client but this program, and must hold no property that
it did not hold before; no trap may have been reached, and the runtime folder and the home must
hold what they held. Exits with the command's status, or with 1 where the desktop was reached.
"""
import argparse
import os
import select
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

from Xlib import display as xdisplay


class Trap:
    """A listening socket that notes each process that connects to it, and lets it go."""

    def __init__(self, path, what):
        self.path, self.what = path, what
        self.caught = []
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(path)
        self.listener.listen(16)
        self.stopping = threading.Event()
        self.thread = threading.Thread(target=self.watch, daemon=True)
        self.thread.start()

    def watch(self):
        while not self.stopping.is_set():
            ready, _, _ = select.select([self.listener], [], [], 0.2)
            if not ready:
                continue
            client, _ = self.listener.accept()
            pid = struct.unpack("3i", client.getsockopt(
                socket.SOL_SOCKET, socket.SO_PEERCRED, struct.calcsize("3i")))[0]
            self.caught.append("%s: process %d, %s" % (self.what, pid, command_of(pid)))
            client.close()

    def stop(self):
        self.stopping.set()
        self.thread.join()
        self.listener.close()


# The user's own settings in the home: openbox's rules, and fontconfig's.
OPENBOX_RC = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>no</focusNew></focus>
  <applications>
    <application class="*">
      <position force="yes"><x>3</x><y>5</y></position>
      <focus>no</focus>
    </application>
  </applications>
</openbox_config>
"""
FONTS_CONF = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <edit name="pixelsize" mode="assign"><double>40</double></edit>
  </match>
</fontconfig>
"""


def make_home(home):
    """The desktop user's home, with the settings that its programs would follow."""
    for path, text in ((".config/openbox/rc.xml", OPENBOX_RC),
                       (".config/fontconfig/fonts.conf", FONTS_CONF)):
        os.makedirs(os.path.dirname(os.path.join(home, path)), exist_ok=True)
        with open(os.path.join(home, path), "w") as out:
            out.write(text)


def contents(folder):
    """Every file and folder below the folder, with its size and time of change."""
    found = []
    for root, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(root, name)
            status = os.lstat(path)
            found.append("%s (%d bytes, changed %d)" % (os.path.relpath(path, folder),
                                                        status.st_size, status.st_mtime_ns))
    return sorted(found)


def command_of(pid):
    try:
        with open("/proc/%d/cmdline" % pid, "rb") as cmdline:
            return cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()
    except OSError:
        return "(gone)"


def start_xvfb(folder):
    """An X server of the desktop's own, which notes in its log each client that connects."""
    reader, writer = os.pipe()
    log = open(os.path.join(folder, "xvfb.log"), "wb")
    server = subprocess.Popen(["Xvfb", "-displayfd", str(writer), "-noreset", "-audit", "4",
                               "-nolisten", "tcp", "-screen", "0", "640x480x24"],
                              stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                              pass_fds=(writer,))
    log.close()
    os.close(writer)
    number = b""
    deadline = time.monotonic() + 20
    # Xvfb writes the number and the newline apart: the whole line is read.
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        ready, _, _ = select.select([reader], [], [], deadline - time.monotonic())
        chunk = os.read(reader, 16) if ready else b""
        if not chunk:
            break
        number += chunk
    os.close(reader)
    if not number.endswith(b"\n"):
        server.kill()
        server.wait()
        sys.exit("the desktop's X server did not start")
    return server, ":" + number.decode().strip()


def gone_display():
    """A display that no X server holds, nor has left a lock or a socket of."""
    for number in range(77, 200):
        if not os.path.exists("/tmp/.X%d-lock" % number) and \
                not os.path.exists("/tmp/.X11-unix/X%d" % number):
            return ":%d" % number
    sys.exit("no display number free")


def x_clients(folder):
    """The processes that connected to the desktop's X server, as its log names them."""
    with open(os.path.join(folder, "xvfb.log"), errors="replace") as log:
        for line in log:
            if " connected from local host " in line and "pid=" in line:
                yield int(line.split("pid=")[1].split()[0].rstrip(")"))


def properties(x):
    root = x.screen().root
    return {x.get_atom_name(atom) for atom in root.list_properties()}


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--display", choices=("live", "empty", "gone", "unset"), required=True)
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no command")

    folder = tempfile.mkdtemp(prefix="quervalsk-foreign-desktop.")
    runtime = os.path.join(folder, "runtime")
    os.mkdir(runtime, 0o700)
    home = os.path.join(folder, "home")
    make_home(home)
    traps = [Trap(os.path.join(runtime, "bus"), "the desktop's session bus"),
             Trap(os.path.join(runtime, "at-spi-bus"), "the desktop's accessibility bus"),
             Trap(os.path.join(runtime, "wayland-0"), "the desktop's Wayland compositor")]
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY="wayland-0",
               DBUS_SESSION_BUS_ADDRESS="unix:path=" + traps[0].path,
               AT_SPI_BUS_ADDRESS="unix:path=" + traps[1].path, QT_QPA_PLATFORM="wayland",
               HOME=home)
    # The settings, data and caches are the home's, where a desktop leaves them unset.
    for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
        env.pop(name, None)
    server = x = None
    reached = []
    status = 1
    # Ended from outside, the command ends first, then the desktop.
    child = []

    def ended(number, frame):
        if not child:
            sys.exit("ended by signal %d" % number)
        child[0].terminate()
    signal.signal(signal.SIGTERM, ended)
    try:
        if args.display == "live":
            server, env["DISPLAY"] = start_xvfb(folder)
            x = xdisplay.Display(env["DISPLAY"])
            before = properties(x)
        elif args.display == "empty":
            env["DISPLAY"] = ""
        elif args.display == "gone":
            env["DISPLAY"] = gone_display()
        else:
            env.pop("DISPLAY", None)
        print("the desktop: DISPLAY %s; WAYLAND_DISPLAY, XDG_RUNTIME_DIR, "
              "DBUS_SESSION_BUS_ADDRESS, AT_SPI_BUS_ADDRESS, QT_QPA_PLATFORM=wayland and a HOME "
              "with settings set" % (repr(env["DISPLAY"]) if "DISPLAY" in env else "not set"),
              flush=True)
        held = sorted(os.listdir(runtime))
        kept = contents(home)
        child.append(subprocess.Popen(command, env=env))
        status = child[0].wait()
        if status < 0:
            sys.exit("the command ended by signal %d" % -status)
        for trap in traps:
            trap.stop()
            reached += trap.caught
        now = sorted(os.listdir(runtime))
        if now != held:
            reached.append("the desktop's runtime folder, which now holds %s, not %s" % (
                " ".join(now), " ".join(held)))
        now = contents(home)
        if now != kept:
            reached.append("the desktop user's home, which now holds %s, not %s" % (
                "; ".join(now), "; ".join(kept)))
        if x is not None:
            x.sync()
            reached += ["the desktop's X server: a client, process %d" % pid
                        for pid in x_clients(folder) if pid != os.getpid()]
            reached += ["the desktop's X server: the root window's property %s" % name
                        for name in sorted(properties(x) - before)]
    finally:
        for trap in traps:
            if not trap.stopping.is_set():
                trap.stop()
        if x is not None:
            x.close()
        if server is not None:
            server.terminate()
            server.wait()
        shutil.rmtree(folder, ignore_errors=True)
    for line in reached:
        print("REACHED " + line)
    if reached:
        return 1
    print("nothing reached the desktop")
    return status


if __name__ == "__main__":
    sys.exit(main())
