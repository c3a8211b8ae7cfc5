"""Shared palette, the asset registry and the glossy bubble body every bubble sprite is built on."""

from svg import Svg, f, shade, star_points, heart_path, rounded_poly_path, rounded_star_path, regular

ASSETS = []  # (name, w, h, group, purpose, notes, builder)


def asset(name, w, h, group, purpose, notes=""):
    def wrap(fn):
        ASSETS.append((name, w, h, group, purpose, notes, fn))
        return fn
    return wrap


# The six colour bubbles: (main, light, dark). Saturated, and far apart in lightness as well as hue.
COLOURS = {
    "blue":   ("#1f7bff", "#a6d8ff", "#0a2f9a"),
    "red":    ("#ff2e45", "#ffb0a8", "#a00018"),
    "yellow": ("#ffc400", "#fff7a8", "#c06a00"),
    "green":  ("#2fc43a", "#c4ff9e", "#0a6e22"),
    "purple": ("#9440f0", "#e0b8ff", "#43108f"),
    "pink":   ("#ff4fb8", "#ffd0ee", "#aa0f6c"),
}

OUTLINE = "#2b1d4a"     # the ink colour for outlines of characters and UI
GOLD = ("#ffcf3a", "#fff3b0", "#c77800")


def glass_ball(s, main, light, dark, cx=64, cy=64, r=62, gloss=1.0):
    """The glossy ball: dark rim, radial body lit from the upper left, bounce light, highlights."""
    s.circle(cx, cy, r, fill=dark)
    body = s.rad(cx - r * 0.28, cy - r * 0.36, r * 1.32,
                 [(0, light), (0.38, main), (0.78, main), (1, dark)])
    s.circle(cx, cy, r - 3, fill=body)
    # bounce light along the lower right rim
    s.path(f"M{f(cx - r * 0.62)},{f(cy + r * 0.55)}"
           f"A{f(r * 0.86)},{f(r * 0.86)} 0 0 0 {f(cx + r * 0.72)},{f(cy - r * 0.3)}"
           f"A{f(r * 0.93)},{f(r * 0.93)} 0 0 1 {f(cx - r * 0.62)},{f(cy + r * 0.55)}Z",
           fill="#ffffff", opacity=0.28 * gloss)


def gloss_top(s, cx=64, cy=64, r=62, k=1.0):
    """The window highlight and sparkle, drawn last so they sit on top of any mark."""
    hl = s.lin(0, cy - r * 0.78, 0, cy - r * 0.2, [(0, "#ffffff", 0.95 * k), (1, "#ffffff", 0.05)])
    s.ellipse(cx - r * 0.08, cy - r * 0.5, r * 0.52, r * 0.3, fill=hl,
              transform=f"rotate(-28 {f(cx - r * 0.08)} {f(cy - r * 0.5)})")
    s.circle(cx - r * 0.58, cy - r * 0.1, r * 0.085, fill="#ffffff", opacity=0.85 * k)
    s.circle(cx + r * 0.42, cy + r * 0.58, r * 0.06, fill="#ffffff", opacity=0.55 * k)


def mark_path(shape, cx=64, cy=66, s=24):
    """The colour-blind mark: one simple, distinct shape per colour."""
    if shape == "circle":
        return (f"M{f(cx - s * 0.82)},{f(cy)}A{f(s * 0.82)},{f(s * 0.82)} 0 1 1 {f(cx + s * 0.82)},{f(cy)}"
                f"A{f(s * 0.82)},{f(s * 0.82)} 0 1 1 {f(cx - s * 0.82)},{f(cy)}Z")
    if shape == "heart":
        return heart_path(cx, cy + s * 0.05, s * 0.92)
    if shape == "star":
        return rounded_star_path(cx, cy + s * 0.05, s * 1.08, s * 0.5, round_=0.22)
    if shape == "triangle":
        return rounded_poly_path(regular(cx, cy + s * 0.18, s * 1.0, 3), s * 0.28)
    if shape == "diamond":
        return rounded_poly_path([(cx, cy - s * 1.0), (cx + s * 0.78, cy), (cx, cy + s * 1.0), (cx - s * 0.78, cy)],
                                 s * 0.22)
    if shape == "square":
        return rounded_poly_path([(cx - s * 0.72, cy - s * 0.72), (cx + s * 0.72, cy - s * 0.72),
                                  (cx + s * 0.72, cy + s * 0.72), (cx - s * 0.72, cy + s * 0.72)], s * 0.22)
    raise ValueError(shape)


MARKS = {"blue": "circle", "red": "heart", "yellow": "star", "green": "triangle", "purple": "diamond",
         "pink": "square"}


def draw_mark(s, shape, main, light, dark, cx=64, cy=66, size=24):
    d = mark_path(shape, cx, cy, size)
    s.path(mark_path(shape, cx, cy + 3, size), fill=dark, opacity=0.45)
    fill = s.lin(0, cy - size, 0, cy + size, [(0, "#ffffff"), (1, shade(light, 0.35))])
    s.path(d, fill=fill, stroke=dark, stroke_width=2.5, stroke_opacity=0.35, stroke_linejoin="round")


def colour_bubble(s, colour, mark=True):
    main, light, dark = COLOURS[colour]
    glass_ball(s, main, light, dark)
    if mark:
        draw_mark(s, MARKS[colour], main, light, dark)
    gloss_top(s)


def dashed_ring(s, cx, cy, r, n, frac=0.55, offset=0, **stroke):
    """A dashed circle drawn as separate arcs (nanosvg's dash on closed circles leaves a stray line)."""
    from svg import arc_path
    step = 360 / n
    d = ""
    for i in range(n):
        a0 = offset + i * step
        d += arc_path(cx, cy, r, a0, a0 + step * frac)
    s.path(d, fill="none", **stroke)


def glass_clear(s, tint="#bfe9ff", cx=64, cy=64, r=62, alpha=0.35):
    """A see-through glass bubble: faint tinted body, bright rim, highlights."""
    body = s.rad(cx, cy, r, [(0, tint, alpha * 0.35), (0.75, tint, alpha * 0.6), (1, tint, alpha * 1.6)])
    s.circle(cx, cy, r - 1, fill=body)
    s.circle(cx, cy, r - 2, fill="none", stroke="#ffffff", stroke_width=3, stroke_opacity=0.8)
    s.path(f"M{f(cx - r * 0.62)},{f(cy + r * 0.55)}"
           f"A{f(r * 0.86)},{f(r * 0.86)} 0 0 0 {f(cx + r * 0.72)},{f(cy - r * 0.3)}"
           f"A{f(r * 0.93)},{f(r * 0.93)} 0 0 1 {f(cx - r * 0.62)},{f(cy + r * 0.55)}Z",
           fill="#ffffff", opacity=0.3)
