#!/usr/bin/env python3
"""Draws the type-panel sketches of the breech window (Breech<i>.svg, three to five pipes) into
shapes/breeches/sketches/.

Each is a front view of the breech: the pipes in heavy lines meeting on their mitres at the
joint point, lettered A, B, C... counterclockwise with A hanging straight down; the axes as
chain lines; arcs with arrows from each pipe to the next, starting at A; the length of pipe A
from the joint level to its open end on the left and its diameter under it. Each dimension's
label stands where the window puts the box that holds it (in twips, the panel being 2750 by
2750 twips)."""
import math
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "shapes", "breeches", "sketches")

STYLE = {
    "outline": 'stroke="#000000" stroke-width="20"',
    "mitre": 'stroke="#000000" stroke-width="14"',
    "axis": 'stroke="#b02020" stroke-width="10" stroke-dasharray="160,40,30,40"',
    "dim": 'stroke="#0038a8" stroke-width="10"',
}
BOX_W, BOX_H = 500, 285
R = 170       # half the pipe's width on the sketch
LENGTH = 900  # joint point to open end


def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


class Sketch:
    def __init__(self):
        self.items = []

    def line(self, p, q, kind):
        self.items.append('<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>' % (f(p[0]), f(p[1]), f(q[0]), f(q[1]), STYLE[kind]))

    def poly(self, pts, kind):
        s = " ".join("%s,%s" % (f(x), f(y)) for x, y in pts)
        self.items.append('<polyline points="%s" fill="none" %s stroke-linejoin="round"/>' % (s, STYLE[kind]))

    def arrow(self, tip, towards):
        dx, dy = tip[0] - towards[0], tip[1] - towards[1]
        l = math.hypot(dx, dy)
        ux, uy = dx / l, dy / l
        bx, by = tip[0] - 100 * ux, tip[1] - 100 * uy
        pts = [tip, (bx - 30 * uy, by + 30 * ux), (bx + 30 * uy, by - 30 * ux)]
        self.items.append('<polygon points="%s" fill="#0038a8"/>' % " ".join("%s,%s" % (f(x), f(y)) for x, y in pts))

    def text(self, x, y, s, size=165, colour="#00007f"):
        self.items.append('<text x="%s" y="%s" font-family="Arial" font-size="%d" fill="%s" '
                          'text-anchor="middle">%s</text>' % (f(x), f(y), size, colour, s))

    def label(self, box, s):
        """The dimension's label where its box stands, over the box's middle."""
        self.text(box[0] + BOX_W / 2, box[1] + BOX_H / 2 + 55, s)

    def svg(self):
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="2750" height="2750" viewBox="0 0 2750 2750">\n'
                '<rect x="0" y="0" width="2750" height="2750" fill="#ffffff"/>\n' + "\n".join(self.items) + "\n</svg>\n")


def at(j, deg, d):
    """The point d from j in the direction deg (counterclockwise from +x, the sketch's y down)."""
    a = math.radians(deg)
    return (j[0] + d * math.cos(a), j[1] - d * math.sin(a))


def offset(p, deg, d):
    return at(p, deg + 90, d)


def breech(joint, directions, boxes):
    """directions: the pipes' axis directions in degrees, A first, counterclockwise; boxes: the
    places of the diameter, length and angle boxes."""
    s = Sketch()
    n = len(directions)
    angles = [((directions[(k + 1) % n] - directions[k]) % 360) for k in range(n)]
    corners = []
    for k in range(n):
        # The corner where pipe k's side towards pipe k+1 meets that pipe's side on the mitre.
        t = R / math.tan(math.radians(angles[k] / 2))
        corners.append(offset(at(joint, directions[k], t), directions[k], R))
    for k in range(n):
        d = directions[k]
        end = at(joint, d, LENGTH)
        previous = corners[k - 1]
        s.poly([previous, offset(end, d, -R), offset(end, d, R), corners[k]], "outline")
        s.line(joint, corners[k], "mitre")
        s.line(joint, at(joint, d, LENGTH + 150), "axis")
        s.text(*at(joint, d, LENGTH + 260), chr(ord("A") + k), size=190, colour="#000000")
    # The angles from each pipe to the next, but the closing one, which the program computes.
    for k in range(n - 1):
        rho = 430 + 60 * (k % 2)
        a0, a1 = directions[k], directions[k] + angles[k]
        pts = [at(joint, a0 + (a1 - a0) * i / 40, rho) for i in range(41)]
        s.poly(pts, "dim")
        s.arrow(pts[0], pts[2])
        s.arrow(pts[-1], pts[-3])
        box = boxes[2 + k]
        mid = at(joint, (a0 + a1) / 2, rho)
        centre = (box[0] + BOX_W / 2, box[1] + BOX_H / 2)
        if math.hypot(centre[0] - mid[0], centre[1] - mid[1]) > 260:
            # A leader from the arc to its box's nearer edge.
            tx = min(max(mid[0], box[0]), box[0] + BOX_W)
            ty = min(max(mid[1], box[1]), box[1] + BOX_H)
            s.line(mid, (tx, ty), "dim")
        s.label(box, "A%d" % (k + 1))
    # Pipe A's length, on the left, from the joint level to its open end.
    a_end = at(joint, directions[0], LENGTH)
    length_box = boxes[1]
    x = length_box[0] + BOX_W / 2
    s.line((joint[0] - R - 40, joint[1]), (x - 60, joint[1]), "dim")
    s.line((a_end[0] - R - 40, a_end[1]), (x - 60, a_end[1]), "dim")
    s.line((x, joint[1]), (x, length_box[1]), "dim")
    s.line((x, length_box[1] + BOX_H), (x, a_end[1]), "dim")
    s.arrow((x, joint[1]), (x, joint[1] + 1))
    s.arrow((x, a_end[1]), (x, a_end[1] - 1))
    s.label(length_box, "L")
    # Pipe A's diameter, under its open end, reaching left to its box.
    d_box = boxes[0]
    y = d_box[1] + BOX_H / 2
    left, right = a_end[0] - R, a_end[0] + R
    for xe in (left, right):
        s.line((xe, a_end[1] + 40), (xe, y + 60), "dim")
    s.line((d_box[0] + BOX_W, y), (right, y), "dim")
    s.arrow((left, y), (left + 1, y))
    s.arrow((right, y), (right - 1, y))
    s.label(d_box, "D")
    return s


SKETCHES = {
    "Breech0": breech((1390, 1350), [270, 30, 150],
                      [(300, 2400), (120, 1620), (1800, 1740), (1140, 120)]),
    "Breech1": breech((1390, 1400), [270, 320, 45, 125],
                      [(300, 2400), (120, 1620), (1500, 2160), (1980, 1200), (1200, 120)]),
    "Breech2": breech((1390, 1400), [270, 315, 40, 85, 135],
                      [(300, 2400), (120, 1620), (1500, 2160), (1980, 1260), (1620, 300), (660, 0)]),
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, sketch in SKETCHES.items():
        with open(os.path.join(OUT, name + ".svg"), "w", newline="\n") as out:
            out.write(sketch.svg())
