#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/transitions/Transitions.h"
#include "shapes/transitions/model/CTransition.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"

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

struct Tilts {
    double topX = 0, topY = 0, baseX = 0, baseY = 0;
};

void SetModel(const ShapeBuild& b, const Ends& ends, double offsetX, double offsetY, double height, const Tilts& t) {
    auto& m = b.Model<CTransition>();
    m.TopLengthX = 2 * ends.topRadius;
    m.TopLengthY = 2 * ends.topRadius;
    m.TopOffsetX = offsetX;
    m.TopOffsetY = offsetY;
    m.TopRad1 = ends.topRadius;
    m.TopRad2 = ends.topRadius;
    m.Height = height;
    m.BaseLengthX = ends.lengthX;
    m.BaseLengthY = ends.lengthY;
    m.BaseRad1 = 0;
    m.BaseRad2 = 0;
    m.BaseTiltX = t.baseX;
    m.BaseTiltY = t.baseY;
    m.TopTiltX = t.topX;
    m.TopTiltY = t.topY;
    m.JoinAngle = 0;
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
    SetModel(b, ends, 0, 0, height, {});
}

// A tilt needs its axis; with none chosen the build ends, with no box to blame.
void AxisChosen(const ShapeBuild& b, int angle, const char* group) {
    if (b.Value(angle) == 0) return;
    const frmShape& w = b.Window();
    if (w.OptionButtonValue(group, 0) != true && w.OptionButtonValue(group, 1) != true) b.RefusePlain(23);
}

// The box's angle in radians when the group's button `index` is chosen, else 0.
double Tilt(const ShapeBuild& b, int angle, const char* group, int index) {
    return b.Window().OptionButtonValue(group, index) == true ? MathModule::DegToRad(b.Value(angle)) : 0.0;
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
    for (int angle : {10, 11}) {
        b.AtMost(angle, 90);
        b.AtLeast(angle, -90);
    }
    AxisChosen(b, 10, "optTopAngle");
    AxisChosen(b, 11, "optBaseAngle");
    Tilts t;
    t.topX = Tilt(b, 10, "optTopAngle", 0);
    t.topY = Tilt(b, 10, "optTopAngle", 1);
    t.baseX = Tilt(b, 11, "optBaseAngle", 0);
    t.baseY = Tilt(b, 11, "optBaseAngle", 1);
    Lines(b, 4, 5, 6);
    b.Line("Offset X = ", 7);
    b.Line("Offset Y = ", 8);
    b.Line("Height = ", 9);
    // Only a surface symmetric about the X-Z plane can be halved.
    CPatternSettings& s = b.Settings();
    if (s.HalfPattern && (offsetY != 0 || t.baseX != 0 || t.topX != 0)) {
        b.Notice(19);
        s.HalfPattern = false;
    }
    SetModel(b, ends, offsetX, offsetY, height, t);
}

constexpr int ButtonLeft = 2040, ButtonTop = 2340;

// The axis of one angle: "Angle about Y-axis" chosen when the window opens.
OptionGroupDesign AxisGroup(const char* name, const char* frame, int top, int width, int buttonWidth) {
    return {.name = name,
            .panel = 1,
            .onOverflow = true,
            .buttons = {{"Angle about X-axis", 0, 0, buttonWidth, 195}, {"Angle about Y-axis", 0, 240, buttonWidth, 195}},
            .chosen = 1,
            .frame = {frame, 60, top, width, 435},
            .buttonsRight = true};
}

} // namespace

// Type panels are plans, overflow panels side views; each angle's axis group lies in a
// borderless frame on the second side view, the top's above and the base's below.
const ShapeKindDesign frmRectRound1::Design{
    .category = "Rectangle to Round",
    .helpContextId = 2330,
    .types = {
        {"RectRound0", {{0, 1260, 960}, {1, 1200, 1980}, {2, 0, 960}}, Centred, {}, true, {}, ButtonLeft, ButtonTop},
        {"RectRound1", {{4, 1320, 840}, {5, 1200, 1980}, {6, 0, 960}, {7, 720, 0}, {8, 2220, 420, "0.0", 435}},
         OffsetTilted, {}, true, {}, ButtonLeft, ButtonTop},
    },
    .overflow = {
        {"RectRoundSide0", {{3, 120, 1140}}, {}, {}, false, {}, ButtonLeft, ButtonTop},
        {"RectRoundSide1", {{9, 0, 1200}, {10, 2160, 480}, {11, 2220, 1500}}, {}, {}, false, {}, ButtonLeft,
         ButtonTop},
    },
    // The seam lies on the +X side whatever the settings say; only a seam lap is offered.
    .settings = {.LapEnable = LapBits::Seam},
    .optionGroups = {AxisGroup("optTopAngle", "fraTopAngle", 60, 1935, 1755),
                     AxisGroup("optBaseAngle", "fraBaseAngle", 2220, 1815, 1695)},
    .diagonalsAllowed = false,
};
