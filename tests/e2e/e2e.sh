#!/usr/bin/env bash
# End-to-end checks of the real game on a real X server, driven with xdotool as a person would
# and read back from the screen: e2e.sh CASE GAME DIR BOARD [FASTDRAG]. DIR holds what xvfb.sh
# started: a bare X server, one with openbox, or one with a nested Wayland compositor (weston,
# mutter or KWin), where the game is a Wayland client and is found on the screen by its colours.
# BOARD is the board.sh that the build writes from the game's own numbers.
set -euo pipefail
case_name=$1
game=$2
dir=$3
board=$4
fastdrag=${5:-}
# The board's colours, grid and the like, named as the game's header names them.
. "$board"
export DISPLAY=":$(cat "$dir/xvfb.display" 2>/dev/null || echo none)"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# The cases read English words from the game and from Orca, whatever the desktop speaks.
export LANGUAGE=en
# Something outside the tests may end the fixture's X server on a shared machine; say so plainly
# rather than fail on every display the game cannot open.
if [ "$case_name" != no_display ] && [ -f "$dir/xvfb.pid" ] && ! kill -0 "$(cat "$dir/xvfb.pid")" 2>/dev/null; then
    echo "FAIL: the X server of $dir (process $(cat "$dir/xvfb.pid")) is gone: ended from outside"
    exit 1
fi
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
    if [ -n "$wayland" ]; then
        enter_compositor
        await_empty_screen
    fi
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
            read_geometry
            [ -n "$wayland" ] || await_first_paint
            return
        fi
        kill "$pid" 2>/dev/null || true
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

# A window whose program has ended stays on a compositor's screen a moment longer, until the
# compositor (and for an X client, its Xwayland) has taken it down in its own time: the game of
# the case before would pass for this case's. So a case starts its game only once no board shows.
await_empty_screen() {
    for _ in $(seq 50); do
        snap
        [ "$(convert "$shot" -fill black +opaque "$olive" -format '%[fx:maxima]' info:)" = 0 ] &&
            return
        sleep 0.1
    done
    fail "a game window is still on the screen before the game starts"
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

# An X server shows a window as soon as it is mapped, and what lay under it until the game has
# painted it; a window manager may also move it once more after that. So a case begins once the
# whole board shows where the window stands, up to five seconds.
await_first_paint() {
    local x y
    for _ in $(seq 100); do
        read_geometry
        x=$win_x y=$win_y
        board_on_screen && [ "$win_x,$win_y" = "$x,$y" ] && return
        win_x=$x win_y=$y
        sleep 0.05
    done
    fail "the window at $win_x,$win_y shows no board"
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
    [ -n "$wayland" ] && [ -n "${rest_x:-}" ] && [ -z "${holding:-}" ] &&
        xdotool mousemove "$rest_x" "$rest_y"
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

colour_is() { [ "$(colour_at "$1" "$2")" = "$3" ]; }

# Painting reaches the screen in its own time: new screenshots, for up to five seconds, until
# the check given (a command and its arguments) holds on one of them.
await_screen() {
    for _ in $(seq 25); do
        snap
        "$@" && return
        sleep 0.2
    done
    return 1
}

# expect_colour for a change still on its way.
await_colour() {
    await_screen colour_is "$1" "$2" "$3" || true
    expect_colour "$@"
}

# The centre of a cell (column, row) of the board, in twips.
cell_x() { echo $((BOARD_MARGIN + CELL_PITCH * $1 + 487)); }
cell_y() { echo $((BOARD_MARGIN + CELL_PITCH * $1 + 487)); }

# A colour as the game gives it (0x00BBGGRR, red in the low byte) as ImageMagick prints a pixel.
screen_colour() { printf '#%02X%02X%02X' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)); }

olive=$(screen_colour "$PIECE_COLOUR")
grey='#F0F0F0'
dark_red=$(screen_colour "$GOAL_COLOUR")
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

