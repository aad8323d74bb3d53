#!/usr/bin/env python3
"""Draws the 38 catalogue pictures, each into its family's folder (shapes/<family>/catalogue/shape_NN.svg).

Each shape is built the way the program builds it, from ruled surfaces between two 3D curves
(and a few flat plates), shaded by a fixed light, sorted back to front and projected in one
axonometric view. The outlines are the rims of each surface and its silhouette generators, so a
picture reads like a fabricator's sketch. Run it again after changing a shape:
    python3 resources/tools/draw_catalogue.py
"""
import math
import os

SHAPES_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "shapes")
PI = math.pi

AZ = math.radians(-35.0)   # turn of the model about Z
EL = math.radians(22.0)    # view from above
LIGHT = (-0.45, -0.75, 0.55)
BASE = (176, 192, 210)     # bare galvanised sheet
INNER = (120, 132, 148)
EDGE = "#1f2a36"


def norm(v):
    l = math.sqrt(sum(c * c for c in v)) or 1.0
    return tuple(c / l for c in v)


LIGHT = norm(LIGHT)


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def view(p):
    """World point -> (screen x, screen y down, depth toward the viewer)."""
    x, y, z = p
    xr = x * math.cos(AZ) - y * math.sin(AZ)
    yr = x * math.sin(AZ) + y * math.cos(AZ)   # away from the viewer
    sy = z * math.cos(EL) + yr * math.sin(EL)
    depth = -yr * math.cos(EL) + z * math.sin(EL)
    return (xr, -sy, depth)


def view_dir():
    # direction toward the viewer in world coordinates
    # inverse of the rotation in view(): the viewer looks along -depth
    d = (0.0, -math.cos(EL), math.sin(EL))  # in rotated frame (xr, yr, z)
    # undo the rotation about Z
    x = d[0] * math.cos(-AZ) - d[1] * math.sin(-AZ)
    y = d[0] * math.sin(-AZ) + d[1] * math.cos(-AZ)
    return norm((x, y, d[2]))


VIEWDIR = view_dir()


