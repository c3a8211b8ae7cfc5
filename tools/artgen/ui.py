"""Interface art: aiming dots, buttons, panels, stars, star bar, coins, boosters and the HUD."""

import math

from svg import f, shade, rounded_star_path, regular, rounded_poly_path, arc_path
from common import asset, COLOURS, OUTLINE, GOLD, glass_ball, gloss_top, dashed_ring
import icons
from bubbles import dragon_egg

U = "Interface"
BT = "Buttons"
P = "Panels and popups"
BO = "Boosters"

BUTTON_COLOURS = {
    "green": ("#3ad04a", "#b8ff8a", "#12761e"),
    "blue": ("#2a90ff", "#a8dcff", "#0a3ea8"),
    "red": ("#ff3a4a", "#ffb0a8", "#a01020"),
    "orange": ("#ff9a1a", "#ffe08a", "#b04a00"),
    "purple": ("#9a4aff", "#dcb8ff", "#4a12a0"),
    "grey": ("#8a96aa", "#d8e0ec", "#3e4658"),
    "yellow": ("#ffc81a", "#fff4a0", "#b86a00"),
}


# -- aiming dots ---------------------------------------------------------------------------------

def _aimdot(name, main, light):
    def build(s):
        g = s.rad(16, 16, 16, [(0, main, 0.6), (1, main, 0)])
        s.circle(16, 16, 16, fill=g)
        s.circle(16, 16, 9, fill=OUTLINE, opacity=0.5)
        gd = s.rad(13, 13, 10, [(0, "#ffffff"), (0.5, light), (1, main)])
        s.circle(16, 16, 7.5, fill=gd)
    asset(f"aimdot_{name}", 32, 32, U, f"aiming-guide dot for a {name} bubble", "centre (16,16)")(build)


for _c, (_m, _l, _d) in COLOURS.items():
    _aimdot(_c, _m, _l)
_aimdot("white", "#ffffff", "#ffffff")


# -- buttons -------------------------------------------------------------------------------------

def candy_disc(s, cx, cy, r, colour):
    main, light, dark = BUTTON_COLOURS[colour]
    s.circle(cx, cy + r * 0.06, r, fill=OUTLINE)
    s.circle(cx, cy + r * 0.02, r * 0.93, fill=dark)
    g = s.lin(0, cy - r, 0, cy + r * 0.8, [(0, light), (0.5, main), (1, shade(main, -0.15))])
    s.circle(cx, cy - r * 0.04, r * 0.86, fill=g)
    hl = s.lin(0, cy - r * 0.86, 0, cy - r * 0.1, [(0, "#ffffff", 0.75), (1, "#ffffff", 0)])
    s.ellipse(cx, cy - r * 0.44, r * 0.62, r * 0.36, fill=hl)


def candy_pill(s, x, y, w, h, colour):
    main, light, dark = BUTTON_COLOURS[colour]
    r = h / 2
    s.rect(x, y + h * 0.04, w, h, rx=r, fill=OUTLINE)
    s.rect(x + 4, y + 4, w - 8, h - 6, rx=r - 4, fill=dark)
    g = s.lin(0, y + 4, 0, y + h - 10, [(0, light), (0.5, main), (1, shade(main, -0.1))])
    s.rect(x + 7, y + 5, w - 14, h - 16, rx=r - 8, fill=g)
    hl = s.lin(0, y + 8, 0, y + h * 0.5, [(0, "#ffffff", 0.7), (1, "#ffffff", 0)])
    s.rect(x + 20, y + 9, w - 40, h * 0.36, rx=h * 0.18, fill=hl)


def icon_shape(s, d, width=0):
    """White icon with an ink outline and a soft drop shadow."""
    s.path(d, fill=OUTLINE, opacity=0.35, transform="translate(0 4)")
    s.path(d, fill="#ffffff", stroke=OUTLINE, stroke_width=5, stroke_linejoin="round")


