#!/usr/bin/env python3
"""Draws the type-panel sketches of the branch window into shapes/branches/sketches/:
Branch90Trunk, Branch90Branch (square branch), BranchAngleTrunk, BranchAngleBranch (sloping
branch), each a side view with the piece to be developed in full lines and the other dashed, and
Branch90Offset, BranchAngleOffset, the end views with the offset between the centre lines.

Coordinates are twips on the 2750 x 2750 panel; the dimension lines run under the parameter
boxes the window places there."""
import math
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "shapes", "branches", "sketches")

STYLE = {
    "solid": 'stroke="#000000" stroke-width="20"',
    "dashed": 'stroke="#606060" stroke-width="10" stroke-dasharray="60,40"',
    "axis": 'stroke="#b02020" stroke-width="10" stroke-dasharray="160,40,30,40"',
    "dim": 'stroke="#0038a8" stroke-width="10"',
}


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

    def circle(self, c, r, kind):
        self.items.append('<circle cx="%s" cy="%s" r="%s" fill="none" %s/>' % (f(c[0]), f(c[1]), f(r), STYLE[kind]))

    def arrow(self, tip, towards):
        dx, dy = tip[0] - towards[0], tip[1] - towards[1]
        l = math.hypot(dx, dy)
        ux, uy = dx / l, dy / l
        bx, by = tip[0] - 100 * ux, tip[1] - 100 * uy
        pts = [tip, (bx - 30 * uy, by + 30 * ux), (bx + 30 * uy, by - 30 * ux)]
        self.items.append('<polygon points="%s" fill="#0038a8"/>' % " ".join("%s,%s" % (f(x), f(y)) for x, y in pts))

    def dim(self, p, q):
        """A dimension line between p and q with arrow heads at both ends."""
        self.line(p, q, "dim")
        self.arrow(p, q)
        self.arrow(q, p)

    def save(self, name):
        with open(os.path.join(OUT, name + ".svg"), "w") as out:
            out.write('<svg xmlns="http://www.w3.org/2000/svg" width="2750" height="2750" viewBox="0 0 2750 2750">\n')
            for item in self.items:
                out.write("  " + item + "\n")
            out.write("</svg>\n")


# The trunk: axis x = AX, outline from TOP to BOTTOM, radius R; the branch radius r.
AX, R, TOP, BOTTOM, r = 1200, 300, 380, 2150, 180


def trunk(s, kind):
    s.line((AX - R, TOP), (AX - R, BOTTOM), kind)
    s.line((AX + R, TOP), (AX + R, BOTTOM), kind)
    s.line((AX - R, TOP), (AX + R, TOP), kind)
    s.line((AX - R, BOTTOM), (AX + R, BOTTOM), kind)
    s.line((AX, TOP - 120), (AX, BOTTOM + 120), "axis")
    # Trunk length and diameter.
    s.line((AX - R - 40, TOP), (170, TOP), "dim")
    s.line((AX - R - 40, BOTTOM), (170, BOTTOM), "dim")
    s.dim((250, TOP), (250, BOTTOM))


def intersection(a, cy):
    """The side view of the meeting curve of a branch at angle a (from the trunk axis, below the
    crossing) whose axis crosses the trunk axis at height cy."""
    pts = []
    cot = math.tan(math.pi / 2 - a)
    for k in range(0, 73):
        t = 2 * math.pi * k / 72
        y = r * math.sin(t)
        x = math.sqrt(R * R - y * y)
        z = cot * (R - x) + r * math.cos(t) / math.sin(a) - R * cot
        pts.append((AX + x, cy - z))
    return pts


def square(branch_solid):
    s = Sketch()
    cy, end = 1300, 2150
    tk, bk = ("dashed", "solid") if branch_solid else ("solid", "dashed")
    trunk(s, tk)
    s.poly(intersection(math.pi / 2, cy)[:37], bk)
    s.line((AX + R, cy - r), (end, cy - r), bk)
    s.line((AX + R, cy + r), (end, cy + r), bk)
    s.line((end, cy - r), (end, cy + r), bk)
    s.line((AX + R - 100, cy), (end + 120, cy), "axis")
    # Branch diameter at the end, branch length from the trunk axis, distance to the axis.
    s.dim((2400, cy - r), (2400, cy + r))
    s.line((end + 40, cy - r), (2480, cy - r), "dim")
    s.line((end + 40, cy + r), (2480, cy + r), "dim")
    s.line((end, cy - r - 40), (end, 180), "dim")
    s.line((AX, TOP - 140), (AX, 180), "dim")
    s.dim((AX, 260), (end, 260))
    s.line((AX - R - 40, cy), (570, cy), "dim")
    s.dim((650, cy), (650, BOTTOM))
    # Trunk diameter below.
    s.line((AX - R, BOTTOM + 40), (AX - R, 2460), "dim")
    s.line((AX + R, BOTTOM + 40), (AX + R, 2460), "dim")
    s.dim((AX - R, 2400), (AX + R, 2400))
    s.save("Branch90Branch" if branch_solid else "Branch90Trunk")


