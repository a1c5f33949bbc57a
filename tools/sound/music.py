"""Three tunes that loop without a seam.

A score lists its bars as (chord, melody). A melody has one word for each eighth note: a note's name,
"-" to hold the note before, or "." for a rest.
"""

from .synth import Track, bass, bell, clap, flute, kick, marimba, pad, pitch, pluck, shaker, wood

# Name -> the bass note, then the notes of the accompaniment.
CHORDS = {
    "C": "C3 G3 C4 E4",
    "Dm": "D3 A3 D4 F4",
    "Em": "E3 G3 B3 E4",
    "F": "F2 A3 C4 F4",
    "G": "G2 G3 B3 D4",
    "Am": "A2 A3 C4 E4",
}

PICNIC = [
    ("C", "E5 . G5 E5 C5 . D5 E5"), ("Am", "C5 . A4 C5 E5 - . ."),
    ("F", "F5 . A5 F5 C5 . D5 F5"), ("G", "D5 . B4 D5 G5 - . ."),
    ("C", "E5 . G5 E5 C5 . D5 E5"), ("Am", "A5 . G5 E5 C5 - . E5"),
    ("G", "D5 . G5 F5 D5 . B4 D5"), ("C", "C5 - . . . . E5 G5"),
    ("F", "A5 - . A5 G5 F5 . A5"), ("C", "G5 - . E5 C5 - . ."),
    ("Dm", "F5 - . F5 E5 D5 . F5"), ("Am", "E5 - . C5 A4 - . ."),
    ("F", "A4 C5 F5 A5 C6 - A5 ."), ("C", "G5 . E5 G5 C5 - . E5"),
    ("Dm", "D5 . F5 A5 F5 . E5 D5"), ("G", "D5 - . . G4 A4 B4 D5"),
]

LANTERNS = [
    ("C", "G5 - - - E5 G5"), ("Em", "B5 - - - G5 -"), ("F", "A5 - G5 - F5 -"), ("C", "E5 - - - . ."),
    ("Dm", "F5 - - - D5 F5"), ("Am", "E5 - C5 - A4 -"), ("F", "C5 - F5 - E5 -"), ("G", "D5 - - - . ."),
    ("C", "G5 - - - E5 G5"), ("Em", "B5 - - - G5 B5"), ("F", "C6 - A5 - F5 -"), ("C", "G5 - - - . ."),
    ("Am", "A5 - E5 - C5 -"), ("Dm", "D5 - F5 - A5 -"), ("G", "G5 - - F5 D5 B4"), ("C", "C5 - - - . ."),
]

CARAVAN = [
    ("Am", "A4 - . C5 E5 - D5 C5"), ("G", "D5 - . B4 G4 - . ."),
    ("F", "A4 - . C5 F5 - E5 C5"), ("C", "E5 - - - . . . ."),
    ("Am", "A4 - . C5 E5 - G5 E5"), ("G", "D5 - . E5 D5 - B4 ."),
    ("F", "C5 - . A4 C5 - D5 C5"), ("Am", "A4 - - - . . . ."),
    ("F", "A5 - - G5 F5 - C5 ."), ("C", "E5 - G5 - E5 - . ."),
    ("Dm", "F5 - - E5 D5 - A4 ."), ("Am", "C5 - E5 - C5 - . ."),
    ("F", "A4 . C5 . F5 - A5 ."), ("G", "G5 - - E5 D5 - B4 ."),
    ("Am", "C5 - E5 D5 C5 - A4 ."), ("Em", "B4 - - - . . G4 ."),
]


class Band:
    """Lays a score on a looping track. Time is counted in eighth notes from the start."""

    def __init__(self, score, beats_per_minute, swing=0):
        self.score = score
        self.eighths_per_bar = len(score[0][1].split())
        self.eighth = 30 / beats_per_minute
        self.swing = swing
        self.track = Track(len(score) * self.eighths_per_bar * self.eighth, looping=True)

    def hit(self, when, sound, gain):
        """Off-beat sounds come a little late and a little softer."""
        off_beat = when % 2
        self.track.add((when + self.swing * off_beat) * self.eighth, sound, gain * (1 - 0.18 * off_beat))

    def play(self, when, instrument, note, eighths, gain):
        self.hit(when, instrument(note, eighths * self.eighth), gain)

    def strum(self, when, notes, eighths, gain):
        for string, note in enumerate(notes):
            self.hit(when + 0.05 * string, pluck(note, eighths * self.eighth), gain)

    def bars(self):
        """(start, bass note, notes of the accompaniment) of each bar."""
        for index, (chord, _) in enumerate(self.score):
            root, *notes = map(pitch, CHORDS[chord].split())
            yield index * self.eighths_per_bar, root, notes

    def melody(self, instrument, gain, from_bar=0, transpose=0):
        words = " ".join(tune for _, tune in self.score).split()
        for when in range(from_bar * self.eighths_per_bar, len(words)):
            if words[when] in ("-", "."):
                continue
            held = 1
            while words[(when + held) % len(words)] == "-":
                held += 1
            self.play(when, instrument, pitch(words[when]) + transpose, held, gain)


def picnic():
    """A skipping marimba over off-beat strums."""
    band = Band(PICNIC, 108, swing=0.22)
    band.melody(marimba, 0.7)
    band.melody(bell, 0.09, from_bar=8, transpose=12)
    for start, root, notes in band.bars():
        band.play(start, bass, root, 3, 0.45)
        band.play(start + 4, bass, root + 7, 2, 0.35)
        for step in (2, 5, 6):
            band.strum(start + step, notes, 0.7, 0.14)
        for step in range(8):
            band.hit(start + step, shaker(step), 0.025)
    return band.track.mixed(0.22)


def lanterns():
    """A slow music-box waltz."""
    band = Band(LANTERNS, 84)
    band.melody(bell, 0.55)
    band.melody(flute, 0.16, from_bar=8, transpose=-12)
    for start, root, notes in band.bars():
        band.play(start, bass, root, 5, 0.35)
        for step, voice in enumerate((0, 1, 2, 1, 2), start=1):
            band.play(start + step, pluck, notes[voice], 2, 0.18)
        for note in notes:
            band.play(start, pad, note, 6, 0.06)
    return band.track.mixed(0.35)


def caravan():
    """A flute in the minor over hand drums, three, three and two."""
    band = Band(CARAVAN, 116)
    band.melody(flute, 0.5)
    band.melody(pluck, 0.16, from_bar=8)
    for start, root, notes in band.bars():
        for step, interval, eighths in [(0, 0, 2.5), (3, 7, 2), (6, 0, 1.5)]:
            band.play(start + step, bass, root + interval, eighths, 0.4)
        for step, voice in [(1, 0), (2, 2), (4, 1), (5, 2), (7, 1)]:
            band.play(start + step, marimba, notes[voice], 1, 0.24)
        for step in (0, 4):
            band.hit(start + step, kick(), 0.3)
            band.hit(start + step + 2, shaker(step), 0.04)
        band.hit(start + 3, wood(pitch("A4"), 0.08), 0.2)
        band.hit(start + 6, clap(start), 0.06)
    return band.track.mixed(0.22)


# File -> (tune, loudness in dB). The game plays music at 0.3 of this, well under the effects.
LOOPS = {
    "Music/Loop_1": (picnic, -13),
    "Music/Loop_2": (lanterns, -13),
    "Music/Loop_3": (caravan, -13),
}
