"""Every colour of the art. A tone is one hue as a highlight, a body colour and an edge."""

from typing import NamedTuple


class Tone(NamedTuple):
    light: str
    base: str
    dark: str


WHITE = "#FFFFFF"
INK = "#2A2456"
SHADOW = "#17133F"
PAPER = "#FFF9EE"
PAPER_LINE = "#D9CDB8"

RED = Tone("#FF8A80", "#EF3E42", "#A81D28")
GREEN = Tone("#7BE39A", "#22B25A", "#12753A")
YELLOW = Tone("#FFE680", "#FFC21F", "#B97F00")
BLUE = Tone("#7CC4FF", "#2B87F0", "#17539E")
PURPLE = Tone("#C9A2FF", "#8E54E9", "#5A2CA8")
ORANGE = Tone("#FFB870", "#FF7A1F", "#B84A08")
PINK = Tone("#FFC9DC", "#FF8FB5", "#D1497D")
TEAL = Tone("#8CF0E4", "#1FBFB8", "#0E7C80")
SKY = Tone("#DDF4FF", "#8FD6FF", "#3F9BDB")
BROWN = Tone("#D9A273", "#A96B3F", "#6B3E22")
CREAM = Tone("#FFF6E3", "#FFE2B8", "#E0B27C")
SLATE = Tone("#7A73C4", "#4E4799", "#221E55")
NIGHT = Tone("#6A5AE0", "#4A3CB5", "#1B1650")
IVORY = Tone(WHITE, "#F4F0FF", "#BDB4D8")
GOLD = Tone("#FFF0A0", "#FFC21F", "#C47A00")
SILVER = Tone("#FAFCFF", "#C3CCE0", "#717C9E")
BRONZE = Tone("#FFC999", "#DB8742", "#8C4A1A")

# Clockwise round the board from the top left yard.
PLAYERS = {"Red": RED, "Green": GREEN, "Yellow": YELLOW, "Blue": BLUE}


def mix(first, second, amount):
    """The colour that lies `amount` (0 to 1) of the way from `first` to `second`."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex().upper()
