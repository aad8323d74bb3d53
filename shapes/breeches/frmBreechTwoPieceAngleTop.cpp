#include <cmath>

#include "geometry/MathModule.h"
#include "shapes/breeches/BreechTwoPiece.h"
#include "shapes/breeches/Breeches.h"
#include "shapewindow/ShapeWindowBuild.h"

namespace {

// Two legs of one cone length, the included angle between them, each end face square to its leg.
void AngleTop(ShapeBuild& b) {
    const BreechTwoPiece::Radii r = BreechTwoPiece::CheckPipeAndCone(b);
    b.AtLeast(2, Computed(r.rp));
    b.Greater(3, 0);
    b.AtMost(3, 180);
    const double half = MathModule::DegToRad(b.Value(3)) / 2;
    // A shorter leg's end face would reach the centre plane, where the legs are cut apart.
    b.Greater(2, Computed(r.rc / std::tan(half)));
    // Each end face leans outwards by half the included angle: its outer edge lies
    // L cos(a/2) - rc sin(a/2) above the pipe's end. Below it the leg would fold back over the
    // pipe, so the angle stays under 2 atan(L / rc), where that edge reaches the pipe's end.
    b.Less(3, Computed(MathModule::RadToDeg(2 * std::atan(b.Value(2) / r.rc))));
    BreechTwoPiece::SetLegs(b, r, half, -half, b.Value(2));
}

} // namespace

const ShapeKindDesign frmBreechTwoPieceAngleTop::Design =
    BreechTwoPiece::KindDesign("Reducing Breech - Two Piece - Angle Top", 2440, "BreechTwoPieceAngleTop",
                               {{0, 1200, 2280}, {1, 2100, 600}, {2, 180, 1740}, {3, 1260, 0}}, AngleTop,
                               {{"Pipe diameter = ", 0},
                                {"Cone diameter = ", 1},
                                {"Cone length = ", 2},
                                {"Included Angle of branch = ", 3}});
