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
from sketch_svg import Sketch, add  # noqa: E402
from draw_elbow_sketches import Elbow  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "shapes")


def elbow_any_angle():
    sk = Sketch()
    e = Elbow(900, 1400, 2420, 45, 1250, 480)
    e.draw(sk)
    # Length 1: free end to the crossing of the centre lines, left of the leg.
    sk.vdim(330, e.M[1], e.base_y, e.M, (e.M[0] - e.r, e.base_y))
    # Length 2: along leg 2, outside the bend, from the crossing to its free end.
    off = -(e.r + 330)
    p, q = add(e.M, e.n2, off), add(e.end, e.n2, off)
    sk.line(add(e.M, e.n2, -40), add(p, e.n2, -60), "dim")
    sk.line(add(add(e.end, e.n2, -e.r), e.n2, -40), add(q, e.n2, -60), "dim")
    sk.line(p, q, "dim")
    sk.arrow(p, add(p, e.d2, 1))
    sk.arrow(q, add(q, e.d2, -1))
    # The angle between the centre lines, between the legs.
    sk.arc(e.M, 360, 90, -45)
    return sk


def elbow_right_angle():
    sk = Sketch()
    e = Elbow(900, 1300, 2420, 90, 1300, 480)
    e.draw(sk)
    sk.vdim(330, e.M[1], e.base_y, e.M, (e.M[0] - e.r, e.base_y))
    sk.hdim(e.M[0], e.end[0], 700, e.M, (e.end[0], e.end[1] - e.r))
    sk.arc(e.M, 330, 90, 0)
    return sk


def elbow_bend_radius():
    sk = Sketch()
    R, A = 1500, 60
    C = (2300, 2250)
    T = R * math.tan(math.radians(A / 2))
    e = Elbow(C[0] - R, C[1] - T, C[1], A, T, 400)
    pts = [(C[0] + R * math.cos(math.radians(180 + A * i / 90)), C[1] + R * math.sin(math.radians(180 + A * i / 90)))
           for i in range(91)]
    sk.items.append('<polyline points="%s" fill="none" stroke="#b02020" stroke-width="14" stroke-dasharray="90,50"/>'
                    % " ".join("%.1f,%.1f" % p for p in pts))
    e.draw(sk)
    # The radius from the bend centre to the centre line, the angle between the radii to the
    # two free ends.
    sk.line(C, (C[0] - R - 200, C[1]), "dim")
    sk.line(C, pts[-1], "dim")
    sk.arrow(pts[-1], C)
    sk.arc(C, 450, 180, 180 + A)
    return sk


def bend_side(i):
    """The side view of the bend (type 1: 90 degrees of four pieces, type 2: 60 of three), as
    the round bend's, but with its width across the second piece, radially, out to the box in
    the corner above the bend: the More button takes the corner below the inlet."""
    from draw_bend_sketches import C, R, RB, at, bend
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
    # Length 1: beside the inlet, from its end to the start of the bend, right of its box.
    x_in = C[0] + RB - R
    sk.vdim(1580, C[1], C[1] + l1)
    for y in (C[1], C[1] + l1):
        sk.line((x_in - 40, y), (1520, y), "dim")
    # Length 2: along the outlet, on its inner side, above its box.
    s0, s1 = at(A, RB - R - 140, 0), at(A, RB - R - 140, l2)
    sk.line(s0, s1, "dim")
    sk.arrow(s0, s1)
    sk.arrow(s1, s0)
    for t in (0, l2):
        sk.line(at(A, RB - R - 40, t), at(A, RB - R - 200, t), "dim")
    # Bend radius: from the axis to the centre line, with a leader to its box.
    tip = at(math.radians(angle * 2 / 3), RB, 0)
    sk.line(C, tip, "dim")
    sk.arrow(tip, C)
    sk.line(tip, (1880, 220), "dim")
    # Bend angle: between the radii to the two straight ends.
    sk.line(C, at(0, RB - R - 60, 0), "dim")
    sk.line(C, at(A, RB - R - 60, 0), "dim")
    sk.arc(C, 900, -angle, 0)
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
    for i, draw in enumerate((elbow_any_angle, elbow_right_angle, elbow_bend_radius)):
        write("elbows", "OvalElbow%d" % i, draw())
    write("elbows", "OvalElbowSection", section())
    # The bend's width stays on the type panel, so its section shows the overall length alone.
    for i in range(2):
        write("bends", "SegBendOval%d" % i, bend_side(i))
    write("bends", "SegBendOvalSection", section(width_dim=False))


if __name__ == "__main__":
    main()
