#pragma once
// A screw-conveyor flight: helicoid turns about the Z axis, each a ruled surface between an
// inner and an outer helix with radial generators, rising from z = 0. Types (Dtype): 0 a
// parallel flight, 1 a tapered one (the radii change linearly over the length), 2 and 3 a
// single plate developed as one flat ring sized on the inner (2) or the outer (3) helix.
// The model delivers surface lists only.
#include <cstdint>
#include <utility>
#include <vector>

#include "shapewindow/model/CShapeModel.h"

class CAuger : public CShapeModel {
public:
    double Pitch = 0.0;        // axial advance of one turn
    double Length = 0.0;       // axial length of the flight
    double OutsideDia2 = 0.0;  // at the far end (z = Length); tapered flights only
    double InsideDia2 = 0.0;
    double OutsideDia1 = 0.0;  // at the start (z = 0)
    double InsideDia1 = 0.0;
    double Thickness = 0.0;    // tapered flights only

    // The steps + 1 points of `fraction` of one helix turn from plan angle 0 at `start`, the
    // radius growing by radiusStep and the height by pitch over a whole turn. Odd points are
    // key points.
    static C3DPointsPtr HelixPoints(double fraction, const C3DPoint& start, double radiusStep, int16_t steps,
                                    double radius, double pitch);
    // The largest x of the list (never below 0) less the smallest.
    static double ExtentX(const C3DPoints& points);

protected:
    // The whole turns, then the partial turn. A half pattern is refused with warning 19 and
    // the full flight built.
    void ConstructSurfaces() override;
    // Types 0 and 1: each turn triangulated, laid side by side along +x, each clear of those
    // before it. Types 2 and 3: the ring, without building the flight.
    void DevelopSurfaces() override;

private:
    void DevelopRing();

    // A developed turn's outline in plan (the inner edge out, the outer edge back) and its
    // extent along x.
    struct Outline {
        std::vector<std::pair<double, double>> points;
        double left = 0.0, right = 0.0;
    };
    static Outline OutlineOf(const CRuleSurf& piece);
    // How far b must move along +x to stand to the right of a at every height both reach;
    // 0 when it does already.
    static double Overlap(const Outline& a, const Outline& b);
};
