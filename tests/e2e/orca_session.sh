#!/bin/bash
# Runs the Orca screen reader headless (speech to a dummy module) in the current D-Bus session and reads what it says.
#
# Run inside the application's D-Bus session, with DISPLAY set (Xvfb plus a window manager):
#   orca_session.sh start DIR          start speech-dispatcher and Orca, wait until Orca has spoken its start message
#   orca_session.sh mark DIR           print a mark (the log's current line count)
#   orca_session.sh since DIR MARK     print the SPEECH OUTPUT lines written after MARK
#   orca_session.sh wait DIR MARK RE [SECONDS]
#                                      wait until a SPEECH OUTPUT line after MARK matches the extended regex RE
#                                      (default 10 s); print the lines after MARK; status 1 on timeout
#   orca_session.sh stop DIR           stop Orca and speech-dispatcher
# Environment: ORCA_KEY_ECHO=0 turns Orca's key echo off.
# DIR is a scratch folder owned by this session: private HOME, runtime folder, configuration and Orca's log (DIR/orca.log).
set -u

cmd=${1:?usage: orca_session.sh start|mark|since|wait|stop DIR ...}
dir=${2:?DIR missing}

# Orca and speech-dispatcher see only this private environment; the application keeps its own.
# (env execs the program, so $! is the program's own pid.)
private_env=(HOME="$dir/home" XDG_RUNTIME_DIR="$dir/run" XDG_DATA_HOME="$dir/home/.local/share"
    XDG_CONFIG_HOME="$dir/home/.config" XDG_CACHE_HOME="$dir/home/.cache"
    SPEECHD_CMD=/bin/false GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1)

speech_lines() { # $1 = mark
    tail -n +"$(($1 + 1))" "$dir/orca.log" 2>/dev/null | grep -a 'SPEECH OUTPUT:' | sed 's/^[0-9:.]* - //' || true
}

start() {
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || { echo "no D-Bus session (run under dbus-run-session)" >&2; return 2; }
    [ -n "${DISPLAY:-}" ] || { echo "DISPLAY is not set" >&2; return 2; }
    mkdir -p "$dir/home/.local/share/orca" "$dir/run" "$dir/speechd" "$dir/speechd-log"
    chmod 700 "$dir/run"
    printf 'default_driver=null\n' >"$dir/home/.libao"
    cat >"$dir/speechd/speechd.conf" <<'EOF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
EOF
    # Orca writes its debug log through a buffered file: line buffering lets a test read it as it goes.
    cat >"$dir/home/.local/share/orca/orca-customizations.py" <<'EOF'
from orca import debug, settings
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
EOF
    # ORCA_KEY_ECHO=0 keeps key names ("tab ") out of the speech.
    if [ "${ORCA_KEY_ECHO:-1}" = 0 ]; then
        printf 'settings.enableKeyEcho = False\n' >>"$dir/home/.local/share/orca/orca-customizations.py"
    fi
    # Orca refuses to start while any other "orca" process of this user runs anywhere on the machine, and a
    # plain Orca started later would refuse because of this one: the launcher drops that check and keeps
    # the process name "python3", so sessions running side by side stay independent.
    cat >"$dir/launch-orca.py" <<'EOF'
import importlib.machinery, importlib.util, sys
loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
found = importlib.util.spec_from_loader("orca_launcher", loader)
launcher = importlib.util.module_from_spec(found)
loader.exec_module(launcher)
launcher.otherOrcas = lambda: []
launcher.setProcessName = lambda name: True
sys.argv[0] = "orca"
sys.exit(launcher.main())
EOF
    : >"$dir/orca.log"
    env "${private_env[@]}" speech-dispatcher -s -t 0 -C "$dir/speechd" -L "$dir/speechd-log" -c unix_socket -S default \
        >"$dir/speechd.out" 2>&1 &
    echo $! >"$dir/speechd.pid"
    for _ in $(seq 50); do [ -S "$dir/run/speech-dispatcher/speechd.sock" ] && break; sleep 0.1; done
    [ -S "$dir/run/speech-dispatcher/speechd.sock" ] || { echo "speech-dispatcher did not start" >&2; cat "$dir/speechd.out" >&2; return 1; }
    env "${private_env[@]}" /usr/bin/python3 "$dir/launch-orca.py" --disable braille --debug-file "$dir/orca.log" \
        >"$dir/orca.out" 2>&1 &
    echo $! >"$dir/orca.pid"
    # Ready once the start message went through speech: the registry loop runs from then on.
    if wait_speech 0 'Screen reader on' 60 >/dev/null; then
        sleep 0.5
        return 0
    fi
    echo "Orca did not become ready" >&2
    tail -20 "$dir/orca.out" >&2
    return 1
}

wait_speech() { # $1 = mark, $2 = regex, $3 = seconds
    local deadline=$((SECONDS + ${3:-10}))
    while :; do
        if speech_lines "$1" | grep -Eq -- "$2"; then speech_lines "$1"; return 0; fi
        [ "$SECONDS" -ge "$deadline" ] && { speech_lines "$1"; return 1; }
        sleep 0.1
    done
}

stop_pid() { # $1 = pid file, $2 = tenths of a second to wait before SIGKILL
    local pid
    pid=$(cat "$1" 2>/dev/null) || return 0
    kill "$pid" 2>/dev/null
    for _ in $(seq "$2"); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && kill -9 "$pid" 2>/dev/null
    rm -f "$1"
}

case $cmd in
start) start ;;
mark) wc -l <"$dir/orca.log" ;;
since) speech_lines "${3:?MARK missing}" ;;
wait) wait_speech "${3:?MARK missing}" "${4:?RE missing}" "${5:-10}" ;;
# Orca's Python signal handler seldom runs while it waits in the GLib main loop: it gets one second.
stop) stop_pid "$dir/orca.pid" 10; stop_pid "$dir/speechd.pid" 30 ;;
*) echo "unknown command $cmd" >&2; exit 2 ;;
esac
