#!/usr/bin/env bash
# The page benchmark measures the frame a player sees: its showcase of the
# timed run's pause page must be, to the byte, the launcher's screenshot of
# the same moment (the first touch at one second, P ten seconds later, the
# frame at 12.5 s), and the benchmark must not refuse the frame it draws.
#   page_matches_launcher.sh PATH_TO_TUNDREL PATH_TO_TUNDREL_BENCH
set -euo pipefail

tundrel=$1
bench=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/data" "$work/showcase"
printf '%s' '{"AppData":"{\"Version\":3,\"Tuto\":{\"bNeedTuto\":false,\"bShowInGameTuto\":false}}"}' > "$work/data/prefs.json"
printf '1 key Space\n11 key P\n' > "$work/input"
"$tundrel" --headless --scene TimeRun --data-dir "$work/data" --input "$work/input" --seconds 12.5 \
  --screenshot "$work/player.png" --at 12.5 --window 1280x720 >/dev/null 2>&1

measures=$(TUNDREL_SHOWCASE_DIR="$work/showcase" "$bench" --benchmark_filter=PageOverWorld --benchmark_min_time=0.001 2>&1)
if grep -q "ERROR OCCURRED" <<<"$measures"; then
  echo "the page benchmark refused its frame:"
  grep "ERROR OCCURRED" <<<"$measures"
  exit 1
fi
if ! cmp -s "$work/player.png" "$work/showcase/page-1280x720.png"; then
  echo "the page benchmark draws another frame than the player sees at 12.5 s into a paused timed run"
  exit 1
fi
echo "the page benchmark draws the player's pause page"
