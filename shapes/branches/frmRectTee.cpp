#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/branches/Branches.h"
#include "shapes/branches/model/CRectTee.h"
#include "shapewindow/ShapeWindowBuild.h"

namespace {

// The boxes of one type; the angled tee's branch has one width for both arms.
struct TeeBoxes {
    int stemWidth, stemLength, leftLength, rightLength, leftWidth, rightWidth, depth;
};

void SetTee(ShapeBuild& b, const TeeBoxes& x, double centreLineAngle) {
    auto& m = b.Model<CRectTee>();
    m.End1Depth = b.Value(x.depth);
    m.End2Depth = b.Value(x.depth);
    m.End1Length = b.Value(x.stemLength);
    m.End2LeftLength = b.Value(x.leftLength);
    m.End2RightLength = b.Value(x.rightLength);
    m.End1PlanWidth = b.Value(x.stemWidth);
    m.End2LeftPlanWidth = b.Value(x.leftWidth);
    m.End2RightPlanWidth = b.Value(x.rightWidth);
    m.CenterLineAngle = centreLineAngle;
}

// Any sizes are taken: a zero or negative one gives a degenerate outline.
void SquareTee(ShapeBuild& b) { SetTee(b, {0, 1, 2, 3, 4, 5, 6}, MathModule::HalfPi); }

void AngledTee(ShapeBuild& b) {
    constexpr int angle = 12;
    // The branch must cross the stem's centre line.
    b.Greater(angle, 0);
    b.Less(angle, 180);
    SetTee(b, {7, 8, 9, 10, 11, 11, 13}, -MathModule::DegToRad(b.Value(angle)));
}

// In 8-point sans-serif, clear of the depth box beside it.
const std::vector<PanelLabelDesign> kDepth{{"Depth", 60, 120, 0, Qt::AlignLeft, 8}};

} // namespace

const ShapeKindDesign frmRectTee::Design{
    .category = "Rectangular Tee",
    .types = {
        {.sketch = "RectTeeSquare",
         .boxes = {{0, 60, 1020}, {1, 1140, 2220}, {2, 2160, 1320}, {3, 2160, 660}, {4, 1380, 1860}, {5, 1440, 60}, {6, 540, 60}},
         .build = SquareTee,
         .seamAtZero = true,
         .labels = kDepth},
        {.sketch = "RectTeeAngled",
         .boxes = {{7, 60, 1140}, {8, 900, 1920}, {9, 1860, 420}, {10, 2160, 1320}, {11, 1800, 2340}, {12, 960, 840}, {13, 540, 60}},
         .build = AngledTee,
         .seamAtZero = true,
         .labels = kDepth},
    },
    // Offered as the shape's settings always were; there is no pattern for them to reach.
    .settings = {.LapEnable = LapBits::All},
    .closing = ClosingLines::None,
};
