/*
 * Reduces two ways of typing a sideways-shifted pipe to one radius, offset and height. Both build
 * steps run their checks first, the diameter's in PipeRadius, then pass the three values to
 * SetPipe, which fills the model. Design ties each step to its own sketch, boxes and label lines.
 */
#include <cmath>

#include "geometry/MathModule.h"
#include "shapes/cones_cylinders/model/CRoundToRound.h"
#include "shapes/cones_cylinders/ConesCylinders.h"
#include "shapewindow/ShapeWindowBuild.h"

namespace {

// A diameter of 0 would pass the thickness check on the mean line and develop into a pattern
// of no width: it is refused first.
double PipeRadius(ShapeBuild& b, int d) {
    b.Positive(d);
    const double R = b.Radius(d);
    b.Thickness(d, R, b.HalfThickness());
    return R;
}

void SetPipe(ShapeBuild& b, double R, double offsetX, double height) {
    auto& m = b.Model<CRoundToRound>();
    m.BaseRad = R;
    m.TopRad = R;
    m.TopOffsetX = offsetX;
    m.Height = height;
}

void ByOffset(ShapeBuild& b) {
    const double R = PipeRadius(b, 0);
    b.Greater(1, 0);
    SetPipe(b, R, b.Value(2), b.Value(1)); // any offset, negative or 0 included
}

void ByLengthAndAngle(ShapeBuild& b) {
    const double R = PipeRadius(b, 3);
    b.Greater(5, 0);
    // Strictly between 0 and 180 degrees the sine is positive, and so is the height.
    b.Greater(4, 0);
    b.Less(4, 180);
    const double length = b.Value(5), angle = MathModule::DegToRad(b.Value(4));
    // The length is the hypotenuse: 100 at 60 degrees gives offset 50 and height 86.6; past 90
    // degrees the offset turns negative.
    SetPipe(b, R, std::cos(angle) * length, std::sin(angle) * length);
}

} // namespace

const ShapeKindDesign frmOffsetCylinder::Design{
    .category = "Offset Cylinder",
    .helpContextId = 2250,
    .types = {
        {.sketch = "OffsetCylinder0",
         .boxes = {{0, 1440, 360}, {1, 2100, 1980}, {2, 960, 1300}},
         .build = ByOffset,
         .lines = {{"Base diameter = ", 0}, {"Cutting plane height = ", 1}, {"Offset = ", 2}}},
        {.sketch = "OffsetCylinder1",
         .boxes = {{3, 1440, 360}, {4, 1920, 1980}, {5, 960, 1980}},
         .build = ByLengthAndAngle,
         .lines = {{"Base diameter = ", 3}, {"Length = ", 5}, {"Angle = ", 4}}},
    },
};
