#!/usr/bin/env python3
"""Draws the type-panel sketches of the segmented bend window (SegBendParallel<i>.svg) into
shapes/bends/sketches/.

Each is a side view of a lobster-back bend: the pieces in heavy lines with their joints, the
centre line as a chain line about the bend axis, and the dimension lines under the parameter
boxes (in twips, the panel being 2750 by 2750 twips). Type 1 is a 90-degree bend of four
pieces, type 2 a bend of 60 degrees of three."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sketch_svg import Sketch, out_folder  # noqa: E402

OUT = out_folder("bends")

C = (700.0, 1860.0)  # the bend axis, seen end on
RB = 1560.0          # bend radius: the angle's box stands inside the bend
R = 240.0            # tube radius


def u(phi):
    """The radial direction at the turn phi (radians) on the page: 0 to the right, turning up."""
    return (math.cos(phi), -math.sin(phi))


def v(phi):
    """The direction along a piece turned by phi: up the page at 0, turning left."""
    return (-math.sin(phi), -math.cos(phi))


def at(phi, rho, t):
    return (C[0] + rho * u(phi)[0] + t * v(phi)[0], C[1] + rho * u(phi)[1] + t * v(phi)[1])


def bend(sk, pieces, angle, l1, l2):
    """Draws the bend of `pieces` pieces through `angle` degrees and returns the points the
    dimensions need."""
    n = pieces - 1
    A = math.radians(angle)
    a = A / n / 2
    for k in range(pieces):
        phi = k * 2 * a
        edges = []
        for rho in (RB + R, RB - R):
            lo = -l1 if k == 0 else rho * math.tan(-a)
            hi = l2 if k == n else rho * math.tan(a)
            edges.append((at(phi, rho, lo), at(phi, rho, hi)))
        (o0, o1), (i0, i1) = edges
        sk.poly([o0, o1, i1, i0, o0], "outline")
        # A fold line or two along each piece.
        for f in (0.45, -0.45):
            rho = RB + f * R
            lo = -l1 if k == 0 else rho * math.tan(-a)
            hi = l2 if k == n else rho * math.tan(a)
            sk.line(at(phi, rho, lo), at(phi, rho, hi), "gen")
    # The centre line: the straight ends and the arc about the bend axis.
    sk.line(at(0, RB, -l1 - 60), at(0, RB, 0), "axis")
    sk.line(at(A, RB, 0), at(A, RB, l2 + 60), "axis")
    pts = [at(A * i / 40, RB, 0) for i in range(41)]
    sk.items.append('<polyline points="%s" fill="none" stroke="#b02020" stroke-width="10" '
                    'stroke-dasharray="160,40,30,40"/>' % " ".join("%.1f,%.1f" % p for p in pts))
    return A


def segmented(i):
    sk = Sketch()
    angle = 90 if i == 0 else 60
    l1, l2 = 350.0, 450.0
    A = bend(sk, 4 if i == 0 else 3, angle, l1, l2)

    # Diameter: across the inlet's end, over its box.
    e0, e1 = at(0, RB - R, -l1), at(0, RB + R, -l1)
    sk.hdim(e0[0], e1[0], 2240, e0, e1)
    lengths_radius_angle(sk, A, angle, l1, l2)
    return sk


def lengths_radius_angle(sk, A, angle, l1, l2):
    """The dimensions every side view of the bend (round or oval) shows alike, over the boxes
    both windows place alike."""
    # Length 1: beside the inlet, from its end to the start of the bend, right of its box.
    inner = C[0] + RB - R
    sk.vdim(1580, C[1], C[1] + l1)
    for y in (C[1], C[1] + l1):
        sk.line((inner - 40, y), (1520, y), "dim")
    # Length 2: along the outlet, on its inner side, above its box.
    sk.dim(at(A, RB - R - 140, 0), at(A, RB - R - 140, l2))
    for t in (0, l2):
        sk.line(at(A, RB - R - 40, t), at(A, RB - R - 200, t), "dim")
    # Bend radius: from the axis to the centre line, with a leader to its box.
    tip = at(math.radians(angle * 2 / 3), RB, 0)
    sk.line(C, tip, "dim")
    sk.arrow(tip, C)
    sk.line(tip, (1880, 220), "dim")
    # Bend angle: between the radii to the two straight ends, its box on the arc.
    sk.line(C, at(0, RB - R - 60, 0), "dim")
    sk.line(C, at(A, RB - R - 60, 0), "dim")
    sk.arc(C, 900, -angle, 0)


def main():
    for i in range(2):
        segmented(i).save(OUT, "SegBendParallel%d" % i)


if __name__ == "__main__":
    main()
