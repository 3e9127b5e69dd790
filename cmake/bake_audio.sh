#!/usr/bin/env bash
# Bakes one clip: renders its sources, mixes, trims and levels them, and encodes the result as Ogg Vorbis.
# Fails, leaving no output, when the clip is silent or would clip. The same sources always give the same bytes.
#
# Usage: bake_audio.sh music|cue SOUND_FONT OUTPUT SOURCE...
set -euo pipefail
export LC_ALL=C

readonly kind=$1 sound_font=$2 output=$3
shift 3
readonly sources=("$@")

readonly rate=44100
readonly silence_db=-50 # A render that never gets louder than this holds no sound.
readonly ceiling_db=-1  # The highest peak allowed, leaving room for resampling in the mixer.
readonly tail_db=-54    # Where the levelled tail is cut, so that a cue frees its audio source soon.

# Music is levelled by its average, a cue by its loudest 50 ms.
case $kind in
  music) readonly channels=2 measure='RMS lev dB' default_level=-21 room=0.7 reverb=0.6 ;;
  cue) readonly channels=1 measure='RMS Pk dB' default_level=-19 room=0.3 reverb=0.3 ;;
  *) echo "bake_audio.sh: unknown kind '$kind'" >&2 && exit 2 ;;
esac

fail() {
  echo "${sources[0]}: error: $*" >&2
  exit 1
}

# Fixed noise seed and no dither, for reproducible output.
run_sox() { sox -R -D -V1 "$@"; }

# statistic FILE ROW: a figure in dB, over all channels, from sox's table. Its windowed figures skip the first quarter
# of a second, which is all there is of a short cue, hence the padding.
statistic() {
  run_sox "$1" -n pad 0.3 0.1 stats 2>&1 | awk -v row="$2" 'index($0, row) == 1 { print $4 ~ /inf|nan/ ? -999 : $4 }'
}

above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# check_render FILE NAME
check_render() {
  local peak
  peak=$(statistic "$1" 'Pk lev dB')
  above "${peak:--999}" $silence_db || fail "$2 is silent"
  above -0.05 "$peak" || fail "$2 clips"
}

render_score() {
  local report
  # abc2midi reports a faulty score, such as a bar of the wrong length, but still exits with success.
  report=$(abc2midi "$1" -o "$work/score.mid" 2>&1) || fail "$report"
  if grep -qE 'Error|Warning' <<<"$report"; then fail "$report"; fi
  fluidsynth -niq -f /dev/null -r $rate -g 0.4 -C0 -O float -F "$work/score.wav" \
    -o synth.reverb.room-size=$room -o synth.reverb.level=$reverb -o synth.reverb.damp=0.4 \
    "$sound_font" "$work/score.mid"
  check_render "$work/score.wav" "the score"
  run_sox "$work/score.wav" -c $channels "$work/layer_score.wav"
}

render_recipe() {
  local number=0 effects
  while read -ra effects || ((${#effects[@]})); do
    number=$((number + 1))
    [[ ${#effects[@]} -eq 0 || ${effects[0]} == '#'* ]] && continue
    run_sox -r $rate -c $channels -n -b 32 "$work/layer_$number.wav" "${effects[@]}" || fail "line $number is faulty"
    check_render "$work/layer_$number.wav" "line $number"
  done <"$1"
}

mix_layers() {
  local layer inputs=()
  for layer in "$work"/layer_*.wav; do
    [[ -f $layer ]] || fail "the recipe is silent"
    inputs+=(-v 0.25 "$layer") # Headroom for the sum; levelling gives it back.
  done
  if ((${#inputs[@]} > 3)); then inputs=(-m "${inputs[@]}"); fi
  run_sox "${inputs[@]}" -b 32 "$work/mix.wav" highpass 40 pad 0 0.1
  check_render "$work/mix.wav" "the mix"
}

level_mix() {
  local level gain peak
  level=$(awk '/^[%#] level / { print $3; exit }' "${sources[@]}")
  level=${level:-$default_level}
  [[ $level =~ ^-[0-9]+$ ]] || fail "the level must be a negative whole number of dB, not '$level'"
  gain=$(awk -v want="$level" -v have="$(statistic "$work/mix.wav" "$measure")" 'BEGIN { print want - have }')
  peak=$(awk -v gain="$gain" -v have="$(statistic "$work/mix.wav" 'Pk lev dB')" 'BEGIN { print have + gain }')
  above $ceiling_db "$peak" || fail "clips at level $level (peak $peak dB)"
  run_sox "$work/mix.wav" -b 16 "$work/levelled.wav" gain "$gain" \
    reverse silence 1 0.002 ${tail_db}d fade t 0.01 reverse
}

bake() {
  local source
  for source in "${sources[@]}"; do
    case $source in
      *.abc) render_score "$source" ;;
      *.sox) render_recipe "$source" ;;
      *) fail "$source is neither a score nor a recipe" ;;
    esac
  done
  mix_layers
  level_mix
  oggenc --quiet --quality 4 --serial 1 --output "$work/clip.ogg" "$work/levelled.wav"
  check_render "$work/clip.ogg" "the encoded clip"
}

# install_file FROM TO: never leaves half a file, also when several builds share the cache.
install_file() {
  mkdir -p "$(dirname "$2")" && cp "$1" "$2.$$" && mv "$2.$$" "$2"
}

key=$({
  echo "$kind"
  abc2midi -ver
  fluidsynth --version
  sox --version
  oggenc --version
  cat "${BASH_SOURCE[0]}" "$sound_font" "${sources[@]}"
} | sha256sum)
# Without a cache folder to keep them in, every clip is baked afresh.
readonly cache_home=${XDG_CACHE_HOME:-${HOME:+$HOME/.cache}}
readonly cached=${cache_home:+$cache_home/fennimark/audio/${key%% *}.ogg}

rm -f "$output"
if [[ -s $cached ]]; then
  install_file "$cached" "$output"
  exit
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bake
install_file "$work/clip.ogg" "$output"
[[ -z $cached ]] || install_file "$work/clip.ogg" "$cached" 2>/dev/null || true # A read-only cache costs only time.
