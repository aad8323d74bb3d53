#include "CElbowReducing.h"

#include <cmath>

#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"
#include "shapes/cones_cylinders/model/CutPlanes.h"

using geometry::Deref;
using namespace MathModule;

namespace {
// The joint plane's angle: it falls towards +x at half the included angle from level.
double JointSlope(double bendAngle) { return HalfPi - bendAngle / 2; }
double HalfApexAngle(double bigRad, double smallRad, double length1, double length2) {
    return std::atan(geometry::CheckedDiv(bigRad - smallRad, length1 + length2));
}
} // namespace

double CElbowReducing::JointHeight(double bigRad, double smallRad, double length1, double length2, double bendAngle) {
    const double phi = HalfApexAngle(bigRad, smallRad, length1, length2);
    return CutPlanes::JointHeight(length1, bigRad, phi, JointSlope(bendAngle));
}

void CElbowReducing::ConstructSurfaces() {
    auto list = std::make_shared<CRuleSurfs>();
    Cone1 = std::make_shared<CRightCone>();
    Cone2 = std::make_shared<CRightCone>();
    const C3DPoint origin;
    const double c = JointSlope(BendAngle);
    const double phi = HalfApexAngle(BigRad, SmallRad, Length1, Length2);
    for (const auto& cone : {Cone1, Cone2}) {
        HandSettingsTo(*cone);
        cone->JoinAngle = JoinAngle;
        cone->BaseRad = BigRad;
        cone->ConeAngle = phi;
    }
    const double h = CutPlanes::JointHeight(Length1, BigRad, phi, c);

    // From the large end up to the joint plane z = h + x tan c.
    Cone1->CPAngle1 = -c;
    Cone1->CPAngle2 = 0.0;
    Cone1->CPHeight1 = h;
    Cone1->CPHeight2 = 0.0;
    Cone1->ConstructModel();
    list->Add(Cone1->ModelSurface);

    // The rest of the cone above the joint mirrored in x, its seam half a turn round: turned
    // over on the joint it lies on piece 1's ellipse.
    Cone2->CPAngle1 = 0.0;
    Cone2->CPAngle2 = c;
    Cone2->CPHeight1 = Length1 + Length2;
    Cone2->CPHeight2 = h;
    Cone2->JoinAngle = Cone1->JoinAngle + Pi;
    Cone2->ConstructModel();

    const C3DPoint P = *Deref(Deref(Cone1->ModelSurface).List1).Item(segs + 1);
    const CRuleSurfPtr S = Cone2->ModelSurface;
    Deref(S).Rotate(2, origin, 2 * c);
    const C3DPoint Q = *Deref(S->List2).Item(1);
    S->Move(Q, P);
    list->Add(S);
    ModelSurfaceList = list;
}

void CElbowReducing::DevelopSurfaces() {
    const C3DPoint origin;
    auto list = std::make_shared<CRuleSurfs>();
    ConstructModel();

    Cone1->DevelopModel();
    PassOnWarnings(*Cone1);
    const CRuleSurfPtr pattern1 = Cone1->PatternSurface;
    list->Add(pattern1);
    const int32_t n = Deref(Deref(pattern1).List1).Count();

    Cone2->DevelopModel();
    PassOnWarnings(*Cone2);
    const CRuleSurfPtr pattern2 = Cone2->PatternSurface;
    // Its first generator along +x, onto piece 1's seam: the two share their cut edge.
    const double a = PlanAngle(*Deref(Deref(pattern2).List1).Item(1), *Deref(pattern2->List2).Item(1));
    pattern2->Rotate(3, origin, -a);
    // Then a kerf towards the apex along the generator opposite the seam.
    const int32_t m = n / 2 + 1;
    const double b = PlanAngle(*Deref(pattern2->List1).Item(m), *Deref(pattern2->List2).Item(m));
    const C3DPoint T = PolarPoint(origin, b, -KerfSpacing);
    pattern2->Move(origin, T);
    list->Add(pattern2);
    PatternSurfaceList = list;
}
