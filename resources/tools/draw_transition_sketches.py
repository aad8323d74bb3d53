#!/usr/bin/env python3
"""Draws the panel sketches of the general transition windows into shapes/transitions/sketches/.
For each window <Name>0.svg and <Name>1.svg are the plans of type 1 (the top centred over the
base) and type 2 (the top moved right and up), <Name>Side0.svg and <Name>Side1.svg the side
views of their overflow panels: RectRound (rectangle to round), RectRadRound (rectangle with
corner radius to round), RectEllipse (rectangle to ellipse), RectToRectRad (rectangle to
rectangle, folded) and OvalToOval.

The plans show the rectangle, the round, the fan of fold lines from each corner to the nearer
quarter of the round, the triangles of the straight sides and the centre lines; the dimension
lines lie under the parameter boxes of the window (in twips, the panel being 2750 by 2750
twips, y downwards), whose places are left free."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sketch_svg import STYLE, Sketch as PanelSketch, out_folder  # noqa: E402

OUT = out_folder("transitions")
FANS = 6  # fold lines from each corner, both ends of the quarter included


class Sketch(PanelSketch):
    """A sketch named by its title, its lines drawn with round ends."""

    def __init__(self, title):
        super().__init__(dict(STYLE, fold='stroke="#606060" stroke-width="8"'), title, round_caps=True)


def plan(sk, left, top, right, bottom, c, r):
    """The rectangle, the round about c and the fold lines between them; plan y upwards is
    sketch y downwards."""
    corners = [(right, top), (left, top), (left, bottom), (right, bottom)]  # +X+Y, -X+Y, -X-Y, +X-Y
    for k, corner in enumerate(corners):
        for i in range(FANS):
            a = math.radians(90 * k + 90 * i / (FANS - 1))
            sk.line(corner, (c[0] + r * math.cos(a), c[1] - r * math.sin(a)), "fold")
    sk.poly(corners, "outline", closed=True)
    sk.circle(c, r, "outline")


def centre_lines(sk, c, x0, x1, y0, y1):
    sk.line((x0, c[1]), (x1, c[1]), "axis")
    sk.line((c[0], y0), (c[0], y1), "axis")


def plan_type1():
    sk = Sketch("Rectangle to round, type 1")
    left, top, right, bottom = 700, 300, 2300, 1800
    c, r = ((left + right) / 2, (top + bottom) / 2), 420
    plan(sk, left, top, right, bottom, c, r)
    centre_lines(sk, c, left - 120, right + 120, top - 120, bottom + 120)
    # D1 on a diameter, just above box 0 (1260..1760 x 960..1245).
    sk.dim((c[0] - r, 900), (c[0] + r, 900))
    sk.text(c[0] - r + 200, 860, "D1")
    # L1 and L2, boxes 1 and 2.
    rect_lengths(sk, left, top, right, bottom, 1950, 1500)
    return sk


def plan_type2():
    sk = Sketch("Rectangle to round, type 2")
    left, top, right, bottom = 650, 450, 2050, 1850
    rc = ((left + right) / 2, (top + bottom) / 2)
    c, r = (rc[0] + 330, rc[1] - 300), 360
    plan(sk, left, top, right, bottom, c, r)
    centre_lines(sk, rc, left - 120, 2450, 100, bottom + 120)
    centre_lines(sk, c, c[0] - r - 120, 2450, 100, c[1] + r + 120)
    # D1 on a diameter, above box 4 (1320..1820 x 840..1125).
    sk.dim((c[0] - r, 790), (c[0] + r, 790))
    sk.text(c[0] - r + 170, 750, "D1")
    # Offset X at the top, box 7 (720..1220 x 0..285) at its left.
    sk.line((1220, 150), (rc[0], 150), "dim")
    sk.dim((rc[0], 150), (c[0], 150))
    # Offset Y at the right, box 8 (2220..2655 x 420..705) above it.
    sk.line((2400, 705), (2400, c[1]), "dim")
    sk.dim((2400, c[1]), (2400, rc[1]))
    # L1 and L2 as on type 1, boxes 5 and 6.
    rect_lengths(sk, left, top, right, bottom, 1900, 1550)
    return sk


def rect_lengths(sk, left, top, right, bottom, l1_label_x, l2_label_y):
    """L1 below the rectangle, its box (1200..1700 x 1980..2265) on the line; L2 left of it,
    its box (0..500 x 960..1245) beside it."""
    width_dim(sk, left, right, 2120, bottom + 40, "L1", l1_label_x)
    height_dim(sk, top, bottom, 560, left - 40, "L2", l2_label_y, label_x=250)


def elevation(sk, base, top, base_fans=0):
    """The side view between the base line and the top line (each two end points), with the
    fold lines from the base ends to the top; where the base's corners are round the fold lines
    start spread over base_fans along the base."""
    dx, dy = base[1][0] - base[0][0], base[1][1] - base[0][1]
    ux, uy = dx / math.hypot(dx, dy), dy / math.hypot(dx, dy)
    for j, b in enumerate(base):
        d = base_fans if j == 0 else -base_fans
        for i in range(FANS):
            t = i / (FANS - 1)
            sk.line((b[0] + d * (1 - t) * ux, b[1] + d * (1 - t) * uy),
                    (top[0][0] + (top[1][0] - top[0][0]) * t, top[0][1] + (top[1][1] - top[0][1]) * t), "fold")
    sk.poly([base[0], base[1], top[1], top[0]], "outline", closed=True)


def side_type1():
    sk = Sketch("Rectangle to round, side view")
    base = [(750, 2000), (2250, 2000)]
    top = [(1100, 700), (1900, 700)]
    elevation(sk, base, top)
    sk.line((1500, 550), (1500, 2150), "axis")
    # H1 at the left, box 3 (120..620 x 1140..1425) on it.
    sk.line((1060, 700), (300, 700), "dim")
    sk.line((710, 2000), (300, 2000), "dim")
    sk.line((370, 700), (370, 1140), "dim")
    sk.line((370, 1425), (370, 2000), "dim")
    sk.arrow((370, 700), (370, 800))
    sk.arrow((370, 2000), (370, 1900))
    sk.text(370, 1680, "H1")
    return sk


def side_type2(title="Rectangle to round, inclined side view", base_fans=0, top_half=420):
    sk = Sketch(title)
    cx = 1400
    tc, bc = (cx, 900), (cx, 1850)
    ta, ba = math.radians(15), math.radians(-8)

    def ends(c, half, a):
        return [(c[0] - half * math.cos(a), c[1] + half * math.sin(a)),
                (c[0] + half * math.cos(a), c[1] - half * math.sin(a))]

    top, base = ends(tc, top_half, ta), ends(bc, 720, ba)
    elevation(sk, base, top, base_fans)
    sk.line((cx, 620), (cx, 2120), "axis")
    # The levels of the two centres, dashed, and the height between them at the left, box 9
    # (0..500 x 1200..1485) on it.
    sk.line((560, tc[1]), (2150, tc[1]), "hidden")
    sk.line((560, bc[1]), (2250, bc[1]), "hidden")
    sk.line((250, tc[1]), (250, 1200), "dim")
    sk.line((250, 1485), (250, bc[1]), "dim")
    sk.arrow((250, tc[1]), (250, tc[1] + 100))
    sk.arrow((250, bc[1]), (250, bc[1] - 100))
    sk.line((250, tc[1]), (560, tc[1]), "dim")
    sk.line((250, bc[1]), (560, bc[1]), "dim")
    # The angle of the top at its right end with the horizontal, box 10 (2160..2660 x 480..765)
    # above it; the base's likewise, box 11 (2220..2720 x 1500..1785) above it.
    for c, a, radius in ((tc, ta, 620), (bc, ba, 900)):
        n = 12
        pts = [(c[0] + radius * math.cos(a * i / n), c[1] - radius * math.sin(a * i / n)) for i in range(n + 1)]
        sk.poly(pts, "dim")
        sk.arrow(pts[0], pts[2])
        sk.arrow(pts[-1], pts[-3])
    sk.line((tc[0] + 620 * math.cos(ta), tc[1] - 620 * math.sin(ta)), (2300, 765), "dim")
    sk.line((bc[0] + 900 * math.cos(ba), bc[1] - 900 * math.sin(ba)), (2400, 1785), "dim")
    return sk


# The ends of the other windows, each a rounded rectangle (a rectangle whose corners are
# quarter ellipses) about its centre: lengths along X and Y and the corner semi-axes.
class End:
    def __init__(self, c, lx, ly, r1, r2):
        self.c, self.lx, self.ly, self.r1, self.r2 = c, lx, ly, r1, r2

    def point(self, k, a):
        """The point of corner k (0 at +X+Y, counter-clockwise) at plan angle a."""
        e, g = self.lx / 2 - self.r1, self.ly / 2 - self.r2
        sx, sy = (1, -1, -1, 1)[k], (1, 1, -1, -1)[k]
        cx, cy = self.c[0] + sx * e, self.c[1] - sy * g
        if self.r1 == 0 or self.r2 == 0:
            return cx, cy
        r = self.r1 * self.r2 / math.hypot(self.r2 * math.cos(a), self.r1 * math.sin(a))
        return cx + r * math.cos(a), cy - r * math.sin(a)

    def corner_centre(self, k):
        return self.point(k, 0) if self.r1 == 0 else (
            self.c[0] + (1, -1, -1, 1)[k] * (self.lx / 2 - self.r1),
            self.c[1] - (1, 1, -1, -1)[k] * (self.ly / 2 - self.r2))

    def outline(self, steps=12):
        return [self.point(k, math.radians(90 * k + 90 * i / steps)) for k in range(4) for i in range(steps + 1)]

    def left(self):
        return self.c[0] - self.lx / 2

    def right(self):
        return self.c[0] + self.lx / 2

    def top(self):
        return self.c[1] - self.ly / 2

    def bottom(self):
        return self.c[1] + self.ly / 2


def transition(sk, base, top):
    """Both outlines and, from each corner of the base, the fan of fold lines to the same
    corner of the top; the straight sides between the fans are flat."""
    for k in range(4):
        for i in range(FANS):
            a = math.radians(90 * k + 90 * i / (FANS - 1))
            sk.line(base.point(k, a), top.point(k, a), "fold")
    sk.poly(base.outline(), "outline", closed=True)
    sk.poly(top.outline(), "outline", closed=True)


def cross(sk, p):
    sk.line((p[0] - 50, p[1] - 50), (p[0] + 50, p[1] + 50), "dim")
    sk.line((p[0] - 50, p[1] + 50), (p[0] + 50, p[1] - 50), "dim")


def radius_leader(sk, end, box, cross_centre=True):
    """A leader from the left of the box at (left, top) to the +X+Y corner arc of the end,
    the arc's centre marked with a cross."""
    tip = end.point(0, math.radians(45))
    start = (box[0], box[1] + 142)
    sk.line(start, tip, "dim")
    sk.arrow(tip, start)
    if cross_centre:
        cross(sk, end.corner_centre(0))


