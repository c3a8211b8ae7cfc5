"""Small reusable drawings: flames, drops, leaves, suns, skull, kitten, virus, lantern, padlock."""

import math

from svg import f, star_points, pts, rounded_star_path
from common import OUTLINE


def flame_d(cx, cy, s):
    t = (cx + 0.08 * s, cy - 1.0 * s)
    return (f"M{f(t[0])},{f(t[1])}"
            f"C{f(cx + 0.38 * s)},{f(cy - 0.55 * s)} {f(cx + 0.88 * s)},{f(cy - 0.3 * s)} {f(cx + 0.8 * s)},{f(cy + 0.3 * s)}"
            f"C{f(cx + 0.74 * s)},{f(cy + 0.86 * s)} {f(cx - 0.74 * s)},{f(cy + 0.86 * s)} {f(cx - 0.8 * s)},{f(cy + 0.3 * s)}"
            f"C{f(cx - 0.84 * s)},{f(cy - 0.12 * s)} {f(cx - 0.55 * s)},{f(cy - 0.38 * s)} {f(cx - 0.42 * s)},{f(cy - 0.66 * s)}"
            f"C{f(cx - 0.3 * s)},{f(cy - 0.34 * s)} {f(cx - 0.14 * s)},{f(cy - 0.3 * s)} {f(cx - 0.08 * s)},{f(cy - 0.5 * s)}"
            f"C{f(cx - 0.02 * s)},{f(cy - 0.72 * s)} {f(cx - 0.04 * s)},{f(cy - 0.86 * s)} {f(t[0])},{f(t[1])}Z")


def flame(s, cx, cy, size, outline=True):
    if outline:
        s.path(flame_d(cx, cy, size * 1.08), fill=OUTLINE, opacity=0.55)
    g = s.lin(0, cy - size, 0, cy + size * 0.8, [(0, "#ffb000"), (1, "#ff3a10")])
    s.path(flame_d(cx, cy, size), fill=g)
    g2 = s.lin(0, cy - size * 0.5, 0, cy + size * 0.8, [(0, "#ffe14a"), (1, "#ff9a1a")])
    s.path(flame_d(cx, cy + size * 0.22, size * 0.66), fill=g2)
    s.path(flame_d(cx, cy + size * 0.42, size * 0.34), fill="#fff6c8")


def drop_d(cx, cy, s):
    return (f"M{f(cx)},{f(cy - s)}"
            f"C{f(cx + 0.22 * s)},{f(cy - 0.6 * s)} {f(cx + 0.72 * s)},{f(cy - 0.12 * s)} {f(cx + 0.72 * s)},{f(cy + 0.3 * s)}"
            f"A{f(0.72 * s)},{f(0.72 * s)} 0 0 1 {f(cx - 0.72 * s)},{f(cy + 0.3 * s)}"
            f"C{f(cx - 0.72 * s)},{f(cy - 0.12 * s)} {f(cx - 0.22 * s)},{f(cy - 0.6 * s)} {f(cx)},{f(cy - s)}Z")


def drop(s, cx, cy, size, outline=True):
    if outline:
        s.path(drop_d(cx, cy, size * 1.1), fill=OUTLINE, opacity=0.55)
    g = s.lin(0, cy - size, 0, cy + size, [(0, "#aef4ff"), (0.5, "#2cc4ff"), (1, "#0a64d8")])
    s.path(drop_d(cx, cy, size), fill=g)
    s.ellipse(cx - size * 0.28, cy + size * 0.1, size * 0.13, size * 0.24, fill="#ffffff", opacity=0.85,
              transform=f"rotate(20 {f(cx - size * 0.28)} {f(cy + size * 0.1)})")


def wave_d(x0, x1, y, amp, n):
    step = (x1 - x0) / n
    d = f"M{f(x0)},{f(y)}"
    for i in range(n):
        xa = x0 + step * i
        d += f"Q{f(xa + step / 4)},{f(y - amp)} {f(xa + step / 2)},{f(y)}T{f(xa + step)},{f(y)}"
    return d


