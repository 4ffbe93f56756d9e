#!/bin/sh
# Whether still frames come out the same in every run: a scripted session (the popup session by
# default), seeded, run RUNS times headless with a screenshot after each of its waits; counts
# the runs whose pictures differ from the first run's, and per screenshot how many do. The
# worker thread's timing differs from run to run; the pixels of a still frame must not.
# Usage: still_frames.sh [tessaly binary] [size]   (RUNS=N, default 50; SESSION=FILE, default
# bench/game/sessions/popups.txt; KEEP=DIR keeps the first run's pictures and one differing
# picture per screenshot there). Fails when any run differs.
set -eu
HERE=$(dirname "$0")
BIN=${1:-$HERE/../../build/test/app/tessaly}
SIZE=${2:-1080x1920}
RUNS=${RUNS:-50}
SESSION=${SESSION:-$HERE/sessions/popups.txt}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# The session with a screenshot after every wait: each one is a moment a popup has come or gone.
awk -v dir="$WORK/shots" '{
    print
    if ($1 == "wait") printf "screenshot %s/%02d.png\n", dir, ++n
}' "$SESSION" >"$WORK/session.txt"
mkdir -p "$WORK/first"
differing=0
run=1
while [ "$run" -le "$RUNS" ]; do
    rm -rf "$WORK/data" "$WORK/shots"
    mkdir -p "$WORK/shots"
    if ! "$BIN" --headless --window "$SIZE" --seed 7 --data-dir "$WORK/data" \
        --script "$WORK/session.txt" >"$WORK/out" 2>&1; then
        echo "run $run: the session failed:"
        grep -v '^script:' "$WORK/out" || true
        exit 1
    fi
    if [ "$run" -eq 1 ]; then
        cp "$WORK"/shots/*.png "$WORK/first/"
    else
        odd=
        for shot in "$WORK"/first/*.png; do
            name=$(basename "$shot")
            if ! cmp -s "$shot" "$WORK/shots/$name"; then
                odd="$odd ${name%.png}"
                echo "${name%.png}" >>"$WORK/odd"
                if [ -n "${KEEP:-}" ] && [ ! -e "$KEEP/odd-$name" ]; then
                    mkdir -p "$KEEP"
                    cp "$WORK/shots/$name" "$KEEP/odd-$name"
                fi
            fi
        done
        if [ -n "$odd" ]; then
            differing=$((differing + 1))
            echo "run $run differs at screenshot$odd"
        fi
    fi
    run=$((run + 1))
done
if [ -n "${KEEP:-}" ]; then
    mkdir -p "$KEEP"
    cp "$WORK"/first/*.png "$KEEP/"
fi
set -- "$WORK"/first/*.png
echo "still frames $SIZE: $differing of $((RUNS - 1)) runs differ from the first ($# screenshots each)"
if [ -s "$WORK/odd" ]; then
    sort "$WORK/odd" | uniq -c | awk '{ printf "  screenshot %s: %d runs\n", $2, $1 }'
fi
[ "$differing" -eq 0 ]
