#!/usr/bin/env python3
"""Draws the win rate per level of a bubble-sim verification as a PNG (standard library only).

usage: bubble-sim --verify ... > verify.jsonl
       plot_winrate.py verify.jsonl out.png
"""
import json
import struct
import sys
import zlib

LEVELS_PER_WORLD = 10  # as the level files are named: Level_<world>_<stage>

# 3x5 pixel digits and a few signs for the axis labels.
FONT = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
    "4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001001001001",
    "8": "111101111101111", "9": "111101111001111", "%": "101001010100101",
    " ": "000000000000000",
}

WORLD_COLOURS = [(70, 130, 210), (90, 170, 90), (220, 150, 40), (170, 90, 190), (210, 80, 80)]


class Canvas:
    def __init__(self, w, h, bg=(255, 255, 255)):
        self.w, self.h = w, h
        self.px = bytearray(bytes(bg) * (w * h))

    def rect(self, x0, y0, x1, y1, colour):
        x0, x1 = max(0, min(x0, x1)), min(self.w, max(x0, x1))
        y0, y1 = max(0, min(y0, y1)), min(self.h, max(y0, y1))
        row = bytes(colour) * (x1 - x0)
        for y in range(y0, y1):
            i = (y * self.w + x0) * 3
            self.px[i:i + len(row)] = row

    def text(self, x, y, s, colour, scale=2):
        for ch in s:
            bits = FONT.get(ch, FONT[" "])
            for r in range(5):
                for c in range(3):
                    if bits[r * 3 + c] == "1":
                        self.rect(x + c * scale, y + r * scale, x + (c + 1) * scale, y + (r + 1) * scale, colour)
            x += 4 * scale

    def png(self):
        raw = b"".join(b"\x00" + bytes(self.px[y * self.w * 3:(y + 1) * self.w * 3]) for y in range(self.h))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    if len(sys.argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    levels = []
    with open(sys.argv[1]) as f:
        for line in f:
            e = json.loads(line)
            if e.get("event") == "level":
                levels.append((e["level"], e["winRate"]))
    if not levels:
        sys.stderr.write("plot_winrate.py: no level lines in %s\n" % sys.argv[1])
        return 1
    levels.sort()
    bar, left, top, plot_h = 3, 50, 20, 300
    width = left + bar * len(levels) + 20
    height = top + plot_h + 40
    c = Canvas(width, height)
    base = top + plot_h
    for pct in (0, 20, 50, 80, 100):
        y = base - plot_h * pct // 100
        c.rect(left, y, left + bar * len(levels), y + 1, (200, 60, 60) if pct == 20 else (215, 215, 215))
        label = "%d%%" % pct
        c.text(left - 8 - 8 * len(label), y - 5, label, (60, 60, 60))
    first = levels[0][0]
    for i, (level, rate) in enumerate(levels):
        world = (level - 1) // LEVELS_PER_WORLD
        x = left + i * bar
        c.rect(x, base - round(plot_h * rate), x + bar - 1, base, WORLD_COLOURS[world % len(WORLD_COLOURS)])
        if (level - 1) % LEVELS_PER_WORLD == 0:
            c.rect(x, top, x + 1, base + 6, (120, 120, 120))
            if world % 2 == 0:
                c.text(x + 3, base + 10, "%d" % (world + 1), (60, 60, 60))
    del first
    with open(sys.argv[2], "wb") as f:
        f.write(c.png())
    return 0


if __name__ == "__main__":
    sys.exit(main())
