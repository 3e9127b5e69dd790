#!/usr/bin/env bash
# Plays a first launch through every command of fennimark-drive, and checks what a player would see of each.
# Usage: drive_test.sh DRIVE_PROGRAM
set -euo pipefail

drive=$(realpath "$1")
# The GL driver's threads are still running when the program ends, and the leak check that stops them at exit can
# crash on them under load. The test programs check the game's leaks; this one checks what the tool shows.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

fail() {
  echo "FAILED: $*" >&2
  cat err.txt >&2 2>/dev/null || true
  exit 1
}

# expect WHAT TEXT: the output holds that line.
expect() {
  grep -qxF -- "$2" out.txt || fail "$1: no line '$2'"
}

"$drive" --help | grep -q "screenshot FILE" || fail "--help lists no commands"

"$drive" >out.txt 2>err.txt <<'END' || fail "the script did not run through"
# Before the game starts: the date, and a saved profile.
date 2026-07-01 09:30
patch profile {"countCrystals": 123}
step 300
tap SkipButton
wait-for AcceptButton
tap AcceptButton
wait 2
open Options
wait 1
tap NameInput
key End
key Backspace
key Backspace
type Ёжик 城
key Enter
wait 1
tap Options(Clone)/CloseButton
wait 1
key Escape
wait 1
texts
key Escape
wait 1
screen 1
wait 1
drag 0,0 100,100 0.3
double-tap 0,0
press 0,0
move 10,10
release
unfocus
pass 2h
focus
date
relaunch
step 60
tree
saved profile
replace tournaments ""
saved tournaments
saved
preview Kit/Button
tree Preview
screenshot shot.png 0.25
preview
catalogue 0
screenshot page.png 0.25
sheet sheet.png 2 1 shot.png page.png
preview
quit
END

[[ ! -s err.txt ]] || fail "it complained"
expect "the exit dialog did not open on Escape" "Leaving so soon?"
grep -q "^2026-07-01 11:30:" out.txt || fail "two hours did not pass"
grep -q '"userName": "PlayЁжик 城"' out.txt || fail "the typed name was not saved"
grep -q '"countCrystals": 123' out.txt || fail "the patched profile was not loaded"
grep -q 'Count at .* \[Text "123"\]' out.txt || fail "the tree shows no crystals"
grep -q '^  Button(Clone) at 0,0 size 400x140' out.txt || fail "the preview is not in the tree"
expect "the saved documents are not listed" "main_game_field"
# The signature of a PNG, then the width and height of its header: 270 by 512.
[[ $(od -An -tx1 -N 24 shot.png | tr -d ' \n') == 89504e470d0a1a0a0000000d494844520000010e00000200 ]] ||
  fail "no screenshot of 270 by 512"

grep -q '^page 0 of [0-9]*: 48 items from ' out.txt || fail "the catalogue shows no page of items"
expect "the sheet does not list its second picture" "1,2 page.png"
# Two halved pictures of 135 by 256, with a gap of 8 around each: 294 by 272.
[[ $(od -An -tx1 -j 16 -N 8 sheet.png | tr -d ' \n') == 0000012600000110 ]] || fail "no sheet of 294 by 272"

# Two folders of screenshots set side by side: a picture found in both, a changed one, and one that the second lacks.
mkdir before after
cp shot.png before/same.png
cp shot.png after/same.png
cp shot.png before/changed.png
cp page.png after/changed.png
"$drive" --blank <<<"compare before after" >compare.txt 2>err.txt || fail "two folders of pictures did not compare"
grep -q '^changed.png  *largest [0-9 ]*, *[0-9.]* % off by more than 2, [0-9.]* dB$' compare.txt ||
  fail "the changed picture was not measured"
grep -q '^same.png  *largest   0,   0.000 % off by more than 2, the same$' compare.txt || fail "the same picture differs"
grep -q '^2 pictures, 1 the same; ' compare.txt || fail "the comparison has no summary"
cp shot.png before/alone.png
if "$drive" --blank <<<"compare before after" >compare.txt 2>err.txt; then fail "a picture missing did not fail"; fi
grep -q '^alone.png: cannot read it in after$' compare.txt || fail "the missing picture was not named"

# A failed command or a logged error is a failure of the whole script.
if "$drive" <<<"tap Nowhere" >/dev/null 2>err.txt; then fail "a failed command did not fail the script"; fi
grep -q 'tap Nowhere: no object "Nowhere" is visible' err.txt || fail "the failure was not explained"
