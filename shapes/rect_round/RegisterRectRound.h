#pragma once
// The rectangle-to-rectangle, pyramid and prism family's kinds, for start-up to register by
// their category keys.
#include "shapewindow/ShapeKind.h"

ShapeKindList RectRoundKinds();
