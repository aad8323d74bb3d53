// The cone-to-pipe and pipe-to-cone elbows: one body, the boxes of the two diameters swapped
// and the elbow turned over. Each window develops the piece chosen beside the pattern button.
#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/elbows/Elbows.h"
#include "shapes/elbows/model/CElbowPipeToCone.h"
#include "shapewindow/ShapeWindowBuild.h"

using MathModule::DegToRad;
using MathModule::HalfPi;

namespace {

// The boxes of one type: the two diameters in the window's order (the upright leg's first),
// the two lengths and the angle (-1: fixed at 90 degrees).
struct Boxes {
    int first, second, length1, length2, angle;
};

// pipeUpright: the pipe-to-cone window, whose first diameter is the pipe's.
void Step(ShapeBuild& b, const Boxes& k, bool pipeUpright) {
    b.Positive(k.first, k.second);
    const double R1 = b.Radius(k.first), R2 = b.Radius(k.second);
    const double Rc = pipeUpright ? R2 : R1;
    const double Rp = pipeUpright ? R1 : R2;
    b.Thickness(k.first, R1, b.HalfThickness());
    b.Thickness(k.second, R2, b.HalfThickness());
    // The upright leg is the wider: the cone narrows onto the pipe, or onto its own free end.
    b.Less(k.second, Computed(b.Value(k.first)));
    double A = HalfPi;
    if (k.angle >= 0) {
        b.AtLeast(k.angle, 90);
        b.Less(k.angle, 180);
        A = DegToRad(b.Value(k.angle));
    }
    // The joint sphere must fit on the cone leg, and the pipe leg must reach past the joint
    // edge: held against the wider of the two radii, so its shortest generator is not negative.
    b.AtLeast(k.length1, Computed(Rp));
    b.AtLeast(k.length2, Computed(pipeUpright ? Rp : Rc));

    auto& m = b.Model<CElbowPipeToCone>();
    m.Category = b.Window().Category.toStdString();
    m.ConeRad = Rc;
    m.PipeAngle = pipeUpright ? -A : A;
    m.PipeRad = Rp;
    m.Length1 = b.Value(k.length1);
    m.Length2 = b.Value(k.length2);
    m.Miscellaneous = b.Window().Miscellaneous;
}

std::vector<LabelLineDesign> Lines(const QString& firstName, const QString& secondName, int first, bool fixedAngle) {
    std::vector<LabelLineDesign> lines{{firstName + " diameter = ", first},
                                       {secondName + " diameter = ", first + 1},
                                       {"Length 1 = ", first + 2},
                                       {"Length 2 = ", first + 3}};
    if (fixedAngle) lines.push_back({"Angle = 90", LabelLineDesign::CaptionOnly});
    else lines.push_back({"Angle = ", first + 4});
    return lines;
}

const OptionGroupDesign ConeOrPipe{.name = "optPatternSelect",
                                  .buttons = {{"Cone", 180, 300, 1200, 195}, {"Pipe", 180, 600, 1200, 195}},
                                  .chosen = OptionGroupDesign::NoneChosen,
                                  .setsMiscellaneous = true,
                                  .requiredForPattern = true,
                                  .onPatternFrame = true};

const PatternSwitches SeamLapOnly{.LapEnable = LapBits::Seam};

} // namespace

const ShapeKindDesign frmElbowPipeCone1::Design{
    .category = "Cone to Pipe Elbow",
    .helpContextId = 2350,
    .types = {
        {.sketch = "ConeToPipe0",
         .boxes = {{0, 1140, 2200}, {1, 0, 1050}, {2, 2160, 1500}, {3, 780, 180}},
         .build = [](ShapeBuild& b) { Step(b, {0, 1, 2, 3, -1}, false); },
         .lines = Lines("Cone", "Pipe", 0, true),
         .seamAtZero = true,
         .labels = {{"90", 960, 1500}}},
        {.sketch = "ConeToPipe1",
         .boxes = {{4, 1140, 2200}, {5, 60, 300}, {6, 2160, 1500}, {7, 1440, 180}, {8, 360, 1260}},
         .build = [](ShapeBuild& b) { Step(b, {4, 5, 6, 7, 8}, false); },
         .lines = Lines("Cone", "Pipe", 4, false),
         .seamAtZero = true},
    },
    .settings = SeamLapOnly,
    .optionGroups = {ConeOrPipe},
    .diagonalsAllowed = true,
    .multiple = true,
};

const ShapeKindDesign frmElbowPipeCone2::Design{
    .category = "Pipe to Cone Elbow",
    .helpContextId = 2360,
    .types = {
        {.sketch = "PipeToCone0",
         .boxes = {{0, 1320, 2100}, {1, 0, 1080}, {2, 840, 120}, {3, 2160, 1440}},
         .build = [](ShapeBuild& b) { Step(b, {0, 1, 2, 3, -1}, true); },
         .lines = Lines("Pipe", "Cone", 0, true),
         .seamAtZero = true,
         .labels = {{"90", 1200, 1440}}},
        {.sketch = "PipeToCone1",
         .boxes = {{4, 1320, 2100}, {5, 300, 360}, {6, 1620, 180}, {7, 2160, 1440}, {8, 540, 1320}},
         .build = [](ShapeBuild& b) { Step(b, {4, 5, 6, 7, 8}, true); },
         .lines = Lines("Pipe", "Cone", 4, false),
         .seamAtZero = true},
    },
    .settings = SeamLapOnly,
    .optionGroups = {ConeOrPipe},
    .diagonalsAllowed = true,
    .multiple = true,
};
