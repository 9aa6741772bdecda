#!/usr/bin/env bash
# End-to-end checks of the real game on a real X server, driven with xdotool as a person would
# and read back from the screen: e2e.sh CASE GAME DIR [FASTDRAG]. DIR holds what xvfb.sh
# started: a bare X server, one with openbox, or one with a nested Wayland compositor (weston,
# mutter or KWin), where the game is a Wayland client and is found on the screen by its colours.
set -euo pipefail
case_name=$1
game=$2
dir=$3
fastdrag=${4:-}
export DISPLAY=":$(cat "$dir/xvfb.display" 2>/dev/null || echo none)"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
if [ -f "$dir/env" ]; then
    set -a
    . "$dir/env"
    set +a
fi
wayland=
[ "${QT_QPA_PLATFORM:-}" = wayland ] && wayland=1
# The xwayland_ cases run the game as an X client of the compositor, through its Xwayland; like
# a Wayland client, it is found on the screen by its colours.
game_env=()
if [[ $case_name == xwayland_* ]]; then
    case_name=${case_name#xwayland_}
    game_env=(QT_QPA_PLATFORM=xcb "DISPLAY=${XWAYLAND_DISPLAY:?no Xwayland}")
    # Some compositors let in only the holders of a key to their Xwayland; the X server the
    # tests read from lets in anyone, key or none.
    [ -n "${XWAYLAND_XAUTHORITY:-}" ] && export XAUTHORITY=$XWAYLAND_XAUTHORITY
    wayland=1
fi
# Named after the case as given, so that a Wayland case and its xwayland_ twin leave apart what
# they saw and what the game printed.
shot="$dir/$1.ppm"
errors="$dir/$1.stderr"
scale=1
pid=

fail() {
    echo "FAIL: $*"
    exit 1
}

finish() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
}
trap finish EXIT

# Starts the game and waits for its window; a start that dies early is tried again.
start_game() {
    [ -n "$wayland" ] && enter_compositor
    for _ in 1 2 3; do
        env QT_SCALE_FACTOR=$scale "${game_env[@]}" "$game" 2>"$errors" &
        pid=$!
        window=
        for _ in $(seq 200); do
            if [ -n "$wayland" ]; then
                board_on_screen && window=wayland
            else
                window=$(xdotool search --onlyvisible --class quervalsk 2>/dev/null | head -1) ||
                    true
            fi
            [ -n "$window" ] && break
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.05
        done
        if [ -n "$window" ]; then
            sleep 0.3 # the first paint
            read_geometry
            return
        fi
        wait "$pid" 2>/dev/null || true
        cat "$errors"
        sleep 0.5
    done
    fail "the game showed no window"
}

# A nested compositor follows the X pointer only once the pointer has come into its window;
# after that the pointer rests in its bottom-right corner, well away from the game, between
# screenshots.
enter_compositor() {
    eval "$(xdotool getwindowgeometry --shell "${COMPOSITOR_WINDOW:?no compositor}")"
    rest_x=$((X + WIDTH - 8)) rest_y=$((Y + HEIGHT - 8))
    xdotool mousemove $((X + WIDTH + 20)) $((Y + HEIGHT + 20))
    sleep 0.1
    xdotool mousemove "$rest_x" "$rest_y"
    sleep 0.1
}

# On Wayland only the compositor knows where the window is, so the tests find it on the
# screen: the olive pieces at home span a box that starts 10 pixels into the window.
board_on_screen() {
    local box
    snap
    box=$(convert "$shot" -fill black +opaque "$olive" -fill white -opaque "$olive" \
        -format '%@' info: 2>/dev/null)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    board_w=${BASH_REMATCH[1]} board_h=${BASH_REMATCH[2]}
    win_x=$((BASH_REMATCH[3] - 10 * scale)) win_y=$((BASH_REMATCH[4] - 10 * scale))
    [ "$board_w,$board_h" = "$((281 * scale)),$((353 * scale))" ]
}

read_geometry() {
    if [ -n "$wayland" ]; then
        board_on_screen || true
        # The compositor keeps the window at the size the game asks for.
        win_w=$((300 * scale)) win_h=$((375 * scale))
        return
    fi
    local info
    info=$(xwininfo -id "$window")
    win_x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    win_y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    win_w=$(awk '/Width:/ {print $2}' <<<"$info")
    win_h=$(awk '/Height:/ {print $2}' <<<"$info")
}

# Waits up to five seconds for the window to stand at a place, since a window manager or a
# compositor moves it some time after the pointer has stopped.
expect_position() {
    for _ in $(seq 50); do
        read_geometry
        [ "$win_x,$win_y" = "$1,$2" ] && break
        sleep 0.1
    done
    [ "$win_x,$win_y" = "$1,$2" ] ||
        fail "$3: the window is at $win_x,$win_y, not $1,$2; off by $((win_x - $1)),$((win_y - $2))"
    echo "ok: $3"
}