def angled(branch_solid):
    s = Sketch()
    a = math.radians(45)
    cy, length = 1000, 1300
    d = (math.sin(a), math.cos(a))     # down the branch, on the panel
    n = (math.cos(a), -math.sin(a))    # square to it, upwards
    tk, bk = ("dashed", "solid") if branch_solid else ("solid", "dashed")
    trunk(s, tk)
    curve = intersection(a, cy)
    s.poly(curve[:37], bk)
    end = (AX + length * d[0], cy + length * d[1])
    for side in (1, -1):
        # Each side generator from the curve to the end.
        start = curve[0] if side == 1 else curve[36]
        stop = (end[0] + side * r * n[0], end[1] + side * r * n[1])
        s.line(start, stop, bk)
    s.line((end[0] + r * n[0], end[1] + r * n[1]), (end[0] - r * n[0], end[1] - r * n[1]), bk)
    s.line((AX, cy), (end[0] + 120 * d[0], end[1] + 120 * d[1]), "axis")
    # Branch diameter beyond the end.
    p = (end[0] + r * n[0] + 200 * d[0], end[1] + r * n[1] + 200 * d[1])
    q = (end[0] - r * n[0] + 200 * d[0], end[1] - r * n[1] + 200 * d[1])
    s.dim(p, q)
    # Branch length along the axis, above the branch.
    off = 620
    p = (AX + off * n[0], cy + off * n[1])
    q = (end[0] + off * n[0], end[1] + off * n[1])
    s.line((AX + 60 * n[0], cy + 60 * n[1]), (p[0] + 60 * n[0], p[1] + 60 * n[1]), "dim")
    s.line((end[0] + (r + 40) * n[0], end[1] + (r + 40) * n[1]), (q[0] + 60 * n[0], q[1] + 60 * n[1]), "dim")
    s.dim(p, q)
    # The angle from the trunk axis below the crossing to the branch axis.
    rad = 1050
    arc = [(AX + rad * math.sin(u), cy + rad * math.cos(u)) for u in [a * k / 20 for k in range(21)]]
    s.poly(arc, "dim")
    s.arrow(arc[0], arc[1])
    s.arrow(arc[-1], arc[-2])
    # Distance to the crossing and the trunk diameter above.
    s.line((AX - R - 40, cy), (570, cy), "dim")
    s.dim((650, cy), (650, BOTTOM))
    s.line((AX - R, TOP - 40), (AX - R, 180), "dim")
    s.line((AX + R, TOP - 40), (AX + R, 180), "dim")
    s.dim((AX - R, 260), (AX + R, 260))
    s.save("BranchAngleBranch" if branch_solid else "BranchAngleTrunk")


def end_view(name):
    s = Sketch()
    c, big, small, off = (1150, 1550), 650, 330, 300
    s.circle(c, big, "solid")
    # The branch beside the trunk, its centre line the offset away from the trunk's.
    by = c[1] - off
    x0 = c[0] + math.sqrt(big * big - (by - small - c[1]) ** 2)
    x1 = c[0] + math.sqrt(big * big - (by + small - c[1]) ** 2)
    s.line((x0, by - small), (2300, by - small), "solid")
    s.line((x1, by + small), (2300, by + small), "solid")
    s.line((2300, by - small), (2300, by + small), "solid")
    s.line((c[0] - big - 150, c[1]), (2600, c[1]), "axis")
    s.line((c[0], c[1] - big - 150), (c[0], c[1] + big + 150), "axis")
    s.line((x0 - 200, by), (2600, by), "axis")
    s.dim((2480, by), (2480, c[1]))
    s.save(name)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    square(False)
    square(True)
    angled(False)
    angled(True)
    end_view("Branch90Offset")
    end_view("BranchAngleOffset")


# The cylinder cyclone: the barrel upright, the inlet entering from the right with its axis set
# off sideways so that its far side runs flush with the barrel's side. Cyclone90 and
# CycloneAngle are the type panels' views; CycloneTank90, CyclonePipe90, CycloneTankAngle and
# CyclonePipeAngle repeat them with the piece to be developed solid and the other dashed.
CR, cr = 300, 160           # barrel and inlet radius
CE = CR - cr                # the tangential offset