def leaf_d(cx, cy, size, angle):
    a = math.radians(angle)
    ux, uy = math.sin(a), -math.cos(a)        # along the leaf
    vx, vy = math.cos(a), math.sin(a)         # across
    b = (cx, cy)
    t = (cx + ux * size * 2, cy + uy * size * 2)
    m = (cx + ux * size, cy + uy * size)
    c1 = (m[0] + vx * size * 0.9, m[1] + vy * size * 0.9)
    c2 = (m[0] - vx * size * 0.9, m[1] - vy * size * 0.9)
    return (f"M{f(b[0])},{f(b[1])}Q{f(c1[0])},{f(c1[1])} {f(t[0])},{f(t[1])}"
            f"Q{f(c2[0])},{f(c2[1])} {f(b[0])},{f(b[1])}Z"), (b, t)


def leaf(s, cx, cy, size, angle, light="#9dff5a", dark="#1f9a2a", outline=True):
    d, (b, t) = leaf_d(cx, cy, size, angle)
    if outline:
        s.path(d, fill="none", stroke=OUTLINE, stroke_width=4, stroke_opacity=0.6, stroke_linejoin="round")
    g = s.lin(b[0], b[1], t[0], t[1], [(0, dark), (1, light)])
    s.path(d, fill=g)
    s.line(b[0], b[1], b[0] + (t[0] - b[0]) * 0.8, b[1] + (t[1] - b[1]) * 0.8, stroke="#eaffd0",
           stroke_width=1.8, stroke_opacity=0.8, stroke_linecap="round")


def sun(s, cx, cy, r, face=True, rays=12):
    s.path(rounded_star_path(cx, cy, r * 1.55, r * 1.05, rays, round_=0.25), fill=OUTLINE, opacity=0.45,
           transform=f"translate(0 {f(r * 0.06)})")
    g = s.rad(cx, cy, r * 1.6, [(0, "#fff27a"), (1, "#ff9c00")])
    s.path(rounded_star_path(cx, cy, r * 1.5, r * 1.0, rays, round_=0.25), fill=g)
    g2 = s.rad(cx - r * 0.3, cy - r * 0.3, r * 1.2, [(0, "#fffbe0"), (0.6, "#ffe02a"), (1, "#ffa800")])
    s.circle(cx, cy, r, fill=g2, stroke="#e07800", stroke_width=max(1.5, r * 0.08))
    if face:
        e = r * 0.14
        s.circle(cx - r * 0.34, cy - r * 0.12, e, fill=OUTLINE)
        s.circle(cx + r * 0.34, cy - r * 0.12, e, fill=OUTLINE)
        s.path(f"M{f(cx - r * 0.36)},{f(cy + r * 0.22)}Q{f(cx)},{f(cy + r * 0.62)} {f(cx + r * 0.36)},{f(cy + r * 0.22)}",
               fill="none", stroke=OUTLINE, stroke_width=max(1.5, r * 0.11), stroke_linecap="round")
        s.circle(cx - r * 0.6, cy + r * 0.2, r * 0.14, fill="#ff7a5a", opacity=0.6)
        s.circle(cx + r * 0.6, cy + r * 0.2, r * 0.14, fill="#ff7a5a", opacity=0.6)


def skull(s, cx, cy, size):
    k = size
    s.path(f"M{f(cx - 0.8 * k)},{f(cy)}A{f(0.8 * k)},{f(0.78 * k)} 0 1 1 {f(cx + 0.8 * k)},{f(cy)}"
           f"L{f(cx + 0.55 * k)},{f(cy + 0.4 * k)}L{f(cx + 0.5 * k)},{f(cy + 0.8 * k)}"
           f"L{f(cx - 0.5 * k)},{f(cy + 0.8 * k)}L{f(cx - 0.55 * k)},{f(cy + 0.4 * k)}Z",
           fill="#f4f0ff", stroke="#120e18", stroke_width=2, stroke_linejoin="round")
    s.ellipse(cx - 0.34 * k, cy + 0.02 * k, 0.22 * k, 0.26 * k, fill="#1c1326")
    s.ellipse(cx + 0.34 * k, cy + 0.02 * k, 0.22 * k, 0.26 * k, fill="#1c1326")
    s.circle(cx - 0.28 * k, cy - 0.06 * k, 0.07 * k, fill="#ff4a6a")
    s.circle(cx + 0.4 * k, cy - 0.06 * k, 0.07 * k, fill="#ff4a6a")
    s.poly([(cx, cy + 0.28 * k), (cx - 0.1 * k, cy + 0.45 * k), (cx + 0.1 * k, cy + 0.45 * k)], fill="#1c1326")
    for i in (-1, 0, 1):
        s.line(cx + i * 0.2 * k, cy + 0.58 * k, cx + i * 0.2 * k, cy + 0.8 * k, stroke="#1c1326", stroke_width=2)