# Drags the window's background from one client point to another in five steps, as drag does,
# and must leave the window at x,y on the screen. A compositor or window manager that takes the
# drag over moves the window only at the pointer's next move, and a game that a loaded machine
# keeps from hearing of the first move in time asks it to only after the later ones; KWin on
# Wayland even counts the travel from the moment it takes over. So, as a hand that holds a window
# is never quite still, the pointer is nudged a pixel and back until the window has left its
# place after the first step, and again after the last until the window stands at x,y, before
# the button comes up (up to five seconds each).
drag_window() { # from-x from-y to-x to-y x y what
    local x0=$win_x y0=$win_y step xs=() ys=()
    # The steps' screen points, taken from where the window stands before it moves.
    for step in 0 1 2 3 4 5; do
        xs+=("$(screen_x $(($1 + ($3 - $1) * step / 5)))")
        ys+=("$(screen_y $(($2 + ($4 - $2) * step / 5)))")
    done
    holding=1
    xdotool mousemove "${xs[0]}" "${ys[0]}"
    sleep 0.05
    xdotool mousedown 1
    for step in 1 2 3 4 5; do
        sleep 0.03
        xdotool mousemove "${xs[step]}" "${ys[step]}"
        if [ "$step" = 1 ]; then await_window_off "$x0,$y0"; fi
    done
    await_window_off "" "$5,$6"
    xdotool mouseup 1
    holding=
    expect_position "$5" "$6" "$7"
}

