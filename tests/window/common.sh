# What the scripts that run the real program share. They set $scratch, where the program's log is game.log, and Xvfb
# keeps its screen of $screen_side by $screen_side there when it is started with -fbdir.

fail() {
  echo "FAILED: $*" >&2
  cat "$scratch/game.log" >&2 2>/dev/null || true
  exit 1
}

# eventually WHAT COMMAND...: runs the command until it succeeds, and fails with WHAT after a minute.
eventually() {
  local what=$1 deadline=$((SECONDS + 60))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || fail "$what"
    sleep 0.05
  done
}

# screen_pixel X Y: the colour at that place of the screen, as RRGGBB.
screen_pixel() {
  local file=$scratch/Xvfb_screen0 blue green red
  local offset=$(($(stat -c %s "$file") - (screen_side * screen_side - $2 * screen_side - $1) * 4))
  read -r blue green red < <(od -An -tx1 -j "$offset" -N 3 "$file")
  echo "$red$green$blue"
}

# pixel_is X Y RRGGBB: the screen has that colour there.
pixel_is() { [[ $(screen_pixel "$1" "$2") == "$3" ]]; }

# keep_to_scratch: the program's settings, saved game and sound stay in $scratch, and it finds no display until
# start_screen gives it one.
keep_to_scratch() {
  export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy
  # The GL driver keeps memory of its own until the process ends.
  export ASAN_OPTIONS=detect_leaks=0
  unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
}

# start_screen: an Xvfb of the script's own, found by no other program, whose screen of $screen_side by $screen_side is
# kept in $scratch; it becomes the DISPLAY, and is ended with what else the script started.
start_screen() {
  Xvfb -displayfd 3 -screen 0 "${screen_side}x${screen_side}x24" -fbdir "$scratch" -noreset -nocursor \
    3>"$scratch/display" 2>/dev/null &
  started+=($!)
  eventually "Xvfb did not start" test -s "$scratch/display"
  export DISPLAY=:$(<"$scratch/display")
}

# click X Y: a click of the left button there.
click() {
  xdotool mousemove "$1" "$2"
  xdotool click 1
}

# screen_text X Y WIDTH HEIGHT SCALE PICTURE: what the screen shows in that rectangle, read by OCR, in lower case on one
# line. The rectangle is enlarged SCALE times first, as a small font is read wrongly at its own size, and kept as the PNG
# PICTURE.
screen_text() {
  xwdtopnm "$scratch/Xvfb_screen0" 2>/dev/null | pamcut -left "$1" -top "$2" -width "$3" -height "$4" |
    pamscale "$5" | pnmtopng >"$6"
  tesseract "$6" - 2>/dev/null | tr '[:upper:]\n' '[:lower:] ' | tr -s ' '
}

# A user that owns nothing and is in no group: a test that runs as root runs the program as this user where it must be
# refused what root may do.
readonly nobody=65534
as_nobody=(setpriv --reuid=$nobody --regid=$nobody --clear-groups --)

# start_failure_box: the message box in which the program says why it cannot start, once it shows one. xdotool cannot
# match the box's name, which is not in a text encoding that it reads, so each window is asked for its name in turn.
start_failure_box() {
  local window
  for window in $(xdotool search --maxdepth 1 --classname ''); do
    if [[ $(xdotool getwindowname "$window" 2>/dev/null) == "Fennimark could not start" ]]; then
      echo "$window"
      return 0
    fi
  done
  return 1
}

# close_start_failure_box: waits for the box, and closes it with Return. There is no window manager to give the new box
# the focus, as a desktop would.
close_start_failure_box() {
  local window
  eventually "no message box said why it could not start" start_failure_box >/dev/null
  window=$(start_failure_box)
  xdotool windowfocus "$window"
  xdotool key Return
}
