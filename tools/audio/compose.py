#!/usr/bin/env python3
"""Tundrel's music, written as scores, and the MIDI files made from them.

    tools/audio/compose.py OUT_DIR        writes OUT_DIR/<track>.mid for every track

Each track is a key, a tempo, two chord progressions (the verse and the
bridge, eight bars each), a melody for each, and the General MIDI
instruments that play them. The accompaniment (pad, bass, broken chords)
is drawn from the chords; the form is intro, verse, verse with the counter
voice, bridge, verse an octave up, ending. Only the standard library is
used: the MIDI bytes are written here.
"""

import random
import struct
import sys
from pathlib import Path

TICKS = 480  # per beat

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
MAJOR = [0, 2, 4, 5, 7, 9, 11]
ROMAN = {"I": 0, "II": 1, "III": 2, "IV": 3, "V": 4, "VI": 5, "VII": 6}


def note_number(name):
    """'F#5' -> 78 (C4 is 60)."""
    pitch = NOTE_NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pitch += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return pitch + 12 * (int(rest) + 1)


def parse_melody(bars):
    """Bars of 'NOTE/beats' words ('r' rests) -> [(start beat, length, note or None)]."""
    events = []
    beat = 0.0
    for bar in bars:
        for word in bar.split():
            name, length = word.split("/")
            length = float(length)
            events.append((beat, length, None if name == "r" else note_number(name)))
            beat += length
    return events


def chord_tones(key_root, symbol):
    """A roman numeral in the key -> three pitch classes (lower case: minor is implied by the scale)."""
    degree = ROMAN[symbol.upper()]
    return [(key_root + MAJOR[(degree + step) % 7]) % 12 for step in (0, 2, 4)]


def nearest(pitch_class, around):
    """The note of that pitch class closest to `around`."""
    base = around - ((around - pitch_class) % 12)
    return base if around - base <= 6 else base + 12


class Track:
    def __init__(self, channel, program, volume=100, pan=64):
        self.channel, self.program, self.volume, self.pan = channel, program, volume, pan
        self.notes = []  # (start tick, length ticks, note, velocity)

    def add(self, beat, length, note, velocity):
        self.notes.append((round(beat * TICKS), max(1, round(length * TICKS) - 8), note, velocity))


def varlen(value):
    out = bytearray([value & 0x7F])
    value >>= 7
    while value:
        out.insert(0, 0x80 | (value & 0x7F))
        value >>= 7
    return bytes(out)


def track_chunk(events):
    """events: (tick, bytes) -> an MTrk chunk, sorted, with note-offs before note-ons at a tick."""
    body = bytearray()
    now = 0
    for tick, data in sorted(events, key=lambda e: (e[0], e[1][0] & 0xF0 != 0x80)):
        body += varlen(tick - now) + data
        now = tick
    body += varlen(0) + b"\xFF\x2F\x00"
    return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def write_midi(path, tempo, tracks):
    chunks = [track_chunk([(0, b"\xFF\x51\x03" + struct.pack(">I", round(60_000_000 / tempo))[1:]),
                           (0, b"\xFF\x58\x04\x04\x02\x18\x08")])]
    for track in tracks:
        c = track.channel
        events = [(0, bytes([0xC0 | c, track.program])), (0, bytes([0xB0 | c, 7, track.volume])),
                  (0, bytes([0xB0 | c, 10, track.pan])), (0, bytes([0xB0 | c, 91, 60]))]
        for start, length, note, velocity in track.notes:
            events.append((start, bytes([0x90 | c, note, velocity])))
            events.append((start + length, bytes([0x80 | c, note, 0])))
        chunks.append(track_chunk(events))
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS)
    Path(path).write_bytes(header + b"".join(chunks))