class Scene:
    def __init__(self):
        self.items = []  # (depth, polygon world pts, colour, edges[list of (p,q)], fill)

    def quad(self, pts, edges=(), colour=None, back=None):
        n = norm(cross(sub(pts[1], pts[0]), sub(pts[-1], pts[0])))
        if sum(abs(c) for c in n) < 1e-9 and len(pts) > 3:
            n = norm(cross(sub(pts[2], pts[1]), sub(pts[0], pts[1])))
        facing = dot(n, VIEWDIR)
        if facing < 0:
            n = tuple(-c for c in n)
        lit = abs(dot(n, LIGHT))
        base = colour or BASE
        if facing < 0 and back is not None:
            base = back
        k = 0.55 + 0.5 * lit
        col = tuple(max(0, min(255, int(c * k))) for c in base)
        depth = sum(view(p)[2] for p in pts) / len(pts)
        self.items.append((depth, pts, col, list(edges)))

    def ruled(self, a, b, rims=(True, True), ends=True, colour=None, back=INNER, folds=0):
        """Ruled surface between curves a and b (equal length)."""
        n = len(a)
        facing = []
        for i in range(n - 1):
            nn = norm(cross(sub(a[i + 1], a[i]), sub(b[i], a[i])))
            if sum(abs(c) for c in nn) < 1e-9:
                nn = norm(cross(sub(b[i + 1], b[i]), sub(b[i], a[i])))
            facing.append(dot(nn, VIEWDIR))
        for i in range(n - 1):
            edges = []
            if rims[0]:
                edges.append((a[i], a[i + 1]))
            if rims[1]:
                edges.append((b[i], b[i + 1]))
            if ends and i == 0:
                edges.append((a[0], b[0]))
            if ends and i == n - 2:
                edges.append((a[-1], b[-1]))
            # silhouette generators
            if i > 0 and (facing[i] > 0) != (facing[i - 1] > 0):
                edges.append((a[i], b[i]))
            if i < n - 2 and (facing[i] > 0) != (facing[i + 1] > 0):
                edges.append((a[i + 1], b[i + 1]))
            if folds and i % folds == 0 and i > 0:
                edges.append(("fold", a[i], b[i]))
            self.quad([a[i], a[i + 1], b[i + 1], b[i]], edges, colour, back)

    def plate(self, outline, holes=(), colour=None):
        edges = [(outline[i], outline[(i + 1) % len(outline)]) for i in range(len(outline))]
        for h in holes:
            edges += [(h[i], h[(i + 1) % len(h)]) for i in range(len(h))]
        self.items.append(("plate", outline, holes, colour, edges))

    def svg(self, path, key):
        allpts = []
        for it in self.items:
            allpts += it[1] if it[0] != "plate" else it[1]
        proj = [view(p) for p in allpts]
        minx = min(p[0] for p in proj)
        maxx = max(p[0] for p in proj)
        miny = min(p[1] for p in proj)
        maxy = max(p[1] for p in proj)
        w, h = maxx - minx, maxy - miny
        margin = 2.5
        width = 60.0
        scale = (width - 2 * margin) / w
        height = h * scale + 2 * margin
        if height > 64:
            scale = (64 - 2 * margin) / h
            height = 64.0
        height = max(47.0, height)
        offx = (width - w * scale) / 2 - minx * scale
        offy = (height - h * scale) / 2 - miny * scale

        def P(p):
            v = view(p)
            return (v[0] * scale + offx, v[1] * scale + offy)

        def fmt(pt):
            return "%.2f,%.2f" % pt

        # plates get the depth of their centre
        order = []
        for it in self.items:
            if it[0] == "plate":
                _, outline, holes, colour, edges = it
                d = sum(view(p)[2] for p in outline) / len(outline)
                n = norm(cross(sub(outline[1], outline[0]), sub(outline[-1], outline[0])))
                lit = abs(dot(n, LIGHT))
                k = 0.55 + 0.5 * lit
                col = tuple(int(c * k) for c in (colour or BASE))
                order.append((d, "plate", outline, holes, col, edges))
            else:
                order.append((it[0], "quad", it[1], None, it[2], it[3]))
        order.sort(key=lambda t: t[0])

        out = []
        out.append('<svg xmlns="http://www.w3.org/2000/svg" width="60" height="%d" '
                   'viewBox="0 0 60 %d">' % (round(height), round(height)))
        out.append('<title>%s</title>' % key)
        out.append('<rect width="60" height="%d" fill="#ffffff"/>' % round(height))
        for d, kind, pts, holes, col, edges in order:
            c = "#%02x%02x%02x" % col
            if kind == "plate":
                dd = "M" + " L".join(fmt(P(p)) for p in pts) + " Z"
                for hole in holes:
                    dd += " M" + " L".join(fmt(P(p)) for p in hole) + " Z"
                out.append('<path d="%s" fill="%s" fill-rule="evenodd" stroke="%s" '
                           'stroke-width="0.35"/>' % (dd, c, c))
            else:
                out.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="0.45" '
                           'stroke-linejoin="round"/>' % (" ".join(fmt(P(p)) for p in pts), c, c))
            segs = []
            folds = []
            for e in edges:
                if e[0] == "fold":
                    folds.append("M%s L%s" % (fmt(P(e[1])), fmt(P(e[2]))))
                else:
                    segs.append("M%s L%s" % (fmt(P(e[0])), fmt(P(e[1]))))
            if folds:
                out.append('<path d="%s" stroke="#5a6b80" stroke-width="0.4" fill="none"/>'
                           % " ".join(folds))
            if segs:
                out.append('<path d="%s" stroke="%s" stroke-width="0.8" fill="none" '
                           'stroke-linecap="round"/>' % (" ".join(segs), EDGE))
        out.append("</svg>")
        with open(path, "w") as f:
            f.write("\n".join(out) + "\n")


