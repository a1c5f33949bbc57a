"""Instruments and a mixing desk. A sound is an array of mono samples; a pitch is a MIDI number."""

import numpy as np

RATE = 44100
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def pitch(name):
    """The MIDI number of a note such as "C5", "F#4" or "Bb3"."""
    return 12 * (int(name[-1]) + 1) + _SEMITONES[name[0]] + _ACCIDENTALS[name[1:-1]]


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def clock(seconds):
    """The time of each sample of a sound that long."""
    return np.arange(round(seconds * RATE)) / RATE


def decibels(amplitude):
    return 20 * np.log10(amplitude)


def rms(samples):
    return np.sqrt(np.mean(samples ** 2))


def loudness(samples):
    """The RMS of the loudest tenth of a second, which compares clicks and tunes fairly."""
    window = RATE // 10
    energy = np.cumsum(np.pad(samples, window) ** 2)
    return np.sqrt((energy[window:] - energy[:-window]).max() / window)


def faded(samples, attack=0.003, release=0.03):
    """The samples eased in and out, so that neither end clicks."""
    t = np.arange(len(samples)) / RATE
    ramp = np.minimum(1, np.minimum(t / attack, t[::-1] / release))
    return samples * np.sin(ramp * np.pi / 2) ** 2


def noise(seconds, low, high, seed):
    """Noise of RMS 1 between two frequencies, with gentle slopes."""
    white = np.random.RandomState(seed).standard_normal(round(seconds * RATE))
    frequency = np.fft.rfftfreq(len(white), 1 / RATE)
    band = frequency ** 2 / (frequency ** 2 + low ** 2) / (1 + (frequency / high) ** 4)
    samples = np.fft.irfft(np.fft.rfft(white) * band, len(white))
    return samples / rms(samples)


# Instruments: each takes a pitch and how long the note is held.

def _struck(note, seconds, partials, attack=0.002):
    """Partials (frequency ratio, strength, decay in seconds) that ring and die away."""
    t = clock(seconds)
    samples = sum(strength * np.sin(2 * np.pi * hertz(note) * ratio * t) * np.exp(-t / decay)
                  for ratio, strength, decay in partials if hertz(note) * ratio < RATE / 4)
    return faded(samples, attack, min(0.12, seconds / 3))


def marimba(note, seconds):
    return _struck(note, seconds + 0.4, [(1, 1, 0.22), (2, 0.08, 0.12), (4, 0.22, 0.045), (10, 0.03, 0.012)])


def bell(note, seconds):
    return _struck(note, seconds + 0.7, [(1, 1, 0.42), (2, 0.25, 0.25), (3, 0.08, 0.14), (4, 0.07, 0.07)])


def pluck(note, seconds):
    return _struck(note, seconds + 0.15, [(n, n ** -1.5, 0.38 / n ** 0.8) for n in range(1, 9)], 0.003)


def bass(note, seconds):
    # The overtones carry the line on small loudspeakers.
    return _struck(note, seconds + 0.05, [(1, 1, 0.55), (2, 0.5, 0.3), (3, 0.2, 0.16), (4, 0.08, 0.1)], 0.008)


def wood(note, seconds):
    return _struck(note, seconds, [(1, 1, seconds / 4), (2.76, 0.3, seconds / 9), (5.4, 0.08, seconds / 16)], 0.001)


def glide(notes, overtones=(1, 0.2, 0.06)):
    """A steady tone that follows `notes`, one pitch for each sample."""
    phase = 2 * np.pi * np.cumsum(hertz(notes)) / RATE
    return sum(strength * np.sin(n * phase) for n, strength in enumerate(overtones, start=1))


def _blown(note, seconds, overtones):
    t = clock(seconds + 0.05)
    vibrato = 0.1 * np.sin(2 * np.pi * 5.2 * t) * np.minimum(1, t / 0.4)
    return faded(glide(note + vibrato, overtones) * (0.5 + 0.25 * np.exp(-t / 0.2)), 0.025, 0.09)


def flute(note, seconds):
    return _blown(note, seconds, (1, 0.18, 0.09, 0.02))


def horn(note, seconds):
    return _blown(note, seconds, (0.8, 0.5, 0.3, 0.15, 0.07, 0.03))


def pad(note, seconds):
    t = clock(seconds + 0.4)
    voices = sum(glide(np.full(len(t), note + detune), (strength, strength / 4))
                 for detune, strength in [(-0.05, 0.2), (0, 0.6), (0.06, 0.2)])
    return faded(voices, 0.35, 0.6)


def kick():
    t = clock(0.18)
    return faded(glide(33 + 16 * np.exp(-t / 0.025), (1,)) * np.exp(-t / 0.055))


def shaker(seed):
    return faded(noise(0.08, 4000, 8000, seed) * np.exp(-clock(0.08) / 0.02), 0.008)


def clap(seed):
    return faded(noise(0.09, 800, 2600, seed) * np.exp(-clock(0.09) / 0.016), 0.001)


class Track:
    """A stretch of time to lay sounds on. On a looping track, what runs off the end sounds at the start."""

    def __init__(self, seconds, looping=False):
        self.samples = np.zeros(round(seconds * RATE))
        self.looping = looping

    def add(self, start, sound, gain=1):
        places = round(start * RATE) + np.arange(len(sound))
        if self.looping:
            places %= len(self.samples)
        inside = places < len(self.samples)
        self.samples[places[inside]] += gain * sound[inside]

    def run(self, start, instrument, names, step, gain=1):
        """Plays the named notes one after another, `step` seconds apart."""
        for index, name in enumerate(names.split()):
            self.add(start + index * step, instrument(pitch(name), step), gain)

    def chord(self, start, instrument, names, seconds, gain=1):
        for name in names.split():
            self.add(start, instrument(pitch(name), seconds), gain)

    def mixed(self, reverb=0.15):
        """The finished sound, in a small room that is `reverb` times as loud as the sound itself."""
        t = clock(1.2)
        room = faded(noise(1.2, 300, 3500, seed=0) * np.exp(-t / 0.2), 0.025)
        length = len(self.samples) + (0 if self.looping else len(room))
        echo = np.fft.irfft(np.fft.rfft(self.samples, length) * np.fft.rfft(room, length), length)
        samples = self.samples + reverb * rms(self.samples) / rms(echo) * echo[:len(self.samples)]
        return samples if self.looping else faded(samples, 0.0005, len(samples) / RATE / 5)
