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
import bubbles, effects, characters, ui, letters, scenes, extras  # noqa: E402,F401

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
                (6, 6): ["bubble_blue", "chain_1"], (1, 9): ["bubble_frozen"], (3, 1): ["bubble_yellow", "kit_bubble", "markbadge_yellow"],
                (6, 2): ["bubble_green", "kit_bubble", "markbadge_green"], (7, 8): ["bubble_death"], (8, 4): ["bubble_spike"],
                (2, 7): ["bubble_fire"], (0, 5): ["bubble_cloud"], (5, 10): ["bubble_rainbow"],
                (7, 1): ["bubble_pink", "overlay_zaviruz", "markbadge_pink"], (8, 9): ["bubble_gift"], (4, 3): ["bumper_1"],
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


def mock_home():
    s = Svg(720, 1280)
    place(s, "bg_home", 0, 0, 720)
    place(s, "logo", 40, 110, 640)
    place(s, "thrower_full", 250, 500, 220)
    place(s, "btn_wide", 168, 860, 384)
    place(s, "btn_wide_orange", 208, 1000, 304)
    place(s, "btn_settings", 24, 1150, 100)
    place(s, "btn_store", 596, 1150, 100)
    place(s, "counter_plate", 460, 24, 240)
    return s


def mock_map():
    s = Svg(720, 1280)
    place(s, "bg_map", 0, 0, 720)
    nodes = [(360, 1150), (220, 1030), (330, 900), (500, 800), (400, 660), (230, 560), (330, 420), (500, 320),
             (380, 190), (220, 80)]
    for (x0, y0), (x1, y1) in zip(nodes, nodes[1:]):
        for k in range(1, 4):
            t = k / 4
            place(s, "map_path_dot", x0 + (x1 - x0) * t - 14, y0 + (y1 - y0) * t - 14, 28)
    for name, x, y, w in (("map_deco_tree", 40, 880, 150), ("map_deco_pine", 580, 960, 110), ("map_deco_house", 560, 520, 150),
                          ("map_deco_pond", 40, 300, 200), ("map_deco_bush", 580, 1120, 120), ("map_deco_flowers", 60, 640, 110),
                          ("map_deco_mushroom", 130, 1160, 70), ("map_deco_rock", 600, 200, 100)):
        place(s, name, x, y, w)
    for i, (x, y) in enumerate(nodes):
        kind = "map_node_unlocked" if i < 5 else ("map_node_current" if i == 5 else "map_node_locked")
        place(s, kind, x - 50, y - 50, 100)
        if i < 5:
            place(s, f"map_stars_{(i * 2) % 4}", x - 40, y + 30, 80)
    place(s, "map_marker", 230 - 40, 560 - 150, 80)
    place(s, "hud_topbar", 0, -40, 720)
    place(s, "btn_back", 16, 8, 84)
    place(s, "counter_plate", 460, 16, 240)
    return s


def mock_win():
    s = mock("bg_level_2", 5)
    s.rect(0, 0, 720, 1280, fill="#1a0e30", opacity=0.55)
    place(s, "panel_win", 40, 220, 640)
    for x, y, r, name in ((170, 230, 62, "star_full"), (320, 210, 78, "star_full"), (470, 230, 62, "star_empty")):
        place(s, name, 40 + x - r, 220 + y - r, r * 2)
    place(s, "btn_retry", 120, 840, 110)
    place(s, "btn_wide", 250, 840, 330)
    place(s, "ribbon_banner", 40, 1060, 640)
    return s


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(out, exist_ok=True)
    for i, bg in enumerate(("bg_level_1", "bg_level_2", "bg_level_3"), 1):
        with open(os.path.join(out, f"mock_level_{i}.svg"), "w", encoding="utf-8") as fh:
            fh.write(mock(bg, i).text())
    for name, build in (("mock_home", mock_home), ("mock_map", mock_map), ("mock_win", mock_win)):
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as fh:
            fh.write(build().text())


if __name__ == "__main__":
    main()
