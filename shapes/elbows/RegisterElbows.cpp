#include "shapes/elbows/RegisterElbows.h"

#include "shapes/elbows/Elbows.h"

ShapeKindList ElbowsKinds() { return ShapeKinds<frmElbow, frmElbowReducing, frmElbowOval, frmElbowPipeCone1, frmElbowPipeCone2, frmMitreElbow>(); }
