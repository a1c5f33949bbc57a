"""The pictures of the menus: the logo, one emblem for each way to play, prizes and app icons."""

from .dice import die
from .features import cheeks, eyes, open_mouth, wide_eyes
from .motifs import coin, glow, ground_shadow, sparkle, star
from .palette import (BLUE, BROWN, CREAM, GOLD, GREEN, INK, IVORY, NIGHT, ORANGE, PINK, PLAYERS, PURPLE, RED, SHADOW,
                      SKY, SLATE, TEAL, WHITE, YELLOW)
from .pieces import pawn
from .pipquest import dot
from .svg import (Sprite, ball, blob, box, circle, clipped, edge, ellipse, group, line, linear, lit, mirrored, path,
                  polar, polygon, ring, star_outline)


def on_halo(*shapes):
    return circle(0, 0, 84, WHITE, opacity=0.28) + "".join(shapes)


def computer():
    return on_halo(
        line("M0-34V-56", WHITE, 8), circle(0, -61, 11, ball(YELLOW), **edge(WHITE, 3)),
        box(0, 10, 134, 36, 12, IVORY.dark), box(0, 14, 110, 90, 29, IVORY.dark), box(0, 8, 110, 90, 29, WHITE),
        box(0, 8, 86, 64, 20, INK), mirrored(box(20, 0, 14, 22, 7, TEAL.light)),
        line("M-13 22q13 11 26 0", TEAL.light, 5.5))


def local():
    return on_halo(pawn(BLUE, 0, -22, 1.2), pawn(GREEN, -37, 13, 1.35, -6), pawn(YELLOW, 37, 13, 1.35, 6))


def online():
    land = ["M-60-34L-24-50Q-6-42-16-30Q-10-18-26-12Q-32-4-18 2Q0 6-4 22Q-10 34-20 48Q-30 36-30 20Q-44 10-46-4L-62-10Z",
            "M14-44Q32-56 60-26V14Q48 6 44 18Q42 38 28 38Q20 28 22 12Q6 8 10-6Q14-14 26-16Q8-28 14-44Z"]
    pin = path("M0 0C-7-11-15-17-15-27A15 15 0 0 1 15-27C15-17 7-11 0 0Z", lit(RED), **edge(WHITE, 4))
    return on_halo(
        circle(0, 4, 58, ball(BLUE)),
        group(clipped(circle(0, 0, 58, WHITE), *(path(outline, GREEN.light) for outline in land)), at=(0, 4)),
        ring(0, 4, 58, WHITE, 7), line("M-22 22Q-14-16 30-20", WHITE, 4.5, stroke_dasharray="1 9"),
        *(group(pin, circle(0, -27, 5.5, WHITE), at=place) for place in [(-24, 27), (33, -22)]))


def friend(skin, shirt, hair):
    body = "M-31 56C-33 6 33 6 31 56Q0 62-31 56Z"
    return "".join([
        path(body, lit(shirt), **edge(WHITE, 5)), circle(0, -10, 33, WHITE), circle(0, -10, 29, skin), hair,
        eyes(11, -7, 3.6), cheeks(18, 2, 4.5), open_mouth(3, 8, 9)])


def friends():
    fringe = path("M-29-6C-36-52 36-52 29-6Q24-22 12-25Q-6-14-24-19Z", INK)
    bob = path("M-27 6C-48-54 48-54 27 6Q28-18 0-27Q-28-18-27 6Z", ORANGE.dark) + star(20, -31, 9, YELLOW.light)
    return on_halo(group(friend(BROWN.light, BLUE, fringe), at=(-33, -4), turn=-5),
                   group(friend(CREAM.base, RED, bob), at=(33, -2), turn=5))


def pipquest():
    chain = [(-42, 42), (-42, 0), (0, 0), (42, 0), (42, -42)]
    others = {(-42, -42): GREEN, (0, -42): ORANGE, (0, 42): GREEN, (42, 42): ORANGE}
    return on_halo(line(polygon(chain).rstrip("Z"), WHITE, 13),
                   *(circle(x, y, 19.5, WHITE) + dot(YELLOW, x, y, 16) for x, y in chain),
                   *(dot(tone, x, y, 14) for (x, y), tone in others.items()))


