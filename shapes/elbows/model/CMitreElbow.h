#pragma once
// A rectangular duct mitre elbow: the closed plan outline of the two ends meeting on a mitre at
// the origin, raised to the depth, whose generators are the vertical corner edges. It is cut
// into three flat patterns, each developed by triangles: the wrapper along side A (the inside of
// a bend below 180 degrees), the wrapper along side B and one cheek, laid out one below the
// other. No pattern setting changes them.
#include <cstdint>

#include "geometry/C3DPoint.h"
#include "shapewindow/model/CShapeModel.h"

class CMitreElbow : public CShapeModel {
public:
    double SeamLapSmall = 0.0;  // stored only
    double SeamLapLarge = 0.0;  // stored only
    double End2Length = 0.0;    // L2: centre line of end 2, from the mitre point to its end
    double End1Length = 0.0;    // L1: centre line of end 1, from its end to the mitre point
    // End 2 leaves the origin at the plan angle pi - CenterLineAngle; the window passes minus
    // the typed angle between the ends.
    double CenterLineAngle = 0.0;
    double End2PlanWidth = 0.0;  // W2: the two corners of end 2
    double End1PlanWidth = 0.0;  // W1: the corners of end 1 and both mitre corners
    double End2Depth = 0.0;      // stored only
    double End1Depth = 0.0;      // D: the depth, the height of the whole model

protected:
    // ModelSurfaceList: the one surface of the outline (List1 at z = 0) and its copy at the
    // depth (List2), every generator a fold line and every point a corner (Flag 5).
    void ConstructSurfaces() override;
    // PatternSurfaceList: wrapper A, wrapper B and the cheek (its points corners, Flag 4).
    void DevelopSurfaces() override;

private:
    // Seven plan points at z = 0 with Flag 0: end 1 and the mitre corner and end 2 of side A,
    // end 2 and the mitre corner and end 1 of side B, and the first point again.
    C3DPointsPtr BuildPlanOutline() const;
};
