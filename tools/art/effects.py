"""Glows and particles."""

from .motifs import coin, glow, shine, sparkle
from .palette import GOLD, PLAYERS, WHITE
from .svg import Sprite, edge, group, lit, path, star_outline


def sprites():
    for name, tone in PLAYERS.items():
        yield Sprite(f"{name.lower()}Glow", 80, 80, glow(40, tone.base))
    gold_star = path(star_outline(22, 11), lit(GOLD), **edge(GOLD.light, 3)) + shine(-3, -6, 4, 2.5)
    yield Sprite("FxStar", 48, 48, group(gold_star, at=(0, 1.5)))
    yield Sprite("FxSpark", 32, 32, group(glow(11, WHITE), opacity=0.5) + sparkle(0, 0, 16))
    yield Sprite("Coin", 64, 64, coin(0, 0, 31))
