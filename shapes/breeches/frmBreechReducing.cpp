#include <algorithm>
#include <cmath>

#include "geometry/MathModule.h"
#include "shapes/breeches/Breeches.h"
#include "shapes/breeches/model/CBreechReducing.h"
#include "shapewindow/ShapeWindowBuild.h"

using MathModule::DegToRad;

namespace {

// The boxes of one type; Types 1 and 2 have one cone diameter for both legs (coneB == coneA),
// Type 1 one included angle (angleB == angleA, each leg at half of it).
struct Boxes {
    int pipe, coneA, coneB, pipeLength, branch, angleA, angleB;
};

// The dimensions as the model takes them, to try the construction before the model gets them.
struct Dimensions {
    double Rp, RcA, RcB, pipeLength, branch, a1, a2;
    void Into(CBreechReducing& m) const {
        m.PipeRad = Rp;
        m.ConeRadA = RcA;
        m.ConeRadB = RcB;
        m.CLAngleA = a1;
        m.CLAngleB = a2;
        m.ConeLengthA = m.ConeLengthB = branch;
        m.PipeLength = pipeLength;
    }
};

// The checks every type ends with: dimensions that give the pieces no joint are refused, and
// the trunk must reach the joint's lowest point. Then the model takes them.
void Finish(ShapeBuild& b, const Boxes& k, const Dimensions& d) {
    CBreechReducing trial;
    d.Into(trial);
    const CBreechReducing::Joints j = trial.Construction();
    if (!j.Success) b.RefusePlain(QStringLiteral("These dimensions give no joint between the trunk and the legs."));
    // Below the joint point the trunk's cut reaches down to X1 or X2: a shorter trunk would be
    // cut through.
    const double depth = -std::min(j.X1.y, j.X2.y);
    if (depth > 0) b.AtLeast(k.pipeLength, Computed(depth));
    // The trunk's top and each leg's bottom are two-plane ends.
    b.FoldLinesAtMost(std::min(CRightCylinder::MostTwoPlaneFoldLines, CRightCone::MostTwoPlaneFoldLines));
    d.Into(b.Model<CBreechReducing>());
}

// A leg's end circle reaches the bisector of the angle between the legs at this branch length.
double BisectorBound(double Rc, double a1, double a2) { return Rc / std::tan((a1 + a2) / 2); }

void TypeIncluded(ShapeBuild& b) {
    const Boxes k{0, 1, 1, 2, 3, 4, 4};
    b.Positive(0, 1, 2);
    const double Rp = b.Radius(0), Rc = b.Radius(1);
    b.Thickness(0, Rp, b.HalfThickness());
    b.Thickness(1, Rc, b.HalfThickness());
    b.AtLeast(3, Computed(Rp));
    b.Less(1, Computed(b.Value(0)));
    b.Greater(4, 0);
    b.AtMost(4, 180);
    const double a = DegToRad(b.Value(4));
    b.Greater(3, Computed(BisectorBound(Rc, a / 2, a / 2)));
    Finish(b, k, {Rp, Rc, Rc, b.Value(2), b.Value(3), a / 2, a / 2});
}

void TypeTwoAngles(ShapeBuild& b) {
    const Boxes k{5, 6, 6, 7, 8, 9, 10};
    b.Positive(5, 6, 7);
    const double Rp = b.Radius(5), Rc = b.Radius(6);
    b.Thickness(5, Rp, b.HalfThickness());
    b.Thickness(6, Rc, b.HalfThickness());
    b.Less(6, Computed(b.Value(5)));
    // A branch shorter than the pipe's radius gives no cone touching the trunk's sphere.
    b.AtLeast(8, Computed(Rp));
    b.AtLeast(9, 0);
    b.AtLeast(10, 0);
    b.AtMost(9, 90);
    b.AtMost(10, 90);
    const double a1 = DegToRad(b.Value(9)), a2 = DegToRad(b.Value(10));
    // Both legs in line with the trunk would be one pipe: the second angle must then be above 0.
    if (a1 + a2 == 0) b.Greater(10, 0);
    b.Greater(8, Computed(BisectorBound(Rc, a1, a2)));
    Finish(b, k, {Rp, Rc, Rc, b.Value(7), b.Value(8), a1, a2});
}

void TypeTwoCones(ShapeBuild& b) {
    const Boxes k{11, 12, 13, 14, 15, 16, 17};
    b.Positive(11, 12, 13, 14);
    const double Rp = b.Radius(11), RcA = b.Radius(12), RcB = b.Radius(13);
    b.Thickness(11, Rp, b.HalfThickness());
    b.Thickness(12, RcA, b.HalfThickness());
    b.Thickness(13, RcB, b.HalfThickness());
    b.Less(12, Computed(b.Value(11)));
    b.Less(13, Computed(b.Value(11)));
    b.AtLeast(15, Computed(Rp));
    b.Greater(16, 0);
    b.Greater(17, 0);
    b.AtMost(16, 90);
    b.AtMost(17, 90);
    const double a1 = DegToRad(b.Value(16)), a2 = DegToRad(b.Value(17));
    // The wider leg's end reaches the bisector last: a shorter branch would run past its joint.
    b.Greater(15, Computed(std::max(BisectorBound(RcA, a1, a2), BisectorBound(RcB, a1, a2))));
    Finish(b, k, {Rp, RcA, RcB, b.Value(14), b.Value(15), a1, a2});
}

} // namespace

