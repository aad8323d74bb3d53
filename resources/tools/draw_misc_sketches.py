#!/usr/bin/env python3
"""Draws the type-panel sketches of the auger window (Auger<i>.svg) and the elliptical-hole
plate window (EllipticalHole0.svg) into shapes/misc/sketches/.

The augers are side views of the flight about a vertical centre line, seen a little from
above, between dashed outside and inside lines; the plate is seen obliquely with the pipe
standing through it. Dimension lines run where the parameter boxes stand (in twips, the panel
being 2750 by 2750 twips)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sketch_svg import Sketch, out_folder  # noqa: E402

OUT = out_folder("misc")
CX = 1375
TILT = 0.12  # how far the back of a circle shows above its front


def helix(sk, r0, r1, y0, y1, turns, kind_front="outline", kind_back="hidden", steps=72):
    """A helix from height y0 (screen, bottom) to y1 (top) over `turns` turns, its radius going
    from r0 to r1; the front half solid, the back half dashed. Returns its points by plan angle."""
    n = int(steps * turns)
    pts = []
    for i in range(n + 1):
        t = i / n
        a = 2 * math.pi * turns * t
        r = r0 + (r1 - r0) * t
        pts.append((CX + r * math.cos(a), y0 + (y1 - y0) * t - TILT * r * math.sin(a), math.sin(a) > 0))
    run, back = [], None
    for x, y, b in pts:
        if back is None or b == back:
            run.append((x, y))
        else:
            sk.poly(run, kind_back if back else kind_front)
            run = [run[-1], (x, y)]
        back = b
    sk.poly(run, kind_back if back else kind_front)
    return pts


def flight(sk, ro0, ro1, ri0, ri1, y0, y1, turns):
    outer = helix(sk, ro0, ro1, y0, y1, turns)
    inner = helix(sk, ri0, ri1, y0, y1, turns, "gen", "hidden")
    # Radial generators at the crests, every half turn.
    per_half = (len(outer) - 1) / (2 * turns)
    k = 0.0
    while k <= len(outer) - 1 + 1e-9:
        i = int(round(k))
        sk.line(inner[i][:2], outer[i][:2], "gen")
        k += per_half
    # The shaft and the outside envelope, dashed.
    sk.line((CX - ri0, y0 + 60), (CX - ri1, y1 - 60), "hidden")
    sk.line((CX + ri0, y0 + 60), (CX + ri1, y1 - 60), "hidden")
    sk.line((CX - ro0, y0 + 60), (CX - ro1, y1 - 60), "trace")
    sk.line((CX + ro0, y0 + 60), (CX + ro1, y1 - 60), "trace")
    sk.line((CX, y1 - 200), (CX, y0 + 200), "axis")
    return outer, inner


def crest_left(y0, y1, turns, k):
    """The screen height of the k-th crest on the left (plan angle pi + 2 pi k)."""
    return y0 + (y1 - y0) * (0.5 + k) / turns


def auger(i):
    sk = Sketch()
    if i == 0:
        ro, ri, y0, y1 = 680, 280, 2060, 760
        flight(sk, ro, ro, ri, ri, y0, y1, 2)
        sk.hdim(CX - ro, CX + ro, 620, (CX - ro, y1), (CX + ro, y1))
        a, b = crest_left(y0, y1, 2, 0), crest_left(y0, y1, 2, 1)
        sk.vdim(430, b, a, (CX - ro, b), (CX - ro, a))
        sk.text(330, b + 120, "P")
        sk.vdim(2410, y1, y0, (CX + ro, y1), (CX + ro, y0))
        sk.hdim(CX - ro, CX - ri, 2230, (CX - ro, y0), (CX - ri, y0), outside=True, reach=(310, None))
    elif i == 1:
        r0, r1, w, y0, y1 = 760, 460, 250, 1960, 740
        flight(sk, r0, r1, r0 - w, r1 - w, y0, y1, 2)
        sk.hdim(CX - r1, CX + r1, 600, (CX - r1, y1), (CX + r1, y1))
        sk.hdim(CX - r0, CX + r0, 2170, (CX - r0, y0), (CX + r0, y0))
        a, b = crest_left(y0, y1, 2, 0), crest_left(y0, y1, 2, 1)
        sk.vdim(430, b, a, (CX - r0, b), (CX - r0, a))
        sk.text(330, b + 120, "P")
        sk.vdim(2470, y1, y0, (CX + r1, y1), (CX + r0, y0))
        sk.hdim(CX - r0, CX - r0 + w, 2060, None, None, outside=True, reach=(250, None))
    else:
        ro, ri, y0, y1 = 700, 300, 1950, 950
        flight(sk, ro, ro, ri, ri, y0, y1, 1)
        r = ri if i == 2 else ro
        sk.hdim(CX - r, CX + r, 600, (CX - r, y1), (CX + r, y1), outside=(i == 2))
        sk.vdim(430, y1, y0, (CX - ro, y1), (CX - ro, y0))
        sk.text(330, 1300, "P")
        sk.hdim(CX - ro, CX - ri, 2230, (CX - ro, y0), (CX - ri, y0), outside=True, reach=(310, None))
    return sk


def elliptical_hole():
    sk = Sketch()
    # The plate seen obliquely: across the slope to the right, along the slope up and back at
    # the plate's angle, which shows true at the lower left corner.
    ang = math.radians(28)
    across = (1.0, 0.18)
    along = (math.cos(ang) * 0.55, -math.sin(ang) * 1.45)
    o = (330, 1840)  # lower left corner

    def P(u, v):
        return (o[0] + u * across[0] + v * along[0], o[1] + u * across[1] + v * along[1])

    W, L = 1500, 1500
    cu, cv = 820, 760  # the hole centre on the plate
    corners = [P(0, 0), P(W, 0), P(W, L), P(0, L), P(0, 0)]
    sk.poly(corners, "outline")
    # The ellipse where the pipe passes the plate, and the pipe above and below it.
    R = 230
    pts = []
    for k in range(73):
        t = 2 * math.pi * k / 72
        pts.append(P(cu + R * math.cos(t), cv + R / math.cos(ang) * math.sin(t) * 0.62))
    sk.poly(pts, "outline")
    c = P(cu, cv)
    top, bottom = 380, 2500
    lx, rx = c[0] - R, c[0] + R
    sk.line((lx, top), (lx, c[1] - 40), "outline")
    sk.line((rx, top), (rx, c[1] + 40), "outline")
    sk.line((lx, c[1] + 120), (lx, bottom), "hidden")
    sk.line((rx, c[1] + 200), (rx, bottom), "hidden")
    sk.poly([(c[0] + R * math.cos(t / 36 * math.pi), top + 60 * math.sin(t / 36 * math.pi)) for t in range(73)], "outline")
    sk.line((c[0], top - 120), (c[0], bottom), "axis")
    # Pipe diameter across the top, under its box.
    sk.hdim(lx, rx, 330, None, None, outside=True)
    # The angle at the lower left corner, between the horizontal and the plate's side edge.
    sk.line(o, (o[0] + 560, o[1]), "trace")
    sk.arc(o, 420, -math.degrees(math.atan2(-along[1], along[0])), 0)
    sk.line((260, 1245), (o[0] + 330, o[1] - 130), "dim")
    # Width across the slope and the side edge to the hole centre, below the plate.
    y = 2260
    sk.hdim(P(0, 0)[0], P(W, 0)[0], y + 220, P(0, 0), P(W, 0))
    sk.hdim(P(0, 0)[0], c[0], y - 100, None, None)
    sk.line((c[0], c[1] + 60), (c[0], y - 40), "dim")
    # Length along the slope and the centre to the lower edge, right of the plate.
    s0, s1 = P(W, 0), P(W, L)
    off = (150, 0)
    sk.line((s0[0] + off[0], s0[1]), (s1[0] + off[0], s1[1]), "dim")
    sk.arrow((s0[0] + off[0], s0[1]), (s1[0] + off[0], s1[1]))
    sk.arrow((s1[0] + off[0], s1[1]), (s0[0] + off[0], s0[1]))
    sk.line(s1, (s1[0] + off[0] + 60, s1[1]), "dim")
    sk.line(s0, (s0[0] + off[0] + 60, s0[1]), "dim")
    sk.line((s1[0] + off[0] - 60, (s0[1] + s1[1]) / 2), (2040, 860), "dim")
    m = P(W, cv)
    sk.line(P(cu + R, cv), (m[0] + 420, m[1]), "trace")
    sk.line((m[0] + 380, m[1]), (s0[0] + 380, s0[1]), "dim")
    sk.arrow((m[0] + 380, m[1]), (s0[0] + 380, s0[1]))
    sk.arrow((s0[0] + 380, s0[1]), (m[0] + 380, m[1]))
    sk.line((s0[0], s0[1]), (s0[0] + 440, s0[1]), "dim")
    return sk


def main():
    for i in range(4):
        auger(i).save(OUT, "Auger%d" % i)
    elliptical_hole().save(OUT, "EllipticalHole0")


if __name__ == "__main__":
    main()
