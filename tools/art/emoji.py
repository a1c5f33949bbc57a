"""The emoji that players send each other online. A name travels over the wire, so names stay as they are."""

from .features import cheeks, eye, eyes, open_mouth, shut_eye, smile, wide_eyes
from .motifs import HEART, shine, sparkle, star, sticker
from .palette import BLUE, GREEN, INK, ORANGE, PINK, PURPLE, RED, SKY, TEAL, WHITE, YELLOW
from .svg import Sprite, ball, blob, box, circle, edge, ellipse, group, line, lit, mirrored, path


def face(tone=YELLOW):
    return circle(0, 0, 56, ball(tone), **edge(tone.dark, 2.5)) + shine(-24, -39, 14, 6, opacity=0.55)


def blush():
    return cheeks(36, 11, 9, RED.light)


def brows(outline):
    return mirrored(line(outline, INK, 5))


def drop(x, y, scale=1, turn=0):
    return group(path("M0-14C4-7 9-2 9 4A9 9 0 0 1-9 4C-9-2-4-7 0-14Z", lit(SKY), **edge(BLUE.base, 2)),
                 at=(x, y), scale=scale, turn=turn)


def heart(x, y, scale, turn=0):
    return group(path(HEART, lit(RED), **edge(RED.dark, 1.2)), shine(-7, -6, 3, 1.8), at=(x, y), scale=scale, turn=turn)


def happy():
    return [face(), eyes(19, -13, 7.5), blush(), open_mouth(10, 28, 30, teeth=True)]


def laugh():
    return [group(face(), brows("M29-23L12-14L30-9"), open_mouth(7, 32, 36, teeth=True),
                  mirrored(drop(47, 5, 1.25, -40)), turn=-12)]


def wink():
    return [face(), eye(-19, -10, 7.5), shut_eye(20, -7, -10), line("M-29-27q9-7 18-3M12-24q10-4 19 2", INK, 4.5),
            blush(), line("M-22 20Q4 42 26 15", INK, 6)]


def love():
    return [face(), mirrored(heart(23, -13, 1.35, 12)), open_mouth(16, 22, 24)]


def cool():
    lens = "M5-21H45Q48 8 26 8Q7 8 5-21Z"
    return [face(), line("M-54-20H54", INK, 7), mirrored(blob(lens, INK, 4)),
            line("M-34-4L-24-15M-24-3L-20-8M16-5L25-15", WHITE, 3, opacity=0.6), line("M-16 29Q8 38 24 21", INK, 6),
            sparkle(47, -30, 13)]


def tongue():
    return [face(), line("M-29-21L-12-13L-29-6", INK, 5.5), circle(20, -14, 14, WHITE), eye(19, -13, 7),
            open_mouth(12, 27, 20), path("M-13 21Q0 16 13 21V36A13 13 0 0 1-13 36Z", PINK.base, **edge(PINK.dark, 2.5)),
            line("M0 22V36", PINK.dark, 2.5)]


def wow():
    return [face(), wide_eyes(20, -9, 14, 6), brows("M12-32Q22-39 32-30"), ellipse(0, 29, 12, 16, INK),
            ellipse(0, 38, 7, 5, RED.light)]


def think():
    return [face(), mirrored(circle(19, -9, 11, WHITE)), eye(-15, -13, 5.5), eye(23, -13, 5.5),
            line("M-30-25H-11M11-30Q21-39 32-29", INK, 4.5), line("M-10 19Q4 14 18 21", INK, 5.5),
            path("M-36 34Q-40 19-33 18Q-27 18-26 31L2 32Q12 37 2 42H-8Q-4 60-24 59Q-42 57-36 34Z", lit(YELLOW),
                 **edge(YELLOW.dark, 3))]


def sad():
    return [face(), eyes(19, -2, 8.5), brows("M11-25Q19-16 32-16"), smile(33, 17, -17, 6), drop(-32, 18, 0.85)]


def cry():
    return [face(), mirrored(box(29, 22, 15, 58, 7, lit(SKY), **edge(BLUE.base, 2)), shut_eye(26, -7, -8)),
            brows("M12-30Q22-21 35-22"), blob("M-13 35C-15 8 15 8 13 35Z", INK, 6), ellipse(0, 33, 9, 4, RED.light),
            mirrored(ellipse(33, 54, 19, 6, SKY.base))]


def angry():
    return [face(RED), wide_eyes(20, -3, 11, 5.5), mirrored(line("M7-9L35-22", INK, 8)),
            box(0, 28, 46, 18, 8, WHITE, **edge(INK, 4)), line("M-11 20V36M0 20V36M11 20V36", INK, 2.5)]


def oops():
    return [face(), wide_eyes(19, -7, 12, 4.5), brows("M11-31Q20-24 30-25"), blush(),
            line("M-24 28q6-9 12 0t12 0t12 0t12 0", INK, 5), drop(45, -32, 1.35)]


def sleepy():
    return [face(), mirrored(shut_eye(20, 0, 11)), cheeks(35, 17, 9, RED.light), ellipse(0, 30, 7, 8.5, INK),
            *(line("M16-34h12l-12 14h12M38-56h18l-18 21h18", colour, width)
              for colour, width in [(WHITE, 10), (BLUE.base, 5)])]


def party():
    confetti = [(-54, -42, TEAL), (-34, -56, RED), (-55, 44, PINK), (55, 46, GREEN)]
    hat = group(blob("M-19 0L0-36L19 0Q0 7-19 0Z", PURPLE.base, 4), line("M-13-8L8-18M-4 2L14-7", PURPLE.light, 4),
                circle(0, -37, 6, PINK.base), at=(22, -29), turn=30, scale=0.88)
    reveller = group(face(), mirrored(shut_eye(20, -7, -13)), blush(), open_mouth(11, 25, 28), at=(0, 8), scale=0.92)
    return [reveller, hat, *(star(x, y, 7.5, tone.base, x) for x, y, tone in confetti)]


def starstruck():
    return [face(), mirrored(star(23, -13, 22, WHITE, 10), star(23, -13, 18, ORANGE.base, 10)),
            open_mouth(15, 26, 27, teeth=True)]


def thumbs_up():
    hand = ("M-24-4C-10-14-7-30-5-46C-3-58 17-54 17-36Q17-25 13-14H42C56-14 57 3 46 5C56 9 53 21 43 22"
            "C51 27 47 37 38 38C43 45 38 53 29 53H0Q-12 53-24 46Z")
    return [sticker(hand, YELLOW, 3), line("M46 5H27M43 22H25M38 38H23", YELLOW.dark, 3),
            box(-38, 22, 26, 64, 8, lit(BLUE), **edge(WHITE, 4)), circle(-38, 42, 4, WHITE),
            sparkle(41, -40, 12, YELLOW.light), sparkle(-33, -34, 9)]


DRAWINGS = [happy, laugh, wink, love, cool, tongue, starstruck, party, thumbs_up, wow, think, oops, sleepy, sad, cry,
            angry]


def catalogue():
    """(name, sprite name) of each emoji in display order."""
    return [(draw.__name__, f"Emoji_{draw.__name__}") for draw in DRAWINGS]


def sprites():
    for draw, (_, name) in zip(DRAWINGS, catalogue()):
        yield Sprite(name, 128, 128, "".join(draw()))
