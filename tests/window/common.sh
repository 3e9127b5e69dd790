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

# window_icon WINDOW: the icon that the window gives the desktop, as its width, its height and its pixels in ARGB, one
# number a line; nothing when it has none.
window_icon() {
  xprop -id "$1" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed -n 's/^_NET_WM_ICON = //p' | sed 's/, /\n/g'
}

# png_as_icon FILE: the same numbers for a PNG picture with alpha.
png_as_icon() {
  local pam=$scratch/icon.pam key value width= height= type=
  pngtopam -alphapam "$1" >"$pam" 2>/dev/null || return 1
  {
    while read -r key value && [[ $key != ENDHDR ]]; do
      case $key in
        WIDTH) width=$value ;;
        HEIGHT) height=$value ;;
        TUPLTYPE) type=$value ;;
      esac
    done
    [[ $type == RGB_ALPHA ]] || return 1
    echo "$width"
    echo "$height"
    od -An -v -tu1 -w4 | awk '{ printf "%.0f\n", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }'
  } <"$pam"
}

# has_icon WINDOW FILE: the window shows the desktop the picture of that PNG file, at its size, as its icon.
has_icon() {
  local icon
  icon=$(window_icon "$1")
  [[ -n $icon && $icon == "$(png_as_icon "$2")" ]]
}

# close_window: what the close button of a window manager does to the game's window: it asks the program to close it
# (WM_DELETE_WINDOW), which the program may answer as it likes, where a signal or xdotool's windowclose would end it.
close_window() {
  local window
  window=$(xdotool search --onlyvisible --name Fennimark | head -n 1)
  [[ -n $window ]] || fail "there is no window to close"
  # The system's own Python, which has the X library's module.
  /usr/bin/python3 - "$window" <<'PYTHON'
import sys

from Xlib import X, display
from Xlib.protocol import event

screen = display.Display()
window = screen.create_resource_object("window", int(sys.argv[1]))
protocols = screen.intern_atom("WM_PROTOCOLS")
close = event.ClientMessage(window=window, client_type=protocols,
                            data=(32, [screen.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
window.send_event(close, event_mask=X.NoEventMask)
screen.flush()
PYTHON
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
