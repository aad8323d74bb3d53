#pragma once
// The frustum of an oblique circular cone: base circle of radius BaseRad about the origin in
// z = 0, apex ApexPt, cut off by the level plane z = CPHeight. Developed as a fan about the
// apex, every generator keeping its true length from it.
#include "shapewindow/model/CShapeModel.h"

class COffsetCone : public CShapeModel {
public:
    C3DPoint ApexPt;          // the apex; its Z must not be 0
    double CPHeight = 0.0;    // height of the level cut that makes the top edge
    double BaseRad = 0.0;
    double TopOffsetY = 0.0;  // stored, not read
    double TopOffsetX = 0.0;  // stored, not read

protected:
    // Builds ModelSurface: List1 the top section, List2 the base circle.
    void ConstructSurfaces() override;
    // Runs ConstructModel and unfolds both edges about the pattern apex at the origin
    // (RefPoint). Raises warnings 28 (top lap too large) and 25 (seam lap may be too large).
    void DevelopSurfaces() override;

private:
    C3DPointsPtr SectionCircle(double h) const;
    C3DPointsPtr DevelopAboutApex(const C3DPoints& section) const;
    static double FanAngle(double a, double b, double s);

    C3DPoint PatternApex;
};
