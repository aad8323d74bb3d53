/*
 * Turns the pipe sizes into two 3D surfaces, and one of these into a flat pattern.
 * ConstructSurfaces runs the branch generators to the trunk cylinder by way of BranchPoint and
 * stores branch and trunk in ModelSurfaceList, in that order. DevelopSurfaces rebuilds that model
 * first, then unrolls the chosen piece from it, so the patterns rely on the list order and on
 * trunkBaseHeight_ from the same build. LeastLengthPipeA and HoleSpan need no built model: they
 * search the same BranchPoint formula over the whole turn.
 */
#include "shapes/branches/model/CBranch.h"

#include <algorithm>
#include <cmath>

#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"
#include "shapes/cones_cylinders/model/CRightCylinder.h"

using namespace MathModule;
using geometry::CheckedDiv;
using geometry::CheckedSqrt;

namespace {
// The cotangent by the program's pi/2, so a branch at right angles has exactly 0.
double Cot(double a) { return std::tan(HalfPi - a); }
} // namespace

double CBranch::Step() const {
    if (segs < 1) geometry::Raise(geometry::ErrorKind::InvalidArgument, "a branch needs at least one fold line");
    geometry::ToInt16(2LL * segs + 1);
    return TwoPi / (2.0 * segs);
}

// The plan angle at which the line y = Offset meets a cylinder of radius rB: an offset of 30 on a
// radius of 60 gives pi/6.
double CBranch::Phi0(double rB) const { return ArcSin(CheckedDiv(Offset, rB)); }

C3DPoint CBranch::BranchPoint(double t, double phi0, double rACosT, double rA, double rB) const {
    const double a = AxialAngle;
    C3DPoint p;
    p.y = Offset + rA * std::sin(t);
    // Outside rA + |Offset| <= rB the generator misses the cylinder: the root fails.
    p.x = CheckedSqrt(rB * rB - p.y * p.y);
    // Found by sliding along the generator from the axis point (rB cos phi0, Offset, 0) until x is
    // reached; the last term takes out the part of rB that the offset removes. With a = 45
    // degrees, rB = 100, rA = 50 and no offset, t = 0 gives Z = 70.7 and t = pi/2 gives 13.4.
    p.Z = Cot(a) * (rB - p.x) + CheckedDiv(rACosT, std::sin(a)) - Cot(a) * (1 - std::cos(phi0)) * rB;
    return p;
}

C3DPointsPtr CBranch::IntersectionCurve(double rA, double rB, double phi0, double step) const {
    // The extra point closes the turn. With segs = 8, n is 16 and the corners are points 5 and 13;
    // with segs = 5, n is 10 and they are points 3 and 8, at 72 and 252 degrees.
    const long long n = 2LL * segs;
    auto curve = NewPoints();
    double t = 0;
    for (long long i = 1; i <= n + 1; ++i) {
        C3DPoint p = BranchPoint(t, phi0, rA * std::cos(t), rA, rB);
        p.Flag = static_cast<int16_t>(i & 1);
        // The sides of the branch at t = pi/2 and 3 pi/2 are corners of the outline.
        if (i == (3 * n) / 4 + 1 || i == n / 4 + 1) p.Flag = static_cast<int16_t>(p.Flag + PointFlag::Corner);
        curve->Add(p);
        t += step;
    }
    return curve;
}

C3DPoint CBranch::BranchEndCentre(double rB, double phi0) const {
    const double a = AxialAngle;
    // LengthPipeA starts at x = 0, so the stretch inside the trunk comes off first: 300 on a
    // square branch without offset, with rB = 100, leaves 200.
    const double b = LengthPipeA - CheckedDiv(std::cos(phi0) * rB, std::sin(a));
    return {b * std::sin(a), Offset, -b * std::cos(a)};
}

C3DPointsPtr CBranch::BranchEndCurve(const C3DPoints& curve, double rA, double rB, double phi0, double step) const {
    const double a = AxialAngle;
    const C3DPoint E = BranchEndCentre(rB, phi0);
    auto end = NewPoints();
    double t = 0;
    for (long long i = 1; i <= 2LL * segs + 1; ++i) {
        const double r = rA * std::cos(t);
        // The x that BranchEndCentre leaves out is added back here. Taking y from the curve keeps
        // each pair of points on one generator, so the curve must come from the same rA and step.
        end->Add(C3DPoint(std::cos(a) * r + E.x + std::cos(phi0) * rB, curve.Item(i)->y, r * std::sin(a) + E.Z,
                          static_cast<int16_t>(i & 1)));
        t += step;
    }
    return end;
}