def cyclone_curve(a, cross):
    """The side view of the line where an inlet at angle a (from the barrel axis, below the
    crossing) meets the barrel; its axis crosses the barrel axis at the panel point `cross`."""
    cot = math.tan(math.pi / 2 - a)
    pts = []
    for k in range(0, 73):
        t = 2 * math.pi * k / 72
        y = CE + cr * math.sin(t)
        x = math.sqrt(CR * CR - y * y)
        # Height above the point where the axis meets the barrel, which lies x0 cot a below the crossing.
        x0 = math.sqrt(CR * CR - CE * CE)
        z = cot * (x0 - x) + cr * math.cos(t) / math.sin(a)
        pts.append((AX + x, cross[1] + x0 * cot - z))
    return pts


def cyclone_barrel(s, kind):
    trunk(s, kind)  # the same barrel as the branch's trunk, CR = R
    # Its diameter below.
    s.line((AX - CR, BOTTOM + 40), (AX - CR, 2460), "dim")
    s.line((AX + CR, BOTTOM + 40), (AX + CR, 2460), "dim")
    s.dim((AX - CR, 2400), (AX + CR, 2400))


def cyclone_inlet(s, a, cross, length, kind):
    """The inlet from its meeting line to its free end, `length` along its axis from the
    crossing; returns the end's centre and the unit vectors along and across the axis."""
    d = (math.sin(a), math.cos(a))
    n = (math.cos(a), -math.sin(a))
    curve = cyclone_curve(a, cross)
    s.poly(curve, kind)
    end = (cross[0] + length * d[0], cross[1] + length * d[1])
    for k, side in ((0, 1), (36, -1)):
        s.line(curve[k], (end[0] + side * cr * n[0], end[1] + side * cr * n[1]), kind)
    s.line((end[0] + cr * n[0], end[1] + cr * n[1]), (end[0] - cr * n[0], end[1] - cr * n[1]), kind)
    s.line(cross, (end[0] + 120 * d[0], end[1] + 120 * d[1]), "axis")
    return end, d, n


def cyclone(angled, solid, name):
    """solid: "both", "barrel" or "inlet"."""
    s = Sketch()
    bk = "dashed" if solid == "inlet" else "solid"
    ik = "dashed" if solid == "barrel" else "solid"
    cyclone_barrel(s, bk)
    if angled:
        a, cross, length = math.radians(70), (AX, 1000), 1150
    else:
        a, cross, length = math.pi / 2, (AX, 1100), 950
    end, d, n = cyclone_inlet(s, a, cross, length, ik)
    # The inlet diameter just beyond its free end.
    p = (end[0] + cr * n[0] + 200 * d[0], end[1] + cr * n[1] + 200 * d[1])
    q = (end[0] - cr * n[0] + 200 * d[0], end[1] - cr * n[1] + 200 * d[1])
    s.dim(p, q)
    # The inlet length from the barrel axis to the free end, above the inlet.
    off = 840 if angled else 840
    p = (cross[0] + off * n[0], cross[1] + off * n[1])
    q = (end[0] + off * n[0], end[1] + off * n[1])
    if angled:
        s.line((cross[0] + 60 * n[0], cross[1] + 60 * n[1]), (p[0] + 60 * n[0], p[1] + 60 * n[1]), "dim")
    s.line((end[0] + (cr + 40) * n[0], end[1] + (cr + 40) * n[1]), (q[0] + 60 * n[0], q[1] + 60 * n[1]), "dim")
    s.dim(p, q)
    # The distance from the barrel's lower end to the inlet's axis.
    s.line((AX - CR - 40, cross[1]), (570, cross[1]), "dim")
    s.dim((650, cross[1]), (650, BOTTOM))
    if angled:
        # The angle between the barrel axis above the crossing and the inlet axis carried back.
        rad = 700
        s.line(cross, (cross[0] - (rad + 80) * d[0], cross[1] - (rad + 80) * d[1]), "axis")
        arc = [(cross[0] - rad * math.sin(u), cross[1] - rad * math.cos(u)) for u in [a * k / 24 for k in range(25)]]
        s.poly(arc, "dim")
        s.arrow(arc[0], arc[1])
        s.arrow(arc[-1], arc[-2])
    s.save(name)


if __name__ == "__main__":
    for angled, view in ((False, "90"), (True, "Angle")):
        cyclone(angled, "both", "Cyclone" + view)
        cyclone(angled, "barrel", "CycloneTank" + view)
        cyclone(angled, "inlet", "CyclonePipe" + view)
