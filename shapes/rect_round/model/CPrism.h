#pragma once
// A right prism on a regular polygon of NoOfSides sides with its corners on the circle of
// BaseRad, between a bottom plane and a top of one plane or (Dtype 3) two planes meeting in a
// ridge over the axis. The planes contain Y; the strip unrolls with every corner edge upright.
#include <cstdint>
#include <vector>

#include "shapewindow/model/CShapeModel.h"

class CPrism : public CShapeModel {
public:
    int16_t NoOfSides = 0;
    double CPAngle1 = 0.0;  // top plane, rising towards +X; Dtype 3: the plane on the side x < 0
    double CPAngle2 = 0.0;  // bottom plane, falling towards +X
    double CPAngle3 = 0.0;  // Dtype 3: the plane on the side x >= 0, falling towards +X
    double CPHeight1 = 0.0; // top plane on the axis; Dtype 3: the ridge
    double CPHeight2 = 0.0; // bottom plane on the axis
    double BaseRad = 0.0;
    // JoinAngle (from the display step) is the plan angle of corner 1, the seam.

protected:
    // ModelSurface: List1 the N + 1 top corners, List2 the bottom ones, every corner Flag 1.
    // A ridge top also has, on each face that crosses the ridge line, the point where it
    // crosses (a corner but no fold line, Flag 4), so that the face's top edge keeps its gable.
    // A half pattern is refused with warning 19 and the whole prism built.
    void ConstructSurfaces() override;
    // The strip N chords wide: corner i at x = (i - 1) * chord, a ridge point at its distance
    // along its face, each from its bottom to its top height, every point also a corner
    // (Flag + 4); laps when JoinType asks for them.
    void DevelopSurfaces() override;

private:
    // A face crossing the ridge within this fraction of its width from a corner has that corner
    // on the ridge (up to rounding): no point of its own.
    static constexpr double RidgeClearance = 1e-9;
    // The developed x of each point of the model's lists, in order.
    std::vector<double> stations_;
};
