"""Backgrounds (portrait 720x1280), the level-select map pieces, the loading and opening pictures."""

import math
import random

from svg import f, shade, rounded_star_path
from common import asset, OUTLINE, COLOURS, colour_bubble
import icons
import letters
import characters
from ui import candy_disc, star

BG = "Backgrounds and pictures"
M = "Map"
W, H = 720, 1280


def sky(s, top, bottom, mid=None):
    stops = [(0, top), (1, bottom)] if mid is None else [(0, top), (0.55, mid), (1, bottom)]
    s.rect(0, 0, W, H, fill=s.lin(0, 0, 0, H, stops))


def hill(s, y, amp, colour, light, seed, n=3):
    rnd = random.Random(seed)
    d = f"M0,{y}"
    step = W / n
    for i in range(n):
        x0 = i * step
        h = amp * (0.6 + 0.4 * rnd.random())
        d += f"Q{f(x0 + step / 2)},{f(y - h)} {f(x0 + step)},{f(y + rnd.uniform(-amp * 0.2, amp * 0.2))}"
    d += f"V{H}H0Z"
    s.path(d, fill=s.lin(0, y - amp, 0, H, [(0, light), (0.4, colour), (1, shade(colour, -0.3))]))


def soft_cloud(s, x, y, w, op=0.75, colour="#ffffff"):
    icons.puff_cloud(s, x, y, w, colour, shade(colour, -0.12), opacity=op)


def floating_bubbles(s, seed, n, region, alpha=0.5):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = region
    for _ in range(n):
        x, y, r = rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd.uniform(10, 26)
        s.circle(x, y, r, fill="#ffffff", opacity=alpha * 0.25)
        s.circle(x, y, r, fill="none", stroke="#ffffff", stroke_width=2.5, stroke_opacity=alpha)
        s.ellipse(x - r * 0.35, y - r * 0.4, r * 0.3, r * 0.18, fill="#ffffff", opacity=alpha + 0.2,
                  transform=f"rotate(-30 {f(x - r * 0.35)} {f(y - r * 0.4)})")


def flowers(s, seed, n, region, cols):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = region
    for _ in range(n):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        c = rnd.choice(cols)
        for k in range(5):
            a = math.radians(k * 72)
            s.circle(x + math.cos(a) * 5, y + math.sin(a) * 5, 4.5, fill=c)
        s.circle(x, y, 3.5, fill="#ffe14a")


def rays(s, cx, cy, colour, n=16, op=0.18):
    for i in range(n):
        a0 = math.radians(i * 360 / n)
        a1 = math.radians(i * 360 / n + 180 / n)
        r = 1800
        s.poly([(cx, cy), (cx + math.cos(a0) * r, cy + math.sin(a0) * r), (cx + math.cos(a1) * r, cy + math.sin(a1) * r)],
               fill=colour, opacity=op)


def tree(s, x, y, k=1.0, leaf="#3ab84a", leaf_light="#8ae85a", trunk="#9a5a2a"):
    s.rect(x - 10 * k, y - 60 * k, 20 * k, 62 * k, rx=6 * k, fill=trunk, stroke=OUTLINE, stroke_width=4 * k)
    for dx, dy, r in ((-30, -86, 36), (30, -86, 36), (0, -120, 44)):
        s.circle(x + dx * k, y + dy * k, r * k + 4 * k, fill=OUTLINE)
    for dx, dy, r in ((-30, -86, 36), (30, -86, 36), (0, -120, 44)):
        s.circle(x + dx * k, y + dy * k, r * k, fill=leaf)
    for dx, dy, r in ((-36, -94, 16), (24, -94, 14), (-8, -134, 20)):
        s.circle(x + dx * k, y + dy * k, r * k, fill=leaf_light, opacity=0.7)
    for dx, dy in ((-20, -80), (36, -100), (4, -110)):
        s.circle(x + dx * k, y + dy * k, 5 * k, fill="#ff4a5a")


