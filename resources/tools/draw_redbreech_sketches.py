#!/usr/bin/env python3
"""Draws the type-panel sketches of the reducing breech window (BreechReducing<i>.svg) and of
the two two-piece reducing breech windows (BreechTwoPiece*.svg) into shapes/breeches/sketches/.

Each is a front view: the trunk hanging straight down from the joint point, the two cone legs
rising to the left and right, drawn by the breech's own construction (all three pieces tangent
to one sphere about the joint point), with the joint seams, the centre lines as chain lines and
the dimensions: the pipe diameter under the trunk, the main pipe length on the right, the
branch length along the left leg, the cone diameter across the left leg's end (and the right
one's in Type 3) and the angles over the top.

The two-piece breeches are drawn from their own model: two legs rising from the pipe end, each
leg's generators cut where they cross the centre plane between the legs. The front views show
the angle top (end faces square to the legs, the included angle over them) and the parallel top
(end faces level, the centre distance over them); the overflow panel shows a leg from the side,
on the centre line and flush with the pipe's side, with its crotch curve dashed.

Each dimension's label stands where the window puts the box that holds it (in twips, the panel
being 2750 by 2750 twips)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sketch_svg import BOX_H, BOX_W, STYLE, Sketch as PanelSketch, out_folder  # noqa: E402

OUT = out_folder("breeches")
O_SKETCH = (1390, 1300)  # the joint point on the panel
RP = 200                 # the trunk's radius on the sketch
PIPE = 850               # joint level to the trunk's open end
BRANCH = 850             # joint point to a leg's end


def to_panel(p, origin=O_SKETCH):
    """A point of the construction (y up, O at the origin) on the panel (y down)."""
    return (origin[0] + p[0], origin[1] - p[1])


def polar(p, deg, d):
    a = math.radians(deg)
    return (p[0] + d * math.cos(a), p[1] + d * math.sin(a))


def meet(p, a, q, b):
    """Where the line through p in direction a (degrees) meets the line through q in direction b."""
    ux, uy = math.cos(math.radians(a)), math.sin(math.radians(a))
    vx, vy = math.cos(math.radians(b)), math.sin(math.radians(b))
    den = ux * vy - uy * vx
    t = ((q[0] - p[0]) * vy - (q[1] - p[1]) * vx) / den
    return (p[0] + t * ux, p[1] + t * uy)


def direction(p, q):
    return math.degrees(math.atan2(q[1] - p[1], q[0] - p[0]))


class Sketch(PanelSketch):
    """A sketch drawn in the construction's coordinates: y up, the joint point at `origin`."""

    def __init__(self, origin=O_SKETCH):
        super().__init__(dict(STYLE, hidden='stroke="#000000" stroke-width="12" stroke-dasharray="60,40"',
                              seam='stroke="#000000" stroke-width="12"'))
        self.origin = origin

    def to_panel(self, p):
        return to_panel(p, self.origin)


def leg(rc, axis_deg):
    """A leg's apex, its axis direction and half apex angle (degrees)."""
    phi = math.pi / 2 - (math.acos(RP / math.hypot(rc, BRANCH)) + math.atan(rc / BRANCH))
    return polar((0, 0), axis_deg, RP / math.sin(phi)), math.degrees(phi)


