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

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sketch_svg import STYLE, Sketch as PanelSketch, out_folder  # noqa: E402

OUT = out_folder("branches")


class Sketch(PanelSketch):
    """The branch windows' pictures: the items indented under a bare svg element, with a solid
    and a dashed kind for the piece to be developed and the other."""

    def __init__(self):
        super().__init__(dict(STYLE, solid='stroke="#000000" stroke-width="20"',
                              dashed='stroke="#606060" stroke-width="10" stroke-dasharray="60,40"'))

    def svg(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="2750" height="2750" viewBox="0 0 2750 2750">\n'
                + "".join("  " + item + "\n" for item in self.items) + "</svg>\n")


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
    s.save(OUT, "Branch90Branch" if branch_solid else "Branch90Trunk")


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
    s.save(OUT, "BranchAngleBranch" if branch_solid else "BranchAngleTrunk")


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
    s.save(OUT, name)


if __name__ == "__main__":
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
    s.save(OUT, name)


if __name__ == "__main__":
    for angled, view in ((False, "90"), (True, "Angle")):
        cyclone(angled, "both", "Cyclone" + view)
        cyclone(angled, "barrel", "CycloneTank" + view)
        cyclone(angled, "inlet", "CyclonePipe" + view)


# Pipe to cone: PipeConeHorizCone, PipeConeHorizPipe (horizontal pipe), PipeConeVerticalCone,
# PipeConeVerticalPipe (pipe standing on the base plane), PipeConeAngleCone, PipeConeAnglePipe
# (inclined pipe), each a side view with the piece to be developed in full lines and the other
# dashed; PipeConeHorizOffset, PipeConeVerticalOffset, PipeConeAngleOffset, the plan views with
# the offset between the centre lines. The type panels show their cone sketches until the window
# copies the chosen piece's in. The cone cyclone: CycloneCone (both solid), CycloneConeTank (the
# cone solid) and CycloneConePipe (the inlet solid), wide end up.


def frustum(s, cx, base_y, R, top_y, r, kind, folds=True):
    """A frustum in side view, axis x = cx, base (half width R) at base_y, top (r) at top_y."""
    s.poly([(cx - R, base_y), (cx - r, top_y), (cx + r, top_y), (cx + R, base_y), (cx - R, base_y)], kind)
    if folds:
        for k in range(1, 6):
            c = math.cos(math.pi * k / 6)
            s.line((cx + R * c, base_y), (cx + r * c, top_y), "dashed" if kind == "solid" else kind)
    s.line((cx, top_y - 150), (cx, base_y + 120), "axis")


def diameter(s, cx, half, edge_y, y):
    """The diameter of the level end at edge_y (half width `half` about cx), dimensioned at y
    with its extension lines from the end."""
    s.hdim(cx - half, cx + half, y, (cx - half, edge_y), (cx + half, edge_y))


def height_at_left(s, cx, wide_y, R, narrow_y, r):
    """The frustum's height at the left, between its wide end (half width R, at wide_y) and its
    narrow end (r, at narrow_y)."""
    s.line((cx - R - 40, wide_y), (170, wide_y), "dim")
    s.line((cx - r - 40, narrow_y), (170, narrow_y), "dim")
    s.dim((250, min(wide_y, narrow_y)), (250, max(wide_y, narrow_y)))


def cone_radius(R, H, z):
    return R * (1 - z / H)


def hor_and_angle_cut(cx, base_y, R, H, c, rp, a):
    """Side-view points of the cut of a pipe from the axis at height c, rising at angle a, on a
    cone of base R and apex height H (panel units): for each generator, where it leaves."""
    d = (math.cos(a), math.sin(a))
    n = (-math.sin(a), math.cos(a))
    pts = []
    for k in range(0, 73):
        t = 2 * math.pi * k / 72
        y = rp * math.sin(t)
        p = (rp * math.cos(t) * n[0], c + rp * math.cos(t) * n[1])
        lo, hi = 0.0, 4 * R
        for _ in range(60):
            mid = (lo + hi) / 2
            x, z = p[0] + mid * d[0], p[1] + mid * d[1]
            if math.hypot(x, y) < cone_radius(R, H, z):
                lo = mid
            else:
                hi = mid
        x, z = p[0] + lo * d[0], p[1] + lo * d[1]
        pts.append((cx + x, base_y - z, t))
    return pts


