#!/usr/bin/env bash
# Runs a test program as a screen reader's user would: a11y_session.sh PROGRAM [ARGUMENTS]. The
# program runs on an X server of its own and in a D-Bus session of its own, where the desktop's
# accessibility bus starts when asked for; the program turns it on as a screen reader does, and
# Qt's bridge to it then turns accessibility on. The session takes nothing from the caller's
# environment that names a display, a compositor, a bus or a runtime folder, so that neither
# the bus, nor what it starts, nor the program reaches the caller's desktop; nor the caller's
# home, whose settings (fonts chosen, a screen reader's) would change what the program shows.
set -euo pipefail
# What the session keeps of the caller's environment: where programs and libraries are, the
# user, the locale, the sanitizers' options and the scale that a test's entry sets.
kept=()
for name in PATH USER LOGNAME SHELL TMPDIR TZ LD_LIBRARY_PATH LANG LANGUAGE ASAN_OPTIONS \
    LSAN_OPTIONS UBSAN_OPTIONS QT_SCALE_FACTOR $(compgen -v LC_ || true); do
    [ -z "${!name+set}" ] || kept+=("$name=${!name}")
done
dir=$(mktemp -d)
xvfb=
finish() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$dir"
}
trap finish EXIT
# The pipe stays open for reading until Xvfb has written the whole line: it writes the number
# and the newline separately and would die of a broken pipe between the two.
mkfifo "$dir/fifo"
exec 4<>"$dir/fifo"
env -i "${kept[@]}" Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -dpi 96 -nolisten tcp \
    3>"$dir/fifo" 4<&- >"$dir/xvfb.log" 2>&1 &
xvfb=$!
if ! read -r -t 20 -u 4 display; then
    echo "Xvfb did not start"
    cat "$dir/xvfb.log"
    exit 1
fi
exec 4<&-
# The home, its settings, caches and the runtime folder of the session are its own, empty at
# the start; dbus-run-session's bus hands its environment on to what it starts.
home=$dir/home
mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$home/.local/state"
status=0
env -i "${kept[@]}" DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$dir" \
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state" GSETTINGS_BACKEND=memory \
    dbus-run-session -- "$@" || status=$?
exit "$status"
