"""White glyphs for buttons, and the round sound and music switches."""

from .motifs import medallion, star
from .palette import GREEN, RED, SLATE, WHITE
from .svg import Sprite, blob, box, circle, edge, ellipse, group, line, mirrored, path, polar, polygon, ring


def pen(outline, width=7):
    return line(outline, WHITE, width)


def solid(outline, rounding=4):
    """A white shape; an outline inside another one cuts a hole."""
    return blob(outline, WHITE, rounding, fill_rule="evenodd")


def round_outline(x, y, radius):
    arc = f"a{radius} {radius} 0 1 0 "
    return f"M{x - radius} {y}{arc}{2 * radius} 0{arc}{-2 * radius} 0Z"


def gear():
    tooth = [(19, -15), (26, -9), (26, 9), (19, 15)]
    rim = polygon(polar(radius, turn + offset) for turn in range(0, 360, 45) for radius, offset in tooth)
    return solid(rim + round_outline(0, 0, 10.5), 3)


GLYPHS = {
    "Pause": mirrored(box(13, 0, 16, 48, 6, WHITE)),
    "Info": circle(0, -20, 6.5, WHITE) + pen("M-7-4H1V21M-9 21H10", 9),
    "Close": pen("M-18-18L18 18M18-18L-18 18", 10),
    "Back": pen("M23 0H-21M-3-19L-22 0L-3 19", 10),
    "Check": pen("M-22 2L-7 17L22-16", 10),
    "Edit": group(solid("M-6-14H6V17L0 29L-6 17ZM-6-22V-26Q-6-30-2-30H2Q6-30 6-26V-22Z"), turn=45),
    "Share": pen("M15-18L-17 0L15 18", 5.5)
             + "".join(circle(x, y, 9.5, WHITE) for x, y in [(15, -18), (-17, 0), (15, 18)]),
    "Copy": box(7, 7, 36, 40, 8, WHITE) + pen("M-22 11V-16Q-22-24-14-24H10", 6),
    "Plus": pen("M-21 0H21M0-21V21", 11),
    "Minus": pen("M-21 0H21", 11),
    "Home": solid("M0-24L26 0H18V23H8V6H-8V23H-18V0H-26Z", 5),
    "Replay": pen("M21 8A22 22 0 1 1 13-16", 8) + solid("M24-25V-6H5Z"),
    "Play": solid("M-14-21L22 0L-14 21Z", 9),
    "Video": box(-8, 0, 40, 38, 9, WHITE) + solid("M17-4L27-13V13L17 4Z"),
    "Star": star(0, 2, 30, WHITE),
    "Gear": gear(),
    "Globe": ring(0, 0, 25, WHITE, 5) + ellipse(0, 0, 11, 25, "none", **edge(WHITE, 4.5))
             + pen("M-23-9H23M-23 9H23", 4.5),
    "Book": mirrored(solid("M4-15Q13-23 26-20V17Q13 15 4 22Z")),
    "Backspace": pen("M-12-19H21Q27-19 27-13V13Q27 19 21 19H-12L-28 0Z", 5.5) + pen("M-2-8L14 8M14-8L-2 8", 5.5),
    "Smile": ring(0, 0, 25, WHITE, 5.5) + mirrored(circle(9, -7, 4, WHITE)) + pen("M-11 7Q0 19 11 7", 5),
    "Palette": path("M0-27C17-27 28-16 28-3C28 8 20 11 12 11C4 11 4 16 6 19C9 24 5 27 0 27A27 27 0 0 1 0-27Z"
                    + "".join(round_outline(x, y, 4.8) for x, y in [(-16, 4), (-12, -11), (2, -16), (16, -7)]),
                    WHITE, fill_rule="evenodd"),
    "Clock": ring(0, 0, 25, WHITE, 6) + pen("M0-14V1L10 8", 6),
    "Wifi": pen("M-26-10A37 37 0 0 1 26-10M-15 3A22 22 0 0 1 15 3") + circle(0, 17, 6.5, WHITE),
    "Person": circle(0, -14, 13, WHITE) + solid("M-21 24C-21-1 21-1 21 24Z", 5),
    "Key": group(ring(-17, 0, 11, WHITE, 8), pen("M-5 0H28V11M16 0V9"), turn=-45),
    "Shield": pen("M0-26Q10-19 22-19C24 4 17 19 0 27C-17 19-24 4-22-19Q-10-19 0-26Z", 6) + pen("M-9 0L-2 7L10-7", 6),
    "Door": pen("M0-24H-17Q-23-24-23-18V18Q-23 24-17 24H0M-6 0H24M13-12L25 0L13 12"),
    "Download": pen("M0-24V8M-13-4L0 9L13-4M-23 11V18Q-23 24-17 24H17Q23 24 23 18V11"),
}

SPEAKER = solid("M-30-10H-18L-1-25V25L-18 10H-30Z", 7) + pen("M12-11Q20 0 12 11M23-22Q39 0 23 22", 6.5)
NOTES = (pen("M-11 21V-20M24 14V-27", 7) + solid("M-12-22L25-30V-18L-12-10Z", 5)
         + ellipse(-20, 22, 12.5, 10, WHITE, -20) + ellipse(15, 15, 12.5, 10, WHITE, -20))


def switch(glyph, is_on):
    if is_on:
        return medallion(65, GREEN) + glyph
    slash = "M-33-33L33 33"
    return medallion(65, SLATE) + group(glyph, opacity=0.7) + line(slash, SLATE.base, 17) + line(slash, RED.light, 9)


def sprites():
    for name, glyph in GLYPHS.items():
        yield Sprite(f"Icon_{name}", 64, 64, glyph)
    for name, glyph in [("Sound", SPEAKER), ("Music", NOTES)]:
        yield Sprite(f"{name}OnButton", 140, 140, switch(glyph, True))
        yield Sprite(f"{name}OffButton", 140, 140, switch(glyph, False))
