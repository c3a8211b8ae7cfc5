"""Effects of the lantern powers, bursts and particles."""

import math

from svg import f, rounded_star_path, star_points
from common import asset, OUTLINE
import icons

E = "Effects"


@asset("fx_fireball", 128, 128, E, "fire ball of a fire blast, one per cell (FireActive)",
       "centre (64,64); points up at 0 degrees, the effect rotates it")
def fireball(s):
    g = s.rad(64, 70, 62, [(0, "#fff3a0", 0.9), (0.5, "#ff8a1a", 0.5), (1, "#ff3a10", 0)])
    s.circle(64, 70, 62, fill=g)
    icons.flame(s, 64, 62, 50, outline=False)
    for x, y, r in ((30, 40, 5), (98, 48, 4), (40, 104, 3.5), (92, 98, 4.5)):
        s.circle(x, y, r, fill="#ffd23a")


@asset("fx_sunburst", 128, 128, E, "sun burst on a cell (EarthActive and SunExplore)", "centre (64,64)")
def sunburst(s):
    g = s.rad(64, 64, 64, [(0, "#ffffff"), (0.25, "#fff27a"), (0.6, "#ffb000", 0.6), (1, "#ff8a00", 0)])
    s.circle(64, 64, 64, fill=g)
    s.path(rounded_star_path(64, 64, 62, 22, 8, round_=0.1), fill="#fff6b0", opacity=0.8)
    s.path(rounded_star_path(64, 64, 44, 16, 8, rot=-67.5, round_=0.1), fill="#ffffff", opacity=0.85)
    s.circle(64, 64, 16, fill="#ffffff")


@asset("fx_sunflash", 256, 256, E, "flash where a sun wave starts (three-power combinations)", "centre (128,128)")
def sunflash(s):
    g = s.rad(128, 128, 128, [(0, "#ffffff"), (0.3, "#fff27a", 0.9), (0.7, "#ffb000", 0.35), (1, "#ff8a00", 0)])
    s.circle(128, 128, 128, fill=g)
    for i in range(16):
        a = math.radians(i * 22.5)
        ln = 124 if i % 2 == 0 else 90
        x, y = 128 + math.cos(a) * ln, 128 + math.sin(a) * ln
        px, py = -math.sin(a) * 7, math.cos(a) * 7
        s.poly([(128 + px, 128 + py), (x, y), (128 - px, 128 - py)], fill="#ffffff", opacity=0.75)
    s.circle(128, 128, 30, fill="#ffffff")


@asset("fx_water", 128, 128, E, "water wave on a cell of a water sweep (WaterActive and WaterExplore)",
       "centre (64,64); the crest curls to the right")
def water(s):
    g = s.rad(64, 70, 62, [(0, "#c8f6ff", 0.8), (1, "#2cc4ff", 0)])
    s.circle(64, 70, 62, fill=g)
    crest = ("M8,100C14,64 44,30 80,28C104,27 118,44 112,60C106,72 90,70 88,58C86,50 94,46 98,50"
             "C92,40 70,42 62,62C56,78 60,92 70,100Z")
    s.path(crest, fill=OUTLINE, opacity=0.35, transform="translate(0 4)")
    gw = s.lin(0, 28, 0, 104, [(0, "#7ae8ff"), (0.5, "#1aa6ff"), (1, "#0a58c8")])
    s.path(crest, fill=gw)
    s.path("M20,92C26,66 48,42 76,38", fill="none", stroke="#ffffff", stroke_width=5, stroke_linecap="round",
           stroke_opacity=0.85)
    s.path(icons.wave_d(6, 122, 102, 6, 4) + "Q122,118 106,118H22Q6,118 6,102Z", fill="#0a78e8")
    s.path(icons.wave_d(6, 122, 102, 6, 4), fill="none", stroke="#dffaff", stroke_width=4, stroke_linecap="round")
    for x, y, r in ((100, 20, 6), (118, 34, 4), (30, 40, 5), (20, 26, 3)):
        icons.drop(s, x, y, r, outline=False)


