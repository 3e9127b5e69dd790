#!/usr/bin/env bash
# Plays the real program under Xvfb with random clicks and ends it with SIGKILL at a random moment, again and again on
# one data folder. After each kill the saved game must be whole, must not have been moved aside, must not have gone
# back to an older save, and the next launch must start from it without a word of complaint.
# Usage: kill_test.sh BUILD_FOLDER. FENNIMARK_SEEDS=N kills it 5 * N times.
set -euo pipefail

build=$(realpath "$1")
kills=$((5 * ${FENNIMARK_SEEDS:-1}))
scratch=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
data=$scratch/save
save=$data/save.db

fail() {
  echo "FAILED after $1 kills: $2" >&2
  cat "$scratch/game.log" >&2 2>/dev/null || true
  exit 1
}

Xvfb -displayfd 3 -screen 0 640x1024x24 -noreset -nocursor 3>"$scratch/display" 2>/dev/null &
started+=($!)
for _ in $(seq 600); do [[ -s $scratch/display ]] && break || sleep 0.05; done
export DISPLAY=:$(<"$scratch/display")

# Each document with the number that the game raises with each of its saves, one a line; nothing before the first.
save_numbers() {
  [[ -s $save ]] || return 0
  sqlite3 -separator ' ' "file:$save?mode=ro" \
    "SELECT key, coalesce(json_extract(value, '\$.saveId'), 0) FROM preferences WHERE json_valid(value) ORDER BY key"
}

RANDOM=${FENNIMARK_KILL_SEED:-1}
declare -A last=()
for ((kill = 0; kill < kills; ++kill)); do
  "$build/fennimark" --window 270x480 --data-dir "$data" >"$scratch/game.log" 2>&1 &
  game_id=$!
  started+=("$game_id")
  # From before the first frame to well into play, with a few clicks on the way.
  for ((click = RANDOM % 6; click > 0; --click)); do
    sleep "0.$((RANDOM % 10))"
    xdotool mousemove --sync $((RANDOM % 270)) $((RANDOM % 480)) click 1 2>/dev/null || true
  done
  sleep "$((RANDOM % 2)).$((RANDOM % 10))"
  kill -KILL "$game_id"
  wait "$game_id" 2>/dev/null || true

  grep -v XDG_RUNTIME_DIR "$scratch/game.log" | grep -q . && fail "$kill" "the game complained"
  compgen -G "$save.damaged-*" >/dev/null && fail "$kill" "the saved game was moved aside"
  if [[ -s $save ]]; then
    [[ $(sqlite3 "file:$save?mode=ro" "PRAGMA integrity_check") == ok ]] || fail "$kill" "the database is damaged"
    # The platform's own entries are plain texts; the game's documents are JSON records.
    unreadable=$(sqlite3 "file:$save?mode=ro" \
      "SELECT group_concat(key, ' ') FROM preferences WHERE key NOT LIKE 'platform.%' AND NOT json_valid(value)")
    [[ -z $unreadable ]] || fail "$kill" "these documents are not whole: $unreadable"
  fi
  # The game says nothing of a document that it cannot read, and starts it afresh; only analytics hears of it.
  grep -qs not_valid_save "$data/analytics.jsonl" && fail "$kill" "a saved document could not be read"
  while read -r key number; do
    ((number >= ${last[$key]:-0})) || fail "$kill" "the save of $key went back from ${last[$key]} to $number"
    last[$key]=$number
  done < <(save_numbers)
  (((kill + 1) % 50)) || echo "$((kill + 1)) kills, the last save of the profile was number ${last[profile]:-0}"
done
echo "$kills kills, the last save of the profile was number ${last[profile]:-0}"
