#include "CElbow.h"

#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"

using geometry::Deref;
using MathModule::Pi;

void CElbow::ConstructSurfaces() {
    auto list = std::make_shared<CRuleSurfs>();
    Piece1 = std::make_shared<CRightCylinder>();
    Piece2 = std::make_shared<CRightCylinder>();
    const C3DPoint origin;
    C3DPoint S(0.0, 0.0, Length2 + Length1, 0);
    const double r = Pi - BendAngle;
    const double c = r / 2.0;

    // From the level base up to the mitre plane z = Length1 + x tan c.
    Piece1->Dtype = 4;
    HandSettingsTo(*Piece1);
    Piece1->BaseRad = BaseRad;
    Piece1->CPHeight1 = Length1;
    Piece1->CPAngle1 = c;
    Piece1->CPAngle2 = 0.0;
    Piece1->JoinAngle = JoinAngle;
    Piece1->ConstructModel();
    list->Add(Piece1->ModelSurface);

    // Built level end at z = 0 down to the mitre, its seam half a turn round: it is the upper
    // part of the same tube, turned about its own axis before it is joined.
    Piece2->Dtype = 4;
    HandSettingsTo(*Piece2);
    Piece2->BaseRad = BaseRad;
    Piece2->CPHeight1 = 0.0;
    Piece2->CPHeight2 = -Length2;
    Piece2->CPAngle1 = 0.0;
    Piece2->CPAngle2 = c;
    Piece2->JoinAngle = Piece1->JoinAngle + Pi;
    Piece2->ConstructModel();

    // Raised so that its mitre meets the first piece's, then turned about the mitre point.
    const CRuleSurfPtr M = Piece2->ModelSurface;
    Deref(M).Move(origin, S);
    S.Z = Length1;
    M->Rotate(2, S, r);
    list->Add(M);
    ModelSurfaceList = list;
}

void CElbow::DevelopSurfaces() {
    auto list = std::make_shared<CRuleSurfs>();
    const C3DPoint origin;
    const C3DPoint T(0.0, Length2 + Length1 + KerfSpacing, 0.0, 0);
    ConstructModel();

    for (const auto& piece : {Piece1, Piece2}) {
        piece->TemplateType = TemplateType;
        piece->Thickness = Thickness;
    }
    Piece1->DevelopModel();
    list->Add(Piece1->PatternSurface);
    // Developed where it was built, before its move and turn, and laid above the first.
    Piece2->DevelopModel();
    const CRuleSurfPtr Q = Piece2->PatternSurface;
    Deref(Q).Move(origin, T);
    list->Add(Q);
    PatternSurfaceList = list;
}