def pine(s, x, y, k=1.0, col="#2a9a5a", light="#6ad88a"):
    s.rect(x - 9 * k, y - 34 * k, 18 * k, 36 * k, rx=4 * k, fill="#8a4a1a", stroke=OUTLINE, stroke_width=4 * k)
    for i in range(3):
        base = y - (26 + i * 52) * k
        top = base - 92 * k
        w = (72 - i * 14) * k
        s.path(f"M{f(x - w)},{f(base)}Q{f(x)},{f(base + 14 * k)} {f(x + w)},{f(base)}L{f(x)},{f(top)}Z",
               fill=col, stroke=OUTLINE, stroke_width=4 * k, stroke_linejoin="round")
        s.poly([(x, top + 10 * k), (x - w * 0.55, base - 6 * k), (x - w * 0.2, base - 2 * k)], fill=light, opacity=0.55)


# -- level backgrounds -----------------------------------------------------------------------------

@asset("bg_level_1", W, H, BG, "level background 1: sunny meadow", "portrait 9:16; the top 70% stays calm for the bubbles")
def bg_level_1(s):
    sky(s, "#6ec8ff", "#e8f8ff", "#b8e6ff")
    g = s.rad(600, 140, 260, [(0, "#fffbe0", 0.9), (1, "#fffbe0", 0)])
    s.circle(600, 140, 260, fill=g)
    for x, y, w in ((120, 220, 200), (560, 420, 240), (200, 640, 180), (620, 780, 160)):
        soft_cloud(s, x, y, w, 0.55)
    hill(s, 1010, 110, "#8ad86a", "#b8ee8a", 1)
    hill(s, 1110, 90, "#4ec04a", "#86e06a", 2, 4)
    for x in (70, 660):
        tree(s, x, 1120, 0.8)
    flowers(s, 3, 26, (0, 1150, W, 1270), ["#ffffff", "#ff8ad8", "#ffd23a"])


