#include "CBreechReducing.h"

#include <cmath>

#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"

using geometry::CheckedDiv;
using geometry::Deref;
using namespace MathModule;

namespace {

// The outlines' second points lie this far up them: far enough to stand for a whole line.
constexpr double OutlineLength = 100000000;

// A crossing that was not found ends the construction, as the next use of it would.
C3DPoint Crossing(const std::optional<C3DPoint>& p) {
    if (!p) geometry::Raise(geometry::ErrorKind::AbsentObject, "two lines of the breech's construction do not meet");
    return *p;
}

// The bottom ridge of a leg in its own frame: J's distance along the leg's axis and across it.
struct Ridge {
    double height = 0.0;
    double offset = 0.0;
};
Ridge LegRidge(const C3DPoint& O, const C3DPoint& apex, const C3DPoint& J, bool legA) {
    const double oj = Distance3D(O, J);
    const double delta = legA ? PlanAngle(O, apex) - PlanAngle(O, J) : PlanAngle(O, J) - PlanAngle(O, apex);
    return {oj * std::cos(delta), oj * std::sin(delta)};
}

} // namespace

double CBreechReducing::ConeHalfAngle(double R, double r, double L) {
    // The generator through the rim of the end circle touches the sphere square to the radius
    // at atan(r/L) + arccos(R/|OE|) from the axis.
    return HalfPi - (ArcCos(CheckedDiv(R, Hypotenuse(r, L))) + std::atan(CheckedDiv(r, L)));
}

CBreechReducing::Joints CBreechReducing::Construct() const {
    Joints j;
    const C3DPoint O;
    j.phiA = ConeHalfAngle(PipeRad, ConeRadA, ConeLengthA);
    j.phiB = ConeHalfAngle(PipeRad, ConeRadB, ConeLengthB);
    // A cone touching the sphere has its apex at R / sin(phi) from the centre.
    j.dA = CheckedDiv(PipeRad, std::sin(j.phiA));
    j.dB = CheckedDiv(PipeRad, std::sin(j.phiB));
    j.A = PolarPoint(O, CLAngleA + HalfPi, j.dA);
    j.B = PolarPoint(O, HalfPi - CLAngleB, j.dB);

    // The triangle OAB, and the sine rule in ABP and ABQ.
    const double c = Distance3D(j.A, j.B);
    const double alpha = ArcCos(CheckedDiv(j.dA * j.dA + c * c - j.dB * j.dB, 2 * j.dA * c));
    const double beta = Pi - (CLAngleB + CLAngleA) - alpha;
    const double towardsO = PlanAngle(j.A, O);
    j.P = PolarPoint(j.A, towardsO - j.phiA,
                     CheckedDiv(c * std::sin(beta + j.phiB), std::sin(Pi - (alpha + j.phiA) - (j.phiB + beta))));
    j.Q = PolarPoint(j.A, towardsO + j.phiA,
                     CheckedDiv(c * std::sin(beta - j.phiB), std::sin(Pi - (beta - j.phiB) - (alpha - j.phiA))));

    const C3DPoint C0 = PolarPoint(O, ThreeHalfPi, PipeLength);
    const C3DPoint L0 = PolarPoint(C0, Pi, PipeRad);
    const C3DPoint L1 = PolarPoint(L0, HalfPi, OutlineLength);
    const C3DPoint R0 = PolarPoint(C0, 0, PipeRad);
    const C3DPoint R1 = PolarPoint(R0, HalfPi, OutlineLength);

    // Each ray leaves the second point of its pair, towards the first.
    j.X1 = Crossing(Inters(L0, L1, j.A, j.P));
    j.X2 = Crossing(Inters(R0, R1, j.B, j.P));
    j.X3 = Crossing(Inters(j.Q, j.B, L0, L1));
    j.X4 = Crossing(Inters(R0, R1, j.Q, j.A));
    j.J = Crossing(Inters(j.X1, j.X4, j.X2, j.X3));
    return j;
}