# Nudges the pointer until the window stands elsewhere than at the first place given, or at the
# second, for up to five seconds.
await_window_off() {
    for _ in $(seq 25); do
        read_geometry
        [ -n "$1" ] && [ "$win_x,$win_y" != "$1" ] && return
        [ -n "${2:-}" ] && [ "$win_x,$win_y" = "$2" ] && return
        xdotool mousemove_relative 1 0 mousemove_relative -- -1 0
        sleep 0.2
    done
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

# Compares the last screenshot with the board at home; prints the first difference and fails if
# there is one.
home_layout_matches() {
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
        if [ "${got[i]:-}" != "${expected[i]}" ]; then
            echo "${names[i]}: at ${points[2 * i]},$((points[2 * i + 1])) twips expected" \
                "${expected[i]}, got ${got[i]:-nothing}"
            return 1
        fi
    done
    echo "ok: all 20 cells at home"
}

check_home_layout() {
    local result
    result=$(home_layout_matches) || fail "$result"
    echo "$result"
}

# check_home_layout for a board still on its way home.
await_home_layout() {
    await_screen home_layout_matches >/dev/null || true
    check_home_layout
}

# The keyboard and what a screen reader sees. These cases run the game at scale 1 under a window
# manager; atspi and orca run it on a private D-Bus session bus, where the accessibility bus
# starts when the first client asks for it.
script_args=("$@")
here=$(cd "$(dirname "$0")" && pwd)

# Runs this script again, for the same case, on a session bus of its own that ends with it.
in_session_bus() {
    [ -n "${QUERVALSK_E2E_BUS:-}" ] && return 0
    exec env QUERVALSK_E2E_BUS=1 dbus-run-session -- bash "$0" "${script_args[@]}"
}

# Waits up to five seconds for the game to end by itself, which it must do with status 0.
expect_exit() {
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$pid" 2>/dev/null && fail "the game is still running after $1"
    local status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" = 0 ] || fail "exit status $status after $1"
    echo "ok: $1 ends the game with status 0"
}

# Waits up to five seconds for the game's window to be the active one, where keys go.
await_active() {
    active=
    for _ in $(seq 50); do
        active=$(xdotool getactivewindow 2>/dev/null) || true
        [ "$active" = "$window" ] && return 0
        sleep 0.1
    done
    fail "$1: the active window is ${active:-none}, not the game's $window"
}

# Whether the focus cue rings the piece at left, top and height (twips): a strip from its left
# edge into it, at half its height, crosses the cue's black line and its white one.
cue_on() {
    local colours
    colours=$(convert "$shot" -crop "12x1+$(screen_x "$1")+$(screen_y $(($2 + $3 / 2)))" \
        -depth 8 txt:- | tail -n +2 | grep -o '#[0-9A-F]\{6\}' | sort -u)
    grep -qx '#000000' <<<"$colours" && grep -qx '#FFFFFF' <<<"$colours"
}

await_cue() {
    await_screen cue_on "$1" "$2" "$3" || fail "$4: no focus cue on the piece at $1,$2 twips"
    echo "ok: $4"
}

# The move count as the screen shows it, told apart by the shape of its ink: "0" is hollow in the
# middle of its box, "1" has its stroke there. Prints hollow, solid or none.
counter_shape() {
    local ink=$dir/$case_name.counter.png box
    convert "$shot" -crop "137x137+$(screen_x 120)+$(screen_y 120)" +repage -colorspace gray \
        -threshold 30% "$ink"
    box=$(convert "$ink" -format '%@' info:)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && [ "${BASH_REMATCH[1]}" -lt 137 ] ||
        { echo none; return; }
    convert "$ink" -crop "1x1+$((BASH_REMATCH[3] + BASH_REMATCH[1] / 2))+$((BASH_REMATCH[4] + BASH_REMATCH[2] / 2))" \
        -format '%[fx:p.r < 0.5 ? 1 : 0]' info: | sed 's/1/solid/; s/0/hollow/'
}

# Each piece at home as a screen reader names it, with its place in twips: name|left|top|width|height.
pieces_at_home=(
    "big square, column 1, row 1, 0 moves|120|120|2055|2055"
    "small square, column 1, row 3|120|2280|975|975"
    "small square, column 2, row 3|1200|2280|975|975"
    "flat bar, column 3, row 2|2280|1200|2055|975"
    "flat bar, column 3, row 1|2280|120|2055|975"
    "flat bar, column 3, row 4|2280|3360|2055|975"
    "flat bar, column 3, row 5|2280|4440|2055|975"
    "upright bar, column 1, row 4|120|3360|975|2055"
    "upright bar, column 2, row 4|1200|3360|975|2055"
)

# The game's accessible objects, one a line: role, name, states and extents, tab-separated;
# arguments as atspi_tree.py's after the application's name.
accessible_tree() {
    /usr/bin/python3 "$here/atspi_tree.py" quervalsk "$@" >"$dir/$case_name.tree" || {
        cat "$dir/$case_name.tree"
        return 1
    }
    cat "$dir/$case_name.tree"
}

# The line of the list item with this name, or nothing.
# The events a client heard while the focused piece slid (atspi_probe.py events): the new
# object is added, takes the focus, and only then is the old one removed; nothing after that
# speaks of the old one.
check_swap() {
    local added removed n_add n_focus n_remove
    added=$(awk -F'\t' '$1 == "object:children-changed:add" {p = $3} END {print p}' "$1")
    [ -n "$added" ] || fail "no object added: $(cat "$1")"
    n_add=$(awk -F'\t' -v p="$added" '$1 == "object:children-changed:add" && $3 == p {print NR}' "$1" | tail -1)
    n_focus=$(awk -F'\t' -v p="$added" '$1 ~ /^focus:/ && $2 == p {print NR}' "$1" | tail -1)
    n_remove=$(awk -F'\t' '$1 == "object:children-changed:remove" {print NR}' "$1" | tail -1)
    removed=$(awk -F'\t' '$1 == "object:children-changed:remove" {p = $3} END {print p}' "$1")
    [ -n "$n_focus" ] && [ -n "$n_remove" ] || fail "no focus on $added or no removal: $(cat "$1")"
    [ "$n_add" -lt "$n_focus" ] && [ "$n_focus" -lt "$n_remove" ] ||
        fail "added, focused and removed out of order: $(cat "$1")"
    [ "$removed" != "$added" ] || fail "the new object removed: $(cat "$1")"
    ! awk -F'\t' -v p="$removed" -v n="$n_remove" 'NR > n && ($2 == p || $3 == p)' "$1" | grep -q . ||
        fail "events for $removed after its removal: $(cat "$1")"
    echo "ok: $added added, focused, then $removed removed"
}

list_item() {
    grep -F "$(printf 'list item\t%s\t' "$1")" <<<"$tree" || true
}

expect_piece() { # name left top width height
    local item extents
    item=$(list_item "$1")
    [ -n "$item" ] || fail "no list item named \"$1\""
    extents="$(screen_x "$2"),$(screen_y "$3") $(($4 / 15))x$(($5 / 15))"
    [ "${item##*$'\t'}" = "$extents" ] ||
        fail "\"$1\" stands at ${item##*$'\t'} on the screen, not at $extents"
    echo "ok: \"$1\" at $extents"
}

# Orca's speech: the lines it has spoken since a mark, waited for up to fifteen seconds.
orca() {
    bash "$here/orca_session.sh" "$1" "$orca_dir" "${@:2}"
}

expect_speech() { # regular expression, what it shows
    local spoken
    spoken=$(orca wait "$mark" "$1" 15) || fail "$2: Orca said only: ${spoken:-nothing}"
    echo "ok: $2: $(grep -E -- "$1" <<<"$spoken" | head -1)"
}

# Presses a key and waits for Orca to say something that matches.
key_and_speech() { # key, regular expression, what it shows
    mark=$(orca mark)
    xdotool key "$1"
    expect_speech "$2" "$3"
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
    await_colour 2000 1000 "$white" "a double-click on the grey background opens the rules"
    ;;
reset)
    start_game
    drag 1687 2767 2400 2767
    drag 607 2767 1300 2767 # piece 1, right, one cell
    await_colour "$(cell_x 0)" "$(cell_y 2)" "$grey" "two slides made"
    double_click "${margin[@]}"
    click "${reset[@]}"
    await_home_layout
    ;;
window_drag_across_monitors)
    # At a scale of 2 on the left of two monitors, the window stands at the right edge of the
    # left one; a drag of 640 by 40 pixels carries the pointer onto the right one, and the
    # window with it, exactly.
    scale=2
    start_game
    drag_window 60 60 4860 360 $((win_x + 640)) $((win_y + 40)) \
        "the window follows the pointer by 640,40 across the monitors"
    ;;
