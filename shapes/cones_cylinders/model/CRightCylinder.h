#pragma once
// A right circular cylinder about the Z axis, cut at the top and the bottom by planes, and its
// pattern unrolled by arc length. Also a piece of the breeches, elbows, bends and branches.
#include <cstdint>

#include "geometry/C3DPoint.h"
#include "shapewindow/model/CShapeModel.h"

class CRightCylinder : public CShapeModel {
public:
    // Dtype 3 or 5: a two-plane top (ridge at x = Offset) over a flat bottom; any other value:
    // one top plane and one bottom plane.
    double Thickness = 0.0;     // used only when TemplateType is not 0
    int16_t TemplateType = 0;   // 0 unroll on BaseRad; otherwise on BaseRad + Thickness/2
    double Rotation = 0.0;      // turn of the bottom plane's slope direction (single plane)
    double Offset = 0.0;        // x of the ridge line of a two-plane top
    double CPAngle1 = 0.0;      // top plane slope; two-plane: the plane on the side x < Offset
    double CPAngle2 = 0.0;      // bottom plane slope (single plane)
    double CPAngle3 = 0.0;      // two-plane: the plane on the side x > Offset
    double CPHeight1 = 0.0;     // top plane height on the axis; two-plane: ridge height
    double CPHeight2 = 0.0;     // bottom plane height on the axis; two-plane: flat bottom
    double BaseRad = 0.0;       // radius, already on the material line

    // A two-plane top's ring holds 2 * segs + 3 points, a list walked by 16-bit positions.
    static constexpr int32_t MostTwoPlaneFoldLines = (32767 - 3) / 2;

protected:
    // Builds ModelSurface: List1 the top edge, List2 the bottom edge. A failure ends
    // ConstructModel quietly with no ModelSurface at all.
    void ConstructSurfaces() override;
    bool ConstructionEndsQuietly() const override { return true; }
    // Runs ConstructModel and unrolls it into PatternSurface (x along the circumference from the
    // seam, y the height), with laps when JoinType > 0. Failures reach the caller.
    void DevelopSurfaces() override;

private:
    const C3DPoint BaseCentre{0.0, 0.0, 0.0, 0};
};