def vine_strip(s, w, h, red=False):
    y = h / 2
    amp = h * 0.16
    step = 64
    n = max(1, int(w / step))
    d = f"M0,{f(y)}"
    for i in range(n):
        x0 = i * step
        sy = -1 if i % 2 == 0 else 1
        d += f"Q{f(x0 + step / 2)},{f(y + sy * amp * 2)} {f(x0 + step)},{f(y)}"
    stem, stem_light = ("#7a2a10", "#e0602a") if red else ("#1a6a1e", "#5ac83a")
    s.path(d, fill="none", stroke=OUTLINE, stroke_width=14, stroke_linecap="round")
    s.path(d, fill="none", stroke=stem, stroke_width=10, stroke_linecap="round")
    s.path(d, fill="none", stroke=stem_light, stroke_width=4, stroke_linecap="round", stroke_opacity=0.8)
    for i in range(n):
        x = i * step + step / 2
        sy = -1 if i % 2 == 0 else 1
        base_y = y + sy * amp
        s.path(f"M{f(x)},{f(base_y)}q{f(10)},{f(sy * 16)} {f(22)},{f(sy * 10)}q{f(6)},{f(-sy * 8)} {f(-2)},{f(-sy * 10)}",
               fill="none", stroke=stem_light, stroke_width=3, stroke_linecap="round")
        icons.leaf(s, x - 8, base_y, h * 0.16, -35 if sy < 0 else 215,
                   light="#ffb04a" if red else "#b8ff5a", dark="#c02a10" if red else "#1f8a26")
        icons.leaf(s, x + 16, y - sy * amp * 0.4, h * 0.12, (180 if sy < 0 else 0) + 30,
                   light="#ffd27a" if red else "#d8ff8a", dark="#e0401a" if red else "#2f9a2a")
        if red and i % 2 == 0:
            icons.flame(s, x + 4, base_y - 20 * (1 if sy < 0 else -1), h * 0.14, outline=False)
        elif not red and i % 3 == 1:
            for k in range(5):
                a = math.radians(k * 72)
                s.circle(x + 20 + math.cos(a) * 6, base_y + sy * 14 + math.sin(a) * 6, 5, fill="#ff8ad8")
            s.circle(x + 20, base_y + sy * 14, 4, fill="#ffe14a")


def _vine(name, cells, red, purpose, ident):
    w = 128 * cells
    asset(name, w, 128, E, purpose, f"Vine overlay type {ident}; centre ({w // 2},64) on the middle cell")(
        lambda s, w=w, red=red: vine_strip(s, w, 128, red))


_vine("vine_1", 1, False, "vine over one bubble (vine alone)", 0)
_vine("vine_3", 3, False, "vine over three bubbles of a row", 1)
_vine("vine_11", 11, False, "vine over eleven bubbles: a whole row", 2)
_vine("vine_3_red", 3, True, "burning vine over three bubbles (fire and vine)", 3)


@asset("fx_dragonburst", 256, 256, E, "burst where the dragon-egg bubble pops", "centre (128,128)")
def dragonburst(s):
    g = s.rad(128, 128, 128, [(0, "#fff6c0"), (0.35, "#ffb020", 0.9), (0.75, "#ff3a10", 0.4), (1, "#a01a00", 0)])
    s.circle(128, 128, 128, fill=g)
    s.path(rounded_star_path(128, 128, 120, 60, 12, round_=0.15), fill="#ff7a1a", opacity=0.8)
    s.path(rounded_star_path(128, 128, 90, 46, 12, rot=-75, round_=0.15), fill="#ffd23a", opacity=0.9)
    for i in range(8):
        a = math.radians(i * 45 + 20)
        icons.flame(s, 128 + math.cos(a) * 70, 128 + math.sin(a) * 70, 18, outline=False)
    s.circle(128, 128, 34, fill="#fffbe6")
    for i in range(8):
        a = math.radians(i * 45)
        s.path(f"M{f(128 + math.cos(a) * 44)},{f(128 + math.sin(a) * 44)}"
               f"L{f(128 + math.cos(a + 0.2) * 60)},{f(128 + math.sin(a + 0.2) * 60)}", stroke="#5a1a08",
               stroke_width=4, stroke_linecap="round", fill="none", opacity=0.6)


def wing(s, sx, sy, angles, length, colours):
    """A fan of feathers from the shoulder (sx, sy); angles in degrees, 0 = pointing right."""
    for i, a in enumerate(angles):
        r = math.radians(a)
        ln = length * (1 - 0.12 * abs(i - len(angles) / 2) / len(angles))
        cx, cy = sx + math.cos(r) * ln / 2, sy + math.sin(r) * ln / 2
        tr = f"rotate({f(a)} {f(cx)} {f(cy)})"
        s.ellipse(cx, cy, ln / 2 + 3, 13, fill=OUTLINE, transform=tr)
        g = s.lin(sx, sy, sx + math.cos(r) * ln, sy + math.sin(r) * ln, colours)
        s.ellipse(cx, cy, ln / 2, 10, fill=g, transform=tr)


