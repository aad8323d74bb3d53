/*
 * Turns box values into the dimensions of the one transition model. A window's build step
 * describes each end as an End, reads tilts with ReadTilts where it has angle boxes, and hands the
 * results to SetModel, which writes them to the model. HalfPatternWhereSymmetric and
 * OfferDiagonals adjust the settings and the window to suit the shape. The remaining functions
 * supply label lines and panel designs.
 */
#include "shapes/transitions/TransitionBuild.h"

#include "display/CObjectDisplay.h"
#include "geometry/MathModule.h"
#include "shapes/transitions/model/CTransition.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"

namespace transitions {

// Both lengths are twice the radius, so the corner arcs use up the sides: radius 50 gives 100 by
// 100 with corners of 50 and no straight part.
End Round(double radius) { return {2 * radius, 2 * radius, radius, radius}; }

End Ellipse(double halfX, double halfY) { return {2 * halfX, 2 * halfY, halfX, halfY}; }

End Rounded(double lengthX, double lengthY, double radius) { return {lengthX, lengthY, radius, radius}; }

namespace {

// A tilt needs its axis; with none chosen the build ends, with no box to blame.
void AxisChosen(const ShapeBuild& b, int angle, const char* group) {
    if (b.Value(angle) == 0) return;
    const frmShape& w = b.Window();
    if (w.OptionButtonValue(group, 0) != true && w.OptionButtonValue(group, 1) != true)
        b.RefusePlain(Messages::SelectAxisOfRotation);
}

// The box's angle in radians when the group's button `index` is chosen, else 0.
double Tilt(const ShapeBuild& b, int angle, const char* group, int index) {
    // Called once per axis with the same box, so the axis not chosen gets 0: 30 degrees about Y
    // gives topX 0 and topY about 0.524.
    return b.Window().OptionButtonValue(group, index) == true ? MathModule::DegToRad(b.Value(angle)) : 0.0;
}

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

Tilts ReadTilts(const ShapeBuild& b, int topAngle, int baseAngle) {
    for (int angle : {topAngle, baseAngle}) {
        b.AtMost(angle, 90);
        b.AtLeast(angle, -90);
    }
    AxisChosen(b, topAngle, "optTopAngle");
    AxisChosen(b, baseAngle, "optBaseAngle");
    Tilts t;
    t.topX = Tilt(b, topAngle, "optTopAngle", 0);
    t.topY = Tilt(b, topAngle, "optTopAngle", 1);
    t.baseX = Tilt(b, baseAngle, "optBaseAngle", 0);
    t.baseY = Tilt(b, baseAngle, "optBaseAngle", 1);
    return t;
}

void HalfPatternWhereSymmetric(const ShapeBuild& b, double offsetY, const Tilts& t) {
    CPatternSettings& s = b.Settings();
    // An X offset or a tilt about Y keeps the two halves mirrored, so neither is tested. Clearing
    // the flag also keeps the notice from repeating on the next call.
    if (s.HalfPattern && (offsetY != 0 || t.baseX != 0 || t.topX != 0)) {
        b.Notice(Messages::HalfPatternNotApplicable);
        s.HalfPattern = false;
    }
}

void SetModel(const ShapeBuild& b, const End& top, const End& base, double offsetX, double offsetY, double height,
              const Tilts& t) {
    b.FoldLinesAtMost(CTransition::MostFoldLines);
    auto& m = b.Model<CTransition>();
    m.TopLengthX = top.lengthX;
    m.TopLengthY = top.lengthY;
    m.TopOffsetX = offsetX;
    m.TopOffsetY = offsetY;
    m.TopRad1 = top.rad1;
    m.TopRad2 = top.rad2;
    m.Height = height;
    m.BaseLengthX = base.lengthX;
    m.BaseLengthY = base.lengthY;
    m.BaseRad1 = base.rad1;
    m.BaseRad2 = base.rad2;
    m.BaseTiltX = t.baseX;
    m.BaseTiltY = t.baseY;
    m.TopTiltX = t.topX;
    m.TopTiltY = t.topY;
}

void OfferDiagonals(const ShapeBuild& b, double baseRadius) {
    frmShape& w = b.Window();
    // Set both ways, so a later build with a rounded base offers diagonals again; a request
    // cleared below is not restored here.
    w.DiagonalsAllowed = baseRadius != 0;
    if (baseRadius == 0) w.Display->DiagonalsRequested = false;
}

void AddOffsetLines(std::vector<LabelLineDesign>& lines, int offsetX, int offsetY) {
    // offsetX alone decides for both lines, so the two boxes must be given together; box 0 counts
    // as a real box.
    if (offsetX < 0) {
        lines.push_back({"Offset X = 0", LabelLineDesign::CaptionOnly});
        lines.push_back({"Offset Y = 0", LabelLineDesign::CaptionOnly});
    } else {
        lines.push_back({"Offset X = ", offsetX});
        lines.push_back({"Offset Y = ", offsetY});
    }
}

std::vector<PanelLabelDesign> AxisCaptions(const char* xName, const char* yName) {
    return {{"X", 540, 2460, 0, Qt::AlignLeft, 0, xName}, {"Y", 90, 1980, 0, Qt::AlignLeft, 0, yName}};
}

std::vector<OptionGroupDesign> AxisGroups() {
    return {AxisGroup("optTopAngle", "fraTopAngle", 60, 1935, 1755),
            AxisGroup("optBaseAngle", "fraBaseAngle", 2220, 1815, 1695)};
}

} // namespace transitions
