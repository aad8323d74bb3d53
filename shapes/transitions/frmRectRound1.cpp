#include "geometry/LapBits.h"
#include "shapes/transitions/TransitionBuild.h"
#include "shapes/transitions/Transitions.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"

using namespace transitions;

namespace {

// The two ends on the material line: the round's radius by half the thickness, the
// rectangle's lengths by the whole thickness.
struct Ends {
    double topRadius;
    double lengthX;
    double lengthY;
};

Ends Compensated(const ShapeBuild& b, int diameter, int lengthX, int lengthY) {
    const double r = b.Radius(diameter);
    const CThickCompensator lengths = b.Compensator(3);
    return {r, lengths.NewDistance(b.Value(lengthX), 0, 0), lengths.NewDistance(b.Value(lengthY), 0, 0)};
}

// Each length, and then the round, must leave something of itself on the material line: a
// length below T on the outside would turn the base inside out, a diameter below T would give
// the round a negative radius and twist the surface.
void AllowForThickness(const ShapeBuild& b, int diameter, int lengthX, int lengthY) {
    const double T = b.Settings().Thickness;
    b.ThicknessMinimum(lengthX, T);
    b.ThicknessMinimum(lengthY, T);
    b.ThicknessMinimum(diameter, T);
}

void SetEnds(const ShapeBuild& b, const Ends& ends, double offsetX, double offsetY, double height, const Tilts& t) {
    SetModel(b, Round(ends.topRadius), Rounded(ends.lengthX, ends.lengthY, 0), offsetX, offsetY, height, t);
}

void Lines(const ShapeBuild& b, int diameter, int lengthX, int lengthY) {
    b.Line("Diameter = ", diameter);
    b.Line("Rectangle length X = ", lengthX);
    b.Line("Rectangle length Y = ", lengthY);
}

// Type 1: the round centred over the rectangle, both level.
void Centred(ShapeBuild& b) {
    b.Positive(0, 1, 2);
    const Ends ends = Compensated(b, 0, 1, 2);
    const double height = b.Value(3);
    AllowForThickness(b, 0, 1, 2);
    b.NotEqual(3, 0);  // a negative height is taken as it is
    Lines(b, 0, 1, 2);
    b.Text("Offset X = 0");
    b.Text("Offset Y = 0");
    b.Line("Height = ", 3);
    SetEnds(b, ends, 0, 0, height, {});
}

// Type 2: the round offset in X and Y, the top and the base each tilted about X or Y.
void OffsetTilted(ShapeBuild& b) {
    b.Positive(4, 5, 6);
    const Ends ends = Compensated(b, 4, 5, 6);
    const double offsetX = b.Value(7);
    const double offsetY = -b.Value(8);  // the sketch measures it the other way
    const double height = b.Value(9);
    AllowForThickness(b, 4, 5, 6);
    b.NotEqual(9, 0);
    const Tilts t = ReadTilts(b, 10, 11);
    Lines(b, 4, 5, 6);
    b.Line("Offset X = ", 7);
    b.Line("Offset Y = ", 8);
    b.Line("Height = ", 9);
    HalfPatternWhereSymmetric(b, offsetY, t);
    SetEnds(b, ends, offsetX, offsetY, height, t);
}

} // namespace

// Type panels are plans, overflow panels side views; each angle's axis group lies in a
// borderless frame on the second side view, the top's above and the base's below.
const ShapeKindDesign frmRectRound1::Design{
    .category = "Rectangle to Round",
    .helpContextId = 2330,
    .types = {
        {.sketch = "RectRound0",
         .boxes = {{0, 1260, 960}, {1, 1200, 1980}, {2, 0, 960}},
         .build = Centred,
         .seamAtZero = true,
         .more = Buttons},
        {.sketch = "RectRound1",
         .boxes = {{4, 1320, 840}, {5, 1200, 1980}, {6, 0, 960}, {7, 720, 0}, {8, 2220, 420, "0.0", 435}},
         .build = OffsetTilted,
         .seamAtZero = true,
         .more = Buttons},
    },
    .overflow = {
        {.sketch = "RectRoundSide0", .boxes = {{3, 120, 1140}}, .back = Buttons},
        {.sketch = "RectRoundSide1",
         .boxes = {{9, 0, 1200}, {10, 2160, 480}, {11, 2220, 1500}},
         .back = Buttons},
    },
    // The seam lies on the +X side whatever the settings say; only a seam lap is offered.
    .settings = {.LapEnable = LapBits::Seam},
    .optionGroups = AxisGroups(),
    .diagonalsAllowed = false,
};
