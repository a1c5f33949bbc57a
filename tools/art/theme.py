"""The backdrop, and the sliced slabs and panels that buttons and dialogs are stretched from."""

from .palette import BLUE, GREEN, NIGHT, PAPER, PURPLE, RED, SHADOW, WHITE, YELLOW, Tone
from .svg import Sprite, circle, element, linear, radial

SIDE = 120
CORNER = 40

BUTTONS = {
    "Red": RED,
    "Green": GREEN,
    "Blue": BLUE,
    "Yellow": YELLOW,
    "Purple": PURPLE,
    "Slate": Tone("#655EB5", "#433C91", "#241F5C"),
}


def slab(fill, top=0, bottom=0, inset=0, **style):
    """A rounded square that fills the sprite, less the given margins."""
    return element("rect", x=inset - SIDE / 2, y=inset + top - SIDE / 2, width=SIDE - 2 * inset,
                   height=SIDE - 2 * inset - top - bottom, rx=CORNER - 4 - inset, fill=fill, **style)


def sliced(name, *shapes, border=CORNER):
    return Sprite(name, SIDE, SIDE, "".join(shapes), slice=border)


def raised(fill, lip):
    """A face on a darker lip, over a shadow."""
    return slab("#000000", top=16, opacity=0.22), slab(lip, top=8, bottom=8), slab(fill, bottom=18)


def backdrop():
    width, height = 1080, 1920
    night = element("rect", x=-width / 2, y=-height / 2, width=width, height=height,
                    fill=radial((0, NIGHT.base), (1, NIGHT.dark), cy=0.4, r=0.9))
    dots = (circle(x + 80 * (row % 2) - width / 2, 60 + 140 * row - height / 2, 9, WHITE, fill_opacity=0.05)
            for row in range(14) for x in range(60, width, 160))
    return Sprite("Backdrop", width, height, night + "".join(dots))


def sprites():
    yield backdrop()
    for name, tone in BUTTONS.items():
        yield sliced(f"Face_{name}", slab(linear((0, tone.light), (0.47, tone.base))))
        yield sliced(f"Lip_{name}", slab("#000000", top=10, opacity=0.22), slab(tone.dark, bottom=9), border=48)
    yield sliced("Panel_Paper", *raised(PAPER, "#DCCFB4"), border=56)
    yield sliced("Panel_Glass", slab(SHADOW, opacity=0.72))
    yield sliced("Panel_Well", slab("#EFE6D6"))
    yield sliced("Panel_Field", slab("#CFC6EE"), slab(WHITE, inset=4))
    yield sliced("Panel_White", slab(WHITE))
    yield sliced("Outline", slab("none", inset=4, stroke=WHITE, stroke_width=8))
    yield Sprite("Disc", SIDE, SIDE, circle(0, 0, SIDE / 2, WHITE))
