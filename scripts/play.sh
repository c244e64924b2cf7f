#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Arguments go to the game:
#   scripts/play.sh --lang fr
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh build/release
exec build/release/tundrel "$@"
