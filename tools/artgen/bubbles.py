"""Bubble kinds and the overlays drawn on bubbles. All 128x128, bubble centred at (64,64)."""

import math

from svg import f, shade, rounded_star_path, star_points, regular, rounded_poly_path, arc_path
from common import (asset, COLOURS, MARKS, OUTLINE, GOLD, glass_ball, gloss_top, draw_mark, colour_bubble,
                    glass_clear, dashed_ring)
import icons

G = "Bubbles"
O = "Overlays on bubbles"
B = 128


def _colour(name):
    mark = MARKS[name]
    extra = " Also the purple display of identifier 4." if name == "purple" else ""
    asset(f"bubble_{name}", B, B, G, f"{name} colour bubble", f"mark: {mark}.{extra}")(
        lambda s, n=name: colour_bubble(s, n))


for _c in COLOURS:
    _colour(_c)


# -- power bubbles and the power displays -------------------------------------------------------

POWER = {
    "fire":  ("#ff6a1a", "#ffd27a", "#a82400"),
    "water": ("#16c6ff", "#c8f6ff", "#0a5fb0"),
    "vine":  ("#46d64a", "#d8ffa8", "#167a1c"),
    "sun":   ("#ffb000", "#fff6b0", "#c45a00"),
}


def power_icon(s, kind, cx, cy, k):
    if kind == "fire":
        icons.flame(s, cx, cy + k * 0.08, k)
    elif kind == "water":
        icons.drop(s, cx, cy, k)
    elif kind == "vine":
        s.path(f"M{f(cx)},{f(cy + k)}C{f(cx - k * 0.3)},{f(cy + k * 0.3)} {f(cx + k * 0.3)},{f(cy - k * 0.2)} {f(cx)},{f(cy - k * 0.9)}",
               fill="none", stroke=OUTLINE, stroke_width=k * 0.2, stroke_linecap="round", stroke_opacity=0.6)
        s.path(f"M{f(cx)},{f(cy + k)}C{f(cx - k * 0.3)},{f(cy + k * 0.3)} {f(cx + k * 0.3)},{f(cy - k * 0.2)} {f(cx)},{f(cy - k * 0.9)}",
               fill="none", stroke="#1f8a26", stroke_width=k * 0.11, stroke_linecap="round")
        icons.leaf(s, cx, cy + k * 0.35, k * 0.5, -55)
        icons.leaf(s, cx + k * 0.05, cy - k * 0.15, k * 0.5, 55)
        icons.leaf(s, cx, cy - k * 0.5, k * 0.4, -20)
    elif kind == "sun":
        icons.sun(s, cx, cy, k * 0.6)


def _power_bubble(kind):
    def build(s):
        main, light, dark = POWER[kind]
        glass_ball(s, main, light, dark)
        # a golden inner ring tells power bubbles from colour bubbles at a glance
        dashed_ring(s, 64, 64, 50, 18, stroke="#fff4b0", stroke_width=4, stroke_opacity=0.75,
                    stroke_linecap="round")
        halo = s.rad(64, 66, 42, [(0, "#ffffff", 0.75), (0.6, "#ffffff", 0.35), (1, "#ffffff", 0)])
        s.circle(64, 66, 42, fill=halo)
        power_icon(s, kind, 64, 66, 34)
        gloss_top(s, k=0.8)
    asset(f"bubble_{kind}", B, B, G, f"{kind} power bubble (identifier {5 + list(POWER).index(kind)})",
          "icon inside a dashed golden ring")(build)


for _k in POWER:
    _power_bubble(_k)

# Each power display owns a quarter of the rim, so two, three or four loaded powers stack readably.
QUADRANT = {"fire": (-135, 26, 26), "water": (-45, 102, 26), "vine": (135, 26, 102), "sun": (45, 102, 102)}


def _power_trim(s, kind, x, y, a):
    """One small element of a power's rim decoration at (x, y), facing outward at angle a (degrees)."""
    if kind == "fire":
        s.group(transform=f"rotate({f(a + 90)} {f(x)} {f(y)})")
        icons.flame(s, x, y, 9, outline=False)
        s.end()
    elif kind == "water":
        s.group(transform=f"rotate({f(a + 90)} {f(x)} {f(y)})")
        icons.drop(s, x, y, 7, outline=False)
        s.end()
    elif kind == "vine":
        icons.leaf(s, x, y, 7, a + 90 + 30, outline=False)
    else:
        s.group(transform=f"rotate({f(a + 90)} {f(x)} {f(y)})")
        s.poly([(x - 5, y + 3), (x, y - 9), (x + 5, y + 3)], fill="#fff27a", stroke="#ff9c00", stroke_width=1.5,
               stroke_linejoin="round")
        s.end()


