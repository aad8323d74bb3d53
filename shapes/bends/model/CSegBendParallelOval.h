#pragma once
// A segmented (lobster-back) bend of oval (obround) section: BendSegments + 1 straight oval
// pieces whose joint planes all pass through the bend axis, the line through
// (-BendRadius, 0, 0) parallel to y. The oval's long axis runs along the bend axis, so its
// flats are the inner and outer walls. The first piece stands on the z axis with a straight
// Length1 before the bend, the last leaves in the direction (-sin BendAngle, 0, cos BendAngle)
// with a straight Length2 after it.
#include <cstdint>

#include "shapewindow/model/CShapeModel.h"

class CSegBendParallelOval : public CShapeModel {
public:
    double KerfSpacing = 0.0;         // gap left between consecutive patterns
    double Length2 = 0.0;             // straight length of the last piece beyond its joint
    double Length1 = 0.0;             // straight length of the first piece before its joint
    double OvalCenterDistance = 0.0;  // between the half-circle centres; each flat's length
    int16_t BendSegments = 0;         // number of pieces minus 1; at least 1
    double BendAngle = 0.0;           // total bend angle, radians
    double BendRadius = 0.0;          // bend axis to tube axis
    double BaseRad = 0.0;             // half-circle radius, already on the material line
    // Miscellaneous 1 develops every piece; any other value the first, one intermediate piece
    // (when the bend has one) and the last. JoinAngle is not read: the pieces start at plan
    // angle 0 and the patterns half a girth on from one to the next. The oval pieces cannot
    // develop half a section, so HalfPattern is not passed on either.

protected:
    // ModelSurfaceList: the pieces in place, first piece first.
    void ConstructSurfaces() override;
    // PatternSurfaceList: the developed pieces stacked in +y, each lower cut following the upper
    // cut of the pattern below it at the kerf distance. It builds no ModelSurfaceList.
    void DevelopSurfaces() override;
};
