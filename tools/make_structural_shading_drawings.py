#!/usr/bin/env python3
"""Draws the pictures of the structural shading dialog: a window in a wall, the overhang
above it and the side fins left (A) and right (B) of it, each with its dimensions, plus
one picture per dimension that marks it.

All pictures share one canvas and one pictorial projection, so they overlay exactly in
the dialog's scene. The projection is the one the dialog uses for its north arrow:
a plan point (x, y) is drawn at (x - y, (x + y) / 2); heights go straight up. The wall's
outside faces +x in the plan, so the arrow and the pictures agree on the directions.

Run once from the repository root; the generated files are kept in the repository.
"""
import os

OUT = os.path.join("app", "src", "svg")
VIEW_W, VIEW_H = 609.932, 595.279
# the drawing stays inside this box; the dialog puts the north arrow at (500, 550)
BOX = (40.0, 20.0, 470.0, 535.0)

# Model in wall coordinates: x out of the wall, u along the wall to the right as seen from
# outside, z up. One unit is a decimetre of a typical window.
WIN_W, WIN_H = 16.0, 13.0
WALL = (-11.0, 28.0, -6.0, 23.0, -3.0)  # u0, u1, z0, z1, x of the inside face
RECESS = -1.0                           # glass plane behind the outside face
OV_DIST, OV_THICK, OV_DEPTH, OV_OFFSET, OV_LEN = 3.5, 1.0, 6.0, 2.0, 17.0
FIN_DIST, FIN_THICK, FIN_DEPTH, FIN_OFFSET, FIN_H = 4.0, 1.0, 4.5, 2.0, 17.0

WINDOW_RGB = (128, 189, 206)
OVERHANG_RGB = (237, 191, 176)
FIN_A_RGB = (169, 182, 160)
FIN_B_RGB = (227, 171, 106)
WALL_RGB = (228, 228, 228)
DIM_GREY = "#555555"
DIM_RED = "#d40000"


def plan(x, u, z):
    """Projection of a wall point before scaling: plan y is -u."""
    y = -u
    return (x - y, (x + y) * 0.5 - z)


def shade(rgb, f):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(c * f))) for c in rgb)


def box_faces(u0, u1, x0, x1, z0, z1):
    """The three visible faces of a box seen from above, in front (+x) and left (-u)."""
    top = [(x0, u0, z1), (x1, u0, z1), (x1, u1, z1), (x0, u1, z1)]
    front = [(x1, u0, z0), (x1, u1, z0), (x1, u1, z1), (x1, u0, z1)]
    left = [(x0, u0, z0), (x1, u0, z0), (x1, u0, z1), (x0, u0, z1)]
    return top, front, left


class Picture:
    def __init__(self):
        self.items = []

    def polygon(self, pts, fill, stroke="#333333", width=0.8):
        self.items.append(("poly", pts, fill, stroke, width))

    def wall_with_hole(self, outer, hole, fill):
        self.items.append(("hole", outer, hole, fill))

    def line(self, a, b, colour, width, dash=None):
        self.items.append(("line", a, b, colour, width, dash))

    def arrow(self, a, b, colour, width):
        self.items.append(("arrow", a, b, colour, width))

    def label(self, at, main, sub, colour, bold):
        self.items.append(("label", at, main, sub, colour, bold))

    def points(self):
        for it in self.items:
            if it[0] == "poly":
                yield from it[1]
            elif it[0] == "hole":
                yield from it[1]
            elif it[0] in ("line", "arrow"):
                yield it[1]
                yield it[2]