def width_dim(sk, x0, x1, y, ext_from, label=None, label_x=None):
    """A dimension along X at height y, its extension lines from ext_from (the outline) on."""
    for x in (x0, x1):
        sk.line((x, ext_from), (x, y + (60 if y > ext_from else -60)), "dim")
    sk.dim((x0, y), (x1, y))
    if label:
        sk.text(label_x, y - 30, label)


def height_dim(sk, y0, y1, x, ext_from, label=None, label_y=None, label_x=None):
    """A dimension along Y at x, its extension lines from ext_from (the outline) on; its label
    220 left of the line unless label_x places it."""
    for y in (y0, y1):
        sk.line((ext_from, y), (x + (60 if x > ext_from else -60), y), "dim")
    sk.dim((x, y0), (x, y1))
    if label:
        sk.text(x - 220 if label_x is None else label_x, label_y, label)


def offsets(sk, base_c, top_c, x_at_y, y_at_x, x_from, y_to):
    """Offset X dimensioned between the two vertical centre lines at height x_at_y, led from
    its box's side at x_from; offset Y between the two horizontal ones at x = y_at_x, led to
    its box's top at y_to."""
    sk.line((x_from, x_at_y), (base_c[0], x_at_y), "dim")
    sk.dim((base_c[0], x_at_y), (top_c[0], x_at_y))
    sk.dim((y_at_x, top_c[1]), (y_at_x, base_c[1]))
    sk.line((y_at_x, base_c[1]), (y_at_x, y_to), "dim")