# ---- curves -------------------------------------------------------------------------------

N = 36


def circle(c, r, n=N, normal=(0, 0, 1), start=0.0, sweep=2 * PI, rx=None, ry=None):
    """Circle (or ellipse) about centre c in the plane with the given normal."""
    nz = norm(normal)
    ref = (1, 0, 0) if abs(nz[0]) < 0.9 else (0, 1, 0)
    u = norm(cross(ref, nz))
    u = norm(cross(nz, u)) if abs(nz[2]) < 0.999 else (1, 0, 0)
    v = cross(nz, u)
    if abs(nz[2]) >= 0.999:
        u, v = (1, 0, 0), (0, 1, 0)
    rx = rx or r
    ry = ry or r
    pts = []
    for i in range(n + 1):
        t = start + sweep * i / n
        pts.append(tuple(c[k] + rx * math.cos(t) * u[k] + ry * math.sin(t) * v[k] for k in range(3)))
    return pts








def oval_pts(length, width, n=N):
    """Oval outline of given overall length (x) and width (y), n+1 points by angle."""
    r = width / 2
    half = length / 2 - r
    out = []
    for i in range(n + 1):
        t = 2 * PI * i / n
        c, s = math.cos(t), math.sin(t)
        # walk: right semicircle for |t|<90, straights at top and bottom
        if c >= 0:
            out.append((half + r * c, r * s))
        else:
            out.append((-half + r * c, r * s))
    return out


def rect_pts(a, b, n=N, radius=0.0):
    """Rectangle a x b (rounded corners) sampled by angle from the centre: n+1 points."""
    out = []
    for i in range(n + 1):
        t = 2 * PI * i / n
        c, s = math.cos(t), math.sin(t)
        if radius <= 0:
            k = min(a / 2 / abs(c) if abs(c) > 1e-9 else 1e9, b / 2 / abs(s) if abs(s) > 1e-9 else 1e9)
            out.append((k * c, k * s))
        else:
            # superellipse-like rounded rectangle
            p = 2 + 10 * (1 - radius)
            x = (a / 2) * math.copysign(abs(c) ** (2 / p), c)
            y = (b / 2) * math.copysign(abs(s) ** (2 / p), s)
            out.append((x, y))
    return out


def rect_corners(a, b, c, z):
    return [(c[0] - a / 2, c[1] - b / 2, z), (c[0] + a / 2, c[1] - b / 2, z),
            (c[0] + a / 2, c[1] + b / 2, z), (c[0] - a / 2, c[1] + b / 2, z), (c[0] - a / 2, c[1] - b / 2, z)]


def lift(pts2, z, c=(0, 0)):
    return [(c[0] + p[0], c[1] + p[1], z) for p in pts2]


def slant(pts, z0, sx):
    return [(p[0], p[1], z0 + sx * p[0]) for p in pts]


def along(frame_c, u, v, pts2):
    return [tuple(frame_c[k] + p[0] * u[k] + p[1] * v[k] for k in range(3)) for p in pts2]


def circ2(r, n=N, start=0.0):
    return [(r * math.cos(start + 2 * PI * i / n), r * math.sin(start + 2 * PI * i / n)) for i in range(n + 1)]


def ell2(rx, ry, n=N):
    return [(rx * math.cos(2 * PI * i / n), ry * math.sin(2 * PI * i / n)) for i in range(n + 1)]


# ---- shapes -------------------------------------------------------------------------------

def one_surface(a, b, **kw):
    """A shape of one ruled surface between the curves a and b."""
    s = Scene()
    s.ruled(a, b, **kw)
    return s


def right_cone():  # an open frustum: the inside shows through the top
    return one_surface(lift(circ2(1.0), 0), lift(circ2(0.45), 1.0))