window_drag)
    start_game
    x0=$win_x y0=$win_y
    drag 60 60 3060 1560 3 # the right button moves nothing
    sleep 0.3
    read_geometry
    [ "$win_x,$win_y" = "$x0,$y0" ] || fail "a right-button drag moved the window"
    echo "ok: a right-button drag leaves the window"
    # 100 by 50 pixels, in five moves of 20 by 10.
    if [ -n "${MOVES_FROM_HAND_OVER:-}" ] && [ ${#game_env[@]} = 0 ]; then
        # Some compositors move a Wayland window by the pointer's travel from the moment they
        # take the drag over, which the first move of the drag brings about.
        drag_window 60 60 1560 810 $((x0 + 80)) $((y0 + 40)) \
            "the window follows the pointer by 100,50 less the first move, 20,10"
    else
        drag_window 60 60 1560 810 $((x0 + 100)) $((y0 + 50)) \
            "the window follows the pointer by 100,50"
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
        # The move the window system took over ends with the release. Now and then KWin 5.27
        # goes on moving the window with no button held, until the next click; then the pointer
        # move that comes with each screenshot carries the window off the screen.
        board_on_screen || fail "the window went on moving after the flick's release"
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
    await_colour 2000 1000 "$olive" "a double-click on \"play\" closes them"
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
state_before_map)
    # A window manager reads a window's states when the window asks to be mapped, and from then
    # on they are its own: the taskbar and pager states must be on the window by then. A stand-in
    # for a window manager (the fourth argument) prints them at each such request.
    mapwatch=$fastdrag watched=$dir/$case_name.states
    rm -f "$watched"
    "$mapwatch" >"$watched" &
    watcher=$!
    # While it runs, no window maps without it.
    trap 'kill "$watcher" 2>/dev/null; finish' EXIT
    for _ in $(seq 100); do
        grep -qx ready "$watched" 2>/dev/null && break
        kill -0 "$watcher" 2>/dev/null || fail "the stand-in window manager did not start"
        sleep 0.05
    done
    start_game
    for _ in $(seq 100); do
        grep -q '^states:' "$watched" && break
        sleep 0.05
    done
    states=$(sed -n '/^states:/ {s/^states://p; q}' "$watched")
    [ -n "$states" ] || fail "the stand-in window manager saw no map request"
    grep -q ' _NET_WM_STATE_SKIP_TASKBAR\b' <<<"$states" &&
        grep -q ' _NET_WM_STATE_SKIP_PAGER\b' <<<"$states" ||
        fail "when the window asked to be mapped it carried only $states"
    echo "ok: the window asked to be mapped with $states"
    ;;
keyboard_focus)
    # A window manager that keeps the focus for itself does so only now and then: five launches.
    for launch in 1 2 3 4 5; do
        start_game
        await_active "launch $launch"
        echo "ok: launch $launch: the game's window is the active one"
        xdotool key alt+F4
        expect_exit "launch $launch: Alt+F4"
        if [ -s "$errors" ]; then fail "launch $launch: the game printed: $(cat "$errors")"; fi
    done
    ;;
