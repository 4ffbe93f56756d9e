#!/bin/sh
# Peak memory (max RSS) of the popup session (bench/game/sessions/popups.txt) against the same
# game resting on level 1 for as long; fails when the ratio is above 1.2.
# Usage: memory_peak.sh [tessaly binary] [size]   (headless; WINDOW=1 runs in a window under
# Xvfb instead, software renderer, sound to SDL's dummy driver)
# Headless, frames run as fast as they go: the 22 s of game time pass in about a second, while
# the worker prepares the art folder in wall time, so the resting run ends with more or less of
# it prepared (its peak swings 62-95 MiB run to run). In a window both runs last their game time,
# as they do for a player: that is the figure to hold against the goal.
set -eu
HERE=$(dirname "$0")
BIN=${1:-$HERE/../../build/test/app/tessaly}
SIZE=${2:-1080x1920}
WORK=$(mktemp -d)
XVFB=
cleanup() {
    [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
MODE=--headless
if [ "${WINDOW:-0}" = 1 ]; then
    DISPLAY_NUM=${DISPLAY_NUM:-:96}
    Xvfb "$DISPLAY_NUM" -screen 0 1200x2000x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB=$!
    sleep 1
    export DISPLAY=$DISPLAY_NUM SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
    MODE="--renderer software"
fi
# Resting: the start scene, then level 1 untouched for as long as the popup session lasts.
printf 'wait 4\nexpect LevelTitle text=Lv.1\nwait 18\nquit\n' >"$WORK/rest.txt"
peak() {
    rm -rf "$WORK/data"
    # shellcheck disable=SC2086
    /usr/bin/time -f '%M' -o "$WORK/rss" "$BIN" $MODE --window "$SIZE" --data-dir "$WORK/data" \
        --script "$1" >/dev/null 2>&1
    cat "$WORK/rss"
}
REST=$(peak "$WORK/rest.txt")
POPUPS=$(peak "$HERE/sessions/popups.txt")
echo "$REST $POPUPS" | awk -v size="$SIZE" '{
    printf "peak memory %s: resting on level 1 %.1f MiB, every popup opened and closed %.1f MiB (%.2fx)\n",
        size, $1 / 1024, $2 / 1024, $2 / $1
    exit ($2 > 1.2 * $1) ? 1 : 0
}'
