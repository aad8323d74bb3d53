#pragma once
// What the pyramid and prism windows share: the number of sides of a variant, read before its
// checks, and its hand-over to the model with the join angle's reset.
#include "platform/Numbers.h"
#include "shapes/rect_round/RectRound.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"

#include <utility>

namespace sidedshape {

// Reads the sides box into the window's NoOfSides, before the variant's checks, so that a
// failed build keeps what was read. N + 1 points must fit a 16-bit count: a box above 32766 is
// refused on its number, before it is converted (above `Most`, where the shape adds points),
// and so is one below the 16-bit range, with the least number of sides.
template <int Most = 32766>
void TakeSides(const ShapeBuild& b, int box) {
    b.AtMost(box, Most);
    if (!platform::Numbers::ToInt16(b.Value(box))) b.AtLeast(box, 3);
    b.Window().NoOfSides = b.Int16Value(box);
}

// The number of sides is whole and at least 3.
inline void CheckSides(const ShapeBuild& b, int box) {
    b.WholeNumber(box);
    b.AtLeast(box, 3);
}

// The variant's model, its number of sides and the join angle's reset.
template <typename M>
void SetSides(ShapeBuild& b, M& model) {
    static_cast<SidedShapeWindow&>(b.Window()).SetSides(b, model);
}

// Wide enough for the caption on two lines above the sides box.
inline const PanelLabelDesign SidesLabel{
    .caption = "Number of sides = ", .left = 60, .top = 60, .width = 960, .height = 420};

} // namespace sidedshape

template <typename M>
void SidedShapeWindow::SetSides(ShapeBuild& b, M& model) {
    // The file's join angle was chosen for the file's number of sides.
    if (std::exchange(sidesFromFile_, false)) model.NoOfSides = NoOfSides;
    if (model.NoOfSides != NoOfSides) {
        b.Settings().JoinAngle = 0;
    }
    model.NoOfSides = NoOfSides;
}