keys)
    start_game
    snap
    if cue_on 120 120 2055; then fail "a focus cue shows before any key"; fi
    echo "ok: no focus cue before any key"
    [ "$(counter_shape)" = hollow ] || fail "the counter does not read 0 at start"
    [ "$(colour_at "${question_mark[@]}")" != "$olive" ] || fail "no \"?\" at start"
    await_active "at start"
    xdotool key Tab
    await_cue 2280 120 975 "Tab rings the flat bar at column 3, row 1"
    xdotool key Tab
    await_cue 2280 1200 975 "a second Tab rings the flat bar at column 3, row 2"
    if cue_on 2280 120 975; then fail "the first flat bar keeps its cue"; fi
    xdotool key Down
    await_colour "$(cell_x 2)" "$(cell_y 1)" "$grey" "Down: the flat bar has left row 2"
    expect_colour "$(cell_x 2)" "$(cell_y 2)" "$olive" "it stands on row 3"
    expect_colour "${question_mark[@]}" "$olive" "\"?\" is gone from over it"
    cue_on 2280 2280 975 || fail "the flat bar lost its focus cue"
    echo "ok: the focus and its cue stay on the flat bar"
    [ "$(counter_shape)" = solid ] || fail "the counter does not read 1 after the slide"
    echo "ok: the counter reads 1"
    xdotool key F1
    await_colour 2000 1000 "$white" "F1 opens the rules"
    cp "$shot" "$dir/keys_panel.ppm"
    xdotool key Escape
    await_colour 2000 1000 "$olive" "Escape closes them"
    await_cue 2280 2280 975 "the focus is back on the flat bar"
    xdotool key ctrl+z
    await_colour "$(cell_x 2)" "$(cell_y 2)" "$grey" "Ctrl+Z: the flat bar has left row 3"
    expect_colour "$(cell_x 2)" "$(cell_y 1)" "$olive" "it stands on row 2 again"
    [ "$(counter_shape)" = hollow ] || fail "the counter does not read 0 after Ctrl+Z"
    cue_on 2280 1200 975 || fail "the flat bar taken back lost its focus cue"
    echo "ok: the counter reads 0, and the focus went back with the flat bar"
    xdotool key ctrl+shift+z
    await_colour "$(cell_x 2)" "$(cell_y 2)" "$olive" "Ctrl+Shift+Z: the flat bar on row 3 again"
    [ "$(counter_shape)" = solid ] || fail "the counter does not read 1 after Ctrl+Shift+Z"
    echo "ok: the counter reads 1 again"
    ;;