def breech(rc_a, rc_b, deg_a, deg_b, boxes, split_angle, second_cone):
    """boxes: pipe diameter, cone diameter (left), main pipe length, branch length, then the
    angle boxes (one or two), then the right cone diameter's box when second_cone."""
    s = Sketch()
    axis_a, axis_b = 90 + deg_a, 90 - deg_b
    A, phi_a = leg(rc_a, axis_a)
    B, phi_b = leg(rc_b, axis_b)
    outer_a, inner_a = direction(A, (0, 0)) - phi_a, direction(A, (0, 0)) + phi_a
    outer_b, inner_b = direction(B, (0, 0)) + phi_b, direction(B, (0, 0)) - phi_b
    X1 = meet((-RP, 0), 90, A, outer_a)
    X2 = meet((RP, 0), 90, B, outer_b)
    Q = meet(A, inner_a, B, inner_b)
    X3 = meet((-RP, 0), 90, B, inner_b)
    X4 = meet((RP, 0), 90, A, inner_a)
    J = meet(X1, direction(X1, X4), X2, direction(X2, X3))
    end_a, end_b = polar((0, 0), axis_a, BRANCH), polar((0, 0), axis_b, BRANCH)
    # The rims on the outer and the inner side of each leg's end.
    rim_a = (polar(end_a, axis_a + 90, rc_a), polar(end_a, axis_a - 90, rc_a))
    rim_b = (polar(end_b, axis_b - 90, rc_b), polar(end_b, axis_b + 90, rc_b))
    bottom_l, bottom_r = (-RP, -PIPE), (RP, -PIPE)
    s.poly([bottom_l, X1, rim_a[0], rim_a[1], Q, rim_b[1], rim_b[0], X2, bottom_r], "outline", closed=True)
    s.poly([X1, J, X2], "seam")
    s.line(J, Q, "seam")
    s.line((0, 150), (0, -PIPE - 150), "axis")
    s.line((0, 0), polar((0, 0), axis_a, BRANCH + 180), "axis")
    s.line((0, 0), polar((0, 0), axis_b, BRANCH + 180), "axis")

    # The pipe diameter under the trunk.
    d_box = boxes[0]
    y = -(d_box[1] + BOX_H / 2 - O_SKETCH[1])
    for x in (-RP, RP):
        s.line((x, -PIPE - 40), (x, y - 60), "dim")
    s.dim((-RP, y), (RP, y))
    s.label(d_box, "D")

    # The main pipe length on the right, from the joint level to the open end.
    h_box = boxes[2]
    x = h_box[0] + BOX_W / 2 - O_SKETCH[0]
    s.line((60, 0), (x + 60, 0), "dim")
    s.line((RP + 40, -PIPE), (x + 60, -PIPE), "dim")
    s.dim((x, 0), (x, -PIPE))
    s.label(h_box, "H")

    # The branch length along the left leg, on its outer side.
    l_box = boxes[3]
    off = RP + 260
    p, q = polar((0, 0), axis_a + 90, off), polar(end_a, axis_a + 90, off)
    s.line((0, 0), polar((0, 0), axis_a + 90, off + 60), "dim")
    s.line(polar(end_a, axis_a + 90, rc_a + 40), polar(end_a, axis_a + 90, off + 60), "dim")
    s.dim(p, q)
    s.label(l_box, "L", reach=polar(p, axis_a, BRANCH * 0.35))

    # The cone diameters across the legs' ends, beyond them.
    def across(rims, axis, box, name):
        a, b = polar(rims[0], axis, 170), polar(rims[1], axis, 170)
        for r, e in ((rims[0], a), (rims[1], b)):
            s.line(polar(r, axis, 40), polar(e, axis, 60), "dim")
        s.dim(a, b)
        s.label(box, name, reach=a)

    across(rim_a, axis_a, boxes[1], "d1" if second_cone else "d")
    if second_cone:
        across(rim_b, axis_b, boxes[-1], "d2")

    # The angles over the top.
    rho = BRANCH + 100

    def arc(a0, a1, box, name):
        pts = [polar((0, 0), a0 + (a1 - a0) * i / 40, rho) for i in range(41)]
        s.poly(pts, "dim")
        s.arrow(pts[0], pts[2])
        s.arrow(pts[-1], pts[-3])
        s.label(box, name, reach=polar((0, 0), (a0 + a1) / 2, rho))

    if split_angle:
        arc(90, axis_a, boxes[4], "A1")
        arc(axis_b, 90, boxes[5], "A2")
    else:
        arc(axis_b, axis_a, boxes[4], "A")
    return s


SKETCHES = {
    "BreechReducing0": breech(120, 120, 30, 30, [(1115, 2280), (0, 240), (2040, 1620), (300, 1440), (1140, 180)], False, False),
    "BreechReducing1": breech(120, 120, 30, 45, [(1115, 2280), (0, 240), (2040, 1620), (300, 1440), (720, 120), (1560, 120)], True, False),
    "BreechReducing2": breech(100, 150, 30, 45, [(1115, 2280), (0, 240), (2040, 1620), (300, 1440), (720, 120), (1500, 120), (2220, 420)], True, True),
}


# The two-piece breeches, in the front plane (x across, z up, the pipe centre at the origin).
TP_RP = 420   # the pipe's radius on the sketch
TP_RC = 220   # the end circles' radius


def crotch_top(rim):
    """Where the seam generator, from the pipe's far side to the end's inner rim, crosses x = 0."""
    x1, z1 = rim
    x2 = -TP_RP
    return (0, -x2 * z1 / (x1 - x2))


def two_piece_outline(s, end_a, face):
    """Both legs from the pipe end to their ends, leg A's end centred on end_a with its face in
    the direction face (degrees, towards its outer rim), leg B its mirror image; the centre
    plane from the crotch down to the pipe's centre. Returns leg A's outer and inner rims."""
    outer_a, inner_a = polar(end_a, face, TP_RC), polar(end_a, face + 180, TP_RC)
    mirror = lambda p: (-p[0], p[1])
    top = crotch_top(inner_a)
    s.poly([(-TP_RP, 0), mirror(outer_a), mirror(inner_a), top, inner_a, outer_a, (TP_RP, 0)], "outline", closed=True)
    s.line(top, (0, 0), "seam")
    s.line((0, 0), (0, -150), "axis")
    return outer_a, inner_a


def pipe_diameter(s, origin, box):
    """The pipe diameter under the pipe end, through its box."""
    y = origin[1] - (box[1] + BOX_H / 2)
    for x in (-TP_RP, TP_RP):
        s.line((x, -40), (x, y - 60), "dim")
    s.dim((-TP_RP, y), (TP_RP, y))
    s.label(box, "D")


