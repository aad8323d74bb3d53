#!/usr/bin/env python3
"""Draws the type-panel sketches of the pyramid window (Pyramid<i>.svg) and the prism window
(Prism<i>.svg) into shapes/rect_round/sketches/.

Each is a plan of a hexagon with its corner circle dashed, above an elevation seen along +Y with
+X to the right, with the dimension lines of the variant next to its parameter boxes (in twips,
the panel being 2750 by 2750 twips; the top-left corner holds the caption and the box for the
number of sides, the bottom corners stay clear for the panel's buttons)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sketch_svg import Sketch, out_folder  # noqa: E402

OUT = out_folder("rect_round")


def circle(sk, c, r, kind="hidden"):
    n = 72
    sk.poly([(c[0] + r * math.cos(2 * math.pi * i / n), c[1] + r * math.sin(2 * math.pi * i / n)) for i in range(n + 1)], kind)


def hexagon(c, r, start):
    return [(c[0] + r * math.cos(math.radians(start + 60 * i)), c[1] - r * math.sin(math.radians(start + 60 * i)))
            for i in range(7)]


def plan(sk, c, r, start, dim_x):
    circle(sk, c, r)
    sk.poly(hexagon(c, r, start), "outline")
    sk.line((c[0] - r - 120, c[1]), (c[0] + r + 120, c[1]), "axis")
    sk.line((c[0], c[1] - r - 120), (c[0], c[1] + r + 120), "axis")
    top, bottom = (c[0], c[1] - r), (c[0], c[1] + r)
    sk.vdim(dim_x, top[1], bottom[1], top, bottom)


def angle_at(sk, c, r, a, ref):
    """The angle at c between the horizontal (to the side of ref, -1 or 1) and screen angle a."""
    sk.line(c, (c[0] + ref * (r + 150), c[1]), "trace")
    base = 0 if ref > 0 else 180
    sk.arc(c, r, min(base, a), max(base, a))


def pyramid(i):
    sk = Sketch()
    pc, R = (1300, 700), 420
    plan(sk, pc, R, 90, 1950)
    ax, base_y, apex_y = 1300, 2300, 1300
    xs = [R * math.cos(math.radians(90 + 60 * k)) for k in range(6)]
    left, right = ax - R * math.cos(math.radians(30)), ax + R * math.cos(math.radians(30))
    apex = (ax, apex_y)
    sk.line((left, base_y), (right, base_y), "outline")
    sk.line((ax, apex_y - 100), (ax, base_y + 100), "axis")

    def at(x, y):  # the edge from the apex to base point x, at screen height y
        return (ax + (x - ax) * (y - apex_y) / (base_y - apex_y), y)

    edges = [left, ax, right]
    if i == 0:
        for x in edges:
            sk.line(apex, (x, base_y), "outline" if x != ax else "gen")
    elif i in (1, 3):
        cut = 1750
        for x in edges:
            sk.line(at(x, cut), (x, base_y), "outline" if x != ax else "gen")
            sk.line(apex, at(x, cut), "hidden")
        sk.line(at(left, cut), at(right, cut), "outline")
        sk.vdim(640, cut, base_y, at(left, cut), (left, base_y))
    else:
        h_axis, slope = 1780, math.tan(math.radians(14))  # falls towards +X
        def cut_y(x):
            return h_axis + (x - ax) * slope
        pts = []
        for x in edges:
            # where the edge meets the plane, found by halving
            lo, hi = apex_y, base_y
            for _ in range(60):
                mid = (lo + hi) / 2
                if at(x, mid)[1] < cut_y(at(x, mid)[0]):
                    lo = mid
                else:
                    hi = mid
            p = at(x, lo)
            pts.append(p)
            sk.line(p, (x, base_y), "outline" if x != ax else "gen")
            sk.line(apex, p, "hidden")
        sk.line(pts[0], pts[2], "outline")
        axis_pt = (ax, cut_y(ax))
        sk.line((pts[0][0] - 150, cut_y(pts[0][0] - 150)), (pts[2][0] + 150, cut_y(pts[2][0] + 150)), "trace")
        sk.vdim(640, axis_pt[1], base_y, axis_pt, (left, base_y))
        angle_at(sk, (pts[0][0] - 150, cut_y(pts[0][0] - 150)), 700, math.degrees(math.atan(slope)), 1)
    if i == 3:
        r = R * (base_y - 1750) / (base_y - apex_y)
        circle(sk, pc, r)
        sk.hdim(pc[0] - r, pc[0] + r, pc[1] + 560, (pc[0] - r, pc[1]), (pc[0] + r, pc[1]), outside=True, reach=(900, None))
    else:
        sk.vdim(2050, apex_y, base_y, apex, (right, base_y))
    if i == 3:
        sk.vdim(2050, 1750, base_y, at(right, 1750), (right, base_y))
    return sk


def prism(i):
    sk = Sketch()
    pc, R = (1300, 560), 330
    plan(sk, pc, R, 0, 1900)
    ax, base_y, R2 = 1300, 2250, R
    left, right = ax - R2, ax + R2
    sk.line((ax, 1050), (ax, base_y + 100), "axis")
    if i == 0:
        top = lambda x: 1300.0
        bottom = lambda x: float(base_y)
    elif i == 1:
        top = lambda x: 1350 + (x - ax) * math.tan(math.radians(18))
        bottom = lambda x: float(base_y)
    elif i == 2:
        top = lambda x: 1350 + (x - ax) * math.tan(math.radians(18))
        bottom = lambda x: 2150 - (x - ax) * math.tan(math.radians(12))
    else:
        top = lambda x: 1250 + abs(x - ax) * math.tan(math.radians(25 if x > ax else 20))
        bottom = lambda x: float(base_y)
    xs = [left, ax - R2 / 2, ax + R2 / 2, right]
    for x in xs:
        sk.line((x, top(x)), (x, bottom(x)), "outline" if x in (left, right) else "gen")
    if i == 3:
        sk.poly([(left, top(left)), (ax, top(ax)), (right, top(right))], "outline")
    else:
        sk.line((left, top(left)), (right, top(right)), "outline")
    sk.line((left, bottom(left)), (right, bottom(right)), "outline")
    if i == 0:
        sk.vdim(1950, top(right), base_y, (right, top(right)), (right, base_y))
    elif i == 1:
        sk.vdim(1950, top(ax), base_y, (ax, top(ax)), (right, base_y))
        angle_at(sk, (left, top(left)), 520, math.degrees(math.atan(math.tan(math.radians(18)))), 1)
    elif i == 2:
        sk.vdim(1950, top(ax), bottom(ax), (ax, top(ax)), (ax, bottom(ax)))
        angle_at(sk, (left, top(left)), 520, math.degrees(math.atan(math.tan(math.radians(18)))), 1)
        angle_at(sk, (left, bottom(left)), 520, -12, 1)
    else:
        sk.vdim(2080, top(ax), base_y, (ax, top(ax)), (right, base_y))
        angle_at(sk, (ax, top(ax)), 520, 25, 1)
        angle_at(sk, (ax, top(ax)), 520, 160, -1)
    return sk


def main():
    for i in range(4):
        pyramid(i).save(OUT, "Pyramid%d" % i)
        prism(i).save(OUT, "Prism%d" % i)


if __name__ == "__main__":
    main()
