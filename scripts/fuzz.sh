#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (into build/fuzz) and runs
# each on its seed corpus (fuzz/corpus/<target>), under AddressSanitizer and
# UndefinedBehaviorSanitizer.
#   scripts/fuzz.sh [SECONDS_EACH]   default 12: the short pass scripts/test.sh runs
# New inputs a run finds go to build/fuzz/found/<target>/ (the committed
# corpus is left as it is); the input of a crash, a hang or a leak goes to
# build/fuzz/crashes/<target>/, and the script fails naming it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --tests

seconds=${1:-12}
build_dir=build/fuzz
jobs=${TUNDREL_JOBS:-$(nproc 2>/dev/null || echo 2)}
# Inputs up to 256 KiB, far past libFuzzer's default of 4 KB: what breaks a
# reader (nesting thousands deep, a line of megabytes) only fits in a long one.
max_len=262144
targets=(RecordReader Localization RichText CommandLine InputScript PendingNotifications)

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUNDREL_FUZZ=ON -DTUNDREL_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build_dir" -j "$jobs"

failed=0
for target in "${targets[@]}"; do
  found="$build_dir/found/$target"
  crashes="$build_dir/crashes/$target/"
  log="$build_dir/$target.log"
  mkdir -p "$found" "$crashes"
  if "$build_dir/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$crashes" "$found" "fuzz/corpus/$target" 2>"$log"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz $target: $runs inputs in ${seconds} s, $((runs / seconds)) a second, no fault"
  else
    failed=1
    echo "fuzz $target: FAULT (input kept in $crashes)"
    tail -40 "$log"
  fi
done
exit "$failed"
