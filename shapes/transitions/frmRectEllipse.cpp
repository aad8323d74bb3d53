#include "geometry/LapBits.h"
#include "shapes/transitions/TransitionBuild.h"
#include "shapes/transitions/Transitions.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"

using namespace transitions;

namespace {

// The pattern settings' material side measured on the outside of the material.
constexpr int16_t OutsideLine = 2;

// The boxes of one type; the centred type has no offset or angle boxes (-1).
struct Boxes {
    int ellipseX, ellipseY, lengthX, lengthY, radius, height, offsetX = -1, offsetY = -1, topAngle = -1,
        baseAngle = -1;
};
const Boxes Level{.ellipseX = 0, .ellipseY = 12, .lengthX = 1, .lengthY = 2, .radius = 10, .height = 3};
const Boxes Inclined{.ellipseX = 4, .ellipseY = 13, .lengthX = 5, .lengthY = 6, .radius = 11, .height = 9,
                     .offsetX = 7, .offsetY = 8, .topAngle = 14, .baseAngle = 15};

void Build(ShapeBuild& b, const Boxes& k) {
    b.Positive(k.ellipseX, k.ellipseY, k.lengthX, k.lengthY, k.height);
    const End top = Ellipse(b.Radius(k.ellipseX), b.Radius(k.ellipseY));
    const double baseRadius = b.Compensator(1).NewDistance(b.Value(k.radius), 0, 0);
    const CThickCompensator lengths = b.Compensator(3);
    const End base = Rounded(lengths.NewDistance(b.Value(k.lengthX), 0, 0),
                             lengths.NewDistance(b.Value(k.lengthY), 0, 0), baseRadius);
    const double height = b.Value(k.height);
    double offsetX = 0, offsetY = 0;
    Tilts t;
    // The radius keeps a corner on the material line, and fits within half of each typed side.
    b.ThicknessMinimum(k.radius, b.HalfThickness());
    if (k.topAngle >= 0) {
        offsetX = b.Value(k.offsetX);
        offsetY = -b.Value(k.offsetY);  // the sketch measures it the other way
        t = ReadTilts(b, k.topAngle, k.baseAngle);
    }
    b.AtMost(k.radius, Computed(b.Value(k.lengthX) / 2));
    b.AtMost(k.radius, Computed(b.Value(k.lengthY) / 2));
    // Each ellipse length at least T: on the outside line less gives a negative half-axis and
    // twists the top outline. There a length of T itself leaves the ellipse without that axis
    // and every fold line meets in one point, so it must be greater.
    for (const int length : {k.ellipseX, k.ellipseY}) {
        b.ThicknessMinimum(length, b.Settings().Thickness);
        if (b.Settings().InOutMean == OutsideLine) b.Greater(length, Computed(b.Settings().Thickness));
    }
    HalfPatternWhereSymmetric(b, offsetY, t);
    SetModel(b, top, base, offsetX, offsetY, height, t);
    OfferDiagonals(b, baseRadius);
}

void Centred(ShapeBuild& b) { Build(b, Level); }
void OffsetTilted(ShapeBuild& b) { Build(b, Inclined); }

std::vector<LabelLineDesign> Lines(const Boxes& k) {
    std::vector<LabelLineDesign> lines = {{"Ellipse length X = ", k.ellipseX},
                                          {"Ellipse length Y = ", k.ellipseY},
                                          {"Rectangle length X = ", k.lengthX},
                                          {"Rectangle length Y = ", k.lengthY}};
    AddOffsetLines(lines, k.offsetX, k.offsetY);
    lines.push_back({"Height = ", k.height});
    lines.push_back({"Radius = ", k.radius});
    return lines;
}

} // namespace

// The plans carry the ellipse's two lengths inside it and the rectangle's corner radius at the
// upper right; the side views as the rectangle to round's.
const ShapeKindDesign frmRectEllipse::Design{
    .category = "Rectangle to Ellipse",
    .helpContextId = 2300,
    .types = {
        {.sketch = "RectEllipse0",
         .boxes = {{0, 1080, 1200}, {12, 1500, 840}, {1, 1200, 1920}, {2, 0, 960}, {10, 2160, 25}},
         .build = Centred,
         .lines = Lines(Level),
         .seamAtZero = true,
         .more = Buttons},
        {.sketch = "RectEllipse1",
         .boxes = {{4, 1080, 1140}, {13, 1490, 780}, {5, 1140, 1980}, {6, 0, 1020}, {7, 660, 25}, {8, 2200, 540},
                   {11, 2200, 25}},
         .build = OffsetTilted,
         .lines = Lines(Inclined),
         .seamAtZero = true,
         .more = Buttons},
    },
    .overflow = {
        {.sketch = "RectEllipseSide0", .boxes = {{3, 120, 1140}}, .back = Buttons},
        {.sketch = "RectEllipseSide1",
         .boxes = {{9, 0, 1200}, {14, 2160, 480}, {15, 2160, 1500}},
         .back = Buttons},
    },
    // The seam lies on the +X side whatever the settings say; only a seam lap is offered.
    .settings = {.LapEnable = LapBits::Seam},
    .optionGroups = AxisGroups(),
    .diagonalsAllowed = true,
};