def _power_display(kind):
    def build(s):
        main, light, dark = POWER[kind]
        ang, bx, by = QUADRANT[kind]
        s.path(arc_path(64, 64, 58, ang - 50, ang + 50), fill="none", stroke=dark, stroke_width=12,
               stroke_opacity=0.55, stroke_linecap="round")
        s.path(arc_path(64, 64, 58, ang - 48, ang + 48), fill="none", stroke=main, stroke_width=8,
               stroke_linecap="round")
        s.path(arc_path(64, 64, 59, ang - 44, ang + 44), fill="none", stroke=light, stroke_width=3,
               stroke_linecap="round")
        for i in (-1, 1):
            for k in (1, 2):
                a = ang + i * k * 18
                r = math.radians(a)
                _power_trim(s, kind, 64 + math.cos(r) * 57, 64 + math.sin(r) * 57, a)
        s.circle(bx, by, 21, fill=OUTLINE)
        g = s.rad(bx - 5, by - 6, 24, [(0, "#ffffff"), (0.6, light), (1, main)])
        s.circle(bx, by, 18, fill=g, stroke="#ffffff", stroke_width=2.5)
        power_icon(s, kind, bx, by, 11)
    note = {"fire": "badge top-left", "water": "badge top-right", "vine": "badge bottom-left",
            "sun": "badge bottom-right"}[kind]
    asset(f"power_{kind}", B, B, O, f"{kind} power loaded onto the launch bubble",
          f"overlay; glowing rim arc and {note}, so combined powers stack")(build)


for _k in POWER:
    _power_display(_k)


# -- special bubbles ----------------------------------------------------------------------------

@asset("bubble_rainbow", B, B, G, "rainbow bubble (9): matches any colour")
def rainbow(s):
    s.circle(64, 64, 62, fill="#4a1a8a")
    g = s.lin(10, 10, 118, 118, [(0, "#ff3a5a"), (0.2, "#ff9a1a"), (0.38, "#ffe22a"), (0.56, "#3ed84a"),
                                  (0.74, "#2a9aff"), (1, "#a64aff")])
    s.circle(64, 64, 59, fill=g)
    sh = s.rad(44, 40, 84, [(0, "#ffffff", 0.45), (0.5, "#ffffff", 0), (1, "#000000", 0.3)])
    s.circle(64, 64, 59, fill=sh)
    for r, op in ((36, 0.5), (26, 0.35)):
        s.path(arc_path(64, 84, r, 180, 360), fill="none", stroke="#ffffff", stroke_width=5, stroke_opacity=op,
               stroke_linecap="round")
    icons.sparkle(s, 64, 62, 24, "#ffffff", 0.95)
    icons.sparkle(s, 92, 44, 8, "#ffffff", 0.9)
    gloss_top(s)


@asset("bubble_metal", B, B, G, "metal bubble (10): never matches, only drops")
def metal(s):
    glass_ball(s, "#9aa7b6", "#f6f9fc", "#323c48")
    s.circle(64, 64, 44, fill="none", stroke="#4a5563", stroke_width=3, stroke_opacity=0.7)
    s.circle(64, 65, 44, fill="none", stroke="#ffffff", stroke_width=1.5, stroke_opacity=0.5)
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        x, y = 64 + math.cos(a) * 52, 64 + math.sin(a) * 52
        s.circle(x, y + 1, 4.5, fill="#2a323c", opacity=0.6)
        s.circle(x, y, 4, fill="#dfe6ee", stroke="#4a5563", stroke_width=1)
    hexa = regular(64, 64, 20, 6, rot=0)
    s.poly([(x, y + 3) for x, y in hexa], fill="#2a323c", opacity=0.5)
    g = s.lin(0, 44, 0, 84, [(0, "#f2f6fa"), (1, "#7a8696")])
    s.poly(hexa, fill=g, stroke="#3a4452", stroke_width=2, stroke_linejoin="round")
    s.circle(64, 64, 8, fill="#56616f", stroke="#2a323c", stroke_width=1.5)
    gloss_top(s, k=0.9)


