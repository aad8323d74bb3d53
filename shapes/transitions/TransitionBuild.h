#pragma once
// What the general transition windows share: the two ends they hand the one model, the tilts of
// the top and the base with the axis groups that choose them, and the rule on half patterns.
#include <vector>

#include "shapewindow/ShapeKindDesign.h"

class ShapeBuild;

namespace transitions {

// One end on the material line as the model takes it: full lengths and the corner semi-axes.
struct End {
    double lengthX = 0;
    double lengthY = 0;
    double rad1 = 0;
    double rad2 = 0;
};
End Round(double radius);
End Ellipse(double halfX, double halfY);
// A rectangle whose corners are quarter circles; a radius of 0 makes them sharp.
End Rounded(double lengthX, double lengthY, double radius);

struct Tilts {
    double topX = 0, topY = 0, baseX = 0, baseY = 0;
};

// The top's and the base's angle boxes each within 90 degrees either way, a non-zero angle
// with its axis chosen (message 23 in a plain box otherwise, the build ends with no box to
// blame), and the tilts in radians about the chosen axes.
Tilts ReadTilts(const ShapeBuild& b, int topAngle, int baseAngle);

// Only a surface symmetric about the X-Z plane can be halved: an offset in Y or a tilt about X
// switches the half pattern off with message 19, and the build goes on.
void HalfPatternWhereSymmetric(const ShapeBuild& b, double offsetY, const Tilts& t = {});

// The model's dimensions; offsetY is the model's (the windows' boxes measure it the other way).
void SetModel(const ShapeBuild& b, const End& top, const End& base, double offsetX, double offsetY, double height,
              const Tilts& t = {});

// Diagonals are measured between corners: a base with sharp corners has none to offer, and a
// standing request for them lapses.
void OfferDiagonals(const ShapeBuild& b, double baseRadius);

// The offset lines of a label: the boxes' texts, or "Offset X = 0" and "Offset Y = 0" for a
// type without offset boxes (-1).
void AddOffsetLines(std::vector<LabelLineDesign>& lines, int offsetX, int offsetY);

// The captions "X" and "Y" of a plan's axis cross at its lower left, under their object names.
std::vector<PanelLabelDesign> AxisCaptions(const char* xName, const char* yName);

// "More" and "Back" stand at one place on every panel of the family.
inline constexpr PanelButtonPlace Buttons{PanelButtonPlace::DesignedBox, 2040, 2340};

// optTopAngle and optBaseAngle in their borderless frames on the second side view, the top's
// above and the base's below, "Angle about Y-axis" chosen when the window opens.
std::vector<OptionGroupDesign> AxisGroups();

} // namespace transitions
