#!/usr/bin/env python3
"""Writes the game's seven library sounds as small WAV files (44.1 kHz, mono, 16 bit).

Every sound is synthesised here from sines, a plucked string and seeded noise, so running
this again gives the same files. Usage: make_sounds.py [OUTPUT_DIR] (default: assets/sounds).
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 44100
PEAK = 0.6  # loud enough to hear, soft enough to stack several at once


def seconds(duration):
    return int(duration * RATE)


def envelope(i, attack, decay):
    """A quick linear attack, then an exponential decay with time constant `decay`."""
    t = i / RATE
    rise = min(1.0, t / attack) if attack > 0 else 1.0
    return rise * math.exp(-t / decay)


def tone(frequency, duration, attack=0.005, decay=0.1, partials=((1, 1.0),), glide_to=None):
    """A sum of sine partials, optionally gliding in pitch from start to end."""
    count = seconds(duration)
    out = [0.0] * count
    phase = 0.0
    for i in range(count):
        progress = i / count
        f = frequency if glide_to is None else frequency * (glide_to / frequency) ** progress
        phase += 2 * math.pi * f / RATE
        value = sum(weight * math.sin(phase * multiple) for multiple, weight in partials)
        out[i] = value * envelope(i, attack, decay)
    return out


def pluck(frequency, duration, seed):
    """A plucked string (Karplus-Strong) from seeded noise, so it is the same every run."""
    rng = random.Random(seed)
    period = int(RATE / frequency)
    ring = smooth([rng.uniform(-1, 1) for _ in range(period)], 0.5)
    out = []
    for i in range(seconds(duration)):
        current = ring[i % period]
        following = ring[(i + 1) % period]
        ring[i % period] = 0.996 * 0.5 * (current + following)
        out.append(current * envelope(i, 0.001, duration / 2.5))
    return out


def noise(duration, seed, decay):
    rng = random.Random(seed)
    return [rng.uniform(-1, 1) * envelope(i, 0.0005, decay) for i in range(seconds(duration))]


def mix(length, *placed):
    """Adds (start_seconds, samples, gain) parts into one buffer of `length` seconds."""
    out = [0.0] * seconds(length)
    for start, samples, gain in placed:
        offset = seconds(start)
        for i, value in enumerate(samples):
            if offset + i < len(out):
                out[offset + i] += value * gain
    return out


def fade_out(samples, duration=0.01):
    """Ends every sound at silence, so it never clicks when it stops."""
    tail = min(len(samples), seconds(duration))
    for i in range(tail):
        samples[len(samples) - tail + i] *= 1 - (i + 1) / tail
    return samples


def smooth(samples, amount):
    """A one-pole low-pass filter: takes the edge off noise and buzz."""
    out, previous = [], 0.0
    for value in samples:
        previous += amount * (value - previous)
        out.append(previous)
    return out


BELL = ((1, 1.0), (2, 0.25), (3.01, 0.1))
BUZZ = tuple((n, 1.0 / n) for n in range(1, 9, 2))  # odd harmonics: a soft square


def button():
    return tone(660, 0.09, attack=0.004, decay=0.03, partials=((1, 1.0), (2, 0.2)), glide_to=590)


def click():
    return mix(0.03, (0, noise(0.03, seed=7, decay=0.004), 0.5),
               (0, tone(2200, 0.03, attack=0.0005, decay=0.005), 0.7))


def collect():
    return mix(0.42, (0, tone(1046.5, 0.2, decay=0.07, partials=BELL), 1.0),
               (0.09, tone(1568.0, 0.33, decay=0.12, partials=BELL), 1.0))


def catch():
    return pluck(392.0, 0.3, seed=11)


def drop():
    thump = tone(150, 0.22, attack=0.002, decay=0.06, glide_to=50)
    return mix(0.22, (0, thump, 1.0), (0, smooth(noise(0.05, seed=3, decay=0.012), 0.2), 0.6))


def dropfail():
    first = smooth(tone(311.1, 0.16, attack=0.005, decay=0.09, partials=BUZZ), 0.35)
    second = smooth(tone(233.1, 0.24, attack=0.005, decay=0.1, partials=BUZZ, glide_to=207.7), 0.35)
    return mix(0.38, (0, first, 1.0), (0.14, second, 1.0))


def win():
    notes = (523.25, 659.25, 783.99, 1046.5)
    parts = [(0.1 * k, tone(f, 0.55 - 0.1 * k + 0.15, decay=0.16, partials=BELL), 0.8)
             for k, f in enumerate(notes)]
    return mix(0.75, *parts)


SOUNDS = {
    "button": button,
    "click": click,
    "collect": collect,
    "catch": catch,
    "drop": drop,
    "dropfail": dropfail,
    "win": win,
}


def write(path, samples):
    samples = fade_out(samples)
    loudest = max(abs(v) for v in samples) or 1.0
    frames = b"".join(struct.pack("<h", int(v / loudest * PEAK * 32767)) for v in samples)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    root = Path(__file__).resolve().parents[2]
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "assets" / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    for name, make in SOUNDS.items():
        write(folder / f"{name}.wav", make())
        print(f"wrote {folder / (name + '.wav')}")


if __name__ == "__main__":
    main()
