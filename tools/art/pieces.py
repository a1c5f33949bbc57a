"""The pawns and what marks them: badges, lives, rings, the turn arrow and the crowns."""

import math

from .motifs import HEART, NUMERALS, ground_shadow, shine, sparkle, sticker
from .palette import BLUE, BRONZE, GOLD, GREEN, PLAYERS, RED, SHADOW, SILVER, WHITE, YELLOW, mix
from .svg import (Sprite, ball, box, circle, edge, group, line, linear, lit, mirrored, number, path, radial,
                  ring)

PAWN = "M-23 16Q-23 4-10-12A17 17 0 1 1 10-12Q23 4 23 16C23 27-23 27-23 16Z"


def pawn(tone, x=0, y=0, scale=1, turn=0):
    """A pawn centred on (x, y); with its shadow it is 66 by 83 at scale 1."""
    flank = mix(tone.base, tone.dark, 0.5)
    body = linear((0, tone.base), (0.28, mix(tone.base, tone.light, 0.6)), (0.6, tone.base), (1, flank), x2=1, y2=0)
    figure = group(
        ground_shadow(0, 23, 33, 12),
        path(PAWN, WHITE, **edge(WHITE, 9)),
        path(PAWN, body),
        path("M-11-11Q0-16 11-11L13.5-7Q0-1-13.5-7Z", tone.dark, opacity=0.45),
        path("M-22.5 12C-14 20 14 20 22.5 12L23 16C23 27-23 27-23 16Z", tone.dark, opacity=0.35),
        circle(0, -25.75, 17, ball(tone)),
        path(PAWN, "none", **edge(tone.dark, 2.5)),
        shine(-6, -33, 6, 3.8, opacity=0.85),
        line("M-10 0Q-14 5-15.5 10", WHITE, 3, opacity=0.5),
        at=(0, 6.5))
    return group(figure, at=(x, y), scale=scale, turn=turn)


def badge(tone):
    return (circle(0, 0, 54, lit(tone))
            + circle(0, 0, 49, radial((0, tone.base), (1, tone.dark), cy=0.45, r=0.55))
            + pawn(tone, 0, 1, 1.05))


def life(tone):
    return group(sticker(HEART, tone, 2.3, 1.2), shine(-7, -6, 3.2, 2), at=(0, 0.5))


def dashed_ring():
    radius, dashes = 43, 10
    period = 2 * math.pi * radius / dashes
    return ring(0, 0, radius, WHITE, 8, stroke_linecap="round",
                stroke_dasharray=f"{number(period * 0.46)} {number(period * 0.54)}")


def turn_arrow():
    outline = ("M-31-4L-6-27Q2-33 2-23V-14H25Q33-14 33-6V6Q33 14 25 14H2V23Q2 33-6 27L-31 4Q-35 0-31-4Z")
    return sticker(outline, YELLOW, 3) + line("M-23-3L-7-18", WHITE, 4, opacity=0.75)


def crown(metal, jewel, place):
    outline = "M-68 62L-82-34Q-58-22-42-2Q-16-24 0-64Q16-24 42-2Q58-22 82-34L68 62Z"
    tips = [(-81, -38, 11), (0, -70, 14), (81, -38, 11)]
    numeral = NUMERALS[place]
    return "".join([
        ground_shadow(0, 82, 92, 13),
        path(outline, WHITE, **edge(WHITE, 13)),
        box(0, 66, 152, 26, 13, WHITE, **edge(WHITE, 13)),
        *(circle(x, y, r + 6.5, WHITE) for x, y, r in tips),
        path(outline, lit(metal)),
        path("M0-64Q16-24 42-2Q58-22 82-34L68 62H0Z", metal.dark, opacity=0.16),
        path(outline, "none", **edge(metal.dark, 4)),
        line("M-70-16L-63 30", WHITE, 5, opacity=0.6),
        *(circle(x, y, r, ball(jewel), **edge(jewel.dark, 3)) + shine(x - r / 3, y - r / 3, r / 3, r / 4.5)
          for x, y, r in tips),
        box(0, 66, 152, 26, 13, lit(metal), **edge(metal.dark, 4)),
        mirrored(circle(56, 66, 6, jewel.base, **edge(jewel.dark, 2))),
        circle(0, 30, 40, ball(jewel), **edge(metal.dark, 11)),
        ring(0, 30, 40, metal.light, 5),
        group(line(numeral, SHADOW, 10, opacity=0.3), at=(0, 33), scale=1.05),
        group(line(numeral, WHITE, 10), at=(0, 30), scale=1.05),
        sparkle(46, -62, 14, metal.light), sparkle(-44, -56, 9),
    ])


def sprites():
    for name, tone in PLAYERS.items():
        yield Sprite(f"{name}Gotu", 68, 84, pawn(tone))
        yield Sprite(f"{name}Hud", 110, 110, badge(tone))
        yield Sprite(f"Color-{name}", 36, 36, life(tone))
    # The two rings are white so that the game can tint them.
    yield Sprite("GotuRing", 96, 96, dashed_ring())
    yield Sprite("TimerRing", 130, 130, ring(0, 0, 59.5, WHITE, 10))
    yield Sprite("TurnArrow", 80, 72, turn_arrow())
    for place, (metal, jewel) in enumerate([(GOLD, RED), (SILVER, BLUE), (BRONZE, GREEN)], start=1):
        yield Sprite(f"WinnerText_{place}", 200, 190, crown(metal, jewel, place))
