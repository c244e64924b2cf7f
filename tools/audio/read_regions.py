#!/usr/bin/env python3
"""Reads back the effects of a run's mix from the regions its WAV marks.

    tools/audio/read_regions.py FILE.wav [--effect star] [--most N]

The game's --audio-out marks each effect it plays as a region: a cue point,
its length (cut short where the voice was), its label (the effect's name)
and a note with the pitch and volume it played at. For each effect this
prints how often it played, the most of its voices sounding at once, and the
spread of its pitches and volumes. With --most N it exits 1 when an effect
(or the one --effect names) ever sounds in more than N voices at once, or
when it played more than once at a single pitch.
Only the standard library is used.
"""

import argparse
import struct
import sys
from collections import defaultdict
from pathlib import Path


def read_regions(path):
    """The regions of the file, by cue id order: dicts of start, end, label, pitch, volume."""
    data = Path(path).read_bytes()
    regions = defaultdict(dict)
    at = 12
    while at + 8 <= len(data):
        kind, size = data[at:at + 4], struct.unpack("<I", data[at + 4:at + 8])[0]
        body = data[at + 8:at + 8 + size]
        if kind == b"cue ":
            for i in range(struct.unpack("<I", body[:4])[0]):
                cue_id, position = struct.unpack("<II", body[4 + 24 * i:12 + 24 * i])
                regions[cue_id]["start"] = position
        elif kind == b"LIST" and body[:4] == b"adtl":
            inner = 4
            while inner + 8 <= len(body):
                sub, sub_size = body[inner:inner + 4], struct.unpack("<I", body[inner + 4:inner + 8])[0]
                content = body[inner + 8:inner + 8 + sub_size]
                cue_id = struct.unpack("<I", content[:4])[0]
                if sub == b"ltxt":
                    regions[cue_id]["length"] = struct.unpack("<I", content[4:8])[0]
                elif sub == b"labl":
                    regions[cue_id]["label"] = content[4:].split(b"\0")[0].decode("utf-8", "replace")
                elif sub == b"note":
                    words = content[4:].split(b"\0")[0].decode("utf-8", "replace").split()
                    regions[cue_id].update({k: float(v) for k, v in zip(words[::2], words[1::2])})
                inner += 8 + sub_size + (sub_size & 1)
        at += 8 + size + (size & 1)
    result = []
    for cue_id in sorted(regions):
        region = regions[cue_id]
        start = region.get("start", 0)
        result.append({"start": start, "end": start + region.get("length", 0), "label": region.get("label", ""),
                       "pitch": region.get("pitch"), "volume": region.get("volume")})
    return result


def most_at_once(regions):
    edges = sorted([(r["start"], 1) for r in regions] + [(r["end"], -1) for r in regions])
    most = playing = 0
    for _, change in edges:
        playing += change
        most = max(most, playing)
    return most


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("wav")
    parser.add_argument("--effect", help="only this effect")
    parser.add_argument("--most", type=int, help="fail past this many voices of one effect at once")
    args = parser.parse_args()
    by_effect = defaultdict(list)
    for region in read_regions(args.wav):
        by_effect[region["label"]].append(region)
    failures = []
    for label in sorted(by_effect):
        if args.effect and label != args.effect:
            continue
        regions = by_effect[label]
        most = most_at_once(regions)
        pitches = [r["pitch"] for r in regions if r["pitch"] is not None]
        volumes = [r["volume"] for r in regions if r["volume"] is not None]
        line = f"{label or '(unnamed)'}: {len(regions)} played, at most {most} at once"
        if pitches:
            line += (f", pitch {min(pitches):.3f} to {max(pitches):.3f} ({len(set(pitches))} different)"
                     f", volume {min(volumes):.3f} to {max(volumes):.3f}")
        print(line)
        if args.most is not None and most > args.most:
            failures.append(f"{label}: {most} voices at once")
        if args.most is not None and len(regions) > 1 and len(set(pitches)) < 2:
            failures.append(f"{label}: every play at one pitch")
    for failure in failures:
        print("FAILED:", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
