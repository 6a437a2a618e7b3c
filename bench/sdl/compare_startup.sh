#!/usr/bin/env bash
# Start-up of the game against a bare SDL2 program that opens the same 1280 x 768 window and
# renderer, draws 300 rectangles and presents one frame, both under one Xvfb in the same run.
# Prints, as medians over the runs: time from launch to the first presented frame, peak
# resident memory, and where the start-up time goes. The targets: the game's start-up at most
# 1.05 times the bare program's, its peak memory at most the bare program's + 15 MB.
# The game runs for 24 frames (one second), so its peak memory includes its sound.
# Usage: bench/sdl/compare_startup.sh [RUNS]   (default 15 runs of each, taken in turns)
set -euo pipefail

runs="${1:-15}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target game bare_sdl_window startup_probe >/dev/null

work="$(mktemp -d)"
display_number=90
while [ -e "/tmp/.X11-unix/X$display_number" ]; do display_number=$((display_number + 1)); done
Xvfb ":$display_number" -screen 0 1600x1000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid"; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display_number" ] && break; sleep 0.1; done
export DISPLAY=":$display_number"

# One run: one line of name=value pairs (milliseconds; memory in KB), from the probe's notes.
measure() {
    local launch
    launch=$(date +%s%N)
    STARTUP_PROBE_FILE="$work/probe" LD_PRELOAD="$build/bench/libstartup_probe.so" \
        "$@" >/dev/null 2>&1
    awk -v launch="$launch" '
        function ms(ns) { return ns / 1e6 }
        !($1 in start) { start[$1] = $2; end[$1] = $3 }
        $1 == "peak_memory" { memory = $2; next }
        { took[$1] += $3 - $2 }
        END {
            printf "startup=%.1f memory=%d", ms(end["first_present"] - launch), memory
            printf " libraries=%.1f video=%.1f window=%.1f renderer=%.1f", \
                ms(start["init_video"] - launch), ms(took["init_video"]), \
                ms(took["create_window"]), ms(took["create_renderer"])
            printf " own=%.1f fonts=%.1f present=%.1f audio=%.1f\n", \
                ms(start["first_present"] - end["create_renderer"]), ms(took["open_font"]), \
                ms(took["first_present"]), ms(took["init_audio"] + took["open_audio"])
        }' "$work/probe"
}

for _ in $(seq "$runs"); do
    measure "$build/bench/bare_sdl_window" >>"$work/bare"
    measure "$build/app/game" --frames 24 >>"$work/game"
done

median() {
    grep -o "$1=[0-9.]*" "$2" | cut -d= -f2 | sort -n |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
row() { printf "  %-44s %8.1f %8.1f\n" "$1" "$(median "$2" "$work/bare")" "$(median "$2" "$work/game")"; }

bare_ms=$(median startup "$work/bare")
game_ms=$(median startup "$work/game")
bare_kb=$(median memory "$work/bare")
game_kb=$(median memory "$work/game")
awk -v b="$bare_ms" -v g="$game_ms" -v bk="$bare_kb" -v gk="$game_kb" -v runs="$runs" 'BEGIN {
    printf "medians of %d runs of each under Xvfb           bare SDL2     game\n", runs
    printf "  launch to the first presented frame (ms)     %8.1f %8.1f   ratio %.3f (target <= 1.05)\n", b, g, g / b
    printf "  peak resident memory (MB)                    %8.1f %8.1f   %+.1f MB (target <= +15)\n", bk / 1024, gk / 1024, (gk - bk) / 1024
    print "where the start-up goes (ms)"
}'
row "loading libraries, up to SDL's start" libraries
row "SDL video start" video
row "window" window
row "renderer (GL context)" renderer
row "own start-up and first draw (fonts included)" own
row "  of which opening fonts" fonts
row "presenting the first frame" present
row "audio start, after the first frame" audio