def both_centre_lines(sk, base, top, offset, top_reach):
    centre_lines(sk, base.c, base.left() - 120, base.right() + 120, base.top() - 120, base.bottom() + 120)
    if offset:
        centre_lines(sk, top.c, top.left() - 100, 2470, top_reach, top.bottom() + 100)


def ends_plan(sk, base, top, top_reach, offsets_at):
    """Both ends with the fold lines between them and their centre lines; on type 2, whose
    offsets_at gives offsets() its x_at_y, x_from and y_to (offset Y at x = 2400), the top's
    centre lines reaching up to top_reach and the offsets."""
    offset = offsets_at is not None
    transition(sk, base, top)
    both_centre_lines(sk, base, top, offset, top_reach)
    if offset:
        x_at_y, x_from, y_to = offsets_at
        offsets(sk, base.c, top.c, x_at_y, 2400, x_from, y_to)


def axis_cross(sk):
    """X to the right and Y upwards at the lower left, beside the captions "X" and "Y"."""
    o = (150, 2560)
    sk.line(o, (500, o[1]), "dim")
    sk.arrow((520, o[1]), o)
    sk.line(o, (o[0], 2220), "dim")
    sk.arrow((o[0], 2200), o)


def base_dims(sk, base, l1_y, l1_label_x=None, l2_label_y=None):
    """L1 along the base's X below it (the box on its line), L2 along its Y at its left."""
    width_dim(sk, base.left(), base.right(), l1_y, base.bottom() + 40, l1_label_x and "L1", l1_label_x)
    height_dim(sk, base.top(), base.bottom(), 560, base.left() - 40, l2_label_y and "L2", l2_label_y)