def pipe_sketch(name, cone_solid, angle_deg):
    s = Sketch()
    ck, pk = ("solid", "dashed") if cone_solid else ("dashed", "solid")
    cx, base_y, R, top_y, r = 1270, 2050, 700, 850, 350
    H = (base_y - top_y) * R / (R - r)
    a = math.radians(angle_deg)
    frustum(s, cx, base_y, R, top_y, r, ck)
    c, rp, length = (710, 150, 880) if angle_deg == 0 else (550, 140, 1000)
    cut = hor_and_angle_cut(cx, base_y, R, H, c, rp, a)
    s.poly([(x, y) for x, y, _ in cut], pk)
    d = (math.cos(a), -math.sin(a))
    n = (math.sin(a), math.cos(a))
    axis = (cx, base_y - c)
    end = (axis[0] + length * d[0], axis[1] + length * d[1])
    upper, lower = cut[0], min(cut, key=lambda p: abs(p[2] - math.pi))
    s.line((upper[0], upper[1]), (end[0] - rp * n[0], end[1] - rp * n[1]), pk)
    s.line((lower[0], lower[1]), (end[0] + rp * n[0], end[1] + rp * n[1]), pk)
    s.line((end[0] - rp * n[0], end[1] - rp * n[1]), (end[0] + rp * n[0], end[1] + rp * n[1]), pk)
    s.line(axis, (end[0] + 120 * d[0], end[1] + 120 * d[1]), "axis")
    # Base and top diameters, the cutting-plane height at the left.
    diameter(s, cx, R, base_y, 2360)
    diameter(s, cx, r, top_y, 660)
    height_at_left(s, cx, base_y, R, top_y, r)
    # The centre distance up the cone's axis.
    s.dim((cx, axis[1]), (cx, base_y))
    if angle_deg == 0:
        # Pipe diameter at its end, length from the cone's axis.
        s.line((end[0] + 40, end[1] - rp), (2480, end[1] - rp), "dim")
        s.line((end[0] + 40, end[1] + rp), (2480, end[1] + rp), "dim")
        s.dim((2400, end[1] - rp), (2400, end[1] + rp))
        s.line((end[0], end[1] - rp - 40), (end[0], 100), "dim")
        s.line((cx, top_y - 160), (cx, 100), "dim")
        s.dim((cx, 160), (end[0], 160))
    else:
        # Pipe diameter beyond its end, length along its axis, the angle from the level.
        p = (end[0] + 200 * d[0] - rp * n[0], end[1] + 200 * d[1] - rp * n[1])
        q = (end[0] + 200 * d[0] + rp * n[0], end[1] + 200 * d[1] + rp * n[1])
        s.dim(p, q)
        off = 760
        p = (axis[0] - off * n[0], axis[1] - off * n[1])
        q = (end[0] - off * n[0], end[1] - off * n[1])
        s.line((axis[0] - 60 * n[0], axis[1] - 60 * n[1]), (p[0] - 60 * n[0], p[1] - 60 * n[1]), "dim")
        s.line((end[0] - (rp + 40) * n[0], end[1] - (rp + 40) * n[1]), (q[0] - 60 * n[0], q[1] - 60 * n[1]), "dim")
        s.dim(p, q)
        s.line(axis, (2300, axis[1]), "dim")
        rad = 900
        arc = [(axis[0] + rad * math.cos(u), axis[1] - rad * math.sin(u)) for u in [a * k / 20 for k in range(21)]]
        s.poly(arc, "dim")
        s.arrow(arc[0], arc[1])
        s.arrow(arc[-1], arc[-2])
    s.save(OUT, name)


def vertical_sketch(name, cone_solid):
    s = Sketch()
    ck, pk = ("solid", "dashed") if cone_solid else ("dashed", "solid")
    cx, base_y, R, top_y, r = 1250, 2050, 750, 850, 300
    H = (base_y - top_y) * R / (R - r)
    px, rp, end_y = 1800, 130, 700
    frustum(s, cx, base_y, R, top_y, r, ck)
    # Where each generator of the standing pipe leaves the cone.
    cut = []
    for k in range(0, 73):
        t = 2 * math.pi * k / 72
        x, y = px - cx + rp * math.cos(t), rp * math.sin(t)
        z = H * (1 - math.hypot(x, y) / R)
        cut.append((cx + x, base_y - z))
    s.poly(cut, pk)
    s.line(cut[36], (px - rp, end_y), pk)
    s.line(cut[0], (px + rp, end_y), pk)
    s.line((px - rp, end_y), (px + rp, end_y), pk)
    s.line((px, base_y + 120), (px, end_y - 150), "axis")
    diameter(s, cx, R, base_y, 2360)
    # Top and pipe diameters side by side above.
    diameter(s, cx, r, top_y, 560)
    diameter(s, px, rp, end_y, 560)
    height_at_left(s, cx, base_y, R, top_y, r)
    # Pipe length up from the base plane; centre distance from the cone's axis.
    s.line((cx + R + 40, base_y), (2480, base_y), "dim")
    s.line((px + rp + 40, end_y), (2480, end_y), "dim")
    s.dim((2400, end_y), (2400, base_y))
    s.line((cx, top_y - 160), (cx, 80), "dim")
    s.line((px, end_y - 160), (px, 80), "dim")
    s.dim((cx, 140), (px, 140))
    s.save(OUT, name)


