#pragma once
// What the two windows of the two-piece reducing breech share: the checks of the pipe and the
// cone, the flush-side choice, the model's legs, and the parts of their designs that agree.
#include "shapewindow/ShapeKindDesign.h"

class ShapeBuild;

namespace BreechTwoPiece {

// The pipe and cone radii on the material line, and the end centres' offset the flush-side
// choice gives.
struct Radii {
    double rp = 0.0;
    double rc = 0.0;
    double offset = 0.0;
};
// Boxes 0 to 2 above 0, both radii allowing for the thickness, the cone narrower than the pipe.
Radii CheckPipeAndCone(ShapeBuild& b);

// Both legs symmetrical about the centre plane: leg A at `axis` from the vertical, its end face
// turned by `face`, leg B the mirror image. A half pattern of legs set flush is refused with
// message 19, and the whole leg developed.
void SetLegs(ShapeBuild& b, const Radii& r, double axis, double face, double length);

// The design of either window: its one type panel with the four boxes and their label lines,
// the side views of a leg over the flush-side choice on its More panel, and the note.
ShapeKindDesign KindDesign(const char* category, int helpContextId, const char* sketch,
                           std::vector<ParameterBoxPlace> boxes, std::function<void(ShapeBuild&)> build,
                           std::vector<LabelLineDesign> lines);

} // namespace BreechTwoPiece
