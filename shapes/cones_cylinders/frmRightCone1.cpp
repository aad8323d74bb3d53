#include <cmath>

#include "geometry/MathModule.h"
#include "shapes/cones_cylinders/model/CRightCone.h"
#include "shapes/cones_cylinders/ConesCylinders.h"
#include "shapewindow/ShapeWindowBuild.h"

namespace {

// The frustum between the base (diameter in box base) and the top (box base + 1), of half
// angle phi and height h. Only the base radius goes to the model on the material line; the
// height and the angle stay as typed, so the top radius follows the base.
void SetFrustum(ShapeBuild& b, int base, double h, double phi) {
    const CThickCompensator tc = b.Compensator(0);
    const double Rm = tc.NewDistance(b.Value(base) / 2, phi, 0);
    const double rm = tc.NewDistance(b.Value(base + 1) / 2, phi, 0);
    const double allowance = std::cos(phi) * b.HalfThickness();
    b.Thickness(base, Rm, allowance);
    b.Thickness(base + 1, rm, allowance);
    auto& m = b.Model<CRightCone>();
    m.BaseRad = Rm;
    m.CPHeight1 = h;
    m.ConeAngle = phi;
}

void ByApexHeight(ShapeBuild& b) {
    b.Positive(0, 1, 2);
    b.Less(1, Computed(b.Value(0)));
    const double R = b.Value(0) / 2, Ha = b.Value(2);
    SetFrustum(b, 0, Ha - b.Value(1) / 2 * Ha / R, std::atan(R / Ha));
}

void ByHeight(ShapeBuild& b) {
    b.Positive(3, 4, 5);
    b.Less(4, Computed(b.Value(3)));
    const double R = b.Value(3) / 2, h = b.Value(5);
    SetFrustum(b, 3, h, std::atan(R / (h * R / (R - b.Value(4) / 2))));
}

void ByConeAngle(ShapeBuild& b) {
    b.Positive(6, 7);
    b.Less(7, Computed(b.Value(6)));
    b.Greater(8, 0);
    b.Less(8, 180);
    const double phi = MathModule::DegToRad(b.Value(8) / 2);
    SetFrustum(b, 6, (b.Value(6) / 2 - b.Value(7) / 2) / std::tan(phi), phi);
}

} // namespace

// The three variants share the base diameter (D1, below), the top diameter (D2, above) and
// differ in the third box: the apex height at the right, the top plane's height at the left,
// or the included angle on an arc across the cone.
const ShapeKindDesign frmRightCone1::Design{
    .category = "Right Cone",
    .helpContextId = 2100,
    .types = {
        {.sketch = "RightCone0",
         .boxes = {{0, 1150, 2220}, {1, 1150, 710}, {2, 2220, 1030}},
         .build = ByApexHeight,
         .lines = {{"Base diameter = ", 0}, {"Top diameter = ", 1}, {"Apex height = ", 2}}},
        {.sketch = "RightCone1",
         .boxes = {{3, 1150, 2220}, {4, 1150, 710}, {5, 50, 1470}},
         .build = ByHeight,
         .lines = {{"Base diameter = ", 3}, {"Top diameter = ", 4}, {"Cutting plane height = ", 5}}},
        {.sketch = "RightCone2",
         .boxes = {{6, 1150, 2220}, {7, 1150, 710}, {8, 1150, 1470}},
         .build = ByConeAngle,
         .lines = {{"Base diameter = ", 6}, {"Top diameter = ", 7}, {"Cone angle = ", 8}}},
    },
    .firstType = 1,
    .closing = ClosingLines::ThicknessMaterialSideCategory,
};
