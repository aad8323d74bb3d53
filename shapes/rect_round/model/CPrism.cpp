#include "CPrism.h"

#include <cmath>

#include "shapes/cones_cylinders/model/CutPlanes.h"
#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"

using CutPlanes::CutPlaneHeight;
using namespace MathModule;

void CPrism::ConstructSurfaces() {
    // N + 1 corners to a list, counted in 16 bits; a ridge adds at most two points, as a
    // convex outline crosses a line at most twice.
    const int16_t count = geometry::ToInt16(static_cast<long long>(NoOfSides) + 1);
    if (Dtype == 3) geometry::ToInt16(static_cast<long long>(NoOfSides) + 3);
    const double step = geometry::CheckedDiv(TwoPi, static_cast<double>(NoOfSides));
    const double chord = 2 * BaseRad * std::sin(geometry::CheckedDiv(Pi, static_cast<double>(NoOfSides)));
    const C3DPoint centre;
    auto top = NewPoints();
    auto bottom = NewPoints();
    stations_.clear();
    double theta = JoinAngle;
    C3DPoint last;
    for (int i = 1; i <= count; ++i) {
        C3DPoint p = PolarPoint(centre, theta, BaseRad);
        C3DPoint b = p;
        if (Dtype == 3) {
            // A face whose corners lie on either side of the ridge has its gable where it
            // crosses the ridge line x = 0: that point, with its upright generator, splits
            // the face into two strips, each under one plane. The face is flat across it, so
            // the point is a corner of the cut edge but no fold line.
            if (i > 1 && ((last.x > 0 && p.x < 0) || (last.x < 0 && p.x > 0))) {
                const double t = last.x / (last.x - p.x);
                if (t > RidgeClearance && t < 1 - RidgeClearance) {
                    C3DPoint r(0, last.y + t * (p.y - last.y), CPHeight1, PointFlag::Corner);
                    C3DPoint rb = r;
                    rb.Z = CPHeight2;
                    top->Add(r);
                    bottom->Add(rb);
                    stations_.push_back((i - 2 + t) * chord);
                }
            }
            p.Z = std::cos(theta) >= 0 ? CutPlaneHeight(BaseRad, theta, CPHeight1, -CPAngle3)
                                       : CutPlaneHeight(BaseRad, theta, CPHeight1, CPAngle1);
        } else {
            p.Z = CutPlaneHeight(BaseRad, theta, CPHeight1, CPAngle1);
        }
        last = p;
        p.Flag = PointFlag::Key;
        top->Add(p);
        b.Z = CutPlaneHeight(BaseRad, theta, CPHeight2, -CPAngle2);
        b.Flag = PointFlag::Key;
        bottom->Add(b);
        stations_.push_back((i - 1) * chord);
        theta += step;
    }
    auto s = std::make_shared<CRuleSurf>();
    s->List1 = top;
    s->List2 = bottom;
    ModelSurface = s;
    RefuseHalfPattern();
}

void CPrism::DevelopSurfaces() {
    ConstructModel();
    const CRuleSurf& model = *ModelSurface;
    auto top = NewPoints();
    auto bottom = NewPoints();
    for (int i = 1; i <= model.List1->Count(); ++i) {
        const double x = stations_.at(size_t(i - 1));
        const C3DPoint& t = *model.List1->Item(i);
        top->Add(C3DPoint(x, t.Z, 0, t.Flag));
        bottom->Add(C3DPoint(x, model.List2->Item(i)->Z, 0, model.List2->Item(i)->Flag));
    }
    CRuleSurfPtr pattern = std::make_shared<CRuleSurf>();
    pattern->List1 = top;
    pattern->List2 = bottom;
    // Every face is flat: each point of the pattern is a corner of the cut, never passed by an arc.
    for (const auto& list : {top, bottom})
        for (const auto& p : *list) p->Flag = static_cast<int16_t>(p->Flag | PointFlag::Corner);
    if (JoinType > 0) GlobalProcesses::ApplyLapJoin(pattern, JoinType, LapSize);
    PatternSurface = pattern;
}
