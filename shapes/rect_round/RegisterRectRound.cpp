#include "shapes/rect_round/RegisterRectRound.h"

#include "shapes/rect_round/RectRound.h"

ShapeKindList RectRoundKinds() { return ShapeKinds<frmRectToRect, frmPyramid, frmPrism>(); }