CRuleSurfPtr CBranch::BranchSurface() const {
    const double rA = BranchRadiusPipeA, rB = BranchRadiusPipeB, phi0 = Phi0(rB), step = Step();
    const C3DPointsPtr I = IntersectionCurve(rA, rB, phi0, step);
    const C3DPointsPtr E = BranchEndCurve(*I, rA, rB, phi0, step);
    // Both edges are reversed together, so that point k of one still faces point k of the other.
    const C3DPointsPtr end = ReversePoints(E);
    return HalvedAsAsked(RuledBetween(end, ReversePoints(I)));
}

CRuleSurfPtr CBranch::TrunkSurface() const {
    const double rA = TrunkRadiusPipeA, rB = TrunkRadiusPipeB, phi0 = Phi0(rB), step = Step();
    const C3DPointsPtr H = IntersectionCurve(rA, rB, phi0, step);
    // The construction frame has z = 0 where the branch axis meets the trunk, h below the level
    // LengthToIP is measured to. With radius 100 at 45 degrees, h = 100; a LengthToIP of 400 and a
    // LengthPipeB of 1000 then put the edges at -300 and 700.
    const double h = CheckedDiv(TrunkRadiusPipeB, std::tan(AxialAngle));
    CRightCylinder trunk;
    trunk.Dtype = 0;
    HandSettingsTo(trunk, PieceHalf::Whole);  // halved with the hole, below
    trunk.JoinAngle = Pi;  // the seam away from the branch
    trunk.BaseRad = TrunkRadiusPipeB;
    trunk.CPHeight1 = LengthPipeB - LengthToIP + h;
    trunk.CPHeight2 = -(LengthToIP - h);
    trunk.ConstructModel();
    const CRuleSurf& cylinder = geometry::Deref(trunk.ModelSurface);
    auto s = std::make_shared<CRuleSurf>();
    s->List1 = cylinder.List1;
    s->List2 = cylinder.List2;
    s->List3 = ReversePoints(H);
    return HalvedAsAsked(s);
}

std::pair<double, double> CBranch::OverTurn(const std::function<double(double)>& f) {
    // Sampled finely, then each extreme closed in on between its neighbouring samples.
    constexpr int kSamples = 3600;
    const double step = TwoPi / kSamples;
    int lo = 0, hi = 0;
    double fLo = f(0), fHi = fLo;
    for (int k = 1; k < kSamples; ++k) {
        const double v = f(k * step);
        if (v < fLo) fLo = v, lo = k;
        if (v > fHi) fHi = v, hi = k;
    }
    // A golden-section search for the greatest of sign * f, so sign -1 finds the least. For k = 0
    // the bracket starts below zero, which is sound only because f repeats every turn.
    auto refine = [&f, step](int k, double sign) {
        const double g = (std::sqrt(5.0) - 1) / 2;
        double a = (k - 1) * step, b = (k + 1) * step;
        for (int i = 0; i < 80; ++i) {
            const double c = b - g * (b - a), d = a + g * (b - a);
            if (sign * f(c) > sign * f(d)) b = d;
            else a = c;
        }
        return f((a + b) / 2);
    };
    return {std::min(fLo, refine(lo, -1)), std::max(fHi, refine(hi, 1))};
}

double CBranch::LeastLengthPipeA() const {
    const double rA = BranchRadiusPipeA, rB = BranchRadiusPipeB, phi0 = Phi0(rB), a = AxialAngle;
    // Generator t reaches past its meeting point to the free end while L sin a >= x(t) - rA cos t cos a.
    return OverTurn([&](double t) {
               return CheckedDiv(BranchPoint(t, phi0, rA * std::cos(t), rA, rB).x - rA * std::cos(t) * std::cos(a),
                                 std::sin(a));
           }).second;
}

std::pair<double, double> CBranch::HoleSpan() const {
    const double rA = TrunkRadiusPipeA, rB = TrunkRadiusPipeB, phi0 = Phi0(rB);
    // ConstructModel lifts the hole by LengthToIP - h, as it lifts the trunk's bottom edge to 0.
    const double lift = LengthToIP - CheckedDiv(rB, std::tan(AxialAngle));
    return OverTurn([&](double t) { return BranchPoint(t, phi0, rA * std::cos(t), rA, rB).Z + lift; });
}

