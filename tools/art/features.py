"""Eyes, mouths and cheeks, shared by avatars and emoji. A face is centred on x = 0."""

from .palette import INK, PINK, RED, WHITE
from .svg import circle, clipped, element, ellipse, group, line, mirrored, path


def eye(x, y, radius=6):
    return ellipse(x, y, radius, radius * 1.15, INK) + circle(x - radius * 0.3, y - radius * 0.42, radius * 0.36, WHITE)


def eyes(x, y, radius=6):
    return eye(-x, y, radius) + eye(x, y, radius)


def wide_eyes(x, y, radius, pupil):
    return mirrored(circle(x, y, radius, WHITE)) + eyes(x - 1, y, pupil)


def shut_eye(x, y, bend):
    """A closed eye: it laughs with a negative bend and sleeps with a positive one."""
    return line(f"M{x - 9} {y}q9 {bend} 18 0", INK, 5.5)


def cheeks(x, y, radius=7, colour=PINK.base):
    return mirrored(ellipse(x, y, radius, radius * 0.68, colour, opacity=0.7))


def smile(y, half_width, depth, width=3.5):
    return line(f"M{-half_width} {y}q{half_width} {depth} {2 * half_width} 0", INK, width)


def open_mouth(y, half_width, depth, teeth=False):
    """A laughing mouth whose upper lip is at y."""
    lips = "M-18-1Q0 2 18-1Q21-1 20.5 2C18 26-18 26-20.5 2Q-21-1-18-1Z"
    inside = ellipse(0, 20, 12, 8, RED.light) + (ellipse(0, 0, 26, 6, WHITE) if teeth else "")
    stretch = f"translate(0 {y}) scale({half_width / 20:g} {depth / 20:g})"
    shapes = path(lips, INK) + clipped(path(lips, INK), inside) + line(lips, INK, 2)
    return element("g", shapes, transform=stretch)


def snout(y, colour=INK, size=1):
    """An animal's nose over its two-lobed mouth."""
    return group(mirrored(line("M0 2V6C1 13 9 13 11 8", INK, 2.8)),
                 path("M-6-4Q0-6 6-4Q9-2 5 2Q0 7-5 2Q-9-2-6-4Z", colour), at=(0, y), scale=size)
