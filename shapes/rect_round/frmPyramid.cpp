/*
 * Turns the boxes of four pyramid variants into one set of model values: corner radius, apex
 * height, cut height and cut angle. Each build step reads the number of sides first, then checks
 * its dimensions, then checks the sides, and ends in SetPyramid, which fills the model. The design
 * table ties each step to its panel, and box numbers run on from one panel to the next.
 */
#include <cmath>

#include "geometry/MathModule.h"
#include "shapes/rect_round/RectRound.h"
#include "shapes/rect_round/SidedShape.h"
#include "shapes/rect_round/model/CPyramid.h"
#include "shapewindow/ShapeWindowBuild.h"

using MathModule::DegToRad;
using MathModule::RadToDeg;
using sidedshape::CheckSides;
using sidedshape::TakeSides;
using sidedshape::SidesLabel;

namespace {

// The pyramid's checks leave the panels as they are.
void SetPyramid(ShapeBuild& b, double R, double H, double h, double angle) {
    // The material side is offered, but the pyramid is built as dimensioned: nothing is moved
    // onto the material line.
    [[maybe_unused]] const CThickCompensator tc = b.Compensator(5);
    auto& m = b.Model<CPyramid>();
    m.Dtype = b.Window().Dtype;
    m.BaseRad = R;
    m.ApexHeight = H;
    m.CPHeight = h;
    m.CPAngle = angle;
    // NoOfSides is left to this call, which compares it with the count the model still holds;
    // setting it above would hide a change from 6 to 8 sides and keep the old join angle.
    sidedshape::SetSides(b, m);
}

// A level cut at the apex height stands for no cut: the top edge shrinks to the apex.
void Complete(ShapeBuild& w) {
    const ShapeBuild b = w.InPlace();
    TakeSides(b, 2);
    b.Greater(0, 0);
    b.Greater(1, 0);
    CheckSides(b, 2);
    const double H = b.Value(1);
    SetPyramid(w, b.Value(0) / 2, H, H, 0);
}

void LevelCut(ShapeBuild& w) {
    const ShapeBuild b = w.InPlace();
    TakeSides(b, 6);
    b.Greater(3, 0);
    b.Greater(4, 0);
    b.Greater(5, 0);
    // Strictly below the apex, so that the top keeps some width.
    b.Less(5, Computed(b.Value(4)));
    CheckSides(b, 6);
    SetPyramid(w, b.Value(3) / 2, b.Value(4), b.Value(5), 0);
}

void InclinedCut(ShapeBuild& w) {
    const ShapeBuild b = w.InPlace();
    TakeSides(b, 11);
    b.Greater(7, 0);
    b.Greater(8, 0);
    b.Greater(9, 0);
    b.Less(9, Computed(b.Value(8)));
    CheckSides(b, 11);
    const double R = b.Value(7) / 2, h = b.Value(9);
    // Every corner edge then meets the plane between the apex and the base.
    const double A = RadToDeg(std::atan(h / R));
    // The limit is in degrees, like the box: a base diameter of 60 and a cut height of 30 give R =
    // 30 and a limit of 45, itself excluded.
    b.Greater(10, Computed(-A));
    b.Less(10, Computed(A));
    SetPyramid(w, R, b.Value(8), h, DegToRad(b.Value(10)));
}

void TopDiameter(ShapeBuild& w) {
    const ShapeBuild b = w.InPlace();
    TakeSides(b, 15);
    b.Greater(12, 0);
    b.Greater(13, 0);
    b.Less(13, Computed(b.Value(12)));
    b.Greater(14, 0);
    CheckSides(b, 15);
    const double R = b.Value(12) / 2, r = b.Value(13) / 2, h = b.Value(14);
    // The apex height follows from similar triangles: diameters 100 and 60 at height 20 give 50 *
    // 20 / (50 - 30) = 50. The check of box 13 against box 12 keeps the divisor above 0.
    SetPyramid(w, R, R * h / (R - r), h, 0);
}

TypePanelDesign Type(int i, std::vector<ParameterBoxPlace> boxes, void (*step)(ShapeBuild&),
                     std::vector<LabelLineDesign> lines) {
    return {.sketch = QStringLiteral("Pyramid%1").arg(i),
            .boxes = std::move(boxes),
            .build = step,
            .lines = std::move(lines),
            .labels = {SidesLabel}};
}

} // namespace

// A box number here must agree with the one its build step reads; the sides box is the last of
// each panel.
const ShapeKindDesign frmPyramid::Design{
    .category = "Pyramid",
    .helpContextId = 2260,
    .types = {
        Type(0, {{0, 2100, 480}, {1, 2100, 1800}, {2, 60, 480, "0"}}, Complete,
             {{"Base diameter = ", 0}, {"Apex height = ", 1}, {"Number of sides = ", 2}}),
        Type(1, {{3, 2100, 480}, {4, 2100, 1800}, {5, 60, 2040}, {6, 60, 480, "0"}}, LevelCut,
             {{"Base diameter = ", 3}, {"Apex height = ", 4}, {"Cutting plane height = ", 5},
              {"Number of sides = ", 6}}),
        Type(2, {{7, 2100, 480}, {8, 2100, 1800}, {9, 60, 2040}, {10, 60, 1320}, {11, 60, 480, "0"}}, InclinedCut,
             {{"Base diameter = ", 7}, {"Apex height = ", 8}, {"Cutting plane height = ", 9},
              {"Cutting plane angle = ", 10}, {"Number of sides = ", 11}}),
        Type(3, {{12, 2100, 480}, {13, 480, 1320}, {14, 60, 2040}, {15, 60, 480, "0"}}, TopDiameter,
             {{"Base diameter = ", 12}, {"Top diameter = ", 13}, {"Cutting plane height = ", 14},
              {"Number of sides = ", 15}}),
    },
    // The faces are unrolled whole about the apex.
    .settings = {.HalfPatternDisable = true},
    .closing = ClosingLines::ThicknessFullPatternCategory,
};
