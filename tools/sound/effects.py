"""The short sounds. The tuned ones are in C, like the music, so that they agree when they overlap."""

import numpy as np

from .synth import Track, bass, bell, clap, clock, faded, glide, horn, marimba, noise, pitch, pluck, wood


def slide(first, last, seconds, wobble=0):
    """A slide whistle from one named note to another, trembling by `wobble` semitones."""
    t = clock(seconds)
    notes = np.linspace(pitch(first), pitch(last), len(t)) + wobble * np.sin(2 * np.pi * 11 * t)
    return faded(glide(notes), 0.012, seconds / 3)


def bubble(name, seconds):
    """A pop that swoops up into its note."""
    t = clock(seconds)
    return faded(glide(pitch(name) - 7 * np.exp(-t / 0.007)) * np.exp(-4 * t / seconds), 0.002, seconds / 4)


def move_token():
    # Shorter than a step of the walk, so that steps never pile up.
    return bubble("G5", 0.09) + 0.6 * wood(pitch("G4"), 0.09)


def roll_dice():
    track = Track(0.36)
    bounces = [(0, 84, 0.8), (0.035, 91, 0.5), (0.08, 81, 0.9), (0.115, 88, 0.55), (0.165, 86, 0.8),
               (0.215, 79, 0.7), (0.255, 84, 0.5), (0.285, 88, 0.35)]
    for seed, (start, note, gain) in enumerate(bounces):
        track.add(start, wood(note, 0.04), gain)
        track.add(start, wood(55, 0.06), gain * 0.45)
        track.add(start, clap(seed), gain * 0.16)
    return track.mixed(0.08)


def safe_tile():
    track = Track(0.7)
    track.run(0, bell, "G5 C6 G6", 0.07)
    return track.mixed()


def token_finished():
    track = Track(1.2)
    track.run(0, marimba, "C5 E5 G5 C6", 0.08)
    track.chord(0.34, bell, "G5 C6 E6", 0.3, 0.55)
    return track.mixed(0.2)


def go_home():
    track = Track(0.9)
    track.add(0, wood(pitch("C4"), 0.14), 1.3)
    track.add(0, clap(1), 0.25)
    track.add(0.05, slide("C6", "C4", 0.65, wobble=0.5), 0.5)
    track.add(0.66, bubble("C4", 0.16), 0.9)
    return track.mixed(0.1)


def full_finished():
    track = Track(2.4)
    track.run(0, horn, "G4 C5 E5", 0.13)
    for start, names, seconds in [(0.39, "E5 G5", 0.22), (0.65, "C5 E5", 0.1), (0.78, "C5 E5 G5", 0.9)]:
        track.chord(start, horn, names, seconds, 0.6)
    track.chord(0.78, bass, "C3", 1, 0.6)
    track.run(0.85, bell, "C6 E6 G6 C7", 0.09, 0.3)
    return track.mixed(0.25)


def ladder_up():
    track = Track(1.2)
    track.run(0, marimba, "C4 E4 G4 A4 C5 E5 G5 A5", 0.075)
    track.chord(0.6, bell, "C6 E6", 0.1, 0.6)
    return track.mixed()


def snake_bite():
    track = Track(0.7)
    track.add(0, faded(noise(0.32, 3500, 6500, seed=2), 0.08, 0.18), 0.22)
    track.add(0.22, wood(pitch("G4"), 0.08))
    track.add(0.25, slide("G5", "G4", 0.4, wobble=1.2), 0.5)
    return track.mixed(0.1)


def snake_tail():
    track = Track(0.65)
    t = clock(0.5)
    spring = pitch("C4") + 5 * np.sin(2 * np.pi * 13 * t) * np.exp(-t / 0.16)
    track.add(0, bubble("C5", 0.1), 0.8)
    track.add(0.04, faded(glide(spring, (1, 0.5, 0.25, 0.1)) * np.exp(-t / 0.17)))
    return track.mixed(0.1)


def tap():
    return bubble("C6", 0.06) + 0.7 * wood(pitch("C5"), 0.06)


def correct():
    track = Track(0.65)
    track.run(0, bell, "E5 C6", 0.1)
    return track.mixed()


def incorrect():
    track = Track(0.55)
    track.run(0, pluck, "E4 C4", 0.16)
    track.run(0, marimba, "E3 C3", 0.16, 0.4)
    return track.mixed(0.1)


def winning():
    track = Track(3)
    for start, names, root in [(0, "C5 E5 G5", "C3"), (0.39, "C5 F5 A5", "F3"), (0.78, "D5 G5 B5", "G3")]:
        track.run(start, marimba, names, 0.13, 0.8)
        track.run(start, horn, names, 0.13, 0.5)
        track.chord(start, bass, root, 0.35, 0.6)
    track.chord(1.17, horn, "E5 G5 C6", 1, 0.5)
    track.chord(1.17, bass, "C3", 1.2, 0.7)
    track.run(1.25, bell, "G6 E6 C6 E6 G6 C7", 0.1, 0.25)
    return track.mixed(0.25)


def cheer():
    track = Track(2.4)
    chance = np.random.RandomState(3)
    for seed, start in enumerate(chance.triangular(0, 0.5, 2.2, 170)):
        track.add(start, clap(seed), chance.uniform(0.08, 0.22))
    track.add(0.15, slide("G5", "G6", 0.22), 0.2)
    track.add(0.45, slide("C6", "C7", 0.3, wobble=0.3), 0.15)
    track.run(0, bell, "C5 E5 G5 C6 E6", 0.07, 0.4)
    return track.mixed(0.4)


# File -> (sound, loudness in dB). The more often a sound is heard, the quieter it is.
CLIPS = {
    "Audio/Move_Token": (move_token, -21),
    "Audio/Roll_Dice": (roll_dice, -19),
    "Audio/Reach_To_Safe_Tile": (safe_tile, -18),
    "Audio/Token_Finished": (token_finished, -15),
    "Audio/Go_To_Home": (go_home, -17),
    "Audio/Full_Finished": (full_finished, -14),
    "Audio/Ladders-Up": (ladder_up, -16),
    "Audio/Snake_Kill_You_Head": (snake_bite, -17),
    "Audio/Snake_Kill_You_Tell": (snake_tail, -16),
    "Ui/Tap": (tap, -22),
    "Ui/Correct": (correct, -17),
    "Ui/Incorrect": (incorrect, -17),
    "Ui/Winning": (winning, -14),
    "Ui/Cheer": (cheer, -16),
}
