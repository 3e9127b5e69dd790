#!/usr/bin/env bash
# The real program in a window under Xvfb and Mesa's software rasteriser: time to the first frame, resident memory above
# that of an empty window, CPU use at idle, frame pacing, and what it does while its window is hidden.
# Usage: window_bench.sh BUILD_FOLDER
# The frames and the writes are counted with perf, which needs the rights to add a probe (root).
set -euo pipefail

build=$(realpath "$1")
scratch=$(mktemp -d)
started=()
# Each frame that the game shows is one buffer swap; a probe there counts them without stopping the process. strace
# stops a traced thread at every system call, and the frame loop's thread wakes the rasteriser's threads thousands of
# times a second: under it the loop ran at a fraction of its rate, and counting its sleeps missed the frames that ran
# late and so had nothing to wait for.
swap=window_bench:swap$$
perf probe -q -x "$(ldd "$build/fennimark" | awk '/libSDL2-2.0/ {print $3}')" -a "$swap=SDL_GL_SwapWindow"
trap 'kill "${started[@]}" 2>/dev/null || true; wait 2>/dev/null; perf probe -q -d "$swap"; rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
unset WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
ticks=$(getconf CLK_TCK)
side=1024

Xvfb -displayfd 3 -screen 0 "${side}x${side}x24" -fbdir "$scratch" -noreset -nocursor 3>"$scratch/display" 2>/dev/null &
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

# The window opens in the middle of the screen, and is watched there from the process's start: a search for it would
# notice it up to half a second late.
opened_left=$(((side - 270) / 2))
opened_top=$(((side - 512) / 2))

# The centre of the window, which starts black, as RRGGBB; LEFT TOP is where the window is.
centre_pixel() {
  local file=$scratch/Xvfb_screen0 blue green red
  local offset=$(($(stat -c %s "$file") - (side * side - ($2 + 256) * side - $1 - 135) * 4))
  read -r blue green red < <(od -An -tx1 -j "$offset" -N 3 "$file")
  echo "$red$green$blue"
}

# shot XWD PNG [LEFT TOP]: the window's part of the screen as a picture.
shot() { xwdtopnm "$1" 2>/dev/null | pamcut -left "${3:-0}" -top "${4:-0}" -width 270 -height 512 | pnmtopng >"$2"; }

# launch COPY: starts the program at 270x512 in the top left corner, and sets $pid and $window.
launch() {
  "$1" --window 270x512 >"$scratch/game.log" 2>&1 &
  pid=$!
  started+=("$pid")
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" --name Fennimark | head -1)
  xdotool windowmove "$window" 0 0
}

quit() {
  kill -TERM "$pid"
  wait "$pid" || true
}

# ---- An empty window: the program with a first scene that is one coloured rectangle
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

# ---- The game, on a first launch
started_at=$(now)
"$build/fennimark" --window 270x512 >"$scratch/game.log" 2>&1 &
pid=$!
started+=("$pid")
until [[ -s $scratch/Xvfb_screen0 && $(centre_pixel $opened_left $opened_top) != 000000 ]]; do sleep 0.002; done
first_frame=$(figure 3 "$(now) - $started_at")
# The curtain is one colour; the castle behind it is not.
curtain=$(centre_pixel $opened_left $opened_top)
until [[ $(centre_pixel $opened_left $opened_top) != "$curtain" ]]; do sleep 0.002; done
castle_frame=$(figure 3 "$(now) - $started_at")
cp "$scratch/Xvfb_screen0" "$scratch/first.xwd"
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" --name Fennimark | head -1)
xdotool windowmove "$window" 0 0
[[ -z ${KEEP_SHOTS:-} ]] || shot "$scratch/first.xwd" "$KEEP_SHOTS/first_frame.png" $opened_left $opened_top
sleep 10
[[ -z ${KEEP_SHOTS:-} ]] || shot "$scratch/Xvfb_screen0" "$KEEP_SHOTS/after_10s.png"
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

echo "Empty GL window, resident                 ${empty} MB"
echo "Game after 10 s, after 40 s, resident     ${at_10} MB, ${at_30} MB (above the empty window: $((at_10 - empty)) MB, $((at_30 - empty)) MB)"
echo "Start of the process to the first frame   ${first_frame} s (the curtain), ${castle_frame} s (the castle)"
echo "CPU use at idle, shown                    ${idle} % (the frame loop's thread: ${main_idle} %)"
echo "Frames a second; median and slowest gap   ${rate}; ${median_gap} ms, ${slowest_gap} ms (the loop slept ${sleeps} times in ${frames} frames)"
echo "Writes to the X server in 3 s, shown      ${shown_writes}"
echo "Writes to the X server in 3 s, hidden     ${hidden_writes}"
echo "CPU use, hidden                           ${hidden_cpu} %"
[[ ! -s $scratch/game.log ]] || { echo "The game logged:"; cat "$scratch/game.log"; }
