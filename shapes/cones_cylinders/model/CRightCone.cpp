/*
 * Builds the cut cone generator by generator and rolls it out into a sector about the apex.
 * ConstructSurfaces fixes the apex height first, then records for each plan angle a top point, a
 * bottom point and a point on the base circle. DevelopSurfaces reads these three lists by the same
 * position: the base point gives the angle in the sector, the other two give the distances from
 * the apex. Any change to the walk must therefore add to all three lists together.
 */
#include "CRightCone.h"

#include <algorithm>
#include <cmath>

#include "CutPlanes.h"
#include "RidgeRing.h"
#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"

using CutPlanes::DistanceToCutPlane;
using geometry::Deref;
using geometry::ErrorKind;
using geometry::Raise;
using namespace MathModule;

namespace {
// The most points a list walked by position may hold.
constexpr int32_t MaxListPoints = 32767;
} // namespace

// The point lies d * sin(phi) from the axis and d * cos(phi) below the apex: d = 100 at 30 degrees
// gives 50 and about 86.6.
C3DPoint CRightCone::ConePoint(double theta, double H, double phi, double d) {
    return C3DPoint(d * std::sin(phi) * std::cos(theta), d * std::sin(phi) * std::sin(theta), H - d * std::cos(phi), 0);
}

// Reads ApexHeight, so it may be called only once ConstructSurfaces has set it for the current
// radius and angle.
C3DPoint CRightCone::PointOnPlane(double theta, double alpha, double h) const {
    const double d = DistanceToCutPlane(theta, ApexHeight, BaseRad, ConeAngle, alpha, h);
    // A distance of the other sign than the base circle's is a plane that meets this generator
    // only beyond the apex: the shell would pass through the apex and develop inside out. The
    // base lies at a negative distance when the apex is below it (a negative cone angle).
    const double slant = Hypotenuse(BaseRad, ApexHeight);
    const double towardsBase = ApexHeight < 0 ? -d : d;
    // The tolerance grows with the size of the cone, so that a plane through the apex itself is
    // not refused for rounding: a slant of 500 allows 5e-7.
    if (towardsBase < -1e-9 * std::max(1.0, slant))
        Raise(ErrorKind::InvalidArgument, "a cutting plane meets the cone beyond its apex");
    return ConePoint(theta, ApexHeight, ConeAngle, d);
}

void CRightCone::ConstructSurfaces() {
    BasePoints = NewPoints();
    // Zero passes here and is stopped by the division for the step below.
    if (segs < 0) Raise(ErrorKind::InvalidArgument, "the number of fold lines cannot be negative");
    const int16_t steps = geometry::ToInt16(2LL * segs);
    const double s = geometry::CheckedDiv(TwoPi, static_cast<double>(steps));

    // Equals BaseRad / tan(ConeAngle): radius 50 at 30 degrees gives about 86.6, and at -30
    // degrees the same depth below the base. It has to precede the ridge and plane calculations,
    // which all use it.
    ApexHeight = std::tan(HalfPi - ConeAngle) * BaseRad;
    ApexPoint = C3DPoint(0.0, 0.0, ApexHeight + BaseCentre.Z, 0);

    auto top = NewPoints();
    auto bottom = NewPoints();
    const double baseRad = BaseRad;
    auto basePoint = [&](double theta) { return PolarPoint(BaseCentre, theta, baseRad); };
    auto append = [](C3DPoints& list, C3DPoint p, int16_t flag) {
        // Bounds every walk of the ring, whatever the join angle.
        if (list.Count() >= MaxListPoints) Raise(ErrorKind::Overflow, "too many points round the cone");
        p.Flag = flag;
        list.Add(p);
    };

    double theta = JoinAngle;
    // Counts regular generators only, so the alternating marks go on undisturbed across a ridge
    // corner.
    long long k = 1;

    // A ridge Offset from the axis, where the cut at `height` (its plane at `angle`) meets the
    // third plane: the plan angles where the ridge leaves the cone and both planes' heights on
    // the ridge line.
    struct Ridge {
        double t1, t2, hA, hB;
    };
    auto ridgeOf = [&](double height, double angle) {
        // The cone's radius at the ridge height. Apex height 100, ridge height 50 and base radius
        // 60 give 30; an Offset of 15 then puts the ridge ends at 60 and 300 degrees.
        const double r1 = geometry::CheckedDiv((ApexHeight - height) * BaseRad, ApexHeight);
        const double t1 = ArcCos(geometry::CheckedDiv(Offset, r1));
        // Since a plane is z = h - x * tan(a), its height on the axis must be raised by Offset *
        // tan(a) to pass through the ridge. For ridge height 50, Offset 15 and 45 degrees that is
        // 65.
        return Ridge{t1, TwoPi - t1, std::tan(angle) * Offset + height, std::tan(CPAngle3) * Offset + height};
    };

    if (Dtype == 3) {
        const Ridge r = ridgeOf(CPHeight1, CPAngle1);
        auto regular = [&](double at, RidgeRing::Plane plane) {
            const bool first = plane == RidgeRing::Plane::First;
            append(*top, PointOnPlane(at, first ? CPAngle1 : CPAngle3, first ? r.hA : r.hB), PointFlag::Alternating(k));
            append(*bottom, basePoint(at), PointFlag::Alternating(k));
            ++k;
        };
        // A corner is an extra generator at a ridge end, added to both edges so that they stay
        // paired. With the regular ones the ring has 2 * segs + 3 points, 27 for 12 segs.
        auto corner = [&](double at, RidgeRing::Plane plane) {
            const bool first = plane == RidgeRing::Plane::First;
            append(*top, PointOnPlane(at, first ? CPAngle1 : CPAngle3, first ? r.hA : r.hB), PointFlag::KeyCorner);
            append(*bottom, basePoint(at), PointFlag::Key);
        };
        RidgeRing::WalkRing({theta, s, r.t1, r.t2, RidgeRing::FullTurnBound, false}, regular, corner);
        // The bottom edge is the base circle itself here, so its points serve as the base points
        // as well.
        for (const auto& p : *bottom) BasePoints->Add(*p);
    } else if (Dtype == 4) {
        const Ridge r = ridgeOf(CPHeight2, CPAngle2);
        // The bottom is cut away from the base circle in this variant, so the base points are
        // recorded separately, one for each generator.
        auto regular = [&](double at, RidgeRing::Plane plane) {
            const bool first = plane == RidgeRing::Plane::First;
            append(*top, PointOnPlane(at, CPAngle1, CPHeight1), PointFlag::Alternating(k));
            append(*bottom, PointOnPlane(at, first ? CPAngle2 : CPAngle3, first ? r.hA : r.hB), PointFlag::Alternating(k));
            append(*BasePoints, basePoint(at), PointFlag::Alternating(k));
            ++k;
        };
        auto corner = [&](double at, RidgeRing::Plane plane) {
            const bool first = plane == RidgeRing::Plane::First;
            append(*top, PointOnPlane(at, CPAngle1, CPHeight1), PointFlag::Key);
            append(*bottom, PointOnPlane(at, first ? CPAngle2 : CPAngle3, first ? r.hA : r.hB), PointFlag::KeyCorner);
            append(*BasePoints, basePoint(at), PointFlag::Plain);
        };
        RidgeRing::WalkRing({theta, s, r.t1, r.t2, RidgeRing::FullTurnBound, false}, regular, corner);
    } else {
        // One more than the steps, so that the last generator falls on the first and closes the
        // ring.
        const int32_t count = static_cast<int32_t>(steps) + 1;
        theta = JoinAngle;
        for (int32_t i = 1; i <= count; ++i, theta += s) append(*top, PointOnPlane(theta, CPAngle1, CPHeight1), PointFlag::Alternating(i));
        // Each list restarts from the join angle and adds the same steps, so equal positions mean
        // the same generator.
        theta = JoinAngle;
        for (int32_t i = 1; i <= count; ++i, theta += s) append(*bottom, PointOnPlane(theta, CPAngle2, CPHeight2), PointFlag::Alternating(i));
        theta = JoinAngle;
        for (int32_t i = 1; i <= count; ++i, theta += s) append(*BasePoints, basePoint(theta), PointFlag::Alternating(i));
    }

    ModelSurface = HalvedAsAsked(RuledBetween(top, bottom));
}