const ShapeKindDesign frmBreechReducing::Design{
    .category = "Reducing Breech",
    .helpContextId = 2240,
    .types = {
        {.sketch = "BreechReducing0",
         .boxes = {{0, 1115, 2280}, {1, 0, 240}, {2, 2040, 1620}, {3, 300, 1440}, {4, 1140, 180}},
         .build = TypeIncluded,
         .lines = {{"Pipe diameter = ", 0},
                   {"Cone diameter = ", 1},
                   {"Main pipe length = ", 2},
                   {"Branch lengths = ", 3},
                   {"Included Angle of branch = ", 4}},
         .seamAtZero = true},
        {.sketch = "BreechReducing1",
         .boxes = {{5, 1115, 2280}, {6, 0, 240}, {7, 2040, 1620}, {8, 300, 1440}, {9, 720, 120}, {10, 1560, 120}},
         .build = TypeTwoAngles,
         .lines = {{"Pipe diameter = ", 5},
                   {"Cone diameter = ", 6},
                   {"Main pipe length = ", 7},
                   {"Branch lengths = ", 8},
                   {"Angle from centerline 1 = ", 9},
                   {"Angle from centerline 2 = ", 10}},
         .seamAtZero = true},
        {.sketch = "BreechReducing2",
         .boxes = {{11, 1115, 2280}, {12, 0, 240}, {13, 2220, 420}, {14, 2040, 1620}, {15, 300, 1440}, {16, 720, 120},
                   {17, 1500, 120}},
         .build = TypeTwoCones,
         .lines = {{"Pipe diameter = ", 11},
                   {"Cone diameter 1 = ", 12},
                   {"Cone diameter 2 = ", 13},
                   {"Main pipe length = ", 14},
                   {"Branch lengths = ", 15},
                   {"Angle from centerline 1 = ", 16},
                   {"Angle from centerline 2 = ", 17}},
         .seamAtZero = true},
    },
    .settings = {.LapEnable = LapBits::Seam},
    // Read from the top as "Trunk", "Right Branch", "Left Branch"; the index + 1 names the
    // piece the model develops (1 the trunk, 2 leg A on the left, 3 leg B on the right). Set
    // apart below the frame's title and as wide as their texts, so that none runs under the
    // title, another button or the pattern button.
    .optionGroups = {{.name = "optPatternSelect",
                      .buttons = {{"Trunk", 120, 300}, {"Left Branch", 120, 900}, {"Right Branch", 120, 600}},
                      .chosen = OptionGroupDesign::NoneChosen,
                      .setsMiscellaneous = true,
                      .requiredForPattern = true,
                      .onPatternFrame = true}},
    .diagonalsAllowed = true,
    .multiple = true,
};
