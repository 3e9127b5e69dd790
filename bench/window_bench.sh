#!/usr/bin/env bash
# The real program in a window under Xvfb and Mesa's software rasteriser. First, the CPU per shown frame of the full
# board, the castle of a finished location and the board with the store open, at 540x960 and 1080x1920, beside the
# floor program's (fennimark-floor: the board's quads in one draw call), and the time from the start of the process to
# the castle from a saved game. Then, on a first launch: time to the first frame, resident memory above that of an
# empty window, CPU use at idle, frame pacing, and what it does while its window is hidden.
# Usage: window_bench.sh BUILD_FOLDER [OTHER_BUILD_FOLDER...]
# It needs the targets fennimark, fennimark-floor and fennimark-game-bench built. ROUNDS (3) sets how many times each
# figure of the table is taken; KEEP_SHOTS=DIR keeps a picture of each screen measured. With several builds, the table
# and the start are taken for each, in turn in every round beside one floor (the first build's), so that versions are
# compared under the same load; the first launch only for the first build. SIZES and SCREENS narrow the table (by
# default "540x960 1080x1920" and "board castle store").
# The frames and the writes are counted with perf, which needs the rights to add a probe (root).
set -euo pipefail

[[ $# -gt 0 ]] || { sed -n '2,14p' "$0" | cut -c3- >&2 && exit 2; }
builds=()
for folder in "$@"; do builds+=("$(realpath "$folder")"); done
build=${builds[0]}
scratch=$(mktemp -d)
started=()
rounds=${ROUNDS:-3}
# Each frame that the game shows is one buffer swap; a probe there counts them without stopping the process. strace
# stops a traced thread at every system call, and the frame loop's thread wakes the rasteriser's threads thousands of
# times a second: under it the loop ran at a fraction of its rate, and counting its sleeps missed the frames that ran
# late and so had nothing to wait for. The floor program shows its frames through the same call of the same library.
swap=window_bench:swap$$
perf probe -q -x "$(ldd "$build/fennimark" | awk '/libSDL2-2.0/ {print $3}')" -a "$swap=SDL_GL_SwapWindow"
trap 'kill "${started[@]}" 2>/dev/null || true; wait 2>/dev/null; perf probe -q -d "$swap"; rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
unset WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
ticks=$(getconf CLK_TCK)
# Large enough for a window of 1080x1920.
screen_width=1200
screen_height=2000

[[ -z ${KEEP_SHOTS:-} ]] || mkdir -p "$KEEP_SHOTS"
echo "Load before: $(uptime)"
Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -fbdir "$scratch" -noreset -nocursor \
  3>"$scratch/display" 2>/dev/null &
started+=($!)
until [[ -s $scratch/display ]]; do sleep 0.05; done
export DISPLAY=:$(<"$scratch/display")

now() { date +%s.%N; }
# figure DECIMALS EXPRESSION: the arithmetic of the expression, rounded.
figure() { awk "BEGIN { printf \"%.$1f\", $2 }"; }
resident_mb() { awk '/VmRSS/ {printf "%.0f", $2 / 1024}' "/proc/$1/status"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# The frame loop's own thread, apart from the rasteriser's.
main_thread_ticks() { awk '{print $14 + $15}' "/proc/$1/task/$1/stat"; }

# cpu_percent PID SECONDS
cpu_percent() {
  local before after
  before=$(cpu_ticks "$1")
  sleep "$2"
  after=$(cpu_ticks "$1")
  figure 1 "100 * ($after - $before) / $ticks / $2"
}

# A window opens in the middle of the screen, and is watched there from the process's start: a search for it would
# notice it up to half a second late.
# pixel X Y: a pixel of the screen, which starts black, as RRGGBB.
pixel() {
  local file=$scratch/Xvfb_screen0 blue green red
  local offset=$(($(stat -c %s "$file") - (screen_width * screen_height - $2 * screen_width - $1) * 4))
  read -r blue green red < <(od -An -tx1 -j "$offset" -N 3 "$file")
  echo "$red$green$blue"
}
# The middle of a window that has just opened, where the curtain opens first.
centre_pixel() { pixel $((screen_width / 2)) $((screen_height / 2)); }

# shot SIZE PNG [XWD]: the window as a picture, in the top left corner where it has been moved, or in the middle of the
# screen where it opened if the screen is that of an earlier moment.
shot() {
  local width=${1%x*} height=${1#*x} left=0 top=0
  [[ -z ${3:-} ]] || { left=$(((screen_width - width) / 2)) && top=$(((screen_height - height) / 2)); }
  xwdtopnm "${3:-$scratch/Xvfb_screen0}" 2>/dev/null | pamcut -left "$left" -top "$top" -width "$width" \
    -height "$height" | pnmtopng >"$2"
}

# find_window: sets $window to the window of $pid, and moves it to the top left corner.
find_window() {
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" --name Fennimark | head -1)
  xdotool windowmove "$window" 0 0
}

quit() {
  kill -TERM "$pid"
  wait "$pid" || true
}

# ---- The saved games: the full board at level 505, and the castle of the last location with every building built
"$build/fennimark-game-bench" --save "$scratch/board_save" >/dev/null
"$build/fennimark-game-bench" --save "$scratch/castle_save" --finished-castle >/dev/null

# tap SIZE X Y: a click of the pointer at that share of the window's width and height.
tap() {
  xdotool mousemove --window "$window" "$(figure 0 "${1%x*} * $2")" "$(figure 0 "${1#*x} * $3")" click 1
}

# open_game SIZE SCREEN BUILD: starts the program on a copy of a saved game and brings up the screen; sets $pid and
# $window.
open_game() {
  local save=board_save
  [[ $2 != castle ]] || save=castle_save
  rm -rf "$scratch/save"
  cp -r "$scratch/$save" "$scratch/save"
  "$3/fennimark" --data-dir "$scratch/save" --window "$1" >>"$scratch/game.log" 2>&1 &
  pid=$!
  started+=("$pid")
  find_window
  # The castle shows first, and takes taps once its curtain has opened.
  sleep 6
  [[ $2 == castle ]] || { tap "$1" 0.5 0.9375 && sleep 3; }  # "Play", to the board
  [[ $2 != store ]] || { tap "$1" 0.806 0.033 && sleep 3; }  # the crystals' "+", to the store
  sleep 3
}

measured_seconds=5
# measure: sets $cpu_ms, the CPU time of the process $pid per frame that it shows, and $shown, the frames it shows a
# second, over $measured_seconds.
measure() {
  local before after start end frames
  start=$(now)
  before=$(cpu_ticks "$pid")
  frames=$(perf stat -x, -e "$swap" -p "$pid" -- sleep $measured_seconds 2>&1 >/dev/null |
    awk -F, '$3 ~ /swap/ {print $1}')
  after=$(cpu_ticks "$pid")
  end=$(now)
  shown=$(figure 1 "$frames / $measured_seconds")
  cpu_ms=$(figure 1 "1000 * ($after - $before) / $ticks / ($end - $start) / $shown")
}

# open_floor SIZE [--unthrottled]: sets $pid and $window.
open_floor() {
  "$build/fennimark-floor" --window "$@" >"$scratch/floor.log" 2>&1 &
  pid=$!
  started+=("$pid")
  find_window
  sleep 2
}

# keep_shot NAME: the window as it is now, when KEEP_SHOTS asks for pictures.
keep_shot() { [[ -z ${KEEP_SHOTS:-} ]] || shot "$size" "$KEEP_SHOTS/$1.png"; }

# ---- CPU per shown frame: each build's game and the floor in turn, each round, each size and screen
: >"$scratch/table"
for round in $(seq "$rounds"); do
  for size in ${SIZES:-540x960 1080x1920}; do
    for screen in ${SCREENS:-board castle store}; do
      games=()
      for index in "${!builds[@]}"; do
        open_game "$size" "$screen" "${builds[index]}"
        measure
        keep_shot "${size}_${screen}_${index}_$round"
        quit
        games+=("$cpu_ms $shown")
      done
      open_floor "$size"
      measure
      keep_shot "${size}_floor_$round"
      quit
      for index in "${!games[@]}"; do
        read -r game_ms game_shown <<<"${games[index]}"
        echo "$index $size $screen $game_ms $cpu_ms $game_shown $shown" >>"$scratch/table"
      done
    done
    # What the floor draws in a second when nothing waits: the median of its seconds, the first left out.
    open_floor "$size" --unthrottled
    sleep 5
    quit
    unthrottled=$(awk '/frames drawn/ && n++ {print $NF}' "$scratch/floor.log" | sort -n |
      awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}')
    echo "- $size unthrottled $unthrottled" >>"$scratch/table"
  done
done

# ---- From the saved game at 540x960: the start of the process to the first frame, the castle and the curtain's end,
# timed as bench/start_bench.sh times them, on a screen of its own
"$(dirname "$(realpath "$0")")/start_bench.sh" --rounds "$rounds" --save "$scratch/board_save" \
  ${KEEP_SHOTS:+--shots "$KEEP_SHOTS"} "${builds[@]}" >"$scratch/start"

# ---- A first launch, at the size of the window figures below
first=270x512

# launch COPY: starts the program, and sets $pid and $window.
launch() {
  "$1" --window $first >>"$scratch/game.log" 2>&1 &
  pid=$!
  started+=("$pid")
  find_window
}

# An empty window: the program with a first scene that is one coloured rectangle
mkdir -p "$scratch/empty/assets/Scenes"
cp "$build/fennimark" "$scratch/empty/"
ln -s "$build/assets/Data" "$scratch/empty/assets/Data"
ln -s "$build/baked" "$scratch/empty/baked"
cp "$(dirname "$(realpath "$0")")/../tests/window/Loader.xml" "$scratch/empty/assets/Scenes/"
launch "$scratch/empty/fennimark"
sleep 5
empty=$(resident_mb "$pid")
quit
rm -rf "$XDG_DATA_HOME"

# The game, on a first launch
started_at=$(now)
"$build/fennimark" --window $first >>"$scratch/game.log" 2>&1 &
pid=$!
started+=("$pid")
until [[ -s $scratch/Xvfb_screen0 && $(centre_pixel) != 000000 ]]; do sleep 0.002; done
first_frame=$(figure 3 "$(now) - $started_at")
# The curtain is one colour; the castle behind it is not.
curtain=$(centre_pixel)
until [[ $(centre_pixel) != "$curtain" ]]; do sleep 0.002; done
castle_frame=$(figure 3 "$(now) - $started_at")
cp "$scratch/Xvfb_screen0" "$scratch/first.xwd"
find_window
[[ -z ${KEEP_SHOTS:-} ]] || shot $first "$KEEP_SHOTS/first_frame.png" "$scratch/first.xwd"
sleep 10
[[ -z ${KEEP_SHOTS:-} ]] || shot $first "$KEEP_SHOTS/after_10s.png"
at_10=$(resident_mb "$pid")
main_before=$(main_thread_ticks "$pid")
idle=$(cpu_percent "$pid" 10)
main_idle=$(figure 1 "100 * ($(main_thread_ticks "$pid") - $main_before) / $ticks / 10")

# Frame pacing: the swaps of 5 s, and the sleeps of the frame loop's thread between frames.
perf record -q -e "$swap" -e syscalls:sys_enter_clock_nanosleep -p "$pid" -o "$scratch/frames.data" -- sleep 5 2>/dev/null
perf script -i "$scratch/frames.data" -F tid,time,event 2>/dev/null | tr -d ':' >"$scratch/frames"
swaps=$(awk '$3 ~ /swap/' "$scratch/frames")
frames=$(wc -l <<<"$swaps")
sleeps=$(awk -v main="$pid" '$1 == main && $3 ~ /clock_nanosleep/' "$scratch/frames" | wc -l)
gaps=$(awk '{if (n++) print 1000 * ($2 - last); last = $2}' <<<"$swaps" | sort -n)
median_gap=$(awk '{a[NR] = $1} END {printf "%.1f", a[int(NR / 2) + 1]}' <<<"$gaps")
slowest_gap=$(awk 'END {printf "%.1f", $1}' <<<"$gaps")
span=$(awk 'NR == 1 {first = $2} END {printf "%.3f", $2 - first}' <<<"$swaps")
rate=$(figure 1 "($frames - 1) / $span")

# writes SECONDS: the frames shown and the write calls made (to the X server, and any other) in that time.
writes() {
  perf stat -x, -e "$swap" -e syscalls:sys_enter_writev -e syscalls:sys_enter_sendmsg -e syscalls:sys_enter_write \
    -p "$pid" -- sleep "$1" 2>&1 >/dev/null | awk -F, '$3 ~ /swap/ {shown = $1} $3 ~ /sys_enter/ {written += $1}
    END {printf "%d (frames shown: %d)", written, shown}'
}

# Hidden: what reaches the X server, and the CPU it takes.
shown_writes=$(writes 3)
xdotool windowunmap "$window"
sleep 1
hidden_cpu=$(cpu_percent "$pid" 5)
hidden_writes=$(writes 3)
xdotool windowmap "$window"
sleep 20
at_30=$(resident_mb "$pid")
quit

# The medians of the rounds; the ratio is that of the medians.
echo
echo "CPU per shown frame, median of $rounds rounds, the game and the floor in turn (ms of all threads' CPU)"
for index in "${!builds[@]}"; do echo "build $index: ${builds[index]}"; done
awk '
  function median(list, count,   i, j, t, v) {
    split(list, v, " ")
    for (i = 1; i <= count; i++) for (j = i + 1; j <= count; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
    return v[int((count + 1) / 2)]
  }
  function low(list,   v, n, i, m) { n = split(list, v, " "); m = v[1]; for (i = 2; i <= n; i++) if (v[i] < m) m = v[i]; return m }
  function high(list,   v, n, i, m) { n = split(list, v, " "); m = v[1]; for (i = 2; i <= n; i++) if (v[i] > m) m = v[i]; return m }
  $3 == "unthrottled" { free[$2] = free[$2] " " $4; freeCount[$2]++; next }
  {
    key = $2 " " $3 " " $1
    if (!(key in count)) order[++rows] = key
    count[key]++; game[key] = game[key] " " $4; floor_[key] = floor_[key] " " $5; shown[key] = shown[key] " " $6
    floorShown[key] = floorShown[key] " " $7
  }
  END {
    printf "%-10s %-7s %5s %8s %9s %6s  %-22s %-12s %s\n", "size", "screen", "build", "game ms", "floor ms", "ratio",
      "frames shown a second", "floor shown", "floor unthrottled, frames a second"
    for (r = 1; r <= rows; r++) {
      key = order[r]; n = count[key]; split(key, part, " ")
      g = median(game[key], n); f = median(floor_[key], n)
      printf "%-10s %-7s %5s %8.1f %9.1f %5.1fx  %-22s %-12.1f %s\n", part[1], part[2], part[3], g, f, g / f,
        sprintf("%.1f (%.1f to %.1f)", median(shown[key], n), low(shown[key]), high(shown[key])),
        median(floorShown[key], n), median(free[part[1]], freeCount[part[1]])
    }
  }' "$scratch/table"
echo "From the saved game at 540x960, the start of the process to:"
tail -n +2 "$scratch/start"
echo
echo "A first launch at $first:"
echo "Empty GL window, resident                 ${empty} MB"
echo "Game after 10 s, after 40 s, resident     ${at_10} MB, ${at_30} MB (above the empty window: $((at_10 - empty)) MB, $((at_30 - empty)) MB)"
echo "Start of the process to the first frame   ${first_frame} s (the curtain), ${castle_frame} s (the castle)"
echo "CPU use at idle, shown                    ${idle} % (the frame loop's thread: ${main_idle} %)"
echo "Frames a second; median and slowest gap   ${rate}; ${median_gap} ms, ${slowest_gap} ms (the loop slept ${sleeps} times in ${frames} frames)"
echo "Writes to the X server in 3 s, shown      ${shown_writes}"
echo "Writes to the X server in 3 s, hidden     ${hidden_writes}"
echo "CPU use, hidden                           ${hidden_cpu} %"
[[ ! -s $scratch/game.log ]] || { echo "The game logged:"; cat "$scratch/game.log"; }
echo "Load after: $(uptime)"
