#!/usr/bin/env python3
"""Draws the panel sketches of the rectangle to round window into shapes/transitions/sketches/:
RectRound0.svg and RectRound1.svg, the plans of type 1 (the round centred in the rectangle)
and type 2 (the round moved right and up), and RectRoundSide0.svg and RectRoundSide1.svg, the
side views of their overflow panels (level ends, and an inclined top and base).

The plans show the rectangle, the round, the fan of fold lines from each corner to the nearer
quarter of the round, the triangles of the straight sides and the centre lines; the dimension
lines lie under the parameter boxes of the window (in twips, the panel being 2750 by 2750
twips, y downwards), whose places are left free."""
import math
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "shapes", "transitions", "sketches")

STYLE = {
    "outline": 'stroke="#000000" stroke-width="20"',
    "fold": 'stroke="#606060" stroke-width="8"',
    "hidden": 'stroke="#606060" stroke-width="9" stroke-dasharray="60,40"',
    "axis": 'stroke="#b02020" stroke-width="10" stroke-dasharray="160,40,30,40"',
    "dim": 'stroke="#0038a8" stroke-width="10"',
}
FANS = 6  # fold lines from each corner, both ends of the quarter included


def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


class Sketch:
    def __init__(self, title):
        self.title = title
        self.items = []

    def line(self, p, q, kind):
        self.items.append('<line x1="%s" y1="%s" x2="%s" y2="%s" %s stroke-linecap="round"/>'
                          % (f(p[0]), f(p[1]), f(q[0]), f(q[1]), STYLE[kind]))

    def poly(self, pts, kind, closed=False):
        s = " ".join("%s,%s" % (f(x), f(y)) for x, y in pts)
        tag = "polygon" if closed else "polyline"
        self.items.append('<%s points="%s" fill="none" %s stroke-linejoin="round"/>' % (tag, s, STYLE[kind]))

    def circle(self, c, r, kind):
        self.items.append('<circle cx="%s" cy="%s" r="%s" fill="none" %s/>' % (f(c[0]), f(c[1]), f(r), STYLE[kind]))

    def arrow(self, tip, towards):
        """A filled arrow head with its tip at `tip`, pointing from `towards` to the tip."""
        dx, dy = tip[0] - towards[0], tip[1] - towards[1]
        l = math.hypot(dx, dy)
        ux, uy = dx / l, dy / l
        bx, by = tip[0] - 100 * ux, tip[1] - 100 * uy
        pts = [tip, (bx - 30 * uy, by + 30 * ux), (bx + 30 * uy, by - 30 * ux)]
        self.items.append('<polygon points="%s" fill="#0038a8"/>' % " ".join("%s,%s" % (f(x), f(y)) for x, y in pts))

    def text(self, x, y, s):
        self.items.append('<text x="%s" y="%s" font-family="Arial" font-size="165" fill="#00007f" '
                          'text-anchor="middle">%s</text>' % (f(x), f(y), s))

    def dim(self, p, q):
        """A dimension line from p to q with an arrow at each end pointing outwards."""
        self.line(p, q, "dim")
        self.arrow(p, q)
        self.arrow(q, p)

    def svg(self):
        head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="2750" '
                'height="2750" viewBox="0 0 2750 2750">\n<title>%s</title>\n'
                '<rect x="0" y="0" width="2750" height="2750" fill="#ffffff"/>\n' % self.title)
        return head + "\n".join(self.items) + "\n</svg>\n"


def plan(sk, left, top, right, bottom, c, r):
    """The rectangle, the round about c and the fold lines between them; plan y upwards is
    sketch y downwards."""
    corners = [(right, top), (left, top), (left, bottom), (right, bottom)]  # +X+Y, -X+Y, -X-Y, +X-Y
    for k, corner in enumerate(corners):
        for i in range(FANS):
            a = math.radians(90 * k + 90 * i / (FANS - 1))
            sk.line(corner, (c[0] + r * math.cos(a), c[1] - r * math.sin(a)), "fold")
    sk.poly(corners, "outline", closed=True)
    sk.circle(c, r, "outline")


def centre_lines(sk, c, x0, x1, y0, y1):
    sk.line((x0, c[1]), (x1, c[1]), "axis")
    sk.line((c[0], y0), (c[0], y1), "axis")


def plan_type1():
    sk = Sketch("Rectangle to round, type 1")
    left, top, right, bottom = 700, 300, 2300, 1800
    c, r = ((left + right) / 2, (top + bottom) / 2), 420
    plan(sk, left, top, right, bottom, c, r)
    centre_lines(sk, c, left - 120, right + 120, top - 120, bottom + 120)
    # D1 on a diameter, just above box 0 (1260..1760 x 960..1245).
    sk.dim((c[0] - r, 900), (c[0] + r, 900))
    sk.text(c[0] - r + 200, 860, "D1")
    # L1 below the rectangle, box 1 (1200..1700 x 1980..2265) on it.
    for x in (left, right):
        sk.line((x, bottom + 40), (x, 2180), "dim")
    sk.dim((left, 2120), (right, 2120))
    sk.text(1950, 2090, "L1")
    # L2 left of it, box 2 (0..500 x 960..1245) beside it.
    for y in (top, bottom):
        sk.line((left - 40, y), (500, y), "dim")
    sk.dim((560, top), (560, bottom))
    sk.text(250, 1500, "L2")
    return sk


