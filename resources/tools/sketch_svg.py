"""The drawing primitives every panel-sketch script shares: a sketch of SVG items on the panel
(2750 by 2750 twips, y down the page) in named line kinds, with arrow heads, texts, dimension
lines and arcs; where a script's sketches go; and the few plane-vector helpers the
constructions use. A script whose sketches use other line kinds passes its own style."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# The line kinds of most sketches; a script adds its own or overrides one with dict(STYLE, ...).
STYLE = {
    "outline": 'stroke="#000000" stroke-width="20"',
    "gen": 'stroke="#606060" stroke-width="9"',
    "hidden": 'stroke="#606060" stroke-width="9" stroke-dasharray="60,40"',
    "trace": 'stroke="#606060" stroke-width="9" stroke-dasharray="50,30"',
    "axis": 'stroke="#b02020" stroke-width="10" stroke-dasharray="160,40,30,40"',
    "dim": 'stroke="#0038a8" stroke-width="10"',
}


# The size of a parameter box on the panel, as the windows place them.
BOX_W, BOX_H = 500, 285


def out_folder(family):
    """Where a script writes its sketches: the folder named on its command line, or else the
    family's sketches/ folder."""
    return sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "shapes", family, "sketches")


def f(v):
    """A coordinate as the pictures write it: one decimal at most, no trailing zero."""
    return ("%.1f" % v).rstrip("0").rstrip(".")


def points(pts):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in pts)


def add(p, q, k=1.0):
    return (p[0] + k * q[0], p[1] + k * q[1])


def meet(p, d, q, e):
    """Where the line p + t d meets the line q + s e."""
    det = d[0] * (-e[1]) - d[1] * (-e[0])
    t = ((q[0] - p[0]) * (-e[1]) - (q[1] - p[1]) * (-e[0])) / det
    return add(p, d, t)


def unit(v):
    l = math.hypot(v[0], v[1])
    return (v[0] / l, v[1] / l)


