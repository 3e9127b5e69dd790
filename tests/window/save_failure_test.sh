#!/usr/bin/env bash
# Plays the real program under Xvfb while it cannot save: on a small disk that is filled while the game runs, and in a
# folder that an ordinary user may not write. The exit dialog, read back from the screen, must say that the game could
# not be saved; the save must stay whole meanwhile; and once the disk has room or the folder takes writes again, Exit
# must leave a save that holds what was played while it failed.
# Usage: save_failure_test.sh BUILD_FOLDER. Exits with 77, which ctest counts as skipped, where it can make neither.
set -euo pipefail

readonly skipped=77
# The small disk is mounted in a namespace of the test's own, which ends with it. Without root, a namespace of the
# user's own may allow it.
if [[ -z ${FENNIMARK_OWN_MOUNTS:-} ]]; then
  for namespace in "--mount" "--user --map-root-user --mount"; do
    # shellcheck disable=SC2086 # the words of the namespace are the flags
    if unshare $namespace --propagation private true 2>/dev/null; then
      FENNIMARK_OWN_MOUNTS=$namespace exec unshare $namespace --propagation private "$0" "$@"
    fi
  done
  FENNIMARK_OWN_MOUNTS=none
fi

build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
scratch=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; umount "$scratch/disk" 2>/dev/null || true; rm -rf "$scratch"' EXIT
source "$here/common.sh"
keep_to_scratch
# In a namespace of the user's own, the GL driver would look for its cache in root's home.
export XDG_CACHE_HOME=$scratch/cache
game=$build/fennimark
chmod 755 "$scratch"

# The variants that this machine allows. Root may write any folder, so as root the folder is refused to a user that is
# nobody's; in a namespace of the user's own, its root may write the user's folders, and there is no other user.
variants=()
mkdir "$scratch/disk"
if [[ $FENNIMARK_OWN_MOUNTS != none ]] && mount -t tmpfs -o size=600k tmpfs "$scratch/disk" 2>/dev/null; then
  variants+=(disk)