def plan_type2():
    sk = Sketch("Rectangle to round, type 2")
    left, top, right, bottom = 650, 450, 2050, 1850
    rc = ((left + right) / 2, (top + bottom) / 2)
    c, r = (rc[0] + 330, rc[1] - 300), 360
    plan(sk, left, top, right, bottom, c, r)
    centre_lines(sk, rc, left - 120, 2450, 100, bottom + 120)
    centre_lines(sk, c, c[0] - r - 120, 2450, 100, c[1] + r + 120)
    # D1 on a diameter, above box 4 (1320..1820 x 840..1125).
    sk.dim((c[0] - r, 790), (c[0] + r, 790))
    sk.text(c[0] - r + 170, 750, "D1")
    # Offset X at the top, box 7 (720..1220 x 0..285) at its left.
    sk.line((1220, 150), (rc[0], 150), "dim")
    sk.dim((rc[0], 150), (c[0], 150))
    # Offset Y at the right, box 8 (2220..2655 x 420..705) above it.
    sk.line((2400, 705), (2400, c[1]), "dim")
    sk.dim((2400, c[1]), (2400, rc[1]))
    # L1 and L2 as on type 1, boxes 5 (1200..1700 x 1980..2265) and 6 (0..500 x 960..1245).
    for x in (left, right):
        sk.line((x, bottom + 40), (x, 2180), "dim")
    sk.dim((left, 2120), (right, 2120))
    sk.text(1900, 2090, "L1")
    for y in (top, bottom):
        sk.line((left - 40, y), (500, y), "dim")
    sk.dim((560, top), (560, bottom))
    sk.text(250, 1550, "L2")
    return sk


def elevation(sk, base, top):
    """The side view between the base line and the top line (each two end points), with the
    fold lines from the base ends to the top."""
    for b in base:
        for i in range(FANS):
            t = i / (FANS - 1)
            sk.line(b, (top[0][0] + (top[1][0] - top[0][0]) * t, top[0][1] + (top[1][1] - top[0][1]) * t), "fold")
    sk.poly([base[0], base[1], top[1], top[0]], "outline", closed=True)


def side_type1():
    sk = Sketch("Rectangle to round, side view")
    base = [(750, 2000), (2250, 2000)]
    top = [(1100, 700), (1900, 700)]
    elevation(sk, base, top)
    sk.line((1500, 550), (1500, 2150), "axis")
    # H1 at the left, box 3 (120..620 x 1140..1425) on it.
    sk.line((1060, 700), (300, 700), "dim")
    sk.line((710, 2000), (300, 2000), "dim")
    sk.line((370, 700), (370, 1140), "dim")
    sk.line((370, 1425), (370, 2000), "dim")
    sk.arrow((370, 700), (370, 800))
    sk.arrow((370, 2000), (370, 1900))
    sk.text(370, 1680, "H1")
    return sk


def side_type2():
    sk = Sketch("Rectangle to round, inclined side view")
    cx = 1400
    tc, bc = (cx, 900), (cx, 1850)
    ta, ba = math.radians(15), math.radians(-8)

    def ends(c, half, a):
        return [(c[0] - half * math.cos(a), c[1] + half * math.sin(a)),
                (c[0] + half * math.cos(a), c[1] - half * math.sin(a))]

    top, base = ends(tc, 420, ta), ends(bc, 720, ba)
    elevation(sk, base, top)
    sk.line((cx, 620), (cx, 2120), "axis")
    # The levels of the two centres, dashed, and the height between them at the left, box 9
    # (0..500 x 1200..1485) on it.
    sk.line((560, tc[1]), (2150, tc[1]), "hidden")
    sk.line((560, bc[1]), (2250, bc[1]), "hidden")
    sk.line((250, tc[1]), (250, 1200), "dim")
    sk.line((250, 1485), (250, bc[1]), "dim")
    sk.arrow((250, tc[1]), (250, tc[1] + 100))
    sk.arrow((250, bc[1]), (250, bc[1] - 100))
    sk.line((250, tc[1]), (560, tc[1]), "dim")
    sk.line((250, bc[1]), (560, bc[1]), "dim")
    # The angle of the top at its right end with the horizontal, box 10 (2160..2660 x 480..765)
    # above it; the base's likewise, box 11 (2220..2720 x 1500..1785) above it.
    for c, a, radius in ((tc, ta, 620), (bc, ba, 900)):
        n = 12
        pts = [(c[0] + radius * math.cos(a * i / n), c[1] - radius * math.sin(a * i / n)) for i in range(n + 1)]
        sk.poly(pts, "dim")
        sk.arrow(pts[0], pts[2])
        sk.arrow(pts[-1], pts[-3])
    sk.line((tc[0] + 620 * math.cos(ta), tc[1] - 620 * math.sin(ta)), (2300, 765), "dim")
    sk.line((bc[0] + 900 * math.cos(ba), bc[1] - 900 * math.sin(ba)), (2400, 1785), "dim")
    return sk


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, sketch in (("RectRound0", plan_type1), ("RectRound1", plan_type2),
                         ("RectRoundSide0", side_type1), ("RectRoundSide1", side_type2)):
        with open(os.path.join(OUT, name + ".svg"), "w") as fh:
            fh.write(sketch().svg())


if __name__ == "__main__":
    main()
