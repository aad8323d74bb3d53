#pragma once
// The general transition family's windows: one per kind, each its design and the build steps of
// its variants (frm<Name>.cpp), all on the one transition model.
#include "shapewindow/ShapeKind.h"

SHAPE_WINDOW(frmRectRound1);
SHAPE_WINDOW(frmRectRound2);
SHAPE_WINDOW(frmRectEllipse);
SHAPE_WINDOW(frmRectToRectRad);
SHAPE_WINDOW(frmOvalToOval);
