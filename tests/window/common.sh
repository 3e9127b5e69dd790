# What the scripts that run the real program share. They set $scratch, where the program's log is game.log.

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

# start_screen: Xvfb with a screen of $screen_side pixels square, whose picture it keeps in $scratch; sets DISPLAY.
screen_side=1024
start_screen() {
  Xvfb -displayfd 3 -screen 0 "${screen_side}x${screen_side}x24" -fbdir "$scratch" -noreset -nocursor \
    3>"$scratch/display" 2>/dev/null &
  started+=($!)
  eventually "Xvfb did not start" test -s "$scratch/display"
  DISPLAY=:$(<"$scratch/display")
  export DISPLAY
}

# pixel_is X Y RRGGBB, read from the screen that Xvfb keeps in a file.
pixel_is() {
  local file=$scratch/Xvfb_screen0 blue green red
  local offset=$(($(stat -c %s "$file") - (screen_side * screen_side - $2 * screen_side - $1) * 4))
  read -r blue green red < <(od -An -tx1 -j "$offset" -N 3 "$file")
  [[ $red$green$blue == "$3" ]]
}
