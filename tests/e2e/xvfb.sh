#!/usr/bin/env bash
# Starts or stops the X server that the end-to-end tests share: xvfb.sh start|stop DIR
set -euo pipefail
action=$1
dir=$2
mkdir -p "$dir"

case $action in
start)
    rm -f "$dir/xvfb.display"
    # -displayfd lets the server pick a free display and tell us which.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$dir/xvfb.display" \
        >"$dir/xvfb.log" 2>&1 &
    echo $! >"$dir/xvfb.pid"
    for _ in $(seq 100); do
        [ -s "$dir/xvfb.display" ] && break
        sleep 0.05
    done
    [ -s "$dir/xvfb.display" ] || { echo "Xvfb did not start"; cat "$dir/xvfb.log"; exit 1; }
    echo "Xvfb on :$(cat "$dir/xvfb.display")"
    ;;
stop)
    if [ -f "$dir/xvfb.pid" ]; then
        kill "$(cat "$dir/xvfb.pid")" 2>/dev/null || true
        rm -f "$dir/xvfb.pid" "$dir/xvfb.display"
    fi
    ;;
esac
