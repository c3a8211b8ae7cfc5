#!/usr/bin/env python3
"""Draws a few level files as rows of circles into one PNG (no libraries needed).

    preview.py <data folder> <out.png> <level> [<level> ...]
"""
import json
import math
import struct
import sys
import zlib

CELL = 18
COLOURS = {0: (52, 120, 246), 1: (235, 64, 52), 2: (250, 204, 21), 3: (46, 184, 92),
           69: (150, 80, 220), 70: (245, 120, 200)}
SPECIAL = {5: (255, 120, 0), 6: (0, 200, 255), 7: (20, 130, 40), 8: (255, 230, 120), 10: (140, 140, 150),
           11: (90, 90, 90), 12: (190, 235, 255), 13: (25, 25, 25), 26: (255, 255, 255), 63: (235, 240, 250),
           64: (120, 60, 160)}
RANDOM = {27, 28, 50, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61}


def colour_of(b):
    t = int(b["@typeID"])
    if t in COLOURS:
        return COLOURS[t], None
    if t in SPECIAL:
        return SPECIAL[t], None
    if t in RANDOM:
        return (200, 200, 200), (120, 120, 120)
    inner = int(b["@dataValue"])
    if 16 <= t <= 21 or 35 <= t <= 49:  # locks and chains show their inner colour with a ring
        return COLOURS.get(inner, (200, 200, 200)), (60, 40, 20)
    if t in (22, 23, 29, 30, 33, 34, 41, 42, 43):
        return (255, 160, 40), (120, 60, 0)
    if 65 <= t <= 68:
        return (255, 80, 160), (255, 255, 255)
    if t in (72, 73, 76, 77):
        return (170, 170, 190), None
    if 78 <= t <= 83:
        return (60, 60, 70), (255, 200, 0)
    return (255, 0, 255), None


def level_name(n):
    w = (n + 9) // 10
    return "Level_%d_%d.json" % (w, n - 10 * (w - 1))


def draw(pixels, width, cx, cy, r, rgb, ring=None, dot=None):
    for y in range(int(cy - r) - 1, int(cy + r) + 2):
        for x in range(int(cx - r) - 1, int(cx + r) + 2):
            d = math.hypot(x - cx, y - cy)
            if d > r or y < 0 or x < 0 or x >= width or y * width + x >= len(pixels):
                continue
            c = rgb
            if ring and d > r - 2.2:
                c = ring
            if dot and d < r * 0.38:
                c = dot
            pixels[y * width + x] = c


def main():
    data, out, levels = sys.argv[1], sys.argv[2], [int(a) for a in sys.argv[3:]]
    boards = []
    for n in levels:
        with open("%s/levels/json/%s" % (data, level_name(n))) as f:
            boards.append(json.load(f)["Level"]["Bubble"])
    rows = max(max(int(b["@grid_y"]) for b in bs) + 1 for bs in boards)
    per_row = 5
    pw, ph = CELL * 12 + CELL, int(rows * CELL * 0.87) + CELL * 2
    lines = (len(boards) + per_row - 1) // per_row
    width, height = pw * min(per_row, len(boards)), ph * lines
    pixels = [(30, 34, 48)] * (width * height)
    for i, bs in enumerate(boards):
        ox, oy = (i % per_row) * pw + CELL // 2, (i // per_row) * ph + CELL // 2
        top = max(int(b["@grid_y"]) for b in bs)
        for x in range(ox - 4, ox + pw - CELL // 2):  # a ceiling line over each board
            for y in range(oy - 4, oy - 2):
                pixels[y * width + x] = (90, 100, 130)
        for b in bs:
            gx, gy = int(b["@grid_x"]), int(b["@grid_y"])
            cx = ox + (gx + (0.5 if gy % 2 else 0.0)) * CELL + CELL / 2
            cy = oy + (top - gy) * CELL * 0.87 + CELL / 2
            rgb, ring = colour_of(b)
            sub = int(b["@normalBubbleSubType"])
            dot = {51: (255, 255, 255), 14: (0, 0, 0), 15: (0, 255, 0), 62: (255, 255, 0)}.get(sub)
            draw(pixels, width, cx, cy, CELL / 2 - 1, rgb, ring, dot)
    raw = b"".join(b"\x00" + bytes(v for px in pixels[y * width:(y + 1) * width] for v in px) for y in range(height))

    def chunk(tag, body):
        return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(out, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
