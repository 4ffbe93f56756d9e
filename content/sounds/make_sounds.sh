#!/usr/bin/env bash
# Rebuilds the game's sounds from nothing but sox's synthesiser (Debian package `sox`).
# The generated .ogg files are committed; this script is only needed to change them.
# Usage: content/sounds/make_sounds.sh   (writes next to itself)
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
RATE=22050
S="sox -q -n -r $RATE -c 1"
OGG="-C 3"

# --- short effects ------------------------------------------------------------------
# A soft wooden tick.
$S "$tmp/click.wav" synth 0.07 sine 1700:700 fade q 0.002 0.07 0.06 vol 0.7
sox -q "$tmp/click.wav" $OGG button_click.ogg

# Popups: a rising and a falling two-tone "bloop".
$S "$tmp/o1.wav" synth 0.16 sine 480:960 fade q 0.005 0.16 0.09 vol 0.55
$S "$tmp/o2.wav" synth 0.16 sine 960:1920 fade q 0.005 0.16 0.09 vol 0.15
sox -q -m -v 0.6 "$tmp/o1.wav" -v 0.6 "$tmp/o2.wav" $OGG popup_open.ogg
$S "$tmp/c1.wav" synth 0.15 sine 900:430 fade q 0.005 0.15 0.09 vol 0.55
$S "$tmp/c2.wav" synth 0.15 sine 1800:860 fade q 0.005 0.15 0.09 vol 0.15
sox -q -m -v 0.6 "$tmp/c1.wav" -v 0.6 "$tmp/c2.wav" $OGG popup_close.ogg

# Cheering: a quick rising arpeggio into a bright major chord with a sparkle on top.
notes=(3 7 10 15)            # C5 E5 G5 C6, semitones from A4
parts=()
for i in "${!notes[@]}"; do
    $S "$tmp/a$i.wav" synth 0.11 pluck %${notes[$i]} fade q 0.002 0.11 0.03 vol 0.8
    parts+=("$tmp/a$i.wav")
done
sox -q "${parts[@]}" "$tmp/arp.wav"
$S "$tmp/ch1.wav" synth 1.3 pluck %15 fade q 0.005 1.3 0.8 vol 0.6
$S "$tmp/ch2.wav" synth 1.3 pluck %19 fade q 0.005 1.3 0.8 vol 0.5
$S "$tmp/ch3.wav" synth 1.3 pluck %22 fade q 0.005 1.3 0.8 vol 0.5
$S "$tmp/ch4.wav" synth 1.3 pluck %3 fade q 0.005 1.3 0.8 vol 0.5
$S "$tmp/sp.wav" synth 0.5 sine 2600:4200 fade q 0.01 0.5 0.4 vol 0.12 pad 0.55
sox -q -m -v 0.45 "$tmp/ch1.wav" -v 0.45 "$tmp/ch2.wav" -v 0.45 "$tmp/ch3.wav" -v 0.45 "$tmp/ch4.wav" \
    -v 0.6 "$tmp/sp.wav" "$tmp/chord.wav"
sox -q "$tmp/arp.wav" "$tmp/chord.wav" "$tmp/cheer.wav" gain -4 reverb 35 50 60 norm -3
sox -q "$tmp/cheer.wav" $OGG cheering.ogg

# --- music loop: 8 bars of 4/4 at 80 bpm = 24 s ---------------------------------------
BEAT=0.75
# Each track is a list of "semitones-from-A4:beats" (r = rest). One line per bar.
melody="7:1 10:1 7:1 5:1
3:1.5 5:0.5 7:2
0:1 3:1 5:1 3:1
5:2 -2:1 0:1
7:1 5:1 3:1 7:1
12:1.5 10:0.5 7:2
5:1 7:1 10:1 5:1
5:3 r:1"
bass="-21:2 -14:2
-24:2 -17:2
-28:2 -21:2
-26:2 -19:2
-24:2 -17:2
-28:2 -21:2
-26:2 -19:2
-26:2 -19:2"
# Soft chord pads, one chord a bar (three notes).
pads="-9,-5,-2
-12,-9,-5
-16,-12,-9
-14,-10,-7
-12,-9,-5
-16,-12,-9
-14,-10,-7
-14,-10,-7"

track() { # $1 name, $2 voice, $3 volume, $4 note list
    local out=$1 voice=$2 vol=$3 n=0 list=()
    for tok in $4; do
        local semi=${tok%%:*} beats=${tok##*:}
        local len
        len=$(awk "BEGIN{print $beats*$BEAT}")
        if [[ $semi == r ]]; then
            $S "$tmp/$out$n.wav" trim 0 "$len"
        else
            $S "$tmp/$out$n.wav" synth "$len" "$voice" "%$semi" fade q 0.004 "$len" 0.05 vol "$vol"
        fi
        list+=("$tmp/$out$n.wav")
        n=$((n + 1))
    done
    sox -q "${list[@]}" "$tmp/$out.wav"
}
track mel pluck 0.55 "$melody"
track bas pluck 0.7 "$bass"
# a gentle shaker on the off-beats keeps it moving
shk=()
for i in $(seq 1 32); do
    $S "$tmp/s$i.wav" synth 0.06 pinknoise fade q 0.003 0.06 0.05 vol 0.05 pad 0.375 0.315
    shk+=("$tmp/s$i.wav")
done
sox -q "${shk[@]}" "$tmp/shk.wav"
bar=$(awk "BEGIN{print 4*$BEAT}")
n=0
plist=()
while read -r chord; do
    IFS=, read -r p1 p2 p3 <<<"$chord"
    sox -q -r $RATE -c 3 -n -c 1 "$tmp/p$n.wav" synth "$bar" sine "%$p1" sine "%$p2" sine "%$p3" \
        remix 1-3 fade h 0.4 "$bar" 0.6 vol 0.16
    plist+=("$tmp/p$n.wav")
    n=$((n + 1))
done <<<"$pads"
sox -q "${plist[@]}" "$tmp/pad.wav"
sox -q -m -v 0.6 "$tmp/mel.wav" -v 0.6 "$tmp/bas.wav" -v 0.6 "$tmp/pad.wav" -v 0.6 "$tmp/shk.wav" "$tmp/once.wav"
# Play it twice through the reverb and keep the second pass: its start then carries the tail
# of the pass before, so the cut at the end runs straight on into the beginning.
sox -q "$tmp/once.wav" "$tmp/once.wav" "$tmp/twice.wav" gain -4 lowpass 3200 reverb 40 50 70
sox -q "$tmp/twice.wav" "$tmp/loop.wav" trim 24 24 norm -4
sox -q "$tmp/loop.wav" $OGG music_loop.ogg

ls -l ./*.ogg
