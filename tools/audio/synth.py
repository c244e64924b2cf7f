#!/usr/bin/env python3
"""Tundrel's sound-effect synthesiser.

Reads effect designs from a text file and writes each effect as a 16-bit
stereo WAV at 44.1 kHz. Only the standard library is used.

    tools/audio/synth.py assets/audio/effects.txt assets/audio/fx [NAME...]

The design file: '#' starts a comment; a line 'effect NAME key=value...'
starts an effect; each indented line under it is a layer added into it:

    effect star peak=-9 room=0.2 length=0.9
      tone at=0 f=0:1568 harm=1,0.25 env=0:0,0.003:1 exp=0.25 gain=1 pan=0

Effect keys: peak (dBFS the finished effect is scaled to), length (seconds),
room (0-1, a small reverb's wet share), highpass (Hz, removes rumble and DC).
Layer kinds: 'tone' (a pitched voice) and 'noise' (filtered noise).
Layer keys:
  at        seconds into the effect the layer starts
  f         tone: pitch contour, 'time:hertz,time:hertz,...' (linear between)
  harm      tone: partial amplitudes, 1st (the pitch), 2nd, ... ('1' a sine)
  ratio     tone: the partials' spacing (1 harmonic; 2.76 gives a bell)
  vib       tone: vibrato 'rate_hz:depth_semitones'
  env       amplitude contour 'time:level,...' (linear between; 0 after the last)
  exp       seconds of an exponential decay applied over the contour
  filter    noise: lp, bp or hp
  cut       noise: filter cutoff contour 'time:hertz,...'
  q         noise: filter resonance (0.5 gentle, 5 sharp)
  grain     noise: crackle, bursts per second (0: continuous)
  gain      the layer's level
  pan       -1 left .. +1 right
  seed      noise: its own random sequence
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 44100


def parse_contour(text):
    points = []
    for pair in text.split(","):
        t, v = pair.split(":")
        points.append((float(t), float(v)))
    points.sort()
    return points


def contour_sampler(points, hold_last=True):
    """A function of time along a piecewise-linear contour, cheap in a loop."""
    times = [p[0] for p in points]
    values = [p[1] for p in points]
    state = {"i": 0}

    def at(t):
        i = state["i"]
        while i + 1 < len(times) and t >= times[i + 1]:
            i += 1
        state["i"] = i
        if t <= times[0]:
            return values[0]
        if i + 1 >= len(times):
            return values[-1] if hold_last else 0.0
        t0, t1 = times[i], times[i + 1]
        f = (t - t0) / (t1 - t0) if t1 > t0 else 1.0
        return values[i] + (values[i + 1] - values[i]) * f

    return at


def layer_length(keys):
    env = parse_contour(keys.get("env", "0:1,1:1"))
    return env[-1][0]


def render_tone(keys, n):
    pitch = contour_sampler(parse_contour(keys.get("f", "0:440")))
    env = contour_sampler(parse_contour(keys.get("env", "0:1,1:1")), hold_last=False)
    harm = [float(a) for a in keys.get("harm", "1").split(",")]
    ratio = float(keys.get("ratio", "1"))
    decay = float(keys.get("exp", "0"))
    vib_rate, vib_depth = (float(x) for x in keys.get("vib", "0:0").split(":"))
    out = [0.0] * n
    phase = 0.0
    two_pi = 2 * math.pi
    norm = 1.0 / sum(abs(a) for a in harm)
    for i in range(n):
        t = i / RATE
        f = pitch(t)
        if vib_depth:
            f *= 2 ** (vib_depth / 12 * math.sin(two_pi * vib_rate * t))
        phase += f / RATE
        if phase > 1e6:
            phase -= int(phase)
        level = env(t)
        if decay:
            level *= math.exp(-t / decay)
        if level == 0:
            continue
        s = 0.0
        for k, a in enumerate(harm):
            partial = 1 + k * ratio if ratio != 1 else k + 1
            if f * partial >= 18000:
                break
            s += a * math.sin(two_pi * phase * partial)
        out[i] = s * norm * level
    return out


def render_noise(keys, n):
    rng = random.Random(int(keys.get("seed", "1")))
    env = contour_sampler(parse_contour(keys.get("env", "0:1,1:1")), hold_last=False)
    cut = contour_sampler(parse_contour(keys.get("cut", "0:2000")))
    kind = keys.get("filter", "lp")
    q = max(0.3, float(keys.get("q", "0.7")))
    decay = float(keys.get("exp", "0"))
    grain = float(keys.get("grain", "0"))
    damping = 1.0 / q
    # A state-variable filter in its trapezoidal form: stable at any cutoff.
    ic1 = ic2 = 0.0
    gate_left = 0
    out = [0.0] * n
    for i in range(n):
        t = i / RATE
        x = rng.uniform(-1, 1)
        if grain:
            if gate_left <= 0 and rng.random() < grain / RATE:
                gate_left = int(RATE * rng.uniform(0.002, 0.009))
            x = x * 1.8 if gate_left > 0 else x * 0.08
            gate_left -= 1
        g = math.tan(math.pi * min(cut(t), RATE * 0.45) / RATE)
        a1 = 1 / (1 + g * (g + damping))
        a2 = g * a1
        v3 = x - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + g * a2 * v3
        ic1 = 2 * v1 - ic1
        ic2 = 2 * v2 - ic2
        y = v2 if kind == "lp" else v1 if kind == "bp" else x - damping * v1 - v2
        level = env(t)
        if decay:
            level *= math.exp(-t / decay)
        out[i] = y * level
    return out


def reverb(left, right, wet):
    """A small room: four combs and two all-passes per ear, a little apart."""
    def room(signal, spread):
        combs = [int(d * RATE) + spread for d in (0.0297, 0.0371, 0.0411, 0.0437)]
        feedback = 0.72
        out = [0.0] * len(signal)
        for delay in combs:
            buf = [0.0] * delay
            j = 0
            damp = 0.0
            for i, x in enumerate(signal):
                y = buf[j]
                damp = y * 0.6 + damp * 0.4
                buf[j] = x + damp * feedback
                j = (j + 1) % delay
                out[i] += y * 0.25
        for delay in (int(0.005 * RATE) + spread, int(0.0017 * RATE)):
            buf = [0.0] * delay
            j = 0
            for i, x in enumerate(out):
                b = buf[j]
                y = -x + b
                buf[j] = x + b * 0.5
                j = (j + 1) % delay
                out[i] = y
        return out

    wl = room(left, 0)
    wr = room(right, 23)
    return ([d + w * wet for d, w in zip(left, wl)], [d + w * wet for d, w in zip(right, wr)])


def highpass(signal, hertz):
    a = math.exp(-2 * math.pi * hertz / RATE)
    out = [0.0] * len(signal)
    prev_x = prev_y = 0.0
    for i, x in enumerate(signal):
        prev_y = a * (prev_y + x - prev_x)
        prev_x = x
        out[i] = prev_y
    return out


def render_effect(keys, layers):
    length = float(keys.get("length", "0"))
    if not length:
        length = max(float(l.get("at", "0")) + layer_length(l) for _, l in layers) + 0.05
    n = int(length * RATE)
    left = [0.0] * n
    right = [0.0] * n
    for kind, lkeys in layers:
        start = int(float(lkeys.get("at", "0")) * RATE)
        count = min(n - start, int(layer_length(lkeys) * RATE) + 1)
        if count <= 0:
            continue
        voice = render_tone(lkeys, count) if kind == "tone" else render_noise(lkeys, count)
        gain = float(lkeys.get("gain", "1"))
        pan = float(lkeys.get("pan", "0"))
        gl = gain * (1 - pan if pan > 0 else 1)
        gr = gain * (1 + pan if pan < 0 else 1)
        for i, s in enumerate(voice):
            left[start + i] += s * gl
            right[start + i] += s * gr
    wet = float(keys.get("room", "0"))
    if wet:
        left, right = reverb(left, right, wet)
    cutoff = float(keys.get("highpass", "25"))
    left, right = highpass(left, cutoff), highpass(right, cutoff)
    # A few milliseconds in and out, so the clip starts and ends on silence.
    edge_in, edge_out = int(0.0015 * RATE), int(0.01 * RATE)
    for i in range(min(edge_in, n)):
        g = i / edge_in
        left[i] *= g
        right[i] *= g
    for i in range(min(edge_out, n)):
        g = i / edge_out
        left[n - 1 - i] *= g
        right[n - 1 - i] *= g
    peak = max(max(abs(s) for s in left), max(abs(s) for s in right), 1e-9)
    scale = 10 ** (float(keys.get("peak", "-6")) / 20) / peak
    return [s * scale for s in left], [s * scale for s in right]


def write_wav(path, left, right):
    frames = bytearray()
    for l, r in zip(left, right):
        frames += struct.pack("<hh", round(max(-1, min(1, l)) * 32767), round(max(-1, min(1, r)) * 32767))
    with wave.open(str(path), "wb") as out:
        out.setnchannels(2)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


def parse_keys(words, line_number):
    keys = {}
    for word in words:
        if "=" not in word:
            sys.exit(f"line {line_number}: '{word}' is not key=value")
        key, value = word.split("=", 1)
        keys[key] = value
    return keys


def read_designs(path):
    effects = []
    for number, raw in enumerate(Path(path).read_text().splitlines(), 1):
        line = raw.split("#", 1)[0].rstrip()
        if not line.strip():
            continue
        words = line.split()
        if not raw[0].isspace():
            if words[0] != "effect" or len(words) < 2:
                sys.exit(f"line {number}: expected 'effect NAME ...'")
            effects.append((words[1], parse_keys(words[2:], number), []))
        else:
            if not effects or words[0] not in ("tone", "noise"):
                sys.exit(f"line {number}: expected a 'tone' or 'noise' layer under an effect")
            effects[-1][2].append((words[0], parse_keys(words[1:], number)))
    return effects


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    designs, out_dir = sys.argv[1], Path(sys.argv[2])
    wanted = set(sys.argv[3:])
    out_dir.mkdir(parents=True, exist_ok=True)
    for name, keys, layers in read_designs(designs):
        if wanted and name not in wanted:
            continue
        left, right = render_effect(keys, layers)
        write_wav(out_dir / f"{name}.wav", left, right)
        print(f"{name}: {len(left) / RATE:.2f} s")


if __name__ == "__main__":
    main()
