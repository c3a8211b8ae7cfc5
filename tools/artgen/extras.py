"""Tutorial art, the explosion, counters and the loading bar."""

import math

from svg import f, shade, rounded_star_path, rounded_poly_path
from common import asset, ASSETS, OUTLINE, colour_bubble
import icons
import characters
from ui import panel, candy_pill, coin, mini_bubble

TU = "Tutorials"


@asset("fx_explosion", 256, 256, "Effects", "dark explosion of a death bubble (DeathExplose) and of bombs", "centre (128,128)")
def explosion(s):
    g = s.rad(128, 128, 128, [(0, "#fff0c0"), (0.3, "#ff8a2a", 0.9), (0.7, "#8a2a6a", 0.5), (1, "#2a0e3a", 0)])
    s.circle(128, 128, 128, fill=g)
    s.path(rounded_star_path(128, 128, 116, 66, 10, round_=0.2), fill="#4a1a5a", opacity=0.75)
    s.path(rounded_star_path(128, 128, 86, 50, 10, rot=-72, round_=0.2), fill="#ff5a2a", opacity=0.9)
    s.path(rounded_star_path(128, 128, 56, 32, 8, round_=0.2), fill="#ffd23a")
    s.circle(128, 128, 22, fill="#fffbe6")
    for i in range(10):
        a = math.radians(i * 36 + 18)
        s.circle(128 + math.cos(a) * 108, 128 + math.sin(a) * 108, 7, fill="#4a3a5a", opacity=0.8)


@asset("tutorial_arrow", 96, 128, TU, "tutorial pointing arrow", "points up at 0 degrees; the tip is at (48,4) = renderer pivot (0.5, 0.97); rotate 180/90/270 for down/left/right")
def arrow(s):
    d = "M48,4L90,52H64V122H32V52H6Z"
    s.path(d, fill=OUTLINE, stroke=OUTLINE, stroke_width=10, stroke_linejoin="round")
    g = s.lin(0, 4, 0, 122, [(0, "#fff27a"), (1, "#ff8a1a")])
    s.path(d, fill=g, stroke="#ffffff", stroke_width=3, stroke_linejoin="round")
    s.path("M48,18L72,46", stroke="#ffffff", stroke_width=5, stroke_linecap="round", fill="none", stroke_opacity=0.7)


@asset("tutorial_hand", 128, 128, TU, "paw that shows where to tap", "fingertip at (41,23)")
def hand(s):
    s.group(transform="translate(6 14) scale(0.88)")
    _paw(s)
    s.end()


def _paw(s):
    fur = characters.FUR_LIGHT
    s.path("M28,40C28,14 52,14 52,40V60C70,56 96,62 100,80C104,104 88,124 60,124C36,124 24,108 22,88Z",
           fill=fur, stroke=OUTLINE, stroke_width=6, stroke_linejoin="round")
    for x in (64, 80):
        s.path(f"M{x},62V74", stroke=OUTLINE, stroke_width=4, stroke_linecap="round", fill="none")
    s.ellipse(40, 30, 7, 9, fill="#ffb0c8")
    s.ellipse(62, 100, 16, 12, fill="#ffb0c8")
    for a in (200, 250, 300):
        r = math.radians(a)
        s.line(40 + math.cos(r) * 18, 10 + math.sin(r) * 18, 40 + math.cos(r) * 8, 10 + math.sin(r) * 8,
               stroke="#ffffff", stroke_width=4, stroke_linecap="round")


@asset("tutorial_panel", 640, 640, TU, "tutorial panel with a picture and a text",
       "picture slot x 160-480, y 130-370 (320x240); text area x 60-580, y 400-560")
def tutorial_panel(s):
    panel(s, 640, 640, "blue")
    s.rect(152, 122, 336, 256, rx=24, fill=OUTLINE)
    s.rect(160, 130, 320, 240, rx=18, fill="#e8f6ff")


@asset("tutorial_bubble", 560, 220, TU, "speech bubble of a text tutorial", "text area x 40-520, y 28-150; tail tip at (120,214)")
def tutorial_bubble(s):
    d = "M40,6H520Q554,6 554,40V140Q554,174 520,174H170L120,214L130,174H40Q6,174 6,140V40Q6,6 40,6Z"
    s.path(d, fill=OUTLINE, transform="translate(0 4)", opacity=0.4)
    s.path(d, fill="#ffffff", stroke=OUTLINE, stroke_width=6, stroke_linejoin="round")
    s.rect(24, 18, 512, 20, rx=10, fill="#e8f0ff")


