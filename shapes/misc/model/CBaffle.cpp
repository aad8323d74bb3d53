/*
 * Builds an inclined rectangular plate and its pipe hole twice, as a model in space and as a flat
 * pattern, each stored as one ruled surface of two end edges and the hole. Neither build needs the
 * other. Both set HoleCenter to the origin before asking for the hole, because the ring and the
 * ellipse are laid out around it.
 */
#include "shapes/misc/model/CBaffle.h"

#include <cmath>

#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"

using geometry::CheckedDiv;
using geometry::ToInt16;
using MathModule::PolarPoint;
using MathModule::TwoPi;

namespace {
std::shared_ptr<CRuleSurf> TwoEdges() {
    auto s = std::make_shared<CRuleSurf>();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    return s;
}
} // namespace

void CBaffle::ConstructSurfaces() {
    HoleCenter = C3DPoint();
    const double c = std::cos(CPAngle1), t = std::tan(CPAngle1);
    auto plate = TwoEdges();
    C3DPoint p;
    p.x = -CenterDistanceX;
    // CenterDistanceY is measured along the slope, so the cosine gives its plan length: at 60
    // degrees a distance of 10 gives y = -5 and Z = -8.66, again 10 from the centre.
    p.y = -c * CenterDistanceY;
    p.Z = p.y * t;
    plate->List1->Add(p);
    p.x = LengthX - CenterDistanceX;
    plate->List1->Add(p);
    p.x = -CenterDistanceX;
    p.y = c * (LengthY - CenterDistanceY);
    p.Z = p.y * t;
    plate->List2->Add(p);
    p.x = LengthX - CenterDistanceX;
    plate->List2->Add(p);
    plate->List3 = HoleRing3D();
    ModelSurface = plate;
}

void CBaffle::DevelopSurfaces() {
    HoleCenter = C3DPoint();
    auto plate = TwoEdges();
    const double left = -CenterDistanceX, right = LengthX - CenterDistanceX;
    plate->List1->Add(C3DPoint(left, CenterDistanceY, 0.0, PointFlag::Key));
    plate->List1->Add(C3DPoint(right, CenterDistanceY, 0.0, PointFlag::Key));
    plate->List2->Add(C3DPoint(left, -(LengthY - CenterDistanceY), 0.0, PointFlag::Key));
    plate->List2->Add(C3DPoint(right, -(LengthY - CenterDistanceY), 0.0, PointFlag::Key));
    plate->List3 = EllipseHole();
    PatternSurface = plate;
}

C3DPointsPtr CBaffle::HoleRing3D() const {
    const int16_t n = ToInt16(2LL * segs);
    const double step = CheckedDiv(TwoPi, n);
    const double t = std::tan(CPAngle1);
    auto ring = NewPoints();
    double theta = 0.0;
    // The count n is even, so the closing point n + 1 gets flag 1 like the first: segs = 8 gives
    // 17 points, 9 of them flagged.
    for (int32_t k = 1; k <= n + 1; ++k) {
        C3DPoint p = PolarPoint(HoleCenter, theta, BaseRad);
        p.Z = t * p.y;
        p.Flag = static_cast<int16_t>(k % 2);
        ring->Add(p);
        theta += step;
    }
    return ring;
}

C3DPointsPtr CBaffle::EllipseHole() const {
    const double b = CPAngle1 == 0.0 ? BaseRad : CheckedDiv(BaseRad, std::cos(CPAngle1));
    const int16_t n = ToInt16(2LL * segs);
    const double step = CheckedDiv(TwoPi, n);
    auto hole = NewPoints();
    double theta = 0.0;
    for (int32_t k = 1; k <= n + 1; ++k) {
        // Here theta is the polar angle in the flat plate, not the plan angle of HoleRing3D, so
        // equal k need not mean the same point of the hole.
        C3DPoint p = PolarPoint(HoleCenter, theta, MathModule::EllipseRadius(BaseRad, b, theta));
        p.Flag = static_cast<int16_t>(k % 2);
        hole->Add(p);
        theta += step;
    }
    return hole;
}