def truncated_cone():
    bot = lift(circ2(1.0), 0)
    # cut by the plane z = 0.85 + 0.35 x
    top = []
    for p in circ2(1.0):
        # point along the generator from (p,0) to apex (0,0,2.2)
        apex_h = 2.2
        # solve z = 0.85 + 0.35*x with x = p.x*(1 - z/apex_h)
        z = (0.85 + 0.35 * p[0]) / (1 + 0.35 * p[0] / apex_h)
        f = 1 - z / apex_h
        top.append((p[0] * f, p[1] * f, z))
    return one_surface(bot, top)


def offset_cone():
    return one_surface(lift(circ2(1.0), 0), lift(circ2(0.42), 1.15, (0.75, 0.0)))


def round_to_round():
    top = [(0.7 + p[0] * math.cos(0.35), p[1], 1.2 + p[0] * math.sin(0.35)) for p in circ2(0.5)]
    return one_surface(lift(circ2(1.0), 0), top)


def right_cylinder():
    return one_surface(lift(circ2(0.6), 0), slant(circ2(0.6), 1.25, 0.45))


def offset_cylinder():
    return one_surface(lift(circ2(0.55), 0), lift(circ2(0.55), 1.3, (0.75, 0.0)))


def oval_right_cylinder():
    o = oval_pts(1.6, 0.8)
    return one_surface(lift(o, 0), slant(o, 1.1, 0.35))


def rect_to_round():
    return one_surface(lift(rect_pts(2.0, 1.6), 0), lift(circ2(0.5), 1.1), folds=0)


def rect_radius_to_round():
    return one_surface(lift(rect_pts(2.0, 1.6, radius=0.55), 0), lift(circ2(0.5), 1.1))


def rect_to_ellipse():
    return one_surface(lift(rect_pts(2.0, 1.5), 0), lift(ell2(0.75, 0.4), 1.1))


def rect_to_rect():
    top = rect_corners(2.0, 1.6, (0, 0), 1.2)
    bot = rect_corners(0.8, 0.6, (0, 0), 0.0)
    return one_surface(bot, top)


def rect_to_rect_folded():
    n = 40
    bot = lift(rect_pts(2.0, 1.5, n, radius=0.25), 0)
    top = lift(rect_pts(1.1, 0.8, n, radius=0.25), 1.0, (0.25, 0.1))
    return one_surface(bot, top, folds=2)


def oval_to_oval():
    return one_surface(lift(oval_pts(2.0, 1.0), 0), lift(oval_pts(1.2, 0.55), 1.1, (0.25, 0.0)))


def pyramid():
    bot = [(math.cos(2 * PI * i / 6 + 0.3), math.sin(2 * PI * i / 6 + 0.3), 0.0) for i in range(7)]
    top = [(0.12 * p[0], 0.12 * p[1], 1.5) for p in bot]
    return one_surface(bot, top)


def prism():
    sq = [(-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5), (-0.5, -0.5)]
    return one_surface(lift(sq, 0), slant(sq, 1.2, 0.9))


def tube(s, c0, c1, r, n=N, r1=None, **kw):
    """Straight tube (or cone) from c0 to c1, ends perpendicular to its axis."""
    ax = norm(sub(c1, c0))
    a = circle(c0, r, n, ax)
    b = circle(c1, r1 if r1 is not None else r, n, ax)
    s.ruled(a, b, **kw)
    return a, b


