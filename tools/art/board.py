"""The Ludo board: red's quarter, drawn four times. It has no "up", since online games turn it."""

import itertools

from .motifs import star
from .palette import IVORY, PAPER, PAPER_LINE, PLAYERS, WHITE, mix
from .svg import Sprite, box, circle, edge, group, line, linear, path, polygon, radial, ring

CELL = 66
SIDE = 15 * CELL
SLOT_OFFSET = 58  # From a yard's centre to each of its four slots, along both axes.

# Red's arm, as (column, row) counted from the centre cell.
START, STAR, ARROW = (-6, -1), (-5, 1), (-7, 0)
HOME_COLUMN = [(column, 0) for column in range(-6, -1)]


def yard(tone, upright):
    side = 6 * CELL - 4
    tint = mix(tone.light, WHITE, 0.5)
    shapes = [box(0, 0, side, side, 26, linear((0, mix(tone.light, tone.base, 0.2)), (0.6, tone.base), x2=1),
                  **edge(mix(tone.base, tone.dark, 0.35), 2)),
              box(0, 0, side - 16, side - 16, 20, "none", **edge(WHITE, 3), opacity=0.3)]
    for turn in range(0, 360, 90):
        shapes.append(group(*(circle(x, -162, 6 - abs(x) / 30, WHITE) for x in range(-90, 91, 30)),
                            turn=turn, opacity=0.35))
    shapes += [box(0, 0, 282, 282, 58, tone.dark, opacity=0.25), box(0, 0, 268, 268, 52, WHITE)]
    for x, y in itertools.product((-1, 1), repeat=2):
        slot = (x * SLOT_OFFSET, y * SLOT_OFFSET)
        shapes += [star(x * 158, y * 158, 15, WHITE, upright, opacity=0.55),
                   circle(*slot, 46, radial((0.7, mix(tint, WHITE, 0.3)), (1, tint))),
                   ring(*slot, 46, tone.light, 3)]
    return group(*shapes, at=(-4.5 * CELL, -4.5 * CELL))


def cell(place, tone, upright):
    side = CELL - 4
    if place == START or place in HOME_COLUMN:
        shapes = [box(0, 0, side, side, 11, radial((0, mix(tone.base, tone.light, 0.45)), (1, tone.base), r=0.65),
                      **edge(mix(tone.base, tone.dark, 0.35), 2))]
    else:
        shapes = [box(0, 0, side, side, 11, WHITE, **edge(PAPER_LINE, 2))]
    if place == START:
        shapes.append(star(0, 0, 23, WHITE, upright))
    elif place == STAR:
        shapes.append(star(0, 0, 23, IVORY.dark, upright))
    elif place == ARROW:
        shapes.append(line("M-16 0H14M2-14L16 0L2 14", tone.base, 8))
    elif place in HOME_COLUMN:
        shapes.append(line("M-5-11L6 0L-5 11", WHITE, 6, opacity=0.4))
    return group(*shapes, at=(place[0] * CELL, place[1] * CELL))


def finish(tone):
    reach = 1.5 * CELL
    return path(polygon([(0, 0), (-reach, -reach), (-reach, reach)]),
                linear((0.3, tone.base), (1, tone.light), x2=1, y2=0), **edge(PAPER, 4))


def ludo_board():
    quarters = []
    for index, tone in enumerate(PLAYERS.values()):
        turn = 90 * index
        arm = (cell(place, tone, -turn) for place in itertools.product(range(-7, -1), (-1, 0, 1)))
        quarters.append(group(finish(tone), yard(tone, -turn), *arm, turn=turn))
    return (box(0, 0, SIDE, SIDE, 26, PAPER) + "".join(quarters)
            + circle(0, 0, 25, PAPER) + star(0, 0, 18, PLAYERS["Yellow"].base))


def sprites():
    yield Sprite("LudoBoard", SIDE, SIDE, ludo_board())
