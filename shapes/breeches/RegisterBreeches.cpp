#include "shapes/breeches/RegisterBreeches.h"

#include "shapes/breeches/Breeches.h"

// Each kind with its catalogue row: its picture (catalogue/shape_<picture>.svg), its place among
// the pictures and whether the catalogue hides it.
ShapeKindList BreechesKinds() {
    return {
        Kind<frmBreech>({.picture = 9, .position = 24}),
        Kind<frmBreechReducing>({.picture = 10, .position = 25}),
        Kind<frmBreechTwoPieceAngleTop>({.picture = 30, .position = 26}),
        Kind<frmBreechTwoPieceParallelTop>({.picture = 31, .position = 27}),
    };
}
