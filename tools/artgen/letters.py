"""The title logo, drawn with a small stroke alphabet (nanosvg has no text): "PUFFY POP" / "ПУФФИ ПОП"."""

from svg import f, shade
from common import asset, OUTLINE, COLOURS, colour_bubble
import icons

# Glyphs on a 100-high em (y 0 = cap height, 100 = baseline): width and centre-line strokes.
GLYPHS = {
    "P": (54, ["M0,100V0H26A25,25 0 0 1 26,50H0"]),
    "U": (60, ["M0,0V62A30,30 0 0 0 60,62V0"]),
    "F": (48, ["M0,100V0H48", "M0,46H38"]),
    "Y": (62, ["M0,0L31,46L62,0", "M31,46V100"]),
    "O": (66, ["M33,0A33,50 0 1 1 33,100A33,50 0 1 1 33,0Z"]),
    "!": (10, ["M5,0V60", "M5,98V100"]),
    "П": (56, ["M0,100V0H56V100"]),
    "У": (64, ["M0,0L32,56", "M64,0L30,82Q22,100 2,100"]),
    "Ф": (76, ["M38,0V100", "M38,20A38,30 0 1 1 38,80A38,30 0 1 1 38,20Z"]),
    "И": (58, ["M0,0V100L58,0V100"]),
}
GLYPHS["О"] = GLYPHS["O"]  # Cyrillic O looks like the Latin one
STROKE = 24
LETTER_COLOURS = ["red", "yellow", "green", "blue", "purple", "pink"]


def draw_word(s, word, x, y, k, colours, tilt=4, gap=26):
    """Draw word with its top-left at (x, y), k units per em unit; returns the width drawn."""
    cx = x
    for i, ch in enumerate(word):
        if ch == " ":
            cx += 40 * k
            continue
        w, strokes = GLYPHS[ch]
        main, light, dark = COLOURS[colours[i % len(colours)]]
        rot = tilt if i % 2 == 0 else -tilt
        bob = -6 if i % 2 else 4
        s.group(transform=f"translate({f(cx)} {f(y + bob * k)}) scale({f(k)}) rotate({rot} {f(w / 2)} 50)")
        for d in strokes:
            s.path(d, fill="none", stroke=OUTLINE, stroke_width=STROKE + 16, stroke_linecap="round",
                   stroke_linejoin="round", stroke_opacity=0.4, transform="translate(0 8)")
        for d in strokes:
            s.path(d, fill="none", stroke="#ffffff", stroke_width=STROKE + 22, stroke_linecap="round",
                   stroke_linejoin="round")
            s.path(d, fill="none", stroke=OUTLINE, stroke_width=STROKE + 12, stroke_linecap="round",
                   stroke_linejoin="round")
        g = s.lin(0, -12, 0, 112, [(0, light), (0.45, main), (1, dark)])
        for d in strokes:
            s.path(d, fill="none", stroke=g, stroke_width=STROKE, stroke_linecap="round", stroke_linejoin="round")
        for d in strokes:
            s.path(d, fill="none", stroke="#ffffff", stroke_width=5, stroke_linecap="round", stroke_linejoin="round",
                   stroke_opacity=0.7, transform="translate(-3 -4)")
        s.end()
        cx += (w + gap) * k
    return cx - x - gap * k


def word_width(word, k, gap=26):
    w = 0
    for ch in word:
        w += 40 if ch == " " else GLYPHS[ch][0] + gap
    return (w - gap) * k


def logo(s, top, bottom):
    # a soft cloud plate behind the letters keeps them readable on any background
    s.group(transform="translate(512 250) scale(1 0.72) translate(-512 -262)")
    icons.puff_cloud(s, 512, 272, 880, "#ffffff", "#d8c8ff", outline=OUTLINE)
    s.end()
    k1 = min(1.9, 780 / word_width(top, 1))
    w1 = word_width(top, k1)
    draw_word(s, top, 512 - w1 / 2, 70, k1, LETTER_COLOURS)
    k2 = min(1.6, 600 / word_width(bottom, 1))
    w2 = word_width(bottom, k2) + 20
    bx = 512 - w2 / 2
    draw_word(s, bottom, bx, 300, k2, ["pink", "blue", "green"], tilt=6)
    for x, y, r, c in ((110, 120, 34, "blue"), (930, 150, 28, "red"), (150, 400, 24, "yellow"), (880, 400, 36, "green")):
        s.group(transform=f"translate({x - r} {y - r}) scale({f(r / 64)})")
        colour_bubble(s, c)
        s.end()
    s.group(transform="translate(800 270) scale(1.2)")
    icons.kitten_head(s, 40, 40, 34)
    s.end()
    icons.sparkle(s, 80, 260, 18)
    icons.sparkle(s, 960, 280, 14)


asset("logo", 1024, 512, "Logo", "title logo: PUFFY POP",
      "centre (512,256); the letters are strokes, not text")(lambda s: logo(s, "PUFFY", "POP!"))
asset("logo_ru", 1024, 512, "Logo", "title logo, Russian: ПУФФИ ПОП",
      "same layout as logo")(lambda s: logo(s, "ПУФФИ", "ПОП!"))