def icon_stroke(s, d, w=12):
    o = w + max(3.0, w * 0.75)
    s.path(d, fill="none", stroke=OUTLINE, stroke_width=o, stroke_linecap="round", stroke_linejoin="round",
           stroke_opacity=0.35, transform="translate(0 4)")
    s.path(d, fill="none", stroke=OUTLINE, stroke_width=o, stroke_linecap="round", stroke_linejoin="round")
    s.path(d, fill="none", stroke="#ffffff", stroke_width=w, stroke_linecap="round", stroke_linejoin="round")


def speaker(s):
    icon_shape(s, "M34,52H48L66,36V92L48,76H34Z")


def note(s):
    icon_shape(s, "M56,34L88,28V82A11,9 0 1 1 80,74V44L64,47V88A11,9 0 1 1 56,80Z")


def _button(name, colour, purpose, icon):
    def build(s):
        candy_disc(s, 64, 62, 60, colour)
        icon(s)
    asset(name, 128, 128, BT, purpose, "round; press target is the whole disc")(build)


_button("btn_play", "green", "play", lambda s: icon_shape(s, rounded_poly_path([(48, 34), (92, 62), (48, 90)], 8)))
_button("btn_pause", "blue", "pause", lambda s: (icon_shape(s, "M42,36H58V88H42Z"), icon_shape(s, "M70,36H86V88H70Z")))
_button("btn_close", "red", "close a popup", lambda s: icon_stroke(s, "M44,42L84,82M84,42L44,82", 12))
_button("btn_retry", "orange", "retry the level",
        lambda s: (icon_stroke(s, arc_path(64, 64, 24, -60, 220), 11),
                   icon_shape(s, "M74,20L96,44L66,50Z")))
_button("btn_next", "green", "next level",
        lambda s: (icon_shape(s, rounded_poly_path([(38, 38), (64, 62), (38, 86)], 6)),
                   icon_shape(s, rounded_poly_path([(64, 38), (90, 62), (64, 86)], 6))))
_button("btn_home", "blue", "back to the home screen or the map",
        lambda s: icon_shape(s, "M64,30L96,60H88V92H72V72H56V92H40V60H32Z"))
_button("btn_sound_on", "blue", "sound effects are on (tap to mute)",
        lambda s: (speaker(s), icon_stroke(s, "M76,50Q84,62 76,74", 6), icon_stroke(s, "M86,42Q100,62 86,82", 6)))
_button("btn_sound_off", "grey", "sound effects are off (tap to turn on)",
        lambda s: (speaker(s), icon_stroke(s, "M78,50L96,74M96,50L78,74", 7)))
_button("btn_music_on", "purple", "music is on (tap to mute)", note)
_button("btn_music_off", "grey", "music is off (tap to turn on)",
        lambda s: (note(s), icon_stroke(s, "M36,36L92,92", 7)))
_button("btn_settings", "purple", "settings",
        lambda s: (icon_shape(s, rounded_star_path(64, 64, 32, 24, 8, round_=0.35)),
                   s.circle(64, 64, 10, fill=BUTTON_COLOURS["purple"][0], stroke=OUTLINE, stroke_width=5)))
_button("btn_back", "orange", "back", lambda s: icon_shape(s, "M30,62L62,34V52H96V72H62V90Z"))
_button("btn_store", "yellow", "open the coin store",
        lambda s: (icon_stroke(s, "M30,40H42L52,78H88L96,50H46", 8), s.circle(56, 92, 7, fill="#ffffff", stroke=OUTLINE, stroke_width=4),
                   s.circle(84, 92, 7, fill="#ffffff", stroke=OUTLINE, stroke_width=4)))


def _wide(name, colour, purpose):
    asset(name, 384, 128, BT, purpose, "label area: x 40-344, y 20-96 (text is drawn by the game)")(
        lambda s, c=colour: candy_pill(s, 4, 6, 376, 112, c))


_wide("btn_wide", "green", "generic wide button (play, buy, continue)")
_wide("btn_wide_orange", "orange", "generic wide button, second choice")
_wide("btn_wide_blue", "blue", "generic wide button, neutral choice")


