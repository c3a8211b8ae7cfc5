"""The lanterns and the thrower character (a rig of parts)."""

import math

from svg import f, shade
from common import asset, OUTLINE
import icons
from bubbles import power_icon

L = "Lanterns"
T = "Thrower character (rig)"

LANTERNS = {
    "red": ("#ff3a4a", "#ffb0a0", "fire"),
    "green": ("#3ad04a", "#c8ffa0", "vine"),
    "blue": ("#2a8aff", "#b0e0ff", "water"),
    "yellow": ("#ffc800", "#fff6a0", "sun"),
}
EMPTY_GLASS = {"red": "#8a1a3a", "green": "#145a3a", "blue": "#123a8a", "yellow": "#8a4a1a"}

BRASS = ("#e0a23a", "#ffe6a0", "#8a4a10")
GLASS = (24, 50, 80, 100)   # x, y, w, h of the glass window inside a lantern frame


def lantern_frame(s, colour):
    main, light, power = LANTERNS[colour]
    body, hi, dark = BRASS
    x, y, w, h = GLASS
    # handle
    s.path("M44,30C44,2 84,2 84,30", fill="none", stroke=OUTLINE, stroke_width=10, stroke_linecap="round")
    s.path("M44,30C44,2 84,2 84,30", fill="none", stroke=body, stroke_width=5, stroke_linecap="round")
    # roof
    s.path("M14,52L36,24L92,24L114,52Z", fill=OUTLINE, stroke=OUTLINE, stroke_width=6, stroke_linejoin="round")
    g = s.lin(0, 24, 0, 52, [(0, hi), (1, dark)])
    s.path("M18,50L38,27L90,27L110,50Z", fill=g)
    s.rect(54, 16, 20, 10, rx=4, fill=body, stroke=OUTLINE, stroke_width=3)
    # glass, empty: a dark tinted window
    s.rect(x - 6, y - 4, w + 12, h + 8, rx=14, fill=OUTLINE)
    glass = EMPTY_GLASS[colour]
    gg = s.lin(0, y, 0, y + h, [(0, shade(glass, 0.15)), (1, shade(glass, -0.4))])
    s.rect(x, y, w, h, rx=10, fill=gg)
    s.rect(x, y, w, h, rx=10, fill="#2a1a40", opacity=0.35)
    s.rect(x + 8, y + 8, 8, h - 16, rx=4, fill="#ffffff", opacity=0.25)
    s.group(opacity=0.35)
    power_icon(s, power, x + w / 2, y + h / 2, 24)
    s.end()
    # base
    s.path("M16,150L112,150L104,176L24,176Z", fill=OUTLINE, stroke=OUTLINE, stroke_width=6, stroke_linejoin="round")
    gb = s.lin(0, 150, 0, 176, [(0, hi), (1, dark)])
    s.path("M20,152L108,152L101,173L27,173Z", fill=gb)
    s.rect(34, 176, 60, 12, rx=5, fill=body, stroke=OUTLINE, stroke_width=3)
    # side posts
    for px in (18, 110):
        s.rect(px - 5, 50, 10, 102, rx=4, fill=body, stroke=OUTLINE, stroke_width=3)
        s.rect(px - 2, 54, 3, 94, rx=1.5, fill=hi, opacity=0.8)
    # the power emblem on the base
    s.circle(64, 162, 19, fill=OUTLINE)
    eg = s.rad(60, 156, 22, [(0, "#ffffff"), (1, light)])
    s.circle(64, 162, 16, fill=eg)
    power_icon(s, power, 64, 162, 11)


