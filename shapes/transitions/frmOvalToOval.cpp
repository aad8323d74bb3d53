#include "geometry/LapBits.h"
#include "shapes/transitions/TransitionBuild.h"
#include "shapes/transitions/Transitions.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"

using namespace transitions;

namespace {

// The boxes of one type; the centred type has no offset boxes (-1).
struct Boxes {
    int baseX, baseY, topX, topY, height, offsetX = -1, offsetY = -1;
};
const Boxes Centre{.baseX = 0, .baseY = 1, .topX = 2, .topY = 3, .height = 10};
const Boxes Offset{.baseX = 4, .baseY = 5, .topX = 6, .topY = 7, .height = 11, .offsetX = 8, .offsetY = 9};

// An oval is a rounded rectangle whose corners are the half circles of its ends: its end
// radius is half its width on the material line.
End Oval(double lengthX, double lengthY) { return Rounded(lengthX, lengthY, lengthY / 2); }

void Build(ShapeBuild& b, const Boxes& k) {
    b.Positive(k.baseX, k.baseY, k.topX, k.topY);
    const CThickCompensator lengths = b.Compensator(3);
    auto length = [&](int box) { return lengths.NewDistance(b.Value(box), 0, 0); };
    const double baseX = length(k.baseX), baseY = length(k.baseY), topX = length(k.topX), topY = length(k.topY);
    const double offsetX = k.offsetX < 0 ? 0 : b.Value(k.offsetX);
    const double offsetY = k.offsetY < 0 ? 0 : -b.Value(k.offsetY);  // the sketch measures it the other way
    const double height = b.Value(k.height);
    b.NotEqual(k.height, 0);  // a negative height puts the top below the base
    // Each width must keep the thickness on the material line; this check leaves the panels
    // as they are.
    const double T = b.Settings().Thickness;
    b.InPlace().Thickness(k.baseY, baseY, T);
    b.InPlace().Thickness(k.topY, topY, T);
    // An oval is at least as long as it is wide; equal, it is a circle.
    b.AtLeast(k.baseX, Computed(b.Value(k.baseY)));
    b.AtLeast(k.topX, Computed(b.Value(k.topY)));
    HalfPatternWhereSymmetric(b, offsetY);
    SetModel(b, Oval(topX, topY), Oval(baseX, baseY), offsetX, offsetY, height);
}

void Centred(ShapeBuild& b) { Build(b, Centre); }
void Offsets(ShapeBuild& b) { Build(b, Offset); }

std::vector<LabelLineDesign> Lines(const Boxes& k) {
    std::vector<LabelLineDesign> lines = {{"Top length X = ", k.topX},
                                          {"Top length Y = ", k.topY},
                                          {"Base length X = ", k.baseX},
                                          {"Base length Y = ", k.baseY}};
    if (k.offsetX >= 0) AddOffsetLines(lines, k.offsetX, k.offsetY);
    lines.push_back({"Height = ", k.height});
    return lines;
}

} // namespace

// Each overflow panel holds only the height; nothing tilts, so there are no option groups.
const ShapeKindDesign frmOvalToOval::Design{
    .category = "Oval to Oval",
    .helpContextId = 2400,
    .types = {
        {.sketch = "OvalToOval0",
         .boxes = {{0, 1260, 1980}, {1, 0, 1080}, {2, 1320, 60, "0.0", 435}, {3, 1020, 1080}},
         .build = Centred,
         .lines = Lines(Centre),
         .seamAtZero = true,
         .labels = AxisCaptions("Label4", "Label3"),
         .more = Buttons},
        {.sketch = "OvalToOval1",
         .boxes = {{4, 1080, 2100}, {5, 0, 1140}, {6, 1140, 60}, {7, 840, 1080}, {8, 240, 420}, {9, 2220, 1500}},
         .build = Offsets,
         .lines = Lines(Offset),
         .seamAtZero = true,
         .labels = AxisCaptions("Label2", "Label1"),
         .more = Buttons},
    },
    .overflow = {
        {.sketch = "OvalToOvalSide0", .boxes = {{10, 0, 1140}}, .back = Buttons},
        {.sketch = "OvalToOvalSide1", .boxes = {{11, 0, 1140}}, .back = Buttons},
    },
    // The seam lies on the +X side whatever the settings say; laps at the top, the seam and the
    // base may all be chosen.
    .settings = {.LapEnable = LapBits::All},
    .diagonalsAllowed = true,
};