def mitre_pair(s, r, leg, angle, section=None, r2=None):
    """Two-piece elbow: a vertical piece and a piece turned by `angle`, meeting in the mitre."""
    section = section or circ2(r)
    r2 = r2 if r2 is not None else None
    half = angle / 2
    # vertical piece from z=0 to the mitre plane through (0,0,leg) whose normal is tilted by half
    tn = math.tan(half)
    low = lift(section, 0)
    mitre = [(p[0], p[1], leg - tn * p[0]) for p in section]
    s.ruled(low, mitre)
    # second piece: axis turned about y by `angle`
    d = (math.sin(angle), 0, math.cos(angle))
    u = (math.cos(angle), 0, -math.sin(angle))
    end = []
    for p in section:
        base = (0 + leg * d[0] + u[0] * p[0], p[1], leg + leg * d[2] + u[2] * p[0])
        end.append(base)
    s.ruled(mitre, end)


def elbow():
    s = Scene()
    r = 0.45
    mitre_pair(s, r, 1.0, math.radians(90))
    return s


def oval_elbow():
    s = Scene()
    mitre_pair(s, 0.3, 1.0, math.radians(90), section=[(p[1], p[0]) for p in oval_pts(1.1, 0.6)])
    return s


def cone_on_angle(s, bottom_r, top_r, h, angle, pipe_len, pipe_r_end, cone_first):
    """A piece standing on z=0 and a second piece on its top mitre, turned by `angle`."""
    tn = math.tan(angle / 2)
    low = lift(circ2(bottom_r), 0)
    # first piece: from bottom_r to top_r, top cut by the mitre plane
    mitre = []
    for p in circ2(1.0):
        # along the generator from bottom_r*p at 0 to top_r*p at h, meet z = h + tn*x
        # x(z) = p0*(bottom_r + (top_r-bottom_r)*z/h)
        k = (top_r - bottom_r) / h
        z = (h - tn * p[0] * bottom_r) / (1 + tn * p[0] * k)
        rr = bottom_r + k * z
        mitre.append((p[0] * rr, p[1] * rr, z))
    s.ruled(low, mitre)
    d = (math.sin(angle), 0, math.cos(angle))
    u = (math.cos(angle), 0, -math.sin(angle))
    c = (pipe_len * d[0], 0, h + pipe_len * d[2])
    end = [(c[0] + u[0] * p[0], p[1], c[2] + u[2] * p[0]) for p in circ2(pipe_r_end)]
    s.ruled(mitre, end)


def reducing_elbow():
    s = Scene()
    cone_on_angle(s, 0.6, 0.45, 1.0, math.radians(90), 1.0, 0.3, True)
    return s


def cone_to_pipe_elbow():
    s = Scene()
    cone_on_angle(s, 0.75, 0.4, 0.9, math.radians(55), 1.0, 0.4, True)
    return s


def pipe_to_cone_elbow():
    s = Scene()
    cone_on_angle(s, 0.4, 0.4, 0.9, math.radians(55), 0.9, 0.75, False)
    return s


def seg_bend(section_fn, segments=4, bend_r=1.3, angle=PI / 2, taper=None):
    s = Scene()
    joints = []
    # half segments at the ends, as a lobster-back bend is built
    step = angle / (segments - 1)
    angs = [0.0] + [step / 2 + k * step for k in range(segments - 1)] + [angle]
    angs = sorted(set(round(a, 9) for a in angs))
    for j, a in enumerate(angs):
        # centre on the arc in the xz plane, bending from vertical to horizontal
        c = (bend_r - bend_r * math.cos(a), 0.0, bend_r * math.sin(a))
        u = (math.cos(a), 0.0, -math.sin(a))  # radial, in the joint plane
        v = (0.0, 1.0, 0.0)
        k = 1.0 if taper is None else 1.0 - taper * j / (len(angs) - 1)
        sec = [(p[0] * k, p[1] * k) for p in section_fn()]
        joints.append(along(c, u, v, sec))
    # straight legs before and after
    first = [(p[0], p[1], p[2] - 0.35) for p in joints[0]]
    s.ruled(first, joints[0])
    for j in range(len(joints) - 1):
        s.ruled(joints[j], joints[j + 1])
    return s


def segmented_bend():
    return seg_bend(lambda: circ2(0.42), segments=5)


