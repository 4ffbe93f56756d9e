#!/bin/sh
# CPU share of one core, the game and the X server apart, in a window under Xvfb (software
# renderer, paced to 60 fps, sound to SDL's dummy driver) while the game shows:
#   start   the start scene with its swinging title (2 s, from 0.5 s in)
#   pulse   level 1 waiting with the farmer seated and the Go button pulsing (10 s)
#   popup   the success popup of level 1 with its confetti and pulsing button (5 s)
# Usage: animation_cpu.sh SCENARIO [tessaly binary] [size]
set -eu
SCENARIO=$1
BIN=${2:-$(dirname "$0")/../../build/test/app/tessaly}
SIZE=${3:-1080x1920}
SOLVE=$(dirname "$0")/sessions/level1.txt
WORK=$(mktemp -d)
GAME=
XVFB=
cleanup() {
    [ -n "$GAME" ] && kill "$GAME" 2>/dev/null || true
    [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
DISPLAY_NUM=${DISPLAY_NUM:-:95}
Xvfb "$DISPLAY_NUM" -screen 0 1200x2000x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
sleep 1
EXTRA=--skip-min-loading
case "$SCENARIO" in
start)
    printf 'wait 30\n' >"$WORK/script.txt"
    EXTRA=
    SETTLE=0.5
    SPAN=2
    ;;
pulse)
    # Through the first-level tutorial: tapping the farmer seats him, a tap ends it.
    printf 'wait 0.5\ntap-object Farmer\nwait 1.2\ntap-object TapFullscreen\nwait 60\n' \
        >"$WORK/script.txt"
    SETTLE=3
    SPAN=10
    ;;
popup)
    # The solving session without its level change: it stays on the success popup.
    sed -n '/^tap-object NextButton/q;p' "$SOLVE" | sed 's/^wait 4$/wait 1/' >"$WORK/script.txt"
    printf 'wait 60\n' >>"$WORK/script.txt"
    SETTLE=29
    SPAN=5
    ;;
*)
    echo "unknown scenario '$SCENARIO' (start, pulse or popup)" >&2
    exit 2
    ;;
esac
DISPLAY=$DISPLAY_NUM SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$BIN" --window "$SIZE" \
    --renderer software $EXTRA --data-dir "$WORK/data" --script "$WORK/script.txt" >/dev/null 2>&1 &
GAME=$!
sleep "$SETTLE"
ticks() { awk '{print $14 + $15}' "$1"; }
HZ=$(getconf CLK_TCK)
# The process (frame loop, rasterising worker, sound) and its main thread (the frame loop).
G0=$(ticks "/proc/$GAME/stat")
M0=$(ticks "/proc/$GAME/task/$GAME/stat")
X0=$(ticks "/proc/$XVFB/stat")
sleep "$SPAN"
G1=$(ticks "/proc/$GAME/stat")
M1=$(ticks "/proc/$GAME/task/$GAME/stat")
X1=$(ticks "/proc/$XVFB/stat")
echo "$SCENARIO $SIZE window: $(echo "$G0 $G1 $M0 $M1 $X0 $X1 $HZ $SPAN" | awk '{
    g = ($2 - $1) / $7 / $8 * 100; m = ($4 - $3) / $7 / $8 * 100; x = ($6 - $5) / $7 / $8 * 100
    printf "game %.1f %% (frame loop %.1f %%), X server %.1f %%, game and X %.1f %% of a core over %s s",
        g, m, x, g + x, $8 }')"
