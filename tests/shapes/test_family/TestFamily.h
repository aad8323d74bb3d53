#pragma once
// The windows of the test family: one kind, its design and build step in frmTestStrip.cpp.
#include "shapewindow/ShapeKind.h"

SHAPE_WINDOW(frmTestStrip);
