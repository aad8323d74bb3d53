#include "geometry/LapBits.h"
#include "shapes/transitions/TransitionBuild.h"
#include "shapes/transitions/Transitions.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"

using namespace transitions;

namespace {

// The boxes of one type; the centred type has no offset or angle boxes (-1).
struct Boxes {
    int diameter, lengthX, lengthY, radius, height, offsetX = -1, offsetY = -1, topAngle = -1, baseAngle = -1;
};
const Boxes Level{.diameter = 0, .lengthX = 1, .lengthY = 2, .radius = 10, .height = 3};
const Boxes Inclined{.diameter = 4, .lengthX = 5, .lengthY = 6, .radius = 11, .height = 9, .offsetX = 7,
                     .offsetY = 8, .topAngle = 12, .baseAngle = 13};

// The radius at least T/2, so that it keeps a corner on the material line, and at most half
// of each typed side.
void CornerRadius(const ShapeBuild& b, const Boxes& k) {
    b.ThicknessMinimum(k.radius, b.HalfThickness());
    b.AtMost(k.radius, Computed(b.Value(k.lengthX) / 2));
    b.AtMost(k.radius, Computed(b.Value(k.lengthY) / 2));
}

// The round's diameter at least T: on the outside line anything less gives the round a
// negative radius and twists the top outline.
void RoundAllowsForThickness(const ShapeBuild& b, const Boxes& k) {
    b.ThicknessMinimum(k.diameter, b.Settings().Thickness);
}

void Build(ShapeBuild& b, const Boxes& k) {
    b.Positive(k.diameter, k.lengthX, k.lengthY);
    const double topRadius = b.Radius(k.diameter);
    const double baseRadius = b.Compensator(1).NewDistance(b.Value(k.radius), 0, 0);
    const CThickCompensator lengths = b.Compensator(3);
    const End base = Rounded(lengths.NewDistance(b.Value(k.lengthX), 0, 0),
                             lengths.NewDistance(b.Value(k.lengthY), 0, 0), baseRadius);
    const double height = b.Value(k.height);
    Tilts t;
    double offsetX = 0, offsetY = 0;
    if (k.topAngle < 0) {
        CornerRadius(b, k);
        b.ThicknessMinimum(k.lengthX, b.Settings().Thickness);
        b.ThicknessMinimum(k.lengthY, b.Settings().Thickness);
        RoundAllowsForThickness(b, k);
        b.NotEqual(k.height, 0);  // a negative height is taken as it is
    } else {
        offsetX = b.Value(k.offsetX);
        offsetY = -b.Value(k.offsetY);  // the sketch measures it the other way
        t = ReadTilts(b, k.topAngle, k.baseAngle);
        b.NotEqual(k.height, 0);
        CornerRadius(b, k);
        RoundAllowsForThickness(b, k);
        HalfPatternWhereSymmetric(b, offsetY, t);
    }
    SetModel(b, Round(topRadius), base, offsetX, offsetY, height, t);
    OfferDiagonals(b, baseRadius);
}

void Centred(ShapeBuild& b) { Build(b, Level); }
void OffsetTilted(ShapeBuild& b) { Build(b, Inclined); }

std::vector<LabelLineDesign> Lines(const Boxes& k) {
    std::vector<LabelLineDesign> lines = {
        {"Diameter = ", k.diameter}, {"Rectangle length X = ", k.lengthX}, {"Rectangle length Y = ", k.lengthY}};
    AddOffsetLines(lines, k.offsetX, k.offsetY);
    lines.push_back({"Height = ", k.height});
    lines.push_back({"Radius = ", k.radius});
    return lines;
}

} // namespace

// As the rectangle to round, with the rectangle's corner radius at the upper right of each
// plan.
const ShapeKindDesign frmRectRound2::Design{
    .category = "Rectangle (Radius) to Round",
    .helpContextId = 2180,
    .types = {
        {.sketch = "RectRadRound0",
         .boxes = {{0, 1200, 920}, {1, 1260, 1920}, {2, 0, 960}, {10, 2160, 25}},
         .build = Centred,
         .lines = Lines(Level),
         .seamAtZero = true,
         .more = Buttons},
        {.sketch = "RectRadRound1",
         .boxes = {{4, 1320, 800}, {5, 1140, 1980}, {6, 0, 1020}, {7, 720, 25}, {8, 2220, 480}, {11, 2220, 25}},
         .build = OffsetTilted,
         .lines = Lines(Inclined),
         .seamAtZero = true,
         .more = Buttons},
    },
    .overflow = {
        {.sketch = "RectRadRoundSide0", .boxes = {{3, 120, 1140}}, .back = Buttons},
        {.sketch = "RectRadRoundSide1",
         .boxes = {{9, 0, 1200}, {12, 2160, 480}, {13, 2160, 1500}},
         .back = Buttons},
    },
    // The seam lies on the +X side whatever the settings say; only a seam lap is offered.
    .settings = {.LapEnable = LapBits::Seam},
    .optionGroups = AxisGroups(),
    .diagonalsAllowed = true,
};