def offset_plan(name, standing):
    """The plan of the cone with the pipe set off sideways, the offset at the right."""
    s = Sketch()
    c, big, small, off = (1150, 1550), 750, 380, 300
    s.circle(c, big, "solid")
    s.circle(c, small, "dashed")
    py = c[1] - off
    if standing:
        s.circle((c[0] + 520, py), 140, "solid")
        s.line((c[0] + 520, py - 250), (c[0] + 520, py + 250), "axis")
    else:
        x0 = c[0] + math.sqrt(big * big - (py - 160 - c[1]) ** 2) - 200
        x1 = c[0] + math.sqrt(big * big - (py + 160 - c[1]) ** 2) - 200
        s.line((x0, py - 160), (2300, py - 160), "solid")
        s.line((x1, py + 160), (2300, py + 160), "solid")
        s.line((2300, py - 160), (2300, py + 160), "solid")
    s.line((c[0] - big - 150, c[1]), (2600, c[1]), "axis")
    s.line((c[0], c[1] - big - 150), (c[0], c[1] + big + 150), "axis")
    s.line((c[0] + 200, py), (2600, py), "axis")
    s.dim((2480, py), (2480, c[1]))
    s.save(OUT, name)


def cyclone_sketch(name, cone_kind, pipe_kind):
    s = Sketch()
    cx, top_y, R, base_y, r = 1250, 400, 750, 1800, 200
    s.poly([(cx - R, top_y), (cx - r, base_y), (cx + r, base_y), (cx + R, top_y), (cx - R, top_y)], cone_kind)
    for k in range(1, 6):
        cc = math.cos(math.pi * k / 6)
        s.line((cx + R * cc, top_y), (cx + r * cc, base_y), "dashed" if cone_kind == "solid" else cone_kind)
    s.line((cx, top_y - 150), (cx, base_y + 120), "axis")
    iy, rp, end_x = 1150, 130, 2150
    wall = lambda y: cx + r + (base_y - y) * (R - r) / (base_y - top_y)
    s.line((wall(iy - rp), iy - rp), (end_x, iy - rp), pipe_kind)
    s.line((wall(iy + rp), iy + rp), (end_x, iy + rp), pipe_kind)
    s.line((end_x, iy - rp), (end_x, iy + rp), pipe_kind)
    s.line((wall(iy - rp), iy - rp), (wall(iy + rp), iy + rp), pipe_kind)
    s.line((cx, iy), (end_x + 120, iy), "axis")
    # Top above, base below, height at the left.
    diameter(s, cx, R, top_y, 140)
    diameter(s, cx, r, base_y, 2060)
    height_at_left(s, cx, top_y, R, base_y, r)
    # The inlet's depth below the top, inside the cone; its diameter and its length.
    s.dim((cx - 160, top_y), (cx - 160, iy))
    s.line((cx - 200, iy), (cx, iy), "dim")
    s.line((end_x + 40, iy - rp), (2480, iy - rp), "dim")
    s.line((end_x + 40, iy + rp), (2480, iy + rp), "dim")
    s.dim((2400, iy - rp), (2400, iy + rp))
    s.line((cx, base_y + 160), (cx, 2480), "dim")
    s.line((end_x, iy + rp + 40), (end_x, 2480), "dim")
    s.dim((cx, 2420), (end_x, 2420))
    s.save(OUT, name)


if __name__ == "__main__":
    for cone_solid, part in ((True, "Cone"), (False, "Pipe")):
        pipe_sketch("PipeConeHoriz" + part, cone_solid, 0)
        vertical_sketch("PipeConeVertical" + part, cone_solid)
        pipe_sketch("PipeConeAngle" + part, cone_solid, 40)
    offset_plan("PipeConeHorizOffset", False)
    offset_plan("PipeConeVerticalOffset", True)
    offset_plan("PipeConeAngleOffset", False)
    cyclone_sketch("CycloneCone", "solid", "solid")
    cyclone_sketch("CycloneConeTank", "solid", "dashed")
    cyclone_sketch("CycloneConePipe", "dashed", "solid")