atspi)
    in_session_bus
    game_env=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
    start_game
    tree=$(accessible_tree --until $'list item\t') || fail "no pieces on the accessibility bus"
    grep -q $'^  frame\tQuervalsk\tactive ' <<<"$tree" || fail "no active window named Quervalsk"
    echo "ok: the active window \"Quervalsk\""
    [ "$(grep -c $'list item\t' <<<"$tree")" = 9 ] || fail "not nine pieces"
    for piece in "${pieces_at_home[@]}"; do
        IFS='|' read -r name left top width height <<<"$piece"
        expect_piece "$name" "$left" "$top" "$width" "$height"
    done
    list_item "big square, column 1, row 1, 0 moves" | grep -q $'\t.*focusable focused ' ||
        fail "the big square has not the focus at start"
    echo "ok: the focus starts on the big square"
    # One focused object at a time: the client area that holds the pieces is not it.
    filler=$(grep $'^ *filler\t' <<<"$tree") || fail "no client area"
    states=$(cut -f3 <<<"$filler" | tr ' ' '\n')
    grep -qx focusable <<<"$states" || fail "the client area is not focusable: $filler"
    ! grep -qx focused <<<"$states" || fail "the client area claims the focus: $filler"
    echo "ok: the client area is focusable, the big square alone focused"
    await_active "at start"
    # What every client hears while the focused flat bar slides and is renamed: the new object
    # added, the focus on it, and only then the old one removed.
    probe=(/usr/bin/python3 "$here/atspi_probe.py")
    "${probe[@]}" events quervalsk 4 >"$dir/$case_name.events" &
    listener=$!
    for _ in $(seq 50); do
        grep -q '^listening' "$dir/$case_name.events" && break
        sleep 0.1
    done
    xdotool key Tab Tab Down
    tree=$(accessible_tree --until $'list item\tflat bar, column 3, row 3\t') ||
        fail "after Tab Tab Down no \"flat bar, column 3, row 3\""
    wait "$listener" || fail "no events heard: $(cat "$dir/$case_name.events")"
    check_swap "$dir/$case_name.events"
    # What lies at a point is what the eye sees: a piece, or over it the open help.
    at_point() { "${probe[@]}" at quervalsk "$(screen_x "$1")" "$(screen_y "$2")"; }
    chain=$(at_point 1147 1147)
    grep -q $'^list item\tbig square, column 1, row 1, ' <<<"$chain" ||
        fail "no big square at its centre: $chain"
    # A client other than Orca reads the ways a piece can slide and the free cells there too.
    grep -qF $', 1 move\tCannot slide. Free cells: column 3, row 2 and column 4, row 2.' <<<"$chain" ||
        fail "no description of the big square: $chain"
    xdotool key F1
    for _ in $(seq 50); do
        chain=$(at_point 1147 1147)
        grep -q $'^panel\t' <<<"$chain" && break
        sleep 0.1
    done
    grep -q $'^panel\t' <<<"$chain" || fail "the open help is not at the big square's centre: $chain"
    ! grep -q $'^list item\t' <<<"$chain" || fail "a hidden piece at a point of the help: $chain"
    echo "ok: at a point, the piece, and over it the open help"
    xdotool key Escape
    expect_piece "flat bar, column 3, row 3" 2280 2280 2055 975
    list_item "flat bar, column 3, row 3" | grep -q $'\t.*focusable focused ' ||
        fail "the focus left the flat bar"
    echo "ok: the focus stays on the flat bar"
    expect_piece "big square, column 1, row 1, 1 move" 120 120 2055 2055
    ;;