def bird(s, wings_up):
    """A flame-feathered eagle flying right. Body centre (120,106)."""
    body, light, dark, tip = "#ff9a1a", "#ffe27a", "#c03a08", "#ff3a2a"
    feathers = [(0, light), (0.55, body), (1, tip)]
    for a in (160, 172, 184):
        r = math.radians(a)
        s.ellipse(64 + math.cos(r) * 26, 108 + math.sin(r) * 26, 34, 9, fill=OUTLINE,
                  transform=f"rotate({a} {f(64 + math.cos(r) * 26)} {f(108 + math.sin(r) * 26)})")
        s.ellipse(64 + math.cos(r) * 26, 108 + math.sin(r) * 26, 31, 6.5, fill=tip if a != 172 else body,
                  transform=f"rotate({a} {f(64 + math.cos(r) * 26)} {f(108 + math.sin(r) * 26)})")
    far = (-70, -84, -98, -112) if wings_up else (64, 78, 92, 106)
    wing(s, 132, 96, far, 86 if wings_up else 76, [(0, dark), (1, "#ff5a2a")])
    g = s.lin(0, 74, 0, 140, [(0, light), (0.6, body), (1, dark)])
    s.ellipse(120, 106, 60, 32, fill=g, stroke=OUTLINE, stroke_width=4)
    s.ellipse(128, 118, 36, 13, fill="#fff3c8", opacity=0.85)
    near = (-100, -116, -132, -148, -164) if wings_up else (122, 136, 150, 164, 178)
    wing(s, 108, 100, near, 104 if wings_up else 90, feathers)
    # head: white-gold with a hooked beak
    s.circle(186, 84, 30, fill="#fff3d0", stroke=OUTLINE, stroke_width=4)
    s.path("M164,66C168,48 184,44 196,54C184,54 176,58 172,70Z", fill=tip, stroke=OUTLINE, stroke_width=3,
           stroke_linejoin="round")
    s.path("M208,74Q242,74 244,102Q234,94 212,98Z", fill="#ffc81a", stroke=OUTLINE, stroke_width=3.5,
           stroke_linejoin="round")
    s.circle(196, 80, 8, fill="#ffffff", stroke=OUTLINE, stroke_width=2)
    s.circle(199, 81, 4.5, fill=OUTLINE)
    s.circle(200, 79, 1.6, fill="#ffffff")
    s.path("M184,70L206,72", stroke=OUTLINE, stroke_width=4, stroke_linecap="round", fill="none")
    for x, y in ((100, 140), (140, 138)):
        s.path(f"M{x},{y}l-4,12m4,-12l4,12", stroke="#ffb020", stroke_width=4, stroke_linecap="round", fill="none")


@asset("bird_up", 256, 192, E, "dragon-sequence bird, wings up (flap frame 1)", "flies right; centre (128,104)")
def bird_up(s):
    bird(s, True)


@asset("bird_down", 256, 192, E, "dragon-sequence bird, wings down (flap frame 2)", "flies right; centre (128,104)")
def bird_down(s):
    bird(s, False)


@asset("fx_pop", 128, 128, E, "ring and droplets of a popping bubble (Burst)",
       "white: tint it with the bubble's colour; centre (64,64)")
def pop(s):
    s.circle(64, 64, 48, fill="none", stroke="#ffffff", stroke_width=8, stroke_opacity=0.9)
    s.circle(64, 64, 40, fill="none", stroke="#ffffff", stroke_width=3, stroke_opacity=0.5)
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        x, y = 64 + math.cos(a) * 58, 64 + math.sin(a) * 58
        s.circle(x, y, 5 if i % 2 else 3.5, fill="#ffffff")


@asset("fx_bubble_piece", 32, 32, E, "small shard of a broken bubble (Break)", "white: tint it; centre (16,16)")
def bubble_piece(s):
    s.path("M6,20C6,10 14,4 24,6C18,10 14,16 14,26C10,26 6,24 6,20Z", fill="#ffffff", opacity=0.95)


@asset("particle_star", 32, 32, E, "star particle (lantern fill, wins, coins)", "white: tint it; centre (16,16)")
def particle_star(s):
    s.path(rounded_star_path(16, 17, 15, 7, round_=0.2), fill="#ffffff")


@asset("particle_glow", 32, 32, E, "soft glow particle (lantern-fill stream)", "white: tint it; centre (16,16)")
def particle_glow(s):
    g = s.rad(16, 16, 16, [(0, "#ffffff"), (0.4, "#ffffff", 0.7), (1, "#ffffff", 0)])
    s.circle(16, 16, 16, fill=g)


@asset("particle_spark", 32, 32, E, "four-point sparkle particle", "white: tint it; centre (16,16)")
def particle_spark(s):
    icons.sparkle(s, 16, 16, 15)
