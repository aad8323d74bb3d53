#pragma once
// The cone and cylinder family's windows: one per kind, each its design and the build steps of
// its variants (frm<Name>.cpp).
#include "shapewindow/ShapeKind.h"

SHAPE_WINDOW(frmRightCone1);
SHAPE_WINDOW(frmRightCone2);
SHAPE_WINDOW(frmRightCylinder);
SHAPE_WINDOW(frmOffsetCone);
SHAPE_WINDOW(frmOffsetCylinder);
SHAPE_WINDOW(frmRoundToRound);
SHAPE_WINDOW(frmOvalRightCylinder);
