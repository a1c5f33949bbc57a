#!/usr/bin/env python3
"""Draws the game's sprites into assets/art/ and writes the avatar and emoji catalogues.

Needs only Python 3. The results are committed, so building and playing do not need this script.
"""

import json
from pathlib import Path

from art import avatars, board, dice, effects, emoji, icons, indian, menus, pieces, pipquest, snakes, theme

ASSETS = Path(__file__).resolve().parent.parent / "assets"

# Folder under assets/art/ -> the module whose sprites() fills it.
GROUPS = {
    "avatars": avatars,
    "board": board,
    "dice": dice,
    "effects": effects,
    "emoji": emoji,
    "icons": icons,
    "indian": indian,
    "menus": menus,
    "pieces": pieces,
    "pipquest": pipquest,
    "snakes": snakes,
    "theme": theme,
}


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def write_catalogue(name, root_key, entries):
    records = (json.dumps({"id": str(place), "nm": title, "img": sprite, "sort": place, "isv": True})
               for place, (title, sprite) in enumerate(entries, start=1))
    rows = ",\n    ".join(records)
    write(ASSETS / "resources" / f"{name}.json", f'{{\n  "{root_key}": [\n    {rows}\n  ]\n}}\n')


def main():
    for folder, module in GROUPS.items():
        for sprite in module.sprites():
            write(ASSETS / "art" / folder / f"{sprite.name}.svg", sprite.document())
    write_catalogue("Avatar", "avataritems", avatars.catalogue())
    write_catalogue("Emoji", "emojiitems", emoji.catalogue())


if __name__ == "__main__":
    main()
