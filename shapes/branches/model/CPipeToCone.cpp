#include "shapes/branches/model/CPipeToCone.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"
#include "shapes/cones_cylinders/model/CRightCone.h"
#include "shapes/cones_cylinders/model/CRightCylinder.h"

using namespace MathModule;
using geometry::CheckedDiv;
using geometry::Deref;

double CPipeToCone::Apex() const { return std::tan(HalfPi - ConeAngle) * BaseRad; }

double CPipeToCone::Tolerance() const {
    return 1e-9 * std::max({1.0, std::abs(BaseRad), std::abs(Apex()), std::abs(CPHeight1)});
}

double CPipeToCone::SeamAngle(const C3DPoints& hole) const {
    // The hole's turn about the axis, followed point by point so that it runs on across the
    // plan angle 0.
    const C3DPoint O;
    if (hole.Count() < 2) return Pi;
    const double start = PlanAngle(O, *hole.Item(1));
    double previous = start, turn = start, lo = start, hi = start;
    for (int32_t i = 2; i <= hole.Count(); ++i) {
        const double a = PlanAngle(O, *hole.Item(i));
        double d = a - previous;
        if (d > Pi) d -= TwoPi;
        else if (d <= -Pi) d += TwoPi;
        turn += d;
        previous = a;
        lo = std::min(lo, turn);
        hi = std::max(hi, turn);
    }
    // A hole round the axis crosses every seam; one that keeps clear of pi (touching it to
    // rounding counts as crossing) keeps the seam there.
    constexpr double kTouch = 1e-9;
    if (std::abs(turn - start) > Pi) return Pi;
    const double k = std::ceil((lo - kTouch - Pi) / TwoPi);
    if (Pi + k * TwoPi > hi + kTouch) return Pi;
    // A pipe in the plane y = 0 cuts a hole mirrored in it: its middle lies at pi exactly.
    if (Offset == 0) return 0.0;
    double seam = std::fmod((lo + hi) / 2 + Pi, TwoPi);
    if (seam < 0) seam += TwoPi;
    return seam;
}

CRuleSurfPtr CPipeToCone::BuildCone(double seam) {
    CRightCone cone;
    HandSettingsTo(cone, PieceHalf::Whole);
    cone.JoinAngle = seam;
    cone.BaseRad = BaseRad;
    cone.ConeAngle = ConeAngle;
    cone.CPAngle1 = 0;
    cone.CPHeight1 = CPHeight1;
    cone.ConstructModel();
    ApexHeight = coneApex_ = cone.ApexHeight;
    const CRuleSurf& surface = Deref(cone.ModelSurface);
    auto c = std::make_shared<CRuleSurf>();
    c->List1 = surface.List1;
    c->List2 = surface.List2;
    return c;
}

CRuleSurfPtr CPipeToCone::PlacedPipe(double length) const {
    CRightCylinder pipe;
    HandSettingsTo(pipe, PieceHalf::Whole);
    pipe.JoinAngle = Dtype == 1 ? Pi : 0.0;
    pipe.BaseRad = PipeRad;
    pipe.CPHeight1 = length;
    pipe.ConstructModel();
    const CRuleSurf& surface = Deref(pipe.ModelSurface);
    auto s = std::make_shared<CRuleSurf>();
    s->List1 = surface.List1;
    s->List2 = surface.List2;
    const C3DPoint origin;
    switch (Dtype) {
    case 0:
        s->Rotate(2, origin, -HalfPi);
        s->Move(origin, C3DPoint(0, Offset, CenterDistance));
        break;
    case 1: s->Move(origin, C3DPoint(CenterDistance, Offset, 0)); break;
    case 2:
        s->Rotate(2, origin, PipeAngle);
        s->Move(origin, C3DPoint(0, Offset, CenterDistance));
        break;
    default: break;
    }
    return s;
}

