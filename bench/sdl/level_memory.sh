#!/usr/bin/env bash
# Peak resident memory while a level is played in the window, against the bare SDL2 program
# (bench/sdl/bare_sdl_window), both under one Xvfb. The game is driven by xdotool as a person
# would: Next on the title, the level's button, Play, then in every room a press on each point
# of a grid (opening whatever zoom view lies there, and Back out of it) and on to the next room.
# Target: the game's peak at most the bare program's + 48 MB.
# Usage: bench/sdl/level_memory.sh [LEVEL [ASSETS]]   (level 1 or 2, default 1; the asset
# folder of the build unless given; needs xdotool)
set -euo pipefail

level="${1:-1}"
assets="${2:-}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j 6 --target game bare_sdl_window >/dev/null

work="$(mktemp -d)"
display_number=93
while [ -e "/tmp/.X11-unix/X$display_number" ]; do display_number=$((display_number + 1)); done
Xvfb ":$display_number" -screen 0 1600x1000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display_number" ] && break; sleep 0.1; done
export DISPLAY=":$display_number" SDL_AUDIODRIVER=dummy

# Peak resident memory (KB) of each program, as GNU time reports it when the program ends.
/usr/bin/time -f %M -o "$work/bare" "$build/bench/bare_sdl_window" >/dev/null 2>&1
bare_kb=$(cat "$work/bare")

# Stage coordinates (800 x 480) to the 1280 x 768 window.
window=""
press() {
    xdotool mousemove --window "$window" $(($1 * 8 / 5)) $(($2 * 8 / 5)) click 1
    sleep "${3:-0.15}"
}

# The game is asked to quit (as by closing its window) when the presses are done.
/usr/bin/time -f %M -o "$work/game" "$build/app/game" ${assets:+--assets "$assets"} --frames 12000 \
    >/dev/null 2>&1 &
game_pid=$!
# SDL makes the window again when it gives it its GL renderer: the first one found may go.
sleep 1
for _ in $(seq 50); do
    window=$(xdotool search --onlyvisible --name "Escape rooms" 2>/dev/null | tail -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
sleep 1
press 400 420 0.6             # Next
if [ "$level" = 2 ]; then press 400 230 1.5; else press 200 230 1.5; fi
press 400 240 0.5             # the advertising stand-in's interstitial, closed by a click
press 400 328 1.5             # Play
for room in 1 2 3; do
    for y in 120 200 280; do
        for x in 120 240 360 480 600 720; do
            press "$x" "$y"
            press 144 28          # Back, if a view opened
        done
    done
    if [ "$level" = 2 ]; then press $((150 + room * 130)) 375 0.5; else press 776 220 0.5; fi
done
kill -TERM "$(pgrep -P "$game_pid")"
wait "$game_pid" || true
game_kb=$(cat "$work/game")
awk -v b="$bare_kb" -v g="$game_kb" -v level="$level" 'BEGIN {
    printf "peak resident memory under Xvfb (MB): bare SDL2 %.1f, game playing level %d %.1f: %+.1f MB (target <= +48)\n", b / 1024, level, g / 1024, (g - b) / 1024
}'