def arrange(song):
    rng = random.Random(song["seed"])
    key = note_number(song["key"] + "4") % 12
    verse, bridge = song["verse"].split(), song["bridge"].split()
    instruments = song["instruments"]
    melody = Track(0, instruments["melody"], 100, 64)
    counter = Track(1, instruments["counter"], 80, 84)
    pad = Track(2, instruments["pad"], 72, 44)
    bass = Track(3, instruments["bass"], 96, 64)
    broken = Track(4, instruments["broken"], 82, 80)

    def vel(base):
        return max(1, min(127, base + rng.randint(-6, 6)))

    # (progression, melody bars or None, melody octave shift, counter voice on)
    form = [(verse[:4], None, 0, False)]
    form += [(verse, song["verse_melody"], 0, False), (verse, song["verse_melody"], 0, True),
             (bridge, song["bridge_melody"], 0, True), (verse, song["verse_melody"], 12, True)]
    bar = 0
    for chords, tune, shift, with_counter in form:
        start_bar = bar
        for symbol in chords:
            accompany(bar, chord_tones(key, symbol), pad, bass, broken, song, vel)
            bar += 1
        if tune:
            for beat, length, note in parse_melody(tune):
                if note is None:
                    continue
                at = start_bar * 4 + beat
                melody.add(at, length, note + shift, vel(92))
                if with_counter:
                    # The counter voice doubles the tune a sixth below, softly.
                    under = nearest_scale_below(note + shift, key, 5)
                    counter.add(at, length, under, vel(58))
    # The ending: the home chord held, the tune's first note on top.
    home = chord_tones(key, "I")
    for tone in home:
        pad.add(bar * 4, 6, nearest(tone, 60), vel(70))
        broken.add(bar * 4 + home.index(tone) * 0.5, 5, nearest(tone, 72), vel(64))
    bass.add(bar * 4, 6, nearest(home[0], 40), vel(80))
    melody.add(bar * 4, 6, nearest(home[0], 72 + 12 * (song["melody_octave"] - 5)), vel(84))
    return [melody, counter, pad, bass, broken]


def nearest_scale_below(note, key, steps):
    """The note `steps` scale degrees below a note of the key."""
    scale = sorted({(key + s) % 12 for s in MAJOR})
    candidate = note
    moved = 0
    while moved < steps:
        candidate -= 1
        if candidate % 12 in scale:
            moved += 1
    return candidate


def accompany(bar, tones, pad, bass, broken, song, vel):
    beat0 = bar * 4
    for tone in tones:
        pad.add(beat0, 4, nearest(tone, 60), vel(54))
    root = nearest(tones[0], 40)
    for beat, note in song["bass_pattern"](root, tones):
        bass.add(beat0 + beat, 1 if beat % 1 == 0 else 0.5, note, vel(78))
    notes = [nearest(t, 67) for t in tones] + [nearest(tones[0], 79)]
    order = song["broken_order"]
    for i, index in enumerate(order):
        broken.add(beat0 + i * (4 / len(order)), 4 / len(order) + 0.25, notes[index], vel(60 if i % 2 else 68))


def bass_roots(root, tones):
    return [(0, root), (2, root + 7 if root + 7 < 52 else root - 5)]


def bass_walk(root, tones):
    fifth = root + 7
    return [(0, root), (1.5, fifth), (2, root + 12), (3, fifth)]


def bass_gentle(root, tones):
    return [(0, root), (3, root + 7)]