def tapered_bend():
    return seg_bend(lambda: circ2(0.5), segments=5, taper=0.45)


def oval_segmented_bend():
    return seg_bend(lambda: [(p[1], p[0]) for p in oval_pts(1.0, 0.5)], segments=5, bend_r=1.4)


def pipe_into_cylinder(trunk_r, pipe_r, pipe_len, axis_y=0.0, z0=0.0, cone=None, n=N):
    """Points of a horizontal pipe (axis along x at height z0, offset y) ending on a vertical
    cylinder or cone about the z axis. Returns (far circle, intersection curve)."""
    far, near = [], []
    for p in circ2(pipe_r, n):
        y = axis_y + p[0]
        z = z0 + p[1]
        R = trunk_r if cone is None else cone(z)
        x = math.sqrt(max(R * R - y * y, 0.0))
        near.append((x, y, z))
        far.append((pipe_len, y, z))
    return far, near


def branch():
    s = Scene()
    R = 0.5
    s.ruled(circle((-1.3, 0, 0), R, N, (1, 0, 0)), circle((1.3, 0, 0), R, N, (1, 0, 0)))
    # branch up from the top, meeting the trunk
    top, meet = [], []
    for p in circ2(0.33):
        x, y = p
        z = math.sqrt(max(R * R - y * y, 0))
        meet.append((x, y, z))
        top.append((x, y, 1.3))
    s.ruled(meet, top)
    return s


def pipe_to_cone():
    s = Scene()
    cone = lambda z: 1.0 - 0.5 * z / 1.4
    s.ruled(lift(circ2(1.0), 0), lift(circ2(0.5), 1.4))
    far, near = pipe_into_cylinder(1.0, 0.25, 1.5, 0.0, 0.6, cone=cone)
    s.ruled(near, far)
    return s


def cyclone_cylinder():
    s = Scene()
    s.ruled(lift(circ2(0.75), 0), lift(circ2(0.75), 1.6))
    # the inlet: a pipe tangent to the shell, near the top
    far, near = pipe_into_cylinder(0.75, 0.22, 1.6, -(0.75 - 0.22), 1.3)
    s.ruled(near, far)
    return s


def cyclone_cone():
    s = Scene()
    cone = lambda z: 0.35 + 0.6 * z / 1.6
    s.ruled(lift(circ2(0.35), 0), lift(circ2(0.95), 1.6))
    far, near = pipe_into_cylinder(0.95, 0.2, 1.8, -(0.85 - 0.2), 1.3, cone=cone)
    s.ruled(near, far)
    return s


def legs(s, base_c, base_r, top_r, spread, h, tilt_top, trunk=0.0):
    if trunk > 0:
        s.ruled(lift(circ2(base_r), -trunk), lift(circ2(base_r), 0))
    for sign in (-1, 1):
        c = (sign * spread, 0, h)
        if tilt_top:
            ax = norm((sign * spread, 0, h))
            top = circle(c, top_r, N, ax)
            # keep the point order of the base circle
            top = [(c[0] + (p[0] - 0) * ax[2], p[1], c[2] - p[0] * ax[0]) for p in circ2(top_r)]
        else:
            top = lift(circ2(top_r), h, (c[0], 0))
        s.ruled(lift(circ2(base_r), 0), top)


def breech():
    s = Scene()
    legs(s, (0, 0, 0), 0.38, 0.38, 0.85, 1.2, True, trunk=0.5)
    return s


def reducing_breech():
    s = Scene()
    legs(s, (0, 0, 0), 0.55, 0.28, 0.8, 1.25, True, trunk=0.45)
    return s


def breech_angle_top():
    s = Scene()
    legs(s, (0, 0, 0), 0.7, 0.3, 0.75, 1.3, True)
    return s


def breech_parallel_top():
    s = Scene()
    legs(s, (0, 0, 0), 0.7, 0.3, 0.75, 1.3, False)
    return s