# A client point in twips as a screen point in pixels: 15 twips to a pixel, inside a frame
# two pixels wide, all times the scale.
screen_x() { awk -v t="$1" -v o="$win_x" -v s="$scale" 'BEGIN {printf "%d", o + (2 + t / 15) * s}'; }
screen_y() { awk -v t="$1" -v o="$win_y" -v s="$scale" 'BEGIN {printf "%d", o + (2 + t / 15) * s}'; }

snap() {
    [ -n "$wayland" ] && [ -n "${rest_x:-}" ] && xdotool mousemove "$rest_x" "$rest_y"
    import -window root -depth 8 "$shot"
}

# The colours at client points (x y, x y, ...), as #RRGGBB one to a line, from the last
# screenshot, read in one go.
colours_at() {
    local format=
    while [ $# -ge 2 ]; do
        format+="#%[hex:p{$(screen_x "$1"),$(screen_y "$2")}]\n"
        shift 2
    done
    convert "$shot" -format "$format" info:
}

colour_at() { colours_at "$1" "$2"; }

expect_colour() {
    local got
    got=$(colour_at "$1" "$2")
    [ "$got" = "$3" ] || fail "$4: at $1,$2 twips expected $3, got $got"
    echo "ok: $4"
}

# The same for a change still on its way: new screenshots for up to five seconds.
await_colour() {
    for _ in $(seq 25); do
        snap
        [ "$(colour_at "$1" "$2")" = "$3" ] && break
        sleep 0.2
    done
    expect_colour "$@"
}

# The centre of a cell (column, row) of the board, in twips.
cell_x() { echo $((120 + 1080 * $1 + 487)); }
cell_y() { echo $((120 + 1080 * $1 + 487)); }

olive='#808000'
grey='#F0F0F0'
dark_red='#960000'
white='#FFFFFF'

# Presses at one client point and lets go at another, moving there in small steps.
drag() {
    local button=${5:-1}
    xdotool mousemove "$(screen_x "$1")" "$(screen_y "$2")"
    sleep 0.05
    xdotool mousedown "$button"
    for step in 1 2 3 4 5; do
        sleep 0.03
        xdotool mousemove \
            "$(screen_x $(($1 + ($3 - $1) * step / 5)))" "$(screen_y $(($2 + ($4 - $2) * step / 5)))"
    done
    sleep 0.05
    xdotool mouseup "$button"
    sleep 0.2
}

click() {
    xdotool mousemove "$(screen_x "$1")" "$(screen_y "$2")"
    sleep 0.05
    xdotool click 1
    sleep 0.3
}

double_click() {
    xdotool mousemove "$(screen_x "$1")" "$(screen_y "$2")"
    sleep 0.05
    xdotool click --repeat 2 --delay 60 1
    sleep 0.3
}

question_mark=(4027 2827)
play=(2527 4327)
reset=(1147 4327)
exit_button=(3667 4747)
margin=(60 60)

check_home_layout() {
    local points=() expected=() names=() got i
    for row in 0 1 2 3 4; do
        for column in 0 1 2 3; do
            expected+=("$olive")
            [ "$row" = 2 ] && [ "$column" -ge 2 ] && expected[-1]=$grey
            # The free cell under "?" is read beside the button.
            x=$(cell_x "$column")
            [ "$row" = 2 ] && [ "$column" = 3 ] && x=3450
            points+=("$x" "$(cell_y "$row")")
            names+=("cell $column,$row at home")
        done
    done
    mapfile -t got < <(colours_at "${points[@]}")
    for i in "${!names[@]}"; do
        [ "${got[i]:-}" = "${expected[i]}" ] || fail "${names[i]}: at ${points[2 * i]},$((
            points[2 * i + 1])) twips expected ${expected[i]}, got ${got[i]:-nothing}"
        echo "ok: ${names[i]}"
    done
}

case $case_name in
start_layout | start_layout_scale2)
    [ "$case_name" = start_layout_scale2 ] && scale=2
    start_game
    snap
    check_home_layout
    if [ -z "$wayland" ]; then
        [ "$win_w" = $((300 * scale)) ] && [ "$win_h" = $((375 * scale)) ] ||
            fail "window is ${win_w}x${win_h}"
        echo "ok: the window is $win_w by $win_h with no title bar around it"
    fi
    # The count is painted in black inside the big square.
    darkest=$(convert "$shot" -crop "$((130 * scale))x$((130 * scale))+$(screen_x 200)+$(screen_y 200)" \
        -colorspace gray -format '%[fx:minima]' info:)
    awk -v d="$darkest" 'BEGIN {exit !(d < 0.2)}' || fail "no counter in the big square"
    echo "ok: the counter is painted"
    ;;
