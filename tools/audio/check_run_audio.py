#!/usr/bin/env python3
"""Checks the sound of a headless timed run, as a player would hear it.

    tools/audio/check_run_audio.py build/release/tundrel [--seconds 90] [--keep DIR]

Plays three timed runs with the autopilot and the tutorial done, and reads
their mixes (--audio-out) and reports:
  1. every switch on: music throughout (RMS above -35 dBFS in every 5 s window
     that does not overlap a flat stretch, where the music rests), peaks below
     -0.3 dBFS, and at least as many effects played as stars and boosts picked;
  2. music and ambient off: silent (below -60 dBFS) except around effects:
     every 50 ms that sounds lies within an effect's region, which the mix
     file marks for each effect played (cue points with their lengths);
  3. effects off too: silent throughout;
  4. music alone: no click anywhere (find_clicks.py), and the music rising
     over at least 0.3 s wherever it comes out of silence (the start, the
     end of each flat stretch);
and no click in the mix with every switch on either.
Exits 1 and says which check failed. Only the standard library is used.
"""

import argparse
import array
import json
import math
import subprocess
import struct
import sys
import tempfile
import wave
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import find_clicks  # noqa: E402
import read_regions as read_regions_file  # noqa: E402

RATE = 44100
WINDOW_SECONDS = 5
MUSIC_FLOOR_DB = -35
PEAK_CEILING_DB = -0.3
SILENCE_DB = -60
SHORTEST_RISE_SECONDS = 0.3


def db(value):
    return 20 * math.log10(value) if value > 0 else -200.0


def run(tundrel, folder, seconds, audio_switches):
    record = {"Version": 3, "Tuto": {"bNeedTuto": False, "bShowInGameTuto": False}, "Audio": audio_switches}
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "prefs.json").write_text(json.dumps({"AppData": json.dumps(record)}))
    wav = folder / "run.wav"
    report = subprocess.run(
        [tundrel, "--headless", "--scene", "TimeRun", "--autopilot", "--seconds", str(seconds),
         "--audio-out", str(wav), "--report", "-", "--data-dir", str(folder)],
        check=True, capture_output=True, text=True).stdout
    return json.loads(report), read_mono_peaks(wav), read_regions(wav)


def read_regions(path):
    """The (start, end) frames of the effects' regions the file marks."""
    return sorted((r["start"], r["end"]) for r in read_regions_file.read_regions(path))


def read_mono_peaks(path):
    """The louder channel of each frame, as floats."""
    with wave.open(str(path)) as sound:
        assert sound.getnchannels() == 2 and sound.getsampwidth() == 2 and sound.getframerate() == RATE
        samples = array.array("h", sound.readframes(sound.getnframes()))
    if sys.byteorder != "little":
        samples.byteswap()
    return [max(abs(samples[i]), abs(samples[i + 1])) / 32768 for i in range(0, len(samples), 2)]


def windows(frames, seconds):
    size = int(seconds * RATE)
    for start in range(0, len(frames) - size + 1, size):
        chunk = frames[start:start + size]
        yield start / RATE, db(math.sqrt(sum(x * x for x in chunk) / len(chunk)))


def check_all_on(report, frames, failures):
    held = report.get("audio_music_held") or []
    quiet = []
    for start, rms in windows(frames, WINDOW_SECONDS):
        end = start + WINDOW_SECONDS
        if any(start < to and end > since for since, to in held):
            continue
        if rms <= MUSIC_FLOOR_DB:
            quiet.append(f"{start:.0f}-{end:.0f} s at {rms:.1f} dBFS")
    if quiet:
        failures.append("music missing in: " + ", ".join(quiet))
    peak = db(max(frames))
    if peak >= PEAK_CEILING_DB:
        failures.append(f"peak {peak:.2f} dBFS is not below {PEAK_CEILING_DB} dBFS")
    picked = (report["stars"] or 0) + (report["boosts"] or 0)
    if (report["audio_effects_played"] or 0) < picked:
        failures.append(f"{report['audio_effects_played']} effects played for {picked} stars and boosts picked")
    print(f"all on: peak {peak:.2f} dBFS, {report['audio_effects_played']} effects for {picked} pickups, "
          f"music held over {len(held)} flat stretches, quietest music window "
          f"{min((r for s, r in windows(frames, WINDOW_SECONDS)), default=0):.1f} dBFS")


