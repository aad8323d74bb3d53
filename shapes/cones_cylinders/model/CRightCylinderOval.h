#pragma once
// A straight tube of obround section (two half circles of radius BaseRad joined by two
// straights of length OvalCenterDistance), cut at both ends by planes that are level or
// inclined across the width (along x). Compound shapes use it as a piece.
#include "shapewindow/model/CShapeModel.h"

class CRightCylinderOval : public CShapeModel {
public:
    double OvalCenterDistance = 0.0; // between the half-circle centres; also each straight's length
    double Rotation = 0.0;           // kept, no effect
    double Offset = 0.0;             // kept, no effect
    double CPAngle1 = 0.0;           // radians: slope of the top plane, rising towards +x
    double CPAngle2 = 0.0;           // radians: slope of the bottom plane, applied negated
    double CPAngle3 = 0.0;           // kept, no effect
    double CPHeight1 = 0.0;          // top plane's height at x = 0
    double CPHeight2 = 0.0;          // bottom plane's height at x = 0
    double BaseRad = 0.0;            // radius of the half circles, already on the material line

protected:
    // Builds ModelSurface: List1 the top edge, List2 the bottom edge, 2*segs+3 generators
    // (both ends of each straight are generators).
    void ConstructSurfaces() override;
    // Runs ConstructModel and stretches the perimeter out along x. A half pattern cannot be
    // developed: it raises warning 19 and fails.
    void DevelopSurfaces() override;

private:
    C3DPoint SectionCentre;
};
