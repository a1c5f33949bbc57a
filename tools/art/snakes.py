"""What surrounds the board of Snakes and Ladders. The game draws the boards themselves, from its own tables."""

import random

from .motifs import sparkle
from .palette import GOLD, INK, NIGHT, PAPER, WHITE, mix
from .svg import Sprite, blob, box, circle, clipped, edge, ellipse, group, line, linear, path, radial

WIDTH, HEIGHT = 1080, 1920
NIGHT_SKY = linear((0, NIGHT.dark), (0.55, NIGHT.base), (0.85, "#9A5FC4"))
JUNGLE_AIR = linear((0, "#0B4A48"), (0.45, "#1E9470"), (1, "#0A4038"))
MOONLIGHT = "#FFF3C4"
LEAF_GREENS = ("#0F5F45", "#177A4C", "#25995A", "#43B565")


def crescent(x, y, radius):
    return group(path("M20-98A100 100 0 1 0 98 20A76 76 0 0 1 20-98Z", MOONLIGHT), at=(x, y), scale=radius / 100)


def leaf(x, y, length, turn, colour):
    """Its stalk is at (x, y), and it points `turn` clockwise from straight up."""
    veins = "M0 0V-88" + "".join(f"M-13 {-at - 14}L0 {-at}L13 {-at - 14}" for at in (16, 33, 50))
    return group(path("M0 0C-34-18-28-68 0-100C28-68 34-18 0 0Z", colour), line(veins, mix(colour, WHITE, 0.16), 1.6),
                 at=(x, y), turn=turn, scale=length / 100)


def fir(x, y, height, colour):
    return group(blob("M0-100L22-58H12L32-22H-32L-12-58H-22Z", colour, 5), box(0, -8, 9, 30, 2, colour),
                 at=(x, y), scale=height / 100)


def hills():
    chance = random.Random(3)
    stars = [circle(chance.uniform(-540, 540), chance.uniform(-960, 560), chance.uniform(2, 4.5), WHITE,
                    fill_opacity=chance.uniform(0.25, 0.8)) for _ in range(150)]
    sparkles = [sparkle(x, y, size, MOONLIGHT) for x, y, size in
                ((-300, -880, 15), (-120, -810, 11), (10, -700, 16), (-390, -690, 12), (350, -660, 13), (90, -905, 10))]
    far, middle, near = "#5B41A8", "#3B2C88", "#241C66"
    return Sprite("Backdrop_Hills", WIDTH, HEIGHT, "".join([
        box(0, 0, WIDTH, HEIGHT, 0, NIGHT_SKY), *stars, *sparkles,
        circle(250, -862, 150, radial((0, MOONLIGHT, 0.22), (1, MOONLIGHT, 0))), crescent(250, -862, 56),
        path("M-540 640Q-300 520-40 610T540 560V960H-540Z", far),
        fir(330, 622, 110, middle), fir(410, 610, 84, middle), fir(60, 650, 76, middle),
        path("M-540 720Q-260 800 40 720T540 740V960H-540Z", middle),
        fir(-470, 890, 130, near), fir(-385, 880, 90, near), fir(470, 900, 120, near),
        path("M-540 880Q-240 810 60 880T540 860V960H-540Z", near)]))


def jungle():
    chance = random.Random(8)
    shapes = [box(0, 0, WIDTH, HEIGHT, 0, JUNGLE_AIR)]
    shapes += [path(f"M{x}-960h{wide}L{x + 2 * wide - 520} 960h{-2 * wide}Z", "#E4FFB0", fill_opacity=0.05)
               for x, wide in ((-120, 90), (130, 140), (420, 80))]
    # Rows of leaves grow in from the top and the bottom, the nearer ones shorter and lighter.
    for row, colour in enumerate(LEAF_GREENS):
        for y, turn in ((-990, 180), (990, 0)):
            shapes += [leaf(x + chance.uniform(-30, 30), y, chance.uniform(0.8, 1.1) * (330 - 62 * row) * (0.75 + abs(x) / 1100),
                            turn + chance.uniform(-28, 28), colour) for x in range(-540 + 45 * (row % 2), 600, 120)]
    for _ in range(40):
        x, y = chance.uniform(-520, 520), chance.uniform(-800, 800)
        shapes += [circle(x, y, 11, "#F4FF9E", fill_opacity=0.12), circle(x, y, 3.5, "#F4FF9E", fill_opacity=0.8)]
    return Sprite("Backdrop_Jungle", WIDTH, HEIGHT, "".join(shapes))


def icon(name, sky, *scenery):
    def card(fill, **style):
        return box(0, 0, 88, 88, 20, fill, **style)

    return Sprite(name, 96, 96, card(sky) + clipped(card(WHITE), *scenery) + card("none", **edge(WHITE, 6)))


def start_area():
    """A landing that points up at the first tile, with the throw that leads there."""
    lip = "#DCCFB4"
    return Sprite("StartArea", 280, 144, "".join([
        box(0, 14, 280, 112, 32, lip), box(0, 8, 280, 112, 32, PAPER), blob("M-94-46L-75-64L-56-46Z", PAPER, 8),
        box(-42, 8, 172, 90, 24, "#EFE6D6"), ellipse(-42, 38, 74, 11, lip),
        line("M78-16L92-30L106-16", GOLD.dark, 8),
        box(92, 22, 50, 50, 13, WHITE, **edge(INK, 4)), circle(92, 22, 7, INK)]))


def sprites():
    yield hills()
    yield jungle()
    yield icon("level-1-icon", NIGHT_SKY, crescent(8, -12, 20), sparkle(-24, -20, 8),
               path("M-48 26Q-20 8 6 24T48 20V48H-48Z", "#241C66"))
    yield icon("level-2-icon", JUNGLE_AIR, leaf(-4, 46, 66, -36, "#43B565"), leaf(4, 46, 66, 36, "#43B565"),
               leaf(0, 46, 78, 0, "#7BD66B"))
    yield start_area()