def auger():
    s = Scene()
    turns = 1.75
    n = 84
    pitch = 0.9
    inner, outer = [], []
    for i in range(n + 1):
        t = 2 * PI * turns * i / n
        z = pitch * t / (2 * PI)
        inner.append((0.18 * math.cos(t), 0.18 * math.sin(t), z))
        outer.append((0.8 * math.cos(t), 0.8 * math.sin(t), z))
    s.ruled(lift(circ2(0.18), -0.1), lift(circ2(0.18), pitch * turns + 0.1), colour=(150, 160, 172))
    s.ruled(inner, outer, rims=(False, True))
    return s


def imported_mesh():
    s = Scene()
    n = 24
    a = [(-1.0 + 2.0 * i / n, 0.0, 0.25 * math.sin(PI * i / n * 1.6)) for i in range(n + 1)]
    b = [(-1.0 + 2.0 * i / n, 1.4, 0.9 + 0.35 * math.sin(PI * i / n * 1.1 + 0.6)) for i in range(n + 1)]
    s.ruled(a, b, folds=4, back=(150, 165, 185))
    return s


def elliptical_hole():
    s = Scene()
    plate = [(-1.0, -0.75, 0), (1.0, -0.75, 0), (1.0, 0.75, 0), (-1.0, 0.75, 0)]
    hole = [(0.55 * math.cos(t), 0.33 * math.sin(t), 0) for t in
            [2 * PI * i / 40 for i in range(40)]]
    s.plate(plate, [hole])
    return s


def pipe_to_bend():
    s = Scene()
    bend_r, r = 1.2, 0.4
    rings = []
    m = 12
    for j in range(m + 1):
        a = (PI / 2) * j / m
        c = (bend_r - bend_r * math.cos(a), 0.0, bend_r * math.sin(a))
        u = (math.cos(a), 0.0, -math.sin(a))
        rings.append(along(c, u, (0, 1, 0), circ2(r)))
    for j in range(m):
        s.ruled(rings[j], rings[j + 1], rims=(j == 0, j == m - 1))
    # a small pipe joining the bend's side, square to the bend plane
    a = PI / 4
    c = (bend_r - bend_r * math.cos(a), 0.0, bend_r * math.sin(a))
    # turn the pipe's section into its own plane (x-z), keeping the order
    meet2, far2 = [], []
    for p in circ2(0.2):
        ux = (math.cos(a), 0, -math.sin(a))
        uz = (math.sin(a), 0, math.cos(a))
        px = c[0] + p[0] * ux[0] + p[1] * uz[0]
        pz = c[2] + p[0] * ux[2] + p[1] * uz[2]
        dist = p[0]  # radial offset from the centre line in the ring plane
        y = math.sqrt(max(r * r - dist * dist, 0))
        meet2.append((px, -y, pz))
        far2.append((px, -1.05, pz))
    s.ruled(meet2, far2)
    return s


def duct_section(a, b):
    return [(-a / 2, -b / 2), (a / 2, -b / 2), (a / 2, b / 2), (-a / 2, b / 2), (-a / 2, -b / 2)]


def mitre_elbow():
    s = Scene()
    mitre_pair(s, 0.4, 1.0, math.radians(90), section=duct_section(0.9, 0.7))
    return s


def rect_tee():
    s = Scene()
    sec = duct_section(0.7, 0.8)
    s.ruled(along((-1.3, 0, 0), (0, 1, 0), (0, 0, 1), sec), along((1.3, 0, 0), (0, 1, 0), (0, 0, 1), sec))
    bsec = duct_section(0.55, 0.5)
    s.ruled(lift(bsec, 0.4), lift(bsec, 1.3))
    return s


