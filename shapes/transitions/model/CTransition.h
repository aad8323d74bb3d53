#pragma once
// The general transition: one ruled surface between two rounded rectangles (a rectangle whose
// corners are quarter ellipses), a base about the origin in the plane Z = 0 and a top about
// (TopOffsetX, TopOffsetY, Height), each tilted about its own centre. A sharp rectangle, a
// rectangle with corner radii, a circle, an ellipse and an oval are all such outlines, so every
// window of the family maps its dimensions onto this one model. Developed by triangulation.
#include "shapewindow/model/CShapeModel.h"

class CTransition : public CShapeModel {
public:
    // Lengths are full lengths, never halves; angles are radians.
    double Height = 0.0;     // Z of the top centre
    double BaseTiltY = 0.0;  // turn of the base about the line through the origin parallel to Y
    double BaseTiltX = 0.0;  // turn of the base about the line through the origin parallel to X
    double BaseRad1 = 0.0;   // base corner semi-axis along X
    double BaseRad2 = 0.0;   // base corner semi-axis along Y
    double BaseLengthX = 0.0;
    double BaseLengthY = 0.0;
    double TopTiltY = 0.0;   // turn of the top about the line through its centre parallel to Y
    double TopTiltX = 0.0;   // turn of the top about the line through its centre parallel to X
    double TopOffsetY = 0.0; // y of the top centre, as set; a half pattern needs it 0
    double TopOffsetX = 0.0; // x of the top centre
    double TopLengthX = 0.0;
    double TopLengthY = 0.0;
    double TopRad2 = 0.0;    // top corner semi-axis along Y
    double TopRad1 = 0.0;    // top corner semi-axis along X

    // The points of one quarter arc of an outline for a fold-line count (segs / 2 + 1, the
    // half of an odd count rounded to even).
    static int32_t ArcPoints(int32_t segs);
    // An outline holds 4 arcs and at most 3 points more, a list walked by 16-bit positions:
    // arcs of at most 8191 points, whose count the half of an odd fold-line count rounds up.
    static constexpr int32_t MostFoldLines = 2 * ((32767 - 3) / 4 - 1);

protected:
    // ModelSurface: List1 the top outline, List2 the base outline, generator i joining their
    // points i; halved from the +X seam round through +Y when a half pattern is asked and the
    // top is not offset in Y.
    void ConstructSurfaces() override;
    // Develops the model by triangulation and adds the laps asked for; raises warning 25 (a
    // "User Error" box) when the seam lap may be wider than the gap between the seam edges.
    void DevelopSurfaces() override;

private:
    bool Halved() const { return HalfPattern && TopOffsetY == 0.0; }
    // One outline about the centre (whose Z every point takes), counter-clockwise seen from +Z
    // from its seam on the +X side: the seam, the four corner arcs, the seam again; with the
    // middle of the -X side after arc 2 when the surface is to be halved.
    C3DPointsPtr BuildOutline(const C3DPoint& centre, double lengthX, double lengthY, double offsetY, double rad1,
                              double rad2) const;
    // The seam on the +X side at the given height, or the middle of the side where that height
    // does not fall strictly within its straight part.
    static C3DPoint SeamPoint(const C3DPoint& centre, double lengthX, double seamHeight, const C3DPoint& arcCentre1,
                              const C3DPoint& arcCentre4);
};
