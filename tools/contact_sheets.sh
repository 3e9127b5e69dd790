#!/bin/sh
# Writes contact sheets of the whole game, in English on the narrowest screen: every dialog, the three screens, the
# finished castle of each location, and every item of the catalogue with its name. Each sheet has a list beside it that
# says which picture is at which row and column.
#
#   tools/contact_sheets.sh [BUILD] [FOLDER]      (build/release and contact/ by default)
set -eu

build=${1:-build/release}
out=${2:-contact}
mkdir -p "$out/dialogs" "$out/screens" "$out/castles" "$out/items"

echo "dialogs and screens"
FENNIMARK_SHOTS="$out/dialogs" "$build/game_tests" --gtest_filter='Table/EveryDialog.OpensAndCloses/*_1080' >/dev/null
FENNIMARK_SHOTS="$out/screens" "$build/game_tests" --gtest_filter='Languages/PhraseFit.TheScreens*/1_1080' >/dev/null

echo "castles: the bot plays all sixteen locations"
"$build/fennimark-autoplay" --until 16 --screenshots "$out/castles" >/dev/null

echo "items"
pages=$(printf 'catalogue 0\n' | "$build/fennimark-drive" | sed -n 's/^page 0 of \([0-9]*\):.*/\1/p')
page=0
script=""
while [ "$page" -lt "$pages" ]; do
  script="${script}catalogue $page
screenshot $out/items/page_$page.png 0.5
"
  page=$((page + 1))
done
printf '%s' "$script" | "$build/fennimark-drive" >/dev/null

sheet() {
  name=$1 columns=$2 halvings=$3
  shift 3
  printf 'sheet %s %s %s %s\n' "$out/$name.png" "$columns" "$halvings" "$*" | "$build/fennimark-drive" --blank >"$out/$name.txt"
}
# Sheets of at most 30 dialogs each, in the order of their names.
set -- "$out"/dialogs/*.png
index=1
while [ $# -gt 0 ]; do
  batch=""
  count=0
  while [ $# -gt 0 ] && [ $count -lt 30 ]; do
    batch="$batch $1"
    shift
    count=$((count + 1))
  done
  # shellcheck disable=SC2086
  sheet "dialogs_$index" 6 0 $batch
  index=$((index + 1))
done
sheet screens 3 0 "$out"/screens/Castle_1080_1.png "$out"/screens/Board_1080_1.png "$out"/screens/Events_1080_1.png
sheet castles 8 1 "$out"/castles/location_*.png
sheet items 3 0 "$out"/items/page_*.png
echo "written to $out"
