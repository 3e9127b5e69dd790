#!/usr/bin/env bash
# Installs a build into a prefix of its own and checks what it placed where, the desktop entry and the metainfo with
# their validators, the icons and the manual page, whose controls must be the README's. Then it moves the installed tree
# elsewhere and plays the installed game under Xvfb, from a folder that has nothing to do with it, to its first frame
# of the castle, in a window that carries the installed icon.
# Usage: install_test.sh BUILD_FOLDER CMAKE BINDIR DATADIR DATAROOTDIR MANDIR, the last four as the build was configured.
# With FENNIMARK_SHOTS=FOLDER, that frame is kept there as a picture.
set -euo pipefail

build=$(realpath "$1")
cmake=$2
here=$(dirname "$(realpath "$0")")
sources=$(realpath "$here/../..")
scratch=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
source "$here/common.sh"
keep_to_scratch

# The folders that the build was configured with, under the prefix.
bindir=$3 datadir=$4 datarootdir=$5 mandir=$6
for folder in "$bindir" "$datadir" "$datarootdir" "$mandir"; do
  [[ $folder != /* ]] || fail "$folder is not relative: only relative folders go under a prefix"
done

prefix=$scratch/installed
"$cmake" --install "$build" --prefix "$prefix" >"$scratch/game.log" 2>&1 || fail "it did not install"

# ---- What goes where

game=$prefix/$bindir/fennimark
data=$prefix/$datadir/fennimark
[[ -x $game ]] || fail "the program is not in $bindir"

# files FOLDER: the files under it, one a line, in order.
files() { (cd "$1" && find . -type f | LC_ALL=C sort); }
# The assets as they are, less the sources of what was baked; the baked files as the build made them.
diff <(files "$sources/assets" | grep -v -E '^\./(art|Music|sounds)/') <(files "$data/assets") >&2 ||
  fail "the installed assets are not those that the game reads"
diff <(files "$build/baked") <(files "$data/baked") >&2 || fail "the installed baked files are not the build's"
cmp -s "$build/baked/art/sprites.tsv" "$data/baked/art/sprites.tsv" || fail "the sprite index differs"

entries=("$prefix/$datarootdir"/applications/*.desktop)
((${#entries[@]} == 1)) || fail "expected one desktop entry: ${entries[*]}"
id=$(basename "${entries[0]}" .desktop)
[[ $id =~ ^[a-z][a-z0-9-]*(\.[A-Za-z][A-Za-z0-9_-]*){2,}$ ]] || fail "the desktop entry's id is not reverse-DNS: $id"
entry=${entries[0]}
output=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $output"
[[ -z $output ]] || fail "desktop-file-validate: $output"
grep -qx "Exec=fennimark" "$entry" || fail "the desktop entry does not start the installed program"
grep -qx "Icon=$id" "$entry" || fail "the desktop entry does not name its icon"

metainfo=$prefix/$datarootdir/metainfo/$id.metainfo.xml
[[ -f $metainfo ]] || fail "there is no metainfo named after $id"
output=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli: $output"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo does not launch it"
for element in "<summary>" "<description>" "<content_rating type=\"oars-1.1\"" "<release version=\"[^\"]\+\" date="; do
  grep -q "$element" "$metainfo" || fail "the metainfo has no $element"
done
mapfile -t screenshots < <(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$metainfo")
((${#screenshots[@]} > 0)) || fail "the metainfo has no screenshots"
for address in "${screenshots[@]}"; do
  [[ $address == https://* && -f $sources/docs/pictures/${address##*/} ]] ||
    fail "a screenshot is not a picture of docs/pictures: $address"
done

# png_size FILE: its width and height, from the header.
png_size() { od -An -tu1 -j 16 -N 8 "$1" | awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8}'; }
icons=$prefix/$datarootdir/icons/hicolor
for side in 16 32 48 64 128 256 512; do
  icon=$icons/${side}x$side/apps/$id.png
  [[ -f $icon && $(png_size "$icon") == "$side $side" ]] || fail "no icon of $side pixels"
done
grep -q "<svg" "$icons/scalable/apps/$id.svg" || fail "no scalable icon"

