#!/usr/bin/env python3
"""Draws the type-panel sketches of the right cone windows (RightCone<i>.svg) and the
truncated right cone window (TruncatedCone<i>.svg) into shapes/cones_cylinders/sketches/.

Each is a side view, seen a little from above, of the cone the variant describes: the shell in
heavy lines, a few generators, the cut-away parts dashed, the axis as a chain line, and the
dimension lines with the marks of the variant, placed under the parameter boxes (in twips, the
panel being 2750 by 2750 twips)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sketch_svg import Sketch, out_folder  # noqa: E402

OUT = out_folder("cones_cylinders")
SE = 0.2
CE = math.sqrt(1 - SE * SE)
PI = math.pi


class Cone:
    """A right cone standing on its base circle (radius R, centre drawn at cx, by) with its apex
    at height Ha; a cut is a function from the plan angle to the distance from the apex."""

    def __init__(self, cx, by, R, Ha):
        self.cx, self.by, self.R, self.Ha = cx, by, R, Ha
        self.phi = math.atan(R / Ha)
        self.L = math.hypot(R, Ha)

    def p(self, X, Y, Z):
        return (self.cx + X, self.by - Z * CE - Y * SE)

    def at(self, t, d):
        s = math.sin(self.phi)
        return self.p(d * s * math.cos(t), d * s * math.sin(t), self.Ha - d * math.cos(self.phi))

    def plane(self, alpha, h):
        """The plane z = h - x tan(alpha) as a cut."""
        ta = math.tan(alpha)
        return lambda t: (self.Ha - h) / (math.cos(self.phi) - ta * math.sin(self.phi) * math.cos(t))

    def ridge(self, alphaA, alphaB, offset, h):
        """Two planes meeting on the line x = offset, z = h: A on the +X side, B on the -X side."""
        A = self.plane(alphaA, math.tan(alphaA) * offset + h)
        B = self.plane(alphaB, math.tan(alphaB) * offset + h)
        return lambda t: A(t) if self.at(t, A(t))[0] >= self.cx + offset else B(t)

    def trace(self, alpha, h):
        """Where the plane (alpha, h) meets the generators at plan angles 0 and pi (on screen)."""
        c = self.plane(alpha, h)
        return self.at(0, c(0)), self.at(PI, c(PI))

    def level(self, h):
        return self.plane(0, h)

    def base(self):
        return lambda t: self.L

    def rim(self, cut, front=True, back=True, n=180):
        out = []
        for part, lo, hi in (("back", 0, PI), ("front", PI, 2 * PI)):
            if (part == "front" and front) or (part == "back" and back):
                out.append([self.at(lo + (hi - lo) * i / n, cut(lo + (hi - lo) * i / n)) for i in range(n + 1)])
            else:
                out.append(None)
        return out

    def draw(self, sk, top, bottom, bottom_is_base, top_is_apex=False, gens=(220, 250, 290, 320)):
        # Cut-away parts first, so the shell draws over them.
        if not bottom_is_base:
            back, front = self.rim(self.base())
            sk.poly(back + front[1:], "hidden")
        for t in (0, PI):
            if not top_is_apex:
                sk.line(self.at(t, 0), self.at(t, top(t)), "hidden")
            if not bottom_is_base:
                sk.line(self.at(t, bottom(t)), self.at(t, self.L), "hidden")
        for g in gens:
            t = math.radians(g)
            sk.line(self.at(t, top(t)), self.at(t, bottom(t)), "gen")
        back, front = self.rim(bottom)
        sk.poly(back, "hidden")
        sk.poly(front, "outline")
        if not top_is_apex:
            back, front = self.rim(top)
            sk.poly(back + front[1:], "outline")
        for t in (0, PI):
            sk.line(self.at(t, top(t)), self.at(t, bottom(t)), "outline")

    def axis(self, sk, y_top, y_bottom):
        sk.line((self.cx, y_top), (self.cx, y_bottom), "axis")

    def apex(self):
        return self.p(0, 0, self.Ha)

    def on_axis(self, z):
        return self.p(0, 0, z)


def deg(a):
    return math.radians(a)


def angle_mark(sk, at, reach_x, slope_deg, toward, label_xy, label):
    """The angle between the horizontal through `at` and a plane trace through it, drawn on the
    side `toward` (+1 right, -1 left) with the arc reaching out to reach_x; slope_deg is the
    trace's angle above the horizontal going that way (negative: below)."""
    r = abs(reach_x - at[0])
    slope_deg = math.degrees(math.atan(math.tan(math.radians(slope_deg)) * CE))  # as drawn
    base = 0 if toward > 0 else 180
    end = base - slope_deg if toward > 0 else base + slope_deg
    sk.line(at, (at[0] + toward * (r + 80), at[1]), "dim")
    t = math.radians(end)
    sk.line(at, (at[0] + (r + 80) * math.cos(t), at[1] + (r + 80) * math.sin(t)), "trace")
    sk.arc(at, r, base, end)
    if label:
        sk.text(label_xy[0], label_xy[1], label)


