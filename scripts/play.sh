#!/usr/bin/env bash
# Installs what is missing, builds the game alone (no tests, no benchmarks),
# and starts it. Arguments go to the game:
#   scripts/play.sh --lang fr
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh build/release -DTUNDREL_TESTS=OFF -DTUNDREL_BENCHMARKS=OFF
exec build/release/tundrel "$@"
