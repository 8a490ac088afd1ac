#!/usr/bin/env python3
"""Draws the three 32 x 32 preset pictures of the colour-map editor
(charts/src/gfx/ColorMapPresets/): vertical gradients, first colour in the top row.

Python standard library only. Run once from the repository root and commit the
result; the build never runs it:

    python3 tools/make_colormap_preset_icons.py
"""
import colorsys
import os
import struct
import zlib

OUT = os.path.join("charts", "src", "gfx", "ColorMapPresets")
N = 32


def write_png(path, rows):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", N, N, 8, 2, 0, 0, 0)) \
        + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def gradient(colour_at):
    """colour_at(t) -> (r, g, b) in 0..1 for t = 0 (top row) .. 1 (bottom row)."""
    rows = []
    for y in range(N):
        r, g, b = colour_at(y / (N - 1))
        px = tuple(int(round(max(0.0, min(1.0, c)) * 255)) for c in (r, g, b))
        rows.append([px] * N)
    return rows


def mix(a, b):
    return lambda t: tuple(a[k] * (1 - t) + b[k] * t for k in range(3))


def main():
    os.makedirs(OUT, exist_ok=True)
    # red through yellow, green and cyan to blue: the hue runs from 0 to 2/3
    write_png(os.path.join(OUT, "red_yellow_blue.png"), gradient(lambda t: colorsys.hsv_to_rgb(t * 2 / 3, 1, 1)))
    write_png(os.path.join(OUT, "red_purple_blue.png"), gradient(mix((1, 0, 0), (0, 0, 1))))
    write_png(os.path.join(OUT, "black_gray_white.png"), gradient(mix((0, 0, 0), (1, 1, 1))))


if __name__ == "__main__":
    main()
