#include <cmath>

#include "geometry/MathModule.h"
#include "shapes/elbows/Elbows.h"
#include "shapes/elbows/model/CElbow.h"
#include "shapewindow/ShapeWindowBuild.h"

using MathModule::DegToRad;
using MathModule::HalfPi;
using MathModule::Pi;

namespace {

// The pipe radius on the material line of the diameter in box d: a pipe of some size that
// keeps half the thickness. A diameter of 0 is refused even where the thickness would lift it.
double PipeRadius(ShapeBuild& b, int d) {
    b.Positive(d);
    const double R = b.Radius(d);
    b.Thickness(d, R, b.HalfThickness());
    return R;
}

// An angle in box k strictly between 0 and 180 degrees, in radians.
double OpenAngle(ShapeBuild& b, int k) {
    b.Greater(k, 0);
    b.Less(k, 180);
    return DegToRad(b.Value(k));
}

void SetElbow(ShapeBuild& b, double R, double bendAngle, double bendRadius, double length1, double length2) {
    auto& m = b.Model<CElbow>();
    m.BaseRad = R;
    m.BendAngle = bendAngle;
    m.BendRadius = bendRadius;
    m.Length1 = length1;
    m.Length2 = length2;
    m.KerfSpacing = b.Settings().KerfSpacing;
    m.TemplateType = b.Settings().TemplateType;
    m.Thickness = b.Settings().Thickness;
}

// The typed angle lies between the legs; a leg shorter than R / tan(A/2) would have its mitre
// cut reach the level end.
void AnyAngle(ShapeBuild& b) {
    const double R = PipeRadius(b, 0);
    const double A = OpenAngle(b, 3);
    const double shortest = R / std::tan(A / 2);
    b.AtLeast(1, Computed(shortest));
    b.AtLeast(2, Computed(shortest));
    SetElbow(b, R, -A, 0, b.Value(1), b.Value(2));
}

void RightAngle(ShapeBuild& b) {
    const double R = PipeRadius(b, 4);
    b.AtLeast(5, Computed(R));
    b.AtLeast(6, Computed(R));
    SetElbow(b, R, HalfPi, 0, b.Value(5), b.Value(6));
}

// The typed angle is the turn; each leg is the tangent length of a bend of radius Rb, which
// Rb >= R keeps long enough.
void BendRadius(ShapeBuild& b) {
    const double R = PipeRadius(b, 7);
    b.AtLeast(8, Computed(R));
    const double A = OpenAngle(b, 9);
    const double Rb = b.Value(8);
    const double leg = Rb * std::tan(A / 2);
    SetElbow(b, R, -(Pi - A), Rb, leg, leg);
}

} // namespace

const ShapeKindDesign frmElbow::Design{
    .category = "Elbow",
    .helpContextId = 2320,
    .types = {
        {.sketch = "Elbow0",
         .boxes = {{0, 2200, 620}, {1, 60, 2000}, {2, 150, 520}, {3, 1330, 1560}},
         .build = AnyAngle,
         .lines = {{"Pipe diameter = ", 0}, {"Length 1 = ", 1}, {"Length 2 = ", 2}, {"Angle = ", 3}}},
        {.sketch = "Elbow1",
         .boxes = {{4, 2200, 1900}, {5, 60, 2000}, {6, 1560, 380}},
         .build = RightAngle,
         .lines = {{"Pipe diameter = ", 4}, {"Length 1 = ", 5}, {"Length 2 = ", 6},
                   {"Angle = 90", LabelLineDesign::CaptionOnly}},
         .labels = {{"90", 1300, 1450}}},
        {.sketch = "Elbow2",
         .boxes = {{7, 1300, 2300}, {8, 2050, 1350}, {9, 1200, 1950}},
         .build = BendRadius,
         .lines = {{"Pipe diameter = ", 7}, {"Bend radius = ", 8}, {"Angle = ", 9}}},
    },
    .settings = {.LapEnable = LapBits::Seam, .TemplateTypeEnabled = true, .KerfEnabled = true},
    .multiple = true,
    .note = "Note: Both pieces of this \r\nshape are developed as \r\nthey are cut from a single cylinder.\r\n",
};
