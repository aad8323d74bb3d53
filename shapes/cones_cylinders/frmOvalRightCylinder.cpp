#include <cmath>

#include "geometry/MathModule.h"
#include "shapes/cones_cylinders/model/CRightCylinderOval.h"
#include "shapes/cones_cylinders/ConesCylinders.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"

using MathModule::DegToRad;
using MathModule::RadToDeg;

namespace {

// The section on the material line: the radius of the diameter in box d by half the
// thickness, the overall length in box l by the whole thickness.
struct Section {
    double Rc;  // radius of the ends
    double Lc;  // overall length
};

// The development walks the whole perimeter; a half pattern (which a parameter file can still
// bring in) would leave the window blank, so say so before anything else.
void WholePattern(ShapeBuild& b) {
    if (b.Settings().HalfPattern) b.Refuse(Messages::HalfPatternNotApplicable);
}

Section OvalSection(ShapeBuild& b, int d, int l) {
    CThickCompensator tc = b.Compensator(1);
    const double Rc = tc.NewDistance(b.Value(d) / 2, 0, 0);
    tc.Shapetype = 3;
    return {Rc, tc.NewDistance(b.Value(l), 0, 0)};
}

// The thickness check leaves the panels as they are; the length must exceed the diameter.
void CheckSection(ShapeBuild& b, int d, int l, const Section& s) {
    b.InPlace().Thickness(d, s.Rc, b.HalfThickness());
    b.AtLeast(l, Computed(b.Value(d)));
}

void SetOval(ShapeBuild& b, const Section& s, double H, double A1, double A2 = 0) {
    auto& m = b.Model<CRightCylinderOval>();
    m.BaseRad = s.Rc;
    m.CPHeight1 = H;
    m.CPAngle1 = A1;
    m.CPAngle2 = A2;
    m.OvalCenterDistance = s.Lc - 2 * s.Rc;
}

void LevelTop(ShapeBuild& b) {
    WholePattern(b);
    b.Positive(0, 1);
    const Section s = OvalSection(b, 0, 2);
    CheckSection(b, 0, 2, s);
    SetOval(b, s, b.Value(1), 0);
}

void SlopedTop(ShapeBuild& b) {
    WholePattern(b);
    b.Positive(5, 3);
    const Section s = OvalSection(b, 5, 15);
    CheckSection(b, 5, 15, s);
    const double H = b.Value(3);
    b.Within(4, Computed(RadToDeg(std::atan(H / s.Rc))));
    SetOval(b, s, H, -DegToRad(b.Value(4)));
}

void TwoHeights(ShapeBuild& b) {
    WholePattern(b);
    b.Positive(12, 6, 7);
    const Section s = OvalSection(b, 12, 14);
    CheckSection(b, 12, 14, s);
    const double h1 = b.Value(6), h2 = b.Value(7);
    SetOval(b, s, (h2 + h1) / 2, -std::atan((h1 - h2) / (2 * s.Rc)));
}

void Ridge(ShapeBuild& b) {
    WholePattern(b);
    b.Positive(13, 9);
    const Section s = OvalSection(b, 13, 11);
    CheckSection(b, 13, 11, s);
    const double H = b.Value(9), limit = RadToDeg(std::atan(H / s.Rc));
    // The angle checks leave the panels as they are.
    const ShapeBuild here = b.InPlace();
    here.Greater(8, -90);
    here.Less(8, Computed(limit));
    here.Greater(10, -90);
    here.Less(10, Computed(limit));
    // Each angle alone keeps its plane off the other over the axis, but together the two
    // planes may still meet over the section: at x = +R' when tan a1 + tan a2 reaches H/R',
    // at x = -R' when it reaches -H/R'. Bound the second angle by what the first leaves.
    const double tan1 = std::tan(DegToRad(b.Value(8)));
    here.Less(10, Computed(RadToDeg(std::atan(H / s.Rc - tan1))));
    here.Greater(10, Computed(RadToDeg(std::atan(-H / s.Rc - tan1))));
    SetOval(b, s, H, -DegToRad(b.Value(8)), -DegToRad(b.Value(10)));
}

QString Plan(int i) { return QStringLiteral("OvalRightCylinderPlan%1").arg(i); }

} // namespace

// Each variant's plan of the section is its overflow panel: the overall length upright on the
// left, the width below.
const ShapeKindDesign frmOvalRightCylinder::Design{
    .category = "Oval Right Cylinder",
    .helpContextId = 2420,
    .types = {
        {.sketch = "OvalRightCylinder0",
         .boxes = {{1, 60, 1140}},
         .build = LevelTop,
         .lines = {{"Base diameter = ", 0}, {"Base length = ", 2}, {"Cutting plane height = ", 1}},
         .seamAtZero = true},
        {.sketch = "OvalRightCylinder1",
         .boxes = {{3, 180, 1260}, {4, 1980, 600}},
         .build = SlopedTop,
         .lines = {{"Base diameter = ", 5}, {"Base length = ", 15}, {"Cutting plane height = ", 3},
                   {"Cutting plane angle = ", 4}},
         .seamAtZero = true},
        {.sketch = "OvalRightCylinder2",
         .boxes = {{6, 60, 1020}, {7, 2160, 1380}},
         .build = TwoHeights,
         .lines = {{"Base diameter = ", 12}, {"Base Length = ", 14}, {"Height 1 = ", 6}, {"Height 2  = ", 7}},
         .seamAtZero = true},
        {.sketch = "OvalRightCylinder3",
         .boxes = {{9, 60, 1080}, {8, 2160, 480}, {10, 2160, 1680}},
         .build = Ridge,
         .lines = {{"Base diameter = ", 13}, {"Base length = ", 11}, {"Cutting plane height = ", 9},
                   {"Cutting plane angle 1 = ", 8}, {"Cutting plane angle 2 = ", 10}},
         .seamAtZero = true},
    },
    .overflow = {
        // "Back" at its designed place and size, clear of the width's box beside it.
        {.sketch = Plan(0),
         .boxes = {{0, 1200, 2130}, {2, 300, 1020}},
         .back = {PanelButtonPlace::DesignedBox, 60, 2340}},
        {.sketch = Plan(1),
         .boxes = {{5, 1200, 2130}, {15, 300, 1020}},
         .back = {PanelButtonPlace::DesignedBox, 120, 2340}},
        {.sketch = Plan(2),
         .boxes = {{12, 1200, 2130}, {14, 360, 1080}},
         .back = {PanelButtonPlace::DesignedBox, 60, 2340}},
        {.sketch = Plan(3),
         .boxes = {{13, 1260, 2130}, {11, 360, 1020}},
         .back = {PanelButtonPlace::DesignedBox, 60, 2340}},
    },
    // The development walks the whole perimeter.
    .settings = {.HalfPatternDisable = true},
};
