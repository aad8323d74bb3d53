#include <algorithm>

#include "geometry/LapBits.h"

#include "shapes/transitions/TransitionBuild.h"
#include "shapes/transitions/Transitions.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"

using namespace transitions;

namespace {

// The boxes of one type; the centred type has no offset boxes (-1).
struct Boxes {
    int topX, topY, baseX, baseY, height, topRadius, baseRadius, offsetX = -1, offsetY = -1;
};
const Boxes Centre{.topX = 0, .topY = 1, .baseX = 4, .baseY = 2, .height = 3, .topRadius = 13, .baseRadius = 10};
const Boxes Offset{.topX = 6, .topY = 5, .baseX = 7, .baseY = 8, .height = 9, .topRadius = 15, .baseRadius = 11,
                   .offsetX = 12, .offsetY = 14};

// A rectangle on the material line: its lengths and its corner radius compensated.
struct Side {
    int box;
    double compensated;
};

// The corner radius at least T/2, and at most half of each side both as typed and on the
// material line: on the inside line half the compensated side alone would let a radius through
// that, compensated in its turn, outgrows the side and folds its outline back on itself.
void CornerRadius(const ShapeBuild& b, int radius, const Side& x, const Side& y) {
    b.AtLeast(radius, Computed(b.HalfThickness()));
    b.AtMost(radius, Computed(std::min(x.compensated, b.Value(x.box)) / 2));
    b.AtMost(radius, Computed(std::min(y.compensated, b.Value(y.box)) / 2));
}

void Build(ShapeBuild& b, const Boxes& k, std::initializer_list<int> positiveOrder,
           std::initializer_list<int> thicknessOrder) {
    for (int box : positiveOrder) b.Positive(box);
    const CThickCompensator radii = b.Compensator(1), lengths = b.Compensator(3);
    auto side = [&](int box) { return Side{box, lengths.NewDistance(b.Value(box), 0, 0)}; };
    const Side topX = side(k.topX), topY = side(k.topY), baseX = side(k.baseX), baseY = side(k.baseY);
    const double topRadius = radii.NewDistance(b.Value(k.topRadius), 0, 0);
    const double baseRadius = radii.NewDistance(b.Value(k.baseRadius), 0, 0);
    const double offsetX = k.offsetX < 0 ? 0 : b.Value(k.offsetX);
    const double offsetY = k.offsetY < 0 ? 0 : -b.Value(k.offsetY);  // the sketch measures it the other way
    const double height = b.Value(k.height);
    b.NotEqual(k.height, 0);  // a negative height is taken as it is
    for (int box : thicknessOrder) b.ThicknessMinimum(box, b.Settings().Thickness);
    CornerRadius(b, k.baseRadius, baseX, baseY);
    CornerRadius(b, k.topRadius, topX, topY);
    HalfPatternWhereSymmetric(b, offsetY);
    SetModel(b, Rounded(topX.compensated, topY.compensated, topRadius),
             Rounded(baseX.compensated, baseY.compensated, baseRadius), offsetX, offsetY, height);
}

void Centred(ShapeBuild& b) { Build(b, Centre, {0, 1, 4, 2}, {0, 1, 4, 2}); }
void Offsets(ShapeBuild& b) { Build(b, Offset, {6, 5, 7, 8}, {5, 6, 7, 8}); }

std::vector<LabelLineDesign> Lines(const Boxes& k, const char* topRadius, const char* baseRadius) {
    std::vector<LabelLineDesign> lines = {{"Top length X = ", k.topX},
                                          {"Top length Y = ", k.topY},
                                          {"Base length X = ", k.baseX},
                                          {"Base length Y = ", k.baseY}};
    AddOffsetLines(lines, k.offsetX, k.offsetY);
    lines.push_back({"Height = ", k.height});
    lines.push_back({topRadius, k.topRadius});
    lines.push_back({baseRadius, k.baseRadius});
    return lines;
}

} // namespace

// Each overflow panel holds only the height; nothing tilts, so there are no option groups.
const ShapeKindDesign frmRectToRectRad::Design{
    .category = "Rectangle to Rectangle (folded)",
    .helpContextId = 2390,
    .types = {
        {.sketch = "RectToRectRad0",
         .boxes = {{0, 1200, 1140}, {1, 900, 840}, {4, 1140, 1920}, {2, 0, 960}, {13, 2160, 660}, {10, 2160, 0}},
         .build = Centred,
         .lines = Lines(Centre, "Top Radius = ", "Base Radius = "),
         .seamAtZero = true,
         .labels = AxisCaptions("Label4", "Label3"),
         .more = Buttons},
        {.sketch = "RectToRectRad1",
         .boxes = {{6, 1380, 1080}, {5, 1020, 780}, {7, 1140, 1980}, {8, 0, 1020}, {12, 600, 60}, {14, 2160, 1380},
                   {15, 2160, 360}, {11, 2160, 0}},
         .build = Offsets,
         .lines = Lines(Offset, "Top radius = ", "Base radius = "),
         .seamAtZero = true,
         .labels = AxisCaptions("Label2", "Label1"),
         .more = Buttons},
    },
    .overflow = {
        {.sketch = "RectToRectRadSide0", .boxes = {{3, 0, 1140}}, .back = Buttons},
        {.sketch = "RectToRectRadSide1", .boxes = {{9, 0, 1140}}, .back = Buttons},
    },
    // The seam lies on the +X side whatever the settings say; laps at the top, the seam and the
    // base may all be chosen.
    .settings = {.LapEnable = LapBits::All},
    .diagonalsAllowed = true,
};
