#!/usr/bin/env bash
# Renders the game's music from its scores: tools/audio/compose.py writes the
# MIDI files, FluidSynth plays them on Debian's General MIDI soundfont, sox
# trims, fades and levels them, oggenc encodes them into assets/audio/music/.
#   scripts/render-music.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --audio-tools

soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2
out=assets/audio/music
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every track sits at the same loudness, with room left under full scale for
# the effects that play over it.
target_rms_db=-17
peak_limit_db=-1.5

python3 tools/audio/compose.py "$work" >/dev/null
mkdir -p "$out"
for midi in "$work"/*.mid; do
  name=$(basename "$midi" .mid)
  fluidsynth -ni -q -g 0.5 -r 44100 -R 1 -C 0 -F "$work/$name.raw.wav" "$soundfont" "$midi" >/dev/null
  # No rumble or offset (highpass), no silence at either end, a short fade in and a longer fade out, so that
  # one track chains into the next without a gap or a click.
  sox "$work/$name.raw.wav" "$work/$name.cut.wav" highpass 25 silence 1 0.005 -65d reverse silence 1 0.005 -65d reverse
  sox "$work/$name.cut.wav" "$work/$name.trim.wav" fade t 0.02 -0 2.5
  read -r rms peak < <(sox "$work/$name.trim.wav" -n stats 2>&1 |
    awk '/^RMS lev dB/ {rms=$4} /^Pk lev dB/ {peak=$4} END {print rms, peak}')
  gain=$(python3 -c "print(min($target_rms_db - $rms, $peak_limit_db - $peak))")
  sox "$work/$name.trim.wav" "$work/$name.wav" gain "$gain"
  oggenc -Q -q 4 -o "$out/$name.ogg" "$work/$name.wav"
  echo "$name: $(sox "$out/$name.ogg" -n stats 2>&1 | awk '/^Length s/ {l=$3} /^RMS lev dB/ {r=$4} /^Pk lev dB/ {p=$4} END {printf "%.1f s, RMS %s dBFS, peak %s dBFS", l, r, p}')"
done
