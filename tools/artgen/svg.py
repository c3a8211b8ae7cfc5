"""Tiny SVG writer shaped for nanosvg (the rasteriser inside SDL2_image).

nanosvg ignores gradients in bounding-box units, filters, masks and text, so everything here is
plain shapes with userSpaceOnUse gradients in absolute coordinates.
"""

import math


def f(v):
    """Short number: one decimal at most, no trailing zeros."""
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = f(v)
        out.append(f'{k}="{v}"')
    return " ".join(out)


class Svg:
    def __init__(self, w, h, name=None):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.n = 0

    # -- gradients -------------------------------------------------------------------------
    def _stops(self, stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            extra = f' stop-opacity="{f(op)}"' if op is not None and op < 1 else ""
            out.append(f'<stop offset="{f(off)}" stop-color="{col}"{extra}/>')
        return "".join(out)

    def lin(self, x1, y1, x2, y2, stops):
        self.n += 1
        gid = f"g{self.n}"
        self.defs.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{f(x1)}" y1="{f(y1)}" '
            f'x2="{f(x2)}" y2="{f(y2)}">{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, cx, cy, r, stops):
        self.n += 1
        gid = f"g{self.n}"
        self.defs.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{f(cx)}" cy="{f(cy)}" '
            f'r="{f(r)}">{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    # -- shapes -----------------------------------------------------------------------------
    def add(self, raw):
        self.body.append(raw)

    def circle(self, cx, cy, r, **kw):
        self.body.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {attrs(**kw)}/>')

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.body.append(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {attrs(**kw)}/>')

    def rect(self, x, y, w, h, rx=0, **kw):
        r = f' rx="{f(rx)}"' if rx else ""
        self.body.append(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r} {attrs(**kw)}/>')

    def path(self, d, **kw):
        self.body.append(f'<path d="{d}" {attrs(**kw)}/>')

    def poly(self, points, **kw):
        self.body.append(f'<polygon points="{pts(points)}" {attrs(**kw)}/>')

    def line(self, x1, y1, x2, y2, **kw):
        self.body.append(f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" {attrs(**kw)}/>')

    def polyline(self, points, **kw):
        self.body.append(f'<polyline points="{pts(points)}" {attrs(**kw)}/>')

    def group(self, transform=None, opacity=None):
        a = attrs(transform=transform, opacity=opacity)
        self.body.append(f"<g {a}>")

    def end(self):
        self.body.append("</g>")

    def text(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">{defs}' + "\n".join(self.body) + "</svg>\n")


# -- geometry helpers --------------------------------------------------------------------------

def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def rounded_star_path(cx, cy, r_out, r_in, n=5, rot=-90, round_=0.18):
    """A star whose tips are softened with quadratic curves."""
    p = star_points(cx, cy, r_out, r_in, n, rot)
    m = len(p)
    d = []
    for i in range(m):
        a, b, c = p[i - 1], p[i], p[(i + 1) % m]
        if i % 2 == 0:  # tip: cut the corner
            s = (b[0] + (a[0] - b[0]) * round_, b[1] + (a[1] - b[1]) * round_)
            e = (b[0] + (c[0] - b[0]) * round_, b[1] + (c[1] - b[1]) * round_)
            d.append(("L" if d else "M") + f"{f(s[0])},{f(s[1])}Q{f(b[0])},{f(b[1])} {f(e[0])},{f(e[1])}")
        else:
            d.append(f"L{f(b[0])},{f(b[1])}")
    return "".join(d) + "Z"


def heart_path(cx, cy, s):
    """Heart of width ~2s centred near (cx, cy)."""
    return (f"M{f(cx)},{f(cy + s * 0.95)}"
            f"C{f(cx - s * 0.35)},{f(cy + s * 0.62)} {f(cx - s * 1.05)},{f(cy + s * 0.15)} {f(cx - s * 1.0)},{f(cy - s * 0.3)}"
            f"C{f(cx - s * 0.95)},{f(cy - s * 0.88)} {f(cx - s * 0.25)},{f(cy - s * 1.0)} {f(cx)},{f(cy - s * 0.5)}"
            f"C{f(cx + s * 0.25)},{f(cy - s * 1.0)} {f(cx + s * 0.95)},{f(cy - s * 0.88)} {f(cx + s * 1.0)},{f(cy - s * 0.3)}"
            f"C{f(cx + s * 1.05)},{f(cy + s * 0.15)} {f(cx + s * 0.35)},{f(cy + s * 0.62)} {f(cx)},{f(cy + s * 0.95)}Z")


def rounded_poly_path(points, r):
    """Polygon with every corner rounded by radius-like cut r (quadratic corners)."""
    m = len(points)
    d = []
    for i in range(m):
        a, b, c = points[i - 1], points[i], points[(i + 1) % m]
        def toward(p, q, dist):
            dx, dy = q[0] - p[0], q[1] - p[1]
            ln = math.hypot(dx, dy) or 1
            t = min(dist / ln, 0.5)
            return (p[0] + dx * t, p[1] + dy * t)
        s = toward(b, a, r)
        e = toward(b, c, r)
        d.append(("L" if d else "M") + f"{f(s[0])},{f(s[1])}Q{f(b[0])},{f(b[1])} {f(e[0])},{f(e[1])}")
    return "".join(d) + "Z"


def regular(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + 360 * i / n)), cy + r * math.sin(math.radians(rot + 360 * i / n)))
            for i in range(n)]


def arc_path(cx, cy, r, a0, a1):
    """Open arc path from angle a0 to a1 (degrees, clockwise on screen)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return f"M{f(x0)},{f(y0)}A{f(r)},{f(r)} 0 {large} 1 {f(x1)},{f(y1)}"


def shade(hex_colour, k):
    """Lighten (k > 0) towards white or darken (k < 0) towards black."""
    h = hex_colour.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    if k >= 0:
        r, g, b = (int(c + (255 - c) * k) for c in (r, g, b))
    else:
        r, g, b = (int(c * (1 + k)) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"