def kitten_head(s, cx, cy, r, fur="#ff9f3a", fur_dark="#d9660f", happy=True, blink=False):
    """A round kitten head, ears included. r is the head radius."""
    for side in (-1, 1):
        ear = [(cx + side * r * 0.95, cy - r * 0.2), (cx + side * r * 0.8, cy - r * 1.15), (cx + side * r * 0.22, cy - r * 0.8)]
        s.poly(ear, fill=fur, stroke=OUTLINE, stroke_width=max(2, r * 0.09), stroke_linejoin="round")
        inner = [(cx + side * r * 0.8, cy - r * 0.42), (cx + side * r * 0.76, cy - r * 0.95), (cx + side * r * 0.4, cy - r * 0.76)]
        s.poly(inner, fill="#ffb8c8")
    g = s.rad(cx - r * 0.3, cy - r * 0.35, r * 1.5, [(0, "#ffd49a"), (0.55, fur), (1, fur_dark)])
    s.ellipse(cx, cy, r * 1.05, r * 0.92, fill=g, stroke=OUTLINE, stroke_width=max(2, r * 0.09))
    # tabby stripes on the forehead
    for dx in (-0.22, 0, 0.22):
        s.path(f"M{f(cx + dx * r)},{f(cy - r * 0.88)}L{f(cx + dx * r * 0.8)},{f(cy - r * 0.6)}", stroke=fur_dark,
               stroke_width=max(1.5, r * 0.09), stroke_linecap="round", fill="none")
    # muzzle
    s.ellipse(cx, cy + r * 0.36, r * 0.5, r * 0.32, fill="#fff3e4")
    ey = cy - r * 0.04
    for side in (-1, 1):
        ex = cx + side * r * 0.42
        if blink:
            s.path(f"M{f(ex - r * 0.18)},{f(ey)}Q{f(ex)},{f(ey + r * 0.16)} {f(ex + r * 0.18)},{f(ey)}", fill="none",
                   stroke=OUTLINE, stroke_width=max(2, r * 0.1), stroke_linecap="round")
        else:
            s.ellipse(ex, ey, r * 0.2, r * 0.25, fill=OUTLINE)
            s.circle(ex - r * 0.07, ey - r * 0.09, r * 0.08, fill="#ffffff")
            s.circle(ex + r * 0.07, ey + r * 0.08, r * 0.035, fill="#ffffff")
        s.ellipse(cx + side * r * 0.68, cy + r * 0.3, r * 0.15, r * 0.09, fill="#ff6f8e", opacity=0.55)
    s.path(f"M{f(cx - r * 0.1)},{f(cy + r * 0.2)}L{f(cx + r * 0.1)},{f(cy + r * 0.2)}L{f(cx)},{f(cy + r * 0.31)}Z",
           fill="#ff6f8e", stroke="#ff6f8e", stroke_width=max(1, r * 0.05), stroke_linejoin="round")
    mouth = (f"M{f(cx - r * 0.2)},{f(cy + r * 0.36)}Q{f(cx - r * 0.1)},{f(cy + r * 0.48)} {f(cx)},{f(cy + r * 0.34)}"
             f"Q{f(cx + r * 0.1)},{f(cy + r * 0.48)} {f(cx + r * 0.2)},{f(cy + r * 0.36)}")
    if happy:
        s.path(mouth, fill="none", stroke=OUTLINE, stroke_width=max(1.5, r * 0.07), stroke_linecap="round")
    else:
        s.path(f"M{f(cx - r * 0.16)},{f(cy + r * 0.48)}Q{f(cx)},{f(cy + r * 0.36)} {f(cx + r * 0.16)},{f(cy + r * 0.48)}",
               fill="none", stroke=OUTLINE, stroke_width=max(1.5, r * 0.07), stroke_linecap="round")
    for side in (-1, 1):
        for dy in (-0.04, 0.08):
            s.line(cx + side * r * 0.55, cy + r * (0.32 + dy), cx + side * r * 1.15, cy + r * (0.26 + dy * 2.2),
                   stroke=OUTLINE, stroke_width=max(1, r * 0.04), stroke_opacity=0.6, stroke_linecap="round")