def _picture(name, purpose, draw):
    def build(s):
        s.rect(0, 0, 320, 240, rx=18, fill=s.lin(0, 0, 0, 240, [(0, "#bfe8ff"), (1, "#f0faff")]))
        draw(s)
    asset(name, 320, 240, TU, purpose, "fits the tutorial panel's picture slot")(build)


def _bubble_at(s, x, y, r, colour):
    s.group(transform=f"translate({f(x - r)} {f(y - r)}) scale({f(r / 64)})")
    colour_bubble(s, colour)
    s.end()


def _match3(s):
    for x, y, c in ((70, 50, "blue"), (130, 50, "green"), (190, 50, "red"), (250, 50, "yellow"),
                    (100, 102, "red"), (160, 102, "red"), (220, 102, "blue")):
        _bubble_at(s, x, y, 30, c)
    _bubble_at(s, 130, 200, 30, "red")
    s.path("M130,168L130,140", stroke="#ffffff", stroke_width=8, stroke_linecap="round", stroke_dasharray="2 14")
    for x, y in ((90, 80), (200, 80), (130, 132)):
        icons.sparkle(s, x, y, 10)


def _swap(s):
    _bubble_at(s, 110, 150, 40, "blue")
    _bubble_at(s, 210, 170, 30, "yellow")
    for d in ("M130,100Q170,70 206,124", "M190,214Q150,230 120,196"):
        s.path(d, fill="none", stroke=OUTLINE, stroke_width=12, stroke_linecap="round")
        s.path(d, fill="none", stroke="#ffffff", stroke_width=6, stroke_linecap="round")
    s.group(transform="translate(210 150) scale(0.6)")
    hand(s)
    s.end()


def _bounce(s):
    s.rect(0, 0, 24, 240, fill="#8a5aff")
    for i in range(8):
        t = i / 7
        s.circle(170 - t * 140, 220 - t * 110, 6, fill="#ffffff", stroke=OUTLINE, stroke_width=2)
    for i in range(1, 7):
        t = i / 6
        s.circle(30 + t * 160, 110 - t * 80, 6, fill="#ffffff", stroke=OUTLINE, stroke_width=2)
    for x, c in ((200, "green"), (256, "green"), (150, "blue")):
        _bubble_at(s, x, 32 if x != 150 else 32, 28, c)
    icons.sparkle(s, 30, 110, 14, "#fff27a")


def _lantern(s):
    s.group(transform="translate(100 24) scale(0.95)")
    characters.lantern_frame(s, "red")
    s.end()
    fill = next(a[6] for a in ASSETS if a[0] == "lantern_fill_red")
    gx, gy = characters.GLASS[0], characters.GLASS[1]
    s.group(transform=f"translate({f(100 + gx * 0.95)} {f(24 + gy * 0.95)}) scale(0.95)")
    fill(s)
    s.end()
    s.group(transform="translate(186 120) scale(0.8)")
    hand(s)
    s.end()


_picture("tut_match3", "tutorial picture: match three of a colour", _match3)
_picture("tut_swap", "tutorial picture: tap to swap the two bubbles", _swap)
_picture("tut_bounce", "tutorial picture: bounce off the wall", _bounce)
_picture("tut_lantern", "tutorial picture: tap a full lantern", _lantern)


@asset("loadbar_fill", 400, 40, "Interface", "loading bar fill", "placed at (160,1120) of loading_picture; show the left fraction")
def loadbar_fill(s):
    g = s.lin(0, 0, 400, 0, [(0, "#3ad0ff"), (0.5, "#7aff6a"), (1, "#ffe23a")])
    s.rect(0, 0, 400, 40, rx=20, fill=g)
    s.rect(12, 6, 376, 10, rx=5, fill="#ffffff", opacity=0.5)


@asset("counter_plate", 240, 72, "Interface", "plate behind the coin count (and the map's star count)",
       "icon centre (36,36); number area x 72-200; plus button at (208,36)")
def counter_plate(s):
    s.rect(4, 8, 232, 58, rx=29, fill=OUTLINE)
    s.rect(8, 12, 224, 48, rx=24, fill="#2a1266")
    s.rect(20, 16, 200, 12, rx=6, fill="#ffffff", opacity=0.15)
    coin(s, 36, 36, 26)