def trace_line(sk, p, q, ext=300):
    dx, dy = q[0] - p[0], q[1] - p[1]
    l = math.hypot(dx, dy)
    ux, uy = dx / l, dy / l
    sk.line((p[0] - ext * ux, p[1] - ext * uy), (q[0] + ext * ux, q[1] + ext * uy), "trace")


# ---------------------------------------------------------------- right cone (level planes)
def right_cone(variant):
    sk = Sketch()
    c = Cone(1400, 2050, 650, 1800)
    h = 900
    top, bottom = c.level(h), c.base()
    apex = c.apex()
    c.axis(sk, apex[1] - 150, 2250)
    c.draw(sk, top, bottom, True)
    base_l, base_r = c.at(PI, c.L), c.at(0, c.L)
    top_l, top_r = c.at(PI, top(PI)), c.at(0, top(0))
    # D1 below, D2 above.
    sk.hdim(base_l[0], base_r[0], 2362, base_l, base_r)
    sk.text(990, 2325, "D1")
    sk.hdim(top_l[0], top_r[0], 852, top_l, top_r)
    sk.text(990, 815, "D2")
    if variant == 0:
        sk.vdim(2470, apex[1], base_r[1], apex, base_r)
        sk.text(2470, 985, "H1")
    elif variant == 1:
        sk.vdim(300, top_l[1], base_l[1], top_l, base_l)
        sk.text(470, 1430, "H1")
    else:
        r = 1612 - apex[1]
        a = math.degrees(math.atan2(base_r[0] - apex[0], base_r[1] - apex[1]))
        sk.arc(apex, r, 90 - a, 90 + a)
    return sk


# ---------------------------------------------------------------- truncated right cone
def base_diameter(sk, c, y, label_xy):
    """The base diameter D dimensioned at y below the cone, labelled at label_xy; returns the
    base's left and right ends."""
    base_l, base_r = c.at(PI, c.L), c.at(0, c.L)
    sk.hdim(base_l[0], base_r[0], y, base_l, base_r)
    sk.text(*label_xy, "D")
    return base_l, base_r


def ridge_traces(sk, c, cut, off, h):
    """The traces of two planes meeting in a ridge (or valley) `off` right of the axis at
    height h, out to where they leave the cone along the cut; returns the left end, the ridge
    and the right end."""
    ridge = c.p(off, 0, h)
    left = c.at(PI, cut(PI))
    right = c.at(0, cut(0))
    trace_line(sk, left, ridge, 330)
    trace_line(sk, ridge, right, 330)
    return left, ridge, right


def one_plane(sk, c, a, h, axis_end, d_y, d_label, h_label):
    """The cone c on its base cut by one top plane falling to the right at a through the axis
    at h (the first two types): the plane's trace, the base diameter D below and the cut's
    height h on the left. Returns the apex, the base's right end and the trace's left end."""
    top, bottom = c.plane(a, h), c.base()
    apex = c.apex()
    c.axis(sk, apex[1] - 150, axis_end)
    c.draw(sk, top, bottom, True)
    right, left = c.trace(a, h)
    trace_line(sk, left, right, 420)
    base_l, base_r = base_diameter(sk, c, d_y, d_label)
    mid = c.on_axis(h)
    sk.vdim(250, mid[1], base_l[1], mid, base_l)
    sk.text(*h_label, "h")
    return apex, base_r, left