def virus(s, cx, cy, r):
    """Zaviruz: a lime blob with knobbed spikes, one squinting eye and a toothy grin."""
    body, dark, spot = "#8ef23a", "#2f8a12", "#b24ad8"
    for i in range(9):
        a = math.radians(i * 40 + 10)
        x0, y0 = cx + math.cos(a) * r * 0.8, cy + math.sin(a) * r * 0.8
        x1, y1 = cx + math.cos(a) * r * 1.32, cy + math.sin(a) * r * 1.32
        s.line(x0, y0, x1, y1, stroke=OUTLINE, stroke_width=r * 0.26, stroke_linecap="round")
        s.line(x0, y0, x1, y1, stroke=dark, stroke_width=r * 0.14, stroke_linecap="round")
        s.circle(x1, y1, r * 0.2, fill=spot, stroke=OUTLINE, stroke_width=r * 0.07)
    g = s.rad(cx - r * 0.3, cy - r * 0.35, r * 1.4, [(0, "#e6ffb0"), (0.5, body), (1, dark)])
    s.circle(cx, cy, r, fill=g, stroke=OUTLINE, stroke_width=r * 0.09)
    s.circle(cx + r * 0.5, cy + r * 0.45, r * 0.13, fill=spot, opacity=0.8)
    s.circle(cx - r * 0.6, cy + r * 0.25, r * 0.09, fill=spot, opacity=0.8)
    # one big eye, one squint: mischief
    s.ellipse(cx - r * 0.3, cy - r * 0.18, r * 0.27, r * 0.3, fill="#ffffff", stroke=OUTLINE, stroke_width=r * 0.06)
    s.circle(cx - r * 0.22, cy - r * 0.12, r * 0.13, fill=OUTLINE)
    s.path(f"M{f(cx + r * 0.15)},{f(cy - r * 0.2)}Q{f(cx + r * 0.38)},{f(cy - r * 0.34)} {f(cx + r * 0.6)},{f(cy - r * 0.16)}",
           fill="none", stroke=OUTLINE, stroke_width=r * 0.09, stroke_linecap="round")
    s.path(f"M{f(cx - r * 0.58)},{f(cy - r * 0.6)}L{f(cx - r * 0.1)},{f(cy - r * 0.45)}", stroke=OUTLINE,
           stroke_width=r * 0.08, stroke_linecap="round", fill="none")
    s.path(f"M{f(cx - r * 0.45)},{f(cy + r * 0.2)}Q{f(cx)},{f(cy + r * 0.8)} {f(cx + r * 0.5)},{f(cy + r * 0.15)}Z",
           fill="#5a1030", stroke=OUTLINE, stroke_width=r * 0.07, stroke_linejoin="round")
    s.poly([(cx - r * 0.28, cy + r * 0.24), (cx - r * 0.16, cy + r * 0.42), (cx - r * 0.06, cy + r * 0.22)], fill="#ffffff")
    s.poly([(cx + r * 0.18, cy + r * 0.2), (cx + r * 0.28, cy + r * 0.38), (cx + r * 0.36, cy + r * 0.18)], fill="#ffffff")


