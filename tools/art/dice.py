"""The die: its faces at rest, and the frames of its tumble, projected from a rounded cube."""

import itertools
import math

from .motifs import ground_shadow
from .palette import INK, IVORY, SHADOW, SLATE, WHITE, mix
from .svg import Sprite, blob, box, circle, element, group, linear, polygon, radial

_DIAGONAL = [(-1, 1), (1, -1)]
_CORNERS = _DIAGONAL + [(-1, -1), (1, 1)]
_SIX = _CORNERS + [(-1, 0), (1, 0)]
PIPS = {1: [(0, 0)], 2: _DIAGONAL, 3: _DIAGONAL + [(0, 0)], 4: _CORNERS, 5: _CORNERS + [(0, 0)], 6: _SIX,
        8: _SIX + [(0, -1), (0, 1)]}

TUMBLE_FRAMES = 10
CORE = 27  # Half the side of the sharp cube that ROUNDING is wrapped round.
ROUNDING = 12.5
LIGHT = (-0.3, -0.55, 0.78)  # Towards the lamp; z points at the player.


def pips(value, side):
    radius = side * (0.15 if value == 1 else 0.095)
    hollow = radial((0, SLATE.base), (0.75, INK), cx=0.6, cy=0.8, r=0.7)
    return "".join(circle(x * side * 0.26, y * side * 0.26, radius, hollow) for x, y in PIPS[value])


def die(value, x=0, y=0, scale=1, turn=0):
    """A die at rest, 108 by 118 at scale 1."""
    return group(
        box(0, 6, 108, 106, 26, SHADOW, opacity=0.25),
        box(0, 3, 108, 106, 25, IVORY.dark),
        box(0, -5, 108, 106, 25, WHITE),
        box(0, -4, 100, 98, 21, linear((0.3, WHITE), (1, mix(IVORY.base, IVORY.dark, 0.12)))),
        group(pips(value, 104), at=(0, -5)),
        at=(x, y), scale=scale, turn=turn)


def _rotate(vector, axis, angle):
    first, second = (axis + 1) % 3, (axis + 2) % 3
    turned = list(vector)
    turned[first] = vector[first] * math.cos(angle) - vector[second] * math.sin(angle)
    turned[second] = vector[first] * math.sin(angle) + vector[second] * math.cos(angle)
    return turned


def _sum(axes, weights):
    return [sum(axis[i] * weight for axis, weight in zip(axes, weights)) for i in range(3)]


def _shade(normal):
    brightness = sum(n * towards for n, towards in zip(normal, LIGHT))
    return mix(mix(IVORY.dark, SLATE.light, 0.2), WHITE, min(1, max(0, 0.28 + 0.85 * brightness)))


def tumbling_die(phase):
    """The die `phase` (0 to 1) of the way through a roll that ends where it began."""
    angle = 2 * math.pi * phase
    axes = [(1, 0, 0), (0, 1, 0), (0, 0, 1)]
    for about, by in [(2, 0.5), (1, 0.6), (0, 0.45 + angle), (2, 0.6 + 0.5 * math.sin(angle))]:
        axes = [_rotate(axis, about, by) for axis in axes]

    body, faces = [], []
    for index, sign in itertools.product(range(3), (1, -1)):
        normal = [sign * c for c in axes[index]]
        across, down = axes[index - 1], axes[index - 2]
        if normal[2] <= 0:
            continue
        corners = [_sum((normal, across, down), (CORE, u * CORE, v * CORE))[:2]
                   for u, v in [(-1, -1), (1, -1), (1, 1), (-1, 1)]]
        body.append(polygon(corners))
        value = index + 1 if sign > 0 else 6 - index  # Opposite faces add up to seven.
        # The face stands slightly inside the rounding, so that its corners keep within the silhouette.
        origin = [c * (CORE + ROUNDING - 2) for c in normal[:2]]
        matrix = " ".join(f"{c:.3f}" for c in (*across[:2], *down[:2], *origin))
        face = box(0, 0, 69, 69, 15, _shade(normal)) + pips(value, 70)
        faces.append(element("g", face, transform=f"matrix({matrix})"))
    return (ground_shadow(0, 48, 46, 11)
            + blob("".join(body), mix(IVORY.dark, WHITE, 0.38), 2 * ROUNDING) + "".join(faces))


def sprites():
    for value in PIPS:
        yield Sprite(f"Dice_{value}", 120, 120, die(value))
    for frame in range(TUMBLE_FRAMES):
        yield Sprite(f"Dice_Animation_{frame + 1}", 120, 120, tumbling_die(frame / TUMBLE_FRAMES))
