#!/bin/sh
# CPU share of one core over 10 s while the game scene waits for a tap in a 540x960 window
# under Xvfb (software renderer, paced to 60 fps). Usage: idle_cpu.sh [tessaly binary] [size]
# Sound goes to SDL's dummy driver (decoded and mixed, not heard) unless SDL_AUDIODRIVER is set.
set -eu
BIN=${1:-$(dirname "$0")/../../build/h-perf/app/tessaly}
SIZE=${2:-540x960}
WORK=$(mktemp -d)
trap 'kill "$GAME" "$XVFB" 2>/dev/null || true; rm -rf "$WORK"' EXIT
DISPLAY_NUM=${DISPLAY_NUM:-:97}
Xvfb "$DISPLAY_NUM" -screen 0 1200x2000x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
sleep 1
printf 'wait 0.5\nexpect GoButton active\n' >"$WORK/wait.txt"
DISPLAY=$DISPLAY_NUM SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$BIN" --window "$SIZE" --renderer software \
    --skip-min-loading --data-dir "$WORK/data" --script "$WORK/wait.txt" >/dev/null 2>&1 &
GAME=$!
sleep 3  # loaded, first frames drawn
ticks() { awk '{print $14 + $15}' "/proc/$GAME/stat"; }
HZ=$(getconf CLK_TCK)
T0=$(ticks)
sleep 10
T1=$(ticks)
echo "idle game scene, $SIZE window: $(echo "$T0 $T1 $HZ" | awk '{printf "%.2f", ($2-$1)/$3/10*100}') % of a core over 10 s"