class Sketch:
    """The items of one panel picture. `title`, when given, names the picture inside the file;
    `round_caps` draws the lines with round ends."""

    def __init__(self, style=STYLE, title=None, round_caps=False):
        self.style = style
        self.title = title
        self.cap = ' stroke-linecap="round"' if round_caps else ""
        self.items = []

    def to_panel(self, p):
        """Where a point of the drawing stands on the panel; a sketch drawn in coordinates of
        its own turns them here. Texts and panel_line take panel points as they are."""
        return p

    def line(self, p, q, kind):
        self.panel_line(self.to_panel(p), self.to_panel(q), kind)

    def panel_line(self, p, q, kind):
        self.items.append('<line x1="%s" y1="%s" x2="%s" y2="%s" %s%s/>'
                          % (f(p[0]), f(p[1]), f(q[0]), f(q[1]), self.style[kind], self.cap))

    def poly(self, pts, kind, closed=False):
        if len(pts) < 2:
            return
        tag = "polygon" if closed else "polyline"
        self.items.append('<%s points="%s" fill="none" %s stroke-linejoin="round"/>'
                          % (tag, points(self.to_panel(p) for p in pts), self.style[kind]))

    def circle(self, c, r, kind):
        c = self.to_panel(c)
        self.items.append('<circle cx="%s" cy="%s" r="%s" fill="none" %s/>' % (f(c[0]), f(c[1]), f(r), self.style[kind]))

    def arrow(self, tip, towards):
        """A filled arrow head with its tip at `tip`, pointing from `towards` to the tip."""
        tip, towards = self.to_panel(tip), self.to_panel(towards)
        dx, dy = tip[0] - towards[0], tip[1] - towards[1]
        l = math.hypot(dx, dy)
        ux, uy = dx / l, dy / l
        bx, by = tip[0] - 100 * ux, tip[1] - 100 * uy
        pts = [tip, (bx - 30 * uy, by + 30 * ux), (bx + 30 * uy, by - 30 * ux)]
        self.items.append('<polygon points="%s" fill="#0038a8"/>' % points(pts))

    def text(self, x, y, s, size=165, colour="#00007f"):
        self.items.append('<text x="%s" y="%s" font-family="Arial" font-size="%d" fill="%s" '
                          'text-anchor="middle">%s</text>' % (f(x), f(y), size, colour, s))

    def label(self, box, s, reach=None):
        """A dimension's label where its box (its top left corner on the panel) stands; with a
        point of the dimension, a leader from it to the box's nearer edge when the box stands
        away from it."""
        cx, cy = box[0] + BOX_W / 2, box[1] + BOX_H / 2
        if reach is not None:
            r = self.to_panel(reach)
            if math.hypot(cx - r[0], cy - r[1]) > 260:
                tx = min(max(r[0], box[0]), box[0] + BOX_W)
                ty = min(max(r[1], box[1]), box[1] + BOX_H)
                self.panel_line(r, (tx, ty), "dim")
        self.text(cx, cy + 55, s)

    def dim(self, p, q):
        """A dimension line from p to q with an arrow at each end pointing outwards."""
        self.line(p, q, "dim")
        self.arrow(p, q)
        self.arrow(q, p)

    def hdim(self, x1, x2, y, e1=None, e2=None, outside=False, reach=(None, None)):
        """Horizontal dimension between x1 and x2 on the line y, with extension lines from the
        points e1 and e2 (or none); `outside` puts the arrows outside for a short span; reach
        extends the line to the given x on either side (to meet a box)."""
        for x, e in ((x1, e1), (x2, e2)):
            if e is not None:
                s = 1 if y > e[1] else -1
                self.line((x, e[1] + s * 40), (x, y + s * 60), "dim")
        lo, hi = min(x1, x2), max(x1, x2)
        if outside:
            a, b = reach[0] if reach[0] is not None else lo - 220, reach[1] if reach[1] is not None else hi + 220
            self.line((a, y), (b, y), "dim")
            self.arrow((lo, y), (lo - 1, y))
            self.arrow((hi, y), (hi + 1, y))
        else:
            a = reach[0] if reach[0] is not None else lo
            b = reach[1] if reach[1] is not None else hi
            self.line((a, y), (b, y), "dim")
            self.arrow((lo, y), (lo + 1, y))
            self.arrow((hi, y), (hi - 1, y))

    def vdim(self, x, y1, y2, e1=None, e2=None, outside=(False, False)):
        for y, e in ((y1, e1), (y2, e2)):
            if e is not None:
                s = 1 if x > e[0] else -1
                self.line((e[0] + s * 40, y), (x + s * 60, y), "dim")
        lo, hi = min(y1, y2), max(y1, y2)
        a = lo - 220 if outside[0] else lo
        b = hi + 220 if outside[1] else hi
        self.line((x, a), (x, b), "dim")
        self.arrow((x, lo), (x, lo - 1) if outside[0] else (x, lo + 1))
        self.arrow((x, hi), (x, hi + 1) if outside[1] else (x, hi - 1))

    def arc(self, c, r, a0, a1, arrows=True):
        """An arc about c from screen angle a0 to a1 (degrees, 0 along +x, 90 down the page)."""
        n = max(8, int(abs(a1 - a0) / 2))
        pts = [(c[0] + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
                c[1] + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]
        self.poly(pts, "dim")
        if arrows:
            self.arrow(pts[0], pts[2])
            self.arrow(pts[-1], pts[-3])

    def svg(self):
        head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="2750" '
                'height="2750" viewBox="0 0 2750 2750">\n')
        if self.title is not None:
            head += "<title>%s</title>\n" % self.title
        head += '<rect x="0" y="0" width="2750" height="2750" fill="#ffffff"/>\n'
        return head + "\n".join(self.items) + "\n</svg>\n"

    def save(self, folder, name):
        """Writes the picture as <name>.svg into `folder`, with the same line ends everywhere."""
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name + ".svg"), "w", newline="\n") as out:
            out.write(self.svg())
