#include "shapes/cones_cylinders/model/COffsetCone.h"
#include "shapes/cones_cylinders/ConesCylinders.h"
#include "shapewindow/ShapeWindowBuild.h"

namespace {

// The base (box d) and the top (box d + 1) diameters on the material line, the top narrower.
std::pair<double, double> Radii(ShapeBuild& b, int d) {
    const double R = b.Radius(d), r = b.Radius(d + 1);
    b.Thickness(d, R, b.HalfThickness());
    b.Thickness(d + 1, r, b.HalfThickness());
    b.Less(d + 1, Computed(b.Value(d)));
    return {R, r};
}

// R - r is (D - d) / 2 on every material line, which the checks keep above 0.
void SetCone(ShapeBuild& b, double R, double r, double H, double offset) {
    auto& m = b.Model<COffsetCone>();
    m.ApexPt = C3DPoint(offset * R / (R - r), 0, H * R / (R - r));
    m.BaseRad = R;
    m.CPHeight = H;
}

void WithOffset(ShapeBuild& b) {
    b.Positive(0, 1);
    b.NotEqual(2, 0);
    b.NotEqual(3, 0);
    const auto [R, r] = Radii(b, 0);
    SetCone(b, R, r, b.Value(2), b.Value(3));
}

void UprightSide(ShapeBuild& b) {
    b.Positive(4, 5);
    b.NotEqual(6, 0);
    const auto [R, r] = Radii(b, 4);
    // The top circle touches the vertical through the base circle's point (R, 0, 0).
    SetCone(b, R, r, b.Value(6), R - r);
}

} // namespace

const ShapeKindDesign frmOffsetCone::Design{
    .category = "Offset Cone",
    .helpContextId = 2220,
    .types = {
        {.sketch = "OffsetCone0",
         .boxes = {{0, 780, 2220}, {1, 1620, 480}, {2, 2160, 1440}, {3, 1200, 60}},
         .build = WithOffset,
         .lines = {{"Base diameter = ", 0}, {"Top diameter = ", 1}, {"Cutting plane height = ", 2}, {"Offset = ", 3}}},
        // The "90" at the right angle between the base and the vertical side is part of the sketch.
        {.sketch = "OffsetCone1",
         .boxes = {{4, 1020, 2220}, {5, 1320, 60}, {6, 60, 1140}},
         .build = UprightSide,
         .lines = {{"Base diameter = ", 4}, {"Top diameter = ", 5}, {"Cutting plane height = ", 6}}},
    },
};
