#!/usr/bin/env bash
# Keyboard play in a real window, under Xvfb (it starts itself under xvfb-run), with real key presses from
# xdotool: Esc opens and closes the quit question, Tab focus and Enter seat the farmer, Esc puts
# the focus away and Enter rows, Z undoes the failed crossing, F11 fills the screen and back, a
# lost focus pauses the sound, Ctrl+Q quits. The game's script waits (wait-until) for each
# effect; this driver presses the keys once the script shows it is waiting for them.
# Usage: keyboard_window.sh TESSALY CONTENT WORK
set -euo pipefail
if [ -z "${TESSALY_UNDER_XVFB:-}" ]; then
  for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null ||
      { echo "keyboard_window: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
  done
  exec env TESSALY_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 1024x1024x24" bash "$0" "$@"
fi
tessaly=$1 content=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
out=$work/out.txt
cat >"$work/keys.txt" <<'SCRIPT'
wait 1
expect LevelTitle text=Lv.1
wait-until UIQuitPopup active
wait 0.5
wait-until UIQuitPopup inactive
wait-until LoadText text=50%
wait-until UIFailPopup active
wait 0.5
wait-until UIFailPopup inactive
expect MoveValue text=0
wait 0.5
expect LoadText text=50%
wait-until UISuccessPopup active
SCRIPT

fail() {
  echo "keyboard_window: $*" >&2
  echo "--- game output:" >&2
  cat "$out" "$work/err.txt" >&2 || true
  kill "$pid" 2>/dev/null || true
  exit 1
}
# Waits (up to 60 s) until the game's output has the line.
await() {
  local i
  for i in $(seq 1 600); do
    grep -qxF -- "$1" "$out" && return 0
    kill -0 "$pid" 2>/dev/null || fail "the game ended before '$1'"
    sleep 0.1
  done
  fail "never saw '$1'"
}

# Keys, not the first-level tutorial: the player has seen it.
mkdir -p "$work/data"
sqlite3 "$work/data/prefs.sqlite3" \
  "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value); INSERT OR REPLACE INTO prefs VALUES ('ShowTutorial', 1);"
"$tessaly" --content "$content" --data-dir "$work/data" --skip-min-loading --fixed-dt 0.02 \
  --renderer software --window 540x960 --script "$work/keys.txt" >"$out" 2>"$work/err.txt" &
pid=$!
win=$(timeout 30 xdotool search --sync --pid "$pid" | head -1) || fail "no game window"
xdotool windowfocus --sync "$win"

await "script: wait-until UIQuitPopup active"
xdotool key Escape
await "script: wait-until UIQuitPopup inactive"
xdotool key Escape
await "script: wait-until LoadText text=50%"
xdotool key Tab Tab Return
await "script: wait-until UIFailPopup active"
xdotool key Escape Return
await "script: wait-until UIFailPopup inactive"
xdotool key z

await "script: wait-until UISuccessPopup active"
xdotool key F11
await "window: fullscreen"
xdotool key F11
await "window: windowed"

xdotool windowunmap --sync "$win"
await "window: focus lost, sound paused"
xdotool windowmap --sync "$win"
xdotool windowfocus --sync "$win"
await "window: focus back, sound on"

xdotool key ctrl+q
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "Ctrl+Q ended the game with status $status"
echo "keyboard_window: all keys did what they should"
