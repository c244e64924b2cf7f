#!/usr/bin/env bash
# Renders the game's sound effects from their designs in assets/audio/effects.txt
# into assets/audio/fx/ with our own synthesiser, and prints their levels.
#   scripts/render-effects.sh [NAME...]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --audio-tools
python3 tools/audio/synth.py assets/audio/effects.txt assets/audio/fx "$@"
for wav in assets/audio/fx/*.wav; do
  echo "$(basename "$wav"): $(sox "$wav" -n stats 2>&1 | awk '/^RMS lev dB/ {r=$4} /^Pk lev dB/ {p=$4} END {printf "RMS %s dBFS, peak %s dBFS", r, p}')"
done
