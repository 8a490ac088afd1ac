#!/usr/bin/env python3
"""Draws the 24 x 24 information picture of the climate location widget: a white "i" on a blue disc.

Run once from the repository root; the generated file is kept in the repository.
"""
import math
import os
import struct
import zlib

N = 24
OUT = os.path.join("climate-gui", "src", "gfx", "info.png")


def write_png(path, pixels):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", N, N, 8, 6, 0, 0, 0)) \
        + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


C = N / 2


def disc(x, y):
    return math.hypot(x - C, y - C) <= C - 0.8


def rim(x, y):
    return C - 2.0 <= math.hypot(x - C, y - C) <= C - 0.8


def letter_i(x, y):
    dot = math.hypot(x - C, y - 7.0) <= 1.9
    stem = C - 1.6 <= x <= C + 1.6 and 10.0 <= y <= 18.0
    serif_top = C - 3.0 <= x <= C + 1.6 and 10.0 <= y <= 11.4
    foot = C - 3.6 <= x <= C + 3.6 and 17.0 <= y <= 18.4
    return dot or stem or serif_top or foot


FILL = (40, 110, 200)
RIM = (25, 75, 150)
WHITE = (255, 255, 255)
S = 4  # supersampling per axis

rows = []
for j in range(N):
    row = []
    for i in range(N):
        acc = [0.0, 0.0, 0.0]
        alpha = 0.0
        for sj in range(S):
            for si in range(S):
                x = i + (si + 0.5) / S
                y = j + (sj + 0.5) / S
                if not disc(x, y):
                    continue
                colour = WHITE if letter_i(x, y) else (RIM if rim(x, y) else FILL)
                for k in range(3):
                    acc[k] += colour[k]
                alpha += 1
        if alpha > 0:
            px = tuple(int(round(acc[k] / alpha)) for k in range(3)) + (int(round(255 * alpha / (S * S))),)
        else:
            px = (0, 0, 0, 0)
        row.append(px)
    rows.append(row)

write_png(OUT, rows)