def ludo_emblem():
    quarters = (group(box(-33, -33, 40, 40, 10, tone.base), circle(-33, -33, 10, WHITE),
                      box(-32, 0, 36, 13, 4, tone.base), path("M0 0L-12-12V12Z", tone.base), turn=90 * index)
                for index, tone in enumerate(PLAYERS.values()))
    return box(0, 4, 118, 118, 18, IVORY.dark) + group(box(0, 0, 118, 118, 18, WHITE), *quarters, at=(0, -2))


def snakes_emblem():
    rungs = "M-16-54V54M16-54V54" + "".join(f"M-16 {y}H16" for y in range(-40, 41, 20))
    body = "M-48 42C-20 54 34 52 30 29C27 10-22 22-24-2C-25-18-4-22 12-28"
    head = group(line("M0 14V26l-4 5M0 26l4 5", RED.base, 3), ellipse(0, 0, 23, 18, lit(GREEN), **edge(WHITE, 3)),
                 wide_eyes(10, -10, 9, 4.5), line("M-9 6q9 7 18 0", INK, 3), at=(24, -33), turn=-14)
    return (group(line(rungs, BROWN.dark, 11), line(rungs, CREAM.base, 6), turn=-20, at=(-8, 0))
            + line(body, WHITE, 24) + line(body, GREEN.base, 18)
            + line(body, YELLOW.light, 6, stroke_dasharray="0.1 13") + head)


def logo():
    return "".join([
        die(6, -150, 6, 1.56, -14), die(5, 150, 6, 1.56, 12), pawn(RED, 0, 0, 3.05),
        sparkle(-76, -106, 15, YELLOW.light), sparkle(86, -108, 11), sparkle(240, -96, 14, YELLOW.light),
        sparkle(-242, 96, 11)])


def versus():
    letters = "M-48-26L-31 28L-8-26M45-20C36-32 10-29 11-14C12 2 43-2 42 15C40 32 12 32 4 20"
    return "".join([
        path(star_outline(94, 70, 12), lit(YELLOW), **edge(WHITE, 7)),
        group(blob(star_outline(76, 60, 12), ball(RED), 3), turn=15),
        group(line(letters, RED.dark, 23), at=(2, 3)), group(line(letters, WHITE, 14), at=(2, 0))])


def trophy():
    metal = linear((0, GOLD.base), (0.25, GOLD.light), (0.6, GOLD.base), (1, ORANGE.light), x2=1, y2=0)
    outline = edge(GOLD.dark, 4)
    handle = "M58-76H88C108-76 102-14 42-4"
    return "".join([
        group(glow(128, GOLD.light), opacity=0.3), ground_shadow(0, 116, 88, 12),
        mirrored(line(handle, GOLD.dark, 19), line(handle, GOLD.base, 11)),
        path("M-12 20H12Q10 56 38 70V78H-38V70Q-10 56-12 20Z", metal, **outline),
        box(0, 32, 46, 14, 7, metal, **outline),
        path("M-66-96H66C68-26 48 24 0 26C-48 24-68-26-66-96Z", metal, **outline),
        box(0, -98, 148, 20, 10, metal, **outline), line("M-50-74Q-49-36-36-12", WHITE, 7, opacity=0.7),
        star(0, -35, 34, GOLD.dark, opacity=0.6), star(0, -39, 34, WHITE),
        box(0, 95, 124, 42, 11, lit(PURPLE), **edge(PURPLE.dark, 4)), box(0, 95, 62, 18, 6, lit(GOLD)),
        sparkle(-96, 30, 16, GOLD.light), sparkle(100, 22, 12), sparkle(104, -110, 14, GOLD.light), sparkle(-104, -108, 9)])


