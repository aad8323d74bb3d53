#include "shapes/bends/model/CBends.h"

#include <cmath>

#include "geometry/MathModule.h"

using MathModule::HalfPi;

void CBends::ConstructSurfaces() {
    auto surface = std::make_shared<CRuleSurf>();
    surface->List1 = NewPoints();
    surface->List2 = NewPoints();
    ModelSurface = surface;
    const double W = PlateWidth;
    auto append = [&](double x, double y) {
        surface->List1->Add(C3DPoint(x, y, 0.0, PointFlag::Key));
        surface->List2->Add(C3DPoint(x, y, W, PointFlag::Key));
    };

    const C3DPoints& path = geometry::Deref(PointsList);
    append(0.0, 0.0);
    // A path without its end point fails here, asking for the second point.
    const int N = path.Count();
    const C3DPoint end = *path.Item(N < 2 ? 2 : N);

    for (int k = 2; k <= N - 1; ++k) {
        const C3DPoint& pt = *path.Item(k);
        const C3DPoint prev(path.Item(k - 1)->x, path.Item(k - 1)->y, 0.0);
        const C3DPoint C(pt.x, pt.y, 0.0);
        const C3DPoint next(path.Item(k + 1)->x, path.Item(k + 1)->y, 0.0);
        const double r = pt.Z;
        const double dir = MathModule::PlanAngle(prev, C);
        double b = MathModule::Distance3D(prev, C);
        double c = MathModule::Distance3D(C, next);
        double a = MathModule::Distance3D(prev, next);
        const double legB = b;
        const double t = MathModule::TriangleAngle(a, b, c); // the angle between the legs at C
        const double dt = t > 0.0 ? r * std::tan(HalfPi - t / 2.0) : 0.0;
        const C3DPoint T1 = MathModule::PolarPoint(prev, dir, legB - dt);
        // The arc tangent to both legs turns through pi - t about a centre r from T1 on the
        // inside of the turn. With no angle between the legs (a leg of no length, or one that
        // turns straight back) no arc touches both: the bend's points stay on the corner.
        const double cross = (C.x - prev.x) * (next.y - C.y) - (C.y - prev.y) * (next.x - C.x);
        const double side = cross < 0.0 ? -1.0 : 1.0; // +1 a left turn, -1 a right turn
        const double sweep = t > 0.0 ? MathModule::Pi - t : 0.0;
        const C3DPoint centre = MathModule::PolarPoint(T1, dir + side * HalfPi, r);
        const double start = dir - side * HalfPi;
        const double step = geometry::CheckedDiv(sweep, double(segs));
        for (int j = 0; j <= segs; ++j) {
            const C3DPoint p = MathModule::PolarPoint(centre, start + side * j * step, r);
            append(p.x, p.y);
        }
    }
    append(end.x, end.y);
}
