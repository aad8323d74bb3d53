#!/usr/bin/env python3
"""Draws the type-panel sketches of the cone-to-pipe and pipe-to-cone elbow windows
(ConeToPipe<i>.svg, PipeToCone<i>.svg) into shapes/elbows/sketches/.

Each is the elevation of the elbow in its plane of symmetry, worked out as the program builds
it (the cone tangent to the sphere of the pipe's radius about the crossing of the centre lines,
one joint plane through the two crossings of the outlines), the upright leg below, with the
dimension lines of the type's boxes (the panel is 2750 by 2750 twips)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sketch_svg import Sketch, out_folder  # noqa: E402

OUT = out_folder("elbows")


def elevation(R, r, L1, L2, A, pipe_to_cone):
    """The outline points in the model's (x, z): the cone's free-end corners and joint points,
    the pipe's joint points and free-end corners, the crossing point and both free-end centres."""
    phi = math.atan(R / L1) + math.acos(r / math.hypot(R, L1)) - math.pi / 2
    H = R / math.tan(phi)
    S = math.sin(A) * ((H - L1) - r / math.sin(A)) / math.sin(math.pi - (A + phi))
    d = math.cos(math.pi / 2 - A + (A - phi) / 2) * r / math.sin((A - phi) / 2)
    t = d / math.sin(phi) - S
    c = math.atan(math.cos(phi) * t / (2 * d - math.sin(phi) * t))
    hc = H - (d / math.tan(phi) - math.tan(c) * d)

    def joint(side):  # the cone's outline x = side*(H - z) tan(phi) on z = hc + x tan(c)
        k = side * math.tan(phi)
        z = (hc + k * H * math.tan(c)) / (1 + k * math.tan(c))
        return (side * (H - z) * math.tan(phi), z)

    C = (0.0, L1)
    u = (-math.sin(A), -math.cos(A))
    E = (C[0] + L2 * u[0], C[1] + L2 * u[1])
    n = (u[1], -u[0])
    ends = []
    for P in (joint(-1), joint(1)):
        w = (P[0] - E[0]) * n[0] + (P[1] - E[1]) * n[1]
        ends.append((E[0] + w * n[0], E[1] + w * n[1]))
    pts = {"cone": [(-R, 0.0), joint(-1), joint(1), (R, 0.0)], "pipe": [joint(-1), ends[0], ends[1], joint(1)],
           "C": C, "E": E, "B": (0.0, 0.0)}
    if pipe_to_cone:  # the whole turned about the crossing point by A
        def turn(p):
            dx, dz = p[0] - C[0], p[1] - C[1]
            return (C[0] + dx * math.cos(A) - dz * math.sin(A), C[1] + dx * math.sin(A) + dz * math.cos(A))
        pts = {k: ([turn(p) for p in v] if isinstance(v, list) else turn(v)) for k, v in pts.items()}
    return pts


class Panel:
    def __init__(self, scale, ox, oy):
        self.s, self.ox, self.oy = scale, ox, oy

    def __call__(self, p):
        return (self.ox + self.s * p[0], self.oy - self.s * p[1])


def along(p, q, k):
    return (p[0] + k * (q[0] - p[0]), p[1] + k * (q[1] - p[1]))


def draw(R, r, L1, L2, deg, pipe_to_cone, scale, ox, oy, dims, fixed):
    sk = Sketch()
    A = math.radians(deg) * (-1 if pipe_to_cone else 1)
    g = elevation(R, r, L1, L2, A, pipe_to_cone)
    P = Panel(scale, ox, oy)
    cone = [P(p) for p in g["cone"]]
    pipe = [P(p) for p in g["pipe"]]
    sk.poly(cone, "outline")
    sk.line(cone[0], cone[3], "outline")
    sk.poly(pipe, "outline")
    sk.line(pipe[0], pipe[3], "outline")
    C, E = P(g["C"]), P(g["E"])
    # The two centre lines, a little past each free end.
    coneEnd = P(g["B"])
    for a, b in ((C, along(C, coneEnd, 1.08)), (C, along(C, E, 1.08))):
        sk.line(a, b, "axis")
    dims(sk, P, g, C, E, cone, pipe)
    if not fixed:
        # The included angle between the centre lines, about the crossing point.
        a0 = math.degrees(math.atan2(coneEnd[1] - C[1], coneEnd[0] - C[0]))
        a1 = math.degrees(math.atan2(E[1] - C[1], E[0] - C[0]))
        if a1 - a0 > 180:
            a1 -= 360
        if a0 - a1 > 180:
            a1 += 360
        sk.arc(C, 260, a0, a1)
    return sk


def across(sk, p, q, off, outward):
    """A dimension across the end p-q, set off by `off` along `outward`."""
    l = math.hypot(outward[0], outward[1])
    o = (outward[0] / l * off, outward[1] / l * off)
    a, b = (p[0] + o[0], p[1] + o[1]), (q[0] + o[0], q[1] + o[1])
    for s, t in ((p, a), (q, b)):
        sk.line(along(s, t, 0.1), along(s, t, 1.15), "dim")
    sk.line(a, b, "dim")
    sk.arrow(a, b)
    sk.arrow(b, a)


def upwards(dx, dy):
    """The side of the direction (dx, dy) that faces the top of the panel."""
    return (dy, -dx) if -dx < 0 else (-dy, dx)


def cone_to_pipe(fixed):
    def dims(sk, P, g, C, E, cone, pipe):
        across(sk, cone[0], cone[3], 170, (0, 1))                 # cone diameter, below
        across(sk, pipe[1], pipe[2], 180, (E[0] - C[0], E[1] - C[1]))  # pipe diameter, at its end
        x = cone[3][0] + 200                                      # length 1, on the right
        sk.vdim(x, C[1], cone[3][1], (C[0], C[1]), cone[3])
        y = 620                                                   # length 2, above
        if fixed:
            sk.hdim(E[0], C[0], y, E, C)
        else:
            across(sk, C, E, 420, upwards(E[0] - C[0], E[1] - C[1]))
    if fixed:
        return draw(100, 40, 150, 200, 90, False, 5.0, 1620, 2100, dims, True)
    return draw(100, 40, 150, 200, 120, False, 4.6, 1560, 2100, dims, False)


def pipe_to_cone(fixed):
    def dims(sk, P, g, C, E, cone, pipe):
        # Pipe diameter below its free end, cone diameter at the cone's end, length 2 (the
        # pipe leg) on the right, length 1 (the cone leg) above.
        across(sk, pipe[1], pipe[2], 170, (0, 1))
        coneEnd = P(g["B"])
        across(sk, cone[0], cone[3], 180, (coneEnd[0] - C[0], coneEnd[1] - C[1]))
        x = max(pipe[1][0], pipe[2][0]) + 260
        sk.vdim(x, C[1], E[1], (C[0], C[1]), (max(pipe[1][0], pipe[2][0]), E[1]))
        if fixed:
            sk.hdim(coneEnd[0], C[0], 560, coneEnd, C)
        else:
            across(sk, C, coneEnd, 420, upwards(coneEnd[0] - C[0], coneEnd[1] - C[1]))
    if fixed:
        return draw(30, 60, 150, 200, 90, True, 4.5, 1700, 1725, dims, True)
    return draw(30, 60, 150, 200, 120, True, 4.5, 1700, 1725, dims, False)


def main():
    for name, make in (("ConeToPipe", cone_to_pipe), ("PipeToCone", pipe_to_cone)):
        for i, fixed in enumerate((True, False)):
            make(fixed).save(OUT, "%s%d" % (name, i))


if __name__ == "__main__":
    main()
