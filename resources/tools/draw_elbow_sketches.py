#!/usr/bin/env python3
"""Draws the type-panel sketches of the two-piece elbow window (Elbow<i>.svg) into
shapes/elbows/sketches/.

Each is a side elevation of the elbow, first leg upright and the elbow turning to the right:
the pipe walls and the mitre line in heavy lines, the centre lines as chain lines, and the
dimension lines of the variant under its parameter boxes (in twips, the panel being 2750 by
2750 twips). The later elbows of the family draw their sketches here too."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sketch_svg import Sketch, add, meet, out_folder  # noqa: E402

OUT = out_folder("elbows")


class Elbow:
    """Two legs of a pipe of diameter D meeting at the mitre point M: the first runs down to its
    level base at `base_y`, the second leaves M at `turn` degrees to the right of straight up
    and runs `l2` along its centre line to its level end."""

    def __init__(self, mx, my, base_y, turn, l2, D):
        self.M = (mx, my)
        self.base_y = base_y
        t = math.radians(turn)
        self.d2 = (math.sin(t), -math.cos(t))   # along the second leg, away from M
        self.n2 = (math.cos(t), math.sin(t))    # across it, on the side of the first leg's +x wall
        self.r = D / 2
        self.end = add(self.M, self.d2, l2)

    def corners(self):
        """The mitre line's ends: on the -x wall (outside of the bend) and the +x wall."""
        out = []
        for s in (-1, 1):
            out.append(meet((self.M[0] + s * self.r, self.M[1]), (0, 1), add(self.M, self.n2, s * self.r), self.d2))
        return out

    def draw(self, sk):
        a, b = self.corners()
        bl, br = (self.M[0] - self.r, self.base_y), (self.M[0] + self.r, self.base_y)
        el, er = add(self.end, self.n2, -self.r), add(self.end, self.n2, self.r)
        sk.poly([a, bl, br, b], "outline")
        sk.poly([a, el, er, b], "outline")
        sk.line(a, b, "outline")
        sk.line((self.M[0], self.base_y + 120), self.M, "axis")
        sk.line(self.M, add(self.end, self.d2, 120), "axis")


def with_length1(my, turn, l2, oval):
    """The elbow of the first two types with L1 on the left; returns the sketch, the elbow and
    how the sketch labels its dimensions. The oval elbow's panels (oval) show the same views
    without labels: its section panel carries the sizes."""
    sk = Sketch()
    label = (lambda x, y, s: None) if oval else sk.text
    e = Elbow(900, my, 2420, turn, l2, 480)
    e.draw(sk)
    # L1 on the left: base to the crossing of the centre lines.
    sk.vdim(330, e.M[1], e.base_y, e.M, (e.M[0] - e.r, e.base_y))
    label(190, 1960, "L1")
    return sk, e, label


def any_angle(oval=False):
    sk, e, label = with_length1(1400, 45, 1250, oval)
    # L2 along the second leg, outside the bend.
    off = -(e.r + 330)
    p, q = add(e.M, e.n2, off), add(e.end, e.n2, off)
    for s, t in ((e.M, p), (add(e.end, e.n2, -e.r), q)):
        sk.line(add(s, e.n2, -40), add(t, e.n2, -60), "dim")
    sk.line(p, q, "dim")
    sk.arrow(p, add(p, e.d2, 1))
    sk.arrow(q, add(q, e.d2, -1))
    label(850, 620, "L2")
    if not oval:
        # D1 across the second leg, beyond its end.
        u, v = add(add(e.end, e.d2, 200), e.n2, -e.r), add(add(e.end, e.d2, 200), e.n2, e.r)
        sk.line(add(add(e.end, e.n2, -e.r), e.d2, 40), add(u, e.d2, 60), "dim")
        sk.line(add(add(e.end, e.n2, e.r), e.d2, 40), add(v, e.d2, 60), "dim")
        sk.line(u, v, "dim")
        sk.arrow(u, add(u, e.n2, 1))
        sk.arrow(v, add(v, e.n2, -1))
        sk.text(2330, 560, "D1")
    # A1 between the centre lines, on the inside of the bend.
    sk.arc(e.M, 360, 90, -45)
    label(1420, 1520, "A1")
    return sk


