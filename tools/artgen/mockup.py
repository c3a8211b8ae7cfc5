#!/usr/bin/env python3
"""Composes a mock game screen from the sprite drawings, to judge readability of the art together.

    python3 tools/artgen/mockup.py <out dir>     writes mock_level_<n>.svg (not game data)
"""

import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svg import Svg  # noqa: E402
from common import ASSETS  # noqa: E402
import bubbles, effects, characters, ui, letters, scenes  # noqa: E402,F401

BUILD = {a[0]: a for a in ASSETS}


def place(s, name, x, y, w, h=None, rot=0):
    """Draw sprite name scaled to w (and h) with its top-left at (x, y)."""
    _, sw, sh, _, _, _, build = BUILD[name]
    h = h if h is not None else w * sh / sw
    tr = f"translate({x} {y}) scale({w / sw} {h / sh})"
    if rot:
        tr += f" rotate({rot} {sw / 2} {sh / 2})"
    s.group(transform=tr)
    build(s)
    s.end()


def mock(bg, seed):
    s = Svg(720, 1280)
    place(s, bg, 0, 0, 720)
    rnd = random.Random(seed)
    d = 58
    colours = ["bubble_blue", "bubble_red", "bubble_yellow", "bubble_green", "bubble_purple", "bubble_pink"]
    specials = {(2, 3): ["bubble_metal"], (4, 6): ["bubble_red", "lock_1"], (5, 6): ["bubble_blue", "chain_1"],
                (6, 6): ["bubble_blue", "chain_1"], (1, 9): ["bubble_frozen"], (3, 1): ["bubble_yellow", "kit_bubble"],
                (6, 2): ["bubble_green", "kit_bubble"], (7, 8): ["bubble_death"], (8, 4): ["bubble_spike"],
                (2, 7): ["bubble_fire"], (0, 5): ["bubble_cloud"], (5, 10): ["bubble_rainbow"],
                (7, 1): ["bubble_pink", "overlay_zaviruz"], (8, 9): ["bubble_gift"], (4, 3): ["bumper_1"],
                (3, 10): ["bubble_purple", "overlay_question"], (8, 0): ["bubble_red", "overlay_plus"],
                (1, 2): ["bubble_blue", "frozen_layer"], (6, 10): ["cannon_base", "cannon_barrel"],
                (7, 5): ["bubble_smoke"], (2, 11): ["bubble_lanterndrain"], (0, 0): ["bubble_water"]}
    top = 150
    for row in range(9):
        cols = 12 if row % 2 == 0 else 11
        for col in range(cols):
            x = 12 + col * d + (d / 2 if row % 2 else 0)
            y = top + row * d * 0.87
            layers = specials.get((row, col), [rnd.choice(colours[:5])])
            for name in layers:
                place(s, name, x, y, d)
    place(s, "hud_topbar", 0, 0, 720)
    place(s, "starbar_frame", 120, 84, 480)
    place(s, "starbar_fill", 135, 101, 300, 26)
    for x in (300, 420, 560):
        place(s, "starbar_mark", x, 70, 36)
    # aiming guide
    for i in range(14):
        place(s, "aimdot_red", 360 - 14 - i * 14, 1040 - 14 - i * 34, 28)
    place(s, "lantern_red", 20, 860, 70)
    place(s, "lantern_fill_red", 20 + 24 * 70 / 128, 860 + 50 * 70 / 128, 80 * 70 / 128, 100 * 70 / 128 * 0.6)
    place(s, "lantern_green", 20, 970, 70)
    place(s, "lantern_blue", 630, 860, 70)
    place(s, "lantern_yellow", 630, 970, 70)
    place(s, "barrel", 200, 1050, 110)
    place(s, "bubble_blue", 228, 1030, 56)
    place(s, "thrower_full", 330, 960, 150)
    place(s, "bubble_red", 331, 1012, 58)
    place(s, "hud_moves", 520, 1020, 86)
    place(s, "booster_bar", 0, 1150, 720, 130)
    for i, name in enumerate(("booster_rainbow", "booster_superaim", "booster_superswap", "booster_dragonegg")):
        place(s, name, 80 + i * 160, 1176, 88)
        place(s, "badge_count", 146 + i * 160, 1168, 30)
    return s


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(out, exist_ok=True)
    for i, bg in enumerate(("bg_level_1", "bg_level_2", "bg_level_3"), 1):
        with open(os.path.join(out, f"mock_level_{i}.svg"), "w", encoding="utf-8") as fh:
            fh.write(mock(bg, i).text())


if __name__ == "__main__":
    main()
