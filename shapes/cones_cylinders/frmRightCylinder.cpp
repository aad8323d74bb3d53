/*
 * Turns the entries of six cylinder variants into the radius, cut planes and settings of one
 * CRightCylinder model. The Design table pairs each variant's sketch, boxes and text lines with a
 * build function. That function checks its boxes, gets the radius on the material line and hands a
 * Cut to SetCylinder. Limits that depend on the radius or on another entry are computed on the
 * way, so the radius has to be known before the angles are checked.
 */
#include <cmath>

#include "geometry/MathModule.h"
#include "shapes/cones_cylinders/model/CRightCylinder.h"
#include "shapes/cones_cylinders/ConesCylinders.h"
#include "shapewindow/ShapeWindowBuild.h"

using MathModule::DegToRad;
using MathModule::RadToDeg;

namespace {

// The cut planes of one variant; what a variant does not set stays 0.
struct Cut {
    // The angles and the rotation are in radians, while the boxes take degrees.
    double h1 = 0, a1 = 0, a2 = 0, a3 = 0, offset = 0, rotation = 0;
};

// The radius on the material line of the diameter in box d, which must keep half the thickness.
double CylinderRadius(ShapeBuild& b, int d) {
    const double R = b.Radius(d);
    b.Thickness(d, R, b.HalfThickness());
    return R;
}

// Writes every cut field, the zeros too, so the result does not depend on what those fields held
// before.
void SetCylinder(ShapeBuild& b, double R, const Cut& c) {
    auto& m = b.Model<CRightCylinder>();
    m.BaseRad = R;
    m.CPHeight1 = c.h1;
    m.CPAngle1 = c.a1;
    m.CPAngle2 = c.a2;
    m.CPAngle3 = c.a3;
    m.Offset = c.offset;
    m.Rotation = c.rotation;
    m.TemplateType = b.Settings().TemplateType;
    m.Thickness = b.Settings().Thickness;
}

void LevelTop(ShapeBuild& b) {
    b.Positive(0, 1);
    SetCylinder(b, CylinderRadius(b, 0), {.h1 = b.Value(1)});
}

void SlopedTop(ShapeBuild& b) {
    b.Positive(2, 3);
    const double R = CylinderRadius(b, 2);
    // At this slope the plane comes down to the base just at the edge of the circle: height 100
    // over radius 50 allows atan(2), about 63.4 degrees either way.
    b.Within(4, Computed(RadToDeg(std::atan(b.Value(3) / R))));
    SetCylinder(b, R, {.h1 = b.Value(3), .a1 = -DegToRad(b.Value(4))});
}

void TwoHeights(ShapeBuild& b) {
    b.Positive(5, 6, 7);
    const double R = CylinderRadius(b, 5);
    // The plane passes through both heights at opposite ends of the diameter, so its axis height
    // is their mean. Heights 120 and 80 on radius 50 give 100 and a slope of -atan(40 / 100),
    // about -21.8 degrees. Two positive heights already keep it above the base, so no angle limit
    // is needed.
    SetCylinder(b, R, {.h1 = (b.Value(6) + b.Value(7)) / 2, .a1 = -std::atan((b.Value(6) - b.Value(7)) / (2 * R))});
}

void Ridge(ShapeBuild& b) {
    b.Positive(8, 9);
    const double R = CylinderRadius(b, 8);
    // Only a positive angle is limited by the height, since it brings its plane down to the base
    // at the edge; a negative one is bounded by the right angle alone.
    const double L = RadToDeg(std::atan(b.Value(9) / R));
    b.Greater(10, -90);
    b.Less(10, Computed(L));
    b.Greater(11, -90);
    b.Less(11, Computed(L));
    b.FoldLinesAtMost(CRightCylinder::MostTwoPlaneFoldLines);
    SetCylinder(b, R, {.h1 = b.Value(9), .a1 = DegToRad(b.Value(10)), .a3 = DegToRad(b.Value(11))});
}

void SlopedBothEnds(ShapeBuild& b) {
    b.Positive(12, 13);
    const double R = CylinderRadius(b, 12);
    const double H = b.Value(13);
    b.Within(14, Computed(RadToDeg(std::atan(H / R))));
    const double a1 = -DegToRad(b.Value(14));
    // The bottom plane may not tilt so far that it meets the top over the circle.
    const double C = a1 > 0 ? H - std::tan(a1) * R : H + std::tan(a1) * R;
    // C is the top plane's lowest height over the circle, whichever way it tilts. With H = 100, R
    // = 50 and a 45 degree top, C is 50 and the bottom may tilt up to 45 degrees.
    b.Within(15, Computed(RadToDeg(std::atan(C / R))));
    SetCylinder(b, R, {.h1 = H, .a1 = a1, .a2 = -DegToRad(b.Value(15)), .rotation = DegToRad(b.Value(21))});
}

void OffsetRidge(ShapeBuild& b) {
    b.Positive(16, 17);
    const double R = CylinderRadius(b, 16);
    b.Within(20, Computed(R));
    const double off = b.Value(20);
    b.Greater(18, -90);
    // Each plane spans a different distance from ridge to edge, so the limits differ. With R = 50,
    // offset 20 and height 60, box 18 is limited to atan(60 / 30), about 63.4 degrees, and box 19
    // to atan(60 / 70), about 40.6.
    b.Less(18, Computed(RadToDeg(std::atan(b.Value(17) / (R - off)))));
    b.Greater(19, -90);
    b.Less(19, Computed(RadToDeg(std::atan(b.Value(17) / (R + off)))));
    b.FoldLinesAtMost(CRightCylinder::MostTwoPlaneFoldLines);
    SetCylinder(b, R, {.h1 = b.Value(17), .a1 = DegToRad(b.Value(19)), .a3 = DegToRad(b.Value(18)), .offset = off});
}

} // namespace

