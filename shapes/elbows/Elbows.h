#pragma once
// The elbow family's windows: one per kind, each its design and the build steps of its
// variants (frm<Name>.cpp).
#include "shapewindow/ShapeKind.h"

SHAPE_WINDOW(frmElbow);
SHAPE_WINDOW(frmElbowPipeCone1);
SHAPE_WINDOW(frmElbowPipeCone2);
SHAPE_WINDOW(frmElbowReducing);
SHAPE_WINDOW(frmElbowOval);