void CBranch::ConstructSurfaces() {
    auto list = std::make_shared<CRuleSurfs>();
    list->Add(BranchSurface());
    const CRuleSurfPtr trunk = list->Add(TrunkSurface());
    // Read before the move below, which brings this edge to z = 0 and would lose the height.
    trunkBaseHeight_ = trunk->List2->Item(1)->Z;
    const C3DPoint base(0, 0, trunkBaseHeight_);
    for (const auto& s : *list) s->Move(base, C3DPoint());
    ModelSurfaceList = list;
}

void CBranch::DevelopSurfaces() {
    auto list = std::make_shared<CRuleSurfs>();
    ConstructModel();
    if (Miscellaneous == DevelopBranch) list->Add(BranchPattern());
    else if (Miscellaneous == DevelopTrunk) list->Add(TrunkPattern());
    PatternSurfaceList = list;
}

CRuleSurfPtr CBranch::BranchPattern() const {
    // Half the thickness widens the stretch-out only; the generator lengths stay those of the
    // model. Radius 50 with thickness 4 unrolls at 52, about 326.7 round.
    const double R = TemplateType != 0 ? BranchRadiusPipeA + BranchThickness / 2 : BranchRadiusPipeA;
    const double delta = R * TwoPi / (2.0 * segs);
    const CRuleSurf& S = *ModelSurfaceList->Item(1);
    auto p = std::make_shared<CRuleSurf>();
    p->List1 = NewPoints();
    p->List2 = NewPoints();
    double x = 0;
    for (int32_t k = 1; k <= S.List2->Count(); ++k) {
        // The free end is square to the axis, so it unrolls to the straight line y = 0 and the
        // true generator lengths shape the other edge.
        const double d = Distance3D(*S.List1->Item(k), *S.List2->Item(k));
        const int16_t flag = S.List2->Item(k)->Flag;
        p->List1->Add(C3DPoint(x, d, 0, flag));
        p->List2->Add(C3DPoint(x, 0, 0, flag));
        x += delta;
    }
    if (JoinType > 0) GlobalProcesses::ApplyLapJoin(p, JoinType, LapSize);
    return p;
}

CRuleSurfPtr CBranch::TrunkPattern() const {
    const double R = TemplateType != 0 ? TrunkRadiusPipeB + TrunkThickness / 2 : TrunkRadiusPipeB;
    const double C = R * TwoPi;
    const double delta = C / (2.0 * segs);
    const CRuleSurf& T = *ModelSurfaceList->Item(2);
    const C3DPoint origin;
    auto p = std::make_shared<CRuleSurf>();
    p->List1 = NewPoints();
    p->List2 = NewPoints();
    p->List3 = NewPoints();
    double x = 0;
    for (int32_t k = 1; k <= T.List1->Count(); ++k) {
        const C3DPoint& top = *T.List1->Item(k);
        const C3DPoint& bottom = *T.List2->Item(k);
        p->List1->Add(C3DPoint(x, Distance3D(top, bottom), 0, top.Flag));
        p->List2->Add(C3DPoint(x, 0, 0, bottom.Flag));
        // The hole by its plan angle about the trunk axis: the seam, at pi, on both ends.
        const C3DPoint& hole = *T.List3->Item(k);
        // Angles past pi become negative, so the side facing the branch falls mid-sheet: 0 goes to
        // C / 2, -pi to 0 and pi to C. Without this a hole spanning angle 0 would be split between
        // the two ends.
        double theta = PlanAngle(origin, C3DPoint(hole.x, hole.y, 0));
        if (theta > Pi) theta -= TwoPi;
        p->List3->Add(C3DPoint(C / 2 + C * (theta / TwoPi), hole.Z, 0, hole.Flag));
        x += delta;
    }
    // Where the branch axis meets the trunk: the first hole point lies at its plan angle.
    p->RefPoint = std::make_shared<C3DPoint>(p->List3->Item(1)->x, -trunkBaseHeight_, 0);
    // The mark stands as high above the bottom edge as that edge lay below the construction
    // origin: a base at -300 puts it at 300.
    p->RefPointDisplay = true;
    if (JoinType > 0) GlobalProcesses::ApplyLapJoin(p, JoinType, LapSize);
    return p;
}