@asset("btn_plus_small", 64, 64, BT, "small plus button beside the coin counter (buy coins)")
def btn_plus_small(s):
    candy_disc(s, 32, 31, 29, "green")
    icon_stroke(s, "M32,20V42M21,31H43", 6)


# -- stars and the star bar ------------------------------------------------------------------------

def star(s, cx, cy, r, filled=True):
    d = rounded_star_path(cx, cy, r, r * 0.5, round_=0.2)
    s.path(rounded_star_path(cx, cy + r * 0.08, r * 1.08, r * 0.56, round_=0.2), fill=OUTLINE)
    if filled:
        g = s.lin(0, cy - r, 0, cy + r, [(0, "#fff6a0"), (0.5, "#ffc81a"), (1, "#ff8a00")])
        s.path(d, fill=g)
        s.path(rounded_star_path(cx, cy + r * 0.06, r * 0.6, r * 0.3, round_=0.2), fill="#ffe65a")
        s.ellipse(cx - r * 0.22, cy - r * 0.28, r * 0.16, r * 0.26, fill="#ffffff", opacity=0.8,
                  transform=f"rotate(35 {f(cx - r * 0.22)} {f(cy - r * 0.28)})")
    else:
        g = s.lin(0, cy - r, 0, cy + r, [(0, "#8c7aa8"), (1, "#4e4068")])
        s.path(d, fill=g)
        s.path(rounded_star_path(cx, cy + r * 0.06, r * 0.6, r * 0.3, round_=0.2), fill="#3e3256", opacity=0.6)


asset("star_full", 128, 128, U, "earned star (win popup, map)")(lambda s: star(s, 64, 66, 60, True))
asset("star_empty", 128, 128, U, "star not earned")(lambda s: star(s, 64, 66, 60, False))


def _map_stars(n):
    def build(s):
        for i, (x, y, r) in enumerate(((26, 30, 18), (60, 20, 22), (94, 30, 18))):
            star(s, x, y, r, i < n)
    asset(f"map_stars_{n}", 120, 56, "Map", f"stars under a map level button: {n} of 3 earned")(build)


for _n in range(4):
    _map_stars(_n)


@asset("starbar_frame", 512, 64, U, "star bar frame (score progress)",
       "inner track x 16-496, y 18-46; draw starbar_fill there, cropped from the left by progress")
def starbar_frame(s):
    s.rect(2, 6, 508, 52, rx=26, fill=OUTLINE)
    s.rect(8, 12, 496, 40, rx=20, fill="#3a2a5e")
    g = s.lin(0, 18, 0, 46, [(0, "#1e1436"), (1, "#4a3a72")])
    s.rect(16, 18, 480, 28, rx=14, fill=g)
    s.rect(24, 14, 464, 4, rx=2, fill="#ffffff", opacity=0.25)


@asset("starbar_fill", 480, 28, U, "star bar fill", "placed at (16,18) of the frame; show the left fraction = progress")
def starbar_fill(s):
    g = s.lin(0, 0, 480, 0, [(0, "#ff5aa0"), (0.5, "#ffb01a"), (1, "#ffe23a")])
    s.rect(0, 0, 480, 28, rx=14, fill=g)
    s.rect(10, 4, 460, 8, rx=4, fill="#ffffff", opacity=0.55)
    for x in range(30, 480, 40):
        s.path(f"M{x},28L{x + 16},0H{x + 28}L{x + 12},28Z", fill="#ffffff", opacity=0.15)


@asset("starbar_mark", 48, 64, U, "star threshold mark on the star bar", "anchor (24,40) on the track's middle line")
def starbar_mark(s):
    s.rect(21, 30, 6, 30, rx=3, fill=OUTLINE)
    star(s, 24, 24, 20, True)


# -- coins -----------------------------------------------------------------------------------------