class Dimension:
    """A measured distance between two wall points, drawn offset by `shift` (a wall vector)
    with extension lines, arrows and a label placed `label_shift` pixels beside its middle."""

    def __init__(self, a, b, shift, main, sub, label_shift):
        self.a, self.b, self.shift = a, b, shift
        self.main, self.sub, self.label_shift = main, sub, label_shift

    def draw(self, pic, colour, width, bold):
        sa = tuple(p + s for p, s in zip(self.a, self.shift))
        sb = tuple(p + s for p, s in zip(self.b, self.shift))
        ext = tuple(s * 1.25 for s in self.shift)
        pic.line(self.a, tuple(p + e for p, e in zip(self.a, ext)), colour, width * 0.6)
        pic.line(self.b, tuple(p + e for p, e in zip(self.b, ext)), colour, width * 0.6)
        pic.arrow(sa, sb, colour, width)
        mid = tuple((p + q) / 2 for p, q in zip(sa, sb))
        pic.label((mid, self.label_shift), self.main, self.sub, colour, bold)


# the model ----------------------------------------------------------------------------

def window_main():
    p = Picture()
    u0, u1, z0, z1, xin = WALL
    glass = [(RECESS, 0, 0), (RECESS, WIN_W, 0), (RECESS, WIN_W, WIN_H), (RECESS, 0, WIN_H)]
    p.polygon(glass, shade(WINDOW_RGB, 1.1), "#2f5f6e", 1.0)
    # frame and sashes of a two-part window
    mid = WIN_W / 2
    p.line((RECESS, mid, 0), (RECESS, mid, WIN_H), "#f4f4f4", 3.0)
    for inset in (0.6,):
        frame = [(RECESS, inset, inset), (RECESS, WIN_W - inset, inset),
                 (RECESS, WIN_W - inset, WIN_H - inset), (RECESS, inset, WIN_H - inset)]
        p.polygon(frame, "none", "#f4f4f4", 3.0)
    # a reflection across each pane
    for a in (0.0, mid):
        p.polygon([(RECESS, a + 1.5, 2.0), (RECESS, a + 3.5, 2.0), (RECESS, a + 6.5, 11.0), (RECESS, a + 4.5, 11.0)],
                  shade(WINDOW_RGB, 1.35), "none", 0)
    # reveal right of the window and the sill below it
    p.polygon([(RECESS, WIN_W, 0), (0, WIN_W, 0), (0, WIN_W, WIN_H), (RECESS, WIN_W, WIN_H)], shade(WALL_RGB, 0.78))
    p.polygon([(RECESS, 0, 0), (RECESS, WIN_W, 0), (0.6, WIN_W, 0), (0.6, 0, 0)], shade(WALL_RGB, 0.95))
    outer = [(0, u0, z0), (0, u1, z0), (0, u1, z1), (0, u0, z1)]
    hole = [(0, 0, 0), (0, WIN_W, 0), (0, WIN_W, WIN_H), (0, 0, WIN_H)]
    p.wall_with_hole(outer, hole, shade(WALL_RGB, 1.0))
    p.polygon([(xin, u0, z1), (0, u0, z1), (0, u1, z1), (xin, u1, z1)], shade(WALL_RGB, 1.08))
    p.polygon([(xin, u0, z0), (0, u0, z0), (0, u0, z1), (xin, u0, z1)], shade(WALL_RGB, 0.86))
    return p


def overhang_box():
    u_mid = WIN_W / 2 + OV_OFFSET
    return (u_mid - OV_LEN / 2, u_mid + OV_LEN / 2, 0.0, OV_DEPTH, WIN_H + OV_DIST, WIN_H + OV_DIST + OV_THICK)


def fin_box(left):
    z1 = WIN_H + FIN_OFFSET
    if left:
        u1 = -FIN_DIST
        return (u1 - FIN_THICK, u1, 0.0, FIN_DEPTH, z1 - FIN_H, z1)
    u0 = WIN_W + FIN_DIST
    return (u0, u0 + FIN_THICK, 0.0, FIN_DEPTH, z1 - FIN_H, z1)


def element_main(bx, rgb):
    p = Picture()
    top, front, left = box_faces(*bx)
    p.polygon(top, shade(rgb, 1.08))
    p.polygon(front, shade(rgb, 0.8))
    p.polygon(left, shade(rgb, 0.92))
    return p


