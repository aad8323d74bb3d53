#include <algorithm>
#include <cmath>

#include "geometry/MathModule.h"
#include "shapes/cones_cylinders/model/CRightCone.h"
#include "shapes/cones_cylinders/ConesCylinders.h"
#include "shapewindow/ShapeWindowBuild.h"

using MathModule::DegToRad;
using MathModule::RadToDeg;

namespace {

// The cone of base diameter in box d and half angle phi, on the material line.
struct Cone {
    double R;   // base radius
    double Ha;  // apex height
};

Cone MaterialCone(ShapeBuild& b, int d, double phi) {
    const double R = b.Compensator(0).NewDistance(b.Value(d) / 2, phi, 0);
    b.Thickness(d, R, std::cos(phi) * b.HalfThickness());
    return {R, R / std::tan(phi)};
}

// The cut planes of one variant; what a variant does not set stays 0.
struct Planes {
    double h1 = 0, h2 = 0, a1 = 0, a2 = 0, a3 = 0, offset = 0;
};

void SetCone(ShapeBuild& b, double R, double phi, const Planes& p) {
    auto& m = b.Model<CRightCone>();
    m.BaseRad = R;
    m.ConeAngle = phi;
    m.CPHeight1 = p.h1;
    m.CPHeight2 = p.h2;
    m.CPAngle1 = p.a1;
    m.CPAngle2 = p.a2;
    m.CPAngle3 = p.a3;
    m.Offset = p.offset;
}

// Height on the axis of a bottom plane of slope a2 that meets the top plane (a1, h1) on the
// generator whose plan angle has the cosine c, on a cone of apex height Ha and half angle phi.
double PlanesMeetAt(double c, double Ha, double phi, double h1, double a1, double a2) {
    const double k = std::tan(phi) * c;
    return Ha - (Ha - h1) * (1 - std::tan(a2) * k) / (1 - std::tan(a1) * k);
}

void ByConeAngle(ShapeBuild& b) {
    b.Positive(0, 1, 2);
    b.Less(2, 180);
    const double h1 = b.Value(1), phi = DegToRad(b.Value(2) / 2);
    const Cone c = MaterialCone(b, 0, phi);
    b.Less(1, Computed(c.Ha));
    b.Within(3, Computed(RadToDeg(std::atan(h1 / c.R))));
    SetCone(b, c.R, phi, {.h1 = h1, .a1 = DegToRad(b.Value(3))});
}

void ByApexHeight(ShapeBuild& b) {
    b.Positive(4, 6, 7);
    const double h1 = b.Value(7), phi = std::atan(b.Value(4) / 2 / b.Value(6));
    const Cone c = MaterialCone(b, 4, phi);
    b.Less(7, Computed(c.Ha));
    b.Within(5, Computed(RadToDeg(std::atan(h1 / c.R))));
    SetCone(b, c.R, phi, {.h1 = h1, .a1 = DegToRad(b.Value(5))});
}

void TwoPlanes(ShapeBuild& b) {
    b.Positive(8, 9, 11, 13);
    const double h1 = b.Value(9), h2 = b.Value(11), phi = std::atan(b.Value(8) / 2 / b.Value(13));
    const double a1 = DegToRad(b.Value(12)), a2 = -DegToRad(b.Value(10));
    const Cone c = MaterialCone(b, 8, phi);
    b.Less(9, Computed(c.Ha));
    b.Less(11, Computed(c.Ha));
    b.Within(12, Computed(RadToDeg(std::atan(h1 / c.R))));
    b.Within(10, Computed(RadToDeg(std::atan(h2 / c.R))));
    // A bottom plane above the top plane on any generator would turn the pattern inside
    // out. The gap between the planes along a generator is linear in the cosine of its
    // plan angle, so the generators at 0 and pi decide.
    b.Less(11, Computed(std::min(PlanesMeetAt(1, c.Ha, phi, h1, a1, a2), PlanesMeetAt(-1, c.Ha, phi, h1, a1, a2))));
    SetCone(b, c.R, phi, {.h1 = h1, .h2 = h2, .a1 = a1, .a2 = a2});
}

void Ridge(ShapeBuild& b) {
    b.Positive(19, 18, 17);
    const double h = b.Value(18), off = b.Value(15), phi = std::atan(b.Value(19) / 2 / b.Value(17));
    const Cone c = MaterialCone(b, 19, phi);
    b.Less(18, Computed(c.Ha));
    const double rs = (c.Ha - h) * c.R / c.Ha; // the cone's radius at the ridge
    b.AtLeast(15, Computed(-rs));
    b.Less(15, Computed(rs));
    b.Less(14, Computed(RadToDeg(std::atan(h / (c.R + off)))));
    // Where the ridge's offset leaves a plane no limit of its own, the right angle bounds it.
    if (off > 0) b.Greater(14, Computed(-RadToDeg(std::atan((c.Ha - h) / off))));
    else b.Greater(14, -90);
    b.Less(16, Computed(RadToDeg(std::atan(h / (c.R - off)))));
    if (off < 0) b.Greater(16, Computed(-RadToDeg(std::atan((c.Ha - h) / -off))));
    else b.Greater(16, -90);
    b.FoldLinesAtMost(CRightCone::MostTwoPlaneFoldLines);
    SetCone(b, c.R, phi, {.h1 = h, .a1 = DegToRad(b.Value(16)), .a3 = -DegToRad(b.Value(14)), .offset = off});
}

void Valley(ShapeBuild& b) {
    b.Positive(20, 21, 22, 23);
    const double R0 = b.Value(20) / 2, r0 = b.Value(21) / 2, h1 = b.Value(22), h2 = b.Value(23), off = b.Value(24);
    b.Less(21, Computed(b.Value(20)));
    const double phi = std::atan(R0 / (h1 * R0 / (R0 - r0)));
    const Cone c = MaterialCone(b, 20, phi);
    b.Less(22, Computed(c.Ha));
    b.Less(23, Computed(h1));
    const double r = b.Compensator(0).NewDistance(r0, phi, 0);
    b.Thickness(21, r, std::cos(phi) * b.HalfThickness());
    b.Within(24, Computed((c.Ha - h2) * c.R / c.Ha)); // the cone's radius at the valley
    const double steepest = -RadToDeg(MathModule::HalfPi - phi);
    if (off < r) b.Less(26, Computed(90 - RadToDeg(std::atan((r - off) / (h1 - h2)))));
    else b.Less(26, 90);
    b.Greater(26, Computed(steepest));
    if (-r < off) b.Less(25, Computed(90 - RadToDeg(std::atan((r + off) / (h1 - h2)))));
    else b.Less(25, 90);
    b.Greater(25, Computed(steepest));
    b.FoldLinesAtMost(CRightCone::MostTwoPlaneFoldLines);
    SetCone(b, c.R, phi,
            {.h1 = h1, .h2 = h2, .a2 = -DegToRad(b.Value(26)), .a3 = DegToRad(b.Value(25)), .offset = off});
}

} // namespace

