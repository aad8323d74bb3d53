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
    auto& m = b.Model<CBaffle>();
    m.BaseRad = b.Value(0) / 2;
    m.CPAngle1 = -MathModule::DegToRad(b.Value(1));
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
        {"EllipticalHole0",
         {{0, 960, 25}, {1, 0, 960}, {2, 1560, 2340}, {3, 2040, 720}, {4, 1020, 1980}, {5, 1980, 1200}}, Plate,
         {{"Pipe diameter = ", 0}, {"Angle = ", 1}},
         true},
    },
    // The plate's development applies neither laps nor a half pattern: they are not offered.
    .settings = {.LapEnable = 0, .HalfPatternDisable = true},
};
