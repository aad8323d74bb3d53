#pragma once
// A transition between two sharp rectangles: the base centred on the origin in Z = 0, the top
// at Height, placed by two offsets, tilted about lines parallel to Y and turned about the
// vertical through its centre. The corners are joined corner to corner; the fold scheme
// chooses the sides that are folded on a diagonal, and the surface is developed by triangles.
#include <cstdint>

#include "geometry/C3DPoint.h"
#include "shapewindow/model/CShapeModel.h"

class CRectToRect : public CShapeModel {
public:
    // The fold scheme: 0 every side one strip; 1 the sides along X folded on B1-T2 and B4-T3;
    // 2 those sides folded on B2-T1 and B3-T4; 3 every side k folded on Bk-T(k+1). Any other
    // value folds nothing.
    int16_t Diagonal = 0;
    double TopRotation = 0.0; // radians, about the vertical through the untilted top centre
    double Height = 0.0;
    double BaseTiltY = 0.0;   // radians, about the line parallel to Y through base corner 1
    double BaseTiltX = 0.0;   // stored only
    double BaseLengthX = 0.0;
    double BaseLengthY = 0.0;
    double TopTiltY = 0.0;    // radians, about the line parallel to Y through top corner 1
    double TopTiltX = 0.0;    // stored only
    // Dtype 3: the top centre lies at (-TopOffsetX, -TopOffsetY). Otherwise edge offsets: the
    // top's -X and -Y sides lie that much further out than the base's.
    double TopOffsetY = 0.0;
    double TopOffsetX = 0.0;
    double TopLengthX = 0.0;
    double TopLengthY = 0.0;

    // The closed outline of a rectangle of full sides lx, ly about the centre: corners 1 to 4
    // counter-clockwise from (-lx/2, -ly/2), and corner 1 again; Flag 0.
    static C3DPointsPtr RectangleOutline(const C3DPoint& centre, double lx, double ly);
    // The list with the points at positions a and b (from 1) standing three times in a row.
    static C3DPointsPtr RepeatCornerPoints(const C3DPoints& list, int a, int b);

protected:
    // ModelSurface: List1 round the base, List2 round the top, every point Flag 5.
    void ConstructSurfaces() override;
    // The model developed by triangles from the origin; no laps, no half pattern.
    void DevelopSurfaces() override;
};
