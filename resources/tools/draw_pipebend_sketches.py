#!/usr/bin/env python3
"""Draws the type-panel sketch of the pipe-to-bend window (PipeToBend0.svg) into
shapes/bends/sketches/.

A side view: the bend's axis of curvature at the lower left with its vertical centre line, the
twelve-joint bend rising from its base section along the bottom and curving over to the left,
and the pipe entering it from the right, its cut on the bend hidden behind the bend's near side.
The dimension lines lie under the parameter boxes (in twips, the panel being 2750 by 2750)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sketch_svg import Sketch, out_folder  # noqa: E402

OUT = out_folder("bends")

A = (100.0, 2120.0)  # the axis of curvature, seen end on; the base line is level with it
RC = 1110.0          # the bend's centre-line radius
RB = 340.0           # the bend's tube radius
RP = 150.0           # the pipe's radius
H = 830.0            # the pipe's axis above the base line
END = 2300.0         # the pipe's free end
JOINTS = 12


def at(phi, rho):
    """The point rho from the axis at the turn phi (radians, 0 to the right, turning up)."""
    return (A[0] + rho * math.cos(phi), A[1] - rho * math.sin(phi))


def cut_x(y, z):
    """Where the pipe's generator at (y, z) meets the bend's outer half (x from the axis)."""
    rho = RC + math.sqrt(RB * RB - y * y)
    return math.sqrt(rho * rho - z * z) if rho > z else 0.0


def pipe_to_bend():
    sk = Sketch()
    quarter = math.pi / 2
    # The bend: its outer and inner sides, the base section and the end section, and its joints.
    for rho in (RC + RB, RC - RB):
        sk.poly([at(quarter * i / 90, rho) for i in range(91)], "outline")
    sk.line(at(0, RC - RB), at(0, RC + RB), "outline")
    sk.line(at(quarter, RC - RB), at(quarter, RC + RB), "outline")
    a = quarter / JOINTS / 2
    for k in range(JOINTS):
        phi = a + 2 * a * k
        sk.line(at(phi, RC - RB), at(phi, RC + RB), "gen")
    # The centre lines: the bend's, its axis of curvature's and the pipe's.
    pts = [at(quarter * i / 40, RC) for i in range(41)]
    sk.items.append('<polyline points="%s" fill="none" stroke="#b02020" stroke-width="10" '
                    'stroke-dasharray="160,40,30,40"/>' % " ".join("%.1f,%.1f" % p for p in pts))
    sk.line((A[0], A[1] + 80), (A[0], 40), "axis")
    axis_y = A[1] - H
    # The pipe: its top and bottom end on the bend's outside; its cut lies behind the bend's side.
    top, bottom = axis_y - RP, axis_y + RP
    sk.line((A[0] + cut_x(0, H + RP), top), (END, top), "outline")
    sk.line((A[0] + cut_x(0, H - RP), bottom), (END, bottom), "outline")
    sk.line((END, top), (END, bottom), "outline")
    ring = [(RP * math.cos(t), H + RP * math.sin(t)) for t in (-quarter + math.pi * i / 60 for i in range(61))]
    sk.poly([(A[0] + cut_x(y, z), A[1] - z) for y, z in ring], "hidden")
    for f in (-0.6, 0.6):
        z = H + f * RP
        sk.line((A[0] + cut_x(RP * math.sqrt(1 - f * f), z), A[1] - z), (END, A[1] - z), "gen")
    sk.line((A[0] + cut_x(0, H) - 120, axis_y), (END + 120, axis_y), "axis")

    # Pipe length: along the top, from the axis of curvature to the free end, over its box.
    sk.hdim(A[0], END, 100)
    sk.line((END, top - 40), (END, 40), "dim")
    # Pipe diameter: at the free end, its box above it.
    sk.vdim(2410, top, bottom, (END, top), (END, bottom))
    sk.line((2410, top), (2410, 1125), "dim")
    # Pipe centre height: from the base line to the pipe's axis, left of its box.
    sk.vdim(1810, axis_y, A[1])
    sk.line(at(0, RC + RB), (1870, A[1]), "dim")
    # Bend diameter: across the base section, over its box.
    e0, e1 = at(0, RC - RB), at(0, RC + RB)
    sk.hdim(e0[0], e1[0], 2200, e0, e1)
    # Bend centre-line radius: from the axis to the centre line, under its box.
    tip = at(math.radians(20), RC)
    sk.line(A, tip, "dim")
    sk.arrow(tip, A)
    return sk


def main():
    pipe_to_bend().save(OUT, "PipeToBend0")


if __name__ == "__main__":
    main()
