#include "geometry/MathModule.h"
#include "shapes/rect_round/RectRound.h"
#include "shapes/rect_round/model/CRectToRect.h"
#include "shapewindow/ShapeWindowBuild.h"

using MathModule::DegToRad;

namespace {

// The boxes of one variant; a variant without tilt or rotation boxes has -1 there (value 0).
struct Boxes {
    int topX, topY, baseX, baseY, offsetX, offsetY, height, baseAngle = -1, topAngle = -1, rotation = -1;
};

// Lengths above 0 and a height other than 0: the top may lie below the base. Offsets, tilts
// and the rotation take any value.
void Build(ShapeBuild& b, const Boxes& k) {
    auto angle = [&](int box) { return box < 0 ? 0.0 : DegToRad(b.Value(box)); };
    b.Greater(k.topY, 0);
    b.Greater(k.baseY, 0);
    b.Greater(k.topX, 0);
    b.Greater(k.baseX, 0);
    b.NotEqual(k.height, 0);

    auto& m = b.Model<CRectToRect>();
    const int16_t scheme = b.Window().Dtype;
    m.Dtype = scheme;
    m.TopLengthX = b.Value(k.topX);
    m.TopLengthY = b.Value(k.topY);
    m.TopOffsetX = b.Value(k.offsetX);
    m.TopOffsetY = b.Value(k.offsetY);
    m.Height = b.Value(k.height);
    m.BaseLengthX = b.Value(k.baseX);
    m.BaseLengthY = b.Value(k.baseY);
    m.BaseTiltX = 0;
    m.BaseTiltY = angle(k.baseAngle);
    m.TopTiltX = 0;
    m.TopTiltY = angle(k.topAngle);
    m.TopRotation = angle(k.rotation);
    // The type's fold scheme is its index.
    m.Diagonal = scheme;
}

std::vector<LabelLineDesign> Lines(const Boxes& k) {
    std::vector<LabelLineDesign> lines = {
        {"Top length X = ", k.topX}, {"Top length Y = ", k.topY}, {"Base length X = ", k.baseX},
        {"Base length Y = ", k.baseY}, {"Offset X = ", k.offsetX}, {"Offset Y = ", k.offsetY},
        {"Height = ", k.height},
    };
    if (k.topAngle >= 0) lines.push_back({"Top angle = ", k.topAngle});
    if (k.baseAngle >= 0) lines.push_back({"Base angle = ", k.baseAngle});
    if (k.rotation >= 0) lines.push_back({"Top rotation = ", k.rotation});
    return lines;
}

const Boxes Level{.topX = 3, .topY = 0, .baseX = 4, .baseY = 1, .offsetX = 5, .offsetY = 2, .height = 6};
const Boxes Tilted{.topX = 10, .topY = 7, .baseX = 11, .baseY = 8, .offsetX = 12, .offsetY = 9, .height = 13,
                   .baseAngle = 14, .topAngle = 15};
const Boxes TiltedOther{.topX = 19, .topY = 16, .baseX = 20, .baseY = 17, .offsetX = 22, .offsetY = 18,
                        .height = 21, .baseAngle = 23, .topAngle = 24};
const Boxes Turned{.topX = 25, .topY = 26, .baseX = 27, .baseY = 28, .offsetX = 29, .offsetY = 30, .height = 32,
                   .rotation = 31};

TypePanelDesign Type(int i, std::vector<ParameterBoxPlace> boxes, const Boxes& k) {
    // Only the rectangles' corners are fixed; there is no seam to choose.
    return {.sketch = QStringLiteral("RectToRect%1").arg(i),
            .boxes = std::move(boxes),
            .build = [k](ShapeBuild& b) { Build(b, k); },
            .lines = Lines(k),
            .seamAtZero = true};
}

// The side view's "Back" stands at its designed place, clear of the offset box at the bottom.
OverflowPanelDesign More(int i, std::vector<ParameterBoxPlace> boxes) {
    return {.sketch = QStringLiteral("RectToRectMore%1").arg(i),
            .boxes = std::move(boxes),
            .back = {PanelButtonPlace::DesignedBox, 2040, 2340}};
}

} // namespace

// Each type panel holds the plan, its overflow panel the side view.
const ShapeKindDesign frmRectToRect::Design{
    .category = "Rectangle to Rectangle",
    .helpContextId = 2200,
    .types = {
        Type(0, {{0, 2220, 1110}, {1, 0, 1200}, {2, 0, 540}}, Level),
        Type(1, {{7, 2220, 1110}, {8, 0, 1200}, {9, 0, 540}}, Tilted),
        Type(2, {{16, 2220, 1110}, {17, 0, 1200}, {18, 0, 540}}, TiltedOther),
        Type(3, {{25, 1560, 300}, {26, 2100, 1860}, {27, 1200, 1620}, {28, 1500, 1260}, {29, 0, 660}, {30, 0, 1020},
                 {31, 60, 1980}},
             Turned),
    },
    .overflow = {
        More(0, {{3, 1020, 360}, {4, 1140, 1680}, {5, 430, 1680}, {6, 2160, 1050}}),
        More(1, {{10, 1020, 360}, {11, 1380, 2040}, {12, 600, 2100}, {13, 0, 1260}, {14, 2220, 1500}, {15, 2220, 660}}),
        More(2, {{19, 1020, 360}, {20, 1380, 2040}, {21, 0, 1260}, {22, 600, 2100}, {23, 2220, 1500}, {24, 2220, 660}}),
        More(3, {{32, 2100, 1200}}),
    },
    // Sharp rectangles developed exactly as dimensioned: no laps, no half pattern, no material
    // side; the boxes give the inside.
    .settings = {.LapEnable = 0, .HalfPatternDisable = true, .MaterialDisable = true, .InOutMean = 1},
    .closing = ClosingLines::Thickness,
};