@asset("bg_level_2", W, H, BG, "level background 2: candy sunset", "portrait 9:16")
def bg_level_2(s):
    sky(s, "#a88cff", "#ffd9a8", "#ffb3d0")
    g = s.rad(360, 980, 300, [(0, "#fff3c0", 0.95), (0.4, "#ffd09a", 0.5), (1, "#ffb3d0", 0)])
    s.circle(360, 980, 300, fill=g)
    s.circle(360, 1000, 110, fill="#fff0c8", opacity=0.9)
    for x, y, w in ((140, 260, 200), (600, 480, 220), (260, 700, 160)):
        soft_cloud(s, x, y, w, 0.45, "#fff0f6")
    hill(s, 1040, 100, "#d86ac8", "#f0a0e0", 5)
    hill(s, 1130, 80, "#a84ad0", "#d08aec", 6, 4)
    # Gumdrops on the hills: domes, so that nothing round and coloured near the thrower, the
    # lanterns or the counters reads as a bubble.
    for x, y, w, c in ((70, 1150, 34, "#e86aa8"), (600, 1160, 28, "#9a7ae0"), (660, 1175, 22, "#f0a050")):
        h = w * 1.15
        dome = f"M{f(x - w)},{f(y)} C{f(x - w)},{f(y - h * 1.3)} {f(x + w)},{f(y - h * 1.3)} {f(x + w)},{f(y)} Z"
        s.path(dome, fill=c, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
        s.ellipse(x - w * 0.35, y - h * 0.62, w * 0.16, h * 0.22, fill="#ffffff", opacity=0.55)
        for dx, dy in ((0.25, 0.35), (-0.1, 0.55), (0.5, 0.7), (-0.55, 0.25), (0.1, 0.15)):
            s.circle(x + dx * w, y - dy * h, 1.8, fill="#ffffff", opacity=0.8)
    floating_bubbles(s, 7, 12, (20, 80, 700, 900), 0.35)


@asset("bg_level_3", W, H, BG, "level background 3: starry night over a forest", "portrait 9:16")
def bg_level_3(s):
    sky(s, "#1a2660", "#6a4aa8", "#33358a")
    rnd = random.Random(11)
    for _ in range(40):
        x, y = rnd.uniform(0, W), rnd.uniform(0, 900)
        icons.sparkle(s, x, y, rnd.uniform(3, 8), "#ffffff", rnd.uniform(0.35, 0.8))
    g = s.rad(150, 170, 150, [(0, "#fff8d0", 0.55), (1, "#fff8d0", 0)])
    s.circle(150, 170, 150, fill=g)
    s.circle(150, 170, 62, fill="#fff6d0")
    s.circle(178, 152, 56, fill="#2a3070", opacity=0.92)
    hill(s, 1030, 100, "#3a3a8a", "#5a52a8", 9)
    for x, k in ((40, 0.9), (120, 0.7), (600, 0.8), (690, 1.0)):
        pine(s, x, 1150, k, "#1e5a6a", "#3a8a8a")
    hill(s, 1150, 60, "#23285e", "#3a3a80", 10, 4)
    for _ in range(14):
        x, y = rnd.uniform(20, 700), rnd.uniform(980, 1240)
        gl = s.rad(x, y, 14, [(0, "#fff07a", 0.9), (1, "#fff07a", 0)])
        s.circle(x, y, 14, fill=gl)
        s.circle(x, y, 3, fill="#ffffc0")


@asset("bg_home", W, H, BG, "home screen background", "logo goes at the top third, play button at about y 900")
def bg_home(s):
    sky(s, "#3aa8ff", "#c8f0ff", "#7ed0ff")
    rays(s, 360, 420, "#ffffff", 20, 0.12)
    for x, y, w in ((110, 160, 200), (620, 260, 180), (90, 760, 160), (640, 700, 200)):
        soft_cloud(s, x, y, w, 0.7)
    hill(s, 1000, 120, "#7ad85a", "#b0f07a", 12)
    hill(s, 1100, 100, "#3ab84a", "#7ae05a", 13, 4)
    tree(s, 90, 1110, 1.0)
    tree(s, 640, 1090, 0.85)
    flowers(s, 14, 30, (0, 1130, W, 1270), ["#ffffff", "#ff8ad8", "#ffd23a", "#ff5a5a"])
    floating_bubbles(s, 15, 14, (20, 40, 700, 980), 0.55)


@asset("bg_loading", W, H, BG, "background of the loading (transition) screen")
def bg_loading(s):
    sky(s, "#6a3ae0", "#ff8ad0", "#b04ae8")
    rays(s, 360, 560, "#ffffff", 18, 0.1)
    floating_bubbles(s, 21, 20, (10, 10, 710, 1270), 0.45)


@asset("bg_map", W, H, BG, "level-select map ground, tiles vertically", "top and bottom edges match: repeat every 1280")
def bg_map(s):
    s.rect(0, 0, W, H, fill="#72cc52")
    rnd = random.Random(31)
    items = []
    for _ in range(26):
        items.append(("patch", rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(60, 160)))
    for _ in range(60):
        items.append(("tuft", rnd.uniform(0, W), rnd.uniform(0, H), 0))
    for _ in range(36):
        items.append(("flower", rnd.uniform(0, W), rnd.uniform(0, H), 0))
    for kind, x, y, r in items:
        for yy in (y - H, y, y + H):     # draw wrapped copies so the tile is seamless
            if yy < -200 or yy > H + 200:
                continue
            if kind == "patch":
                s.ellipse(x, yy, r, r * 0.55, fill="#88da62", opacity=0.7)
            elif kind == "tuft":
                s.path(f"M{f(x - 8)},{f(yy)}L{f(x - 4)},{f(yy - 12)}L{f(x)},{f(yy)}L{f(x + 4)},{f(yy - 14)}L{f(x + 8)},{f(yy)}",
                       fill="none", stroke="#4aa83a", stroke_width=3, stroke_linejoin="round", stroke_linecap="round")
            else:
                s.circle(x, yy, 4, fill="#ffffff", opacity=0.9)
                s.circle(x, yy, 1.8, fill="#ffd23a")
    # a winding stream down the whole tile: it leaves the bottom edge where and as it enters the
    # top one (x 560, straight down), so the tiles join without a step in the water
    d = "M560,-40L560,0C560,160 440,320 520,520C600,720 660,900 540,1080C480,1170 560,1200 560,1280L560,1320"
    s.path(d, fill="none", stroke="#3a9ad8", stroke_width=56, stroke_linecap="round")
    s.path(d, fill="none", stroke="#6ad0ff", stroke_width=40, stroke_linecap="round")
    s.path(d, fill="none", stroke="#c8f4ff", stroke_width=6, stroke_linecap="round", stroke_opacity=0.7,
           stroke_dasharray="29.35 48.92")  # 17 dashes over the tile's 1330 units of stream: they join too


# -- map pieces --------------------------------------------------------------------------------------

@asset("map_node_locked", 128, 128, M, "map level button, locked", "centre (64,60); no number shown")
def node_locked(s):
    s.ellipse(64, 112, 44, 12, fill="#000000", opacity=0.2)
    candy_disc(s, 64, 60, 52, "grey")
    icons.padlock(s, 64, 64, 36, "#c9d2dd", "#ffffff", "#56606e")


@asset("map_node_unlocked", 128, 128, M, "map level button, open", "level number drawn at (64,58); stars (map_stars_N) under it at y 104")
def node_unlocked(s):
    s.ellipse(64, 112, 44, 12, fill="#000000", opacity=0.2)
    candy_disc(s, 64, 60, 52, "blue")
    s.circle(64, 58, 32, fill="#0a3ea8", opacity=0.35)


@asset("map_node_current", 128, 128, M, "map level button of the current level", "as map_node_unlocked")
def node_current(s):
    g = s.rad(64, 60, 64, [(0, "#fff6a0", 0.9), (1, "#fff6a0", 0)])
    s.circle(64, 60, 64, fill=g)
    s.ellipse(64, 112, 44, 12, fill="#000000", opacity=0.2)
    candy_disc(s, 64, 60, 52, "orange")
    s.circle(64, 58, 32, fill="#b04a00", opacity=0.3)
    for a in (-60, 200, 40):
        x, y = 64 + math.cos(math.radians(a)) * 56, 60 + math.sin(math.radians(a)) * 56
        icons.sparkle(s, x, y, 9)


@asset("map_path_dot", 32, 32, M, "stepping stone of the path between map levels", "centre (16,16)")
def path_dot(s):
    s.ellipse(16, 19, 13, 9, fill="#000000", opacity=0.2)
    s.ellipse(16, 16, 12, 9, fill="#fff3d8", stroke="#c8945a", stroke_width=2.5)
    s.ellipse(13, 13, 5, 2.5, fill="#ffffff", opacity=0.8)


asset("map_deco_tree", 192, 224, M, "map decoration: round tree", "foot at (96,212)")(
    lambda s: tree(s, 96, 212, 1.2))
asset("map_deco_pine", 160, 240, M, "map decoration: pine tree", "foot at (80,232)")(
    lambda s: pine(s, 80, 232, 1.0))


@asset("map_deco_bush", 160, 112, M, "map decoration: berry bush", "foot at (80,104)")
def bush(s):
    for dx, dy, r in ((-40, -30, 30), (40, -30, 30), (0, -50, 40)):
        s.circle(80 + dx, 104 + dy, r + 4, fill=OUTLINE)
    for dx, dy, r in ((-40, -30, 30), (40, -30, 30), (0, -50, 40)):
        s.circle(80 + dx, 104 + dy, r, fill="#3ab84a")
    s.rect(36, 70, 88, 34, fill="#3ab84a")
    s.path("M40,104H120", stroke=OUTLINE, stroke_width=4, stroke_linecap="round")
    for x, y in ((52, 66), (80, 44), (108, 70), (92, 80), (64, 86)):
        s.circle(x, y, 6, fill="#ff3a6a", stroke=OUTLINE, stroke_width=2)


@asset("map_deco_flowers", 128, 96, M, "map decoration: flower patch")
def deco_flowers(s):
    s.ellipse(64, 80, 58, 14, fill="#4aa83a", opacity=0.6)
    for x, y, c in ((30, 60, "#ff5a9a"), (64, 44, "#ffd23a"), (98, 60, "#ffffff"), (48, 76, "#b04aff"), (84, 78, "#ff8a1a")):
        s.line(x, y, x, 88, stroke="#2a8a2a", stroke_width=3)
        for k in range(5):
            a = math.radians(k * 72)
            s.circle(x + math.cos(a) * 8, y + math.sin(a) * 8, 7, fill=c, stroke=OUTLINE, stroke_width=1.5)
        s.circle(x, y, 5, fill="#ffe14a", stroke=OUTLINE, stroke_width=1.5)


@asset("map_deco_rock", 128, 96, M, "map decoration: rocks")
def rock(s):
    s.path("M10,88C10,50 40,30 66,36C92,30 118,56 118,88Z", fill="#8a94aa", stroke=OUTLINE, stroke_width=4,
           stroke_linejoin="round")
    s.path("M26,64C34,48 52,42 66,46", fill="none", stroke="#ffffff", stroke_width=5, stroke_opacity=0.5,
           stroke_linecap="round")
    s.path("M80,88C80,70 96,62 112,70", fill="none", stroke=OUTLINE, stroke_width=3, stroke_opacity=0.6)
    s.ellipse(40, 86, 14, 6, fill="#5ac83a")


@asset("map_deco_mushroom", 96, 112, M, "map decoration: mushroom", "foot at (48,104)")
def mushroom(s):
    s.rect(34, 56, 28, 48, rx=12, fill="#fff3e0", stroke=OUTLINE, stroke_width=4)
    s.path("M6,62C6,20 90,20 90,62Z", fill="#ff3a4a", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
    for x, y, r in ((30, 44, 8), (58, 36, 7), (74, 52, 5), (46, 56, 4)):
        s.circle(x, y, r, fill="#ffffff")


@asset("map_deco_house", 224, 224, M, "map decoration: the kittens' cottage", "foot at (112,212)")
def house(s):
    s.rect(40, 100, 144, 112, rx=8, fill="#ffe0b0", stroke=OUTLINE, stroke_width=5)
    s.path("M20,110L112,26L204,110Z", fill="#ff5a5a", stroke=OUTLINE, stroke_width=5, stroke_linejoin="round")
    s.path("M44,98L112,38L180,98", fill="none", stroke="#ff9a9a", stroke_width=5, stroke_linecap="round")
    s.path("M90,212V160A22,22 0 0 1 134,160V212Z", fill="#9a5a2a", stroke=OUTLINE, stroke_width=4)
    s.circle(126, 186, 3.5, fill="#ffd23a")
    s.rect(52, 126, 30, 30, rx=4, fill="#8ad8ff", stroke=OUTLINE, stroke_width=4)
    s.rect(142, 126, 30, 30, rx=4, fill="#8ad8ff", stroke=OUTLINE, stroke_width=4)
    s.group(transform="translate(142 126) scale(0.5)")
    icons.kitten_head(s, 30, 40, 20)
    s.end()
    s.rect(150, 40, 22, 40, fill="#c8764a", stroke=OUTLINE, stroke_width=4)


@asset("map_deco_pond", 256, 144, M, "map decoration: pond with a lily pad")
def pond(s):
    s.ellipse(128, 76, 120, 60, fill="#3a9ad8", stroke=OUTLINE, stroke_width=5)
    s.ellipse(128, 72, 104, 48, fill="#6ad0ff")
    s.ellipse(96, 58, 30, 8, fill="#ffffff", opacity=0.5)
    s.path("M150,86A22,14 0 1 1 172,92L160,86Z", fill="#4ac84a", stroke=OUTLINE, stroke_width=3)
    for k in range(5):
        a = math.radians(k * 72)
        s.circle(168 + math.cos(a) * 5, 78 + math.sin(a) * 5, 5, fill="#ff8ad8")


@asset("map_cloud_cover", W, 420, M, "cloud cover that hides the map while pieces load (top and bottom)",
       "flip vertically for the bottom cover")
def cloud_cover(s):
    s.rect(0, 0, W, 230, fill="#ffffff")
    rnd = random.Random(41)
    puffs = [(i * 80 + rnd.uniform(-12, 12), 250 + rnd.uniform(-30, 40), rnd.uniform(70, 110)) for i in range(10)]
    for x, y, r in puffs:
        s.circle(x, y, r + 5, fill="#b8cce8")
    for x, y, r in puffs:
        s.circle(x, y - 4, r, fill="#ffffff")
    for x, y, r in puffs[::2]:
        s.circle(x - r * 0.3, y - r * 0.35, r * 0.3, fill="#eef6ff")


@asset("map_marker", 160, 200, M, "marker standing on the current map level", "tip at (80,196) = renderer pivot (0.5, 0.02): place it on the button's top")
def marker(s):
    s.ellipse(80, 194, 26, 6, fill="#000000", opacity=0.25)
    d = "M80,196C60,160 12,130 12,78A68,68 0 1 1 148,78C148,130 100,160 80,196Z"
    s.path(d, fill=OUTLINE)
    g = s.lin(0, 10, 0, 190, [(0, "#ff8a9a"), (1, "#d81a3a")])
    s.path("M80,186C62,154 19,128 19,78A61,61 0 1 1 141,78C141,128 98,154 80,186Z", fill=g)
    s.circle(80, 78, 50, fill="#fff3f0")
    s.group(transform="translate(0 6)")
    icons.kitten_head(s, 80, 80, 34, fur=characters.FUR, fur_dark=characters.FUR_DARK)
    s.end()
    s.ellipse(46, 40, 14, 8, fill="#ffffff", opacity=0.6, transform="rotate(-30 46 40)")


# -- loading and opening pictures ---------------------------------------------------------------------

@asset("loading_picture", W, H, BG, "loading picture shown while a level loads",
       "loading bar slot: x 160-560, y 1120-1160")
def loading_picture(s):
    bg_loading(s)
    s.group(transform="translate(40 120) scale(0.625)")
    letters.logo(s, "PUFFY", "POP!")
    s.end()
    g = s.rad(360, 760, 260, [(0, "#ffffff", 0.5), (1, "#ffffff", 0)])
    s.circle(360, 760, 260, fill=g)
    s.group(transform="translate(168 520) scale(1.5)")
    for name in characters.DRAW_ORDER:
        characters.DRAW[name](s)
    s.end()
    for i, c in enumerate(("red", "blue", "yellow", "green", "purple")):
        x = 140 + i * 110
        y = 1010 + (i % 2) * 20
        s.group(transform=f"translate({x - 36} {y - 36}) scale(0.5625)")
        colour_bubble(s, c)
        s.end()
    s.rect(150, 1112, 420, 56, rx=28, fill=OUTLINE)
    s.rect(160, 1120, 400, 40, rx=20, fill="#2a1266")


@asset("opening_picture", W, H, BG, "opening picture shown for 4 s at start-up")
def opening_picture(s):
    sky(s, "#ffd86a", "#ff7aa8", "#ffab7a")
    rays(s, 360, 620, "#ffffff", 24, 0.14)
    g = s.rad(360, 620, 300, [(0, "#ffffff", 0.7), (1, "#ffffff", 0)])
    s.circle(360, 620, 300, fill=g)
    s.group(transform="translate(150 410) scale(3.28)")
    from common import glass_clear, gloss_top
    glass_clear(s, "#dff4ff", alpha=0.6)
    s.end()
    s.group(transform="translate(236 470) scale(1.94)")
    icons.kitten_head(s, 64, 76, 40)
    s.end()
    s.group(transform="translate(150 410) scale(3.28)")
    gloss_top(s, k=0.8)
    s.end()
    s.group(transform="translate(40 60) scale(0.625)")
    letters.logo(s, "PUFFY", "POP!")
    s.end()
    for x, y, r in ((90, 900, 20), (640, 880, 14), (600, 360, 22), (110, 420, 12)):
        icons.sparkle(s, x, y, r)
    floating_bubbles(s, 51, 12, (20, 860, 700, 1260), 0.7)
