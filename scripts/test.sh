#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   scripts/test.sh            the optimised build, then a short pass of the
#                              fuzz targets (scripts/fuzz.sh, a minute in all)
#   scripts/test.sh --sanitize again under AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --tests

build_dir=build/release
options=(-DTUNDREL_TESTS=ON -DTUNDREL_BENCHMARKS=ON)
fuzz=true
if [ "${1:-}" = "--sanitize" ]; then
  fuzz=false
  build_dir=build/sanitize
  options=(-DTUNDREL_SANITIZE=ON -DTUNDREL_TESTS=ON -DTUNDREL_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi

scripts/build.sh "$build_dir" "${options[@]}"
jobs=${TUNDREL_JOBS:-$(nproc 2>/dev/null || echo 2)}
ctest --test-dir "$build_dir" -j "$jobs" --output-on-failure
if [ "$fuzz" = true ]; then scripts/fuzz.sh 12; fi