page=$prefix/$mandir/man6/fennimark.6
[[ -f $page ]] || fail "there is no manual page in section 6"
output=$(groff -man -ww -z "$page" 2>&1)
[[ -z $output ]] || fail "the manual page has faults: $output"
mapfile -t flags < <("$game" --help | grep -o -E -- '--[a-z-]+')
((${#flags[@]} > 3)) || fail "--help lists too few flags: ${flags[*]}"
for flag in "${flags[@]}"; do
  grep -qF -- "\\fB${flag//-/\\-}\\fR" "$page" || fail "the manual page does not describe $flag"
done

# paragraphs: the text's paragraphs, one a line, with one blank between words.
paragraphs() { awk -v RS= '{ $1 = $1; print }'; }
# As the page reads, on lines too long to break, with roff's own quotes and hyphens as the README writes them.
readme_controls=$(awk '/^## /{ on = $0 == "## Controls"; next } on' "$sources/README.md" | paragraphs)
page_controls=$(groff -man -k -Tutf8 -ww -P-cbou -rLL=10000n -rHY=0 "$page" |
  awk '/^[^ ]/{ on = $0 == "CONTROLS"; next } on' | sed "s/’/'/g; s/‐/-/g; s/−/-/g" | paragraphs)
[[ -n $readme_controls ]] || fail "the README says nothing under Controls"
[[ $page_controls == "$readme_controls" ]] ||
  fail "the manual page's controls are not the README's:"$'\n'"$page_controls"$'\n'"$readme_controls"
# Controls that the page would show otherwise than the README, as a list, a link, an entity or a character that roff
# does not take, stop the build with the reason.
for controls in "- Drag an item onto its twin." "2. Swipe sideways." "Press [Escape](#x)." "Fish &amp; chips." \
  "Drag it – onto its twin."; do
  printf '# Fennimark\n\n## Controls\n\n%s\n' "$controls" >"$scratch/README.md"
  if "$cmake" "-DPROGRAM=$game" "-DREADME=$scratch/README.md" "-DTEMPLATE=$sources/dist/fennimark.6.in" \
    "-DOUTPUT=$scratch/fennimark.6" -DDATE=today -P "$sources/cmake/ManPage.cmake" >"$scratch/game.log" 2>&1; then
    fail "the manual page took controls that it shows otherwise: $controls"
  fi
  grep -q "are not plain paragraphs" "$scratch/game.log" || fail "the refused controls were not told: $controls"
done

# ---- The installed game, moved elsewhere and started from a folder of its own

mkdir -p "$scratch/moved" "$scratch/elsewhere"
mv "$prefix" "$scratch/moved/"
prefix=$scratch/moved/installed
game=$prefix/$bindir/fennimark
touch "$scratch/before"
cd "$scratch/elsewhere"

screen_side=1024
start_screen

"$game" --window 270x512 >"$scratch/game.log" 2>&1 &
game_id=$!
started+=("$game_id")
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game_id" --name Fennimark | head -1) ||
  fail "no window opened"
xdotool windowmove "$window" 0 0
has_icon "$window" "$prefix/$datarootdir/icons/hicolor/128x128/apps/$id.png" ||
  fail "the window does not carry the installed icon of 128 pixels"

# The window is black at first, and then the curtain is one colour; the castle behind it is many.
castle_drawn() {
  local x y colours=()
  for x in 40 135 230; do
    for y in 80 256 430; do colours+=("$(screen_pixel "$x" "$y")"); done
  done
  (($(printf '%s\n' "${colours[@]}" | grep -v -x 000000 | sort -u | wc -l) >= 4))
}
eventually "the castle was not drawn" castle_drawn
if [[ -n ${FENNIMARK_SHOTS:-} ]]; then
  xwdtopnm "$scratch/Xvfb_screen0" 2>/dev/null | pamcut -left 0 -top 0 -width 270 -height 512 | pnmtopng \
    >"$FENNIMARK_SHOTS/first_castle_frame.png"
fi

# SDL turns this signal into the same event as closing the window.
kill -TERM "$game_id"
wait "$game_id" || fail "it did not close cleanly"
[[ ! -s $scratch/game.log ]] || fail "it complained"
[[ -s $XDG_DATA_HOME/fennimark/save.db ]] || fail "the game was not saved in the usual place"
[[ -z $(ls -A "$scratch/elsewhere") ]] || fail "it wrote into the folder that it was started from"
[[ -z $(find "$prefix" -newer "$scratch/before") ]] || fail "it wrote into the installed tree"
echo "installed in $bindir, $datadir, $datarootdir and $mandir, and played from elsewhere"
