#!/usr/bin/env bash
# Rebuilds the sounds of play (boarding, leaving the boat, rowing, landing, a broken rule) and
# the start scene's music, from nothing but sox's synthesiser (Debian packages `sox` and
# `libsox-fmt-base`), as make_sounds.sh does for the others.
# The generated .ogg files are committed; this script is only needed to change them.
# Usage: content/sounds/make_play_sounds.sh   (writes next to itself)
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
RATE=22050
S="sox -q -n -r $RATE -c 1"
OGG="-C 3"

# --- effects ------------------------------------------------------------------------
# Boarding: a hollow wooden knock with a little splash under it.
$S "$tmp/k1.wav" synth 0.14 pluck %-17 fade q 0.002 0.14 0.1 vol 0.9
$S "$tmp/k2.wav" synth 0.14 sine 260:140 fade q 0.002 0.14 0.12 vol 0.5
$S "$tmp/k3.wav" synth 0.16 brownnoise fade q 0.01 0.16 0.14 vol 0.25 lowpass 1400
sox -q -m "$tmp/k1.wav" "$tmp/k2.wav" "$tmp/k3.wav" "$tmp/board.wav" norm -4
sox -q "$tmp/board.wav" $OGG board.ogg

# Leaving the boat: a light hop up, then feet on the grass.
$S "$tmp/h1.wav" synth 0.09 sine 420:760 fade q 0.003 0.09 0.05 vol 0.5
$S "$tmp/h2.wav" synth 0.1 pinknoise fade q 0.002 0.1 0.09 vol 0.35 lowpass 900 pad 0.07
sox -q "$tmp/h1.wav" "$tmp/h2.wav" "$tmp/leave.wav" norm -5
sox -q "$tmp/leave.wav" $OGG leave_boat.ogg

# Rowing: two strokes of an oar a second, a swish of water each; starts and ends in silence
# between strokes, so it loops without a seam while the boat crosses.
for i in 1 2; do
    $S "$tmp/r$i.wav" synth 0.34 pinknoise fade t 0.12 0.34 0.2 vol 0.5 bandpass 700 400 pad 0 0.16
done
$S "$tmp/drip.wav" synth 0.05 sine 1300:1900 fade q 0.002 0.05 0.04 vol 0.12 pad 0.3 0.15
sox -q "$tmp/r1.wav" "$tmp/r2.wav" "$tmp/strokes.wav"
sox -q "$tmp/drip.wav" "$tmp/drip.wav" "$tmp/drips.wav"
sox -q -m "$tmp/strokes.wav" "$tmp/drips.wav" "$tmp/row.wav" norm -6
sox -q "$tmp/row.wav" $OGG row.ogg

# Landing: the hull bumps the shore: a low thud and a short scrape.
$S "$tmp/l1.wav" synth 0.22 sine 150:70 fade q 0.002 0.22 0.2 vol 0.8
$S "$tmp/l2.wav" synth 0.25 brownnoise fade q 0.005 0.25 0.22 vol 0.35 lowpass 700
$S "$tmp/l3.wav" synth 0.12 pluck %-24 fade q 0.002 0.12 0.1 vol 0.5
sox -q -m "$tmp/l1.wav" "$tmp/l2.wav" "$tmp/l3.wav" "$tmp/land.wav" norm -3
sox -q "$tmp/land.wav" $OGG land.ogg

# A broken rule: a short falling "uh-oh", two soft square notes through a low-pass.
$S "$tmp/f1.wav" synth 0.18 square %-2 fade q 0.005 0.18 0.06 vol 0.35
$S "$tmp/f2.wav" synth 0.42 square %-7:%-9 fade q 0.005 0.42 0.3 vol 0.35
sox -q "$tmp/f1.wav" "$tmp/f2.wav" "$tmp/fail.wav" lowpass 1800 reverb 20 norm -4
sox -q "$tmp/fail.wav" $OGG rule_broken.ogg


# --- the start scene's music: 4 bars of 3/4 at 96 bpm, twice = 15 s -------------------
BEAT=0.625
melody="3:1 7:1 10:1
12:2 10:1
8:1 7:1 5:1
7:3
3:1 7:1 10:1
15:2 14:1
12:1 10:1 7:1
3:3"
bass="-21:3
-16:3
-25:3
-26:3
-21:3
-16:3
-26:3
-21:3"
track() { # $1 name, $2 voice, $3 volume, $4 note list
    local out=$1 voice=$2 vol=$3 n=0 list=()
    for tok in $4; do
        local semi=${tok%%:*} beats=${tok##*:}
        local len
        len=$(awk "BEGIN{print $beats*$BEAT}")
        $S "$tmp/$out$n.wav" synth "$len" "$voice" "%$semi" fade q 0.004 "$len" 0.08 vol "$vol"
        list+=("$tmp/$out$n.wav")
        n=$((n + 1))
    done
    sox -q "${list[@]}" "$tmp/$out.wav"
}
track smel pluck 0.5 "$melody"
track sbas sine 0.35 "$bass"
# a music-box sparkle: the melody an octave up, quietly
sox -q "$tmp/smel.wav" "$tmp/sbox.wav" pitch 1200 vol 0.25
sox -q -m -v 0.7 "$tmp/smel.wav" -v 0.7 "$tmp/sbas.wav" -v 0.5 "$tmp/sbox.wav" "$tmp/sonce.wav"
len=$(sox --i -D "$tmp/sonce.wav")
# As with the game's loop: two passes through the reverb, keep the second.
sox -q "$tmp/sonce.wav" "$tmp/sonce.wav" "$tmp/stwice.wav" gain -4 lowpass 3000 reverb 45 50 70
sox -q "$tmp/stwice.wav" "$tmp/sloop.wav" trim "$len" "$len" norm -5
sox -q "$tmp/sloop.wav" $OGG music_start.ogg

ls -l board.ogg leave_boat.ogg row.ogg land.ogg rule_broken.ogg music_start.ogg
