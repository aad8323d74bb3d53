#include "CRightCylinder.h"

#include <cmath>

#include "CutPlanes.h"
#include "RidgeRing.h"
#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"

using CutPlanes::CutPlaneHeight;
using geometry::Deref;
using geometry::ErrorKind;
using geometry::Raise;
using namespace MathModule;

namespace {

// The angular step round the circle; a negative count would never close the ring.
double StepFor(int32_t segs) {
    if (segs < 0) Raise(ErrorKind::InvalidArgument, "the number of fold lines cannot be negative");
    return geometry::CheckedDiv(TwoPi, static_cast<double>(2LL * segs));
}
} // namespace

void CRightCylinder::ConstructSurfaces() {
    const double s = StepFor(segs);
    auto top = NewPoints();
    auto bottom = NewPoints();

    if (Dtype == 3 || Dtype == 5) {
        geometry::ToInt16(2LL * segs + 3); // a two-plane ring holds 2*segs + 3 points
        const double t1 = ArcCos(geometry::CheckedDiv(Offset, BaseRad));
        const double t2 = TwoPi - t1;
        const double h3 = CPHeight1 + std::tan(CPAngle3) * Offset;
        const double h1 = CPHeight1 - std::tan(CPAngle1) * Offset;
        long long i = 1;
        // Regular points: top on the plane of their side of the ridge, bottom on the flat.
        // The ring starts beyond the ridge, on the side x > Offset.
        auto regular = [&](double theta, RidgeRing::Plane plane) {
            C3DPoint t = PolarPoint(BaseCentre, theta, BaseRad);
            C3DPoint b = t;
            t.Z = plane == RidgeRing::Plane::First ? CutPlaneHeight(BaseRad, theta, h3, -CPAngle3)
                                                   : CutPlaneHeight(BaseRad, theta, h1, CPAngle1);
            b.Z = CPHeight2;
            t.Flag = b.Flag = PointFlag::Alternating(i);
            top->Add(t);
            bottom->Add(b);
            ++i;
        };
        auto corner = [&](double at, RidgeRing::Plane) {
            C3DPoint t = PolarPoint(BaseCentre, at, BaseRad);
            C3DPoint b = t;
            t.Z = CPHeight1;
            t.Flag = PointFlag::KeyCorner;
            b.Z = CPHeight2;
            b.Flag = PointFlag::Key;
            top->Add(t);
            bottom->Add(b);
        };
        RidgeRing::WalkRing({0.0, s, t1, t2, RidgeRing::FullTurnBound, true}, regular, corner);
    } else {
        const int16_t count = geometry::ToInt16(2LL * segs + 1);
        double theta = JoinAngle;
        for (int32_t j = 1; j <= count; ++j) {
            C3DPoint p = PolarPoint(BaseCentre, theta, BaseRad);
            p.Z = CutPlaneHeight(BaseRad, theta, CPHeight1, CPAngle1);
            p.Flag = PointFlag::Alternating(j);
            top->Add(p);
            theta += s;
        }
        theta = JoinAngle;
        for (int32_t j = 1; j <= count; ++j) {
            // The point keeps its plan angle; only its height is taken from the turned plane.
            C3DPoint p = PolarPoint(BaseCentre, theta, BaseRad);
            p.Z = CutPlaneHeight(BaseRad, theta + Rotation, CPHeight2, -CPAngle2);
            p.Flag = PointFlag::Alternating(j);
            bottom->Add(p);
            theta += s;
        }
    }

    ModelSurface = HalvedAsAsked(RuledBetween(top, bottom));
}

void CRightCylinder::DevelopSurfaces() {
    ConstructModel();

    const double r = (TemplateType == 0) ? BaseRad : BaseRad + Thickness / 2.0;
    const CRuleSurf& model = Deref(ModelSurface);
    const C3DPoint origin;
    const double b = PlanAngle(origin, *Deref(model.List1).Item(1));

    // Turn a copy so that the seam lies at plan angle 0.
    auto turned = std::make_shared<CRuleSurf>();
    turned->List1 = NewPoints();
    turned->List2 = NewPoints();
    for (const auto& p : *model.List1) turned->List1->Add(*p);
    for (const auto& p : Deref(model.List2)) turned->List2->Add(*p);
    turned->Rotate(3, origin, -b);

    auto edge1 = NewPoints();
    auto edge2 = NewPoints();
    const int32_t n = turned->List1->Count();
    for (int32_t k = 1; k <= n; ++k) {
        const C3DPointPtr t = turned->List1->Item(k);
        const C3DPointPtr u = Deref(turned->List2).Item(k);
        double h = PlanAngle(origin, *t);
        // A closing point unrolls to the far end of the pattern, not back to its start.
        if (k > 1 && h < 0.0001) h = TwoPi;
        const double x = h / TwoPi * (r * TwoPi);
        edge1->Add(C3DPoint(x, t->Z, 0.0, t->Flag));
        edge2->Add(C3DPoint(x, u->Z, 0.0, u->Flag));
    }
    turned->List1 = edge1;
    turned->List2 = edge2;

    CRuleSurfPtr pattern = turned;
    if (JoinType > 0) GlobalProcesses::ApplyLapJoin(pattern, JoinType, LapSize);
    PatternSurface = pattern;
}