def check_only_effects(frames, regions, failures):
    """Whatever sounds lies within the region of an effect that was playing."""
    block = RATE // 20  # 50 ms
    covered = [False] * (len(frames) // block + 1)
    for start, end in regions:
        for index in range(start // block, min(len(covered), end // block + 1)):
            covered[index] = True
    strays = []
    silent = 0
    for index in range(0, len(frames) // block):
        level = db(max(frames[index * block:(index + 1) * block]))
        if level <= SILENCE_DB:
            silent += 1
        elif not covered[index]:
            strays.append(f"{index * block / RATE:.2f} s at {level:.1f} dBFS")
    if strays:
        failures.append("sound outside every effect with music and ambient off: " + ", ".join(strays[:10]))
    print(f"effects only: {len(regions)} effects, {silent / max(1, len(frames) // block):.0%} of the run silent")


def check_no_clicks(wav, what, failures):
    channels, rate = find_clicks.read_channels(wav)
    clicks = [(time, channel) for channel, samples in enumerate(channels)
              for time, _, _ in find_clicks.find_clicks(samples, rate, -40, 20)]
    if clicks:
        failures.append(f"{what}: clicks at " + ", ".join(f"{time:.3f} s" for time, _ in sorted(clicks)[:10]))
    return channels, rate


def check_music_rises(wav, failures):
    channels, rate = check_no_clicks(wav, "music alone", failures)
    rises = find_clicks.find_rises(channels, rate)
    abrupt = [f"{time:.2f} s ({seconds:.2f} s)" for time, seconds, _ in rises if seconds < SHORTEST_RISE_SECONDS]
    if abrupt:
        failures.append("music entering in under 0.3 s at " + ", ".join(abrupt))
    print(f"music alone: {len(rises)} entries out of silence, the quickest over "
          f"{min((seconds for _, seconds, _ in rises), default=0):.2f} s")


def check_silent(frames, failures):
    peak = db(max(frames, default=0))
    if peak > SILENCE_DB:
        failures.append(f"with every switch off the peak is {peak:.1f} dBFS")
    print(f"all off: peak {peak:.1f} dBFS")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tundrel")
    parser.add_argument("--seconds", type=float, default=90)
    parser.add_argument("--keep", type=Path, help="keep the runs' folders here")
    args = parser.parse_args()
    base = args.keep or Path(tempfile.mkdtemp(prefix="tundrel-audio-check-"))
    failures = []
    report, frames, _ = run(args.tundrel, base / "all-on", args.seconds,
                         {"bAmbientOn": True, "bMusicOn": True, "bEffectOn": True})
    check_all_on(report, frames, failures)
    check_no_clicks(base / "all-on" / "run.wav", "every switch on", failures)
    run(args.tundrel, base / "music-only", args.seconds, {"bAmbientOn": False, "bMusicOn": True, "bEffectOn": False})
    check_music_rises(base / "music-only" / "run.wav", failures)
    _, frames, regions = run(args.tundrel, base / "effects-only", args.seconds,
                             {"bAmbientOn": False, "bMusicOn": False, "bEffectOn": True})
    check_only_effects(frames, regions, failures)
    _, frames, _ = run(args.tundrel, base / "all-off", args.seconds,
                    {"bAmbientOn": False, "bMusicOn": False, "bEffectOn": False})
    check_silent(frames, failures)
    for failure in failures:
        print("FAILED:", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
