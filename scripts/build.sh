#!/usr/bin/env bash
# Configures and builds Tundrel in parallel, with warnings as errors.
#   scripts/build.sh [BUILD_DIR] [extra CMake options...]
# BUILD_DIR defaults to build/release (an optimised build with debug symbols).
# TUNDREL_JOBS sets how many compilers run at once (default: one a core).
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build/release}
shift || true

jobs=${TUNDREL_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUNDREL_WARNINGS_AS_ERRORS=ON "$@" >/dev/null
cmake --build "$build_dir" -j "$jobs"
