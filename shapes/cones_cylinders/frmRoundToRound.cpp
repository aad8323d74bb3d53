#include "geometry/MathModule.h"
#include "shapes/cones_cylinders/model/CRoundToRound.h"
#include "shapes/cones_cylinders/ConesCylinders.h"
#include "shapewindow/ShapeWindowBuild.h"

using MathModule::DegToRad;

namespace {

// The base (box d) and top (box d + 1) radii on the material line, each keeping half the
// thickness, and the model of the transition between them.
void SetTransition(ShapeBuild& b, int d, double height, double offsetX, double tiltY) {
    const double R = b.Radius(d), r = b.Radius(d + 1);
    b.Thickness(d, R, b.HalfThickness());
    b.Thickness(d + 1, r, b.HalfThickness());
    auto& m = b.Model<CRoundToRound>();
    m.TopRad = r;
    m.BaseRad = R;
    m.TopOffsetX = offsetX;
    m.TopTiltY = tiltY;
    m.Height = height;
}

// The model turns +x towards +z; the sketch has the top higher on the left.
void TiltedTop(ShapeBuild& b) {
    b.Positive(0, 1, 2);
    b.AtLeast(3, -90);
    b.AtMost(3, 90);
    SetTransition(b, 0, b.Value(2), 0, -DegToRad(b.Value(3)));
}

void OffsetTiltedTop(ShapeBuild& b) {
    b.Positive(4, 5, 6);
    b.AtLeast(8, -90);
    b.AtMost(8, 90);
    SetTransition(b, 4, b.Value(6), b.Value(7), -DegToRad(b.Value(8))); // any offset, negative or 0 included
}

void UprightTop(ShapeBuild& b) {
    b.Positive(9, 10, 11);
    SetTransition(b, 9, b.Value(11), b.Value(12), -MathModule::HalfPi);
}

} // namespace

const ShapeKindDesign frmRoundToRound::Design{
    .category = "Round to Round",
    .helpContextId = 2280,
    .types = {
        {.sketch = "RoundToRound0",
         .boxes = {{0, 1380, 2220}, {1, 1680, 240}, {2, 120, 1320}, {3, 120, 360}},
         .build = TiltedTop,
         .lines = {{"Base diameter = ", 0}, {"Top diameter = ", 1}, {"Cutting plane height = ", 2},
                   {"Cutting plane angle 1 = ", 3}}},
        {.sketch = "RoundToRound1",
         .boxes = {{4, 1080, 2340}, {5, 1860, 540}, {6, 120, 1560}, {7, 1320, 0}, {8, 120, 660}},
         .build = OffsetTiltedTop,
         .lines = {{"Base diameter = ", 4}, {"Top diameter = ", 5}, {"Cutting plane height = ", 6}, {"Offset X = ", 7},
                   {"Cutting plane angle 1 = ", 8}}},
        // The "90" at the right angle between the upright top and the base is part of the sketch.
        {.sketch = "RoundToRound2",
         .boxes = {{9, 1020, 2280}, {10, 2160, 960}, {11, 120, 1500}, {12, 1380, 120}},
         .build = UprightTop,
         .lines = {{"Base diameter = ", 9}, {"Top diameter = ", 10}, {"Cutting plane height = ", 11}, {"Offset X = ", 12}}},
    },
};
