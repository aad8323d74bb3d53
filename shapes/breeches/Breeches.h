#pragma once
// The breech family's windows: one per kind, each its design and the build steps of its
// variants (frm<Name>.cpp).
#include "shapewindow/ShapeKind.h"

SHAPE_WINDOW(frmBreech);
SHAPE_WINDOW(frmBreechReducing);
SHAPE_WINDOW(frmBreechTwoPieceAngleTop);
SHAPE_WINDOW(frmBreechTwoPieceParallelTop);
