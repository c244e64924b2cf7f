#!/usr/bin/env bash
# Configures and builds Tundrel in parallel.
#   scripts/build.sh [BUILD_DIR] [extra CMake options...]
# BUILD_DIR defaults to build/release (an optimised build with debug symbols).
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build/release}
shift || true

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir" -j "$jobs"
