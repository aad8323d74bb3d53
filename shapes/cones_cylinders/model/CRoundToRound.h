#pragma once
// The transition between two circles: a base circle about the origin in the x-y plane and a
// top circle raised by Height, shifted along x (and y) and turned about a line parallel to y.
// The offset cylinder uses it too, with two equal radii and no tilt.
#include "shapewindow/model/CShapeModel.h"

class CRoundToRound : public CShapeModel {
public:
    double TopRad = 0.0;
    double TopOffsetX = 0.0;
    double TopOffsetY = 0.0; // nothing sets it; kept for the top centre's y
    double TopTiltX = 0.0;   // no role
    double TopTiltY = 0.0;   // radians: turn of the top about the line through its centre parallel to y
    double BaseRad = 0.0;
    double BaseTiltX = 0.0;  // no role
    double BaseTiltY = 0.0;  // no role
    double Height = 0.0;

protected:
    // Builds ModelSurface: List1 the base circle, List2 the top circle.
    void ConstructSurfaces() override;
    // Runs ConstructModel and unfolds it strip by strip: List1 the developed top, List2 the
    // developed base. Raises warning 25 (a "User Error" box) when a seam lap may be too large.
    void DevelopSurfaces() override;
};
