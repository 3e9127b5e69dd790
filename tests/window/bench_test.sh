#!/usr/bin/env bash
# What the window benchmark stands on, under Xvfb: the saved games that fennimark-game-bench writes must open in the
# real program as they were written, with nothing opening by itself, and the floor program must draw the board's
# layout and count its frames.
# Usage: bench_test.sh BUILD_FOLDER
set -euo pipefail

build=$(realpath "$1")
scratch=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
source "$(dirname "$(realpath "$0")")/common.sh"
keep_to_scratch
screen_side=1024
start_screen

# query FOLDER SQL: a question to the saved game in the folder.
query() { sqlite3 "file:$1/save.db?mode=ro" "$2"; }
profile() { query "$1" "SELECT json_extract(value, '\$.$2') FROM preferences WHERE key = 'profile'"; }
items_on_board() {
  query "$1" "SELECT json_array_length(value, '\$.gameField') FROM preferences WHERE key = 'main_game_field'"
}
# The steady time that the clock's anchor holds, in milliseconds.
anchored_steady() { query "$1" "SELECT value FROM preferences WHERE key = 'platform.clock_anchor'" | cut -d' ' -f1; }

# play FOLDER: the program on that data folder for a few seconds; it must close cleanly and say nothing.
play() {
  "$build/fennimark" --data-dir "$1" --window 270x512 >"$scratch/game.log" 2>&1 &
  local game_id=$!
  started+=("$game_id")
  timeout 60 xdotool search --sync --onlyvisible --pid "$game_id" --name Fennimark >/dev/null || fail "no window opened"
  sleep 6
  kill -TERM "$game_id"
  wait "$game_id" || fail "it did not close cleanly on $1"
  [[ ! -s $scratch/game.log ]] || fail "it complained on $1"
}

"$build/fennimark-game-bench" --save "$scratch/board" >"$scratch/game.log" 2>&1 || fail "the board's save"
"$build/fennimark-game-bench" --save "$scratch/castle" --finished-castle >"$scratch/game.log" 2>&1 ||
  fail "the castle's save"

# What opens once a day was seen on the machine's date, and the steady time goes on from the save's own: otherwise the
# gift calendar, or what months away bring, would open over the screen that the benchmark measures.
today=$(date +%-d_%-m_%Y)
for save in board castle; do
  folder=$scratch/$save
  [[ $(profile "$folder" dailyRewards.lastDate) == "$today" ]] || fail "the $save's save did not see today's gift"
  steady=$(anchored_steady "$folder")
  play "$folder"
  (($(anchored_steady "$folder") - steady < 10 * 60 * 1000)) || fail "the steady time jumped on the $save's save"
done
[[ $(profile "$scratch/board" userLevel) == 505 ]] || fail "the board's save lost its level"
[[ $(items_on_board "$scratch/board") == 63 ]] || fail "the board's save lost its full board"
[[ $(profile "$scratch/castle" currentLocationId) == 16 ]] || fail "the castle's save moved to another location"

# The floor: in the window's middle a cell's item, and at the bottom the wall below the board's panel.
"$build/fennimark-floor" --window 270x512 --seconds 8 >"$scratch/floor.log" 2>&1 &
floor_id=$!
started+=("$floor_id")
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$floor_id" --name Fennimark) || fail "no floor window"
xdotool windowmove "$window" 0 0
eventually "the floor's panel is not drawn" pixel_is 135 130 8c592e
eventually "the floor's wall is not drawn" pixel_is 135 500 735238
wait "$floor_id" || fail "the floor did not end cleanly"
grep -q "^frames drawn in a second: [1-9]" "$scratch/floor.log" || fail "the floor counted no frames"