# The rectangular tee: plans as the top view shows them (x to the right, the model's +y down the
# panel), the stem entering from the left. RectTeeSquare has the branch across the stem's far
# end; RectTeeAngled one straight branch crossing the stem's centre line at 60 degrees.
def ext(s, p, q):
    s.line(p, q, "dim")


def tee_square():
    s = Sketch()
    cy, x0, face = 1100, 700, 1900
    top, bottom = cy - 250, cy + 250
    right_in, right_end = 1550, 450   # the right arm, up the panel
    left_in, left_end = 1500, 1700    # the left arm, down the panel
    s.poly([(x0, top), (right_in, top), (right_in, right_end), (face, right_end), (face, left_end),
            (left_in, left_end), (left_in, bottom), (x0, bottom), (x0, top)], "solid")
    s.line((x0 - 120, cy), (2150, cy), "axis")
    # Stem width on the left, stem length along the bottom.
    ext(s, (x0 - 40, top), (560, top))
    ext(s, (x0 - 40, bottom), (560, bottom))
    s.dim((620, top), (620, bottom))
    ext(s, (x0, bottom + 40), (x0, 2240))
    ext(s, (face, left_end + 40), (face, 2240))
    s.dim((x0, 2180), (face, 2180))
    # Arm widths at their ends, above and below.
    ext(s, (right_in, right_end - 40), (right_in, 330))
    ext(s, (face, right_end - 40), (face, 330))
    s.dim((right_in, 380), (face, 380))
    ext(s, (left_in, left_end + 40), (left_in, 1840))
    s.dim((left_in, 1790), (face, 1790))
    # Arm lengths from the stem's centre line, on the right.
    ext(s, (face + 40, right_end), (2130, right_end))
    ext(s, (face + 40, left_end), (2130, left_end))
    s.dim((2080, right_end), (2080, cy))
    s.dim((2080, cy), (2080, left_end))
    s.save(OUT, "RectTeeSquare")


def tee_angled():
    s = Sketch()
    a = math.radians(60)
    c = (1650, 1250)
    x0, half, w = 650, 250, 200            # stem open end, half the stem width, half the branch width
    ll, lr = 1100, 900
    u = (math.cos(math.pi + a), math.sin(math.pi + a))   # along the left arm
    n = (u[1], -u[0])                                     # across the branch, towards the stem

    def at(along, across):
        return (c[0] + along * u[0] + across * n[0], c[1] + along * u[1] + across * n[1])

    def near(y0):
        return (c[0] + (w - n[1] * y0) / n[0], c[1] + y0)

    outline = [(x0, c[1] + half), near(half), at(-lr, w), at(-lr, -w), at(ll, -w), at(ll, w), near(-half),
               (x0, c[1] - half), (x0, c[1] + half)]
    s.poly(outline, "solid")
    s.line((x0 - 120, c[1]), (c[0] + 150, c[1]), "axis")
    s.line(at(ll + 150, 0), at(-lr - 150, 0), "axis")
    # Stem width on the left, stem length to the crossing below the stem.
    ext(s, (x0 - 40, c[1] - half), (560, c[1] - half))
    ext(s, (x0 - 40, c[1] + half), (560, c[1] + half))
    s.dim((600, c[1] - half), (600, c[1] + half))
    ext(s, (x0, c[1] + half + 40), (x0, 1900))
    ext(s, (c[0], c[1] + 60), (c[0], 1900))
    s.dim((x0, 1850), (c[0], 1850))
    # Arm lengths from the crossing, beside each arm on its far side.
    for length, off in ((ll, -450), (-lr, -250)):
        ext(s, at(0, -40), at(0, off - 40))
        ext(s, at(length, -w - 40), at(length, off - 40))
        s.dim(at(0, off), at(length, off))
    # The branch width across the right arm's end.
    ext(s, at(-lr - 40, w), at(-lr - 240, w))
    ext(s, at(-lr - 40, -w), at(-lr - 240, -w))
    s.dim(at(-lr - 200, w), at(-lr - 200, -w))
    # The angle between the stem's centre line and the branch's.
    rad = 850
    arc = [(c[0] + rad * math.cos(math.pi + a * k / 20), c[1] + rad * math.sin(math.pi + a * k / 20)) for k in range(21)]
    s.poly(arc, "dim")
    s.arrow(arc[0], arc[1])
    s.arrow(arc[-1], arc[-2])
    s.save(OUT, "RectTeeAngled")


if __name__ == "__main__":
    tee_square()
    tee_angled()