orca)
    in_session_bus
    orca_dir=$(mktemp -d /tmp/quervalsk-orca.XXXXXX)
    stop_orca() {
        finish
        orca stop
        cp "$orca_dir/orca.log" "$dir/orca.log" 2>/dev/null || true
        rm -rf "$orca_dir"
    }
    trap stop_orca EXIT
    ORCA_KEY_ECHO=0 orca start || fail "Orca did not start"
    mark=$(orca mark)
    start_game
    expect_speech "Quervalsk" "Orca names the window"
    expect_speech "big square, column 1, row 1, 0 moves" "and the big square with the focus"
    # Right after its name, the piece says which ways it can slide and where the free cells are.
    expect_description() { # name, description
        expect_speech "${2//./\\.}" "and after \"$1\""
        orca since "$mark" | grep -A1 -F "$1" | grep -qF "$2" ||
            fail "\"$2\" not right after \"$1\": $(orca since "$mark")"
    }
    expect_description "big square, column 1, row 1, 0 moves" \
        "Cannot slide. Free cells: column 3, row 3 and column 4, row 3."
    await_active "at start"
    key_and_speech Tab "flat bar, column 3, row 1" "Tab: the piece it reaches"
    key_and_speech Tab "flat bar, column 3, row 2" "Tab again"
    expect_description "flat bar, column 3, row 2" \
        "Can slide down. Free cells: column 3, row 3 and column 4, row 3."
    key_and_speech Down "flat bar, column 3, row 3" "Down: the piece's new place"
    expect_description "flat bar, column 3, row 3" \
        "Can slide up. Free cells: column 3, row 2 and column 4, row 2."
    key_and_speech F1 "read only text" "F1: the text box"
    key_and_speech Down "'Quervalsk'" "Down: the next line of the rules"
    key_and_speech Down "blank" "and the next, an empty one"
    key_and_speech Down "Ziel des Spieles ist es" "and the next"
    key_and_speech Escape "flat bar, column 3, row 3" "Escape: back on the flat bar"
    key_and_speech ctrl+z "flat bar, column 3, row 2" "Ctrl+Z: the piece back in its old place"
    expect_description "flat bar, column 3, row 2" \
        "Can slide down. Free cells: column 3, row 3 and column 4, row 3."
    key_and_speech ctrl+y "flat bar, column 3, row 3" "Ctrl+Y: and in its new one again"
    # Qt gives a screen reader a tenth of a second to pass on each key, warns when it takes longer
    # (and once more when its late answer comes), and hands the key on all the same.
    slow='^QSpiApplication::(keyEventError|notifyKeyboardListenerCallback with no queued key called)'
    if [ -s "$errors" ]; then
        echo "note: Qt's warnings of a slow screen reader: $(grep -Ec "$slow" "$errors" || true)"
        grep -Ev "$slow" "$errors" >"$errors.rest" || true
        mv "$errors.rest" "$errors"
    fi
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
unknown_platform)
    # A platform named wrong on a working display: the line names what was asked for and what
    # can be had, and no missing display; a name that is only part of the list is tried in
    # turn with the others.
    variants=(
        "bogus|no platform plugin for \"bogus\" (QT_QPA_PLATFORM is \"bogus\"); the platforms that can be used are "
        "bogus;xcb|"
    )
    for variant in "${variants[@]}"; do
        IFS='|' read -r platform expected <<<"$variant"
        status=0
        err=$(QT_QPA_PLATFORM=$platform timeout 10 "$game" 2>&1 >/dev/null) ||
            status=$?
        if [ -z "$expected" ]; then
            # The game started on the platform that could be had; the timeout ended it.
            [ "$status" = 124 ] || fail "exit status $status with QT_QPA_PLATFORM=$platform: $err"
            echo "ok: QT_QPA_PLATFORM=$platform starts the game"
            continue
        fi
        [ "$status" = 1 ] || fail "exit status $status with QT_QPA_PLATFORM=$platform"
        [ "$(wc -l <<<"$err")" = 1 ] || fail "more than one line with $platform: $err"
        [[ $err == "$(basename "$game"): $expected"*xcb* ]] || fail "with $platform: $err"
        [[ $err != *"graphical session"* ]] || fail "a display blamed with $platform: $err"
        echo "ok: $err"
    done
    ;;