def angle_top(origin, half_deg, length, boxes):
    """The legs length long at half_deg either side of the vertical, each end square to its
    leg. boxes: pipe diameter, cone diameter, cone length, included angle."""
    s = Sketch(origin)
    axis = 90 - half_deg
    end_a = polar((0, 0), axis, length)
    outer_a, inner_a = two_piece_outline(s, end_a, axis - 90)
    rho = 1750  # the included angle's arc
    for a in (axis, 180 - axis):
        s.line((0, 0), polar((0, 0), a, rho + 80), "axis")
    pipe_diameter(s, origin, boxes[0])

    # The cone diameter across the right leg's end, beyond it.
    a, b = polar(outer_a, axis, 170), polar(inner_a, axis, 170)
    for r, e in ((outer_a, a), (inner_a, b)):
        s.line(polar(r, axis, 40), polar(e, axis, 60), "dim")
    s.dim(a, b)
    s.label(boxes[1], "d", reach=a)

    # The cone length along the left leg, on its outer side, from the pipe's centre.
    axis_b, off = 180 - axis, 480
    p, q = polar((0, 0), axis_b + 90, off), polar(polar((0, 0), axis_b, length), axis_b + 90, off)
    s.line(polar((0, 0), axis_b + 90, 60), polar((0, 0), axis_b + 90, off + 60), "dim")
    s.line(polar(q, axis_b - 90, off - TP_RC - 40), polar(q, axis_b + 90, 60), "dim")
    s.dim(p, q)
    s.label(boxes[2], "L", reach=polar(p, axis_b, length * 0.35))

    # The included angle over the legs.
    pts = [polar((0, 0), axis + (180 - 2 * axis) * i / 40, rho) for i in range(41)]
    s.poly(pts, "dim")
    s.arrow(pts[0], pts[2])
    s.arrow(pts[-1], pts[-3])
    s.label(boxes[3], "A", reach=(0, rho))
    return s


def parallel_top(origin, height, centre_half, boxes):
    """Both ends level at height, their centres 2 centre_half apart. boxes: pipe diameter, cone
    diameter, cone height, centre distance."""
    s = Sketch(origin)
    end_a = (centre_half, height)
    outer_a, inner_a = two_piece_outline(s, end_a, 0)
    for e in (end_a, (-centre_half, height)):
        s.line((0, 0), (e[0] * 1.12, e[1] * 1.12), "axis")
    pipe_diameter(s, origin, boxes[0])

    # The cone diameter just above the right leg's end, under its box.
    y = origin[1] - (boxes[1][1] + BOX_H + 75)
    for x in (outer_a[0], inner_a[0]):
        s.line((x, height + 40), (x, y + 60), "dim")
    s.dim((outer_a[0], y), (inner_a[0], y))
    s.label(boxes[1], "d")

    # The cone height at the left, from the pipe end to the plane of the ends.
    x = boxes[2][0] + BOX_W / 2 - origin[0]
    s.line((-centre_half - TP_RC - 40, height), (x - 60, height), "dim")
    s.line((-TP_RP - 40, 0), (x - 60, 0), "dim")
    s.dim((x, 0), (x, height))
    s.label(boxes[2], "H")

    # The centre distance over the ends, from their centres.
    y = origin[1] - (boxes[3][1] + BOX_H / 2)
    for e in (-centre_half, centre_half):
        s.line((e, height + 40), (e, y + 60), "dim")
    s.dim((-centre_half, y), (centre_half, y))
    s.label(boxes[3], "C")
    return s


def side_views():
    """A leg from the side, twice: on the centre line, and flush with the pipe's side."""
    s = Sketch((0, 0))
    rp, rc, height, half = 500, 260, 1300, 480

    def view(cx, base, offset):
        def at(y, z):
            return (cx + y, -(base - z))
        # The crotch: the cuts of leg A's generators from the pipe's far half, seen along x.
        crotch = []
        n = 24
        for i in range(n + 1):
            t = math.pi / 2 + math.pi * i / n
            px, py = rp * math.cos(t), rp * math.sin(t)
            ex, ey, ez = half + rc * math.cos(t), offset + rc * math.sin(t), height
            d = ex - px
            crotch.append(at(ey - ex * (ey - py) / d, -px * ez / d))
        s.poly([at(-rp, 0), at(offset - rc, height), at(offset + rc, height), at(rp, 0)], "outline", closed=True)
        s.poly(crotch, "hidden")
        s.line(at(0, -150), at(0, height + 150), "axis")
        if offset:
            s.line(at(offset, height - 150), at(offset, height + 150), "axis")

    view(730, 2150, 0)
    view(2050, 2150, rc - rp)
    return s


TWO_PIECE = {
    "BreechTwoPieceAngleTop": angle_top((1450, 2050), 25, 1100, [(1200, 2280), (2100, 600), (180, 1740), (1260, 0)]),
    "BreechTwoPieceParallelTop": parallel_top((1510, 2000), 1000, 480, [(1260, 2220), (1860, 540), (0, 1440), (1260, 120)]),
    "BreechTwoPieceSide": side_views(),
}
SKETCHES.update(TWO_PIECE)

if __name__ == "__main__":
    for name, sketch in SKETCHES.items():
        sketch.save(OUT, name)
