"""The Indian Ludo board: an embroidered cloth with a tray on each side, the tiles, and the chalk lines over them.

Red's quarter is drawn four times. The measures agree with src/scenes/indian_scene.cpp.
"""

from .motifs import HEART
from .palette import CREAM, GOLD, INK, ORANGE, PAPER, PINK, PLAYERS, WHITE, Tone, mix
from .svg import Sprite, ball, box, circle, edge, group, line, linear, path, polygon, radial

TILE = 156
FACE = TILE - 3
TILES = 5 * TILE
CLOTH = 1018
TRAY_DISTANCE, TRAY_LENGTH, TRAY_DEPTH = 451, 772, 100
SLOT_PITCH = 90
TRAY_WING = 282

MADDER = Tone("#B5305C", "#86204A", "#561234")
HENNA = "#B5622C"


def quarters(draw):
    """`draw(tone)` for each colour, turned from the top to that colour's side."""
    return "".join(group(draw(tone), turn=90 * index) for index, tone in enumerate(PLAYERS.values()))


def petal(length, width, fill, **style):
    """Points up from the origin."""
    return path(f"M0 0C{-width} {-length * 0.4:g} {-width * 0.7:g} {-length * 0.75:g} 0 {-length}"
                f"C{width * 0.7:g} {-length * 0.75:g} {width} {-length * 0.4:g} 0 0Z", fill, **style)


def rosette(count, shape, turn=0):
    return "".join(group(shape, turn=turn + 360 * index / count) for index in range(count))


def marigold():
    return (rosette(8, petal(48, 20, ORANGE.base, **edge(GOLD.light, 2)), 22.5)
            + rosette(8, petal(38, 17, GOLD.base, **edge(MADDER.dark, 1.5)))
            + circle(0, 0, 14, PINK.dark, **edge(GOLD.light, 3)) + circle(0, 0, 5, GOLD.light))


def tray(tone):
    tint = mix(tone.light, WHITE, 0.55)
    shapes = [box(0, 0, TRAY_LENGTH, TRAY_DEPTH, 32, linear((0, mix(tone.light, tone.base, 0.35)), (0.6, tone.base)),
                  **edge(tone.dark, 2)),
              box(0, 0, 4 * SLOT_PITCH + 8, TRAY_DEPTH - 12, 44, WHITE),
              box(TRAY_WING, 0, 184, 56, 28, tone.dark, opacity=0.75)]
    shapes += [circle((index - 1.5) * SLOT_PITCH, 0, 37, tint, **edge(tone.light, 3)) for index in range(4)]
    return group(*shapes, at=(0, -TRAY_DISTANCE))


def cloth():
    corner = group(marigold(), at=(TRAY_DISTANCE, -TRAY_DISTANCE))
    return (box(0, 0, CLOTH, CLOTH, 36, radial((0.6, MADDER.light), (1, MADDER.base), r=0.7))
            + box(0, 0, TILES + 6, TILES + 6, 18, MADDER.dark) + quarters(tray) + rosette(4, corner))


def tile():
    """Pale, so that the game can tint the home tiles."""
    return box(0, 0, FACE - 2, FACE - 2, 15, radial((0.5, WHITE), (1, mix(PAPER, CREAM.base, 0.3)), r=0.7))


def centre():
    """A lotus with a petal for each colour."""
    return (box(0, 0, FACE - 2, FACE - 2, 15, radial((0, MADDER.light), (1, MADDER.base), r=0.7))
            + rosette(4, petal(88, 30, GOLD.base, **edge(GOLD.light, 2.5)), 45)
            + quarters(lambda tone: petal(62, 40, ball(tone), **edge(WHITE, 3)))
            + circle(0, 0, 17, ball(GOLD), **edge(WHITE, 3)))


def chalk_flower(opacity):
    return group(rosette(4, petal(44, 22, "none", **edge(HENNA, 2.5)), 45), rosette(4, circle(0, -30, 4, HENNA)),
                 rosette(4, line("M-62-44Q-44-44-44-62", HENNA, 2.5)), opacity=opacity)


def outer_tile():
    return chalk_flower(0.3)


def inner_tile():
    return box(0, 0, FACE - 2, FACE - 2, 15, ORANGE.light, opacity=0.5) + chalk_flower(0.42)


def home_tile(tone):
    """Crossed from corner to corner, as a safe square is."""
    return (box(0, 0, FACE - 20, FACE - 20, 9, tone.base, fill_opacity=0.55, **edge(WHITE, 4))
            + line("M-63-63L63 63M63-63L-63 63", WHITE, 4, opacity=0.55)
            + rosette(4, group(petal(34, 17, WHITE, opacity=0.35), at=(0, -22)))
            + circle(0, 0, 9, tone.light))


def signpost(column, row, heading, fill=MADDER.base, mark=GOLD.light):
    """On the seam between two tiles; `heading` is clockwise from up."""
    return group(circle(0, 0, 17, fill, **edge(PAPER, 3)), line("M-8 4L0-5L8 4", mark, 5),
                 at=(column * TILE, row * TILE), turn=heading)


def markings(tone):
    """Places are (column, row), counted from the centre."""
    tiles = {(-2, -2): outer_tile(), (-1, -2): outer_tile(), (0, -2): home_tile(tone),
             (-1, -1): inner_tile(), (0, -1): inner_tile()}
    return "".join(group(shape, at=(column * TILE, row * TILE)) for (column, row), shape in tiles.items())


def signposts(tone):
    mark = INK if tone is PLAYERS["Yellow"] else WHITE
    way_in = path(polygon([(-26, -2.5 * TILE - 18), (26, -2.5 * TILE - 18), (0, -2.5 * TILE + 12)]), WHITE)
    return "".join([way_in,
                    *(signpost(column, -2, 270) for column in (-1.5, -0.5, 0.5, 1.5)),
                    *(signpost(column, -1, 90) for column in (-0.5, 0.5)),
                    *(signpost(*seam, 180, tone.base, mark) for seam in [(1, -1.5), (0, -0.5)])])


def turn_in_arrow():
    """White within a dark line, which stays dark when the game tints it."""
    outline = "M0-40L31-4H12V36H-12V-4H-31Z"
    return path(outline, INK, **edge(INK, 17)) + path(outline, WHITE, **edge(WHITE, 9))


def sprites():
    yield Sprite("IndianCloth", CLOTH, CLOTH, cloth())
    yield Sprite("IndianBoard", TILES, TILES, quarters(markings) + quarters(signposts))
    yield Sprite("IndianTile", FACE, FACE, tile())
    yield Sprite("RGBY_Bg", FACE, FACE, centre())
    yield Sprite("IndianTurnIn", 84, 100, turn_in_arrow())
    yield Sprite("IndianMarker", 36, 36, line(HEART, WHITE, 3))
