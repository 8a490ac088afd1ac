#!/usr/bin/env python3
"""Draws the application's own icons into app/src/gfx (PNG, RGBA).

Run from the repository root; the generated files are kept in the repository and
listed in app/src/MorvaneApp.qrc. To add an icon, write a draw function that
returns the colour and coverage at a point and add a line to ICONS.
"""
import math
import os
import struct
import zlib

OUT = os.path.join("app", "src", "gfx")
SS = 4  # supersampling per axis


def write_png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) \
        + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def render(width, height, paint):
    """paint(x, y) -> (r, g, b, a) with a in 0..1 at a sample point, in pixel units.
    Samples are averaged with premultiplied colours."""
    rows = []
    n = SS * SS
    for j in range(height):
        row = []
        for i in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sj in range(SS):
                for si in range(SS):
                    r, g, b, a = paint(i + (si + 0.5) / SS, j + (sj + 0.5) / SS)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            a = acc[3] / n
            if a > 0:
                px = tuple(int(round(acc[k] / acc[3])) for k in range(3)) + (int(round(255 * a)),)
            else:
                px = (0, 0, 0, 0)
            row.append(px)
        rows.append(row)
    return rows


# --- shapes: functions (x, y) -> bool ---------------------------------------

def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def disc(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) <= r


def segment(x0, y0, x1, y1, half_width):
    """A thick line with round ends."""
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= half_width
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def layers(*entries):
    """Paints (shape, colour) pairs back to front; colour is (r, g, b)."""
    def paint(x, y):
        for shape, colour in reversed(entries):
            if shape(x, y):
                return colour + (1.0,)
        return (0, 0, 0, 0.0)
    return paint


def lighter(c, f):
    return tuple(min(255, int(v + (255 - v) * f)) for v in c)


# --- the icons ----------------------------------------------------------------

GREEN = (46, 139, 62)
RED = (196, 38, 38)
WHITE = (255, 255, 255)
OUTLINE = (60, 60, 60)


def tool_sign(vertical):
    """Green plus or red minus on a 32 x 32 tool button, with a darker rim."""
    colour = GREEN if vertical else RED
    bar_h = rect(6, 13, 26, 19)
    bar_v = rect(13, 6, 19, 26)
    shape = union(bar_h, bar_v) if vertical else bar_h
    rim_h = rect(5, 12, 27, 20)
    rim_v = rect(12, 5, 20, 27)
    rim = union(rim_h, rim_v) if vertical else rim_h
    dark = tuple(int(v * 0.65) for v in colour)
    return layers((rim, dark), (shape, lighter(colour, 0.15)))


def sheet(x0, y0, x1, y1):
    """A sheet of paper with a folded corner and text lines."""
    fold = 5
    body = lambda x, y: x0 <= x <= x1 and y0 <= y <= y1 and not (x > x1 - fold and y < y0 + fold
                                                                  and (x - (x1 - fold)) > (y - y0))
    inner = lambda x, y: x0 + 1 <= x <= x1 - 1 and y0 + 1 <= y <= y1 - 1 and not (
        x > x1 - fold - 1 and y < y0 + fold + 1 and (x - (x1 - fold - 1)) > (y - y0 - 0.0))
    lines = union(*[rect(x0 + 3, y, x1 - 3, y + 1) for y in range(int(y0) + 8, int(y1) - 2, 3)])
    return body, inner, lines


def edit_copy():
    back_body, back_inner, back_lines = sheet(4, 3, 20, 23)
    front_body, front_inner, front_lines = sheet(12, 9, 28, 29)
    paper = (250, 250, 250)
    line = (130, 150, 190)
    return layers((back_body, OUTLINE), (back_inner, paper), (back_lines, line),
                  (front_body, OUTLINE), (front_inner, paper), (front_lines, line))


def status_disc(ok):
    """16 x 16: a green disc with a check mark or a red disc with a cross."""
    colour = GREEN if ok else RED
    rim = disc(8, 8, 7.5)
    face = disc(8, 8, 6.6)
    if ok:
        mark = union(segment(4.6, 8.3, 7.0, 10.8, 1.1), segment(7.0, 10.8, 11.6, 5.2, 1.1))
    else:
        mark = union(segment(5.2, 5.2, 10.8, 10.8, 1.1), segment(10.8, 5.2, 5.2, 10.8, 1.1))
    return layers((rim, tuple(int(v * 0.7) for v in colour)), (face, lighter(colour, 0.1)), (mark, WHITE))


FLAG_W, FLAG_H = 24, 16


def flag_gb():
    """The union flag, drawn from its geometric construction (ratio kept for 24 x 16)."""
    blue = (1, 33, 105)
    red = (200, 16, 46)
    w, h = FLAG_W, FLAG_H

    def dist_to_diagonal(x, y, anti):
        # distance to the line from (0,0) to (w,h), or from (0,h) to (w,0)
        return abs((y * w - x * h) if not anti else ((h - y) * w - x * h)) / math.hypot(w, h)

    white_saltire = lambda x, y: dist_to_diagonal(x, y, False) <= h * 0.1 or dist_to_diagonal(x, y, True) <= h * 0.1

    def red_saltire(x, y):
        # counterchanged: the red band lies on the clockwise side of each diagonal arm
        left = x < w / 2
        for anti in (False, True):
            d = dist_to_diagonal(x, y, anti)
            if d > h * 0.0667:
                continue
            s = (y * w - x * h) if not anti else ((h - y) * w - x * h)
            if not anti:
                want = s > 0 if left else s < 0
            else:
                want = s < 0 if left else s > 0
            if want:
                return True
        return False

    white_cross = union(rect(w / 2 - h / 6, 0, w / 2 + h / 6, h), rect(0, h / 2 - h / 6, w, h / 2 + h / 6))
    red_cross = union(rect(w / 2 - h / 10, 0, w / 2 + h / 10, h), rect(0, h / 2 - h / 10, w, h / 2 + h / 10))
    field = rect(0, 0, w, h)
    return layers((field, blue), (white_saltire, WHITE), (red_saltire, red), (white_cross, WHITE), (red_cross, red))


def flag_de():
    w, h = FLAG_W, FLAG_H
    return layers((rect(0, 0, w, h / 3), (0, 0, 0)), (rect(0, h / 3, w, 2 * h / 3), (221, 0, 0)),
                  (rect(0, 2 * h / 3, w, h), (255, 206, 0)))


# file name, width, height, paint function
ICONS = [
    ("plus_32x32.png", 32, 32, tool_sign(True)),
    ("minus_32x32.png", 32, 32, tool_sign(False)),
    ("editcopy_32x32.png", 32, 32, edit_copy()),
    ("ok_16x16.png", 16, 16, status_disc(True)),
    ("error_16x16.png", 16, 16, status_disc(False)),
    ("gb.png", FLAG_W, FLAG_H, flag_gb()),
    ("de.png", FLAG_W, FLAG_H, flag_de()),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, w, h, paint in ICONS:
        write_png(os.path.join(OUT, name), w, h, render(w, h, paint))
        print(os.path.join(OUT, name))


if __name__ == "__main__":
    main()