fi
if [[ $FENNIMARK_OWN_MOUNTS != *--user* ]]; then variants+=(folder); fi
if ((${#variants[@]} == 0)); then
  echo "skipped: this process may neither mount a small disk nor refuse a folder to a user"
  exit "$skipped"
fi

screen_side=1024
start_screen

# Where things are in the window, at 540x960 in the top left corner of the screen: the opening's Skip, the welcome
# dialog's Accept and the exit dialog's Exit, each at a place of its button where no letter is.
readonly skip_button=(400 30) accept_button=(200 665) exit_button=(110 617)
# The exit dialog's message, below the puppy and above the buttons.
readonly message_area=(60 470 420 90)

# play: starts the game on $data as $player, and waits for its window.
play() {
  timeout 300 "${player[@]}" "$game" --window 540x960 --data-dir "$data" >"$scratch/game.log" 2>&1 &
  game_id=$!
  started+=("$game_id")
  local window
  window=$(timeout 60 xdotool search --sync --onlyvisible --name Fennimark) || fail "$variant: no window opened"
  xdotool windowmove "$window" 0 0
}

# looks COLOUR X Y: the screen is plainly red, green or blue there, as the buttons are, whatever their shading.
looks() {
  local colour red green blue
  colour=$(screen_pixel "$2" "$3")
  red=$((16#${colour:0:2})) green=$((16#${colour:2:2})) blue=$((16#${colour:4:2}))
  case $1 in
    green) ((green > red + 40 && green > blue + 40)) ;;
    blue) ((blue > red + 40 && blue > green + 20)) ;;
  esac
}

query() { sqlite3 "file:$data/save.db?mode=ro" "$1"; }
profile_save() { query "SELECT json_extract(value, '\$.saveId') FROM preferences WHERE key = 'profile'"; }
# Whether the profile holds the answer to the welcome dialog, which is played only while the game cannot save.
accepted_terms() { query "SELECT value LIKE '%was_accept_terms_consent%' FROM preferences WHERE key = 'profile'"; }
logged() { grep -v XDG_RUNTIME_DIR "$scratch/game.log" || true; }

# exit_message: the exit dialog's message, read by OCR.
exit_message() { screen_text "${message_area[@]}" 2 "$scratch/message.png"; }

# says_not_saved: within half a minute, the exit dialog says that the game could not be saved and why, in the words of
# $told, and does not say that it is. What it said is in $message.
says_not_saved() {
  local word deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    message=$(exit_message)
    if [[ $message == *"could not be saved"* && $message != *"game is saved"* ]]; then
      for word in "${told[@]}"; do [[ $message == *"$word"* ]] || continue 2; done
      return 0
    fi
    sleep 0.2
  done
  return 1
}

for variant in "${variants[@]}"; do
  case $variant in
    disk)
      data=$scratch/disk/data
      player=()
      why="database or disk is full"
      told=(disk full)
      ;;
    folder)
      mkdir "$scratch/folder"
      data=$scratch/folder/data
      player=()
      if ((EUID == 0)); then
        chown "$nobody:$nobody" "$scratch/folder"
        player=("${as_nobody[@]}")
      fi
      why="Permission denied"
      told=(folder cannot written)
      ;;
  esac

  # A first game, as usual, past the opening and up to the welcome dialog.
  play
  eventually "$variant: the opening did not show its Skip" looks blue "${skip_button[@]}"
  click "${skip_button[@]}"
  eventually "$variant: the welcome dialog did not open" looks green "${accept_button[@]}"
  kill -TERM "$game_id"
  wait "$game_id" || fail "$variant: it did not close cleanly"
  [[ -z $(logged) ]] || fail "$variant: it complained while it could save"
  before=$(profile_save)
  [[ -n $before && $(accepted_terms) == 0 ]] || fail "$variant: there is no saved game from before the welcome"

  # The save folder refuses writes: the folder from the start, and the disk as it fills while the game runs.
  if [[ $variant == folder ]]; then chmod a-w "$data" "$data"/*; fi
  play
  eventually "$variant: the welcome dialog did not open again" looks green "${accept_button[@]}"
  if [[ $variant == disk ]]; then
    dd if=/dev/zero of="$scratch/disk/filler" bs=4k 2>/dev/null || true
    # The game saved as it started, before the disk was full, and a write under way as it filled has landed by now.
    sleep 1
    before=$(profile_save)
  fi
  click "${accept_button[@]}"
  eventually "$variant: it did not say that it cannot save" grep -q "could not be saved.*$why" "$scratch/game.log"
  xdotool key Escape
  says_not_saved ||
    fail "$variant: the exit dialog did not say that the game could not be saved, and why, but: $message"
  if [[ -n ${FENNIMARK_SHOTS:-} ]]; then
    xwdtopnm "$scratch/Xvfb_screen0" 2>/dev/null | pamcut -left 0 -top 0 -width 540 -height 960 |
      pnmtopng >"$FENNIMARK_SHOTS/save_failure_$variant.png"
  fi
  [[ $(query "PRAGMA integrity_check") == ok ]] || fail "$variant: the save was damaged while it could not be written"
  [[ $(profile_save) == "$before" ]] || fail "$variant: the profile changed while it could not be written"

  # Room again, or the folder writable again, and Exit.
  if [[ $variant == folder ]]; then chmod u+w "$data" "$data"/*; else rm "$scratch/disk/filler"; fi
  click "${exit_button[@]}"
  wait "$game_id" || fail "$variant: Exit did not close the game cleanly"
  [[ $(logged | grep -c "^error:") == 1 ]] || fail "$variant: expected the one error"
  [[ $(query "PRAGMA integrity_check") == ok ]] || fail "$variant: the save is damaged"
  (($(profile_save) > before)) || fail "$variant: the profile was not saved on from save $before"
  [[ $(accepted_terms) == 1 ]] || fail "$variant: what was played while it could not save is not in the save"
done
echo "the exit dialog said that the game could not be saved, and Exit saved it whole once it could: ${variants[*]}"
