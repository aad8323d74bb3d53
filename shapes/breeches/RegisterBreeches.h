#pragma once
// The breech family's kinds, for start-up to register by their category keys.
#include "shapewindow/ShapeKind.h"

ShapeKindList BreechesKinds();
