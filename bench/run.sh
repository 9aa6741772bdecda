#!/usr/bin/env bash
# Runs every benchmark and prints one table: slides, probes, start-up, memory and the solver.
set -euo pipefail
build=${1:-build}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

"$build/bench/bench_slide" --benchmark_format=json --benchmark_out="$build/bench/slide.json" \
    --benchmark_out_format=json >/dev/null 2>&1

# Start-up is measured on a real X server.
exec 3>"$build/bench/xvfb.display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s "$build/bench/xvfb.display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$build/bench/xvfb.display")"
startup=$("$build/bench/startup" 15 "$build/quervalsk" "$build/bench/minimal_window" \
    "$build/bench/minimal_text_window")
solver=$("$build/bench/startup" --batch 10 "$build/tools/quervalsk-solve")

python3 - "$build/bench/slide.json" "$startup" "$solver" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
def find(name):
    return next(b for b in data["benchmarks"] if b["name"] == name)
scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
def seconds(b):
    return b["real_time"] * scale[b["time_unit"]]
# The per-slide counters are inverted rates: seconds per slide.
slide = find("BM_SlideEndToEnd/repeats:5_median")["per_slide"] * 1e6
replay = find("BM_Replay63/repeats:5_median")["per_slide"] * 1e6
point = seconds(find("BM_PointUnchanged")) * 1e9
point_moved = seconds(find("BM_PointAfterMove")) * 1e9
rows = [l.split("\t") for l in sys.argv[2].splitlines()]
game, floor, text_floor = rows[0], rows[1], rows[2]
solver = sys.argv[3].split("\t")
g, f = float(game[1].split()[0]), float(floor[1].split()[0])
t = float(text_floor[1].split()[0])
print(f"{'measure':50} {'figure':>12}   goal")
print(f"{'slide, end to end (median)':50} {slide:9.1f} us   < 300 us")
print(f"{'63-move replay, per slide (median)':50} {replay:9.1f} us   < 300 us")
print(f"{'Point, surface unchanged':50} {point:9.1f} ns")
print(f"{'Point, right after a move':50} {point_moved / 1000:9.1f} us")
print(f"{'start-up to a mapped window (median)':50} {g:9.1f} ms   <= 1.25 x floor")
print(f"{'  floor: a bare Qt window':50} {f:9.1f} ms   (ratio {g / f:.2f})")
print(f"{'  floor: a bare Qt window with one line of text':50} {t:9.1f} ms   (ratio {g / t:.2f})")
print(f"{'peak resident memory':50} {game[2]:>12}   < 40 MB")
print(f"{'  floor: a bare Qt window':50} {floor[2]:>12}")
print(f"{'  floor: a bare Qt window with one line of text':50} {text_floor[2]:>12}")
print(f"{'solver, full search (median wall time)':50} {solver[1]:>12}")
print(f"{'solver, peak resident memory':50} {solver[2]:>12}")
PY