// Box numbers run on through all variants instead of restarting, so a number must agree between
// the boxes, the lines and the build function of its entry.
const ShapeKindDesign frmRightCylinder::Design{
    .category = "Right Cylinder",
    .helpContextId = 2150,
    .types = {
        {.sketch = "RightCylinder0",
         .boxes = {{0, 1140, 2280}, {1, 60, 1140}},
         .build = LevelTop,
         .lines = {{"Base diameter = ", 0}, {"Cutting plane height = ", 1}}},
        {.sketch = "RightCylinder1",
         .boxes = {{2, 1320, 2220}, {3, 180, 1260}, {4, 1980, 600}},
         .build = SlopedTop,
         .lines = {{"Base diameter = ", 2}, {"Cutting plane height = ", 3}, {"Cutting plane angle = ", 4}}},
        {.sketch = "RightCylinder2",
         .boxes = {{5, 1140, 2160}, {6, 60, 1020}, {7, 2160, 1380}},
         .build = TwoHeights,
         .lines = {{"Base diameter = ", 5}, {"Height 1 = ", 6}, {"Height 2  = ", 7}}},
        {.sketch = "RightCylinder3",
         .boxes = {{8, 1140, 2100}, {9, 60, 1020}, {10, 360, 600}, {11, 2100, 660}},
         .build = Ridge,
         .lines = {{"Base diameter = ", 8}, {"Cutting plane height = ", 9}, {"Cutting plane angle 1 = ", 10},
                   {"Cutting plane angle 2 = ", 11}},
         .seamAtZero = true},
        {.sketch = "RightCylinder4",
         .boxes = {{12, 1140, 2220}, {13, 60, 1080}, {14, 2160, 480}, {15, 2160, 1650}, {21, 60, 1920}},
         .build = SlopedBothEnds,
         .lines = {{"Base diameter = ", 12}, {"Cutting plane height = ", 13}, {"Cutting plane angle 1 = ", 14},
                   {"Cutting plane angle 2 = ", 15}, {"Rotation of base = ", 21}}},
        {.sketch = "RightCylinder5",
         .boxes = {{16, 1140, 2220}, {17, 60, 1080}, {18, 2100, 540}, {19, 360, 540}, {20, 1860, 0}},
         .build = OffsetRidge,
         .lines = {{"Base diameter = ", 16}, {"Cutting plane height = ", 17}, {"Cutting plane angle 1 = ", 19},
                   {"Cutting plane angle 2 = ", 18}, {"Offset = ", 20}},
         .seamAtZero = true},
    },
    .settings = {.TemplateTypeEnabled = true},
};
