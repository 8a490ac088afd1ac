#!/usr/bin/env python3
"""Draws the 16 x 16 title-bar pictures of the feature widget and the tool box arrows.

Run once from the repository root; the generated files are kept in the repository.
"""
import math
import os
import struct
import zlib

ROOT = os.path.join("widgets", "src", "gfx")
N = 16


def write_png(path, pixels):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", N, N, 8, 6, 0, 0, 0)) \
        + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def render(shape, fg, bg=None, ring=None):
    """shape(x, y) -> coverage 0..1 at pixel centres (4x4 supersampled)."""
    rows = []
    for j in range(N):
        row = []
        for i in range(N):
            cov = 0.0
            disc = 0.0
            for sj in range(4):
                for si in range(4):
                    x = i + (si + 0.5) / 4
                    y = j + (sj + 0.5) / 4
                    cov += shape(x, y)
                    if bg is not None and math.hypot(x - 8, y - 8) <= 7.5:
                        disc += 1
            cov /= 16
            disc /= 16
            if bg is not None:
                base = bg if ring is None else ring
                r = [int(bg[k] * (1 - cov) + fg[k] * cov) for k in range(3)]
                a = int(255 * max(disc, cov))
            else:
                r = list(fg)
                a = int(255 * cov)
            row.append((r[0], r[1], r[2], a))
        rows.append(row)
    return rows


def poly(points):
    def inside(x, y):
        c = False
        n = len(points)
        for k in range(n):
            x1, y1 = points[k]
            x2, y2 = points[(k + 1) % n]
            if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
                c = not c
        return 1.0 if c else 0.0
    return inside


def union(*shapes):
    return lambda x, y: max(s(x, y) for s in shapes)


def rect(x0, y0, x1, y1):
    return lambda x, y: 1.0 if x0 <= x <= x1 and y0 <= y <= y1 else 0.0


def ring(r0, r1):
    return lambda x, y: 1.0 if r0 <= math.hypot(x - 8, y - 8) <= r1 else 0.0


PLUS = union(rect(4, 7, 12, 9), rect(7, 4, 9, 12))
MINUS = rect(4, 7, 12, 9)
COPY = union(rect(4, 4, 10, 5), rect(4, 4, 5, 10), rect(6, 6, 12, 7), rect(6, 6, 7, 12),
             rect(11, 6, 12, 12), rect(6, 11, 12, 12))
RECYCLE = union(lambda x, y: 1.0 if 3.2 <= math.hypot(x - 8, y - 8) <= 4.6 and not (x > 8 and y < 8) else 0.0,
                poly([(8, 1.5), (12, 3.9), (8, 6.3)]))
ARROW_RIGHT = poly([(5, 3), (12, 8), (5, 13)])
ARROW_DOWN = poly([(3, 5), (13, 5), (8, 12)])
UP = poly([(8, 3), (13, 11), (3, 11)])
DOWN = poly([(3, 5), (13, 5), (8, 13)])

BG = (73, 73, 73)
DARK_BG = (52, 52, 52)
ENABLED = (220, 220, 220)
HOVER = (255, 255, 255)
DISABLED = (120, 120, 120)
CHECKED_BG = (40, 110, 190)

fw = os.path.join(ROOT, "featureWidget")
write_png(os.path.join(fw, "arrow_16x16/right/background/arrow_right_middle.png"), render(ARROW_RIGHT, (170, 170, 170)))
write_png(os.path.join(fw, "arrow_16x16/right/background/arrow_right_light.png"), render(ARROW_RIGHT, HOVER))
write_png(os.path.join(fw, "arrow_16x16/down/background/arrow_down_middle_background.png"), render(ARROW_DOWN, (170, 170, 170)))
write_png(os.path.join(fw, "arrow_16x16/down/background/arrow_down_light_background.png"), render(ARROW_DOWN, HOVER))

for name, folder, shape in (("recycle", "recycle_16x16", RECYCLE), ("copy", "copy_16x16/circular", COPY),
                            ("plus", "plus_16x16", PLUS), ("minus", "minus_16x16", MINUS)):
    d = os.path.join(fw, folder)
    write_png(os.path.join(d, "01_%s_disabled_background_16x16.png" % name), render(shape, DISABLED, DARK_BG))
    write_png(os.path.join(d, "03_%s_enabled_background_16x16.png" % name), render(shape, ENABLED, DARK_BG))
    write_png(os.path.join(d, "04_%s_hover_background_16x16.png" % name), render(shape, HOVER, (90, 90, 90)))
    write_png(os.path.join(d, "05_%s_enabled_checked_background_16x16.png" % name), render(shape, HOVER, CHECKED_BG))
    write_png(os.path.join(d, "06_%s_hover_checked_background_16x16.png" % name), render(shape, HOVER, (60, 140, 220)))

mb = os.path.join(fw, "moveButtons_16x16")
write_png(os.path.join(mb, "up.png"), render(UP, ENABLED))
write_png(os.path.join(mb, "up-disabled.png"), render(UP, DISABLED))
write_png(os.path.join(mb, "down.png"), render(DOWN, ENABLED))
write_png(os.path.join(mb, "down-disabled.png"), render(DOWN, DISABLED))

tb = os.path.join(ROOT, "tool-box")
os.makedirs(tb, exist_ok=True)
SVG = ('<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">'
       '<path d="%s" fill="#6c6c6c"/></svg>\n')
with open(os.path.join(tb, "arrow-right.svg"), "w") as f:
    f.write(SVG % "M5 3 L12 8 L5 13 Z")
with open(os.path.join(tb, "arrow-down.svg"), "w") as f:
    f.write(SVG % "M3 5 L13 5 L8 12 Z")
