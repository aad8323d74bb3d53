#include "CElbowOval.h"

#include "geometry/GeometryError.h"

namespace {

// The tilt of the joint plane from the plane square to each leg.
double CutAngle(double bendAngle) { return 1.570796326794895 - bendAngle / 2; }

void SetSection(CRightCylinderOval& piece, const CShapeModel& m, double R, double d) {
    piece.BaseRad = R;
    piece.OvalCenterDistance = d;
    piece.JoinAngle = m.JoinAngle;
}

} // namespace

void CElbowOval::ConstructSurfaces() {
    auto list = std::make_shared<CRuleSurfs>();
    Piece1 = std::make_shared<CRightCylinderOval>();
    Piece2 = std::make_shared<CRightCylinderOval>();
    const C3DPoint origin;
    const double c = CutAngle(BendAngle);

    // From its level free end z = -Length1 up to the joint plane z = -x tan c.
    HandSettingsTo(*Piece1, PieceHalf::Whole);
    SetSection(*Piece1, *this, BaseRad, OvalCenterDistance);
    Piece1->CPHeight1 = 0.0;
    Piece1->CPHeight2 = -Length1;
    Piece1->CPAngle1 = -c;
    Piece1->CPAngle2 = 0.0;
    Piece1->ConstructModel();
    list->Add(Piece1->ModelSurface);

    // Built on the joint plane z = +x tan c; the turn by BendAngle carries that plane onto
    // leg 1's, the point at plan angle t onto leg 1's at pi - t.
    HandSettingsTo(*Piece2, PieceHalf::Whole);
    SetSection(*Piece2, *this, BaseRad, OvalCenterDistance);
    Piece2->CPHeight1 = 0.0;
    Piece2->CPHeight2 = -Length2;
    Piece2->CPAngle1 = c;
    Piece2->CPAngle2 = 0.0;
    Piece2->ConstructModel();
    const CRuleSurfPtr M = Piece2->ModelSurface;
    geometry::Deref(M).Rotate(2, origin, BendAngle);
    list->Add(M);
    ModelSurfaceList = list;
}

void CElbowOval::DevelopSurfaces() {
    auto list = std::make_shared<CRuleSurfs>();
    const C3DPoint origin;
    const C3DPoint K(0.0, KerfSpacing, 0.0, 0);
    ConstructModel();
    const double c = CutAngle(BendAngle);

    Piece1->DevelopModel();
    list->Add(Piece1->PatternSurface);

    // Leg 2 the other way up: its joint edge z = -x tan c below, its free end z = Length2
    // above, so its joint curve is leg 1's, point for point.
    Piece2->CPAngle2 = c;
    Piece2->CPAngle1 = 0.0;
    Piece2->CPHeight2 = 0.0;
    Piece2->CPHeight1 = Length2;
    Piece2->DevelopModel();
    const CRuleSurfPtr Q = Piece2->PatternSurface;
    geometry::Deref(Q).Move(origin, K);
    list->Add(Q);
    PatternSurfaceList = list;
}
