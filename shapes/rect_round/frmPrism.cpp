#include <cmath>

#include "geometry/MathModule.h"
#include "shapes/rect_round/RectRound.h"
#include "shapes/rect_round/SidedShape.h"
#include "shapes/rect_round/model/CPrism.h"
#include "shapewindow/ShapeWindowBuild.h"

using MathModule::DegToRad;
using MathModule::RadToDeg;

namespace {

// One variant's section: the sides first, then the corner radius on the material line (a
// polygon's allowance), which must keep the allowance and leave the prism some width.
struct Section {
    double R;  // corner radius on the material line
    double H;
};

template <int Most = 32766>
Section ReadSection(ShapeBuild& b, int sides, int diameter, int height) {
    sidedshape::TakeSides<Most>(b, sides);
    sidedshape::CheckSides(b, sides);
    const int16_t N = b.Window().NoOfSides;
    const double R = b.Compensator(4).NewDistance(b.Value(diameter) / 2, 0, N);
    const double allowance = b.HalfThickness() / std::cos(MathModule::TwoPi / N / 2);
    b.Thickness(diameter, R, allowance);
    // A corner radius of 0 is no prism, and the angle limits below divide by it.
    b.AboveZero(diameter, R);
    b.Greater(height, 0);
    return {R, b.Value(height)};
}

// The steepest plane through the axis at height H that stays above the base at the corners.
double AngleLimit(const Section& s) { return RadToDeg(std::atan(s.H / s.R)); }

void SetPrism(ShapeBuild& b, const Section& s, double top, double bottom, double secondTop) {
    auto& m = b.Model<CPrism>();
    m.Dtype = b.Window().Dtype;
    m.BaseRad = s.R;
    m.CPHeight1 = s.H;
    m.CPHeight2 = 0;
    m.CPAngle1 = top;
    m.CPAngle2 = bottom;
    m.CPAngle3 = secondTop;
    sidedshape::SetSides(b, m);
}

void LevelTop(ShapeBuild& b) {
    const Section s = ReadSection(b, 2, 0, 1);
    SetPrism(b, s, 0, 0, 0);
}

void InclinedTop(ShapeBuild& b) {
    const Section s = ReadSection(b, 6, 3, 4);
    const double limit = AngleLimit(s);
    b.Less(5, Computed(limit));
    b.Greater(5, Computed(-limit));
    SetPrism(b, s, -DegToRad(b.Value(5)), 0, 0);
}

void InclinedBoth(ShapeBuild& b) {
    const Section s = ReadSection(b, 11, 7, 8);
    const double limit = AngleLimit(s);
    b.Less(9, Computed(limit));
    b.Greater(9, Computed(-limit));
    const double a1 = DegToRad(b.Value(9));
    // The bottom stays below the top at both ends of the section: at x = +R the top lies at
    // H - R tan a1, at x = -R at H + R tan a1.
    const double right = RadToDeg(std::atan((std::tan(-a1) * s.R + s.H) / s.R));
    b.Less(10, Computed(right));
    b.Greater(10, Computed(-right));
    b.Greater(10, Computed(-RadToDeg(std::atan((s.H + s.R * std::tan(a1)) / s.R))));
    SetPrism(b, s, -a1, -DegToRad(b.Value(10)), 0);
}

void Ridge(ShapeBuild& b) {
    // The two faces that cross the ridge each add a point to the lists.
    const Section s = ReadSection<32764>(b, 16, 12, 13);
    const double limit = AngleLimit(s);
    b.Less(14, Computed(limit));
    b.Greater(14, -90);
    b.Less(15, Computed(limit));
    b.Greater(15, -90);
    // Angle 1 is the plane on the +X side.
    SetPrism(b, s, DegToRad(b.Value(15)), 0, DegToRad(b.Value(14)));
}

TypePanelDesign Type(int i, std::vector<ParameterBoxPlace> boxes, void (*step)(ShapeBuild&),
                     std::vector<LabelLineDesign> lines) {
    return {.sketch = QStringLiteral("Prism%1").arg(i),
            .boxes = std::move(boxes),
            .build = step,
            .lines = std::move(lines),
            .labels = {sidedshape::SidesLabel}};
}

} // namespace

const ShapeKindDesign frmPrism::Design{
    .category = "Prism",
    .helpContextId = 2310,
    .types = {
        Type(0, {{0, 2040, 480}, {1, 2040, 1800}, {2, 60, 480, "0"}}, LevelTop,
             {{"Base diameter = ", 0}, {"Cutting plane height = ", 1}, {"Number of sides = ", 2}}),
        Type(1, {{3, 2040, 480}, {4, 2040, 1800}, {5, 120, 1080}, {6, 60, 480, "0"}}, InclinedTop,
             {{"Base diameter = ", 3}, {"Cutting plane height = ", 4}, {"Cutting plane angle = ", 5},
              {"Number of sides = ", 6}}),
        Type(2, {{7, 2040, 480}, {8, 2040, 1680}, {9, 120, 1080}, {10, 180, 2220}, {11, 60, 480, "0"}}, InclinedBoth,
             {{"Base diameter = ", 7}, {"Cutting plane height = ", 8}, {"Cutting plane angle 1 = ", 9},
              {"Cutting plane angle 2 = ", 10}, {"Number of sides = ", 11}}),
        Type(3, {{12, 2040, 480}, {13, 2160, 1860}, {14, 1920, 1320}, {15, 120, 1380}, {16, 60, 480, "0"}}, Ridge,
             {{"Base diameter = ", 12}, {"Cutting plane height = ", 13}, {"Cutting plane angle 1 = ", 14},
              {"Cutting plane angle 2 = ", 15}, {"Number of sides = ", 16}}),
    },
    // The strip is unrolled whole.
    .settings = {.HalfPatternDisable = true},
    .closing = ClosingLines::ThicknessFullPatternCategory,
};