slide)
    start_game
    drag 1687 2767 2400 2767 # piece 2, right
    await_colour "$(cell_x 1)" "$(cell_y 2)" "$grey" "piece 2 has left its cell"
    expect_colour "$(cell_x 3)" 2350 "$olive" "piece 2 stands at the right edge"
    drag 1147 1147 1147 1900 # piece 0, down, blocked by piece 1
    sleep 0.3
    snap
    expect_colour "$(cell_x 0)" "$(cell_y 0)" "$olive" "the big square stays"
    expect_colour "$(cell_x 0)" "$(cell_y 2)" "$olive" "piece 1 stays"
    ;;
help_play)
    start_game
    click "${question_mark[@]}"
    await_colour 2000 1000 "$white" "\"?\" opens the rules"
    click "${play[@]}"
    await_colour 2000 1000 "$olive" "\"play\" closes them"
    expect_colour 3450 "$(cell_y 2)" "$grey" "\"?\" is gone"
    ;;
double_click)
    start_game
    double_click "$(cell_x 0)" "$(cell_y 0)"
    snap
    expect_colour 2000 1000 "$olive" "a double-click on a piece opens nothing"
    double_click "${margin[@]}"
    snap
    expect_colour 2000 1000 "$white" "a double-click on the grey background opens the rules"
    ;;
reset)
    start_game
    drag 1687 2767 2400 2767
    drag 607 2767 1300 2767 # piece 1, right, one cell
    snap
    expect_colour "$(cell_x 0)" "$(cell_y 2)" "$grey" "two slides made"
    double_click "${margin[@]}"
    click "${reset[@]}"
    snap
    check_home_layout
    ;;
window_drag)
    start_game
    x0=$win_x y0=$win_y
    drag 60 60 3060 1560 3 # the right button moves nothing
    sleep 0.3
    read_geometry
    [ "$win_x,$win_y" = "$x0,$y0" ] || fail "a right-button drag moved the window"
    echo "ok: a right-button drag leaves the window"
    drag 60 60 1560 810 # 100 by 50 pixels, in five moves of 20 by 10
    if [ -n "${MOVES_FROM_HAND_OVER:-}" ] && [ ${#game_env[@]} = 0 ]; then
        # Some compositors move a Wayland window by the pointer's travel from the moment they
        # take the drag over, which the first move of the drag brings about.
        expect_position $((x0 + 80)) $((y0 + 40)) \
            "the window follows the pointer by 100,50 less the first move, 20,10"
    else
        expect_position $((x0 + 100)) $((y0 + 50)) "the window follows the pointer by 100,50"
    fi
    ;;
fast_drags)
    # Drags as quick as a flick of the wrist, a hundred moves with at most a millisecond
    # between them (x, y, microseconds between moves), each of which must leave the window
    # exactly where the pointer took it. A window that lags behind the pointer does so only
    # now and then, hence thirty drags. Each five add up to nothing, so the window stays on
    # the screen.
    start_game
    failed=
    drags=(137,61,0 -83,149,50 211,-97,100 -175,-38,200 -90,-75,500
        -120,140,1000 95,-60,500 180,90,100 -70,-110,50 -85,-60,0)
    for drag in "${drags[@]}" "${drags[@]}" "${drags[@]}"; do
        IFS=, read -r dx dy pause <<<"$drag"
        x0=$win_x y0=$win_y
        "$fastdrag" "$(screen_x 60)" "$(screen_y 60)" "$dx" "$dy" 100 "$pause"
        (expect_position $((x0 + dx)) $((y0 + dy)) "a fast drag by $dx,$dy") || failed=1
        read_geometry
    done
    [ -z "$failed" ] || fail "fast drags left the window off the pointer"
    ;;
fast_flick)
    # A click arms piece 5, which cannot slide on a click; then a quick flick drags the window
    # from the grey gap beside it, 12 pixels right in three moves with no pause, across piece 5.
    # The moves after the first can reach the game after the window system has taken the drag
    # over, and must slide nothing. They do so only now and then, hence five flicks.
    start_game
    for _ in 1 2 3 4 5; do
        click 2400 4280
        "$fastdrag" "$(screen_x 2235)" "$(screen_y 3800)" 12 0 3 0
        sleep 0.3
        read_geometry
        expect_colour "$(cell_x 2)" "$(cell_y 2)" "$grey" "piece 5 has not come up"
        expect_colour "$(cell_x 2)" "$(cell_y 3)" "$olive" "piece 5 is at home"
    done
    check_home_layout
    ;;