@asset("bubble_spike", B, B, G, "spike bubble (11): pops unmatched bubbles that touch it")
def spike(s):
    tips = []
    n = 10
    for i in range(n):
        a = math.radians(i * 360 / n - 90)
        a0, a1 = a - math.radians(13), a + math.radians(13)
        tips.append([(64 + math.cos(a0) * 40, 64 + math.sin(a0) * 40), (64 + math.cos(a) * 63, 64 + math.sin(a) * 63),
                     (64 + math.cos(a1) * 40, 64 + math.sin(a1) * 40)])
    for t in tips:
        s.poly(t, fill=OUTLINE, stroke=OUTLINE, stroke_width=5, stroke_linejoin="round")
    g = s.rad(50, 40, 80, [(0, "#ffffff"), (0.5, "#c8cfe0"), (1, "#6a7088")])
    for t in tips:
        s.poly(t, fill=g)
    glass_ball(s, "#6d2a8a", "#d48af0", "#2a0d3a", r=46)
    for side in (-1, 1):
        s.path(f"M{f(64 + side * 26)},{f(50)}L{f(64 + side * 8)},{f(58)}", stroke=OUTLINE, stroke_width=5,
               stroke_linecap="round", fill="none")
        s.ellipse(64 + side * 15, 66, 7, 8, fill="#ffffff")
        s.circle(64 + side * 13, 67, 4, fill=OUTLINE)
    s.path("M52,84Q64,76 76,84", fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round")
    gloss_top(s, 64, 64, 46, k=0.8)


def _ice_facets(s, op):
    lines = ["M30,36L52,24L80,30L98,50", "M52,24L58,56L80,30", "M58,56L30,36", "M58,56L98,50L90,86",
             "M58,56L40,90L90,86", "M40,90L24,62L30,36", "M24,62L58,56"]
    for d in lines:
        s.path(d, fill="none", stroke="#ffffff", stroke_width=2, stroke_opacity=op, stroke_linejoin="round")


@asset("bubble_frozen", B, B, G, "frozen bubble (12): a block of ice that thaws when neighbours pop",
       "a faceted hexagonal crystal, white and pale cyan: no round glossy body, so it never reads as blue")
def frozen(s):
    rim = regular(64, 64, 62, 6, rot=-90)
    s.path(rounded_poly_path(rim, 10), fill="#1d5f86")
    body = s.lin(20, 8, 108, 120, [(0, "#ffffff"), (0.45, "#e4f8ff"), (1, "#a9def5")])
    s.path(rounded_poly_path(regular(64, 64, 57, 6, rot=-90), 8), fill=body)
    # facets: lighter top, shaded bottom, like a cut crystal
    top = regular(64, 64, 57, 6, rot=-90)
    s.poly([top[5], top[0], top[1], (64, 64)], fill="#ffffff", opacity=0.75)
    s.poly([top[2], top[3], top[4], (64, 64)], fill="#7cc4e6", opacity=0.45)
    for p in top:
        s.line(64, 64, p[0], p[1], stroke="#ffffff", stroke_width=2, stroke_opacity=0.8)
    # a deep-cyan snowflake over the facets
    for i in range(3):
        s.add(f'<rect x="61" y="34" width="6" height="60" rx="3" fill="#1f86b8" transform="rotate({i * 60} 64 64)"/>')
    for i in range(6):
        a = math.radians(i * 60 - 90)
        x, y = 64 + math.cos(a) * 22, 64 + math.sin(a) * 22
        for side in (-1, 1):
            b = a + side * math.radians(40)
            s.line(x, y, x + math.cos(b) * 9, y + math.sin(b) * 9, stroke="#1f86b8", stroke_width=4,
                   stroke_linecap="round")
    s.circle(64, 64, 7, fill="#ffffff", stroke="#1f86b8", stroke_width=3)
    # frost sparkles at the corners
    for x, y, r in ((34, 26, 7), (98, 40, 5), (92, 98, 6)):
        icons.sparkle(s, x, y, r, "#ffffff", 0.95)


@asset("frozen_layer", B, B, O, "ice layer laid over a bubble that is still frozen",
       "translucent; the bubble's colour shows through")
def frozen_layer(s):
    g = s.rad(64, 64, 64, [(0, "#e8fbff", 0.25), (0.7, "#bfefff", 0.45), (1, "#8fdcff", 0.85)])
    s.circle(64, 64, 63, fill=g)
    s.circle(64, 64, 61, fill="none", stroke="#ffffff", stroke_width=3, stroke_opacity=0.9)
    _ice_facets(s, 0.7)
    for x, y, r in ((30, 30, 9), (96, 40, 6), (88, 94, 7), (34, 92, 5)):
        icons.sparkle(s, x, y, r, "#ffffff", 0.9)
    s.path("M18,64Q20,30 50,16", fill="none", stroke="#ffffff", stroke_width=6, stroke_opacity=0.7,
           stroke_linecap="round")


@asset("frozen_shard", 64, 64, "Effects", "ice piece flying off when a frozen bubble breaks",
       "spawn several, rotated and scaled")
def frozen_shard(s):
    p = [(10, 40), (26, 8), (54, 18), (46, 52), (22, 58)]
    s.poly(p, fill="#2c7cc0", stroke="#2c7cc0", stroke_width=4, stroke_linejoin="round")
    g = s.lin(10, 8, 54, 58, [(0, "#ffffff"), (0.5, "#aeeaff"), (1, "#5ab8f0")])
    s.poly(p, fill=g)
    s.path("M26,8L34,34L46,52M34,34L10,40", fill="none", stroke="#ffffff", stroke_width=2, stroke_opacity=0.8)


@asset("bubble_death", B, B, G, "death bubble (13): popping it loses the round")
def death(s):
    glass_ball(s, "#3c2f52", "#9a86b8", "#0e0a16")
    dashed_ring(s, 64, 64, 50, 24, stroke="#ff3a5a", stroke_width=3, stroke_opacity=0.7)
    icons.skull(s, 64, 58, 34)
    gloss_top(s, k=0.8)


def egg_d(cx, cy, w, h):
    return (f"M{f(cx)},{f(cy - h)}C{f(cx + w * 0.75)},{f(cy - h)} {f(cx + w)},{f(cy + h * 0.15)} {f(cx + w)},{f(cy + h * 0.35)}"
            f"C{f(cx + w)},{f(cy + h * 0.85)} {f(cx + w * 0.55)},{f(cy + h)} {f(cx)},{f(cy + h)}"
            f"C{f(cx - w * 0.55)},{f(cy + h)} {f(cx - w)},{f(cy + h * 0.85)} {f(cx - w)},{f(cy + h * 0.35)}"
            f"C{f(cx - w)},{f(cy + h * 0.15)} {f(cx - w * 0.75)},{f(cy - h)} {f(cx)},{f(cy - h)}Z")


def dragon_egg(s, cx, cy, k):
    s.path(egg_d(cx, cy, 36 * k, 46 * k), fill=OUTLINE)
    g = s.rad(cx - 12 * k, cy - 20 * k, 64 * k, [(0, "#fff0a0"), (0.45, "#ff9a2a"), (1, "#c02a10")])
    s.path(egg_d(cx, cy, 33 * k, 43 * k), fill=g)
    for row, y in enumerate((-6, 8, 22)):
        for i in range(-2, 3):
            x = cx + (i * 13 + (6 if row % 2 else 0)) * k
            yy = cy + y * k
            if abs(x - cx) < (30 - abs(y) * 0.3) * k:
                s.path(f"M{f(x - 6 * k)},{f(yy)}Q{f(x)},{f(yy + 8 * k)} {f(x + 6 * k)},{f(yy)}", fill="none",
                       stroke="#a21a08", stroke_width=2.2 * k, stroke_opacity=0.55, stroke_linecap="round")
    for x, y, r in ((-14, -22, 5), (10, -30, 4), (18, -10, 6), (-20, 0, 3.5)):
        s.circle(cx + x * k, cy + y * k, r * k, fill="#3ad06a", stroke="#0d7a3a", stroke_width=1.2 * k)
    s.polyline([(cx + 4 * k, cy - 43 * k), (cx - 2 * k, cy - 34 * k), (cx + 6 * k, cy - 28 * k), (cx, cy - 20 * k)],
               fill="none", stroke=OUTLINE, stroke_width=2.5 * k, stroke_linejoin="round", stroke_linecap="round")
    s.ellipse(cx - 14 * k, cy - 22 * k, 7 * k, 12 * k, fill="#ffffff", opacity=0.55,
              transform=f"rotate(25 {f(cx - 14 * k)} {f(cy - 22 * k)})")


@asset("bubble_dragonegg", B, B, G, "dragon egg bubble (15) and the dragon egg booster on the launch bubble")
def dragonegg(s):
    glass_clear(s, "#ffd27a", alpha=0.5)
    s.circle(64, 64, 60, fill="none", stroke="#ffb020", stroke_width=4)
    dragon_egg(s, 64, 66, 1.0)
    gloss_top(s, k=0.9)


# -- chains and locks: horizontal designs, the catalogue rotates them by -60 and +60 degrees -------

METALS = {
    1: ("#c9d2dd", "#ffffff", "#56606e"),   # steel
    2: ("#ffc93a", "#fff4b8", "#b26a00"),   # gold
    3: ("#c8743a", "#ffd0a0", "#6e2e0c"),   # bronze
}


def chain_links(s, metal, thick, y=64, x0=-10, x1=140, step=24):
    body, light, dark = metal
    x = x0
    i = 0
    while x < x1:
        if i % 2 == 0:
            s.ellipse(x, y, 15, 9 + thick * 0.3, fill="none", stroke=OUTLINE, stroke_width=thick + 4)
            s.ellipse(x, y, 15, 9 + thick * 0.3, fill="none", stroke=body, stroke_width=thick)
            s.path(f"M{f(x - 11)},{f(y - 5)}Q{f(x)},{f(y - 11 - thick * 0.3)} {f(x + 11)},{f(y - 5)}", fill="none",
                   stroke=light, stroke_width=max(1.5, thick * 0.35), stroke_linecap="round")
        else:
            s.rect(x - 15, y - thick * 0.5 - 2, 30, thick + 4, rx=thick * 0.5 + 2, fill=OUTLINE)
            g = s.lin(0, y - thick * 0.5, 0, y + thick * 0.5, [(0, light), (0.5, body), (1, dark)])
            s.rect(x - 13, y - thick * 0.5, 26, thick, rx=thick * 0.5, fill=g)
        x += step
        i += 1


def _chain(n):
    thick = {1: 6, 2: 6, 3: 8}[n]
    style = {1: "steel", 2: "gold", 3: "bronze, heavier links"}[n]

    def build(s):
        chain_links(s, METALS[n], thick)
    ident = {1: "16-18", 2: "35-37", 3: "38-40"}[n]
    asset(f"chain_{n}", B, B, O, f"chain design {n} ({style}), identifiers {ident}",
          "overlay; runs left-right through the centre and reaches both edges so neighbouring chains join; "
          "only a band through the middle is covered, the inner colour shows above and below")(build)


def _lock(n):
    body, light, dark = METALS[n]
    style = {1: "steel", 2: "gold", 3: "bronze"}[n]

    def build(s):
        s.circle(64, 64, 58, fill="none", stroke=OUTLINE, stroke_width=13)
        g = s.lin(0, 4, 0, 124, [(0, light), (0.5, body), (1, dark)])
        s.circle(64, 64, 58, fill="none", stroke=g, stroke_width=8)
        for i in range(12):
            a = math.radians(i * 30 + 15)
            s.circle(64 + math.cos(a) * 58, 64 + math.sin(a) * 58, 2.2, fill=light)
        icons.padlock(s, 64, 104, 30, body, light, dark)
    ident = {1: "19-21", 2: "44-46", 3: "47-49"}[n]
    asset(f"lock_{n}", B, B, O, f"lock design {n} ({style}), identifiers {ident}",
          "overlay; metal band on the rim (meets the chains at both sides), padlock at the bottom; "
          "see-through middle shows the inner colour")(build)


for _n in (1, 2, 3):
    _chain(_n)
    _lock(_n)


# -- bumpers ------------------------------------------------------------------------------------

# A bumper is a steel plate, not a bubble: dark octagon, rivets, a coloured rim per design and the
# rubber bar, so it is never taken for a colour bubble at a glance.
BUMPERS = {
    1: ("#ff7a2a", "#ff2a4a"),
    2: ("#3aa0ff", "#ffd21a"),
    3: ("#3ad25a", "#ff7ad8"),
}


def _bumper(n):
    rim, accent = BUMPERS[n]

    def build(s):
        plate = regular(64, 64, 63, 8, rot=-90 + 22.5)
        s.path(rounded_poly_path(plate, 9), fill=OUTLINE)
        steel = s.lin(0, 8, 0, 120, [(0, "#9aa4b6"), (0.5, "#5a6376"), (1, "#343a48")])
        s.path(rounded_poly_path(regular(64, 64, 58, 8, rot=-90 + 22.5), 8), fill=steel)
        s.path(rounded_poly_path(regular(64, 64, 52, 8, rot=-90 + 22.5), 7), fill="none", stroke=rim,
               stroke_width=5)
        for p in regular(64, 64, 44, 8, rot=-90 + 22.5):
            s.circle(p[0], p[1], 3.2, fill="#c9d1de", stroke=OUTLINE, stroke_width=1.2)
        # the rubber bar gives the bounce direction: it lies along the design's 0 degree axis
        s.rect(10, 50, 108, 28, rx=14, fill=OUTLINE)
        g = s.lin(0, 52, 0, 76, [(0, "#ffffff"), (0.45, accent), (1, shade(accent, -0.4))])
        s.rect(13, 53, 102, 22, rx=11, fill=g)
        for x in range(26, 110, 16):
            s.rect(x, 53, 6, 22, fill="#ffffff", opacity=0.5)
        for x in (20, 108):
            s.circle(x, 64, 6, fill="#dfe6ee", stroke=OUTLINE, stroke_width=2)
        for sy in (-1, 1):
            y0 = 64 + sy * 24
            s.polyline([(50, y0 - sy * 3), (64, y0 + sy * 6), (78, y0 - sy * 3)], fill="none", stroke="#ffffff",
                       stroke_width=5, stroke_linecap="round", stroke_linejoin="round", stroke_opacity=0.95)
    ident = {1: "22, 29, 30", 2: "23, 33, 34", 3: "41-43"}[n]
    asset(f"bumper_{n}", B, B, G, f"bumper design {n}, identifiers {ident}",
          "a steel plate with a coloured rim; the rubber bar lies along 0 degrees; the catalogue rotates it by -60 and +60")(build)


for _n in (1, 2, 3):
    _bumper(_n)


@asset("overlay_question", B, B, O, "question (morph) bubble overlay: the colour changes every move",
       "drawn over the current colour bubble")
def question(s):
    dashed_ring(s, 64, 64, 56, 16, stroke="#ffffff", stroke_width=4, stroke_opacity=0.7, stroke_linecap="round")
    q = "M46,48C46,26 84,24 84,46C84,60 64,60 64,76"
    s.path(q, fill="none", stroke=OUTLINE, stroke_width=20, stroke_linecap="round", stroke_linejoin="round")
    s.circle(64, 96, 11, fill=OUTLINE)
    g = s.lin(0, 26, 0, 106, [(0, "#ffffff"), (1, "#e4d4ff")])
    s.path(q, fill="none", stroke=g, stroke_width=12, stroke_linecap="round", stroke_linejoin="round")
    s.circle(64, 96, 7, fill="#ffffff")
    icons.sparkle(s, 98, 30, 9)
    icons.sparkle(s, 28, 86, 6)


@asset("bubble_cloud", B, B, G, "cloud bubble (63): bubbles may hang from it like from the top")
def cloud(s):
    g = s.rad(64, 64, 64, [(0, "#dff3ff", 0.6), (1, "#9fd4ff", 0.0)])
    s.circle(64, 64, 63, fill=g)
    icons.puff_cloud(s, 64, 70, 116, "#ffffff", "#a9c9ee", outline=OUTLINE)
    s.path("M46,70Q52,76 58,70", fill="none", stroke=OUTLINE, stroke_width=3.5, stroke_linecap="round")
    s.path("M70,70Q76,76 82,70", fill="none", stroke=OUTLINE, stroke_width=3.5, stroke_linecap="round")
    s.ellipse(42, 80, 6, 3.5, fill="#ff9ab8", opacity=0.7)
    s.ellipse(86, 80, 6, 3.5, fill="#ff9ab8", opacity=0.7)
    s.path("M60,82Q64,86 68,82", fill="none", stroke=OUTLINE, stroke_width=3, stroke_linecap="round")


@asset("cloud_burst", 256, 256, "Effects", "puffs of a popped cloud bubble", "centre (128,128); scale up and fade")
def cloud_burst(s):
    for i in range(8):
        a = math.radians(i * 45 + 10)
        r = 80 if i % 2 else 66
        icons.puff_cloud(s, 128 + math.cos(a) * r, 128 + math.sin(a) * r, 70 if i % 2 else 56, "#ffffff", "#c3daf5")
    icons.puff_cloud(s, 128, 132, 90, "#ffffff", "#c3daf5")
    for i in range(6):
        a = math.radians(i * 60 + 30)
        icons.sparkle(s, 128 + math.cos(a) * 112, 128 + math.sin(a) * 112, 10, "#ffffff", 0.9)


def spiral_d(cx, cy, r0, turns, r1):
    d = ""
    n = int(turns * 24)
    for i in range(n + 1):
        t = i / n
        a = math.radians(t * turns * 360)
        r = r0 + (r1 - r0) * t
        x, y = cx + math.cos(a) * r, cy + math.sin(a) * r
        d += ("M" if i == 0 else "L") + f"{f(x)},{f(y)}"
    return d


@asset("bubble_lanterndrain", B, B, G, "lantern-drain bubble (64): empties every lantern")
def lanterndrain(s):
    glass_ball(s, "#126a86", "#7ae8ff", "#04243a")
    d = spiral_d(64, 64, 46, 2.2, 5)
    s.path(d, fill="none", stroke="#021a2a", stroke_width=9, stroke_linecap="round", stroke_opacity=0.45)
    s.path(d, fill="none", stroke="#9af2ff", stroke_width=5, stroke_linecap="round")
    s.circle(64, 64, 8, fill="#021a2a")
    icons.lantern_icon(s, 94, 36, 16, glow=False)
    s.path("M92,56L96,56L94,60Z", fill="#ffffff")
    gloss_top(s, k=0.8)


@asset("lanterndrain_burst", 256, 256, "Effects", "splash where a lantern is drained (also the drain bubble's pop)",
       "centre (128,128)")
def lanterndrain_burst(s):
    for i in range(12):
        a = math.radians(i * 30)
        icons.drop(s, 128 + math.cos(a) * 84, 128 + math.sin(a) * 84, 16 if i % 2 else 12, outline=False)
    d = spiral_d(128, 128, 70, 1.6, 8)
    s.path(d, fill="none", stroke="#3ad6ff", stroke_width=10, stroke_linecap="round", stroke_opacity=0.7)


def gift_box(s, cx, cy, k, box="#ff3a6a", ribbon="#ffd21a"):
    s.rect(cx - 30 * k, cy - 14 * k, 60 * k, 44 * k, rx=6 * k, fill=OUTLINE)
    g = s.lin(0, cy - 12 * k, 0, cy + 28 * k, [(0, shade(box, 0.3)), (1, shade(box, -0.3))])
    s.rect(cx - 27 * k, cy - 11 * k, 54 * k, 38 * k, rx=4 * k, fill=g)
    s.rect(cx - 34 * k, cy - 24 * k, 68 * k, 16 * k, rx=5 * k, fill=OUTLINE)
    s.rect(cx - 31 * k, cy - 21 * k, 62 * k, 10 * k, rx=3 * k, fill=shade(box, 0.15))
    s.rect(cx - 6 * k, cy - 22 * k, 12 * k, 49 * k, fill=ribbon)
    for side in (-1, 1):
        s.path(f"M{f(cx)},{f(cy - 22 * k)}C{f(cx + side * 10 * k)},{f(cy - 44 * k)} {f(cx + side * 30 * k)},{f(cy - 36 * k)} "
               f"{f(cx + side * 4 * k)},{f(cy - 22 * k)}Z", fill=ribbon, stroke=OUTLINE, stroke_width=3 * k,
               stroke_linejoin="round")
    s.circle(cx, cy - 22 * k, 5 * k, fill=shade(ribbon, -0.2), stroke=OUTLINE, stroke_width=2.5 * k)
    s.rect(cx - 24 * k, cy - 8 * k, 6 * k, 30 * k, rx=3 * k, fill="#ffffff", opacity=0.35)


@asset("bubble_gift", B, B, G, "gift bubble (65-68): deals a prize bubble when popped")
def gift(s):
    glass_clear(s, "#ffe1f0", alpha=0.55)
    s.circle(64, 64, 60, fill="none", stroke="#ff8ac8", stroke_width=4)
    gift_box(s, 64, 70, 1.0)
    gloss_top(s, k=0.9)


@asset("gift_burst", 256, 256, "Effects", "confetti burst of an opened gift", "centre (128,128)")
def gift_burst(s):
    cols = ["#ff3a6a", "#ffd21a", "#2a9aff", "#3ed84a", "#b04aff", "#ff8a1a"]
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 70 + (i % 3) * 18
        x, y = 128 + math.cos(a) * r, 128 + math.sin(a) * r
        c = cols[i % len(cols)]
        if i % 2:
            s.rect(x - 6, y - 3, 12, 6, rx=2, fill=c, transform=f"rotate({i * 37} {f(x)} {f(y)})")
        else:
            s.path(rounded_star_path(x, y, 9, 4.5), fill=c)
    for i in range(8):
        a = math.radians(i * 45 + 22)
        s.line(128 + math.cos(a) * 24, 128 + math.sin(a) * 24, 128 + math.cos(a) * 56, 128 + math.sin(a) * 56,
               stroke="#fff3a0", stroke_width=6, stroke_linecap="round")
    icons.sparkle(s, 128, 128, 26, "#ffffff")


@asset("bubble_smoke", B, B, G, "smoke bubble (72, 73, 76, 77): hides its neighbours behind smoke",
       "pair with smoke_cloud")
def smoke(s):
    glass_ball(s, "#6e7486", "#d8dce8", "#262a36")
    icons.puff_cloud(s, 64, 70, 70, "#eef0f6", "#9aa0b4")
    for side in (-1, 1):
        s.path(f"M{f(64 + side * 16)},{f(64)}L{f(64 + side * 6)},{f(66)}", stroke=OUTLINE, stroke_width=3.5,
               stroke_linecap="round", fill="none")
    s.path("M56,76Q64,72 72,76", fill="none", stroke=OUTLINE, stroke_width=3, stroke_linecap="round")
    s.path("M40,36Q34,26 44,20M84,30Q92,22 86,14", fill="none", stroke="#ffffff", stroke_width=4,
           stroke_opacity=0.6, stroke_linecap="round")
    gloss_top(s, k=0.7)


@asset("smoke_cloud", 384, 384, "Overlays on bubbles", "smoke shown around a smoke bubble, covering its neighbours",
       "centre (192,192) on the smoke bubble; drawn at 3 bubble widths (smaller cloud of 76/77: scale 0.7)")
def smoke_cloud(s):
    ring = [(0, 0, 96), (-102, -44, 72), (98, -50, 74), (-88, 72, 76), (92, 74, 72), (0, -108, 72), (0, 108, 72),
            (-134, 18, 52), (136, 14, 54)]
    for x, y, r in ring:
        s.circle(192 + x, 192 + y, r + 5, fill=OUTLINE, opacity=0.85)
    for x, y, r in ring:
        s.circle(192 + x, 194 + y, r, fill="#7a8094")
    for x, y, r in ring:
        s.circle(192 + x - r * 0.05, 192 + y - r * 0.07, r * 0.92, fill="#bcc1d0")
    for x, y, r in ring:
        s.circle(192 + x - r * 0.3, 192 + y - r * 0.34, r * 0.4, fill="#e4e7f0", opacity=0.8)
    for side in (-1, 1):
        s.path(f"M{f(192 + side * 40 - 14)},{f(186)}Q{f(192 + side * 40)},{f(198)} {f(192 + side * 40 + 14)},{f(186)}",
               fill="none", stroke=OUTLINE, stroke_width=6, stroke_linecap="round")
    s.path("M178,214Q192,222 206,214", fill="none", stroke=OUTLINE, stroke_width=5, stroke_linecap="round")


# -- cannon -------------------------------------------------------------------------------------

@asset("cannon_base", B, B, G, "cannon bubble (78-83): the fixed base", "the barrel turns about (64,64)")
def cannon_base(s):
    glass_ball(s, "#5a6a80", "#c6d4e6", "#1e2634")
    for i in range(12):
        a = i * 30
        s.add(f'<rect x="58" y="4" width="12" height="12" rx="3" fill="#8a9ab0" stroke="{OUTLINE}" stroke-width="2" '
              f'transform="rotate({a} 64 64)"/>')
    s.circle(64, 64, 40, fill=OUTLINE)
    g = s.rad(54, 52, 50, [(0, "#ffd27a"), (1, "#b05a12")])
    s.circle(64, 64, 37, fill=g)
    s.circle(64, 64, 26, fill="none", stroke="#7a3a0a", stroke_width=3, stroke_opacity=0.6)
    gloss_top(s, k=0.6)


@asset("cannon_barrel", B, B, G, "cannon bubble: the turning barrel", "pivot (64,64) = base centre; points up (0 degrees) with the muzzle at y=6")
def cannon_barrel(s):
    s.circle(64, 64, 22, fill=OUTLINE)
    s.rect(46, 4, 36, 66, rx=10, fill=OUTLINE)
    g = s.lin(48, 0, 80, 0, [(0, "#2a3240"), (0.35, "#9aa8bc"), (0.6, "#5a6678"), (1, "#1e2430")])
    s.rect(50, 8, 28, 60, rx=8, fill=g)
    s.rect(44, 4, 40, 14, rx=6, fill=OUTLINE)
    s.rect(47, 7, 34, 8, rx=4, fill="#c8d2e0")
    s.ellipse(64, 11, 11, 3, fill="#10141c")
    s.rect(50, 36, 28, 6, fill="#ffb020")
    gc = s.rad(58, 58, 22, [(0, "#e6edf6"), (1, "#4a5566")])
    s.circle(64, 64, 18, fill=gc)
    s.circle(64, 64, 6, fill="#ffb020", stroke=OUTLINE, stroke_width=2)


# -- kits, Zaviruz, plus, lantern fill, empty ---------------------------------------------------

@asset("kit_bubble", B, B, O, "the kit seen inside its bubble (overlay 51)", "kitten peeking; the bubble colour shows around it")
def kit_bubble(s):
    s.circle(64, 70, 34, fill="#ffffff", opacity=0.35)
    icons.kitten_head(s, 64, 68, 27)
    for side in (-1, 1):
        s.ellipse(64 + side * 16, 96, 10, 7, fill="#ffb860", stroke=OUTLINE, stroke_width=2.5)
        s.line(64 + side * 16, 93, 64 + side * 16, 99, stroke=OUTLINE, stroke_width=1.5)


@asset("kit_free", B, B, "Characters", "the kit once rescued: sits, jumps and flies to the side",
       "faces right (flip x to face left); feet at (64,118) = renderer pivot (0.5, 0.08)")
def kit_free(s):
    s.ellipse(64, 120, 30, 6, fill="#000000", opacity=0.2)
    s.path("M84,104C110,104 112,78 100,70", fill="none", stroke=OUTLINE, stroke_width=12, stroke_linecap="round")
    s.path("M84,104C110,104 112,78 100,70", fill="none", stroke="#ff9f3a", stroke_width=7, stroke_linecap="round")
    g = s.rad(56, 86, 40, [(0, "#ffd49a"), (1, "#e8761a")])
    s.ellipse(64, 96, 26, 24, fill=g, stroke=OUTLINE, stroke_width=3.5)
    s.ellipse(64, 102, 14, 14, fill="#fff3e4")
    for x in (50, 78):
        s.ellipse(x, 116, 10, 6, fill="#ffb860", stroke=OUTLINE, stroke_width=3)
    icons.kitten_head(s, 62, 54, 30)


@asset("kit_fly", B, B, "Characters", "the rescued kit leaping through the air (flying animations)",
       "faces right (flip x to face left); centre (64,64)")
def kit_fly(s):
    s.path("M80,90C104,100 116,86 112,70", fill="none", stroke=OUTLINE, stroke_width=12, stroke_linecap="round")
    s.path("M80,90C104,100 116,86 112,70", fill="none", stroke="#ff9f3a", stroke_width=7, stroke_linecap="round")
    g = s.rad(56, 80, 40, [(0, "#ffd49a"), (1, "#e8761a")])
    s.ellipse(64, 86, 28, 20, fill=g, stroke=OUTLINE, stroke_width=3.5)
    for x, y, a in ((36, 70, -40), (92, 70, 40), (44, 104, 30), (84, 104, -30)):
        s.ellipse(x, y, 11, 7, fill="#ffb860", stroke=OUTLINE, stroke_width=3, transform=f"rotate({a} {x} {y})")
    icons.kitten_head(s, 62, 50, 28)
    icons.sparkle(s, 18, 30, 8)
    icons.sparkle(s, 108, 24, 6)


@asset("kit_face", 64, 64, "Characters", "kit face flying to the kit counter, and the counter icon")
def kit_face(s):
    icons.kitten_head(s, 32, 36, 22)


def _mark_badge(colour):
    def build(s):
        main, light, dark = COLOURS[colour]
        s.circle(100, 28, 22, fill=OUTLINE)
        s.circle(100, 28, 19, fill=main, stroke="#ffffff", stroke_width=2.5)
        draw_mark(s, MARKS[colour], main, light, dark, cx=100, cy=28, size=11)
    asset(f"markbadge_{colour}", B, B, O, f"small {MARKS[colour]} badge of a {colour} bubble",
          "overlay at the top-right rim; draw it over kit, Zaviruz, plus and lantern-fill overlays, which hide "
          "the centre mark, so colour-blind players still see the colour")(build)


for _c in COLOURS:
    _mark_badge(_c)


@asset("overlay_zaviruz", B, B, O, "Zaviruz overlay (14): steals supply bubbles when popped", "little virus over the bubble")
def zaviruz(s):
    icons.virus(s, 64, 66, 28)


@asset("overlay_plus", B, B, O, "plus overlay (15): gives supply bubbles when popped")
def plus(s):
    g = s.rad(64, 64, 40, [(0, "#ffffff", 0.8), (1, "#ffffff", 0)])
    s.circle(64, 64, 40, fill=g)
    pd = "M54,34H74V54H94V74H74V94H54V74H34V54H54Z"
    s.path(pd, fill=OUTLINE, stroke=OUTLINE, stroke_width=8, stroke_linejoin="round")
    gp = s.lin(0, 34, 0, 94, [(0, "#b8ff6a"), (1, "#1fa83a")])
    s.path(pd, fill=gp, stroke="#ffffff", stroke_width=3, stroke_linejoin="round")
    s.rect(57, 37, 6, 16, rx=3, fill="#ffffff", opacity=0.7)


@asset("overlay_lanternfill", B, B, O, "lantern-fill overlay (62): fills the lantern of the bubble's colour",
       "lantern badge over the bubble")
def lanternfill(s):
    icons.lantern_icon(s, 64, 66, 30)
    icons.sparkle(s, 92, 38, 8)
    icons.sparkle(s, 36, 92, 6)


@asset("bubble_empty", B, B, G, "emptied bubble (999): a clear glass bubble left behind",
       "mostly transparent")
def empty(s):
    glass_clear(s, "#d8f0ff", alpha=0.3)
    gloss_top(s, k=0.8)