def radius_base_plan(title, offset, base, top, offset_boxes, radius_box, l1_y, l1_label_x, l2_label_y):
    """The plan of a base with round corners under a top: the fold lines, the centre lines,
    on type 2 the offsets (offset_boxes: the right of box 7, the top of box 8), L1, L2 and the
    leader of the corner radius."""
    sk = Sketch(title % (2 if offset else 1))
    ends_plan(sk, base, top, 380, (167, *offset_boxes) if offset else None)
    base_dims(sk, base, l1_y, l1_label_x, l2_label_y)
    radius_leader(sk, base, radius_box, cross_centre=not offset)
    return sk


def rect_rad_round(offset):
    if not offset:
        base = End((1450, 1075), 1500, 1450, 260, 260)
        top = End(base.c, 820, 820, 410, 410)
        sk = radius_base_plan("Rectangle (radius) to round, type %d", offset, base, top, None, (2160, 25), 2062,
                              1950, 1550)
    else:
        base = End((1350, 1230), 1400, 1360, 240, 240)
        top = End((base.c[0] + 220, base.c[1] - 200), 620, 620, 310, 310)
        sk = radius_base_plan("Rectangle (radius) to round, type %d", offset, base, top, (1220, 480), (2220, 25),
                              2122, 1950, 1700)
    # D1 on a diameter, just above the diameter's box.
    y = 860 if not offset else 760
    sk.dim((top.left(), y), (top.right(), y))
    sk.text(top.left() + 190, y - 60, "D1")
    return sk


def rect_ellipse(offset):
    if not offset:
        base = End((1400, 1100), 1600, 1500, 240, 240)
        top = End(base.c, 1100, 700, 550, 350)
        sk = radius_base_plan("Rectangle to ellipse, type %d", offset, base, top, None, (2160, 25), 2062, 1950, 1550)
    else:
        base = End((1350, 1230), 1450, 1360, 220, 220)
        top = End((base.c[0] + 200, base.c[1] - 180), 900, 560, 450, 280)
        sk = radius_base_plan("Rectangle to ellipse, type %d", offset, base, top, (1160, 540), (2200, 25), 2122,
                              1900, 1700)
    # The ellipse's lengths along its own centre lines, its boxes beside them.
    sk.dim((top.left(), top.c[1]), (top.right(), top.c[1]))
    x = top.c[0] if not offset else 1470
    sk.dim((x, top.top()), (x, top.bottom()))
    return sk


def rect_to_rect_rad(offset):
    sk = Sketch("Rectangle to rectangle (folded), type %d" % (2 if offset else 1))
    if not offset:
        base = End((1350, 1090), 1500, 1400, 280, 280)
        top = End(base.c, 1000, 820, 140, 140)
        boxes = {"topX": (1200, 1140), "topY": (900, 840), "baseX": (1140, 1920), "topR": (2160, 660),
                 "baseR": (2160, 0)}
    else:
        base = End((1300, 1230), 1450, 1380, 260, 260)
        top = End((1450, 1010), 900, 720, 130, 130)
        boxes = {"topX": (1380, 1080), "topY": (1020, 780), "baseX": (1140, 1980), "topR": (2160, 360),
                 "baseR": (2160, 0)}
    ends_plan(sk, base, top, 300, (202, 1100, 1380) if offset else None)
    # The top's lengths across it, each box on its own dimension line.
    sk.dim((top.left(), boxes["topX"][1] + 142), (top.right(), boxes["topX"][1] + 142))
    x = boxes["topY"][0] + 250
    sk.dim((x, top.top()), (x, top.bottom()))
    base_dims(sk, base, boxes["baseX"][1] + 142)
    radius_leader(sk, base, boxes["baseR"], cross_centre=not offset)
    radius_leader(sk, top, boxes["topR"], cross_centre=False)
    axis_cross(sk)
    return sk


