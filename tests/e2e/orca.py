"""The Orca screen reader, headless, speaking to a dummy speech module in the case's D-Bus
session; what it says is read from its debug log."""
import os
import re
import shutil
import tempfile

from desktops import clean_env, make_home, Processes
from wait import until

SPEECHD_CONF = '''AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
'''

# Orca writes its debug log through a buffered file: line buffering lets a case read it as it
# goes. Key echo would put key names ("tab ") into the speech.
CUSTOMIZATIONS = '''from orca import debug, settings
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
settings.enableKeyEcho = False
'''

# Orca refuses to start while any other "orca" process of this user runs anywhere on the
# machine, and a plain Orca started later would refuse because of this one: the launcher drops
# that check and keeps the process name "python3", so sessions side by side stay independent.
LAUNCHER = '''import importlib.machinery, importlib.util, sys
loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
found = importlib.util.spec_from_loader("orca_launcher", loader)
launcher = importlib.util.module_from_spec(found)
loader.exec_module(launcher)
launcher.otherOrcas = lambda: []
launcher.setProcessName = lambda name: True
sys.argv[0] = "orca"
sys.exit(launcher.main())
'''


class Orca:
    def __init__(self, folder, display, bus_env):
        self.folder = folder
        self.log_path = os.path.join(folder, "orca.log")
        self.processes = Processes(folder)
        home = os.path.join(folder, "home")
        # speech-dispatcher's socket lives in the runtime folder, and a Unix socket's path holds
        # at most 107 bytes: a case's folder deep in a build tree would be too long.
        run = tempfile.mkdtemp(prefix="quervalsk-orca.")
        # Orca and speech-dispatcher see only this private environment; the game keeps its own.
        self.env = clean_env(home, XDG_RUNTIME_DIR=run, SPEECHD_CMD="/bin/false",
                             GSETTINGS_BACKEND="memory", NO_AT_BRIDGE="1", DISPLAY=display,
                             **bus_env)
        self.mark = 0

    def start(self):
        home, run = make_home(self.env["HOME"]), self.env["XDG_RUNTIME_DIR"]
        for folder in (home + "/.local/share/orca", run, self.folder + "/speechd",
                       self.folder + "/speechd-log"):
            os.makedirs(folder, exist_ok=True)
        os.chmod(run, 0o700)
        files = {home + "/.libao": "default_driver=null\n",
                 self.folder + "/speechd/speechd.conf": SPEECHD_CONF,
                 home + "/.local/share/orca/orca-customizations.py": CUSTOMIZATIONS,
                 self.folder + "/launch-orca.py": LAUNCHER, self.log_path: ""}
        for path, text in files.items():
            with open(path, "w") as out:
                out.write(text)
        speechd = self.processes.start(
            "speechd", ["speech-dispatcher", "-s", "-t", "0", "-C", self.folder + "/speechd",
                        "-L", self.folder + "/speechd-log", "-c", "unix_socket", "-S", "default"],
            self.env)
        socket = run + "/speech-dispatcher/speechd.sock"
        until(lambda: os.path.exists(socket) or speechd.poll() is not None)
        assert os.path.exists(socket), \
            "speech-dispatcher did not start: " + self.processes.log("speechd")
        orca = self.processes.start(
            "orca", ["/usr/bin/python3", self.folder + "/launch-orca.py", "--disable", "braille",
                     "--debug-file", self.log_path], self.env)
        # Ready once the start message went through speech: the registry loop runs from then on.
        spoken = until(lambda: orca.poll() is not None or self.heard("Screen reader on"),
                       timeout=60, interval=0.1)
        assert spoken and orca.poll() is None, \
            "Orca did not become ready: " + self.processes.log("orca")[-2000:]

    def stop(self):
        self.processes.stop()
        for folder in (self.env["XDG_RUNTIME_DIR"], self.env["HOME"]):
            shutil.rmtree(folder, ignore_errors=True)

    def speech(self):
        """The SPEECH OUTPUT lines written since the mark."""
        try:
            with open(self.log_path, errors="replace") as log:
                lines = log.read().splitlines()[self.mark:]
        except OSError:
            return []
        return [re.sub(r"^[0-9:.]* - ", "", line) for line in lines if "SPEECH OUTPUT:" in line]

    def set_mark(self):
        with open(self.log_path, errors="replace") as log:
            self.mark = len(log.read().splitlines())

    def heard(self, pattern):
        return [line for line in self.speech() if re.search(pattern, line)]

    def expect_speech(self, pattern, what, timeout=15):
        heard = until(lambda: self.heard(pattern), timeout=timeout, interval=0.1)
        assert heard, "%s: Orca said only: %s" % (what, "\n".join(self.speech()) or "nothing")
