"""The players' avatars. An avatar's place in CAST is its saved index, so add new ones at the end."""

from .features import cheeks, eyes, open_mouth, smile, snout, wide_eyes
from .motifs import shine, sparkle, star
from .palette import (BLUE, BROWN, CREAM, GOLD, GREEN, INK, IVORY, NIGHT, ORANGE, PINK, PURPLE, RED, SILVER, SKY, SLATE,
                      TEAL, WHITE, YELLOW)
from .svg import Sprite, blob, box, circle, clipped, edge, ellipse, group, line, lit, mirrored, path, polar, ring

RADIUS = 68


def shoulders(colour):
    return ellipse(0, 72, 38, 34, colour)


def head(tone, rx=44, ry=39):
    return ellipse(0, 7, rx, ry, lit(tone))


def round_ears(x, y, radius, outer, inner):
    return mirrored(circle(x, y, radius, outer), circle(x, y, radius * 0.55, inner))


def pointed_ears(outer, inner):
    return mirrored(blob("M12-26L38-45L40-8Z", outer, 7), blob("M22-24L34-34L35-16Z", inner, 3))


def smiley():
    return [eyes(22, -11, 8.5), cheeks(40, 11, 10, ORANGE.light), smile(17, 26, 28, 8.5), shine(-28, -43, 14, 6)]


def cat():
    return [shoulders(ORANGE.base), ellipse(0, 62, 16, 18, CREAM.light), pointed_ears(ORANGE.base, PINK.light),
            head(ORANGE, 46, 38), line("M0-28V-16M-11-26L-9-18M11-26L9-18", ORANGE.dark, 4),
            ellipse(0, 25, 22, 16, CREAM.light), eyes(19, 3), snout(16, PINK.dark, 0.9),
            mirrored(line("M30 16L53 11M30 23L52 26", WHITE, 2.5))]


def puppy():
    return [shoulders(CREAM.dark), line("M-24 46Q0 58 24 46", RED.base, 8), head(CREAM, 40, 40),
            ellipse(17, -2, 14, 16, BROWN.light),
            mirrored(path("M20-31C44-40 62-6 55 16C50 28 37 22 36 8C35-8 30-20 20-31Z", BROWN.dark)),
            eyes(16, 0), box(0, 32, 13, 17, 6.5, RED.light), ellipse(0, 20, 17, 11, WHITE), snout(15, size=1.15),
            circle(0, 57, 6, GOLD.base)]


def panda():
    return [shoulders(INK), round_ears(32, -26, 16, INK, SLATE.base), head(IVORY, 46),
            mirrored(ellipse(19, 4, 12, 15, INK, -25)), mirrored(circle(18, 2, 7, WHITE)), eyes(17.5, 2, 5), cheeks(32, 23), snout(20)]


def fox():
    return [shoulders(ORANGE.dark), ellipse(0, 58, 18, 20, WHITE), pointed_ears(ORANGE.dark, CREAM.base),
            path("M0-31C28-31 42-14 52 16Q28 44 0 45Q-28 44-52 16C-42-14-28-31 0-31Z", lit(ORANGE)),
            path("M0 28C8 12 28 6 52 16Q28 44 0 46Q-28 44-52 16C-28 6-8 12 0 28Z", WHITE),
            eyes(19, 1), mirrored(ellipse(16, -14, 5, 3, CREAM.light, 15)), snout(27, size=0.95)]


def frog():
    return [shoulders(GREEN.dark), ellipse(0, 64, 22, 20, CREAM.base), mirrored(circle(24, -22, 19, GREEN.base)),
            ellipse(0, 13, 50, 35, GREEN.base), wide_eyes(24, -23, 13, 7), mirrored(ellipse(35, 14, 8, 5.5, PINK.base)),
            mirrored(circle(5, 2, 2, GREEN.dark)), open_mouth(14, 22, 21)]


def rabbit():
    return [shoulders(IVORY.dark), mirrored(ellipse(18, -33, 12, 28, WHITE, 10), ellipse(18, -33, 6, 20, PINK.base, 10)),
            ellipse(0, 19, 40, 34, lit(IVORY)), eyes(16, 13, 5.5), cheeks(27, 26),
            box(0, 37, 10, 10, 2.5, WHITE, **edge(INK, 2)), snout(24, PINK.dark, 0.85)]


def lion():
    mane = "".join(circle(*polar(42, turn), 15, ORANGE.dark) for turn in range(0, 360, 30))
    return [shoulders(GOLD.dark), group(mane, at=(0, 3)), round_ears(27, -24, 10, GOLD.base, ORANGE.base),
            head(GOLD, 38, 37), ellipse(0, 24, 19, 14, CREAM.light), eyes(16, 1, 5.5), cheeks(27, 16, 6, ORANGE.base),
            snout(16, BROWN.dark, 1.1)]


def owl():
    return [mirrored(blob("M14-30L41-42L40-10Z", BROWN.dark, 6)), ellipse(0, 24, 49, 60, lit(BROWN)),
            ellipse(0, 60, 30, 30, CREAM.base), line("M-18 45q6 8 12 0q6 8 12 0q6 8 12 0M-12 55q6 8 12 0q6 8 12 0", BROWN.base, 3),
            mirrored(circle(20, -2, 23, CREAM.base)), wide_eyes(20, -2, 16, 9), blob("M-6 11H6L0 24Z", ORANGE.base, 5)]


