#!/usr/bin/env python3
"""Writes the 30 built-in colour-map files of libLumiplot (charts/src/colormaps/).

The colours are samples of matplotlib's colour maps, so this script needs Debian's
python3-matplotlib (3.6.3 was used), which is not a build dependency. Run it once
by hand from the repository root and commit the result; the build never runs it:

    sudo apt-get install python3-matplotlib
    /usr/bin/python3 tools/make_colormaps.py [output-directory]

For each map name N and count n in (30, 50, 100, 300) the file N_n.grcolormap holds
n colour stops, stop i at position i/(n-1) with five decimals; N.grcolormap is the
same as N_300.grcolormap. Files use tab indentation and CRLF line ends. See
charts/src/colormaps/NOTICE for where the map data come from and their licences.
"""

import os
import sys

import numpy as np
from matplotlib import colormaps
from matplotlib.colors import ListedColormap

NAMES = ["jet", "viridis", "plasma", "turbo", "rainbow", "Spectral"]
COUNTS = [30, 50, 100, 300]
PLAIN_COUNT = 300


def samples(name, n):
    """n colours as '#rrggbb' at the positions i/(n-1)."""
    cmap = colormaps[name]
    if isinstance(cmap, ListedColormap):
        # The listed maps hold 256 colours; matplotlib itself would pick the nearest
        # one, which repeats colours for n > 256. Interpolate between neighbours.
        table = np.asarray(cmap.colors, dtype=float)[:, :3]
        x = np.linspace(0.0, 1.0, len(table))
        t = np.linspace(0.0, 1.0, n)
        rgb = np.stack([np.interp(t, x, table[:, k]) for k in range(3)], axis=1)
    else:
        # Segment and formula maps: a table of n entries is evaluated exactly at i/(n-1).
        rgb = cmap.resampled(n)(np.arange(n))[:, :3]
    rgb = np.clip(rgb, 0.0, 1.0)
    return ["#%02x%02x%02x" % tuple(int(round(c * 255)) for c in row) for row in rgb]


def file_text(colors):
    n = len(colors)
    lines = [
        '<?xml version="1.0" encoding="UTF-8" ?>',
        '<GraphonColorMap fileVersion="1.0">',
        "\t<ColorMap>",
        "\t\t<Type>LinearMap</Type>",
        "\t\t<ColorStops>",
    ]
    for i, c in enumerate(colors):
        lines.append('\t\t\t<ColorStop index="%d" position="%.5f" color="%s" />' % (i, i / (n - 1), c))
    lines += [
        "\t\t</ColorStops>",
        "\t\t<AlphaColor>#000000</AlphaColor>",
        "\t</ColorMap>",
        "</GraphonColorMap>",
    ]
    return "\r\n".join(lines) + "\r\n"


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join("charts", "src", "colormaps")
    os.makedirs(out, exist_ok=True)
    for name in NAMES:
        for n in COUNTS:
            text = file_text(samples(name, n))
            targets = ["%s_%d.grcolormap" % (name, n)]
            if n == PLAIN_COUNT:
                targets.append("%s.grcolormap" % name)
            for t in targets:
                with open(os.path.join(out, t), "w", encoding="utf-8", newline="") as f:
                    f.write(text)
    print("wrote %d files to %s" % (len(NAMES) * (len(COUNTS) + 1), out))


if __name__ == "__main__":
    main()