const ShapeKindDesign frmRightCone2::Design{
    .category = "Truncated Right Cone",
    .helpContextId = 2210,
    .types = {
        {.sketch = "TruncatedCone0",
         .boxes = {{0, 1140, 2220}, {1, 0, 1440}, {2, 1200, 1440}, {3, 60, 840}},
         .build = ByConeAngle,
         .lines = {{"Base diameter = ", 0}, {"Cone angle = ", 2}, {"Cutting plane angle = ", 3},
                   {"Cutting plane height = ", 1}}},
        {.sketch = "TruncatedCone1",
         .boxes = {{4, 1140, 2280}, {5, 60, 960}, {6, 2160, 1200}, {7, 0, 1560}},
         .build = ByApexHeight,
         .lines = {{"Base diameter = ", 4}, {"Apex height = ", 6}, {"Cutting plane angle = ", 5},
                   {"Cutting plane height = ", 7}}},
        {.sketch = "TruncatedCone2",
         .boxes = {{8, 1080, 2220}, {9, 180, 1380}, {10, 2220, 1560}, {11, 1620, 1740}, {12, 2220, 900}, {13, 0, 480}},
         .build = TwoPlanes,
         .lines = {{"Base diameter = ", 8}, {"Apex height = ", 13}, {"Cutting plane angle 1 = ", 12},
                   {"Cutting plane angle 2 = ", 10}, {"Cutting plane height 1 = ", 9}, {"Cutting plane height 2 = ", 11}}},
        // The two-plane ends are built from plan angle 0.
        {.sketch = "TruncatedCone3",
         .boxes = {{14, 420, 1140}, {15, 720, 60}, {16, 1980, 1080}, {17, 2220, 600}, {18, 0, 1500}, {19, 1200, 2280}},
         .build = Ridge,
         .lines = {{"Base diameter = ", 19}, {"Apex height = ", 17}, {"Cutting plane angle 1 = ", 14},
                   {"Cutting plane angle 2 = ", 16}, {"Cutting plane height 1 = ", 18}, {"Offset = ", 15}},
         .seamAtZero = true},
        {.sketch = "TruncatedCone4",
         .boxes = {{20, 1380, 2280}, {21, 1200, 0}, {22, 0, 1020}, {23, 960, 1860}, {24, 1980, 960}, {25, 180, 1680},
                   {26, 2220, 1680}},
         .build = Valley,
         .lines = {{"Base diameter = ", 20}, {"Top diameter = ", 21}, {"Cutting plane angle 1 = ", 25},
                   {"Cutting plane angle 2 = ", 26}, {"Cutting plane height 1 = ", 22}, {"Cutting plane height 2 = ", 23},
                   {"Offset = ", 24}},
         .seamAtZero = true},
    },
    .closing = ClosingLines::ThicknessMaterialSideCategory,
};