SONGS = {
    "first_snow": {
        "seed": 11, "key": "C", "tempo": 92, "melody_octave": 5,
        "instruments": {"melody": 11, "counter": 73, "pad": 49, "bass": 32, "broken": 46},
        "verse": "I V VI IV I V IV I",
        "bridge": "VI IV I V VI IV V V",
        "verse_melody": ["E5/1.5 D5/0.5 C5/1 G4/1", "D5/1.5 E5/0.5 D5/1 B4/1", "C5/1.5 B4/0.5 A4/1 E5/1",
                         "F5/2 E5/1 C5/1", "E5/1.5 D5/0.5 C5/1 G5/1", "G5/1.5 A5/0.5 G5/1 D5/1",
                         "F5/1 E5/1 D5/1 A4/1", "C5/3 r/1"],
        "bridge_melody": ["A5/1.5 G5/0.5 E5/1 C5/1", "F5/1.5 E5/0.5 C5/1 A4/1", "G5/1 E5/1 C5/1 E5/1",
                          "D5/3 r/1", "A5/1.5 B5/0.5 C6/1 A5/1", "A5/1.5 G5/0.5 F5/1 C5/1",
                          "D5/1 G5/1 B5/1 A5/1", "G5/2 D5/1 B4/1"],
        "bass_pattern": bass_roots,
        "broken_order": [0, 1, 2, 3, 2, 1, 0, 1],
    },
    "pine_valley": {
        "seed": 23, "key": "G", "tempo": 100, "melody_octave": 5,
        "instruments": {"melody": 73, "counter": 71, "pad": 48, "bass": 45, "broken": 12},
        "verse": "I V VI IV I IV V I",
        "bridge": "IV V III VI IV II V V",
        "verse_melody": ["B4/0.5 D5/0.5 G5/1 F#5/0.5 G5/0.5 D5/1", "A4/0.5 D5/0.5 F#5/1 E5/0.5 F#5/0.5 A5/1",
                         "G5/1 E5/1 B4/1 E5/1", "E5/1.5 D5/0.5 C5/1 r/1",
                         "B4/0.5 D5/0.5 G5/1 A5/0.5 B5/0.5 G5/1", "C6/1 B5/0.5 A5/0.5 G5/1 E5/1",
                         "F#5/1 A5/1 D5/1 E5/0.5 F#5/0.5", "G5/3 r/1"],
        "bridge_melody": ["E5/1 G5/1 C6/1.5 B5/0.5", "A5/1 F#5/1 D5/2", "D5/1 F#5/1 B5/1.5 A5/0.5",
                          "G5/1 E5/1 B4/2", "C5/0.5 E5/0.5 G5/1 C6/1 B5/1", "A5/1 E5/1 C5/1 E5/1",
                          "D5/1 F#5/1 A5/1 C6/1", "B5/1 A5/1 F#5/1 D5/1"],
        "bass_pattern": bass_walk,
        "broken_order": [0, 2, 1, 2, 3, 2, 1, 2],
    },
    "northern_lights": {
        "seed": 37, "key": "D", "tempo": 84, "melody_octave": 5,
        "instruments": {"melody": 9, "counter": 8, "pad": 89, "bass": 33, "broken": 46},
        "verse": "I VI IV V I III IV V",
        "bridge": "II IV I V VI IV II V",
        "verse_melody": ["F#5/2 A5/1 D6/1", "C#6/1.5 B5/0.5 F#5/2", "G5/1 B5/1 D6/1 B5/1", "A5/3 r/1",
                         "F#5/1 A5/1 D6/1.5 E6/0.5", "C#6/2 A5/1 F#5/1", "G5/1.5 A5/0.5 B5/1 D6/1",
                         "E5/2 C#5/1 A4/1"],
        "bridge_melody": ["E5/1 G5/1 B5/1 E6/1", "D6/1.5 B5/0.5 G5/2", "F#5/1 A5/1 D6/2", "C#6/1.5 B5/0.5 A5/2",
                          "B5/1 D6/1 F#6/1.5 E6/0.5", "D6/1.5 B5/0.5 G5/2", "E5/1 G5/1 B5/1 D6/1",
                          "C#6/2 E6/2"],
        "bass_pattern": bass_gentle,
        "broken_order": [0, 1, 2, 3, 0, 1, 2, 3, 2, 1, 0, 1],
    },
}


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name, song in SONGS.items():
        write_midi(out / f"{name}.mid", song["tempo"], arrange(song))
        print(name)


if __name__ == "__main__":
    main()
