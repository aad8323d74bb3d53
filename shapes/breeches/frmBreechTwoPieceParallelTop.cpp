#include <algorithm>
#include <cmath>

#include "geometry/MathModule.h"
#include "shapes/breeches/BreechTwoPiece.h"
#include "shapes/breeches/Breeches.h"
#include "shapewindow/ShapeWindowBuild.h"

namespace {

// Both end faces level at the cone height, their centres the centre distance apart.
void ParallelTop(ShapeBuild& b) {
    const BreechTwoPiece::Radii r = BreechTwoPiece::CheckPipeAndCone(b);
    // The end circles must stay clear of the centre plane, where the legs are cut apart: on
    // the inside line they are wider than the typed diameter.
    b.Greater(3, Computed(std::max(b.Value(1), 2 * r.rc)));
    const double H = b.Value(2), C = b.Value(3);
    BreechTwoPiece::SetLegs(b, r, std::atan((C / 2) / H), 0, MathModule::Hypotenuse(C / 2, H));
}

} // namespace

const ShapeKindDesign frmBreechTwoPieceParallelTop::Design =
    BreechTwoPiece::KindDesign("Reducing Breech - Two Piece - Parallel Top", 2450, "BreechTwoPieceParallelTop",
                               {{0, 1260, 2220}, {1, 1860, 540}, {2, 0, 1440}, {3, 1260, 120}}, ParallelTop,
                               {{"Pipe diameter = ", 0},
                                {"Cone diameter = ", 1},
                                {"Cone Height = ", 2},
                                {"Center distance = ", 3}});