def bends():
    s = Scene()
    # a U channel: the profile walked as one curve, ruled along y
    prof = []
    r = 0.18
    prof.append((-0.8, 1.0))
    prof.append((-0.8, r))
    for i in range(1, 6):
        t = PI + (PI / 2) * i / 6
        prof.append((-0.8 + r + r * math.cos(t), r + r * math.sin(t)))
    prof.append((-0.8 + r, 0.0))
    prof.append((0.8 - r, 0.0))
    for i in range(1, 6):
        t = 1.5 * PI + (PI / 2) * i / 6
        prof.append((0.8 - r + r * math.cos(t), r + r * math.sin(t)))
    prof.append((0.8, r))
    prof.append((0.8, 0.8))
    a = [(p[0], -0.9, p[1]) for p in prof]
    b = [(p[0], 0.9, p[1]) for p in prof]
    s.ruled(a, b, back=(150, 165, 185))
    return s


SHAPES = [
    ("Right Cone", right_cone, "cones_cylinders"),
    ("Segmented Bend", segmented_bend, "bends"),
    ("Right Cylinder", right_cylinder, "cones_cylinders"),
    ("Branch", branch, "branches"),
    ("Rectangle (Radius) to Round", rect_radius_to_round, "transitions"),
    ("Pipe to Cone", pipe_to_cone, "branches"),
    ("Rectangle to Rectangle", rect_to_rect, "rect_round"),
    ("Offset Cone", offset_cone, "cones_cylinders"),
    ("Truncated Right Cone", truncated_cone, "cones_cylinders"),
    ("Breech", breech, "breeches"),
    ("Reducing Breech", reducing_breech, "breeches"),
    ("Offset Cylinder", offset_cylinder, "cones_cylinders"),
    ("Pyramid", pyramid, "rect_round"),
    ("Reducing Elbow", reducing_elbow, "elbows"),
    ("Round to Round", round_to_round, "cones_cylinders"),
    ("Auger", auger, "misc"),
    ("Rectangle to Ellipse", rect_to_ellipse, "transitions"),
    ("Prism", prism, "rect_round"),
    ("Elbow", elbow, "elbows"),
    ("Rectangle to Round", rect_to_round, "transitions"),
    ("Tapered Bend", tapered_bend, "bends"),
    ("Cone to Pipe Elbow", cone_to_pipe_elbow, "elbows"),
    ("Pipe to Cone Elbow", pipe_to_cone_elbow, "elbows"),
    ("Cyclone (Cylinder)", cyclone_cylinder, "branches"),
    ("Cyclone (Cone)", cyclone_cone, "branches"),
    ("Rectangle to Rectangle (folded)", rect_to_rect_folded, "transitions"),
    ("Oval to Oval", oval_to_oval, "transitions"),
    ("Oval Segmented Bend", oval_segmented_bend, "bends"),
    ("Oval Right Cylinder", oval_right_cylinder, "cones_cylinders"),
    ("Oval Elbow", oval_elbow, "elbows"),
    ("Reducing Breech - Two Piece - Angle Top", breech_angle_top, "breeches"),
    ("Reducing Breech - Two Piece - Parallel Top", breech_parallel_top, "breeches"),
    ("Imported Mesh", imported_mesh, "misc"),
    ("Elliptical Hole", elliptical_hole, "misc"),
    ("Pipe to Bend", pipe_to_bend, "bends"),
    ("Mitre Elbow", mitre_elbow, "elbows"),
    ("Rectangular Tee", rect_tee, "branches"),
    ("Bends", bends, "bends"),
]

if __name__ == "__main__":
    # The picture's number is its index here, the "picture" of its kind's catalogue row.
    for i, (key, fn, family) in enumerate(SHAPES):
        folder = os.path.join(SHAPES_DIR, family, "catalogue")
        os.makedirs(folder, exist_ok=True)
        fn().svg(os.path.join(folder, "shape_%02d.svg" % i), key)
    print("wrote %d pictures to %s/<family>/catalogue" % (len(SHAPES), os.path.normpath(SHAPES_DIR)))
