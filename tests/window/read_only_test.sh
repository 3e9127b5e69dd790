#!/usr/bin/env bash
# Starts the real program under Xvfb on a data folder that is mounted read-only: once on a saved game, once on a
# damaged one. The game must come up and play on with one error in its log, change nothing in the folder, and save all
# it holds once the folder is mounted writable again. Closed while it cannot save, it asks first with the exit dialog;
# closed again, or ended by a signal, it says that it could not save and exits with status 1.
# Usage: read_only_test.sh BUILD_FOLDER. Exits with 77, which ctest counts as skipped, where it may not mount.
set -euo pipefail

readonly skipped=77
# The mounts live in a namespace of the test's own, which ends with it, so none is left behind on the machine.
# Without root, a namespace of the user's own may allow it.
if [[ ${FENNIMARK_OWN_MOUNTS:-} != 1 ]]; then
  for namespace in "--mount" "--user --map-root-user --mount"; do
    # shellcheck disable=SC2086 # the words of the namespace are the flags
    if unshare $namespace --propagation private true 2>/dev/null; then
      FENNIMARK_OWN_MOUNTS=1 exec unshare $namespace --propagation private "$0" "$@"
    fi
  done
  echo "skipped: this process may not make a namespace of its own for mounts"
  exit "$skipped"
fi

build=$(realpath "$1")
scratch=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; umount "$scratch/view" 2>/dev/null || true; rm -rf "$scratch"' EXIT
# The cache as well: in a namespace of the user's own, the GL driver would look for it in root's home.
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/xdg XDG_CACHE_HOME=$scratch/cache SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
game=$build/fennimark

source "$(dirname "$(realpath "$0")")/common.sh"

# What the game logged, without the Wayland library's own complaint.
logged() { grep -v XDG_RUNTIME_DIR "$scratch/game.log" || true; }
logged_lines() { logged | grep -c . || true; }

# A folder, and a read-only view of it that can be made writable again.
data=$scratch/data
view=$scratch/view
mkdir -p "$data" "$view"
if ! mount --bind "$data" "$view" 2>/dev/null || ! mount -o remount,bind,ro "$view" 2>/dev/null; then
  echo "skipped: this process may not mount a folder read-only"
  exit "$skipped"
fi
writable() { mount -o remount,bind,"$1" "$view"; }
writable rw

Xvfb -displayfd 3 -screen 0 640x1024x24 -noreset -nocursor 3>"$scratch/display" 2>/dev/null &
started+=($!)
eventually "Xvfb did not start" test -s "$scratch/display"
export DISPLAY=:$(<"$scratch/display")

# play SECONDS: starts the game on the view, and gives it that long.
play() {
  "$game" --window 270x480 --data-dir "$view" >"$scratch/game.log" 2>&1 &
  game_id=$!
  started+=("$game_id")
  timeout 60 xdotool search --sync --onlyvisible --name Fennimark >/dev/null || fail "no window opened"
  sleep "$1"
}

# SIGTERM ends it, as the end of the desktop's session would.
quit() {
  kill -TERM "$game_id"
  wait "$game_id" || fail "it did not close cleanly"
}

query() { sqlite3 "file:$data/save.db?mode=ro" "$1"; }
profile_save() { query "SELECT json_extract(value, '\$.saveId') FROM preferences WHERE key = 'profile'"; }

# The one error, once the game first tries to save, says why.
expect_one_error() {
  eventually "it did not say that it cannot save" grep -q "^error: .*could not be saved.*Read-only file system" \
    "$scratch/game.log"
  sleep 2
  [[ $(logged | grep -c "^error:") == 1 ]] || fail "expected one error"
}

# Play on it once as usual, for a saved game.
play 4
quit
[[ $(logged_lines) == 0 ]] || fail "it complained on a writable folder"
device=$(query "SELECT value FROM preferences WHERE key = 'platform.device_id'")
before=$(profile_save)
[[ -n $device && $before -gt 0 ]] || fail "there is no saved game"

writable ro
play 1
expect_one_error
[[ $(logged_lines) == 1 ]] || fail "it said more than the one error"
# The lock is taken without writing, so a second game is kept out of the read-only folder too.
timeout 60 "$game" --window 270x480 --data-dir "$view" >"$scratch/second.log" 2>&1 &
second_id=$!
close_start_failure_box
wait "$second_id" && fail "a second game started"
[[ $(<"$scratch/second.log") == *"already running"* ]] ||
  fail "a second game did not say that one runs: $(<"$scratch/second.log")"
xdotool mousemove --sync 135 300 click 1 && sleep 1
kill -0 "$game_id" || fail "it stopped"

writable rw
eventually "it did not save once it could" test -s "$data/save.db-wal"
quit
[[ $(logged_lines) == 1 ]] || fail "it said more once it could save"
[[ $(query "PRAGMA integrity_check") == ok ]] || fail "the database is damaged"
[[ $(query "SELECT value FROM preferences WHERE key = 'platform.device_id'") == "$device" ]] ||
  fail "it did not play on the saved game"
(($(profile_save) > before)) || fail "the profile was not saved on from where it was"

# A damaged save cannot be moved aside while the folder is read-only: it is kept, and a new game is played.
damage="this was never a database"
rm -f "$data"/save.db*
echo "$damage" >"$data/save.db"
writable ro
play 1
expect_one_error
logged | grep -q "^warning: The saved game .* is damaged, and cannot be moved aside" || fail "it did not say so"
kill -0 "$game_id" || fail "it stopped"
[[ $(<"$data/save.db") == "$damage" ]] || fail "the damaged save was changed"

writable rw
eventually "the damaged save was not moved aside once it could be" test -s "$data/save.db.damaged-1"
eventually "the new game was not saved" test -s "$data/save.db"
quit
[[ $(<"$data/save.db.damaged-1") == "$damage" ]] || fail "the damaged save was not kept as it was"
[[ $(query "SELECT count(*) FROM preferences WHERE key IN ('profile', 'main_game_field')") == 2 ]] ||
  fail "the new game was not saved whole"
# Closed by its button while it still cannot save, it asks first with the exit dialog in place of losing the game
# without a word, and a second close quits. Ended by a signal, it quits at once. Either way the last write fails too,
# and it says so as it goes, though it said so at the first failure, and ends with status 1, so that whatever ended it
# can tell.
# ends_unsaved HOW: the game, ended so, could not save as it quit, and changed nothing in the folder.
ends_unsaved() {
  local status=0
  wait "$game_id" || status=$?
  [[ $status == 1 ]] || fail "it ended with status $status where it could not save as it quit, $1"
  logged | grep -q "^error: The game could not be saved in $view as it quit.*Read-only file system" ||
    fail "it did not say as it quit that it could not save, $1"
  [[ $(logged | grep -c "^error:") == 2 ]] || fail "expected the first error and the last, $1"
  writable rw
  [[ $(profile_save) == "$before" ]] || fail "the saved game changed, $1"
}
before=$(profile_save)
writable ro
play 1
expect_one_error
close_window
sleep 2
kill -0 "$game_id" || fail "closing the window quit at once while it could not save"
close_window
ends_unsaved "closed twice"

writable ro
play 1
expect_one_error
kill -TERM "$game_id"
ends_unsaved "ended by SIGTERM"

# While it saves, its close button quits at once.
play 2
close_window
eventually "closing the window did not quit" bash -c "! kill -0 $game_id 2>/dev/null"
wait "$game_id" || fail "it did not close cleanly"
[[ $(logged_lines) == 0 ]] || fail "it complained as it was closed on a writable folder"
echo "played on a read-only folder, on a saved game and on a damaged one, and was closed and ended there"
