#!/usr/bin/env bash
# Renders the game's music from its scores: tools/audio/compose.py writes the
# MIDI files, FluidSynth plays them on Debian's General MIDI soundfont, sox
# trims, brightens, fades and levels them, oggenc encodes them into
# assets/audio/music/. The same scores give the same files, byte for byte.
#   scripts/render-music.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --audio-tools

soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2
out=assets/audio/music
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every track sits at the same integrated loudness (EBU R128), with room left
# under full scale for the effects that play over it.
target_lufs=-17
peak_limit_db=-1

# The soundfont's instruments are dark: most of their energy lies below
# 1.6 kHz and hardly any above 6 kHz. A gentle cut of the low mids and a
# shelf over the top give the tunes air, so they sit clear under the effects.
brighten=(equalizer 250 1q -3 equalizer 2500 0.7q +5 equalizer 5000 1q +4)

# sox never dithers (-D: random noise would make every render differ); the
# steps in between are kept in floating point so that nothing is lost.
float=(-e floating-point -b 32)

loudness() {
  ffmpeg -hide_banner -nostats -i "$1" -af ebur128 -f null - 2>&1 | awk '/^ *I:/ {value=$2} END {print value}'
}

peak() {
  sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}'
}

python3 tools/audio/compose.py "$work" >/dev/null
mkdir -p "$out"
for midi in "$work"/*.mid; do
  name=$(basename "$midi" .mid)
  fluidsynth -ni -q -g 0.5 -r 44100 -R 1 -C 0 -T raw -O float -E little -F "$work/$name.raw" "$soundfont" "$midi" >/dev/null
  # No rumble or offset (highpass), no silence at either end, a short fade in
  # and a longer fade out, so that one track chains into the next without a
  # gap or a click.
  sox -D -t f32 -r 44100 -c 2 "$work/$name.raw" "${float[@]}" "$work/$name.cut.wav" highpass 25 \
    silence 1 0.005 -65d reverse silence 1 0.005 -65d reverse
  sox -D "$work/$name.cut.wav" "${float[@]}" "$work/$name.trim.wav" "${brighten[@]}" fade t 0.02 -0 2.5
  gain=$(python3 -c "print(round(min($target_lufs - $(loudness "$work/$name.trim.wav"), $peak_limit_db - $(peak "$work/$name.trim.wav")), 2))")
  sox -D "$work/$name.trim.wav" -b 16 "$work/$name.wav" gain "$gain"
  # A fixed stream serial (oggenc picks a random one otherwise), from the name.
  serial=$(printf '%s' "$name" | cksum | cut -d ' ' -f 1)
  oggenc -Q -q 4 --serial "$serial" -o "$out/$name.ogg" "$work/$name.wav"
  echo "$name: $(sox "$out/$name.ogg" -n stats 2>&1 | awk '/^Length s/ {l=$3} /^Pk lev dB/ {p=$4} END {printf "%.1f s, peak %s dBFS", l, p}'), $(loudness "$out/$name.ogg") LUFS"
done
