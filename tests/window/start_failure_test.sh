#!/usr/bin/env bash
# Starts the real program where it cannot start: on a data folder it may not open, with a broken settings file, beside
# a game that already runs on the same folder, and without its assets. Under Xvfb each must show the reason in a message
# box, which is read back from the screen and closed as a player would, and then exit with 1 and the one line on
# standard error; without a display it must exit at once with the same line; and a box that crashes or throws must
# change neither.
# Usage: start_failure_test.sh BUILD_FOLDER FAILING_BOX, the library that stands in for the box that fails.
set -euo pipefail

build=$(realpath "$1")
failing_box=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
scratch=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; chmod -R u+rwx "$scratch"; rm -rf "$scratch"' EXIT
source "$here/common.sh"
keep_to_scratch
# An ordinary user of the test's own must reach the program and its settings, to be refused its data folder.
chmod 755 "$scratch"
mkdir -p "$XDG_CONFIG_HOME/fennimark" "$scratch/locked"
game=$build/fennimark
cd /

# A copy of the program alone, which finds no assets beside itself.
mkdir "$scratch/bare"
cp "$build/fennimark" "$scratch/bare/"

# A folder that the player may not open. Root may open any, so as root the game runs as a user that is nobody's.
denied=$scratch/locked/data
chmod 000 "$scratch/locked"
as_player=()
if ((EUID == 0)); then as_player=("${as_nobody[@]}"); fi

# refusal REASON: the command line of the program and the line it must write, for each reason it cannot start; also
# what the box must say, as words of the reason's and of the advice's. OCR reads long words well, but misreads short ones
# now and then ("is" as "if", "its" as "ite"), so each is matched alone.
refusal() {
  case $1 in
    folder)
      command=("${as_player[@]}" "$game" --window 270x480 --data-dir "$denied")
      line="fennimark: cannot use the data folder $denied: Permission denied"
      words=(cannot folder permission denied write)
      ;;
    settings)
      command=("$game" --window 270x480 --data-dir "$scratch/data")
      line="fennimark: $XDG_CONFIG_HOME/fennimark/config.json: \"serverAddress\" must be a text"
      words=(must text settings mend aside)
      ;;
    second)
      command=("$game" --window 270x480 --data-dir "$scratch/data")
      line="fennimark: the game is already running on the data folder $scratch/data"
      words=(already running folder open switch window closing)
      ;;
    assets)
      command=("$scratch/bare/fennimark" --window 270x480 --data-dir "$scratch/data")
      line="fennimark: the game's assets are missing: no $scratch/share/fennimark/assets/Data"
      words=(assets missing install again)
      ;;
  esac
}

# set_up REASON / tear_down REASON: what the program finds when it starts for that reason, and the usual after.
set_up() {
  case $1 in
    settings) echo '{"serverAddress": 5}' >"$XDG_CONFIG_HOME/fennimark/config.json" ;;
    second)
      "$game" --window 270x480 --data-dir "$scratch/data" >"$scratch/first.log" 2>&1 &
      first_id=$!
      started+=("$first_id")
      timeout 60 xdotool search --sync --onlyvisible --name Fennimark >/dev/null || fail "the first game opened no window"
      ;;
  esac
}
tear_down() {
  case $1 in
    settings) rm "$XDG_CONFIG_HOME/fennimark/config.json" ;;
    second)
      kill -TERM "$first_id"
      wait "$first_id" || fail "the first game did not close cleanly"
      ;;
  esac
}

# What the program wrote, without the Wayland library's own complaint.
written() { grep -v XDG_RUNTIME_DIR "$scratch/game.log" || true; }

# expect_exit: the program ended with 1 and wrote the one line.
expect_exit() {
  local status=0
  wait "$game_id" || status=$?
  ((status == 1)) || fail "$reason: it exited with $status"
  [[ $(written) == "$line" ]] || fail "$reason: expected the one line '$line', not: $(written)"
}

# box_text WINDOW: what the screen shows inside it, read by OCR.
box_text() {
  # shellcheck disable=SC2034 # all that the geometry sets
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  screen_text "$X" "$Y" "$WIDTH" "$HEIGHT" 3 "$scratch/box.png"
}

# shows_words WINDOW: the box shows every one of the words, within a few seconds. What it showed is in $shown.
shows_words() {
  local phrase deadline=$((SECONDS + 10))
  while ((SECONDS < deadline)); do
    shown=$(box_text "$1")
    for phrase in "${words[@]}"; do [[ $shown == *"$phrase"* ]] || continue 2; done
    return 0
  done
  return 1
}

reasons=(folder settings second assets)
# The second copy needs a display for its first.
screen_side=1024
start_screen

# Without a display there is no box to show: the line is all there is, at once.
for reason in "${reasons[@]}"; do
  refusal "$reason"
  set_up "$reason"
  start=$SECONDS
  timeout 20 env -u DISPLAY "${command[@]}" >"$scratch/game.log" 2>&1 &
  game_id=$!
  expect_exit
  ((SECONDS - start < 10)) || fail "$reason: without a display it took $((SECONDS - start)) s to end"
  tear_down "$reason"
done

for reason in "${reasons[@]}"; do
  refusal "$reason"
  set_up "$reason"
  timeout 60 "${command[@]}" >"$scratch/game.log" 2>&1 &
  game_id=$!
  started+=("$game_id")
  eventually "$reason: no message box opened" start_failure_box >/dev/null
  window=$(start_failure_box)
  shows_words "$window" || fail "$reason: the box did not say '${words[*]}', but: $shown"
  kill -0 "$game_id" || fail "$reason: it ended with its box still open"
  if [[ -n ${FENNIMARK_SHOTS:-} ]]; then cp "$scratch/box.png" "$FENNIMARK_SHOTS/start_failure_$reason.png"; fi

  # A player closes the box with Return, or with a click on its button.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  if [[ $reason == settings || $reason == assets ]]; then
    close_start_failure_box
  else
    # The button is centred at the foot of the box.
    click $((X + WIDTH / 2)) $((Y + HEIGHT - 28))
  fi
  expect_exit
  if start_failure_box >/dev/null; then fail "$reason: the box stayed open"; fi
  tear_down "$reason"
done

# A mistake in the flags is the user's at a terminal: status 2 and the line alone, with no box to wait for.
status=0
timeout 20 "$game" --colour >"$scratch/game.log" 2>&1 || status=$?
((status == 2)) || fail "a mistake in the flags ended with $status"
[[ $(written) == "fennimark: The following argument was not expected: --colour (see --help)" ]] ||
  fail "a mistake in the flags wrote: $(written)"

# A box that crashes, or throws, in place of SDL's.
refusal settings
set_up settings
for failure in crash throw; do
  reason="settings, with a box that fails ($failure)"
  start=$SECONDS
  throws=()
  if [[ $failure == throw ]]; then throws=(FENNIMARK_BOX_THROWS=1); fi
  timeout 20 env "${throws[@]}" LD_PRELOAD="$failing_box" ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0" \
    "${command[@]}" >"$scratch/game.log" 2>&1 &
  game_id=$!
  expect_exit
  ((SECONDS - start < 10)) || fail "$reason: it took $((SECONDS - start)) s to end"
done
tear_down settings
echo "told each reason it could not start in a box and on standard error, and on standard error alone without a display"
