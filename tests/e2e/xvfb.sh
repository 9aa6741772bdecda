#!/usr/bin/env bash
# Starts or stops an X server for the end-to-end tests, bare or with a desktop on it:
# xvfb.sh start DIR [bare|openbox|openbox-two-monitors|weston|mutter|kwin], xvfb.sh stop DIR.
# DIR/env then tells the tests how to reach the display.
set -euo pipefail
action=$1
dir=$2
desktop=${3:-bare}
mkdir -p "$dir"

fail() {
    echo "$*"
    for log in "$dir"/*.log; do
        [ -s "$log" ] && { echo "--- $log"; cat "$log"; }
    done
    exit 1
}

# Waits up to ten seconds for a command to succeed while the process it waits on lives.
wait_for() {
    local pid=$1
    shift
    for _ in $(seq 200); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

start_xvfb() {
    local fifo=$dir/xvfb.fifo display
    rm -f "$fifo"
    mkfifo "$fifo"
    # The pipe stays open for reading until the whole line is in: Xvfb writes the number and
    # the newline separately and would die of a broken pipe between the two. -noreset keeps
    # the server from resetting, and refusing a client meanwhile, when the last client leaves.
    exec 4<>"$fifo"
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$fifo" 4<&- \
        >"$dir/xvfb.log" 2>&1 &
    echo $! >"$dir/xvfb.pid"
    read -r -t 20 -u 4 display || fail "Xvfb did not start"
    exec 4<&-
    rm -f "$fifo"
    echo "$display" >"$dir/xvfb.display"
    export DISPLAY=:$display
    echo "DISPLAY=$DISPLAY" >"$dir/env"
    echo "Xvfb on $DISPLAY"
}

start_openbox() {
    openbox --sm-disable </dev/null >"$dir/openbox.log" 2>&1 &
    echo $! >"$dir/openbox.pid"
    # Openbox has taken over once it names itself on the root window.
    wait_for $! sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
        fail "openbox did not start"
    echo "openbox running"
}

# Openbox on a screen that RandR splits into two monitors side by side, each 640 pixels wide,
# which Qt takes for two screens; at a scale of 2 each begins at its own corner, with a gap in
# the logical pixels between them.
start_openbox_two_monitors() {
    start_openbox
    xrandr --setmonitor left 640/169x1024/271+0+0 screen >/dev/null &&
        xrandr --setmonitor right 640/169x1024/271+640+0 none >/dev/null ||
        fail "RandR made no second monitor"
    echo "two monitors: $(xrandr --listmonitors | head -1)"
}

# Tells the tests how to reach a nested compositor: compositor_env RUNTIME SOCKET WINDOW
# XWAYLAND, where WINDOW is its output's window on the X server and XWAYLAND its X display.
compositor_env() {
    {
        echo "XDG_RUNTIME_DIR=$1"
        echo "WAYLAND_DISPLAY=$2"
        echo "QT_QPA_PLATFORM=wayland"
        echo "COMPOSITOR_WINDOW=$3"
        echo "XWAYLAND_DISPLAY=$4"
    } >>"$dir/env"
}

start_weston() {
    local runtime=$dir/runtime socket=quervalsk-e2e
    rm -rf "$runtime"
    mkdir -m 0700 "$runtime"
    XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman --no-config \
        --width=1024 --height=768 --socket=$socket --idle-time=0 --xwayland \
        </dev/null >"$dir/weston.log" 2>&1 &
    echo $! >"$dir/weston.pid"
    wait_for $! test -S "$runtime/$socket" || fail "weston made no socket"
    # Its output is a window on the X server; the tests point into it.
    wait_for $! sh -c 'xdotool search --onlyvisible --class weston >/dev/null 2>&1' ||
        fail "weston showed no window"
    # Xwayland, for X clients of the compositor, starts when the first of them connects.
    wait_for $! grep -q 'xserver listening on display' "$dir/weston.log" ||
        fail "weston offers no Xwayland"
    compositor_env "$runtime" "$socket" "$(xdotool search --onlyvisible --class weston | head -1)" \
        "$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$dir/weston.log")"
    echo "weston on $socket"
}

# A runtime folder, and a home for settings and caches, in DIR, so that a compositor started
# here neither sees nor changes what the user running the tests keeps.
make_home() {
    rm -rf "$dir/runtime" "$dir/home"
    mkdir -m 0700 "$dir/runtime"
    mkdir "$dir/home"
    export XDG_RUNTIME_DIR=$dir/runtime XDG_CONFIG_HOME=$dir/home/config \
        XDG_CACHE_HOME=$dir/home/cache XDG_DATA_HOME=$dir/home/data
}

# GNOME's compositor, the one GNOME Shell is built on, in a D-Bus session of its own. Its
# settings are GNOME's defaults, and its one monitor, a window on the X server, is as big as
# weston's.
start_mutter() {
    local runtime=$dir/runtime socket=quervalsk-e2e pid xwayland auth
    make_home
    rm -f "$dir/mutter.pid"
    GSETTINGS_BACKEND=memory MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 \
        dbus-run-session -- sh -c 'echo $$ >"$1" && exec mutter --nested --wayland \
        --wayland-display="$2"' sh "$dir/mutter.pid" "$socket" </dev/null >"$dir/mutter.log" 2>&1 &
    echo $! >"$dir/dbus.pid"
    wait_for $! test -s "$dir/mutter.pid" || fail "mutter did not start"
    pid=$(cat "$dir/mutter.pid")
    wait_for "$pid" test -S "$runtime/$socket" || fail "mutter made no socket"
    # Its window bears no name or class, only the compositor's process id.
    wait_for "$pid" sh -c "xdotool search --onlyvisible --pid $pid >/dev/null 2>&1" ||
        fail "mutter showed no window"
    # It starts its Xwayland at once, on a display of its choosing, open to the holders of a
    # key it writes beside the socket; the X clients are its own to manage.
    wait_for "$pid" grep -q 'Using public X11 display' "$dir/mutter.log" ||
        fail "mutter offers no Xwayland"
    xwayland=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$dir/mutter.log")
    auth=$(ls "$runtime"/.mutter-Xwaylandauth.* 2>/dev/null | head -1)
    wait_for "$pid" sh -c "XAUTHORITY='$auth' xprop -display $xwayland -root \
        _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'" ||
        fail "mutter manages no Xwayland"
    compositor_env "$runtime" "$socket" "$(xdotool search --onlyvisible --pid "$pid" | head -1)" \
        "$xwayland"
    echo "XWAYLAND_XAUTHORITY=$auth" >>"$dir/env"
    echo "mutter on $socket, its Xwayland on $xwayland"
}

# KDE's compositor, in a D-Bus session of its own.
start_kwin() {
    local runtime=$dir/runtime socket=quervalsk-e2e pid xwayland
    make_home
    rm -f "$dir/kwin.pid" "$dir/kwin.xwayland"
    # The installed program carries a file capability, which a container refuses to run; a copy
    # carries none.
    cp /usr/bin/kwin_wayland "$dir/kwin_wayland"
    # KWin names the display of its Xwayland only to the programs it starts.
    printf '#!/bin/sh\necho "$DISPLAY" >"%s.new" && mv "%s.new" "%s"\n' \
        "$dir/kwin.xwayland" "$dir/kwin.xwayland" "$dir/kwin.xwayland" >"$dir/kwin-started"
    chmod +x "$dir/kwin-started"
    dbus-run-session -- sh -c 'echo $$ >"$1" && exec "$2" --x11-display "$DISPLAY" \
        --socket "$3" --xwayland --no-lockscreen --no-global-shortcuts --no-kactivities "$4"' \
        sh "$dir/kwin.pid" "$dir/kwin_wayland" "$socket" "$dir/kwin-started" \
        </dev/null >"$dir/kwin.log" 2>&1 &
    echo $! >"$dir/dbus.pid"
    wait_for $! test -s "$dir/kwin.pid" || fail "kwin did not start"
    pid=$(cat "$dir/kwin.pid")
    wait_for "$pid" test -S "$runtime/$socket" || fail "kwin made no socket"
    wait_for "$pid" sh -c "xdotool search --onlyvisible --pid $pid >/dev/null 2>&1" ||
        fail "kwin showed no window"
    wait_for "$pid" test -s "$dir/kwin.xwayland" || fail "kwin offers no Xwayland"
    xwayland=$(cat "$dir/kwin.xwayland")
    wait_for "$pid" sh -c "xprop -display $xwayland -root _NET_SUPPORTING_WM_CHECK 2>/dev/null |
        grep -q 'window id'" || fail "kwin manages no Xwayland"
    compositor_env "$runtime" "$socket" "$(xdotool search --onlyvisible --pid "$pid" | head -1)" \
        "$xwayland"
    # KWin moves a Wayland window by the pointer's travel after the request to move it, which
    # the protocol lets carry no starting point.
    echo "MOVES_FROM_HAND_OVER=1" >>"$dir/env"
    echo "kwin on $socket, its Xwayland on $xwayland"
}

# Whether a process still runs; one that has ended but is not yet reaped counts as gone.
running() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
    [[ $state != Z* ]]
}

# Ends a process this script started and waits for it to be gone.
stop() {
    local file=$dir/$1.pid pid
    [ -f "$file" ] || return 0
    pid=$(cat "$file")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 100); do
        running "$pid" || break
        sleep 0.05
    done
    running "$pid" && kill -9 "$pid" 2>/dev/null
    rm -f "$file"
}

case $action in
start)
    start_xvfb
    case $desktop in
    bare) ;;
    openbox) start_openbox ;;
    openbox-two-monitors) start_openbox_two_monitors ;;
    weston) start_weston ;;
    mutter) start_mutter ;;
    kwin) start_kwin ;;
    *) fail "no such desktop: $desktop" ;;
    esac
    ;;
stop)
    stop weston
    # The compositors first: their D-Bus session ends with them.
    stop mutter
    stop kwin
    stop dbus
    stop openbox
    stop xvfb
    rm -rf "$dir/runtime" "$dir/home" "$dir/kwin_wayland"
    rm -f "$dir/xvfb.display" "$dir/env"
    ;;
esac
