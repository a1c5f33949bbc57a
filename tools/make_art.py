#!/usr/bin/env python3
"""Draws the game's sprites into assets/art/ and writes the avatar and emoji catalogues.

Needs only Python 3. The results are committed, so building and playing do not need this script.
"""

from pathlib import Path

from art import board, dice, effects, pieces, pipquest

ASSETS = Path(__file__).resolve().parent.parent / "assets"

# Folder under assets/art/ -> the module whose sprites() fills it.
GROUPS = {
    "board": board,
    "dice": dice,
    "effects": effects,
    "pieces": pieces,
    "pipquest": pipquest,
}


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def main():
    for folder, module in GROUPS.items():
        for sprite in module.sprites():
            write(ASSETS / "art" / folder / f"{sprite.name}.svg", sprite.document())


if __name__ == "__main__":
    main()