def oval_to_oval(offset):
    sk = Sketch("Oval to oval, type %d" % (2 if offset else 1))
    if not offset:
        base = End((1400, 1180), 1900, 1000, 500, 500)
        top = End(base.c, 1300, 560, 280, 280)
        boxes = {"topX": (1320, 60), "topY": (1020, 1080), "baseX": (1260, 1980)}
    else:
        base = End((1300, 1300), 1800, 960, 480, 480)
        top = End((1450, 1180), 1000, 480, 240, 240)
        boxes = {"topX": (1140, 60), "topY": (840, 1080), "baseX": (1080, 2100)}
    ends_plan(sk, base, top, 450, (562, 740, 1500) if offset else None)
    # The top's length along X above the ovals, along Y up through it, the base's below and at
    # the left; each box on its own line.
    width_dim(sk, top.left(), top.right(), boxes["topX"][1] + 142, top.c[1] - 60)
    x = boxes["topY"][0] + 250
    sk.dim((x, top.top()), (x, top.bottom()))
    base_dims(sk, base, boxes["baseX"][1] + 142)
    axis_cross(sk)
    return sk


def side(title, base, top, box, base_spread, top_spread, label=None):
    """A level side view: the base and top lines (each two end points), the fold lines of each
    end fanning from its corners on the base (spread over base_spread) to those on the top
    (spread over top_spread), and the height dimensioned at the left through the box at
    (left, top)."""
    sk = Sketch(title)
    for j in (0, 1):
        sign = 1 if j == 0 else -1
        for i in range(FANS):
            t = i / (FANS - 1)
            sk.line((base[j][0] + sign * base_spread * t, base[j][1]),
                    (top[j][0] + sign * top_spread * t, top[j][1]), "fold")
    sk.poly([base[0], base[1], top[1], top[0]], "outline", closed=True)
    cx = (base[0][0] + base[1][0]) / 2
    sk.line((cx, top[0][1] - 150), (cx, base[0][1] + 150), "axis")
    x = box[0] + 250
    sk.line((top[0][0] - 40, top[0][1]), (x - 70, top[0][1]), "dim")
    sk.line((base[0][0] - 40, base[0][1]), (x - 70, base[0][1]), "dim")
    sk.line((x, top[0][1]), (x, box[1]), "dim")
    sk.line((x, box[1] + 285), (x, base[0][1]), "dim")
    sk.arrow((x, top[0][1]), (x, top[0][1] + 100))
    sk.arrow((x, base[0][1]), (x, base[0][1] - 100))
    if label:
        sk.text(x, box[1] + 540, label)
    return sk


def main():
    level_rect = ("Rectangle to rectangle (folded), side view", [(700, 2000), (2300, 2000)],
                  [(1050, 700), (1950, 700)], (0, 1140), 220, 110)
    level_oval = ("Oval to oval, side view", [(650, 2000), (2350, 2000)], [(950, 700), (2050, 700)], (0, 1140),
                  500, 280)
    sketches = [
        ("RectRound0", plan_type1), ("RectRound1", plan_type2),
        ("RectRoundSide0", side_type1), ("RectRoundSide1", side_type2),
        ("RectRadRound0", lambda: rect_rad_round(False)), ("RectRadRound1", lambda: rect_rad_round(True)),
        ("RectRadRoundSide0", lambda: side("Rectangle (radius) to round, side view", [(750, 2000), (2250, 2000)],
                                           [(1100, 700), (1900, 700)], (120, 1140), 180, 400, "H1")),
        ("RectRadRoundSide1", lambda: side_type2("Rectangle (radius) to round, inclined side view", 180)),
        ("RectEllipse0", lambda: rect_ellipse(False)), ("RectEllipse1", lambda: rect_ellipse(True)),
        ("RectEllipseSide0", lambda: side("Rectangle to ellipse, side view", [(700, 2000), (2300, 2000)],
                                          [(900, 700), (2100, 700)], (120, 1140), 160, 600, "H1")),
        ("RectEllipseSide1", lambda: side_type2("Rectangle to ellipse, inclined side view", 160, 560)),
        # Both types of the folded transition and of the oval to oval share one level side view.
        ("RectToRectRad0", lambda: rect_to_rect_rad(False)), ("RectToRectRad1", lambda: rect_to_rect_rad(True)),
        ("RectToRectRadSide0", lambda: side(*level_rect)), ("RectToRectRadSide1", lambda: side(*level_rect)),
        ("OvalToOval0", lambda: oval_to_oval(False)), ("OvalToOval1", lambda: oval_to_oval(True)),
        ("OvalToOvalSide0", lambda: side(*level_oval)), ("OvalToOvalSide1", lambda: side(*level_oval)),
    ]
    for name, sketch in sketches:
        sketch().save(OUT, name)


if __name__ == "__main__":
    main()
