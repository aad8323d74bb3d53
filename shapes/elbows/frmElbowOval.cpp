#include <cmath>

#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/elbows/Elbows.h"
#include "shapes/elbows/model/CElbowOval.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"

using MathModule::DegToRad;

namespace {

// The section on the material line: the radius of the diameter in box d by half the
// thickness, the overall length by the whole thickness; their allowances cancel in the flats.
struct Section {
    double R;   // radius of the half circles
    double Lc;  // overall length
};

// A section of some size that keeps half the thickness and is at least as long as it is wide.
// The thickness check leaves the panels as they are.
Section OvalSection(ShapeBuild& b, int d, int l) {
    b.Positive(d);
    const double R = b.Radius(d);
    const double Lc = b.Compensator(3).NewDistance(b.Value(l), 0, 0);
    b.InPlace().Thickness(d, R, b.HalfThickness());
    b.AtLeast(l, Computed(b.Value(d)));
    return {R, Lc};
}

// An angle in box k strictly between 0 and 180 degrees, in radians.
double OpenAngle(ShapeBuild& b, int k) {
    b.Greater(k, 0);
    b.Less(k, 180);
    return DegToRad(b.Value(k));
}

void SetElbow(ShapeBuild& b, const Section& s, double bendAngle, double bendRadius, double length1, double length2) {
    auto& m = b.Model<CElbowOval>();
    m.BaseRad = s.R;
    m.BendAngle = bendAngle;
    m.BendRadius = bendRadius;
    m.Length1 = length1;
    m.Length2 = length2;
    m.OvalCenterDistance = s.Lc - 2 * s.R;
    m.KerfSpacing = b.Settings().KerfSpacing;
}

// The typed angle lies between the legs; a leg shorter than R / tan(A/2) would have its joint
// cut reach its free end on the inside of the bend.
void AnyAngle(ShapeBuild& b) {
    const Section s = OvalSection(b, 0, 10);
    const double A = OpenAngle(b, 3);
    const double shortest = s.R / std::tan(A / 2);
    b.AtLeast(1, Computed(shortest));
    b.AtLeast(2, Computed(shortest));
    SetElbow(b, s, A, 0, b.Value(1), b.Value(2));
}

void RightAngle(ShapeBuild& b) {
    const Section s = OvalSection(b, 4, 11);
    b.AtLeast(5, Computed(s.R));
    b.AtLeast(6, Computed(s.R));
    SetElbow(b, s, MathModule::HalfPi, 0, b.Value(5), b.Value(6));
}

// The typed angle is the turn; each leg is the tangent length of a bend of radius BR, which
// BR >= R keeps long enough. The radius check leaves the panels as they are.
void BendRadius(ShapeBuild& b) {
    const Section s = OvalSection(b, 7, 12);
    b.InPlace().AtLeast(8, Computed(s.R));
    const double A = OpenAngle(b, 9);
    const double BR = b.Value(8);
    const double leg = BR * std::tan(A / 2);
    SetElbow(b, s, MathModule::Pi - A, BR, leg, leg);
}

OverflowPanelDesign SectionPanel(int diameter, int length) {
    return {.sketch = "OvalElbowSection", .boxes = {{diameter, 1320, 2130}, {length, 300, 1020}}};
}

} // namespace

// Each type's section (width and overall length) stands on its More panel.
const ShapeKindDesign frmElbowOval::Design{
    .category = "Oval Elbow",
    .helpContextId = 2430,
    .types = {
        {.sketch = "OvalElbow0",
         .boxes = {{1, 60, 2000}, {2, 150, 520}, {3, 1330, 1560}},
         .build = AnyAngle,
         .lines = {{"Base diameter = ", 0}, {"Base length = ", 10}, {"Length 1 = ", 1}, {"Length 2 = ", 2}, {"Angle = ", 3}},
         .seamAtZero = true},
        {.sketch = "OvalElbow1",
         .boxes = {{5, 60, 2000}, {6, 1560, 380}},
         .build = RightAngle,
         .lines = {{"Base diameter = ", 4}, {"Base length = ", 11}, {"Length 1 = ", 5}, {"Length 2 = ", 6},
                   {"Angle = 90", LabelLineDesign::CaptionOnly}},
         .seamAtZero = true,
         .labels = {{"90", 1300, 1450}}},
        {.sketch = "OvalElbow2",
         .boxes = {{8, 2050, 1350}, {9, 1200, 1950}},
         .build = BendRadius,
         .lines = {{"Base diameter = ", 7}, {"Base length = ", 12}, {"Bend radius = ", 8}, {"Angle = ", 9}},
         .seamAtZero = true},
    },
    .overflow = {SectionPanel(0, 10), SectionPanel(4, 11), SectionPanel(7, 12)},
    // The seam lap only; the pieces' development walks the whole section.
    .settings = {.LapEnable = LapBits::Seam, .HalfPatternDisable = true, .KerfEnabled = true},
    .multiple = true,
    .note = "Note: Both pieces of this \r\nshape are developed as \r\nthey are cut from a single \r\nflattened cylinder.\r\n",
};
