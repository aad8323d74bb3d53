#pragma once
// Where a snapped position landed: the point as drawn (ScreenPoint, the projection in a model
// view) and as it is in the world surfaces (TruePoint), and the reference a dimension stores
// (surface from 1; list 0 reference point, 1 to 3 List1 to List3, 5 a frame corner; point
// from 1, 0 for a reference point). The points are the lists' own objects, not copies.
#include <cstdint>

#include "geometry/C3DPoint.h"

class CNearestPoint {
public:
    int16_t surfaceNo = 0;
    int16_t ListNo = 0;
    int16_t PointNo = 0;
    C3DPointPtr ScreenPoint;
    C3DPointPtr TruePoint;
};

using CNearestPointPtr = std::shared_ptr<CNearestPoint>;
