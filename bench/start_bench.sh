#!/usr/bin/env bash
# How long the real program takes from the start of its process to its first frame (the curtain) and to the first
# frame of the castle, on the benchmark's saved game, for one build or several side by side. Each round launches every
# build once, in turn, so that a change in the machine's load falls on all of them alike; the medians are over the
# rounds. With --cores the programs run on those cores only, and with --busy that many endless loops share them, which
# stands for a machine that other work keeps busy.
# Usage: start_bench.sh [--rounds N] [--window WxH] [--cores LIST [--busy LOOPS]] [--save FOLDER] BUILD_FOLDER...
# The save is written with the first build's fennimark-game-bench unless --save names a folder that holds one.
set -euo pipefail

rounds=3
window=540x960
cores=
busy=0
save=
while [[ $# -gt 0 && $1 == --* ]]; do
  case $1 in
    --rounds) rounds=$2 ;;
    --window) window=$2 ;;
    --cores) cores=$2 ;;
    --busy) busy=$2 ;;
    --save) save=$(realpath "$2") ;;
    *) echo "unknown option $1" >&2 && exit 2 ;;
  esac
  shift 2
done
[[ $# -gt 0 ]] || { sed -n '2,8p' "$0" | cut -c3- >&2 && exit 2; }
[[ $busy == 0 || -n $cores ]] || { echo "--busy needs --cores" >&2 && exit 2; }
builds=()
for build in "$@"; do builds+=("$(realpath "$build")"); done

scratch=$(mktemp -d)
helpers=()
trap 'kill "${helpers[@]}" 2>/dev/null || true; wait 2>/dev/null; rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
unset WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR

if [[ -z $save ]]; then
  save=$scratch/save
  "${builds[0]}/fennimark-game-bench" --save "$save" >/dev/null
fi

width=${window%x*}
height=${window#*x}
# A square screen that holds the window, which opens in its middle.
screen=$((((width > height ? width : height) + 63) / 64 * 64))
Xvfb -displayfd 3 -screen 0 "${screen}x${screen}x24" -fbdir "$scratch" -noreset -nocursor 3>"$scratch/display" \
  2>/dev/null &
helpers+=($!)
until [[ -s $scratch/display ]]; do sleep 0.05; done
DISPLAY=:$(<"$scratch/display")
export DISPLAY
frame=$scratch/Xvfb_screen0
# Where the window's middle pixel lies in the screen file, counted from the end, where the pixels are.
from_end=$(((screen * screen - (screen / 2) * screen - screen / 2) * 4))

pinned=()
[[ -z $cores ]] || pinned=(taskset -c "$cores")
for ((loop = 0; loop < busy; loop++)); do
  "${pinned[@]}" sh -c 'while :; do :; done' &
  helpers+=($!)
done

seconds() { date +%s.%N; }
# The middle pixel of the screen as its blue, green and red bytes.
middle() { od -An -tx1 -j "$(($(stat -c %s "$frame") - from_end))" -N 3 "$frame" | tr -d ' '; }

# launch BUILD: prints the seconds to the first frame and to the castle.
launch() {
  local folder=$scratch/run started curtain first pid
  rm -rf "$folder"
  mkdir -p "$folder"
  cp "$save/save.db" "$folder/"
  started=$(seconds)
  "${pinned[@]}" "$1/fennimark" --data-dir "$folder" --window "$window" >"$scratch/game.log" 2>&1 &
  pid=$!
  until [[ -s $frame && $(middle) != 000000 ]]; do sleep 0.002; done
  first=$(seconds)
  # The curtain is one colour, and the castle behind it is not.
  curtain=$(middle)
  while [[ $(middle) == "$curtain" ]]; do sleep 0.002; done
  awk -v s="$started" -v f="$first" -v c="$(seconds)" 'BEGIN { printf "%.3f %.3f\n", f - s, c - s }'
  kill -TERM "$pid"
  wait "$pid" || true
  if [[ -s $scratch/game.log ]]; then
    echo "$1 logged:" >&2
    cat "$scratch/game.log" >&2
  fi
}

for ((round = 0; round < rounds; round++)); do
  for index in "${!builds[@]}"; do launch "${builds[index]}" >>"$scratch/times$index"; done
done

# median COLUMN FILE
median() { cut -d' ' -f"$1" "$2" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
echo "Window $window; rounds: $rounds${cores:+; on cores $cores with $busy busy loops}"
printf '%-44s %-28s %s\n' "build" "first frame, median (s)" "castle, median (s)"
base=$(median 2 "$scratch/times0")
for index in "${!builds[@]}"; do
  times=$scratch/times$index
  castle=$(median 2 "$times")
  printf '%-44s %-28s %s\n' "${builds[index]}" "$(cut -d' ' -f1 "$times" | xargs) -> $(median 1 "$times")" \
    "$(cut -d' ' -f2 "$times" | xargs) -> $castle ($(awk -v a="$castle" -v b="$base" 'BEGIN { printf "%.2f", a / b }'))"
done