def coin(s, cx, cy, r):
    s.circle(cx, cy + r * 0.08, r, fill=OUTLINE)
    s.circle(cx, cy, r * 0.92, fill="#c87a00")
    g = s.rad(cx - r * 0.3, cy - r * 0.35, r * 1.3, [(0, "#fff7b0"), (0.5, "#ffd22a"), (1, "#e89000")])
    s.circle(cx, cy - r * 0.05, r * 0.84, fill=g)
    s.circle(cx, cy - r * 0.05, r * 0.62, fill="none", stroke="#d88a00", stroke_width=r * 0.08)
    s.path(rounded_star_path(cx, cy - r * 0.02, r * 0.4, r * 0.2, round_=0.2), fill="#e89a00")
    s.path(rounded_star_path(cx, cy - r * 0.07, r * 0.4, r * 0.2, round_=0.2), fill="#fff3a0")
    s.ellipse(cx - r * 0.42, cy - r * 0.4, r * 0.14, r * 0.24, fill="#ffffff", opacity=0.8,
              transform=f"rotate(40 {f(cx - r * 0.42)} {f(cy - r * 0.4)})")


asset("coin", 64, 64, U, "coin (counter icon, rewards, prices)", "centre (32,32)")(lambda s: coin(s, 32, 31, 29))


@asset("coin_pack", 192, 160, U, "a pile of coins: a coin pack in the store")
def coin_pack(s):
    for x, y, r in ((50, 118, 30), (96, 124, 32), (142, 118, 30), (72, 96, 28), (120, 96, 28), (96, 70, 30)):
        coin(s, x, y, r)
    icons.sparkle(s, 150, 40, 12)
    icons.sparkle(s, 36, 64, 8)


@asset("coin_pack_big", 192, 160, U, "a chest of coins: the biggest coin pack")
def coin_pack_big(s):
    s.rect(30, 70, 132, 80, rx=10, fill=OUTLINE)
    g = s.lin(0, 74, 0, 146, [(0, "#c8762a"), (1, "#7a3a10")])
    s.rect(35, 75, 122, 70, rx=7, fill=g)
    for x, y, r in ((60, 70, 22), (96, 62, 24), (132, 70, 22), (78, 48, 20), (116, 48, 20), (96, 32, 20)):
        coin(s, x, y, r)
    s.rect(30, 86, 132, 12, fill="#ffc81a", stroke=OUTLINE, stroke_width=3)
    s.rect(86, 82, 20, 30, rx=4, fill="#ffd23a", stroke=OUTLINE, stroke_width=3)
    s.circle(96, 100, 4, fill=OUTLINE)
    icons.sparkle(s, 160, 30, 12)


# -- booster icons -----------------------------------------------------------------------------------

def booster_tile(s, colour):
    main, light, dark = BUTTON_COLOURS[colour]
    s.rect(4, 6, 120, 120, rx=28, fill=OUTLINE)
    s.rect(8, 8, 112, 112, rx=25, fill=dark)
    g = s.lin(0, 10, 0, 112, [(0, light), (0.55, main), (1, shade(main, -0.2))])
    s.rect(12, 10, 104, 102, rx=22, fill=g)
    hl = s.lin(0, 12, 0, 56, [(0, "#ffffff", 0.55), (1, "#ffffff", 0)])
    s.rect(20, 14, 88, 40, rx=18, fill=hl)


def shield(s, cx, cy, k):
    d = (f"M{f(cx)},{f(cy - 40 * k)}L{f(cx + 34 * k)},{f(cy - 28 * k)}C{f(cx + 34 * k)},{f(cy + 10 * k)} "
         f"{f(cx + 22 * k)},{f(cy + 30 * k)} {f(cx)},{f(cy + 42 * k)}C{f(cx - 22 * k)},{f(cy + 30 * k)} "
         f"{f(cx - 34 * k)},{f(cy + 10 * k)} {f(cx - 34 * k)},{f(cy - 28 * k)}Z")
    s.path(d, fill=OUTLINE, transform=f"translate(0 {f(3 * k)})")
    g = s.lin(0, cy - 40 * k, 0, cy + 42 * k, [(0, "#ffffff"), (1, "#b8c8e0")])
    s.path(d, fill=g, stroke=OUTLINE, stroke_width=4 * k, stroke_linejoin="round")


