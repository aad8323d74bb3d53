#include "shapes/breeches/RegisterBreeches.h"

#include "shapes/breeches/Breeches.h"

ShapeKindList BreechesKinds() {
    return ShapeKinds<frmBreech, frmBreechReducing, frmBreechTwoPieceAngleTop, frmBreechTwoPieceParallelTop>();
}
