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