no_display)
    # Each way of having no display (the environment given, then the one line after the
    # program's name): no X display, an X display that is not there, a Wayland socket that is
    # not there, and both in turn. Then the line in the desktop's language, chosen by each of
    # the variables that choose it: German, which the game has, and English for a language that
    # it has not; French, with its no-break space before a colon; and in languages of other
    # scripts and word orders, one of them written right to left.
    runtime=$(mktemp -d)
    needed=": a graphical session is needed"
    german="kann keine Anzeige öffnen (DISPLAY ist nicht gesetzt): eine grafische Sitzung ist nötig"
    variants=(
        "|cannot open a display (DISPLAY is not set)$needed"
        "DISPLAY=:none|cannot open a display (DISPLAY is \":none\")$needed"
        "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=gone|cannot connect to a Wayland compositor (WAYLAND_DISPLAY is \"gone\")$needed"
        "QT_QPA_PLATFORM=wayland;xcb WAYLAND_DISPLAY=gone DISPLAY=:none|cannot connect to a Wayland compositor (WAYLAND_DISPLAY is \"gone\") nor open a display (DISPLAY is \":none\")$needed"
        "QT_QPA_PLATFORM=wayland;bogus WAYLAND_DISPLAY=gone|cannot connect to a Wayland compositor (WAYLAND_DISPLAY is \"gone\") nor find a platform plugin for \"bogus\"$needed"
        "QT_QPA_PLATFORM=wayland;bogus;nonsense WAYLAND_DISPLAY=gone|cannot connect to a Wayland compositor (WAYLAND_DISPLAY is \"gone\") nor find a platform plugin for \"bogus\", \"nonsense\"$needed"
        "LANGUAGE=de|$german"
        "LANG=de_DE.UTF-8|$german"
        "LANG=en_US.UTF-8 LC_MESSAGES=de_AT.UTF-8|$german"
        "LANG=en_US.UTF-8 LC_ALL=de_CH.UTF-8|$german"
        "LANG=sv_SE.UTF-8 LANGUAGE=sv:de|$german"
        "QT_QPA_PLATFORM=wayland;bogus WAYLAND_DISPLAY=gone LANGUAGE=de|kann keine Verbindung zu einem Wayland-Compositor aufbauen (WAYLAND_DISPLAY ist \"gone\") und kein Plattform-Plugin für \"bogus\" finden: eine grafische Sitzung ist nötig"
        "LANG=sv_SE.UTF-8|cannot open a display (DISPLAY is not set)$needed"
        "LANGUAGE=ru|не удаётся открыть дисплей (переменная DISPLAY не задана): нужен графический сеанс"
        "LANGUAGE=fr|impossible d’ouvrir un affichage (la variable DISPLAY n’est pas définie) : une session graphique est nécessaire"
        "LANG=ar_EG.UTF-8|تعذر فتح شاشة العرض (DISPLAY غير مضبوط): يلزم وجود جلسة رسومية"
        "QT_QPA_PLATFORM=wayland;xcb WAYLAND_DISPLAY=gone DISPLAY=:none LANGUAGE=ja|Wayland コンポジターに接続できず（WAYLAND_DISPLAY は「gone」）、ディスプレイも開けません（DISPLAY は「:none」）：グラフィカルセッションが必要です"
    )
    for variant in "${variants[@]}"; do
        IFS='|' read -r settings cause <<<"$variant"
        read -ra settings <<<"$settings"
        status=0
        # In English unless the variant asks for a language.
        err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL \
            -u LC_MESSAGES LANG=C.UTF-8 XDG_RUNTIME_DIR="$runtime" "${settings[@]}" "$game" \
            2>&1 >/dev/null) || status=$?
        [ "$status" = 1 ] || fail "exit status $status with ${settings[*]:-nothing set}"
        [ "$(wc -l <<<"$err")" = 1 ] || fail "more than one line with ${settings[*]:-nothing set}: $err"
        [ "$err" = "$(basename "$game"): $cause" ] || fail "with ${settings[*]:-nothing set}: $err"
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
