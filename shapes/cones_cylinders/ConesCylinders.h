#pragma once
// The cone and cylinder family: one window per kind, each its design and the build steps of
// its variants (frm<Name>.cpp), and the list start-up registers.
#include "shapewindow/ShapeKind.h"

SHAPE_WINDOW(frmRightCone1);
SHAPE_WINDOW(frmRightCone2);
SHAPE_WINDOW(frmRightCylinder);
SHAPE_WINDOW(frmOffsetCone);
SHAPE_WINDOW(frmOffsetCylinder);
SHAPE_WINDOW(frmRoundToRound);
SHAPE_WINDOW(frmOvalRightCylinder);

namespace ConesCylinders {
ShapeKindList Kinds();
} // namespace ConesCylinders
