#!/usr/bin/env python3
"""Draws the panel sketches of the rectangle-to-rectangle window (RectToRect<i>.svg, the plans on
the type panels, and RectToRectMore<i>.svg, the side views on their overflow panels) into
shapes/rect_round/sketches/.

Plans are seen from above with +X to the right and +Y up the page; the top is drawn as the
larger rectangle, the fold diagonals dashed. Dimension lines lie next to the parameter boxes
(in twips, the panel being 2750 by 2750 twips); the bottom corners stay clear for the More and
Back buttons."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sketch_svg import Sketch, out_folder  # noqa: E402

OUT = out_folder("rect_round")


def adim(sk, p, q, off, label_at=None):
    """A dimension along p-q, drawn `off` to the left of the direction p->q (on the page)."""
    dx, dy = q[0] - p[0], q[1] - p[1]
    l = math.hypot(dx, dy)
    nx, ny = dy / l * off, -dx / l * off
    a, b = (p[0] + nx, p[1] + ny), (q[0] + nx, q[1] + ny)
    for e, d in ((p, a), (q, b)):
        sk.line((e[0] + nx * 0.15, e[1] + ny * 0.15), (d[0] + nx * 0.25, d[1] + ny * 0.25), "dim")
    sk.line(a, b, "dim")
    sk.arrow(a, (a[0] + dx, a[1] + dy))
    sk.arrow(b, (b[0] - dx, b[1] - dy))


def angle(sk, c, r, a0, a1, ref_len):
    """The angle at c between the page's horizontal (drawn ref_len long) and screen angle a1."""
    sk.line(c, (c[0] + ref_len, c[1]), "trace")
    sk.arc(c, r, a0, a1)


def rect(sk, pts, kind="outline"):
    sk.poly(pts + [pts[0]], kind)


def corners(cx, cy, lx, ly, turn=0.0):
    """Corners 1 to 4 of a rectangle in plan, counter-clockwise from (-X, -Y), on the page."""
    out = []
    for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        x, y = sx * lx / 2, sy * ly / 2
        c, s = math.cos(turn), math.sin(turn)
        out.append((cx + x * c - y * s, cy - (x * s + y * c)))
    return out


def plan(i):
    sk = Sketch()
    T = corners(1400, 1175, 1400, 1650)
    B = corners(1400, 1175, 700, 950)
    rect(sk, T)
    rect(sk, B)
    for k in range(4):
        sk.line(B[k], T[k], "gen")
    if i == 1:  # sides along X folded on B1-T2 and B4-T3
        sk.line(B[0], T[1], "hidden")
        sk.line(B[3], T[2], "hidden")
    elif i == 2:  # the other diagonals: B2-T1 and B3-T4
        sk.line(B[1], T[0], "hidden")
        sk.line(B[2], T[3], "hidden")
    # top length Y at the right, base length Y and the offset Y chained on the left
    sk.vdim(2180, T[2][1], T[1][1], T[2], T[1])
    sk.vdim(560, B[3][1], B[0][1], B[3], B[0])
    sk.vdim(560, T[3][1], B[3][1], T[3], None, outside=(True, False))
    sk.text(1400, 2260, "Plan")
    return sk


def side(i):
    sk = Sketch()
    if i == 0:
        t0, t1, b0, b1 = (500, 800), (2100, 800), (900, 1550), (1700, 1550)
    else:
        t0, t1, b0, b1 = (650, 950), (2050, 650), (1050, 1850), (1850, 1700)
    sk.line(t0, t1, "outline")
    sk.line(b0, b1, "outline")
    sk.line(t0, b0, "outline")
    sk.line(t1, b1, "outline")
    if i == 1:
        sk.line(b0, t1, "hidden")
    elif i == 2:
        sk.line(t0, b1, "hidden")
    if i == 0:
        sk.hdim(t0[0], t1[0], 700, t0, t1)
        sk.hdim(b0[0], b1[0], 1640, b0, b1)
        sk.hdim(t0[0], b0[0], 1640, t0, None)
        sk.vdim(2140, t1[1], b1[1], t1, b1)
    else:
        adim(sk, t0, t1, 130)
        adim(sk, b0, b1, -130)
        sk.hdim(t0[0], b0[0], 2000, t0, b0)
        sk.vdim(560, t0[1], b0[1], t0, b0)
        top = math.degrees(math.atan2(t1[1] - t0[1], t1[0] - t0[0]))
        base = math.degrees(math.atan2(b1[1] - b0[1], b1[0] - b0[0]))
        angle(sk, t0, 1350, top, 0, 1450)
        angle(sk, b0, 1000, base, 0, 1050)
    sk.text(1400, 2300 if i == 0 else 2550, "Side view")
    return sk


def turned_plan():
    sk = Sketch()
    turn = math.radians(12)
    tc = (1300, 1350)
    bc = (1500, 1200)
    T = corners(tc[0], tc[1], 1500, 1150, turn)
    B = corners(bc[0], bc[1], 800, 560)
    rect(sk, T)
    rect(sk, B)
    for k in range(4):
        sk.line(B[k], T[k], "gen")
        sk.line(B[k], T[(k + 1) % 4], "hidden")
    adim(sk, T[3], T[2], 140)       # top length X, along the top's far side
    adim(sk, T[1], T[2], -140)      # top length Y, along its right side
    sk.hdim(B[0][0], B[1][0], 1580, B[0], B[1])
    sk.vdim(1450, B[3][1], B[0][1])
    # the centres and the distances between them, led out to their boxes on the left
    for c in (tc, bc):
        sk.line((c[0] - 60, c[1]), (c[0] + 60, c[1]), "axis")
        sk.line((c[0], c[1] - 60), (c[0], c[1] + 60), "axis")
    sk.hdim(tc[0], bc[0], 800, tc, bc, outside=True, reach=(520, None))
    sk.vdim(620, bc[1], tc[1], bc, tc, outside=(True, True))
    angle(sk, T[0], 420, -12, 0, 520)
    return sk


def turned_side():
    sk = Sketch()
    t0, t1, b0, b1 = (400, 800), (1950, 800), (800, 1700), (1600, 1700)
    for p, q in ((t0, t1), (b0, b1), (t0, b0), (t1, b1)):
        sk.line(p, q, "outline")
    sk.vdim(2050, t1[1], b1[1], t1, b1)
    sk.text(1200, 2150, "Side view")
    return sk


def main():
    sketches = {"RectToRect%d" % i: plan(i) for i in range(3)}
    sketches.update({"RectToRectMore%d" % i: side(i) for i in range(3)})
    sketches["RectToRect3"] = turned_plan()
    sketches["RectToRectMore3"] = turned_side()
    for name, sk in sketches.items():
        sk.save(OUT, name)


if __name__ == "__main__":
    main()
