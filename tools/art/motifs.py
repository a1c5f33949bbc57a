"""Small drawings that many sprites share."""

from .palette import GOLD, SHADOW, WHITE, YELLOW, mix
from .svg import ball, blob, circle, edge, ellipse, group, line, linear, lit, path, radial, star_outline

HEART = "M0 13C-6 8-14 3-14-4.5C-14-13.5-3.5-15 0-7C3.5-15 14-13.5 14-4.5C14 3 6 8 0 13Z"
BOLT = "M10-36L-22 6H-3L-10 36L22-8H3Z"

# Numerals as pen strokes, about 40 units tall.
NUMERALS = {
    1: "M-9-12L3-20V20",
    2: "M-12-11C-10-24 13-23 12-9C11-1-4 9-12 19H13",
    3: "M-11-15C-4-24 12-21 11-10C10-4 4-2-1-2C6-2 13 1 13 9C12 22-6 23-12 14",
}


def star(x, y, radius, colour, turn=0, **style):
    """A plump five-pointed star."""
    return group(blob(star_outline(radius * 0.87, radius * 0.43), colour, radius * 0.26),
                 at=(x, y), turn=turn, **style)


def sparkle(x, y, radius, colour=WHITE, **style):
    return group(path("M0-10Q1.6-1.6 10 0Q1.6 1.6 0 10Q-1.6 1.6-10 0Q-1.6-1.6 0-10Z", colour),
                 at=(x, y), scale=radius / 10, **style)


def shine(x, y, rx, ry, turn=-30, opacity=0.75):
    return ellipse(x, y, rx, ry, WHITE, turn, opacity=opacity)


def ground_shadow(x, y, rx, ry):
    return ellipse(x, y, rx, ry, radial((0.55, SHADOW, 0.42), (1, SHADOW, 0)))


def glow(radius, colour):
    return circle(0, 0, radius, radial((0, colour, 0.95), (0.45, colour, 0.75), (0.75, colour, 0.28), (1, colour, 0)))


def sticker(outline, tone, rim, border=3):
    """A glossy shape with a dark border and a white rim, readable on any ground."""
    return (path(outline, WHITE, **edge(WHITE, border + 2 * rim))
            + path(outline, lit(tone), **edge(tone.dark, border)))


def medallion(radius, tone):
    """A disc with a white rim, standing a little proud of the screen; it fits in radius + 4."""
    return (circle(0, 3.5, radius, SHADOW, opacity=0.35) + circle(0, 0, radius, WHITE)
            + circle(0, 0, radius - 5, ball(tone)))


def coin(x, y, radius, turn=0):
    return group(
        circle(0, 2, 29, GOLD.dark),
        circle(0, -1, 28.5, lit(GOLD), **edge(mix(GOLD.base, GOLD.dark, 0.5), 1.5)),
        circle(0, -1, 21, linear((0, mix(GOLD.base, GOLD.dark, 0.45)), (1, GOLD.base))),
        star(0, 1.5, 15, GOLD.dark, opacity=0.6),
        star(0, -0.5, 15, mix(YELLOW.light, WHITE, 0.7)),
        line("M-23-10A25 25 0 0 1-10-24", WHITE, 2.5, opacity=0.85),
        at=(x, y), scale=radius / 31, turn=turn)