double_click_play)
    start_game
    click "${question_mark[@]}"
    await_colour 2000 1000 "$white" "\"?\" opens the rules"
    double_click "${play[@]}"
    snap
    expect_colour 2000 1000 "$olive" "a double-click on \"play\" closes them"
    # A late second click would open them again; look once more a moment later.
    sleep 0.5
    snap
    expect_colour 2000 1000 "$olive" "and they stay closed"
    ;;
exit)
    start_game
    click "${question_mark[@]}"
    await_colour 2000 1000 "$white" "\"?\" opens the rules"
    click "${exit_button[@]}"
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$pid" 2>/dev/null && fail "the game is still running after \"exit\""
    status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" = 0 ] || fail "exit status $status"
    echo "ok: \"exit\" ends the game with status 0"
    ;;
window_properties)
    start_game
    props=$(xprop -id "$window")
    grep -q '_NET_WM_STATE(ATOM) = .*_NET_WM_STATE_SKIP_TASKBAR' <<<"$props" ||
        fail "not kept off the taskbar"
    echo "ok: off the taskbar"
    # Motif hints: flags 2 (decorations given), decorations 0 (none at all).
    grep -q '_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x2, 0x[0-9a-f]*, 0x0' <<<"$props" ||
        fail "the window manager may decorate the window"
    echo "ok: no decorations"
    grep -q 'program specified minimum size: 300 by 375' <<<"$props" &&
        grep -q 'program specified maximum size: 300 by 375' <<<"$props" || fail "resizable"
    echo "ok: not resizable"
    grep -q 'Icon (23 x 28)' <<<"$props" || fail "no 23 x 28 icon"
    echo "ok: the 23 x 28 icon"
    [ "$win_x,$win_y" = "264,223" ] || fail "first shown at $win_x,$win_y"
    echo "ok: first shown at the design position"
    ;;
taskbar_state)
    # On plain X11 the window keeps off the taskbar and the pager. Under Xwayland the
    # compositor's shell lists windows as it decides, and GNOME Shell would list one that skips
    # the taskbar nowhere: there the window asks for neither.
    start_game
    x_display=$DISPLAY
    [ ${#game_env[@]} -gt 0 ] && x_display=$XWAYLAND_DISPLAY
    id=$(DISPLAY=$x_display xdotool search --onlyvisible --class quervalsk | head -1)
    [ -n "$id" ] || fail "no window on $x_display"
    state=$(DISPLAY=$x_display xprop -id "$id" _NET_WM_STATE)
    if [ ${#game_env[@]} -gt 0 ]; then
        grep -q 'SKIP_TASKBAR\|SKIP_PAGER' <<<"$state" && fail "under Xwayland: $state"
        echo "ok: under Xwayland neither skip-taskbar nor skip-pager"
    else
        grep -q SKIP_TASKBAR <<<"$state" && grep -q SKIP_PAGER <<<"$state" ||
            fail "on X11: $state"
        echo "ok: on X11 off the taskbar and the pager"
    fi
    ;;
no_display)
    # Each way of having no display (the environment given, then what the one line must name):
    # no X display, an X display that is not there, a Wayland socket that is not there, and
    # both in turn.
    runtime=$(mktemp -d)
    variants=(
        "|cannot open a display (DISPLAY is not set)"
        "DISPLAY=:none|cannot open a display (DISPLAY is \":none\")"
        "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=gone|cannot connect to a Wayland compositor (WAYLAND_DISPLAY is \"gone\")"
        "QT_QPA_PLATFORM=wayland;xcb WAYLAND_DISPLAY=gone DISPLAY=:none|cannot connect to a Wayland compositor (WAYLAND_DISPLAY is \"gone\") nor open a display (DISPLAY is \":none\")"
    )
    for variant in "${variants[@]}"; do
        IFS='|' read -r settings cause <<<"$variant"
        read -ra settings <<<"$settings"
        status=0
        err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
            "${settings[@]}" "$game" 2>&1 >/dev/null) || status=$?
        [ "$status" = 1 ] || fail "exit status $status with ${settings[*]:-nothing set}"
        [ "$(wc -l <<<"$err")" = 1 ] || fail "more than one line with ${settings[*]:-nothing set}: $err"
        [ "$err" = "$(basename "$game"): $cause: a graphical session is needed" ] ||
            fail "with ${settings[*]:-nothing set}: $err"
        echo "ok: $err"
    done
    rmdir "$runtime"
    ;;
*)
    fail "no such case: $case_name"
    ;;
esac

# Qt warns on stderr of what it could not do for the game; a sound run prints nothing.
if [ -s "$errors" ]; then
    fail "the game printed: $(cat "$errors")"
fi
