#!/usr/bin/env bash
# Runs the real program under Xvfb: its refusals, its icon, real mouse events, resizing and closing.
# Usage: window_test.sh BUILD_FOLDER
set -euo pipefail

build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
scratch=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
source "$here/common.sh"
keep_to_scratch

# refuses MESSAGE FLAG...: the game must exit with a failure and one line that holds the message. Under a display a
# game that cannot start shows the reason in a message box too, which is closed as a player would; a window that the
# game opened before it failed, as for a first scene that cannot be loaded, is gone by then, not left over the box.
refuses() {
  local message=$1 output id status=0
  shift
  timeout 60 "$game" "$@" >"$scratch/refusal.log" 2>&1 &
  id=$!
  if [[ -n ${DISPLAY:-} ]]; then
    eventually "no message box said why it could not start: $message" start_failure_box >/dev/null
    if xdotool search --onlyvisible --pid "$(pgrep -P "$id")" >/dev/null; then
      fail "the game's window stayed open beside the box: $message"
    fi
    close_start_failure_box
  fi
  wait "$id" || status=$?
  ((status != 0)) || fail "it did not refuse: $message"
  output=$(grep -v XDG_RUNTIME_DIR "$scratch/refusal.log" || true)  # The Wayland library's own complaint.
  [[ $output == fennimark:*"$message"* && $output != *$'\n'* ]] || fail "expected one line with '$message': $output"
}

# The program finds its assets beside itself, so a copy of it can be given a first scene of our own.
mkdir "$scratch/game"
game=$scratch/game/fennimark
cp "$build/fennimark" "$game"
cd /

[[ $("$game" --version) == "Fennimark "* ]] || fail "--version"
[[ $("$game" --help) == *--data-dir* ]] || fail "--help"
refuses "--colour" --colour
refuses "--window" --window 540
refuses "--language" --language german
refuses "assets are missing"

mkdir -p "$scratch/game/assets/Scenes" "$XDG_CONFIG_HOME/fennimark"
ln -s "$build/assets/Data" "$scratch/game/assets/Data"
# The baked files one by one, so that one can be taken away.
mkdir "$scratch/game/baked"
ln -s "$build/baked"/* "$scratch/game/baked/"
cp "$here/Loader.xml" "$scratch/game/assets/Scenes/"
refuses "cannot open a window"

echo '{"serverAddress": 5}' >"$XDG_CONFIG_HOME/fennimark/config.json"
refuses 'config.json: "serverAddress" must be a text'
rm "$XDG_CONFIG_HOME/fennimark/config.json"

screen_side=1024
start_screen

__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent refuses "OpenGL ES 3 is not available"

# A copy of the whole game, in which one asset at a time is first damaged and then missing.
mkdir "$scratch/whole"
cp -rL "$build/assets" "$scratch/whole/"
ln "$game" "$scratch/whole/"
ln -s "$build/baked" "$scratch/whole/baked"
for asset in Data/GameSettings.json Scenes/Main.xml; do
  echo '<{' >"$scratch/whole/assets/$asset"
  game=$scratch/whole/fennimark refuses "$asset" --data-dir "$scratch/whole/data"
  rm "$scratch/whole/assets/$asset"
  game=$scratch/whole/fennimark refuses "${asset%.*} is missing" --data-dir "$scratch/whole/data"
  cp "$build/assets/$asset" "$scratch/whole/assets/$asset"
done

# Without its icon the game still plays, and says why the desktop shows one of its own.
rm "$scratch/game/baked/window_icon.png"
"$game" --window 270x512 >"$scratch/game.log" 2>&1 &
game_id=$!
started+=("$game_id")
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game_id" --name Fennimark) || fail "no window opened"
xdotool windowmove "$window" 0 0
eventually "the scene is not drawn without the icon" pixel_is 200 128 ff0000
[[ -z $(window_icon "$window") ]] || fail "the window has an icon that is not there"
kill -TERM "$game_id"
wait "$game_id" || fail "it did not close cleanly without its icon"
[[ $(<"$scratch/game.log") == "warning: The window has no icon of its own: "*"window_icon.png cannot be read" ]] ||
  fail "the missing icon was not told, or more was"
ln -s "$build/baked/window_icon.png" "$scratch/game/baked/"

"$game" --window 270x512 >"$scratch/game.log" 2>&1 &
game_id=$!
started+=("$game_id")
window=$(timeout 60 xdotool search --sync --onlyvisible --name Fennimark) || fail "no window opened"
xdotool windowmove "$window" 0 0
has_icon "$window" "$build/dist/icons/128x128.png" || fail "the window does not carry the game's icon of 128 pixels"
eventually "the scene is not drawn" pixel_is 200 128 ff0000
refuses "already running"

xdotool mousemove 200 128 click 1
eventually "a click did not reach the switch" pixel_is 200 128 00ff00

# Twice as high, and wide enough to leave a bar of 130 on each side.
xdotool windowsize "$window" 800 1024
eventually "the scene did not follow the new size" pixel_is 530 256 00ff00
eventually "the scene does not reach the bar" pixel_is 140 512 0000ff
eventually "there is no bar beside the scene" pixel_is 120 512 000000
xdotool mousemove 530 256 click 1
eventually "a click missed the switch after the resize" pixel_is 530 256 ff0000

# SDL turns this signal into the same event as closing the window.
kill -TERM "$game_id"
wait "$game_id" || fail "it did not close cleanly"
[[ ! -s $scratch/game.log ]] || fail "it complained"
[[ -s $XDG_DATA_HOME/fennimark/save.db ]] || fail "there is no saved game"
