#!/usr/bin/env python3
"""Kills the game at random moments during timed runs that share one data
folder, as a crash or a pulled plug would, and checks after each launch that
nothing was lost:

  - prefs.json is always a whole JSON object of strings holding a readable
    record (no copy of an unreadable file is ever made);
  - every run the game said it finished ("Run over: ... best score N, saved")
    left a best score of at least N;
  - once a launch has loaded the record, no temporary file of an earlier,
    killed launch is left beside prefs.json.

    tools/robustness/kill_during_runs.py build/release/tundrel [--launches 200] [--seed 1]

Not part of the test suite: it takes a few minutes.
"""

import argparse
import json
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import time

FINISHED = re.compile(r"^Run over: score (-?\d+), best score (-?\d+), saved$", re.M)
LOADED = re.compile(r"^(Loading from key AppData|New save)$", re.M)
TEMPORARY = re.compile(r"^prefs\.json\.tmp-(\d+)$")


def stored_best_score(folder):
    """The best score in prefs.json, which must be whole and readable."""
    with open(os.path.join(folder, "prefs.json"), "rb") as file:
        store = json.loads(file.read().decode("utf-8"))
    if not isinstance(store, dict) or not all(isinstance(v, str) for v in store.values()):
        raise AssertionError("prefs.json is not an object of strings")
    record = json.loads(store["AppData"])
    return record.get("Score", {}).get("BestScore", 0)


def temporaries(folder):
    return {int(m.group(1)): name for name in os.listdir(folder) if (m := TEMPORARY.match(name))}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tundrel")
    parser.add_argument("--launches", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    folder = tempfile.mkdtemp(prefix="tundrel-kill-")
    # A player done with the tutorials: every launch plays timed runs.
    with open(os.path.join(folder, "prefs.json"), "w") as file:
        json.dump({"AppData": json.dumps({"Version": 3, "Tuto": {"bNeedTuto": False, "bShowInGameTuto": False}})}, file)

    best_promised = 0
    finished_runs = 0
    killed = 0
    faults = []
    for launch in range(1, args.launches + 1):
        seconds = rng.choice([20, 70, 150, 300])
        command = [args.tundrel, "--headless", "--scene", "TimeRun", "--autopilot", "--seconds", str(seconds),
                   "--seed", str(launch), "--data-dir", folder]
        before = set(temporaries(folder))
        with tempfile.TemporaryFile() as output:
            game = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=output)
            # Anywhere in the launch, a little past its end now and then (it
            # takes about 0.1 s, and 2 ms a second of game).
            time.sleep(rng.uniform(0, 0.12 + seconds * 0.0022))
            if game.poll() is None:
                game.send_signal(signal.SIGKILL)
                killed += 1
            game.wait()
            output.seek(0)
            log = output.read().decode("utf-8", "replace")

        for score, best in FINISHED.findall(log):
            finished_runs += 1
            best_promised = max(best_promised, int(best))
        try:
            stored = stored_best_score(folder)
        except Exception as error:  # noqa: BLE001 - any failure to read is a corrupted record
            faults.append(f"launch {launch}: the record cannot be read: {error}")
            break
        if stored < best_promised:
            faults.append(f"launch {launch}: best score {stored} stored, {best_promised} promised")
        if LOADED.search(log):
            left = {pid: name for pid, name in temporaries(folder).items() if pid in before and pid != game.pid}
            if left:
                faults.append(f"launch {launch}: loaded, yet left {sorted(left.values())}")
        if any(".corrupt-" in name for name in os.listdir(folder)):
            faults.append(f"launch {launch}: the game found a file it could not read")
            break

    # One last launch that ends by itself clears whatever the last kill left.
    subprocess.run([args.tundrel, "--headless", "--frames", "30", "--data-dir", folder],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    if temporaries(folder):
        faults.append(f"after a last clean launch: {sorted(temporaries(folder).values())} left")

    print(f"{args.launches} launches, {killed} killed, {finished_runs} finished runs saved, "
          f"best score {stored_best_score(folder)} (promised {best_promised}), data folder {folder}")
    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