def penguin():
    return [ellipse(0, 22, 48, 64, INK), line("M0-40q-1-9-8-11M2-40q3-8 9-9", INK, 4),
            mirrored(ellipse(16, 1, 21, 25, WHITE)), ellipse(0, 42, 35, 44, WHITE), eyes(16, -1), cheeks(27, 14, 6),
            blob("M-9 11Q0 6 9 11L0 20Z", ORANGE.base, 5), line("M-43 35Q0 52 43 35", RED.base, 14),
            line("M22 44L26 64", RED.dark, 13)]


def piglet():
    return [shoulders(PINK.dark), mirrored(blob("M16-28Q30-42 45-35Q48-20 38-10Z", PINK.dark, 5)), head(PINK, 45),
            eyes(20, -2, 5.5), cheeks(32, 14, 7, RED.light), ellipse(0, 15, 16, 12, PINK.dark),
            mirrored(ellipse(6, 15, 2.8, 4.5, INK)), smile(33, 8, 6, 3)]


def monkey():
    return [shoulders(BROWN.dark), round_ears(44, 5, 14, BROWN.base, CREAM.base),
            line("M0-30q-3-12 7-15M-4-30q-5-6-11-7", BROWN.base, 5), ellipse(0, 6, 41, 40, BROWN.base),
            mirrored(circle(14, -2, 17, CREAM.base)), ellipse(0, 22, 30, 20, CREAM.base), eyes(14, -1, 5.5),
            mirrored(circle(3.5, 12, 1.8, BROWN.dark)), open_mouth(20, 14, 15)]


def koala():
    return [shoulders(SILVER.dark), round_ears(38, -17, 21, SILVER.base, PINK.light), head(SILVER, 41, 37),
            eyes(21, 3, 5), cheeks(28, 19, 6), box(0, 12, 20, 27, 10, INK), shine(-3, 5, 3, 4, 0, 0.35), smile(32, 7, 6, 3)]


def robot():
    return [box(0, 66, 66, 40, 14, SILVER.dark), line("M0-28V-44", SILVER.dark, 5), circle(0, -48, 7.5, YELLOW.base),
            box(0, 7, 100, 26, 8, SILVER.dark), box(0, 6, 84, 74, 24, lit(SILVER)), box(0, 6, 66, 52, 17, INK),
            mirrored(box(15, -1, 11, 17, 5.5, TEAL.light)), line("M-10 17q10 9 20 0", TEAL.light, 4.5),
            star(0, 56, 7, YELLOW.base)]


def alien():
    return [sparkle(-50, -14, 6), sparkle(51, 22, 5), sparkle(0, -52, 5), shoulders(SILVER.base),
            mirrored(line("M14-24Q17-38 27-42", TEAL.base, 4.5), circle(28, -43, 7, YELLOW.light)),
            path("M0-30C56-30 52 22 14 44Q0 51-14 44C-52 22-56-30 0-30Z", lit(TEAL)),
            mirrored(ellipse(19, 6, 10, 14, INK, 28), circle(20, 0, 4, WHITE), circle(15, 11, 2, WHITE)), smile(30, 9, 9)]


def unicorn():
    curls = [(-38, 30, BLUE.light), (-40, 8, PURPLE.base), (38, 30, YELLOW.base), (40, 8, TEAL.base)]
    return [shoulders(IVORY.dark), *(circle(x, y, 14, colour) for x, y, colour in curls),
            mirrored(ellipse(29, -24, 9, 16, WHITE, 30), ellipse(29, -24, 4, 10, PINK.base, 30)),
            ellipse(0, 11, 36, 39, lit(IVORY)), ellipse(0, 35, 26, 17, PINK.light),
            ellipse(-14, -20, 17, 10, PINK.base, -25), ellipse(13, -21, 15, 9, PURPLE.base, 25),
            blob("M-7-22L0-59L7-22Z", GOLD.base, 4), line("M-6-29L6-34M-4-41L4-44", GOLD.dark, 2),
            eyes(16, 7, 5.5), mirrored(circle(8, 30, 2.3, PINK.dark)), smile(39, 8, 7, 3)]


# (drawing, tone of the disc behind it)
CAST = [(smiley, YELLOW), (cat, TEAL), (puppy, BLUE), (panda, GREEN), (fox, SKY), (frog, YELLOW), (rabbit, PURPLE),
        (lion, GREEN), (owl, TEAL), (penguin, SKY), (piglet, BLUE), (monkey, YELLOW), (koala, ORANGE), (robot, RED),
        (alien, NIGHT), (unicorn, BLUE)]


def sprite_name(index):
    return f"UserIcon_{index:02}"


def catalogue():
    """(name, sprite name) of each avatar in display order."""
    return [(draw.__name__, sprite_name(index)) for index, (draw, _) in enumerate(CAST, start=1)]


def sprites():
    for index, (draw, tone) in enumerate(CAST, start=1):
        portrait = clipped(circle(0, 0, RADIUS - 2, WHITE), *draw())
        yield Sprite(sprite_name(index), 140, 140,
                     circle(0, 0, RADIUS - 1, lit(tone)) + portrait + ring(0, 0, RADIUS - 1, WHITE, 4))