void CRightCone::DevelopSurfaces() {
    // Must come first: it refreshes ModelSurface, ApexPoint and BasePoints, all read below.
    ConstructModel();

    const CRuleSurf& model = Deref(ModelSurface);
    const C3DPoints& top = Deref(model.List1);
    const C3DPoints& bottom = Deref(model.List2);
    const double c = BaseRad * TwoPi;
    const double l = Hypotenuse(BaseRad, ApexHeight);
    const C3DPoint origin;

    auto edge1 = NewPoints();
    auto edge2 = NewPoints();
    double p = 0.0;
    for (int32_t i = 1; i <= top.Count(); ++i) {
        const C3DPointPtr t = top.Item(i);
        const C3DPointPtr b = bottom.Item(i);
        const double dT = Distance3D(ApexPoint, *t);
        const double dB = Distance3D(ApexPoint, *b);
        // Angles keep growing past the seam.
        double a = PlanAngle(BaseCentre, *BasePoints->Item(i));
        // After 345 degrees the closing point at 0 counts as 360; without this the pattern would
        // fold back to its start.
        if (a < p) a += TwoPi;
        p = a;
        // Arc length on the base circle divided by the slant height. With radius 50 and slant 100,
        // a full turn of the cone becomes a half turn of the pattern.
        const double beta = geometry::CheckedDiv(a / TwoPi * c, l);
        C3DPoint pt = PolarPoint(origin, beta, dT);
        pt.Flag = t->Flag;
        edge1->Add(pt);
        C3DPoint pb = PolarPoint(origin, beta, dB);
        pb.Flag = b->Flag;
        edge2->Add(pb);
    }

    CRuleSurfPtr pattern = std::make_shared<CRuleSurf>();
    pattern->List1 = edge1;
    pattern->List2 = edge2;
    pattern->RefPoint = std::make_shared<C3DPoint>(origin);
    pattern->RefPointDisplay = true;

    if (JoinType > 0) {
        // Uses the edge as developed, before the laps are joined on.
        for (const auto& q : *edge1) {
            if (Distance3D(origin, *q) < LapSize) {
                Warn(ModelMessage::TopLapTooLarge);
                break;
            }
        }
        GlobalProcesses::ApplyLapJoin(pattern, JoinType, LapSize);
        // Read again from the pattern, since the seam test needs the edge with its lap. The last
        // point's angle falling below that of the one before it means the lap has run past a full
        // turn.
        const C3DPoints& lapped = Deref(pattern->List1);
        const int32_t n = lapped.Count();
        if (PlanAngle(origin, *lapped.Item(n - 1)) > PlanAngle(origin, *lapped.Item(n))) Warn(ModelMessage::SeamLapTooLarge);
    }

    PatternSurface = pattern;
}
