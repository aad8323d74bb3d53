/*
 * Builds an oblique cone frustum from two circular sections and unfolds each edge as a chain of
 * triangles about the apex. Both edges start at fan angle 0. Since the sections are similar
 * figures seen from the apex, equal steps open equal angles on both, which keeps the generators
 * straight in the pattern. Laps are added last, because their checks need the edge first without
 * and then with the lap.
 */
#include "COffsetCone.h"

#include <cmath>

#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"

using geometry::ErrorKind;

// Returns 2 * segs + 1 points, the last closing the circle on the first: 12 segs give 25 points,
// 15 degrees apart.
C3DPointsPtr COffsetCone::SectionCircle(double h) const {
    if (segs < 1) geometry::Raise(ErrorKind::InvalidArgument, "segs must be at least 1");
    C3DPoint centre;
    double radius = BaseRad;
    if (h != 0.0) {
        // Every level section is a circle whose centre lies on the line from the base centre
        // to the apex.
        const double k = geometry::CheckedDiv(h, ApexPt.Z);
        // With the apex at height 200 and h = 50, k is 0.25: the centre lies a quarter of the way
        // to the apex and the radius is 0.75 * BaseRad.
        centre = C3DPoint(ApexPt.x * k, ApexPt.y * k, ApexPt.Z * k);
        radius = (1.0 - k) * BaseRad;
    }
    const double step = geometry::CheckedDiv(MathModule::TwoPi, 2.0 * segs);
    const int16_t count = geometry::ToInt16(2LL * segs + 1);
    auto list = NewPoints();
    double angle = JoinAngle;
    for (int32_t i = 1; i <= count; ++i) {
        C3DPoint p = MathModule::PolarPoint(centre, angle, radius);
        p.Flag = PointFlag::Alternating(i);
        list->Add(p);
        angle += step;
    }
    return list;
}

// The angle at the apex between sides a and b opposite side s, by the cosine rule: 3, 4 and 5 give
// (9 + 16 - 25) / 24 = 0, a right angle.
double COffsetCone::FanAngle(double a, double b, double s) {
    return MathModule::ArcCos(geometry::CheckedDiv(a * a + b * b - s * s, 2.0 * a * b));
}

C3DPointsPtr COffsetCone::DevelopAboutApex(const C3DPoints& section) const {
    const int32_t n = section.Count();
    // Points 1 and segs+1 lie opposite each other, in a half list as well: the arc of one
    // step of the full circle.
    const double s = MathModule::Distance3D(*section.Item(1), *section.Item(static_cast<long long>(segs) + 1)) *
                     MathModule::Pi / (2.0 * segs);
    auto developed = NewPoints();
    double d = MathModule::Distance3D(*section.Item(1), ApexPt);
    C3DPoint first = MathModule::PolarPoint(PatternApex, 0.0, d);
    first.Flag = PointFlag::Key;
    developed->Add(first);
    double t = 0.0;
    for (int32_t i = 2; i <= n; ++i) {
        C3DPoint p = PatternApex;
        // A first point on the apex means the section has shrunk to it. All points then stay at
        // the pattern apex, and FanAngle is not asked to divide by a zero side.
        if (d != 0.0) {
            const double d2 = MathModule::Distance3D(*section.Item(i), ApexPt);
            t += FanAngle(d, d2, s);
            p = MathModule::PolarPoint(PatternApex, t, d2);
            // The next triangle shares this generator, so its length is carried over.
            d = d2;
        }
        p.Flag = PointFlag::Alternating(i);
        developed->Add(p);
    }
    return developed;
}

void COffsetCone::ConstructSurfaces() {
    const C3DPointsPtr top = SectionCircle(CPHeight);
    ModelSurface = HalvedAsAsked(RuledBetween(top, SectionCircle(0.0)));
}

void COffsetCone::DevelopSurfaces() {
    ConstructModel();
    PatternApex = C3DPoint();
    const CRuleSurf& model = geometry::Deref(ModelSurface);

    auto pattern = std::make_shared<CRuleSurf>();
    pattern->List1 = DevelopAboutApex(geometry::Deref(model.List1));
    pattern->List2 = DevelopAboutApex(geometry::Deref(model.List2));
    pattern->RefPoint = std::make_shared<C3DPoint>(PatternApex);
    pattern->RefPointDisplay = true;

    if (JoinType > 0) {
        // Measured before the lap join changes the edge; one point nearer to the apex than the lap
        // is wide is enough for the warning.
        for (const auto& p : *pattern->List1) {
            if (MathModule::Distance3D(PatternApex, *p) < LapSize) {
                Warn(ModelMessage::TopLapTooLarge);
                break;
            }
        }
        // The lapped pattern carries no reference mark, as the lap step makes it.
        GlobalProcesses::ApplyLapJoin(pattern, JoinType, LapSize);
        const C3DPoints& l1 = geometry::Deref(pattern->List1);
        const int32_t m = l1.Count();
        // Plan angles grow along the edge, so a drop at the last point, say from 350 to 10
        // degrees, shows that the seam lap has passed the full turn.
        if (MathModule::PlanAngle(PatternApex, *l1.Item(m - 1)) > MathModule::PlanAngle(PatternApex, *l1.Item(m)))
            Warn(ModelMessage::SeamLapTooLarge);
    }
    PatternSurface = pattern;
}
