#!/bin/sh
# Draws every dialog of the dialog table at both screen widths, and the screens, with two builds, and compares the
# pictures: how far a change of the renderer moved what players see. Each build draws with its own renderer; the game
# plays the same in both, on the same seeds and clock.
#
#   tools/compare_renderers.sh BEFORE_BUILD AFTER_BUILD [FOLDER]      (compare/ by default)
#
# It prints one line for each picture, the most different first, and a summary; the pictures stay in FOLDER/before
# and FOLDER/after, to be looked at side by side (`sheet` in fennimark-drive).
set -eu

before=$1
after=$2
out=${3:-compare}

# The castle, the board, the store over it and the events screen of a first launch, at half and at full size.
screens() {
  cat <<END
step 300
tap SkipButton
wait-for AcceptButton
tap AcceptButton
wait 3
screenshot $1/drive_castle_half.png 0.5
screenshot $1/drive_castle_full.png 1
screen 1
wait 2
screenshot $1/drive_board_half.png 0.5
screenshot $1/drive_board_full.png 1
open Store
wait 2
screenshot $1/drive_store_half.png 0.5
screenshot $1/drive_store_full.png 1
key Escape
wait 2
screen 2
wait 2
screenshot $1/drive_events_half.png 0.5
END
}

# shoot BUILD FOLDER: the dialogs in three processes side by side, then the screens of the text check in English.
shoot() {
  rm -rf "$2"
  mkdir -p "$2"
  for shard in 0 1 2; do
    GTEST_TOTAL_SHARDS=3 GTEST_SHARD_INDEX=$shard FENNIMARK_SHOTS="$2" "$1/game_tests" \
      --gtest_filter='Table/EveryDialog.OpensAndCloses/*' >"$2/dialogs_$shard.log" 2>&1 &
  done
  FENNIMARK_SHOTS="$2" "$1/game_tests" --gtest_filter='Languages/PhraseFit.TheScreens*/1_*' >"$2/screens.log" 2>&1
  screens "$2" | "$1/fennimark-drive" >"$2/drive.log" 2>&1
  wait
}

echo "drawing with $before"
shoot "$before" "$out/before"
echo "drawing with $after"
shoot "$after" "$out/after"
echo "compare $out/before $out/after" | "$after/fennimark-drive" --blank
