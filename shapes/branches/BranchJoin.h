#pragma once
// What the windows on the branch model share: the "More" button that opens the join dialog,
// the dialog's calling protocol, the place of the offset panels' button, the label lines of
// the two thicknesses and the join, and the notice that a save loses the thicknesses.
#include <QString>

#include "shapewindow/ShapeKindDesign.h"

#include <cstdint>

class CPatternSettings;
class QPushButton;
class QWidget;
class ShapeBuild;
class frmShape;

namespace BranchJoin {

// The "Offset" button of a type panel that has an offset panel, at the panel's top left.
inline constexpr PanelButtonPlace OffsetButton{PanelButtonPlace::TopLeft, 60, 60};

// optPatternSelect "Trunk" (chosen at the start) / "Branch" beside the pattern-view button: the
// piece a pattern view develops.
OptionGroupDesign TrunkOrBranchChoice();

// btnPosition "More" in the window's pattern frame, at its designed place and size.
QPushButton* AddPositionButton(frmShape& window);

// The join dialog as its callers show it: the join preset (and the heel box, when `heel` is
// given), shown modally; after OK the chosen join (and heel box) are written back and true is
// returned. Cancel or the close box change nothing.
bool Ask(QWidget* parent, int16_t& join, int16_t* heel);

// "Thickness of branch pipe = " tA, "Thickness of trunk pipe = " tB, and the join's line.
void ThicknessAndJoinLines(const ShapeBuild& b, double tA, double tB, int16_t join);

// After a save: the file keeps one thickness, so say the two set here are lost.
void TellThicknessesNotKept(const CPatternSettings& settings);

} // namespace BranchJoin
