#!/usr/bin/env python3
"""Writes every sprite of data/art/ and its index, data/art/INDEX.md.

    python3 tools/artgen/artgen.py [art dir]

Deterministic: the same script always writes the same files, so the SVGs in the repository can be
checked against it. Each sprite is a small function registered with @asset in one of the modules.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from common import ASSETS  # noqa: E402
from svg import Svg  # noqa: E402
import bubbles  # noqa: E402,F401
import effects  # noqa: E402,F401
import characters  # noqa: E402,F401
import ui  # noqa: E402,F401
import letters  # noqa: E402,F401
import scenes  # noqa: E402,F401
import extras  # noqa: E402,F401

GROUP_ORDER = []


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "art")
    out_dir = os.path.normpath(out_dir)
    os.makedirs(out_dir, exist_ok=True)
    names = set()
    for name, w, h, group, purpose, notes, build in ASSETS:
        if name in names:
            raise SystemExit(f"artgen: sprite name used twice: {name}")
        names.add(name)
        s = Svg(w, h)
        build(s)
        with open(os.path.join(out_dir, name + ".svg"), "w", encoding="utf-8") as fh:
            fh.write(s.text())
    # drop sprites that the script no longer makes
    for file in os.listdir(out_dir):
        if file.endswith(".svg") and file[:-4] not in names:
            os.remove(os.path.join(out_dir, file))
    write_index(out_dir)
    print(f"artgen: wrote {len(ASSETS)} sprites to {out_dir}")


def write_index(out_dir):
    groups = {}
    for name, w, h, group, purpose, notes, _ in ASSETS:
        groups.setdefault(group, []).append((name, w, h, purpose, notes))
    lines = [
        "# Art index",
        "",
        "Every sprite of the game, one SVG each, referred to in code as `art/<name>`.",
        "Written by `tools/artgen/artgen.py` (edit the script, not the SVGs, then run it again);",
        "`tools/contactsheet` renders them all into one labelled PNG for review.",
        "",
        "Size is the view box in SVG units (rasterise at any multiple). Pivots and anchor points are",
        "given in the same units, measured from the top-left corner of the view box.",
        "Bubble sprites and overlays are 128x128 with the bubble centred at (64,64), radius 62-64;",
        "a bubble drawn 45 px wide on a phone is the view box scaled by 45/128.",
        "",
        "The game's name, drawn in the logos: PUFFY POP (Russian: ПУФФИ ПОП).",
        "",
        "## Layering",
        "",
        "- Lock and chain bubbles: the inner colour bubble first, then `lock_N` or `chain_N` over it,",
        "  both rotated by the variant's angle (0, -60, +60 degrees).",
        "- Overlays (`kit_bubble`, `overlay_zaviruz`, `overlay_plus`, `overlay_lanternfill`, `overlay_question`,",
        "  `frozen_layer`) go over the colour bubble at the same size and centre. The first four hide the",
        "  colour's centre mark, so draw `markbadge_<colour>` over them to keep the shape visible.",
        "- Loaded powers: `power_fire`, `power_water`, `power_vine`, `power_sun` over the launch bubble; each",
        "  takes one quarter of the rim, so any combination stacks.",
        "- Cannon: `cannon_base`, then `cannon_barrel` rotated about (64,64).",
        "- Lanterns: `lantern_glow` (tinted) behind when lit, the frame `lantern_<colour>`, then",
        "  `lantern_fill_<colour>` at (24,50) of the frame showing its bottom part by the fill level.",
        "- Thrower: parts drawn in this order: tail, body, left arm, head, eyes, mouth, sling, right arm.",
        "  Each part's pivot is given in its notes, with the rig-space point it sits at (rig 256x320,",
        "  ground at y=312); `thrower_full` is the assembled calm pose. The renderer pivot is the same",
        "  point in the engine's convention ((0,0) bottom left, (1,1) top right).",
        "- White sprites (`fx_pop`, `fx_bubble_piece`, `particle_*`, `lantern_glow`, `aimdot_white`) are",
        "  meant to be tinted.",
        "",
    ]
    for group, items in groups.items():
        lines.append(f"## {group}")
        lines.append("")
        lines.append("| name | size | purpose | notes |")
        lines.append("|---|---|---|---|")
        for name, w, h, purpose, notes in items:
            lines.append(f"| `{name}` | {w}x{h} | {purpose} | {notes} |")
        lines.append("")
    with open(os.path.join(out_dir, "INDEX.md"), "w", encoding="utf-8") as fh:
        fh.write("\n".join(lines))


if __name__ == "__main__":
    main()
