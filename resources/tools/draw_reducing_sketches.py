#!/usr/bin/env python3
"""Draws the type-panel sketches of the reducing elbow (ElbowReducing<i>.svg, into
shapes/elbows/sketches/) and of the tapered bend (SegBendTapered<i>.svg, into
shapes/bends/sketches/).

Both are side views of pieces cut from one cone: the walls in heavy lines, the joints, the
centre lines as chain lines and the dimension lines running to the parameter boxes (in twips,
the panel being 2750 by 2750 twips). The reducing elbow's type 1 turns through a right angle,
its type 2 rises to the upper right; the tapered bend's type 1 is a 90-degree bend of four
pieces, its type 2 a bend of 120 degrees of five."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sketch_svg import Sketch, add, meet, unit  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ELBOWS = os.path.join(HERE, "..", "..", "shapes", "elbows", "sketches")
BENDS = os.path.join(HERE, "..", "..", "shapes", "bends", "sketches")


def reducing_elbow(M, base_y, turn, l2, R, r, sk):
    """The elbow with its centre lines meeting at M: leg 1 down to its large end (radius R) at
    base_y, leg 2 leaving M `turn` degrees right of straight up, l2 long to its small end
    (radius r). Returns the small end's centre and the leg's directions."""
    l1 = base_y - M[1]
    rho = R + (r - R) * l1 / (l1 + l2)  # the cone's radius at the joint
    t = math.radians(turn)
    d1, n1 = (0.0, 1.0), (1.0, 0.0)
    d2 = (math.sin(t), -math.cos(t))
    n2 = (math.cos(t), math.sin(t))
    joint = unit(add(d1, d2))
    end = add(M, d2, l2)
    base = (M[0], base_y)
    walls = []
    for s in (-1, 1):
        # Leg 1's wall from the large end towards the joint, leg 2's from the joint to the end.
        a = add(base, n1, s * R)
        b = add(M, n1, s * rho)
        c = add(M, n2, s * rho)
        e = add(end, n2, s * r)
        j1 = meet(a, unit((b[0] - a[0], b[1] - a[1])), M, joint)
        j2 = meet(e, unit((c[0] - e[0], c[1] - e[1])), M, joint)
        walls.append((a, j1, j2, e))
    (a0, j10, j20, e0), (a1, j11, j21, e1) = walls
    sk.poly([j10, a0, a1, j11], "outline")
    sk.poly([j20, e0, e1, j21], "outline")
    sk.line(j10, j11, "outline")
    sk.line((M[0], base_y + 120), M, "axis")
    sk.line(M, add(end, d2, 120), "axis")
    return end, d2, n2


def large_end_and_length1(sk, M, base_y, R, reach):
    """The large diameter under the large end, running to its box, and Length 1 on the left,
    from the large end to leg 2's centre line (its extension line from `reach` left of M)."""
    sk.hdim(M[0] - R, M[0] + R, 2110, (M[0] - R, base_y), (M[0] + R, base_y))
    sk.vdim(620, M[1], base_y, (M[0] - reach, M[1]), (M[0] - R, base_y))
    sk.line((620, 1580), (500, 1580), "dim")


def elbow_right_angle():
    sk = Sketch()
    M, base_y, R, r = (1210, 1160), 2000, 330, 170
    end, d2, n2 = reducing_elbow(M, base_y, 90, 880, R, r, sk)
    large_end_and_length1(sk, M, base_y, R, 260)
    # Length 2 on top, from leg 1's centre line to the small end.
    sk.hdim(M[0], end[0], 470, (M[0], M[1] - 120), (end[0], end[1] - r))
    sk.line((1630, 470), (1630, 405), "dim")
    # Small diameter right of the small end.
    sk.vdim(2300, end[1] - r, end[1] + r, (end[0], end[1] - r), (end[0], end[1] + r), outside=(True, True))
    # The right angle inside the bend, marked by the "90" label below it.
    sk.arc(M, 330, 90, 0)
    return sk


