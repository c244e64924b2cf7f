#!/usr/bin/env python3
"""Finds clicks in a 16-bit WAV: sounds that start or stop in a sample.

    tools/audio/find_clicks.py FILE.wav [--step-db -40] [--ratio 6] [--rises]

A click is a step in the wave that stands out from its neighbourhood: the
second difference of the samples (what is left once the wave's own slope is
taken away) reaches the step's level (-40 dBFS by default, a hundredth of full
scale) and is more than `ratio` (20) times the RMS of the second difference in the
6 ms on either side of it. A sound cut in one sample leaves such a step; so
does one that starts at full level; a sound that fades in or out over a few
milliseconds, or a hi-hat that is noisy throughout, does not.

With --rises it also lists every rise out of silence (below -60 dBFS for at
least 50 ms) and how long the sound takes to come within 3 dB of the level it
holds over the next 1.5 s: a fade-in shows as a slow rise, a hard start as one
under 10 ms.

Prints one line for each click (and rise) and exits 1 when there is a click.
Only the standard library is used, so that it runs wherever the game's tests do.
"""

import argparse
import array
import math
import sys
import wave

BLOCK = 64  # frames: the neighbourhood is measured in blocks of this size
NEIGHBOUR_BLOCKS = 4  # on each side, past the block next to the step's own
SILENCE_DB = -60
RISE_BLOCK_SECONDS = 0.01


def db(value):
    return 20 * math.log10(value) if value > 0 else -200.0


def read_channels(path):
    with wave.open(str(path)) as sound:
        if sound.getsampwidth() != 2:
            raise SystemExit(f"{path}: not 16-bit")
        channels, rate = sound.getnchannels(), sound.getframerate()
        samples = array.array("h", sound.readframes(sound.getnframes()))
    if sys.byteorder != "little":
        samples.byteswap()
    return [samples[c::channels] for c in range(channels)], rate


def block_statistics(samples):
    """For each block: the sum of the squared second differences, and the largest one with its frame."""
    scale = 1 / 32768
    energies, peaks, where = array.array("d"), array.array("d"), array.array("q")
    for start in range(0, len(samples), BLOCK):
        low = max(start, 2)
        chunk = samples[low - 2:start + BLOCK]
        steps = [abs(a - 2 * b + c) for a, b, c in zip(chunk[2:], chunk[1:], chunk)]
        if not steps:
            energies.append(0), peaks.append(0), where.append(start)
            continue
        largest = max(steps)
        energies.append(sum(s * s for s in steps) * scale * scale)
        peaks.append(largest * scale)
        where.append(low + steps.index(largest))
    return energies, peaks, where


def find_clicks(samples, rate, step_db, ratio):
    step = 10 ** (step_db / 20)
    energies, peaks, where = block_statistics(samples)
    clicks = []
    for index, peak in enumerate(peaks):
        if peak < step:
            continue
        around = [energies[i] for side in (-1, 1) for i in range(index + 2 * side, index + side * (NEIGHBOUR_BLOCKS + 2), side)
                  if 0 <= i < len(energies)]
        background = math.sqrt(sum(around) / max(1, len(around) * BLOCK))
        if peak > ratio * background:
            clicks.append((where[index] / rate, peak, peak / background if background > 0 else math.inf))
    return clicks


def block_levels(channels, rate):
    size = int(rate * RISE_BLOCK_SECONDS)
    levels = []
    for start in range(0, len(channels[0]) - size + 1, size):
        total = sum(x * x for samples in channels for x in samples[start:start + size])
        levels.append(db(math.sqrt(total / (size * len(channels))) / 32768))
    return levels


def find_rises(channels, rate):
    """(time, seconds to come within 3 dB of the level held after) for each rise out of silence."""
    levels = block_levels(channels, rate)
    quiet_blocks = int(0.05 / RISE_BLOCK_SECONDS)
    ahead = int(1.5 / RISE_BLOCK_SECONDS)
    rises = []
    quiet = quiet_blocks
    for index, level in enumerate(levels):
        if level <= SILENCE_DB:
            quiet += 1
            continue
        if quiet >= quiet_blocks:
            held = max(levels[index:index + ahead])
            reached = next(i for i in range(index, index + ahead) if levels[i] >= held - 3)
            rises.append((index * RISE_BLOCK_SECONDS, (reached - index + 1) * RISE_BLOCK_SECONDS, held))
        quiet = 0
    return rises


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("wav")
    parser.add_argument("--step-db", type=float, default=-40, help="the smallest step that counts (dBFS)")
    parser.add_argument("--ratio", type=float, default=20, help="how far the step must stand above its neighbourhood")
    parser.add_argument("--rises", action="store_true", help="also list the rises out of silence")
    args = parser.parse_args()
    channels, rate = read_channels(args.wav)
    clicks = sorted((time, channel, peak, ratio)
                    for channel, samples in enumerate(channels)
                    for time, peak, ratio in find_clicks(samples, rate, args.step_db, args.ratio))
    for time, channel, peak, ratio in clicks:
        print(f"click at {time:.4f} s, channel {channel}: step {db(peak):.1f} dBFS, {ratio:.0f} times its neighbourhood")
    if args.rises:
        for time, seconds, held in find_rises(channels, rate):
            print(f"rise at {time:.2f} s: within 3 dB of {held:.1f} dBFS after {seconds:.2f} s")
    print(f"{len(clicks)} clicks in {len(channels[0]) / rate:.1f} s")
    sys.exit(1 if clicks else 0)


if __name__ == "__main__":
    main()
