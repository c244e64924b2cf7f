#!/usr/bin/env bash
# How the game plays for a good player: timed runs of the autopilot on seeds
# 1 to 10, with the in-game tutorial already done, and one run without input.
#   bench/autopilot_feel.sh [PATH_TO_TUNDREL] [SECONDS]
# Prints each run's territory, fevers and highest altitude, then the summary
# the game's feel is tuned against.
set -euo pipefail
"$(dirname "$0")/../scripts/install-deps.sh" --tests  # python3 sums the reports up

tundrel=${1:-build/release/tundrel}
seconds=${2:-120}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fresh_player_done_with_tutorial() {  # a data folder whose player has finished the tutorials
  mkdir -p "$1"
  printf '%s' '{"AppData":"{\"Version\":3,\"Tuto\":{\"bNeedTuto\":false,\"bShowInGameTuto\":false}}"}' > "$1/prefs.json"
}

for seed in $(seq 1 10); do
  fresh_player_done_with_tutorial "$work/seed$seed"
  "$tundrel" --headless --scene TimeRun --seconds "$seconds" --autopilot --seed "$seed" \
    --report "$work/seed$seed.json" --data-dir "$work/seed$seed" 2>/dev/null
done
fresh_player_done_with_tutorial "$work/idle"
"$tundrel" --headless --scene TimeRun --seconds "$seconds" --seed 1 --report "$work/idle.json" \
  --data-dir "$work/idle" 2>/dev/null

python3 - "$work" <<'PY'
import json, statistics, sys
work = sys.argv[1]
runs = [json.load(open(f"{work}/seed{seed}.json")) for seed in range(1, 11)]
idle = json.load(open(f"{work}/idle.json"))
print("seed territory fevers max_altitude score state frame_p99_ms")
for seed, run in enumerate(runs, 1):
    print(seed, run["territory"], run["fevers"], run["max_altitude"], run["score"], run["mode_state"],
          round(run["frame_ms"]["p99"], 4))
territories = [run["territory"] or 0 for run in runs]
print(f"median territory {statistics.median(territories)}, best {max(territories)}")
print(f"runs with a fever: {sum(1 for run in runs if (run['fevers'] or 0) > 0)} of 10")
print(f"runs above the cloud line (40): {sum(1 for run in runs if (run['max_altitude'] or 0) > 40)} of 10")
print(f"without input: territory {idle['territory']}, state {idle['mode_state']}")
PY