def padlock(s, cx, cy, w, body, light, dark):
    h = w * 0.8
    s.path(f"M{f(cx - w * 0.3)},{f(cy)}L{f(cx - w * 0.3)},{f(cy - h * 0.35)}"
           f"A{f(w * 0.3)},{f(w * 0.3)} 0 0 1 {f(cx + w * 0.3)},{f(cy - h * 0.35)}L{f(cx + w * 0.3)},{f(cy)}",
           fill="none", stroke=OUTLINE, stroke_width=w * 0.2, stroke_linecap="round")
    s.path(f"M{f(cx - w * 0.3)},{f(cy)}L{f(cx - w * 0.3)},{f(cy - h * 0.35)}"
           f"A{f(w * 0.3)},{f(w * 0.3)} 0 0 1 {f(cx + w * 0.3)},{f(cy - h * 0.35)}L{f(cx + w * 0.3)},{f(cy)}",
           fill="none", stroke=light, stroke_width=w * 0.1, stroke_linecap="round")
    g = s.lin(0, cy - h * 0.1, 0, cy + h * 0.75, [(0, light), (0.5, body), (1, dark)])
    s.rect(cx - w * 0.5, cy - h * 0.08, w, h * 0.8, rx=w * 0.16, fill=g, stroke=OUTLINE, stroke_width=w * 0.07)
    s.circle(cx, cy + h * 0.25, w * 0.1, fill=OUTLINE)
    s.rect(cx - w * 0.04, cy + h * 0.27, w * 0.08, h * 0.22, fill=OUTLINE)
    s.rect(cx - w * 0.38, cy - h * 0.02, w * 0.76, h * 0.09, rx=w * 0.04, fill="#ffffff", opacity=0.45)


def lantern_icon(s, cx, cy, size, glass="#ffe066", glow=True):
    k = size
    if glow:
        g = s.rad(cx, cy, k * 1.3, [(0, "#fff3a0", 0.9), (1, "#fff3a0", 0)])
        s.circle(cx, cy, k * 1.3, fill=g)
    s.path(f"M{f(cx - k * 0.22)},{f(cy - k * 0.78)}A{f(k * 0.22)},{f(k * 0.22)} 0 0 1 {f(cx + k * 0.22)},{f(cy - k * 0.78)}",
           fill="none", stroke=OUTLINE, stroke_width=k * 0.12, stroke_linecap="round")
    s.rect(cx - k * 0.42, cy - k * 0.8, k * 0.84, k * 0.2, rx=k * 0.08, fill="#c9602a", stroke=OUTLINE, stroke_width=k * 0.08)
    gg = s.rad(cx, cy, k * 0.6, [(0, "#ffffff"), (0.5, glass), (1, "#ff9a1a")])
    s.rect(cx - k * 0.36, cy - k * 0.6, k * 0.72, k * 1.06, rx=k * 0.24, fill=gg, stroke=OUTLINE, stroke_width=k * 0.08)
    s.rect(cx - k * 0.42, cy + k * 0.42, k * 0.84, k * 0.22, rx=k * 0.08, fill="#c9602a", stroke=OUTLINE, stroke_width=k * 0.08)
    s.rect(cx - k * 0.22, cy - k * 0.46, k * 0.1, k * 0.7, rx=k * 0.05, fill="#ffffff", opacity=0.7)


def sparkle(s, cx, cy, r, colour="#ffffff", opacity=1.0):
    s.path(f"M{f(cx)},{f(cy - r)}Q{f(cx + r * 0.15)},{f(cy - r * 0.15)} {f(cx + r)},{f(cy)}"
           f"Q{f(cx + r * 0.15)},{f(cy + r * 0.15)} {f(cx)},{f(cy + r)}"
           f"Q{f(cx - r * 0.15)},{f(cy + r * 0.15)} {f(cx - r)},{f(cy)}"
           f"Q{f(cx - r * 0.15)},{f(cy - r * 0.15)} {f(cx)},{f(cy - r)}Z", fill=colour, opacity=opacity)


def puff_cloud(s, cx, cy, w, colour="#ffffff", shadow="#b9d3f0", outline=None, opacity=None):
    """A flat-bottomed cartoon cloud about w wide."""
    k = w / 2
    circles = [(-0.55, 0.1, 0.42), (-0.15, -0.25, 0.55), (0.35, -0.12, 0.48), (0.7, 0.18, 0.32), (0.1, 0.2, 0.45)]
    if outline:
        for dx, dy, r in circles:
            s.circle(cx + dx * k, cy + dy * k, r * k + 4, fill=outline, opacity=opacity)
    for dx, dy, r in circles:
        s.circle(cx + dx * k, cy + dy * k + k * 0.06, r * k, fill=shadow, opacity=opacity)
    for dx, dy, r in circles:
        s.circle(cx + dx * k, cy + dy * k, r * k * 0.94, fill=colour, opacity=opacity)
