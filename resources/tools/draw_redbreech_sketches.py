#!/usr/bin/env python3
"""Draws the type-panel sketches of the reducing breech window (BreechReducing<i>.svg) into
shapes/breeches/sketches/.

Each is a front view: the trunk hanging straight down from the joint point, the two cone legs
rising to the left and right, drawn by the breech's own construction (all three pieces tangent
to one sphere about the joint point), with the joint seams, the centre lines as chain lines and
the dimensions: the pipe diameter under the trunk, the main pipe length on the right, the
branch length along the left leg, the cone diameter across the left leg's end (and the right
one's in Type 3) and the angles over the top. Each dimension's label stands where the window
puts the box that holds it (in twips, the panel being 2750 by 2750 twips)."""
import math
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "shapes", "breeches", "sketches")

STYLE = {
    "outline": 'stroke="#000000" stroke-width="20"',
    "seam": 'stroke="#000000" stroke-width="12"',
    "axis": 'stroke="#b02020" stroke-width="10" stroke-dasharray="160,40,30,40"',
    "dim": 'stroke="#0038a8" stroke-width="10"',
}
BOX_W, BOX_H = 500, 285
O_SKETCH = (1390, 1300)  # the joint point on the panel
RP = 200                 # the trunk's radius on the sketch
PIPE = 850               # joint level to the trunk's open end
BRANCH = 850             # joint point to a leg's end


def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def to_panel(p):
    """A point of the construction (y up, O at the origin) on the panel (y down)."""
    return (O_SKETCH[0] + p[0], O_SKETCH[1] - p[1])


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


class Sketch:
    def __init__(self):
        self.items = []

    def line(self, p, q, kind):
        p, q = to_panel(p), to_panel(q)
        self.items.append('<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>' % (f(p[0]), f(p[1]), f(q[0]), f(q[1]), STYLE[kind]))

    def poly(self, pts, kind, closed=False):
        pts = [to_panel(p) for p in pts]
        s = " ".join("%s,%s" % (f(x), f(y)) for x, y in pts)
        tag = "polygon" if closed else "polyline"
        self.items.append('<%s points="%s" fill="none" %s stroke-linejoin="round"/>' % (tag, s, STYLE[kind]))

    def arrow(self, tip, towards):
        tip, towards = to_panel(tip), to_panel(towards)
        dx, dy = tip[0] - towards[0], tip[1] - towards[1]
        l = math.hypot(dx, dy)
        ux, uy = dx / l, dy / l
        bx, by = tip[0] - 100 * ux, tip[1] - 100 * uy
        pts = [tip, (bx - 30 * uy, by + 30 * ux), (bx + 30 * uy, by - 30 * ux)]
        self.items.append('<polygon points="%s" fill="#0038a8"/>' % " ".join("%s,%s" % (f(x), f(y)) for x, y in pts))

    def dimension(self, p, q):
        """A dimension line from p to q with arrows at both ends."""
        self.line(p, q, "dim")
        self.arrow(p, q)
        self.arrow(q, p)

    def label(self, box, s, reach=None):
        """The dimension's label where its box stands; with a point of the dimension, a leader
        from it to the box's nearer edge when the box stands away from it."""
        cx, cy = box[0] + BOX_W / 2, box[1] + BOX_H / 2
        if reach is not None:
            r = to_panel(reach)
            if math.hypot(cx - r[0], cy - r[1]) > 260:
                tx = min(max(r[0], box[0]), box[0] + BOX_W)
                ty = min(max(r[1], box[1]), box[1] + BOX_H)
                self.items.append('<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>' % (f(r[0]), f(r[1]), f(tx), f(ty), STYLE["dim"]))
        self.items.append('<text x="%s" y="%s" font-family="Arial" font-size="165" fill="#00007f" '
                          'text-anchor="middle">%s</text>' % (f(cx), f(cy + 55), s))

    def svg(self):
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="2750" height="2750" viewBox="0 0 2750 2750">\n'
                '<rect x="0" y="0" width="2750" height="2750" fill="#ffffff"/>\n' + "\n".join(self.items) + "\n</svg>\n")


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
    s.dimension((-RP, y), (RP, y))
    s.label(d_box, "D")

    # The main pipe length on the right, from the joint level to the open end.
    h_box = boxes[2]
    x = h_box[0] + BOX_W / 2 - O_SKETCH[0]
    s.line((60, 0), (x + 60, 0), "dim")
    s.line((RP + 40, -PIPE), (x + 60, -PIPE), "dim")
    s.dimension((x, 0), (x, -PIPE))
    s.label(h_box, "H")

    # The branch length along the left leg, on its outer side.
    l_box = boxes[3]
    off = RP + 260
    p, q = polar((0, 0), axis_a + 90, off), polar(end_a, axis_a + 90, off)
    s.line((0, 0), polar((0, 0), axis_a + 90, off + 60), "dim")
    s.line(polar(end_a, axis_a + 90, rc_a + 40), polar(end_a, axis_a + 90, off + 60), "dim")
    s.dimension(p, q)
    s.label(l_box, "L", reach=polar(p, axis_a, BRANCH * 0.35))

    # The cone diameters across the legs' ends, beyond them.
    def across(rims, axis, box, name):
        a, b = polar(rims[0], axis, 170), polar(rims[1], axis, 170)
        for r, e in ((rims[0], a), (rims[1], b)):
            s.line(polar(r, axis, 40), polar(e, axis, 60), "dim")
        s.dimension(a, b)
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

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, sketch in SKETCHES.items():
        with open(os.path.join(OUT, name + ".svg"), "w", newline="\n") as out:
            out.write(sketch.svg())
