/*
 * Builds a ruled surface between two rounded outlines and develops it into a flat pattern.
 * ConstructSurfaces lays both outlines through BuildOutline, tilts them and halves the result when
 * asked; DevelopSurfaces triangulates that model and adds the laps. The two outlines must hold
 * equally many points in the same order, because point i of one is joined to point i of the other.
 */
#include "CTransition.h"

#include <cmath>

#include "geometry/CTriangulation.h"
#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"

using geometry::ErrorKind;

namespace {
// The kernel walks point lists with 16-bit positions.
constexpr long long MaxListPoints = 32767;
} // namespace

// The result is at least 2, since one fold line gives 1.5, rounded to 2; BuildOutline divides by n
// - 1 and relies on this. Three fold lines give 2.5 and so 2, five give 3.5 and so 4.
int32_t CTransition::ArcPoints(int32_t segs) {
    if (segs < 1) geometry::Raise(ErrorKind::InvalidArgument, "segs must be at least 1");
    return geometry::ToInt32(segs / 2.0 + 1.0); // rounds half to even
}

C3DPoint CTransition::SeamPoint(const C3DPoint& centre, double lengthX, double seamHeight, const C3DPoint& arcCentre1,
                                const C3DPoint& arcCentre4) {
    double ys = seamHeight;
    if (ys >= arcCentre1.y || ys <= arcCentre4.y) ys = centre.y;
    return C3DPoint(centre.x + lengthX / 2, ys, centre.Z, PointFlag::Key);
}

C3DPointsPtr CTransition::BuildOutline(const C3DPoint& centre, double lengthX, double lengthY, double offsetY,
                                       double rad1, double rad2) const {
    const int32_t n = ArcPoints(segs);
    // Halved() is false for a top offset in Y, so the base (passing 0) and the top get the same
    // answer and their lists stay equally long.
    const bool withHalfPoint = Halved() && offsetY == 0.0;
    // The 3 counts the seam twice and the half point, even where that is left out. With n = 8191
    // the sum is exactly 32767 and passes.
    if (4LL * n + 3 > MaxListPoints) geometry::Raise(ErrorKind::Overflow, "too many points round an outline");

    const double e = lengthX / 2 - rad1;
    const double g = lengthY / 2 - rad2;
    const C3DPoint arcCentres[4] = {
        C3DPoint(centre.x + e, centre.y + g, centre.Z),
        C3DPoint(centre.x - e, centre.y + g, centre.Z),
        C3DPoint(centre.x - e, centre.y - g, centre.Z),
        C3DPoint(centre.x + e, centre.y - g, centre.Z),
    };
    // The seam lies at the height of the outline's own centre: the middle of its +X side.
    const C3DPoint seam = SeamPoint(centre, lengthX, centre.y, arcCentres[0], arcCentres[3]);
    // Each arc spans exactly a quarter turn, also for an odd fold-line count, so no outline
    // folds back on itself.
    const double step = MathModule::HalfPi / (n - 1);

    auto outline = NewPoints();
    outline->Add(seam);
    for (int k = 0; k < 4; ++k) {
        if (k == 2 && withHalfPoint) {
            // Opposite the seam through the centre: the middle of the -X side.
            const double angle = MathModule::PlanAngle(centre, seam) + MathModule::Pi;
            C3DPoint half = MathModule::PolarPoint(centre, angle, MathModule::Distance3D(centre, seam));
            half.Flag = PointFlag::Key;
            outline->Add(half);
        }
        const C3DPoint& c = arcCentres[k];
        for (int32_t i = 1; i <= n; ++i) {
            const double theta = k * MathModule::HalfPi + (i - 1) * step;
            C3DPoint p = MathModule::PolarPoint(c, theta, MathModule::EllipseRadius(rad1, rad2, theta));
            // With n = 3 the points stand at 0, 45 and 90 degrees of the quarter; the first and
            // last get 1 + Corner, the middle one 0.
            p.Flag = static_cast<int16_t>(i % 2 + (i == 1 || i == n ? PointFlag::Corner : 0));
            outline->Add(p);
        }
    }
    outline->Add(seam);
    return outline;
}

void CTransition::ConstructSurfaces() {
    const C3DPoint base;
    const C3DPoint top(TopOffsetX, TopOffsetY, Height);
    auto surface = std::make_shared<CRuleSurf>();
    surface->List2 = BuildOutline(base, BaseLengthX, BaseLengthY, 0.0, BaseRad1, BaseRad2);
    surface->List1 = BuildOutline(top, TopLengthX, TopLengthY, TopOffsetY, TopRad1, TopRad2);
    // Rotations about different axes do not commute: each outline turns about X first, then about
    // Y.
    if (TopTiltX != 0.0) surface->RotateList(1, 1, top, TopTiltX);
    if (BaseTiltX != 0.0) surface->RotateList(2, 1, base, BaseTiltX);
    if (TopTiltY != 0.0) surface->RotateList(1, 2, top, TopTiltY);
    if (BaseTiltY != 0.0) surface->RotateList(2, 2, base, BaseTiltY);
    ModelSurface = Halved() ? MathModule::HalfSurface(surface) : surface;
}

void CTransition::DevelopSurfaces() {
    ConstructModel();
    CTriangulation development;
    development.ModelSurface = ModelSurface;
    development.DevelopSurface();
    CRuleSurfPtr pattern = development.Pattern;
    LapAndCheckSeamGaps(pattern);
    PatternSurface = pattern;
}
