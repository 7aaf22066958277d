#!/usr/bin/env python3
"""Synthesise the game's four sound effects into data/.

thunk.wav     an object lands: a short, low thud
Bomb.wav      a bomb explodes: a rumbling noise burst that dies away
Elevator.wav  a ride in an elevator: a rising whoosh under a two-tone chime
Save.wav      a game was saved: a short, bright confirmation chime
Beep.wav      a move was refused: a short, plain beep

16-bit PCM, mono, 22050 Hz. The noise comes from a fixed-seed generator, so
every run writes byte-identical files.
"""

import math
import os
import struct
import wave

RATE = 22050
PEAK = 0.80  # normalise to about -2 dBFS: loud enough, never clipping
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")


class Noise:
    """Deterministic white noise in [-1, 1] (a 32-bit linear congruential generator)."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 0x7FFFFFFF - 1.0


def samples(seconds):
    return range(int(seconds * RATE))


def fade(signal, fade_in, fade_out):
    """Raised-cosine fades at both ends so the sound starts and stops without a click."""
    n = len(signal)
    a, b = int(fade_in * RATE), int(fade_out * RATE)
    for i in range(min(a, n)):
        signal[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(min(b, n)):
        signal[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    return signal


def low_pass(signal, cutoff, poles=2):
    """Cascaded one-pole low-pass filter; cutoff may be a number or a function of the sample index."""
    out, ys = [], [0.0] * poles
    for i, x in enumerate(signal):
        fc = cutoff(i) if callable(cutoff) else cutoff
        k = 1.0 - math.exp(-2.0 * math.pi * fc / RATE)
        for p in range(poles):
            ys[p] += k * (x - ys[p])
            x = ys[p]
        out.append(x)
    return out


def write_wav(name, signal):
    top = max(abs(s) for s in signal) or 1.0
    frames = b"".join(struct.pack("<h", int(round(s / top * PEAK * 32767))) for s in signal)
    with wave.open(os.path.join(DATA, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def glide_sine(freq_at, amp_at, seconds):
    """A sine whose frequency and amplitude follow the given functions of time."""
    out, phase = [], 0.0
    for i in samples(seconds):
        t = i / RATE
        phase += 2.0 * math.pi * freq_at(t) / RATE
        out.append(amp_at(t) * math.sin(phase))
    return out


def bell(freq, t, decay):
    """A soft bell partial mix: fundamental, octave and a quiet twelfth (silent before t = 0)."""
    if t < 0:
        return 0.0
    env = math.exp(-t / decay) * min(1.0, t / 0.004)  # 4 ms attack: no click at the onset
    return env * (math.sin(2 * math.pi * freq * t)
                  + 0.30 * math.sin(2 * math.pi * 2 * freq * t) * math.exp(-t / (decay * 0.5))
                  + 0.12 * math.sin(2 * math.pi * 3 * freq * t) * math.exp(-t / (decay * 0.3)))


def thunk():
    seconds = 0.15
    body = glide_sine(lambda t: 55 + 75 * math.exp(-t / 0.03),
                      lambda t: math.exp(-t / 0.045), seconds)
    noise = Noise(7)
    knock = low_pass([noise.next() * math.exp(-i / RATE / 0.012) for i in samples(seconds)], 900)
    return fade([b + 1.6 * k for b, k in zip(body, knock)], 0.002, 0.03)


def bomb():
    seconds = 0.6
    noise = Noise(1234)
    burst = [noise.next() for _ in samples(seconds)]
    # The crack is bright; the rumble after it darkens as it dies away.
    burst = low_pass(burst, lambda i: 300 + 3500 * math.exp(-i / RATE / 0.08))
    env = [(1 - math.exp(-(i / RATE) / 0.004)) * math.exp(-(i / RATE) / 0.16) for i in samples(seconds)]
    boom = glide_sine(lambda t: 40 + 50 * math.exp(-t / 0.1), lambda t: math.exp(-t / 0.2), seconds)
    return fade([2.2 * b * e + 0.8 * m for b, e, m in zip(burst, env, boom)], 0.003, 0.12)


def elevator():
    seconds = 0.4
    noise = Noise(99)
    # A whoosh: noise through a filter that opens as the car rises.
    whoosh = low_pass([noise.next() for _ in samples(seconds)],
                      lambda i: 300 + 1500 * (i / RATE / seconds))
    whoosh_env = [math.sin(math.pi * i / RATE / seconds) for i in samples(seconds)]
    tones = []
    for i in samples(seconds):
        t = i / RATE
        low = bell(659.25, t, 0.12)  # E5
        high = bell(987.77, t - 0.16, 0.14)  # B5
        tones.append(0.7 * low + 0.7 * high)
    return fade([1.6 * w * e + c for w, e, c in zip(whoosh, whoosh_env, tones)], 0.004, 0.05)


def save():
    seconds = 0.3
    notes = ((0.0, 1046.50), (0.07, 1318.51), (0.14, 1567.98))  # C6, E6, G6
    out = []
    for i in samples(seconds):
        t = i / RATE
        out.append(sum(bell(f, t - start, 0.10 if start < 0.14 else 0.09)
                       for start, f in notes))
    return fade(out, 0.003, 0.05)


def beep():
    seconds = 0.12
    # A plain tone with a little of its octave, so it cuts through without
    # sounding like the chimes.
    tone = [math.sin(2 * math.pi * 880 * i / RATE) + 0.25 * math.sin(2 * math.pi * 1760 * i / RATE)
            for i in samples(seconds)]
    return fade(tone, 0.005, 0.03)


def main():
    os.makedirs(DATA, exist_ok=True)
    for name, make in (("thunk.wav", thunk), ("Bomb.wav", bomb),
                       ("Elevator.wav", elevator), ("Save.wav", save),
                       ("Beep.wav", beep)):
        write_wav(name, make())
        print("wrote", os.path.normpath(os.path.join(DATA, name)))


if __name__ == "__main__":
    main()