def right_angle(oval=False):
    sk, e, label = with_length1(1300, 90, 1300, oval)
    sk.hdim(e.M[0], e.end[0], 700, e.M, (e.end[0], e.end[1] - e.r))
    label(1360, 640, "L2")
    if not oval:
        sk.vdim(2420, e.end[1] - e.r, e.end[1] + e.r, (e.end[0], e.end[1] - e.r), (e.end[0], e.end[1] + e.r),
                outside=(True, True))
        sk.text(2560, 1860, "D1")
    sk.arc(e.M, 330, 90, 0)
    return sk


def bend_radius(oval=False):
    sk = Sketch()
    label = (lambda x, y, s: None) if oval else sk.text
    R, A = 1500, 60
    C = (2300, 2250)
    T = R * math.tan(math.radians(A / 2))
    e = Elbow(C[0] - R, C[1] - T, C[1], A, T, 400)
    # The centre-line arc of radius R1 under the legs, the radius to the end of the bend, the
    # swept angle A1 at the centre.
    pts = [(C[0] + R * math.cos(math.radians(180 + A * i / 90)), C[1] + R * math.sin(math.radians(180 + A * i / 90)))
           for i in range(91)]
    sk.items.append('<polyline points="%s" fill="none" stroke="#b02020" stroke-width="14" stroke-dasharray="90,50"/>'
                    % " ".join("%.1f,%.1f" % p for p in pts))
    e.draw(sk)
    sk.line(C, (C[0] - R - 200, C[1]), "dim")
    sk.line(C, pts[-1], "dim")
    sk.arrow(pts[-1], C)
    label(2300, 1310, "R1")
    sk.arc(C, 450, 180, 180 + A)
    label(2050, 2160, "A1")
    if not oval:
        # D1 across the first leg, below its base.
        sk.hdim(e.M[0] - e.r, e.M[0] + e.r, 2420, (e.M[0] - e.r, C[1]), (e.M[0] + e.r, C[1]), outside=True)
        sk.text(400, 2380, "D1")
    return sk


def mitre_elbow():
    """MitreElbow0.svg: the plan of the rectangular duct mitre elbow, as the model lays it out
    (end 1 along x towards the mitre point, end 2 leaving it at 180 + the angle degrees), drawn
    with the page's y down so that end 2 rises to the right: the plan width across end 1's end,
    L1 below it, L2 along end 2 outside the bend and the angle between the centre lines."""
    sk = Sketch()
    M, r, L1, L2, A = (1350, 1750), 260, 650, 1150, 120
    a = math.radians(180 + A)
    t = -1 / math.tan(math.radians(A / 2))
    d2 = (math.cos(a), math.sin(a))                         # along end 2, away from M
    n2 = (math.cos(a + math.pi / 2), math.sin(a + math.pi / 2))  # across it, towards side B
    E2 = add(M, d2, L2)
    p1, p6 = (M[0] - L1, M[1] - r), (M[0] - L1, M[1] + r)
    p2, p5 = (M[0] + r * t, M[1] - r), (M[0] - r * t, M[1] + r)
    p3, p4 = add(E2, n2, -r), add(E2, n2, r)
    sk.poly([p1, p2, p3, p4, p5, p6, p1], "outline")
    sk.line(p2, p5, "outline")
    sk.line((p1[0] - 120, M[1]), M, "axis")
    sk.line(M, add(E2, d2, 120), "axis")
    # The plan width across end 1's end, its box to the left.
    sk.vdim(600, p1[1], p6[1], p1, p6, outside=(True, True))
    # L1 below, from end 1's end to the mitre point.
    sk.hdim(p6[0], M[0], 2360, p6, M)
    # L2 along end 2, outside the bend.
    off = r + 250
    p, q = add(M, n2, off), add(E2, n2, off)
    sk.line(add(M, n2, 40), add(p, n2, 60), "dim")
    sk.line(add(p4, n2, 40), add(q, n2, 60), "dim")
    sk.line(p, q, "dim")
    sk.arrow(p, add(p, d2, 1))
    sk.arrow(q, add(q, d2, -1))
    # The angle between the two centre lines, on the inside of the bend.
    sk.arc(M, 420, 180, 180 + A)
    return sk


def main():
    for i, draw in enumerate((any_angle, right_angle, bend_radius)):
        draw().save(OUT, "Elbow%d" % i)
    mitre_elbow().save(OUT, "MitreElbow0")


if __name__ == "__main__":
    main()
