#pragma once
// A segmented (lobster-back) round bend: BendSegments + 1 straight cylindrical pieces whose
// joint planes all pass through the bend axis, the line through (-BendRadius, 0, 0) parallel
// to y. The first piece stands on the z axis with a straight Length1 before the bend, the last
// leaves in the direction (-sin BendAngle, 0, cos BendAngle) with a straight Length2 after it.
// Also the bend of the pipe-to-bend model, which runs ConstructModel alone with Length1,
// Length2 and JoinAngle at 0.
#include <cstdint>

#include "shapewindow/model/CShapeModel.h"

class CSegBendParallel : public CShapeModel {
public:
    double Thickness = 0.0;      // passed to every piece's development
    int16_t TemplateType = 0;    // 0 unroll on BaseRad; otherwise on BaseRad + Thickness/2
    double KerfSpacing = 0.0;    // gap left between consecutive patterns
    double Length2 = 0.0;        // straight length of the last piece beyond its joint, on its axis
    double Length1 = 0.0;        // straight length of the first piece before its joint
    int16_t BendSegments = 0;    // number of pieces minus 1; at least 1
    double BendAngle = 0.0;      // total bend angle, radians
    double BendRadius = 0.0;     // bend axis to tube axis
    double BaseRad = 0.0;        // tube radius, already on the material line
    // Miscellaneous 1 develops every piece; any other value the first, one intermediate piece
    // (when the bend has one) and the last.

protected:
    // ModelSurfaceList: the pieces in place, first piece first.
    void ConstructSurfaces() override;
    // PatternSurfaceList: the developed pieces stacked in +y, each lower cut following the upper
    // cut of the pattern below it at the kerf distance. It builds no ModelSurfaceList.
    void DevelopSurfaces() override;
};