def dimensions():
    """Dimension of each picture name. Lines lie on the wall or in front of the element,
    where no other dimension crosses them."""
    d = {}
    d["M_WinWidth"] = Dimension((0, 0, 0), (0, WIN_W, 0), (0, 0, -3.5), "b", "win", (0, 15))
    d["M_WinHeight"] = Dimension((0, WIN_W, 0), (0, WIN_W, WIN_H), (0, 2.0, 0), "h", "win", (20, 4))

    u0, u1, x0, x1, z0, z1 = overhang_box()
    d["M_OverhangWidth"] = Dimension((0, u0, z1), (x1, u0, z1), (0, 0, 2.0), "w", "over", (-30, -10))
    d["M_OverhangLength"] = Dimension((0, u0, z1), (0, u1, z1), (0, 0, 2.5), "l", "over", (6, -16))
    d["M_OverhangDistance"] = Dimension((0, u0, WIN_H), (0, u0, z0), (0, -1.6, 0), "d", "over", (-34, 0))
    uc = WIN_W / 2
    d["M_OverhangOffset"] = Dimension((0, uc, WIN_H), (0, uc + OV_OFFSET, WIN_H), (0, 0, -1.6), "o", "over", (0, 13))

    for name, left in (("FinA", True), ("FinB", False)):
        a0, a1, fx0, fx1, fz0, fz1 = fin_box(left)
        outer = a0 if left else a1          # the side of the fin away from the window
        inner = a1 if left else a0
        side = -1.0 if left else 1.0
        d["M_%sWidth" % name] = Dimension((0, inner, fz0), (fx1, inner, fz0), (0, 0, -1.8), "w", name, (0, 15))
        d["M_%sHeight" % name] = Dimension((0, outer, fz0), (0, outer, fz1), (0, 2.2 * side, 0), "h", name,
                                           (26 * side, 0))
        edge = 0.0 if left else WIN_W
        d["M_%sDistance" % name] = Dimension((0, inner, -1.0), (0, edge, -1.0), (0, 0, 0), "d", name, (0, 14))
        d["M_%sOffset" % name] = Dimension((0, outer, WIN_H), (0, outer, fz1), (0, 5.0 * side, 0), "o", name,
                                           (26 * side, 0))
    return d


GROUPS = {
    "Window_MK2": (window_main, ["M_WinWidth", "M_WinHeight"]),
    "Overhang_MK2": (lambda: element_main(overhang_box(), OVERHANG_RGB),
                     ["M_OverhangWidth", "M_OverhangLength", "M_OverhangDistance", "M_OverhangOffset"]),
    "FinA_MK2": (lambda: element_main(fin_box(True), FIN_A_RGB),
                 ["M_FinAWidth", "M_FinAHeight", "M_FinADistance", "M_FinAOffset"]),
    "FinB_MK2": (lambda: element_main(fin_box(False), FIN_B_RGB),
                 ["M_FinBWidth", "M_FinBHeight", "M_FinBDistance", "M_FinBOffset"]),
}


# output -------------------------------------------------------------------------------

def fit(pictures):
    xs, ys = [], []
    for pic in pictures:
        for q in pic.points():
            px, py = plan(*q)
            xs.append(px)
            ys.append(py)
    x0, y0, x1, y1 = BOX
    s = min((x1 - x0) / (max(xs) - min(xs)), (y1 - y0) / (max(ys) - min(ys)))
    ox = x0 + ((x1 - x0) - s * (max(xs) - min(xs))) / 2 - s * min(xs)
    oy = y0 + ((y1 - y0) - s * (max(ys) - min(ys))) / 2 - s * min(ys)
    return lambda q: (ox + s * plan(*q)[0], oy + s * plan(*q)[1])


def fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def pts(to, poly):
    return " ".join("%s,%s" % tuple(fmt(c) for c in to(q)) for q in poly)


