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

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sketch_svg import BOX_H, BOX_W, STYLE, Sketch as PanelSketch, out_folder  # noqa: E402

OUT = out_folder("breeches")
R = 170       # half the pipe's width on the sketch
LENGTH = 900  # joint point to open end


class Sketch(PanelSketch):
    def __init__(self):
        super().__init__(dict(STYLE, mitre='stroke="#000000" stroke-width="14"'))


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
        # A leader from the arc to its box where the box stands away.
        s.label(boxes[2 + k], "A%d" % (k + 1), reach=at(joint, (a0 + a1) / 2, rho))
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
    for name, sketch in SKETCHES.items():
        sketch.save(OUT, name)
