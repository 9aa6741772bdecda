#!/usr/bin/env bash
# Runs every benchmark and prints one table: slides, probes, a slide on the screen, start-up and
# the help panel's first show with few fonts and with many, memory and the solver.
set -euo pipefail
# Every desktop has a session bus, and Qt asks it about screen readers at start. Without one, Qt
# forks a bus launcher in a thread of its own at a moment that varies, which blurs start-up.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- "$0" "$@" 2> >(grep -v '^dbus-daemon\[' >&2)
fi
build=${1:-build}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

"$build/bench/bench_slide" --benchmark_format=json --benchmark_out="$build/bench/slide.json" \
    --benchmark_out_format=json >/dev/null 2>&1

# Two sets of fonts, each seen through a fontconfig file of its own, so that the machine's
# fonts stay as they are: "few" is DejaVu alone, all that a bare Debian needs; "many" is the
# machine's fonts and those of a typical desktop, unpacked from their Debian packages into the
# build directory once. Each set's cache is built first, as a desktop's is.
fonts=$(realpath "$build")/bench/fonts
if [ ! -d "$fonts/root" ]; then
    mkdir -p "$fonts/debs"
    (cd "$fonts/debs" && apt-get download -q fonts-noto-core fonts-noto-cjk fonts-liberation2 \
        2> >(grep -v 'unsandboxed' >&2))
    for deb in "$fonts"/debs/*.deb; do dpkg-deb -x "$deb" "$fonts/root.part"; done
    mv "$fonts/root.part" "$fonts/root"
fi
cat >"$fonts/few.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$fonts/cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
EOF
cat >"$fonts/many.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$fonts/cache</cachedir>
  <include>/etc/fonts/fonts.conf</include>
  <dir>$fonts/root/usr/share/fonts</dir>
  <include ignore_missing="yes">$fonts/root/usr/share/fontconfig/conf.avail/70-fonts-noto-cjk.conf</include>
</fontconfig>
EOF
for set in few many; do FONTCONFIG_FILE=$fonts/$set.conf fc-cache; done

# Start-up is measured on a real X server.
exec 3>"$build/bench/xvfb.display"
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s "$build/bench/xvfb.display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$build/bench/xvfb.display")"

# Where "?" and the help panel lie in the window, in pixels at 96 dpi: 15 twips a pixel, inside
# the window's 2-pixel frame. "?" is 615 twips square at (3720, 2520), the panel 3735 by 4815 at
# (360, 360).
question_mark="270 190"
panel="26 26 249 321"
# Launches of each program per set of fonts: the medians of 21 still move by 5 % between runs
# of the bench, 41 by about half that; a busy machine needs more.
runs=${RUNS:-41}
results=()
for set in few many; do
    export FONTCONFIG_FILE=$fonts/$set.conf
    count=$(fc-list | wc -l)
    startup=$("$build/bench/startup" "$runs" "$build/quervalsk" "$build/bench/minimal_window" \
        "$build/bench/minimal_text_window")
    # shellcheck disable=SC2086
    help=$("$build/bench/startup" --click $question_mark $panel "$runs" "$build/quervalsk")
    results+=("$set" "$count" "$startup" "$help")
done
unset FONTCONFIG_FILE
solver=$("$build/bench/startup" --batch 10 "$build/tools/quervalsk-solve")

# A slide on the screen: from the pointer's move to the first change of the window's pixels and to
# the last, the game against a bare Qt window that moves a square to the pointer and against one
# that also draws a count of the moves in the same paint, taking turns, at scale 1 and at scale 2.
# Each drag presses on piece 2, a small square beside the two free cells, and slides it right, the
# next one back: the points are the piece's centre row and its centre before and after, and the
# drag's length, in the window's logical pixels (15 twips each, inside the 2-pixel frame). One run
# of 101 drags moves by about 0.1 in its ratio to a floor, so the table gives the median of three
# runs at each scale, and the spread of the ratio over them.
drags=${DRAGS:-101}
slide_runs=${SLIDE_RUNS:-3}
slides=()
for scale in 1 2; do
    for _ in $(seq "$slide_runs"); do
        slides+=("$(QT_SCALE_FACTOR=$scale "$build/bench/slidelatency" "$drags" 186 114 258 40 \
            "$build/quervalsk" "$build/bench/minimal_slide_window" \
            "$build/bench/minimal_count_window")")
    done
done

python3 - "$build/bench/slide.json" "$solver" "$slide_runs" "${slides[@]}" "${results[@]}" <<'PY'
import json, sys
from statistics import median
data = json.load(open(sys.argv[1]))
def find(name):
    return next(b for b in data["benchmarks"] if b["name"] == name)
scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
def seconds(b):
    return b["real_time"] * scale[b["time_unit"]]
def number(field):
    return float(field.split()[0])
# The per-slide counters are inverted rates: seconds per slide.
slide = find("BM_SlideEndToEnd/repeats:5_median")["per_slide"] * 1e6
replay = find("BM_Replay63/repeats:5_median")["per_slide"] * 1e6
point = seconds(find("BM_PointUnchanged")) * 1e9
point_moved = seconds(find("BM_PointAfterMove")) * 1e9
solver = sys.argv[2].split("\t")
print(f"{'measure':54} {'figure':>9}   goal")
print(f"{'slide, end to end (median)':54} {slide:6.1f} us   < 300 us")
print(f"{'63-move replay, per slide (median)':54} {replay:6.1f} us   < 300 us")
print(f"{'Point, surface unchanged':54} {point:6.1f} ns")
print(f"{'Point, right after a move':54} {point_moved / 1000:6.1f} us")
slide_runs = int(sys.argv[3])
slides, runs = sys.argv[4:4 + 2 * slide_runs], sys.argv[4 + 2 * slide_runs:]
for scale, outputs in zip((1, 2), (slides[:slide_runs], slides[slide_runs:])):
    # Each line of a run: program, median to the first new pixels, median to the last; the game,
    # the bare square and the square with a count.
    figures = [[[number(field) for field in line.split("\t")[1:3]] for line in out.splitlines()]
               for out in outputs]
    game = median(f[0][0] for f in figures)
    game_all = median(f[0][1] for f in figures)
    floor_all = median(f[1][1] for f in figures)
    count_all = median(f[2][1] for f in figures)
    def spread(floor_row):
        ratios = [f[0][1] / f[floor_row][1] for f in figures]
        return f"{min(ratios):.2f} to {max(ratios):.2f}"
    title = f"slide at scale {scale}, move to all its pixels (median of {slide_runs})"
    print(f"{title:54} {game_all:6.2f} ms   <= 1.15 x count floor")
    print(f"{'    floor: a bare Qt window moving a square':54} {floor_all:6.2f} ms   (ratio {game_all / floor_all:.2f}; runs {spread(1)})")
    print(f"{'    the first new pixels':54} {game:6.2f} ms   (ratio {game / floor_all:.2f})")
    print(f"{'    floor: the same, and a count drawn with the square':54} {count_all:6.2f} ms   (ratio {game_all / count_all:.2f}; runs {spread(2)})")
for i in range(0, len(runs), 4):
    name, count, startup, help = runs[i:i + 4]
    # Each line: program, median to painted, median to mapped, peak memory.
    game, floor, text = [line.split("\t") for line in startup.splitlines()]
    g, f, t = number(game[1]), number(floor[1]), number(text[1])
    gm, tm = number(game[3]), number(text[3])
    print(f"{name} fonts ({count} installed):")
    print(f"{'  start-up to the window painted (median)':54} {g:6.1f} ms   <= 1.0 x text floor")
    print(f"{'    floor: a bare Qt window':54} {f:6.1f} ms   (ratio {g / f:.2f})")
    print(f"{'    floor: a bare Qt window with one line of text':54} {t:6.1f} ms   (ratio {g / t:.2f})")
    print(f"{'  peak resident memory':54} {gm:6.1f} MB   <= text floor + 1 MB")
    print(f"{'    floor: a bare Qt window':54} {number(floor[3]):6.1f} MB")
    print(f"{'    floor: a bare Qt window with one line of text':54} {tm:6.1f} MB   ({gm - tm:+.1f} MB)")
    print(f"{'  help panel: press on ? to the panel painted (median)':54} {number(help.split(chr(9))[1]):6.1f} ms")
print(f"{'solver, full search (median wall time)':54} {number(solver[1]):6.1f} ms")
print(f"{'solver, peak resident memory':54} {number(solver[2]):6.1f} MB")
PY

# H: the search from every board that the game can reach, and the key through the real window
# from the board farthest from the goal.
"$build/bench/bench_hint" --benchmark_format=json --benchmark_out="$build/bench/hint.json" \
    --benchmark_out_format=json >/dev/null 2>&1
python3 - "$build/bench/hint.json" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
def find(name):
    return next(b for b in data["benchmarks"] if b["name"] == name)
every = find("BM_HintFromEveryBoard/iterations:5")
key = find("BM_HintKey/repeats:5_median")
unit = {"us": 1e-3, "ms": 1.0}[key["time_unit"]]
boards, most = int(every["boards"]), int(every["most_moves_left"])
print(f"{f'hint: search from each of {boards} boards (mean)':54} {every['per_hint'] * 1e3:6.2f} ms   < 16 ms")
print(f"{'    the slowest board, its fastest of five rounds':54} {every['slowest'] * 1e3:6.2f} ms   < 16 ms")
print(f"{'    heap the search holds at most':54} {every['heap_bytes'] / 1024:6.1f} KB")
print(f"{f'    most moves left from any board':54} {most:6d}")
print(f"{'hint: H on the farthest board, key to paint (median)':54} {key['real_time'] * unit:6.2f} ms   < 16 ms")
PY
