#include "shapes/elbows/RegisterElbows.h"

#include "shapes/elbows/Elbows.h"

ShapeKindList ElbowsKinds() { return ShapeKinds<frmElbow, frmElbowPipeCone1, frmElbowPipeCone2>(); }