def truncated(variant):
    sk = Sketch()
    if variant == 0:
        # One top plane falling to the right; the cone angle at the apex.
        apex, base_r, left = one_plane(sk, Cone(1390, 2050, 700, 1750), deg(28), 867, 2250, 2362, (930, 2325),
                                       (380, 1400))
        r = 1582 - apex[1]
        s = math.degrees(math.atan2(base_r[0] - apex[0], base_r[1] - apex[1]))
        sk.arc(apex, r, 90 - s, 90 + s)
        angle_mark(sk, left, 620, 28, -1, (310, 800), "a")
    elif variant == 1:
        # The same cut given by the apex height.
        apex, base_r, left = one_plane(sk, Cone(1400, 2080, 700, 1506), deg(28), 771, 2280, 2422, (920, 2385),
                                       (380, 1520))
        sk.vdim(2410, apex[1], base_r[1], apex, base_r)
        sk.text(2260, 1160, "H")
        angle_mark(sk, left, 620, 28, -1, (310, 920), "a")
    elif variant == 2:
        # A top plane falling to the right over a bottom plane rising to the right.
        c = Cone(1330, 2050, 600, 1755)
        a1, h1 = deg(25), 1283
        a2, h2 = deg(-22), 418
        top, bottom = c.plane(a1, h1), c.plane(a2, h2)
        apex = c.apex()
        c.axis(sk, apex[1] - 150, 2250)
        c.draw(sk, top, bottom, False)
        tr, tl = c.trace(a1, h1)
        trace_line(sk, tl, tr, 380)
        br, bl = c.trace(a2, h2)
        trace_line(sk, bl, br, 380)
        base_l, base_r = base_diameter(sk, c, 2362, (870, 2325))
        sk.vdim(110, apex[1], base_l[1], apex, base_l)
        sk.text(620, 650, "H")
        m1 = c.on_axis(h1)
        sk.vdim(430, m1[1], base_l[1], m1, base_l)
        sk.text(560, 1330, "h1")
        m2 = c.on_axis(h2)
        zero = c.on_axis(0)
        sk.vdim(1870, m2[1], zero[1], m2, zero, outside=(False, True))
        sk.text(2040, 1715, "h2")
        angle_mark(sk, tr, 2170, -25, 1, (2470, 860), "a1")
        angle_mark(sk, br, 2190, 22, 1, (2470, 1450), "a2")
    elif variant == 3:
        # A ridge right of the axis: the left plane rising to it, the right plane falling away.
        c = Cone(1420, 2080, 650, 1786)
        h, off = 894, 120
        a1, a2 = deg(25), deg(30)
        top = c.ridge(a2, -a1, off, h)
        bottom = c.base()
        apex = c.apex()
        c.axis(sk, apex[1] - 150, 2280)
        c.draw(sk, top, bottom, True)
        left, ridge, right = ridge_traces(sk, c, top, off, h)
        base_l, base_r = base_diameter(sk, c, 2422, (1000, 2385))
        sk.vdim(250, ridge[1], base_l[1], ridge, base_l)
        sk.text(380, 1460, "h")
        sk.vdim(2470, apex[1], base_r[1], apex, base_r)
        sk.text(2330, 560, "H")
        sk.hdim(c.cx, ridge[0], 202, (c.cx, apex[1] - 150), ridge, outside=True, reach=(1220, None))
        angle_mark(sk, left, 560, -25, -1, (670, 1100), "a1")
        angle_mark(sk, right, 2240, -30, 1, (2230, 1040), "a2")
    else:
        # A level top over a valley right of the axis.
        c = Cone(1450, 2080, 650, 2000)
        h1, h2, off = 1306, 250, 120
        a1, a2 = deg(15), deg(25)
        top = c.level(h1)
        bottom = c.ridge(-a2, a1, off, h2)
        apex = c.apex()
        c.axis(sk, apex[1] - 100, 2280)
        c.draw(sk, top, bottom, False)
        left, valley, right = ridge_traces(sk, c, bottom, off, h2)
        base_l, base_r = base_diameter(sk, c, 2422, (1170, 2385))
        top_l, top_r = c.at(PI, top(PI)), c.at(0, top(0))
        sk.hdim(top_l[0], top_r[0], 350, top_l, top_r, outside=True)
        sk.text(1050, 250, "d")
        sk.vdim(250, top_l[1], base_l[1], top_l, base_l)
        sk.text(380, 980, "h1")
        zero = c.on_axis(0)
        sk.vdim(1100, valley[1], zero[1], valley, zero, outside=(True, True))
        sk.text(860, 1800, "h2")
        sk.hdim(c.cx, valley[0], 1102, None, valley, outside=True, reach=(None, 1980))
        angle_mark(sk, left, 500, 15, -1, (560, 1560), "a1")
        angle_mark(sk, right, 2450, 25, 1, (2560, 1500), "a2")
    return sk


def main():
    for i in range(3):
        right_cone(i).save(OUT, "RightCone%d" % i)
    for i in range(5):
        truncated(i).save(OUT, "TruncatedCone%d" % i)


if __name__ == "__main__":
    main()