def pot():
    heap = [(0, -62, 10), (-30, -48, -20), (30, -49, 25), (-50, -27, 5), (50, -27, -10), (-16, -29, 15), (17, -28, -15)]
    return "".join([
        ground_shadow(0, 87, 86, 12), mirrored(box(42, 78, 22, 24, 9, RED.dark)),
        ellipse(0, -24, 60, 30, GOLD.dark), *(coin(x, y, 23, turn) for x, y, turn in heap),
        path("M-60-8C-98 30-72 84 0 84C72 84 98 30 60-8Z", ball(RED), **edge(RED.dark, 3)),
        box(0, -8, 150, 24, 12, lit(RED), **edge(RED.dark, 3)), line("M-60 20Q-68 38-56 55", WHITE, 6, opacity=0.5),
        star(0, 44, 25, GOLD.light), coin(71, 72, 21, 15), sparkle(-68, -66, 14, GOLD.light), sparkle(66, -72, 11)])


def app_tile(tone, *shapes):
    """An app icon: the shapes on a rounded tile with sun rays."""
    rays = (path(polygon([(0, 0), polar(190, turn), polar(190, turn + 15)]), WHITE) for turn in range(0, 360, 30))
    return (box(0, 0, 252, 252, 58, linear((0, tone.light), (0.45, tone.base), (1, tone.dark)))
            + clipped(box(0, 0, 252, 252, 58, WHITE), group(*rays, opacity=0.08)) + "".join(shapes))


def glintfind():
    gem = group(blob("M-22-26H22L38-6L0 36L-38-6Z", PINK.dark, 4), path("M-22-26H22L38-6H-38Z", PINK.base),
                path("M0-26L15-6H-15Z", PINK.light), path("M-15-6H15L0 36Z", PINK.base),
                path("M-22-26L-15-6H-38Z", PINK.light), at=(-18, -18), scale=1.1)
    return app_tile(
        TEAL, line("M34 38L82 86", SHADOW, 32, opacity=0.25), line("M28 26L50 48", GOLD.dark, 18),
        line("M50 48L82 80", PURPLE.dark, 30), line("M53 45L83 75", PURPLE.base, 12),
        circle(-18, -20, 68, ball(SKY)), gem, ring(-18, -20, 68, GOLD.dark, 20), ring(-18, -20, 68, lit(GOLD), 14),
        sparkle(10, -48, 17), sparkle(86, -78, 18), sparkle(-84, 80, 13))


def promo_placeholder():
    bow = mirrored(line("M0-40C14-88 66-72 42-48Q30-40 0-40", YELLOW.base, 12))
    return app_tile(SLATE, ground_shadow(0, 88, 88, 13), bow, box(0, 36, 128, 100, 14, lit(PURPLE)),
                    box(0, -4, 128, 16, 0, PURPLE.dark, opacity=0.5), box(0, -22, 150, 38, 12, lit(PURPLE)),
                    box(0, 22, 28, 127, 0, lit(YELLOW)), sparkle(-88, -72, 14), sparkle(92, -62, 10))


def app_icon():
    return app_tile(NIGHT, pawn(GREEN, -74, -22, 1.3, -14), pawn(YELLOW, 72, -40, 1.3, 14), pawn(RED, -16, -4, 2.5),
                    die(5, 58, 56, 0.86, 14), sparkle(-84, 76, 13, YELLOW.light))


def sprites():
    for name, draw in [("Computer", computer), ("Local", local), ("Online", online), ("Friends", friends),
                       ("Pipquest", pipquest)]:
        yield Sprite(f"Menu_{name}", 170, 170, draw())
    yield Sprite("Game_Ludo", 130, 130, ludo_emblem())
    yield Sprite("Game_Snakes", 130, 130, snakes_emblem())
    yield Sprite("Logo", 520, 260, logo())
    yield Sprite("Versus", 200, 200, versus())
    yield Sprite("Trophy", 260, 260, trophy())
    yield Sprite("Pot", 200, 200, pot())
    yield Sprite("Glintfind", 256, 256, glintfind())
    yield Sprite("PromoPlaceholder", 256, 256, promo_placeholder())
    yield Sprite("AppIcon", 256, 256, app_icon())
