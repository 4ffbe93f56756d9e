#!/bin/sh
# Frame-time goal of the scripted sessions (bench/game/sessions/*.txt): each runs headless
# with --frame-stats, and the run fails when a frame's CPU time exceeds 16.7 ms, or 33 ms for
# the process's first frame and the frames that bring in a new scene.
# Usage: frame_sessions.sh [tessaly binary] [size]   (e.g. `taskset -c 0,1 frame_sessions.sh
# build/test/app/tessaly 540x960` for the 2-core goal). REPEAT=N runs every session N times.
set -eu
HERE=$(dirname "$0")
BIN=${1:-$HERE/../../build/test/app/tessaly}
SIZE=${2:-1080x1920}
REPEAT=${REPEAT:-1}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failed=0
for script in "$HERE"/sessions/*.txt; do
    name=$(basename "$script" .txt)
    run=1
    while [ "$run" -le "$REPEAT" ]; do
        rm -rf "$WORK/data"
        if ! "$BIN" --headless --window "$SIZE" --data-dir "$WORK/data" --script "$script" \
            --frame-stats >"$WORK/out" 2>&1; then
            echo "$name: the session failed:"
            grep -v '^script:' "$WORK/out" || true
            failed=1
            break
        fi
        stats=$(grep '^frame-stats:' "$WORK/out")
        budget=$(grep '^frame-stats-budget:' "$WORK/out")
        echo "$name $SIZE: ${stats#frame-stats: }"
        echo "$name $SIZE: ${budget#frame-stats-budget: }"
        slowest=$(grep '^frame-stats-slowest:' "$WORK/out")
        echo "$name $SIZE: slowest${slowest#frame-stats-slowest:}"
        # "long frames N, worst X ms (allowed 33.0); other frames worst Y ms, over 16.7 ms: K"
        verdict=$(echo "$budget" | awk '{
            for (i = 1; i <= NF; i++) {
                if ($i == "worst" && !seenLong) { longWorst = $(i + 1); seenLong = 1 }
                if ($i == "ms:") over = $(i + 1)
            }
            print (longWorst > 33.0 || over > 0) ? "over" : "ok"
        }')
        if [ "$verdict" != ok ]; then
            echo "$name $SIZE: over the frame budget"
            failed=1
        fi
        run=$((run + 1))
    done
done
exit "$failed"
