#pragma once
// A right regular pyramid: NoOfSides corner edges from the apex on the axis at ApexHeight to
// base corners on the circle of BaseRad in Z = 0, cut at the top by a plane through the axis at
// CPHeight that contains Y and falls towards +X by CPAngle. The faces are unrolled about the
// apex, each congruent with its model face.
#include <cstdint>

#include "geometry/C3DPoint.h"
#include "shapewindow/model/CShapeModel.h"

class CPyramid : public CShapeModel {
public:
    int16_t NoOfSides = 0;
    double CPAngle = 0.0;     // radians
    double ApexHeight = 0.0;
    double CPHeight = 0.0;
    double BaseRad = 0.0;
    // JoinAngle (from the display step) is the plan angle of corner 1, the seam.

    // The half angle at the apex between the axis and a corner edge.
    double ConeAngle() const;
    // The point at distance d from the apex (0, 0, apexHeight) along the corner edge at plan
    // angle theta.
    static C3DPoint ConePoint(double theta, double apexHeight, double coneAngle, double d);

protected:
    // ModelSurface: List1 the N + 1 top points, List2 the N + 1 base corners, every point Flag
    // 1; the last repeats the first a turn later. A half pattern is refused with warning 19
    // and the whole pyramid built.
    void ConstructSurfaces() override;
    // The corner edges laid about the origin one face angle apart, the first one face angle
    // from +x, every point a corner on a fold line (Flag 5), with laps when JoinType asks for
    // them.
    void DevelopSurfaces() override;

private:
    C3DPoint apex_;
};
