#pragma once
// A round pipe running level into the back of a 90-degree round bend. The bend is a 12-piece
// segmented bend standing on the plane z = 0 about the axis through (-BendCLRadius, 0, 0)
// parallel to y; the pipe's axis is parallel to x at height PipeCLHeight, its free end in the
// plane x = PipeLength - BendCLRadius. The pipe is cut on the smooth torus the bend's pieces
// stand for, and only the pipe is developed: the bend is shown, never cut from here.
#include <cstdint>

#include "shapewindow/model/CShapeModel.h"

class CPipeToBend : public CShapeModel {
public:
    double Thickness = 0.0;     // read only when the pattern wraps around the outside
    int16_t TemplateType = 0;   // 0 girth on PipeRadius; otherwise on PipeRadius + Thickness/2
    double PipeCLHeight = 0.0;  // the pipe's axis above the bend's base plane z = 0
    double PipeLength = 0.0;    // along x, from the bend's axis of curvature to the free end
    double BendRadius = 0.0;    // the bend's tube
    double PipeRadius = 0.0;    // already on the material line
    double BendCLRadius = 0.0;  // the bend's centre line
    // Dtype, JoinAngle and Miscellaneous are kept and not read: the one type lays its seam at
    // the pipe's bottom generator, the shortest.

protected:
    // ModelSurfaceList: the bend's 13 pieces, then the pipe (List1 the free end, List2 the cut).
    void ConstructSurfaces() override;
    // PatternSurfaceList: the pipe's stretch-out alone, the free end along the x axis.
    void DevelopSurfaces() override;

private:
    CRuleSurfPtr PipeSurface;
};
