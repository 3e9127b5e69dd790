#!/usr/bin/env bash
# How long the real program takes from the start of its process to its first frame (the curtain), to the first frame
# of the castle and to the curtain's end, on the benchmark's saved game, for one build or several side by side. This
# is the one timing of a start from a saved game: bench/window_bench.sh runs it too. Each round launches every
# build once, in turn, so that a change in the machine's load falls on all of them alike; the medians are over the
# rounds. With --cores the programs run on those cores only, and with --busy that many endless loops share them, which
# stands for a machine that other work keeps busy.
# Usage: start_bench.sh [--rounds N] [--window WxH] [--cores LIST [--busy LOOPS]] [--save FOLDER] [--shots DIR]
#                       BUILD_FOLDER...
# The save is written with the first build's fennimark-game-bench unless --save names a folder that holds one. With
# --shots it keeps a picture of the window at each moment that the castle was timed, to see that it shows the castle:
# start_castle_B_R.png, for the build B (0 the first) and the round R (from 0).
set -euo pipefail

rounds=3
window=540x960
cores=
busy=0
save=
shots=
while [[ $# -gt 0 && $1 == --* ]]; do
  case $1 in
    --rounds) rounds=$2 ;;
    --window) window=$2 ;;
    --cores) cores=$2 ;;
    --busy) busy=$2 ;;
    --save) save=$(realpath "$2") ;;
    --shots) shots=$(realpath "$2") ;;
    *) echo "unknown option $1" >&2 && exit 2 ;;
  esac
  shift 2
done
[[ $# -gt 0 ]] || { sed -n '2,12p' "$0" | cut -c3- >&2 && exit 2; }
[[ $busy == 0 || -n $cores ]] || { echo "--busy needs --cores" >&2 && exit 2; }
builds=()
for build in "$@"; do builds+=("$(realpath "$build")"); done

scratch=$(mktemp -d)
background=()
trap 'kill "${background[@]}" 2>/dev/null || true; wait 2>/dev/null; rm -rf "$scratch"' EXIT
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
background+=($!)
until [[ -s $scratch/display ]]; do sleep 0.05; done
DISPLAY=:$(<"$scratch/display")
export DISPLAY
frame=$scratch/Xvfb_screen0
left=$(((screen - width) / 2))
top=$(((screen - height) / 2))

pinned=()
[[ -z $cores ]] || pinned=(taskset -c "$cores")
for ((loop = 0; loop < busy; loop++)); do
  "${pinned[@]}" sh -c 'while :; do :; done' &
  background+=($!)
done

seconds() { date +%s.%N; }
# pixel X Y: a pixel of the screen as its blue, green and red bytes. They lie at the end of the screen file.
pixel() {
  od -An -tx1 -j "$(($(stat -c %s "$frame") - (screen * screen - $2 * screen - $1) * 4))" -N 3 "$frame" | tr -d ' '
}
# The middle of the window, where the curtain opens first, and a corner of it, where it opens last.
middle() { pixel $((screen / 2)) $((screen / 2)); }
corner() { pixel $((left + 8)) $((top + 8)); }

# launch BUILD NAME: prints the seconds to the first frame, to the castle and to the curtain's end.
launch() {
  local folder=$scratch/run started curtain first castle pid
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
  castle=$(seconds)
  [[ -z $shots ]] || cp "$frame" "$scratch/castle.xwd"
  while [[ $(corner) == "$curtain" ]]; do sleep 0.002; done
  awk -v s="$started" -v f="$first" -v c="$castle" -v e="$(seconds)" \
    'BEGIN { printf "%.3f %.3f %.3f\n", f - s, c - s, e - s }'
  if [[ -n $shots ]]; then
    xwdtopnm "$scratch/castle.xwd" 2>/dev/null | pamcut -left "$left" -top "$top" -width "$width" -height "$height" |
      pnmtopng >"$shots/start_castle_$2.png"
  fi
  kill -TERM "$pid"
  wait "$pid" || true
  if [[ -s $scratch/game.log ]]; then
    echo "$1 logged:" >&2
    cat "$scratch/game.log" >&2
  fi
}

for ((round = 0; round < rounds; round++)); do
  for index in "${!builds[@]}"; do launch "${builds[index]}" "${index}_$round" >>"$scratch/times$index"; done
done

# median COLUMN FILE
median() { cut -d' ' -f"$1" "$2" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
echo "Window $window; rounds: $rounds${cores:+; on cores $cores with $busy busy loops}"
# column N FILE: the times of the rounds, their median, and its ratio to the first build's.
column() {
  local median base ratio
  median=$(median "$1" "$2")
  base=$(median "$1" "$scratch/times0")
  ratio=$(awk -v a="$median" -v b="$base" 'BEGIN { printf "%.2f", a / b }')
  echo "$(cut -d' ' -f"$1" "$2" | xargs) -> $median ($ratio)"
}
for index in "${!builds[@]}"; do
  times=$scratch/times$index
  echo "${builds[index]}"
  echo "  first frame (s)    $(column 1 "$times")"
  echo "  castle (s)         $(column 2 "$times")"
  echo "  curtain's end (s)  $(column 3 "$times")"
done
