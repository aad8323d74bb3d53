#pragma once
// The auger, pierced-plate and imported-mesh family's kinds, for start-up to register by their
// category keys.
#include "shapewindow/ShapeKind.h"

ShapeKindList MiscKinds();
