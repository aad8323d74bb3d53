#pragma once
// A plate strip bent along a path in the plan: straight legs joined by radiused bends, standing
// on its edge. The model is one ruled surface of vertical generators PlateWidth high along the
// path; the strip is not developed, so the pattern view stays empty.
#include "shapewindow/model/CShapeModel.h"

class CBends : public CShapeModel {
public:
    // The path, the caller's list itself: point 1 the start (the strip starts at the origin; its
    // x and y only aim the first leg), points 2 .. N-1 the corners with the bend radius in Z,
    // point N the end. Flags, and Z of the two ends, are not read.
    C3DPointsPtr PointsList;
    double PlateWidth = 0.0; // the strip's height above z = 0
    // Dtype, JoinAngle, HalfPattern, JoinType, LapSize and Miscellaneous are kept, not read;
    // segs is the number of steps of each bend's arc.

protected:
    // ModelSurface: List1 the path at z = 0, List2 the same at z = PlateWidth, every point a
    // fold line; 2 + (N - 2)(segs + 1) generators. A path of fewer than two points is an error.
    void ConstructSurfaces() override;
    // Nothing: there is no pattern.
    void DevelopSurfaces() override {}
};
