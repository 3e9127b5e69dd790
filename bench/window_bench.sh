#!/usr/bin/env bash
# The real program in a window under Xvfb and Mesa's software rasteriser: time to the first frame, resident memory above
# that of an empty window, CPU use at idle, frame pacing, and what it does while its window is hidden.
# Usage: window_bench.sh BUILD_FOLDER
set -euo pipefail

build=$(realpath "$1")
scratch=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait 2>/dev/null; rm -rf "$scratch"' EXIT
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

# Frame pacing: each frame ends in one sleep until the next.
timeout 5 strace -tt -e trace=clock_nanosleep -p "$pid" -o "$scratch/sleeps" 2>/dev/null || true
frames=$(grep -c clock_nanosleep "$scratch/sleeps" || true)
gaps=$(awk '/clock_nanosleep/ {split($1, t, ":"); s = t[1] * 3600 + t[2] * 60 + t[3]; if (n++) print 1000 * (s - last); last = s}' \
  "$scratch/sleeps" | sort -n)
median_gap=$(awk '{a[NR] = $1} END {printf "%.1f", a[int(NR / 2) + 1]}' <<<"$gaps")
slowest_gap=$(tail -1 <<<"$gaps")
span=$(awk '/clock_nanosleep/ {split($1, t, ":"); s = t[1] * 3600 + t[2] * 60 + t[3]; if (!n++) first = s; last = s}
  END {printf "%.3f", last - first}' "$scratch/sleeps")
rate=$(figure 1 "($frames - 1) / $span")

# Hidden: what reaches the X server, and the CPU it takes.
timeout 3 strace -f -e trace=writev,sendmsg,write -p "$pid" -o "$scratch/shown" 2>/dev/null || true
xdotool windowunmap "$window"
sleep 1
hidden_cpu=$(cpu_percent "$pid" 5)
timeout 3 strace -f -e trace=writev,sendmsg,write -p "$pid" -o "$scratch/hidden" 2>/dev/null || true
xdotool windowmap "$window"
sleep 20
at_30=$(resident_mb "$pid")
quit

echo "Empty GL window, resident                 ${empty} MB"
echo "Game after 10 s, after 40 s, resident     ${at_10} MB, ${at_30} MB (above the empty window: $((at_10 - empty)) MB, $((at_30 - empty)) MB)"
echo "Start of the process to the first frame   ${first_frame} s (the curtain), ${castle_frame} s (the castle)"
echo "CPU use at idle, shown                    ${idle} % (the frame loop's thread: ${main_idle} %)"
echo "Frames a second; median and slowest gap   ${rate}; ${median_gap} ms, ${slowest_gap} ms"
echo "Writes to the X server in 3 s, shown      $(grep -cE '^[0-9]+ +(writev|sendmsg|write)' "$scratch/shown" || true)"
echo "Writes to the X server in 3 s, hidden     $(grep -cE '^[0-9]+ +(writev|sendmsg|write)' "$scratch/hidden" || true)"
echo "CPU use, hidden                           ${hidden_cpu} %"
[[ ! -s $scratch/game.log ]] || { echo "The game logged:"; cat "$scratch/game.log"; }
