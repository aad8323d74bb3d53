#pragma once
// The test family's kinds, for a test to register as start-up registers the program's families.
#include "shapewindow/ShapeKind.h"

ShapeKindList TestFamilyKinds();
