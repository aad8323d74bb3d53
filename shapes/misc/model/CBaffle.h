#pragma once
// A flat rectangular plate inclined to the horizontal about the x axis, pierced by a vertical
// round pipe whose axis is the Z axis; the hole centre is the origin and the plate lies in
// the plane Z = y tan(CPAngle1). The model is the inclined plate with the ring where the pipe
// meets it; the pattern is the flat plate with its elliptical hole. The plate takes the sizes
// as given: no thickness, laps or half pattern.
#include "shapewindow/model/CShapeModel.h"

class CBaffle : public CShapeModel {
public:
    double CenterDistanceY = 0.0;  // along the slope, from the edge List1 to the hole centre
    double CenterDistanceX = 0.0;  // across the slope, from the -x side edge to the hole centre
    double LengthY = 0.0;          // plate length along the slope
    double LengthX = 0.0;          // plate width across the slope
    double CPAngle1 = 0.0;         // radians: the plate's inclination
    double BaseRad = 0.0;          // pipe radius

protected:
    // List1 and List2 the plate's end edges (two corners each), List3 the ring.
    void ConstructSurfaces() override;
    // The flat plate, its edges at their distances from the hole centre along the slope (List1
    // on +y, the mirror of the model), List3 the hole. It does not build the model.
    void DevelopSurfaces() override;

private:
    // The pipe's circle lifted vertically onto the plate, 2 segs + 1 points closing on the first.
    C3DPointsPtr HoleRing3D() const;
    // The ellipse of semi-axes BaseRad across and BaseRad / cos(CPAngle1) along the slope, at
    // equal steps of polar angle.
    C3DPointsPtr EllipseHole() const;
    C3DPoint HoleCenter;
};