CBreechReducing::Joints CBreechReducing::Construction() const {
    Joints j;
    try {
        j = Construct();
    } catch (const geometry::GeometryError&) {
        return j;
    }
    // The trunk's ridge and each leg's bottom ridge must cross their pieces.
    const C3DPoint O;
    const Ridge a = LegRidge(O, j.A, j.J, true), b = LegRidge(O, j.B, j.J, false);
    const bool inTrunk = std::fabs(j.J.x) < PipeRad;
    const bool inA = std::fabs(a.offset) < (j.dA - a.height) * std::tan(j.phiA);
    const bool inB = std::fabs(b.offset) < (j.dB - b.height) * std::tan(j.phiB);
    j.Success = inTrunk && inA && inB;
    return j;
}

void CBreechReducing::ConstructSurfaces() {
    const Joints j = Construct();
    const C3DPoint O;
    auto pieces = std::make_shared<CRuleSurfs>();

    trunk_ = std::make_shared<CRightCylinder>();
    CRightCylinder& t = *trunk_;
    t.Dtype = 5;
    HandSettingsTo(t);
    t.BaseRad = PipeRad;
    // The top: on the -x side the plane through X1 and J, on the +x side through J and X2,
    // meeting on the line through J square to the plane of the centre lines.
    t.CPAngle1 = PlanAngle(j.X1, j.J);
    t.CPHeight1 = j.J.y;
    t.CPHeight2 = -PipeLength;
    t.CPAngle3 = -PlanAngle(j.J, j.X2);
    t.Offset = j.J.x;
    t.ConstructModel();
    // A trunk that cannot be built has no surface, and the list refuses it.
    pieces->Add(t.ModelSurface);

    // Each leg's frame has its axis along +Z from O and its apex at the height d; (Offset,
    // CPHeight2) is J, the bottom plane facing the trunk (angle3) passes through X1 (X2), the
    // one facing the other leg (angle2) through Q. The leg's cone of half apex angle phi is cut
    // level at coneLength.
    auto leg = [&](std::shared_ptr<CRightCone>& slot, double phi, double d, double coneLength, double angle3,
                   double angle2, const Ridge& ridge) {
        slot = std::make_shared<CRightCone>();
        CRightCone& c = *slot;
        c.Dtype = 4;
        HandSettingsTo(c);
        c.BaseRad = std::tan(phi) * d;
        c.ConeAngle = phi;
        c.CPAngle1 = 0;
        c.CPHeight1 = coneLength;
        c.CPAngle3 = angle3;
        c.CPAngle2 = angle2;
        c.CPHeight2 = ridge.height;
        c.Offset = ridge.offset;
        c.ConstructModel();
        return c.ModelSurface;
    };

    const Ridge ra = LegRidge(O, j.A, j.J, true);
    CRuleSurfPtr legA = leg(legA_, j.phiA, j.dA, ConeLengthA, HalfPi - (PlanAngle(j.J, j.X1) - PlanAngle(O, j.A)),
                            -(HalfPi - (PlanAngle(O, j.A) - PlanAngle(j.J, j.Q))), ra);
    Deref(legA).Rotate(2, O, CLAngleA);
    pieces->Add(legA);

    const Ridge rb = LegRidge(O, j.B, j.J, false);
    CRuleSurfPtr legB = leg(legB_, j.phiB, j.dB, ConeLengthB, HalfPi - (PlanAngle(O, j.B) - PlanAngle(j.X2, j.J)),
                            -(HalfPi - (PlanAngle(j.J, j.Q) - PlanAngle(O, j.B))), rb);
    // Half a turn first brings its +x side, the one facing leg A, to -x.
    Deref(legB).Rotate(3, O, Pi);
    legB->Rotate(2, O, -CLAngleB);
    pieces->Add(legB);

    ModelSurfaceList = pieces;
}

void CBreechReducing::DevelopSurfaces() {
    auto patterns = std::make_shared<CRuleSurfs>();
    ConstructModel();
    CShapeModel* chosen = Miscellaneous == 1   ? static_cast<CShapeModel*>(trunk_.get())
                          : Miscellaneous == 2 ? static_cast<CShapeModel*>(legA_.get())
                          : Miscellaneous == 3 ? static_cast<CShapeModel*>(legB_.get())
                                               : nullptr;
    if (chosen) {
        // Each piece develops in its own frame: the turns into place do not reach the pattern.
        chosen->DevelopModel();
        // The window hears only of this model's warnings.
        PassOnWarnings(*chosen);
        patterns->Add(chosen->PatternSurface);
    }
    PatternSurfaceList = patterns;
}
