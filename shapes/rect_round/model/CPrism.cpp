#include "CPrism.h"

#include <cmath>

#include "shapes/cones_cylinders/model/CutPlanes.h"
#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"

using CutPlanes::CutPlaneHeight;
using namespace MathModule;

void CPrism::ConstructSurfaces() {
    // N + 1 points to a list, counted in 16 bits.
    const int16_t count = geometry::ToInt16(static_cast<long long>(NoOfSides) + 1);
    const double step = geometry::CheckedDiv(TwoPi, static_cast<double>(NoOfSides));
    const C3DPoint centre;
    auto top = NewPoints();
    auto bottom = NewPoints();
    double theta = JoinAngle;
    for (int i = 1; i <= count; ++i) {
        C3DPoint p = PolarPoint(centre, theta, BaseRad);
        if (Dtype == 3) p.Z = std::cos(theta) >= 0 ? CutPlaneHeight(BaseRad, theta, CPHeight1, -CPAngle3)
                                                   : CutPlaneHeight(BaseRad, theta, CPHeight1, CPAngle1);
        else p.Z = CutPlaneHeight(BaseRad, theta, CPHeight1, CPAngle1);
        p.Flag = PointFlag::Key;
        top->Add(p);
        theta += step;
    }
    theta = JoinAngle;
    for (int i = 1; i <= count; ++i) {
        C3DPoint p = PolarPoint(centre, theta, BaseRad);
        p.Z = CutPlaneHeight(BaseRad, theta, CPHeight2, -CPAngle2);
        p.Flag = PointFlag::Key;
        bottom->Add(p);
        theta += step;
    }
    auto s = std::make_shared<CRuleSurf>();
    s->List1 = top;
    s->List2 = bottom;
    ModelSurface = s;
    if (HalfPattern) {
        Warn(ModelMessage::HalfPatternNotApplicable);
        HalfPattern = false;
    }
}

void CPrism::DevelopSurfaces() {
    ConstructModel();
    const CRuleSurf& model = *ModelSurface;
    const double c = 2 * BaseRad * std::sin(geometry::CheckedDiv(Pi, static_cast<double>(NoOfSides)));
    auto top = NewPoints();
    auto bottom = NewPoints();
    for (int i = 1; i <= model.List1->Count(); ++i) {
        const double x = (i - 1) * c;
        top->Add(C3DPoint(x, model.List1->Item(i)->Z, 0, PointFlag::Key));
        bottom->Add(C3DPoint(x, model.List2->Item(i)->Z, 0, PointFlag::Key));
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
