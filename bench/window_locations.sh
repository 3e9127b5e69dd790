#!/usr/bin/env bash
# The real program in a window under Xvfb and Mesa's software rasteriser, launched on the saved game of each location in
# turn: its resident memory 10 s and 20 s after the launch.
# Usage: window_locations.sh BUILD_FOLDER SAVES_FOLDER
# The saves are those that the bot keeps: build/release/fennimark-autoplay --saves SAVES_FOLDER
set -euo pipefail

build=$(realpath "$1")
saves=$(realpath "$2")
scratch=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait 2>/dev/null; rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
unset WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR

Xvfb -displayfd 3 -screen 0 1024x1024x24 -noreset -nocursor 3>"$scratch/display" 2>/dev/null &
started+=($!)
until [[ -s $scratch/display ]]; do sleep 0.05; done
export DISPLAY=:$(<"$scratch/display")

resident_mb() { awk '/VmRSS/ {printf "%.0f", $2 / 1024}' "/proc/$1/status"; }

for save in "$saves"/location_*.json; do
  name=$(basename "$save" .json)
  folder=$scratch/$name
  mkdir -p "$folder"
  # The bot keeps the documents of the saved game as a list of keys and texts; the game keeps them in an SQLite file.
  python3 - "$save" "$folder/save.db" <<'END'
import json, sqlite3, sys
database = sqlite3.connect(sys.argv[2])
database.execute("CREATE TABLE preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)")
for entry in json.load(open(sys.argv[1])):
    database.execute("INSERT INTO preferences VALUES (?, ?)", (entry["key"], entry["text"]))
database.commit()
END
  "$build/fennimark" --data-dir "$folder" --window 270x512 >"$folder/game.log" 2>&1 &
  pid=$!
  started+=("$pid")
  sleep 10
  first=$(resident_mb "$pid")
  sleep 10
  printf '%s: %s MB after 10 s, %s MB after 20 s\n' "$name" "$first" "$(resident_mb "$pid")"
  kill -TERM "$pid"
  wait "$pid" || true
done
