#include "shapes/cones_cylinders/RegisterConesCylinders.h"

#include "shapes/cones_cylinders/ConesCylinders.h"

ShapeKindList ConesCylindersKinds() {
    return ShapeKinds<frmRightCone1, frmRightCone2, frmRightCylinder, frmOffsetCone, frmOffsetCylinder,
                      frmRoundToRound, frmOvalRightCylinder>();
}