def _lantern(colour):
    power = LANTERNS[colour][2]
    asset(f"lantern_{colour}", 128, 192, L, f"{colour} lantern ({power}), frame with the empty glass",
          f"draw lantern_fill_{colour} over the glass at ({GLASS[0]},{GLASS[1]}); hang point (64,6)")(
        lambda s, c=colour: lantern_frame(s, c))

    def fill(s, c=colour):
        main, light, _ = LANTERNS[c]
        w, h = GLASS[2], GLASS[3]
        g = s.lin(0, 0, 0, h, [(0, light), (0.45, main), (1, shade(main, -0.25))])
        s.rect(0, 0, w, h, rx=10, fill=g)
        glow = s.rad(w / 2, h * 0.45, w * 0.7, [(0, "#ffffff", 0.9), (0.5, "#ffffff", 0.3), (1, "#ffffff", 0)])
        s.rect(0, 0, w, h, rx=10, fill=glow)
        s.path(icons.wave_d(0, w, 8, 3, 3), fill="none", stroke="#ffffff", stroke_width=3, stroke_opacity=0.8)
        for bx, by, r in ((18, 70, 4), (56, 84, 3), (40, 50, 2.5), (62, 30, 3.5)):
            s.circle(bx, by, r, fill="#ffffff", opacity=0.6)
        s.rect(8, 10, 8, h - 20, rx=4, fill="#ffffff", opacity=0.45)
    asset(f"lantern_fill_{colour}", GLASS[2], GLASS[3], L, f"{colour} lantern's glowing fill",
          f"same size as the glass window; show the bottom fraction = fill level (0..1), "
          f"placed at ({GLASS[0]},{GLASS[1]}) of the frame")(fill)


for _c in LANTERNS:
    _lantern(_c)


@asset("lantern_glow", 192, 256, L, "halo behind a full (lit) lantern", "white: tint with the lantern colour; centre (96,128) on the lantern centre (64,96)")
def lantern_glow(s):
    g = s.rad(96, 128, 110, [(0, "#ffffff", 0.9), (0.45, "#ffffff", 0.45), (1, "#ffffff", 0)])
    s.ellipse(96, 128, 96, 126, fill=g)


# -- the thrower: a plump blue-grey cat with a red scarf -----------------------------------------
# The parts are drawn in one rig space (256x320, ground at y=312) and each file crops its part.
# PARTS maps part -> (crop x, crop y, w, h, pivot x, pivot y in rig space).

FUR, FUR_LIGHT, FUR_DARK, BELLY = "#7f93c8", "#c6d4f4", "#46568a", "#f4f1ff"
PARTS = {
    "thrower_tail":       (160, 180, 96, 136, 176, 296),
    "thrower_body":       (52, 168, 152, 148, 128, 300),
    "thrower_arm_left":   (52, 196, 56, 96, 84, 206),
    "thrower_arm_right":  (148, 164, 76, 72, 170, 210),
    "thrower_sling":      (168, 92, 60, 120, 198, 196),
    "thrower_head":       (40, 50, 176, 152, 128, 190),
    "thrower_eyes":       (78, 104, 100, 44, 128, 126),
    "thrower_eyes_closed": (78, 104, 100, 44, 128, 126),
    "thrower_eyes_worried": (78, 104, 100, 44, 128, 126),
    "thrower_mouth_happy": (104, 146, 48, 30, 128, 160),
    "thrower_mouth_worried": (104, 146, 48, 30, 128, 160),
}
DRAW_ORDER = ["thrower_tail", "thrower_body", "thrower_arm_left", "thrower_head", "thrower_eyes",
              "thrower_mouth_happy", "thrower_sling", "thrower_arm_right"]


def draw_tail(s):
    d = "M176,296C226,300 246,250 226,212C218,196 230,186 240,192"
    s.path(d, fill="none", stroke=OUTLINE, stroke_width=26, stroke_linecap="round")
    s.path(d, fill="none", stroke=FUR, stroke_width=18, stroke_linecap="round")
    s.path("M226,212C218,196 230,186 240,192", fill="none", stroke=FUR_LIGHT, stroke_width=18, stroke_linecap="round")
    for t in ((214, 286), (234, 256), (232, 230)):
        s.circle(t[0], t[1], 5, fill=FUR_DARK, opacity=0.7)


