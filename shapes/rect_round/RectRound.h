#pragma once
// The rectangle-to-rectangle, pyramid and prism family's windows: one per kind, each its design
// and the build steps of its variants (frm<Name>.cpp).
#include "shapewindow/ShapeKind.h"

SHAPE_WINDOW(frmRectToRect);
