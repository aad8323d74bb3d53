#pragma once
// The general transition family's kinds, for start-up to register by their category keys.
#include "shapewindow/ShapeKind.h"

ShapeKindList TransitionsKinds();
