"""Pipquest's dots and the badges of its three styles."""

from .motifs import BOLT, glow, medallion, shine, sparkle
from .palette import BLUE, GREEN, ORANGE, PLAYERS, PURPLE, RED, WHITE, YELLOW
from .pieces import pawn
from .svg import Sprite, ball, blob, circle, edge, group, line, lit, path

DOTS = {"Green": GREEN, "Purple": PURPLE, "Orange": ORANGE, "Yellow": YELLOW}


def dot(tone, x=0, y=0, radius=42):
    return group(circle(0, 0, 42, ball(tone)),
                 line("M-16 31A35 35 0 0 0 30 18", tone.light, 4, opacity=0.55),
                 shine(-14, -23, 14, 8, opacity=0.7), shine(-28, -7, 3.5, 3.5, opacity=0.55),
                 at=(x, y), scale=radius / 42)


def classic_badge():
    places = [(-16, -19), (16, -19), (21, 16), (-21, 16)]
    pawns = (pawn(tone, x, y, 0.68) for tone, (x, y) in zip(PLAYERS.values(), places))
    return medallion(65, PURPLE) + "".join(pawns)


def fast_forward_badge():
    arrows = "M-30-22L-3 0L-30 22ZM8-22L35 0L8 22Z"
    return medallion(65, BLUE) + group(blob(arrows, BLUE.dark, 10), at=(3, 4)) + group(blob(arrows, WHITE, 10), at=(3, 0))


def super_fast_badge():
    bolt = path(BOLT, WHITE, **edge(WHITE, 9)) + path(BOLT, lit(YELLOW), **edge(YELLOW.base, 3))
    return medallion(65, RED) + group(bolt, scale=1.15, turn=6) + sparkle(-32, -24, 9) + sparkle(33, 22, 7)


def sprites():
    for name, tone in DOTS.items():
        yield Sprite(f"Dot_{name}", 88, 88, dot(tone))
    yield Sprite("DotGlow", 130, 130, glow(65, WHITE))
    yield Sprite("Classic_Mode", 140, 140, classic_badge())
    yield Sprite("FastForward_Mode", 140, 140, fast_forward_badge())
    yield Sprite("SuperFast_mode", 140, 140, super_fast_badge())
