#pragma once
// The bend family's kinds, for start-up to register by their category keys.
#include "shapewindow/ShapeKind.h"

ShapeKindList BendsKinds();
