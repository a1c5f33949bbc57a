"""A small vocabulary for writing SVG. Shapes are strings; y points down; angles are in degrees.

There is no text and there are no filters: sprites must look the same everywhere and rasterise fast.
"""

import math
import re
import zlib
from typing import NamedTuple

from .palette import mix

# Gradients and clip paths travel inside the shape that uses them, between these marks, until
# Sprite.document() gathers them into <defs>.
_DEFINITION = re.compile(r"\{\{(.*?)\}\}", re.DOTALL)


class Sprite(NamedTuple):
    """A named picture whose body is drawn round the origin, which is the picture's middle."""

    name: str
    width: int
    height: int
    body: str
    slice: int | None = None  # The border that keeps its size when the game stretches the sprite.

    def document(self):
        definitions = {}

        def hoist(match):
            key = f"d{zlib.crc32(match[1].encode()):08x}"
            definitions[key] = match[1].replace(" ", f' id="{key}" ', 1).strip()
            return f"url(#{key})"

        body = group(_DEFINITION.sub(hoist, self.body), at=(self.width / 2, self.height / 2))
        if definitions:
            body = element("defs", "\n".join(definitions.values())) + body
        return element("svg", body, xmlns="http://www.w3.org/2000/svg", width=self.width,
                       height=self.height, viewBox=f"0 0 {self.width} {self.height}", data_slice=self.slice)


def number(value):
    return f"{round(value, 2) + 0:g}"


def element(tag, content="", **attributes):
    """One element; stroke_width=2 becomes stroke-width="2" and None leaves an attribute out."""
    text = "".join(f' {key.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
                   for key, value in attributes.items() if value is not None)
    return f"<{tag}{text}>\n{content.rstrip()}\n</{tag}>\n" if content else f"<{tag}{text}/>\n"


# Paint

def _gradient(tag, stops, **geometry):
    content = "".join(element("stop", offset=offset, stop_color=colour, stop_opacity=next(iter(alpha), None))
                      for offset, colour, *alpha in stops)
    return "{{" + element(tag, content, **geometry) + "}}"


def linear(*stops, x2=0, y2=1):
    """A gradient, downwards by default; a stop is (offset, colour) or (offset, colour, opacity)."""
    return _gradient("linearGradient", stops, x2=x2, y2=y2)


def radial(*stops, cx=0.5, cy=0.5, r=0.5):
    return _gradient("radialGradient", stops, cx=cx, cy=cy, r=r)


def lit(tone):
    """A flat thing lit from above."""
    return linear((0, tone.light), (0.55, tone.base))


def ball(tone):
    """A round thing lit from the upper left."""
    return radial((0, tone.light), (0.55, tone.base), (1, mix(tone.base, tone.dark, 0.55)),
                  cx=0.38, cy=0.26, r=0.85)


def edge(colour, width):
    """Style for an outline with round corners: circle(..., **edge(INK, 3))."""
    return {"stroke": colour, "stroke_width": width, "stroke_linejoin": "round"}


# Shapes

def circle(x, y, radius, fill, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, rx, ry, fill, turn=0, **style):
    transform = f"rotate({number(turn)} {number(x)} {number(y)})" if turn else None
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, transform=transform, **style)


def box(x, y, width, height, corner, fill, **style):
    """A rounded rectangle centred on (x, y)."""
    return element("rect", x=x - width / 2, y=y - height / 2, width=width, height=height, rx=corner,
                   fill=fill, **style)


def path(outline, fill, **style):
    return element("path", d=outline, fill=fill, **style)


def blob(outline, colour, rounding, **style):
    """A filled outline whose corners are rounded by a stroke of its own colour."""
    return path(outline, colour, **edge(colour, rounding), **style)


def line(outline, colour, width, **style):
    return path(outline, "none", **edge(colour, width), stroke_linecap="round", **style)


def ring(x, y, radius, colour, width, **style):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **style)


# Arranging

def group(*shapes, at=None, turn=0, scale=1, **style):
    steps = [f"translate({number(at[0])} {number(at[1])})" if at else "",
             f"rotate({number(turn)})" if turn else "",
             f"scale({scale:.4g})" if scale != 1 else ""]
    return element("g", "".join(shapes), transform=" ".join(filter(None, steps)) or None, **style)


def flipped(*shapes):
    return element("g", "".join(shapes), transform="scale(-1 1)")


def mirrored(*shapes):
    """The shapes and their reflection across x = 0."""
    return "".join(shapes) + flipped(*shapes)


def clipped(window, *shapes):
    """The shapes as seen through `window`, a shape with a plain fill."""
    return group(*shapes, clip_path="{{" + element("clipPath", window, clipPathUnits="userSpaceOnUse") + "}}")


# Outlines

def polar(radius, angle):
    """The point `radius` from the origin, `angle` clockwise from straight up."""
    return radius * math.sin(math.radians(angle)), -radius * math.cos(math.radians(angle))


def polygon(points):
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points) + "Z"


def star_outline(outer, inner, points=5):
    return polygon(polar(inner if i % 2 else outer, 180 * i / points) for i in range(2 * points))