std::optional<double> CPipeToCone::ConeMeeting(const C3DPoint& P, const C3DPoint& u) const {
    // The cone x^2 + y^2 = m^2 (H - z)^2 below its apex, met by P + t u: A t^2 + B t + C = 0.
    const double H = Apex();
    const double m = CheckedDiv(BaseRad, H);
    const double m2 = m * m;
    const double w = H - P.Z;
    const double A = u.x * u.x + u.y * u.y - m2 * u.Z * u.Z;
    const double B = 2 * (P.x * u.x + P.y * u.y + m2 * w * u.Z);
    const double C = P.x * P.x + P.y * P.y - m2 * w * w;
    const double tol = Tolerance();

    std::array<double, 2> roots{};
    int n = 0;
    if (std::abs(A) <= 1e-12 * (1 + m2)) {
        // Along a generator's direction: one meeting at most.
        if (B != 0) roots[n++] = -C / B;
        else if (std::abs(C) <= tol * tol) roots[n++] = 0;
    } else {
        const double disc = B * B - 4 * A * C;
        if (disc >= 0) {
            const double q = -0.5 * (B + std::copysign(std::sqrt(disc), B));
            roots[n++] = q / A;
            roots[n++] = q != 0 ? C / q : q / A;
        } else {
            // No crossing: a line that passes within the tolerance of the surface touches it.
            const double t = -B / (2 * A);
            const double x = P.x + t * u.x, y = P.y + t * u.y, z = P.Z + t * u.Z;
            const double gap = std::abs(std::hypot(x, y) - m * (H - z)) / std::sqrt(1 + m2);
            if (gap <= tol) roots[n++] = t;
        }
    }
    std::sort(roots.begin(), roots.begin() + n);
    for (int i = 0; i < n; ++i) {
        const double t = roots[size_t(i)];
        if (!std::isfinite(t) || t < -tol) continue;
        // The other nappe, above the apex, is no wall of the cone.
        if (P.Z + t * u.Z > H + tol) continue;
        return std::max(t, 0.0);
    }
    return std::nullopt;
}

C3DPoint CPipeToCone::PointAlongLine(const C3DPoint& P, const C3DPoint& Q, double t) {
    const double k = CheckedDiv(t, Distance3D(P, Q));
    return C3DPoint(P.x + k * (Q.x - P.x), P.y + k * (Q.y - P.y), P.Z + k * (Q.Z - P.Z));
}

C3DPoint CPipeToCone::FindConeIntersection(const C3DPoint& P, const C3DPoint& Q) const {
    const double length = Distance3D(P, Q);
    const double k = CheckedDiv(1.0, length);  // a pipe of no length has no direction
    const C3DPoint u((Q.x - P.x) * k, (Q.y - P.y) * k, (Q.Z - P.Z) * k);
    const std::optional<double> t = ConeMeeting(P, u);
    if (!t || *t > length + Tolerance())
        geometry::Raise(geometry::ErrorKind::InvalidArgument, "a generator of the pipe ends before it meets the cone");
    return PointAlongLine(P, Q, std::min(*t, length));
}

CPipeToCone::Cut CPipeToCone::PipeCut() const {
    // A pipe of unit length shows each generator's direction.
    const CRuleSurfPtr s = PlacedPipe(PipeLength < 0 ? -1.0 : 1.0);
    const double tol = Tolerance();
    Cut cut{true, 0.0};
    for (int32_t i = 1; i <= s->List2->Count(); ++i) {
        const C3DPoint& P = *s->List2->Item(i);
        const C3DPoint& Q = *s->List1->Item(i);
        const double l = Distance3D(P, Q);
        const C3DPoint u((Q.x - P.x) / l, (Q.y - P.y) / l, (Q.Z - P.Z) / l);
        const std::optional<double> t = ConeMeeting(P, u);
        const double z = t ? P.Z + *t * u.Z : 0.0;
        if (!t || z < -tol || z > CPHeight1 + tol) return Cut{};
        cut.reach = std::max(cut.reach, *t);
    }
    return cut;
}

void CPipeToCone::ConstructSurfaces() {
    const C3DPoint origin;
    CRuleSurfPtr S = PlacedPipe(PipeLength);

    // Each generator runs from the free end to where it leaves the cone.
    auto H = NewPoints();
    const C3DPoints& starts = Deref(S->List2);
    const C3DPoints& ends = Deref(S->List1);
    for (int32_t i = 1; i <= ends.Count(); ++i) {
        C3DPoint X = FindConeIntersection(*starts.Item(i), *ends.Item(i));
        X.Flag = PointFlag::Alternating(i);
        H->Add(X);
    }
    S->List2 = H;
    // The seam away from the pipe, and never through its hole: the hole is cut as one outline.
    seam_ = SeamAngle(*H);
    CRuleSurfPtr C = BuildCone(seam_);
    C->List3 = ReversePoints(H);

    if (HalfPattern) {
        C = HalfSurface(C);
        S = HalfSurface(S);
        // The halved cone runs half a turn on from its seam and keeps the half of the hole on
        // its own side of the plane through the seam. The halved outline is the last half of
        // the pipe's generators; where their first half lies on the cone's side (the vertical
        // pipe's circle starts across y = 0 from the others', and a seam moved to 0 turns the
        // cone's half over), the cone takes that one.
        const double dx = -std::sin(seam_), dy = std::cos(seam_);  // into the cone's half
        double lean = 0;
        for (int32_t i = 1; i <= S->List2->Count(); ++i) lean += H->Item(i)->x * dx + H->Item(i)->y * dy;
        if (lean > 0) {
            auto first = NewPoints();
            for (int32_t i = 1; i <= S->List2->Count(); ++i) first->Add(*H->Item(i));
            C->List3 = ReversePoints(first);
        }
    }
    // Developed as built upright, whatever the turn-over.
    upright_ = std::make_shared<CRuleSurf>(*C);
    if (Invert) {
        C->Rotate(2, origin, Pi);
        S->Rotate(2, origin, Pi);
    }
    auto list = std::make_shared<CRuleSurfs>();
    list->Add(C);
    list->Add(S);
    ModelSurfaceList = list;
}