def elbow_any_angle():
    sk = Sketch()
    M, base_y, R, r = (1210, 1360), 2000, 330, 160
    end, d2, n2 = reducing_elbow(M, base_y, 45, 960, R, r, sk)
    large_end_and_length1(sk, M, base_y, R, 300)
    # Length 2 along leg 2, outside the bend.
    off = -(r + 330)
    p, q = add(M, n2, off), add(end, n2, off)
    sk.line(add(M, n2, -60), add(p, n2, -60), "dim")
    sk.line(add(end, n2, -(r + 40)), add(q, n2, -60), "dim")
    sk.line(p, q, "dim")
    sk.arrow(p, add(p, d2, 1))
    sk.arrow(q, add(q, d2, -1))
    # Small diameter across the small end, beyond it.
    u, v = add(add(end, d2, 200), n2, -r), add(add(end, d2, 200), n2, r)
    sk.line(add(add(end, n2, -r), d2, 40), add(u, d2, 60), "dim")
    sk.line(add(add(end, n2, r), d2, 40), add(v, d2, 60), "dim")
    sk.line(add(u, n2, -220), add(v, n2, 220), "dim")
    sk.arrow(u, add(u, n2, -1))
    sk.arrow(v, add(v, n2, 1))
    # The included angle, from leg 1 down round to leg 2, outside the bend on the right.
    sk.arc(M, 560, 90, -45)
    return sk


def tapered_bend(C, Rb, angle, pieces, R, r, sk):
    """A tapered bend about C (seen end on) of centre-line radius Rb from a level base on the
    right (radius R) turning up and to the left through `angle` degrees to its small end
    (radius r). Returns the base and small end centres."""
    A = math.radians(angle)
    b = A / (2 * pieces - 2)

    def u(phi):
        return (math.cos(phi), -math.sin(phi))

    def at(phi, dist):
        return add(C, u(phi), dist)

    # The stations: the base, the joints, the small end; the radius falls evenly.
    stations = [(0.0, Rb, R)]
    for k in range(1, pieces):
        phi = (2 * k - 1) * b
        stations.append((phi, Rb / math.cos(b), R + (r - R) * (2 * k - 1) / (2 * pieces - 2)))
    stations.append((A, Rb, r))
    for (p0, c0, r0), (p1, c1, r1) in zip(stations, stations[1:]):
        sk.poly([at(p0, c0 - r0), at(p0, c0 + r0), at(p1, c1 + r1), at(p1, c1 - r1), at(p0, c0 - r0)], "outline")
        mid = lambda f: (at(p0, c0 + f * r0), at(p1, c1 + f * r1))  # noqa: E731
        for f in (0.5, -0.5):
            sk.line(*mid(f), "gen")
    # The centre line: an arc about C.
    pts = [at(A * i / 90, Rb) for i in range(91)]
    sk.items.append('<polyline points="%s" fill="none" stroke="#b02020" stroke-width="10" '
                    'stroke-dasharray="160,40,30,40"/>' % " ".join("%.1f,%.1f" % p for p in pts))
    return at(0, Rb), at(A, Rb), u


def bend_type(angle, pieces, C, Rb, R, r, radius_to):
    sk = Sketch()
    base, small, u = tapered_bend(C, Rb, angle, pieces, R, r, sk)
    # Base diameter underneath the level base.
    sk.hdim(base[0] - R, base[0] + R, base[1] + 160, (base[0] - R, base[1]), (base[0] + R, base[1]))
    # Top diameter beside the small end, across it.
    A = math.radians(angle)
    d = (-math.sin(A), -math.cos(A))  # along the bend at the small end
    n = u(A)
    p, q = add(add(small, n, -r), d, 200), add(add(small, n, r), d, 200)
    sk.line(add(add(small, n, -r), d, 40), add(p, d, 60), "dim")
    sk.line(add(add(small, n, r), d, 40), add(q, d, 60), "dim")
    sk.line(add(p, n, -220), add(q, n, 220), "dim")
    sk.arrow(p, add(p, n, -1))
    sk.arrow(q, add(q, n, 1))
    # The bend radius, from the centre to the centre line towards the top right.
    phi = math.radians(radius_to)
    tip = add(C, u(phi), Rb)
    sk.line(C, tip, "dim")
    sk.arrow(tip, C)
    # The bend angle at the centre.
    sk.arc(C, 300, 0, -angle)
    return sk


def main():
    for i, draw in enumerate((elbow_right_angle, elbow_any_angle)):
        draw().save(ELBOWS, "ElbowReducing%d" % i)
    bends = (bend_type(90, 4, (430, 1880), 1480, 300, 150, 60), bend_type(120, 5, (980, 1880), 1160, 290, 130, 55))
    for i, sk in enumerate(bends):
        sk.save(BENDS, "SegBendTapered%d" % i)


if __name__ == "__main__":
    main()
