#!/usr/bin/env python3
"""Synthesises the game's sounds and music into assets/resources/Sounds/ and prints their levels.

Needs the Debian packages python3-numpy and vorbis-tools. The results are committed, so building and
playing need neither. Every run writes the same bytes.
"""

import subprocess
import sys
from pathlib import Path

import numpy as np

from sound import effects, music
from sound.synth import RATE, decibels, loudness, rms

SOUNDS = Path(__file__).resolve().parent.parent / "assets" / "resources" / "Sounds"
FULL_SCALE = 32767
PEAK_CEILING_DB = -3  # Leaves room for the encoder's overshoot and for sounds that overlap.
QUALITY = "4"


def at_level(samples, level_db):
    """The samples at the given loudness, or as near as the peak ceiling allows."""
    gain_db = min(level_db - decibels(loudness(samples)), PEAK_CEILING_DB - decibels(np.abs(samples).max()))
    return samples * 10 ** (gain_db / 20)


def encode(samples, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = np.round(samples * FULL_SCALE).astype("<i2").tobytes()
    subprocess.run(["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--serial=1",
                    "--quality", QUALITY, "--output", path, "-"], input=pcm, check=True)


def decode(path):
    pcm = subprocess.run(["oggdec", "--quiet", "--raw", "--output", "-", path], capture_output=True, check=True)
    return np.frombuffer(pcm.stdout, "<i2") / FULL_SCALE


def main():
    print(f"{'':28}seconds  peak dB  RMS dB  loudest 0.1 s     kB")
    for name, (synthesise, level_db) in (effects.CLIPS | music.LOOPS).items():
        path = SOUNDS / f"{name}.ogg"
        encode(at_level(synthesise(), level_db), path)
        heard = decode(path)
        peak = np.abs(heard).max()
        print(f"{name:28}{len(heard) / RATE:7.2f}{decibels(peak):9.1f}{decibels(rms(heard)):8.1f}"
              f"{decibels(loudness(heard)):15.1f}{path.stat().st_size / 1000:7.1f}")
        if peak >= 1:
            sys.exit(f"{name} clips")


if __name__ == "__main__":
    main()