def draw_body(s):
    g = s.rad(112, 220, 110, [(0, FUR_LIGHT), (0.55, FUR), (1, FUR_DARK)])
    s.path("M72,300C56,260 70,196 128,190C186,196 200,260 184,300Z", fill=g, stroke=OUTLINE, stroke_width=5,
           stroke_linejoin="round")
    s.ellipse(128, 262, 36, 38, fill=BELLY)
    for x in (96, 160):
        s.ellipse(x, 302, 26, 13, fill=FUR_LIGHT, stroke=OUTLINE, stroke_width=5)
        for dx in (-8, 0, 8):
            s.line(x + dx, 296, x + dx, 302, stroke=OUTLINE, stroke_width=2, stroke_linecap="round")
    # scarf
    s.path("M86,196C110,214 146,214 170,196L174,210C148,230 108,230 82,210Z", fill="#ff3a4a", stroke=OUTLINE,
           stroke_width=4, stroke_linejoin="round")
    s.path("M146,212L166,252L148,256L136,216Z", fill="#e0202e", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
    for x in (100, 122, 144):
        s.line(x, 206, x + 4, 220, stroke="#ffd23a", stroke_width=3, stroke_linecap="round")


def draw_arm(s, side):
    if side < 0:   # resting on the belly
        d, paw = "M86,212C72,232 74,252 90,264", (92, 264)
    else:          # raised, holding the sling at (198,196)
        d, paw = "M170,212C186,220 196,212 198,198", (198, 196)
    s.path(d, fill="none", stroke=OUTLINE, stroke_width=34, stroke_linecap="round")
    s.path(d, fill="none", stroke=FUR, stroke_width=25, stroke_linecap="round")
    s.circle(paw[0], paw[1], 14, fill=FUR_LIGHT, stroke=OUTLINE, stroke_width=4)
    s.ellipse(paw[0], paw[1] + 4, 6, 4, fill="#ffb0c8")


def draw_sling(s):
    # a wooden slingshot held at its grip (198,196), fork at the top with a red band
    s.path("M198,200L198,152", stroke=OUTLINE, stroke_width=16, stroke_linecap="round", fill="none")
    s.path("M198,156L180,106M198,156L216,106", stroke=OUTLINE, stroke_width=14, stroke_linecap="round", fill="none")
    s.path("M198,200L198,152", stroke="#b8662a", stroke_width=9, stroke_linecap="round", fill="none")
    s.path("M198,156L180,106M198,156L216,106", stroke="#d88a3a", stroke_width=8, stroke_linecap="round", fill="none")
    s.path("M180,106Q198,128 216,106", fill="none", stroke="#ff3a4a", stroke_width=4, stroke_linecap="round")
    s.rect(190, 168, 16, 10, rx=3, fill="#ffd23a", stroke=OUTLINE, stroke_width=2.5)


def draw_head(s):
    for side in (-1, 1):
        ear = [(128 + side * 70, 118), (128 + side * 62, 54), (128 + side * 22, 82)]
        s.poly(ear, fill=FUR, stroke=OUTLINE, stroke_width=5, stroke_linejoin="round")
        s.poly([(128 + side * 60, 108), (128 + side * 58, 66), (128 + side * 32, 84)], fill="#ffb0c8")
    g = s.rad(108, 104, 110, [(0, FUR_LIGHT), (0.6, FUR), (1, FUR_DARK)])
    s.ellipse(128, 132, 74, 58, fill=g, stroke=OUTLINE, stroke_width=5)
    for dx in (-14, 0, 14):
        s.path(f"M{128 + dx},{76}L{128 + dx * 0.8},{94}", stroke=FUR_DARK, stroke_width=5, stroke_linecap="round",
               fill="none")
    s.ellipse(128, 160, 34, 22, fill=BELLY)
    s.path("M120,148L136,148L128,157Z", fill="#ff7a9a", stroke="#ff7a9a", stroke_width=3, stroke_linejoin="round")
    for side in (-1, 1):
        s.ellipse(128 + side * 50, 152, 11, 6, fill="#ff7a9a", opacity=0.5)
        for dy in (-4, 6):
            s.line(128 + side * 36, 156 + dy, 128 + side * 80, 150 + dy * 2, stroke=OUTLINE, stroke_width=2,
                   stroke_opacity=0.55, stroke_linecap="round")


def draw_eyes(s, kind):
    for side in (-1, 1):
        ex, ey = 128 + side * 26, 126
        if kind == "closed":
            s.path(f"M{ex - 13},{ey}Q{ex},{ey - 12} {ex + 13},{ey}", fill="none", stroke=OUTLINE, stroke_width=5,
                   stroke_linecap="round")
            continue
        s.ellipse(ex, ey, 15, 17, fill="#ffffff", stroke=OUTLINE, stroke_width=4)
        s.circle(ex + 2, ey + 2, 9, fill="#2a8a4a")
        s.circle(ex + 2, ey + 2, 5, fill=OUTLINE)
        s.circle(ex - 1, ey - 2, 3, fill="#ffffff")
        if kind == "worried":
            s.path(f"M{ex - side * 16},{ey - 24}L{ex + side * 12},{ey - 18}", stroke=OUTLINE, stroke_width=5,
                   stroke_linecap="round", fill="none")
            s.ellipse(ex - side * 18, ey + 20, 3, 5, fill="#6ad0ff")


def draw_mouth(s, kind):
    if kind == "happy":
        s.path("M112,160Q120,172 128,160Q136,172 144,160", fill="none", stroke=OUTLINE, stroke_width=4,
               stroke_linecap="round", stroke_linejoin="round")
        s.path("M122,166Q128,176 134,166Z", fill="#ff6a8a")
    else:
        s.path("M114,170Q128,156 142,170", fill="none", stroke=OUTLINE, stroke_width=4, stroke_linecap="round")


DRAW = {
    "thrower_tail": draw_tail,
    "thrower_body": draw_body,
    "thrower_arm_left": lambda s: draw_arm(s, -1),
    "thrower_arm_right": lambda s: draw_arm(s, 1),
    "thrower_sling": draw_sling,
    "thrower_head": draw_head,
    "thrower_eyes": lambda s: draw_eyes(s, "open"),
    "thrower_eyes_closed": lambda s: draw_eyes(s, "closed"),
    "thrower_eyes_worried": lambda s: draw_eyes(s, "worried"),
    "thrower_mouth_happy": lambda s: draw_mouth(s, "happy"),
    "thrower_mouth_worried": lambda s: draw_mouth(s, "worried"),
}

PURPOSE = {
    "thrower_tail": "tail, swishes about its base",
    "thrower_body": "body with legs and scarf; the rig's root",
    "thrower_arm_left": "left arm (viewer's left), swings about the shoulder",
    "thrower_arm_right": "right arm, holds the sling",
    "thrower_sling": "slingshot held in the right paw; tilts with the aim",
    "thrower_head": "head with ears, nose and whiskers (no eyes, no mouth)",
    "thrower_eyes": "eyes, open (calm)",
    "thrower_eyes_closed": "eyes, closed (blink, cheering on a win)",
    "thrower_eyes_worried": "eyes with worried brows and a tear (few bubbles left, lost)",
    "thrower_mouth_happy": "happy mouth",
    "thrower_mouth_worried": "worried mouth",
}


def _part(name):
    cx, cy, w, h, px, py = PARTS[name]

    def build(s):
        s.group(transform=f"translate({-cx} {-cy})")
        DRAW[name](s)
        s.end()
    bx, by = PARTS["thrower_body"][4], PARTS["thrower_body"][5]
    u, v = (px - cx) / w, 1 - (py - cy) / h
    asset(name, w, h, T, PURPOSE[name],
          f"pivot ({px - cx},{py - cy}) = renderer pivot ({u:.3f}, {v:.3f}); sits at rig ({px},{py}), "
          f"i.e. ({(px - bx) / 100:.2f}, {(by - py) / 100:.2f}) units from the body pivot at 100 px per unit")(build)


for _p in PARTS:
    _part(_p)


@asset("thrower_full", 256, 320, T, "the whole thrower, parts assembled in the calm pose",
       "rig space of every part: ground line y=312, centre x=128; for menus and pictures")
def thrower_full(s):
    for name in DRAW_ORDER:
        DRAW[name](s)
