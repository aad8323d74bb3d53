/*
 * Supplies the plane and space geometry that the developments build on: distances, angles,
 * triangle solving, ray intersection and operations on point lists. Plan directions all come from
 * PlanAngleOf, and PolarPoint turns a direction and a length back into a point. Functions that can
 * leave their domain go through the checked arithmetic and raise, whereas Inters answers with an
 * empty optional. The notifier is the only state kept between calls.
 */
#include "MathModule.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "GeometryError.h"

using geometry::CheckedDiv;
using geometry::CheckedSqrt;
using geometry::ErrorKind;
using geometry::Raise;

namespace MathModule {

namespace {
// A function-local static is built on first use, so SetNotifier also works while other globals are
// still being initialised.
Notifier& notifier() {
    static Notifier n;
    return n;
}

// Gives a direction from 0 up to a full turn, with 0 for coincident points. The arctangent covers
// only the right half plane, so the other quadrants are shifted: (-1, 1) gives -pi/4 + pi = 3pi/4,
// and (1, -1) gives -pi/4 + 2pi = 7pi/4.
double PlanAngleOf(double dx, double dy) {
    if (dx == 0.0) {
        if (dy == 0.0) return 0.0;
        return dy > 0.0 ? HalfPi : ThreeHalfPi;
    }
    const double a = std::atan(dy / dx);
    if (dx < 0.0) return a + Pi;
    return dy >= 0.0 ? a : a + TwoPi;
}
} // namespace

void SetNotifier(Notifier n) { notifier() = std::move(n); }

C3DPoint PolarPoint(const C3DPoint& P, double a, double d) {
    // The result keeps the Z of P but has flag 0, which is why LayStrips puts the flags back
    // itself.
    return C3DPoint(P.x + d * std::cos(a), P.y + d * std::sin(a), P.Z, 0);
}

double DegToRad(double v) { return v * (Pi / 180.0); }
double RadToDeg(double v) { return (v * 180.0) / Pi; }

double Distance3D(const C3DPoint& P, const C3DPoint& Q) {
    const double dx = Q.x - P.x, dy = Q.y - P.y, dz = Q.Z - P.Z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double AbsValue(double v) { return v < 0 ? -v : v; }

double ArcCos(double x) {
    // A cosine spoiled by rounding just above 1 means an angle of 0, as one just below -1
    // means pi; further out it is a real fault and fails.
    if (x == 1.0 || (x > 1.0 && x <= 1.0 + 1e-12)) return 0.0;
    // Rounding to eight decimals also catches values just above -1: -0.999999996 counts as -1 and
    // gives Pi.
    if (std::nearbyint(x * 1e8) / 1e8 == -1.0) return Pi;
    // The arctangent form is shifted by a quarter turn: for x = 0.5 it is -pi/6 + pi/2 = pi/3.
    return std::atan(CheckedDiv(-x, CheckedSqrt(1.0 - x * x))) + 2.0 * std::atan(1.0);
}

double ArcSin(double v) {
    if (v == 1.0) return HalfPi;
    if (v == -1.0) return -HalfPi;
    // Unlike ArcCos there is no tolerance here: a value just beyond 1 or -1 raises InvalidArgument
    // in CheckedSqrt.
    return std::atan(CheckedDiv(v, CheckedSqrt(1.0 - v * v)));
}

double TriangleAngle(double& a, double& b, double& c) {
    const float lo = -1e-8f, hi = 1e-8f;
    // The sides are changed through pointers, so a side zeroed here stays zero for the caller;
    // LayStrips then lays its generator with that length.
    for (double* side : {&a, &b, &c}) {
        const float f = static_cast<float>(*side);
        if (f > lo && f < hi) *side = 0.0;
    }
    if (a == 0.0 || b == 0.0 || c == 0.0) return 0.0;
    // Law of cosines: sides a = 5, b = 3, c = 4 give (9 + 16 - 25) / 24 = 0, a right angle.
    double cosine = CheckedDiv(b * b + c * c - a * a, 2.0 * b * c);
    if (std::fabs(cosine) > 1.0) {
        // A flat or collinear triangle can give a cosine a few ulps beyond 1 or -1 (an angle of
        // 0 or of a straight line); the rounding error grows with the ratio of the longest to
        // the shortest side.
        const double longest = std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
        const double shortest = std::min({std::fabs(a), std::fabs(b), std::fabs(c)});
        // With equal longest and shortest sides the allowance is about 1.8e-15, and a ratio of
        // 1000 widens it to about 1.8e-12. A cosine beyond it goes to ArcCos unchanged.
        if (std::fabs(cosine) - 1.0 <= 8.0 * DBL_EPSILON * (longest / shortest)) cosine = cosine > 0 ? 1.0 : -1.0;
    }
    return ArcCos(cosine);
}

double PlanAngle(const C3DPoint& P, const C3DPoint& Q) { return PlanAngleOf(Q.x - P.x, Q.y - P.y); }

double Hypotenuse(double a, double b) { return std::sqrt(a * a + b * b); }

// A hypotenuse c shorter than the leg a makes the difference negative and raises InvalidArgument.
double OtherLeg(double a, double c) { return CheckedSqrt(c * c - a * a); }

C3DPoint MidPoint(const C3DPoint& P, const C3DPoint& Q) {
    return C3DPoint((P.x + Q.x) / 2.0, (P.y + Q.y) / 2.0, (P.Z + Q.Z) / 2.0, 0);
}

PlanPoint PolarPoint2D(const PlanPoint& P, double a, double d) {
    return PlanPoint{P.x + d * std::cos(a), P.y + d * std::sin(a)};
}

double Distance2D(const PlanPoint& P, const PlanPoint& Q) {
    const double dx = Q.x - P.x, dy = Q.y - P.y;
    return std::sqrt(dx * dx + dy * dy);
}

double PlanAngle2D(const PlanPoint& P, const PlanPoint& Q) { return PlanAngleOf(Q.x - P.x, Q.y - P.y); }

std::optional<C3DPoint> Inters(const C3DPoint& P1, const C3DPoint& P2, const C3DPoint& P3, const C3DPoint& P4) {
    if (P1.Z != 0.0 || P2.Z != 0.0 || P3.Z != 0.0 || P4.Z != 0.0) {
        if (notifier()) notifier()("Error in MathModule:Inters 'Z value present'");
    }
    // Plain differences, not reduced to any range: callers rely on that.
    const double alpha = PlanAngle(P2, P1) - PlanAngle(P2, P4);
    const double beta = PlanAngle(P4, P2) - PlanAngle(P4, P3);
    const double d = Distance3D(P2, P4);
    // The angles at P2 and P4 already fill a triangle's half turn, leaving none for a meeting
    // point.
    if (alpha + beta >= Pi) return std::nullopt;
    const double s = std::sin(Pi - (beta + alpha));
    if (std::fabs(s) < 1e-12) return std::nullopt; // parallel: no point at all
    // Law of sines in the triangle P2, P4 and the meeting point. With P2 (0,0), P4 (2,0) and both
    // rays aimed at (1,1), alpha and beta are pi/4 and d is 2, so r = 0.7071 * 2 / 1 = 1.414.
    const double r = std::sin(beta) * d / s;
    return PolarPoint(P2, PlanAngle(P2, P1), r);
}

CRuleSurfPtr HalfSurface(CRuleSurfPtr& surface) {
    const CRuleSurf& given = geometry::Deref(surface);
    const C3DPoints& list1 = geometry::Deref(given.List1);
    const C3DPoints& list2 = geometry::Deref(given.List2);
    auto half = std::make_shared<CRuleSurf>();
    half->List1 = NewPoints();
    half->List2 = NewPoints();
    if (given.List3) half->List3 = NewPoints();
    if (given.LapList1) half->LapList1 = NewPoints();
    if (given.LapList2) half->LapList2 = NewPoints();
    // Both end generators of the half are included: 8 generators give 5, and 9 also give 5. Every
    // list that is present must reach this count.
    const int16_t n = static_cast<int16_t>(geometry::ToInt16(static_cast<long long>(list1.Count())) / 2 + 1);
    for (const auto& list : {half->List1, half->List2, half->List3, half->LapList1, half->LapList2})
        if (list) list->Reserve(n);
    for (int32_t i = 1; i <= n; ++i) {
        half->List1->Add(list1.At(i));
        half->List2->Add(list2.At(i));
        if (given.List3) half->List3->Add(given.List3->At(i));
        if (given.LapList1) half->LapList1->Add(given.LapList1->At(i));
        if (given.LapList2) half->LapList2->Add(given.LapList2->At(i));
    }
    // Emptied only after all copying, so an error leaves the caller's surface intact. The
    // references taken above may dangle from here on.
    surface.reset();
    return half;
}

C3DPointsPtr ReversePoints(const C3DPointsPtr& list) {
    const C3DPoints& given = geometry::Deref(list);
    auto reversed = NewPoints();
    const int32_t n = geometry::ToInt16(static_cast<long long>(given.Count()));
    reversed->Reserve(n);
    for (int32_t i = n; i >= 1; --i) reversed->Add(given.At(i));
    return reversed;
}

double EllipseRadius(double a, double b, double theta) {
    if (a == 0.0 || b == 0.0) return 0.0;
    // Near a quarter or three-quarter turn the tangent grows without bound and the cosine nears 0,
    // so the limit b is returned directly.
    if (theta > 1.570796316794895 && theta < 1.570796336794895) return std::fabs(b);
    if (theta > 4.712388970384685 && theta < 4.712388990384685) return std::fabs(b);
    // The inner arctangent turns the polar angle into the ellipse's parameter angle. For a = 2, b
    // = 1, theta = pi/4 it is atan(2), so x = 0.894 and the radius is 0.894 / 0.7071 = 1.265.
    return std::fabs(CheckedDiv(a * std::cos(std::atan(a * std::tan(theta) / b)), std::cos(theta)));
}

} // namespace MathModule