void CPipeToCone::DevelopSurfaces() {
    auto list = std::make_shared<CRuleSurfs>();
    ConstructModel();
    if (Miscellaneous == DevelopPipePattern) list->Add(DevelopPipe());
    else if (Miscellaneous == DevelopConePattern) list->Add(DevelopB());
    PatternSurfaceList = list;
}

CRuleSurfPtr CPipeToCone::DevelopB() {
    const C3DPoint A(0, 0, coneApex_);
    const C3DPoint O;
    const C3DPoint E;
    const CRuleSurfPtr C = Invert ? upright_ : Deref(ModelSurfaceList).Item(1);
    if (!C) geometry::Raise(geometry::ErrorKind::AbsentObject, "the cone has not been built");
    // The seam turned to plan angle 0: back by its plan angle, or on by it when it lies at pi,
    // as it lies unless the hole would cross it there.
    const double seam = PlanAngle(O, *Deref(C->List2).Item(1));
    C->Rotate(3, O, seam_ == Pi ? seam : -seam);

    const C3DPoints& top = Deref(C->List1);
    const C3DPoints& base = Deref(C->List2);
    const double d1 = Distance3D(A, *top.Item(1));
    const double d2 = Distance3D(A, *base.Item(1));
    const double L = BaseRad * TwoPi;
    const double S = Hypotenuse(BaseRad, coneApex_);

    auto W = std::make_shared<CRuleSurf>();
    W->List1 = NewPoints();
    W->List2 = NewPoints();
    W->List3 = NewPoints();
    double previous = 0;
    for (int32_t i = 1; i <= base.Count(); ++i) {
        const C3DPoint& B = *base.Item(i);
        double h = i == 1 ? 0.0 : PlanAngle(O, B);
        if (h < previous) h += TwoPi;
        previous = h;
        const double phi = CheckedDiv(L * (h / TwoPi), S);
        C3DPoint p1 = PolarPoint(E, phi, d1);
        p1.Flag = top.Item(i)->Flag;
        W->List1->Add(p1);
        C3DPoint p2 = PolarPoint(E, phi, d2);
        p2.Flag = B.Flag;
        W->List2->Add(p2);
    }
    if (C->List3) {
        for (const auto& K : *C->List3) {
            const double psi = CheckedDiv(L * (PlanAngle(O, *K) / TwoPi), S);
            C3DPoint p = PolarPoint(E, psi, Distance3D(A, *K));
            p.Flag = K->Flag;
            W->List3->Add(p);
        }
    }
    // Back in the order of the pipe's generators.
    W->List3 = ReversePoints(W->List3);
    W->RefPoint = std::make_shared<C3DPoint>(E);
    W->RefPointDisplay = true;
    // The lapped pattern carries no apex mark, as the lap step makes it.
    if (JoinType > 0) GlobalProcesses::ApplyLapJoin(W, JoinType, LapSize);
    return W;
}

CRuleSurfPtr CPipeToCone::DevelopPipe() const {
    const CRuleSurf& S = Deref(Deref(ModelSurfaceList).Item(2));
    const double s = CheckedDiv(PipeRad * TwoPi, 2.0 * segs);
    auto W = std::make_shared<CRuleSurf>();
    W->List1 = NewPoints();
    W->List2 = NewPoints();
    double x = 0;
    for (int32_t i = 1; i <= S.List1->Count(); ++i) {
        const double d = Distance3D(*S.List1->Item(i), *S.List2->Item(i));
        const int16_t flag = PointFlag::Alternating(i);
        W->List1->Add(C3DPoint(x, d, 0, flag));
        W->List2->Add(C3DPoint(x, 0, 0, flag));
        x += s;
    }
    if (JoinType > 0) GlobalProcesses::ApplyLapJoin(W, JoinType, LapSize);
    return W;
}
