#include <algorithm>
#include <cmath>

#include "geometry/MathModule.h"
#include "shapes/misc/Misc.h"
#include "shapes/misc/model/CBaffle.h"
#include "shapewindow/ShapeWindowBuild.h"

namespace {

// The plate is cut to the typed sizes: no thickness is applied to the pipe or the plate.
void Plate(ShapeBuild& b) {
    b.Greater(0, 0);
    // At 90 degrees the plate stands upright and the hole's long axis is infinite.
    b.Within(1, 90);
    // The hole is cut from the plate, so it must lie wholly inside it: off the plate or across
    // its edge the pattern would be a bare plate or a notch. About the hole's centre the plate
    // spans -side .. width - side across the slope and -lower .. length - lower along it (a
    // negative size just lays it the other way); the ellipse reaches BaseRad across the slope
    // and BaseRad / cos(angle) along it.
    const double radius = b.Value(0) / 2;
    const double angle = -MathModule::DegToRad(b.Value(1));
    const double along = angle == 0 ? radius : radius / std::cos(angle);
    auto holds = [](double edge1, double edge2, double reach) {
        return std::min(edge1, edge2) < -reach && reach < std::max(edge1, edge2);
    };
    const double side = b.Value(4), lower = b.Value(5);
    if (!holds(-side, b.Value(2) - side, radius) || !holds(-lower, b.Value(3) - lower, along))
        b.RefusePlain(QStringLiteral("The hole does not lie wholly inside the plate."));
    auto& m = b.Model<CBaffle>();
    m.BaseRad = radius;
    m.CPAngle1 = angle;
    m.LengthX = b.Value(2);
    m.LengthY = b.Value(3);
    m.CenterDistanceX = b.Value(4);
    m.CenterDistanceY = b.Value(3) - b.Value(5);
}

} // namespace

const ShapeKindDesign frmEllipticalHole::Design{
    .category = "Elliptical Hole",
    .helpContextId = 2480,
    .types = {
        {.sketch = "EllipticalHole0",
         .boxes = {{0, 960, 25}, {1, 0, 960}, {2, 1560, 2340}, {3, 2040, 720}, {4, 1020, 1980}, {5, 1980, 1200}},
         .build = Plate,
         .lines = {{"Pipe diameter = ", 0}, {"Angle = ", 1}},
         .seamAtZero = true},
    },
    // The plate's development applies neither laps nor a half pattern: they are not offered.
    .settings = {.LapEnable = 0, .HalfPatternDisable = true},
};