def svg(pic, to):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%s" height="%s" viewBox="0 0 %s %s">'
           % (VIEW_W, VIEW_H, VIEW_W, VIEW_H)]
    for it in pic.items:
        kind = it[0]
        if kind == "poly":
            _, poly, fill, stroke, width = it
            out.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
                       % (pts(to, poly), fill, stroke, fmt(width)))
        elif kind == "hole":
            _, outer, hole, fill = it
            d = "M %s Z M %s Z" % (pts(to, outer).replace(" ", " L "), pts(to, hole).replace(" ", " L "))
            out.append('<path d="%s" fill="%s" fill-rule="evenodd" stroke="#333333" stroke-width="0.8"/>' % (d, fill))
        elif kind == "line":
            _, a, b, colour, width, dash = it
            (x1, y1), (x2, y2) = to(a), to(b)
            out.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s"/>'
                       % (fmt(x1), fmt(y1), fmt(x2), fmt(y2), colour, fmt(width)))
        elif kind == "arrow":
            _, a, b, colour, width = it
            (x1, y1), (x2, y2) = to(a), to(b)
            out.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s"/>'
                       % (fmt(x1), fmt(y1), fmt(x2), fmt(y2), colour, fmt(width)))
            length = ((x2 - x1) ** 2 + (y2 - y1) ** 2) ** 0.5 or 1.0
            ux, uy = (x2 - x1) / length, (y2 - y1) / length
            head = 4.0 + 1.5 * width
            for (px, py, dx, dy) in ((x1, y1, ux, uy), (x2, y2, -ux, -uy)):
                tip = (px, py)
                back = (px + dx * head, py + dy * head)
                wing1 = (back[0] - dy * head * 0.4, back[1] + dx * head * 0.4)
                wing2 = (back[0] + dy * head * 0.4, back[1] - dx * head * 0.4)
                out.append('<polygon points="%s,%s %s,%s %s,%s" fill="%s" stroke="none"/>'
                           % (fmt(tip[0]), fmt(tip[1]), fmt(wing1[0]), fmt(wing1[1]), fmt(wing2[0]), fmt(wing2[1]),
                              colour))
        elif kind == "label":
            _, (mid, shift), main, sub, colour, bold = it
            x, y = to(mid)
            x += shift[0]
            y += shift[1]
            weight = "bold" if bold else "normal"
            size, sub_size = (16, 11) if bold else (14, 10)
            # centred on the point: the main letter and its subscript together
            width = 0.62 * size + 0.6 * sub_size * len(sub)
            left = x - width / 2
            out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="3" fill="#ffffff" fill-opacity="0.8" stroke="none"/>'
                       % (fmt(left - 2), fmt(y - size * 0.55), fmt(width + 4), fmt(size * 1.25)))
            out.append('<text x="%s" y="%s" font-family="DejaVu Sans" font-size="%d" font-weight="%s" '
                       'font-style="italic" fill="%s">%s</text>'
                       % (fmt(left), fmt(y + size * 0.35), size, weight, colour, main))
            out.append('<text x="%s" y="%s" font-family="DejaVu Sans" font-size="%d" font-weight="%s" fill="%s">%s</text>'
                       % (fmt(left + 0.62 * size), fmt(y + size * 0.35 + sub_size * 0.4), sub_size, weight, colour, sub))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    os.makedirs(OUT, exist_ok=True)
    dims = dimensions()
    mains = {}
    marks = {}
    for name, (make, dim_names) in GROUPS.items():
        pic = make()
        for dn in dim_names:
            dims[dn].draw(pic, DIM_GREY, 1.0, False)
            mark = Picture()
            dims[dn].draw(mark, DIM_RED, 2.2, True)
            marks[dn] = mark
        mains[name] = pic
    to = fit(list(mains.values()))
    for name, pic in list(mains.items()) + list(marks.items()):
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg(pic, to))
    print("wrote %d pictures to %s" % (len(mains) + len(marks), OUT))


if __name__ == "__main__":
    main()