def no_sign(s, cx, cy, r):
    s.circle(cx, cy, r, fill="none", stroke=OUTLINE, stroke_width=r * 0.26)
    s.circle(cx, cy, r, fill="none", stroke="#ff2a3a", stroke_width=r * 0.14)
    a = math.radians(45)
    s.line(cx - math.cos(a) * r, cy - math.sin(a) * r, cx + math.cos(a) * r, cy + math.sin(a) * r,
           stroke=OUTLINE, stroke_width=r * 0.24, stroke_opacity=0.8)
    s.line(cx - math.cos(a) * r, cy - math.sin(a) * r, cx + math.cos(a) * r, cy + math.sin(a) * r,
           stroke="#ff2a3a", stroke_width=r * 0.13, stroke_opacity=0.9)


def _booster(name, colour, purpose, draw):
    def build(s):
        booster_tile(s, colour)
        draw(s)
    asset(name, 128, 128, BO, purpose, "rounded tile; count badge goes at the top-right corner")(build)


def _rainbow_icon(s):
    s.group(transform="translate(22 22) scale(0.66)")
    from bubbles import rainbow
    rainbow(s)
    s.end()


def _aim_icon(s):
    for i, y in enumerate((96, 80, 64, 48)):
        s.circle(40 + i * 8, y, 4 + i * 0.4, fill="#ffffff", stroke=OUTLINE, stroke_width=2)
    s.circle(84, 42, 24, fill="none", stroke=OUTLINE, stroke_width=11)
    s.circle(84, 42, 24, fill="none", stroke="#ff3a4a", stroke_width=6)
    s.circle(84, 42, 9, fill="#ff3a4a", stroke=OUTLINE, stroke_width=3)
    for d in ("M84,10V24", "M84,60V74", "M52,42H66", "M102,42H116"):
        s.path(d, stroke=OUTLINE, stroke_width=7, stroke_linecap="round", fill="none")
        s.path(d, stroke="#ffffff", stroke_width=3, stroke_linecap="round", fill="none")


def mini_bubble(s, cx, cy, r, colour):
    from common import MARKS, draw_mark
    main, light, dark = COLOURS[colour]
    s.group(transform=f"translate({f(cx - r)} {f(cy - r)}) scale({f(r / 64)})")
    glass_ball(s, main, light, dark)
    draw_mark(s, MARKS[colour], main, light, dark)
    gloss_top(s)
    s.end()


