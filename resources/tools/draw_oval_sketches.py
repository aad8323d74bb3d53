#!/usr/bin/env python3
"""Draws the panel sketches of the oval elbow (OvalElbow<i>.svg, OvalElbowSection.svg, into
shapes/elbows/sketches/) and of the oval segmented bend (SegBendOval<i>.svg,
SegBendOvalSection.svg, into shapes/bends/sketches/).

Seen from the side, across the oval's long axis, an oval duct shows its width as a round one
does: the type panels are side views of the legs or the pieces with centre lines and dimension
arrows and no text, placed under the parameter boxes (in twips, the panel being 2750 by 2750).
The More panels show the section with its long axis upright, dimensioned by its overall
length on the left and its width below."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from sketch_svg import Sketch  # noqa: E402
from draw_elbow_sketches import any_angle, bend_radius, right_angle  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "shapes")


def bend_side(i):
    """The side view of the bend (type 1: 90 degrees of four pieces, type 2: 60 of three), as
    the round bend's, but with its width across the second piece, radially, out to the box in
    the corner above the bend: the More button takes the corner below the inlet."""
    from draw_bend_sketches import R, RB, at, bend, lengths_radius_angle
    sk = Sketch()
    angle = 90 if i == 0 else 60
    l1, l2 = 350.0, 450.0
    A = bend(sk, 4 if i == 0 else 3, angle, l1, l2)
    # Width: across the second piece, at its middle, with the line run out to the box.
    phi = math.radians(30)
    inner, outer = at(phi, RB - R, 0), at(phi, RB + R, 0)
    sk.line(inner, at(phi, RB + R + 260, 0), "dim")
    sk.arrow(inner, outer)
    sk.arrow(outer, inner)
    lengths_radius_angle(sk, A, angle, l1, l2)
    return sk


def section(length_dim=True, width_dim=True):
    """The oval with its long axis upright, its centre lines, its overall length on the left
    (over the length box at (300, 1020)) and its width below (over the diameter box)."""
    sk = Sketch()
    cx, r, top, bottom = 1450, 400, 750, 1550
    pts = []
    for i in range(61):
        a = math.pi + math.pi * i / 60
        pts.append((cx + r * math.cos(a), top + r * math.sin(a)))
    for i in range(61):
        a = math.pi * i / 60
        pts.append((cx + r * math.cos(a), bottom + r * math.sin(a)))
    pts.append(pts[0])
    sk.poly(pts, "outline")
    sk.line((cx, top - r - 120), (cx, bottom + r + 120), "axis")
    for y in (top, bottom):
        sk.line((cx - r - 100, y), (cx + r + 100, y), "axis")
    if length_dim:
        sk.vdim(880, top - r, bottom + r, (cx, top - r), (cx, bottom + r))
    if width_dim:
        sk.hdim(cx - r, cx + r, 2060, (cx - r, bottom), (cx + r, bottom))
    return sk


def write(folder, name, sk):
    sk.save(os.path.join(ROOT, folder, "sketches"), name)


def main():
    for i, draw in enumerate((any_angle, right_angle, bend_radius)):
        write("elbows", "OvalElbow%d" % i, draw(oval=True))
    write("elbows", "OvalElbowSection", section())
    # The bend's width stays on the type panel, so its section shows the overall length alone.
    for i in range(2):
        write("bends", "SegBendOval%d" % i, bend_side(i))
    write("bends", "SegBendOvalSection", section(width_dim=False))


if __name__ == "__main__":
    main()