def _swap_icon(s):
    mini_bubble(s, 40, 78, 20, "red")
    mini_bubble(s, 64, 44, 20, "blue")
    mini_bubble(s, 88, 78, 20, "yellow")
    for d in ("M40,52Q40,36 52,32", "M76,32Q90,36 90,52", "M74,96Q64,104 54,96"):
        s.path(d, fill="none", stroke=OUTLINE, stroke_width=9, stroke_linecap="round")
        s.path(d, fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round")


def _egg_icon(s):
    dragon_egg(s, 64, 64, 1.05)


def _guard(inner):
    def draw(s):
        shield(s, 64, 62, 1.15)
        inner(s)
        no_sign(s, 64, 62, 27)
    return draw


_booster("booster_rainbow", "purple", "rainbow bubble booster", _rainbow_icon)
_booster("booster_superaim", "blue", "super aim booster: the long, rebounding aiming guide", _aim_icon)
_booster("booster_superswap", "green", "super swap booster: see three bubbles and swap between them", _swap_icon)
_booster("booster_dragonegg", "orange", "dragon egg booster: the dragon sequence on the next bubble", _egg_icon)
_booster("booster_antizaviruz", "yellow", "anti-Zaviruz guard: clears every Zaviruz from the board",
         _guard(lambda s: icons.virus(s, 64, 62, 17)))
_booster("booster_antideath", "grey", "anti-death guard: clears every death bubble",
         _guard(lambda s: icons.skull(s, 64, 56, 20)))
_booster("booster_antilanterndrain", "blue", "anti-lantern-drain guard: clears every lantern-drain bubble",
         _guard(lambda s: icons.lantern_icon(s, 64, 62, 22, glow=False)))


@asset("badge_count", 48, 48, BO, "count badge on a booster button", "the count text is drawn on it, centre (24,24)")
def badge_count(s):
    s.circle(24, 25, 22, fill=OUTLINE)
    g = s.lin(0, 4, 0, 44, [(0, "#ff8a8a"), (1, "#e0102a")])
    s.circle(24, 24, 19, fill=g)
    s.ellipse(24, 15, 11, 6, fill="#ffffff", opacity=0.5)


@asset("badge_buy", 48, 48, BO, "buy badge on a booster with none left")
def badge_buy(s):
    candy_disc(s, 24, 23, 21, "green")
    icon_stroke(s, "M24,15V31M16,23H32", 4)


# -- panels and popups ---------------------------------------------------------------------------------

def panel(s, w, h, ribbon, top=70):
    """Cream panel with a coloured header ribbon. Title area is the ribbon; body area below it."""
    main, light, dark = BUTTON_COLOURS[ribbon]
    s.rect(10, top + 6, w - 20, h - top - 12, rx=40, fill=OUTLINE)
    s.rect(16, top + 8, w - 32, h - top - 22, rx=34, fill="#c9a6ff")
    g = s.lin(0, top, 0, h - 30, [(0, "#fffaf0"), (1, "#ffe9c8")])
    s.rect(24, top + 14, w - 48, h - top - 40, rx=28, fill=g)
    s.rect(50, top + 96, w - 100, h - top - 200, rx=22, fill="#f6d9b0", opacity=0.6)
    for i in range(int((w - 120) / 28) + 1):
        s.circle(60 + i * 28, h - 44, 3.5, fill="#e8c08a")
    # little bubbles resting on the bottom corners
    for x, y, r, c in ((38, h - 46, 36, "blue"), (92, h - 26, 24, "yellow"), (w - 38, h - 46, 36, "pink"),
                       (w - 92, h - 26, 24, "green")):
        mini_bubble(s, x, y, r, c)
    # ribbon
    rw = w * 0.86
    x0 = (w - rw) / 2
    for side in (-1, 1):
        ex = x0 if side < 0 else x0 + rw
        tail = [(ex, top + 18), (ex - side * 0, top + 84), (ex + side * 46, top + 84), (ex + side * 30, top + 56),
                (ex + side * 46, top + 28)]
        s.poly(tail, fill=shade(main, -0.35), stroke=OUTLINE, stroke_width=6, stroke_linejoin="round")
    s.rect(x0, top - 48, rw, 112, rx=24, fill=OUTLINE)
    gr = s.lin(0, top - 42, 0, top + 58, [(0, light), (0.45, main), (1, dark)])
    s.rect(x0 + 6, top - 42, rw - 12, 100, rx=20, fill=gr)
    hl = s.lin(0, top - 40, 0, top, [(0, "#ffffff", 0.6), (1, "#ffffff", 0)])
    s.rect(x0 + 24, top - 38, rw - 48, 34, rx=16, fill=hl)
    return x0, rw


def _panel(name, w, h, ribbon, purpose, extra=None):
    def build(s):
        panel(s, w, h, ribbon)
        if extra:
            extra(s, w, h)
    asset(name, w, h, P, purpose,
          f"title on the ribbon (y 30-120); body x 40-{w - 40}, y 150-{h - 60}; close button at ({w - 40},60)")(build)


def _win_extra(s, w, h):
    for x, y, r in ((w / 2 - 150, 230, 62), (w / 2, 210, 78), (w / 2 + 150, 230, 62)):
        s.circle(x, y, r, fill="#f0c890", opacity=0.7)
        s.circle(x, y + 3, r - 6, fill="#e8b878", opacity=0.5)
    for i in range(14):
        a = i * 37
        x, y = 40 + (i * 97) % (w - 80), 300 + (i * 53) % 120
        col = ["#ff3a6a", "#2a9aff", "#3ed84a", "#ffd21a", "#b04aff"][i % 5]
        s.rect(x, y, 14, 7, rx=2, fill=col, transform=f"rotate({a} {x} {y})", opacity=0.8)


def _lose_extra(s, w, h):
    icons.puff_cloud(s, w / 2, 240, 220, "#dfe6f4", "#a8b4cc", outline=OUTLINE)
    for x in (w / 2 - 40, w / 2 + 40):
        s.path(f"M{f(x - 14)},{f(236)}Q{f(x)},{f(226)} {f(x + 14)},{f(236)}", fill="none", stroke=OUTLINE, stroke_width=5,
               stroke_linecap="round")
    s.path(f"M{f(w / 2 - 20)},{f(268)}Q{f(w / 2)},{f(254)} {f(w / 2 + 20)},{f(268)}", fill="none", stroke=OUTLINE,
           stroke_width=5, stroke_linecap="round")
    for i in range(5):
        icons.drop(s, w / 2 - 80 + i * 40, 330 + (i % 2) * 18, 12, outline=False)


def _settings_extra(s, w, h):
    # Five rows: sound and music with the track their switch slides on, then three rows of
    # language buttons, which need the whole row.
    for i in range(5):
        y = 165 + i * 120
        s.rect(48, y, w - 96, 108, rx=24, fill="#ffffff", stroke="#e8c89a", stroke_width=4)
        if i < 2:
            s.rect(w - 230, y + 23, 160, 62, rx=31, fill="#ffe7a0", stroke="#e0a23a", stroke_width=3)


_panel("panel_win", 640, 760, "yellow",
       "level won popup; star sockets centred at (170,230) r62, (320,210) r78, (470,230) r62 for star_full/star_empty",
       _win_extra)
_panel("panel_lose", 640, 760, "blue", "level lost popup", _lose_extra)
_panel("panel_pause", 640, 640, "purple", "pause menu")
_panel("panel_store", 640, 900, "orange", "coin store panel; its item rows (store_row) bring their own frames")
_panel("panel_settings", 640, 900, "orange",
       "settings panel (five row slots: y 165, 285, 405, 525, 645, 108 high; a switch track on the first two)",
       _settings_extra)
_panel("panel_dialog", 640, 560, "green", "generic dialog: play dialog, purchase and confirmation popups")


@asset("store_row", 640, 100, P, "one row of the coin store, drawn at 320x50: icon left, text middle, price pill right",
       "icon pad (14-98, 6-90); price pill x 442-622, y 20-76, its coin at (476,48)")
def store_row(s):
    s.rect(2, 4, 636, 94, rx=24, fill="#e8c89a")
    s.rect(6, 4, 628, 88, rx=22, fill="#ffffff")
    s.rect(14, 6, 84, 84, rx=18, fill="#fff1d8")
    s.rect(442, 20, 180, 56, rx=28, fill="#ffe7a0", stroke="#e0a23a", stroke_width=3)
    coin(s, 476, 48, 18)


@asset("ribbon_banner", 640, 160, P, "banner for short messages: ready-go, kit rescued, combo names",
       "text area x 120-520, y 30-110")
def ribbon_banner(s):
    main, light, dark = BUTTON_COLOURS["red"]
    for side in (-1, 1):
        ex = 90 if side < 0 else 550
        s.poly([(ex, 50), (ex + side * 80, 50), (ex + side * 56, 90), (ex + side * 80, 130), (ex, 130)],
               fill=shade(main, -0.35), stroke=OUTLINE, stroke_width=6, stroke_linejoin="round")
    s.path("M80,24Q320,0 560,24L560,120Q320,96 80,120Z", fill=OUTLINE, stroke=OUTLINE, stroke_width=8,
           stroke_linejoin="round")
    g = s.lin(0, 14, 0, 120, [(0, light), (0.45, main), (1, dark)])
    s.path("M86,28Q320,6 554,28L554,114Q320,92 86,114Z", fill=g)
    s.path("M110,36Q320,18 530,36L530,52Q320,34 110,52Z", fill="#ffffff", opacity=0.4)


# -- HUD -----------------------------------------------------------------------------------------------

def topbar(s, kit_pill):
    s.path("M0,0H720V112Q720,140 692,140H28Q0,140 0,112Z", fill=OUTLINE)
    g = s.lin(0, 0, 0, 134, [(0, "#8a5aff"), (1, "#4a22a8")])
    s.path("M0,0H720V106Q720,132 694,132H26Q0,132 0,106Z", fill=g)
    s.rect(16, 8, 688, 20, rx=10, fill="#ffffff", opacity=0.18)
    s.rect(60, 24, 190, 48, rx=24, fill="#2a1266", opacity=0.65)
    if kit_pill:
        s.rect(540, 24, 160, 48, rx=24, fill="#2a1266", opacity=0.65)


@asset("hud_topbar", 720, 150, U, "top bar of the game screen behind score, star bar and moves",
       "score text at (150,50); star bar slot x 104-616, y 80-144; kit counter at (620,50), its kit "
       "face drawn by the game over the pill")
def hud_topbar(s):
    topbar(s, True)


@asset("hud_topbar_endless", 720, 150, U, "top bar of the endless run: no kits, so no kit counter",
       "score text at (150,50); best score and combo in the star bar's row")
def hud_topbar_endless(s):
    topbar(s, False)


@asset("hud_moves", 160, 160, U, "bubbles-left counter beside the thrower", "number drawn at (80,92)")
def hud_moves(s):
    s.circle(80, 84, 70, fill=OUTLINE)
    g = s.lin(0, 18, 0, 150, [(0, "#ffe9a0"), (1, "#ff9a1a")])
    s.circle(80, 82, 63, fill=g)
    s.circle(80, 92, 44, fill="#fff8e0")
    for i in range(8):
        a = math.radians(i * 45 - 90)
        s.circle(80 + math.cos(a) * 56, 82 + math.sin(a) * 56, 4, fill="#ffffff", opacity=0.7)


@asset("booster_bar", 720, 170, U, "strip behind the booster buttons at the bottom of the game screen",
       "four button slots centred at x 120, 280, 440, 600, y 90")
def booster_bar(s):
    s.path("M0,40Q0,20 24,20H696Q720,20 720,40V170H0Z", fill=OUTLINE)
    g = s.lin(0, 26, 0, 170, [(0, "#6a3ae0"), (1, "#2a1266")])
    s.path("M0,46Q0,28 22,28H698Q720,28 720,46V170H0Z", fill=g)
    for x in (120, 280, 440, 600):
        s.circle(x, 92, 62, fill="#1e0c4a", opacity=0.5)


def barrel(s, swap):
    s.ellipse(80, 118, 60, 10, fill="#000000", opacity=0.25)
    s.path("M26,30Q80,18 134,30L126,112Q80,124 34,112Z", fill=OUTLINE, stroke=OUTLINE, stroke_width=8,
           stroke_linejoin="round")
    g = s.lin(26, 0, 134, 0, [(0, "#7a3a10"), (0.35, "#d88a3a"), (0.7, "#b8662a"), (1, "#6a2a08")])
    s.path("M30,32Q80,22 130,32L122,110Q80,120 38,110Z", fill=g)
    for y in (44, 96):
        s.path(f"M{30 if y < 60 else 36},{y}Q80,{y - 8} {130 if y < 60 else 124},{y}", fill="none",
               stroke="#6a7688" if not swap else "#ffd23a", stroke_width=9)
    s.ellipse(80, 30, 50, 12, fill="#3a1a06")
    if swap:
        for i, c in enumerate(("red", "blue", "yellow")):
            mini_bubble(s, 52 + i * 28, 24 - (i % 2) * 6, 15, c)
        icons.sparkle(s, 136, 14, 10)


asset("barrel", 160, 128, U, "barrel beside the thrower holding the waiting bubble", "bubble sits at (80,24)")(
    lambda s: barrel(s, False))
asset("barrel_superswap", 160, 128, U, "the barrel while super swap is on (three bubbles)", "as barrel")(
    lambda s: barrel(s, True))
