#include "shapes/cones_cylinders/RegisterConesCylinders.h"

#include "shapes/cones_cylinders/ConesCylinders.h"

// Each kind with its catalogue row: its picture (catalogue/shape_<picture>.svg), its place among
// the pictures and whether the catalogue hides it.
ShapeKindList ConesCylindersKinds() {
    return {
        Kind<frmRightCone1>({.picture = 0, .position = 0}),
        Kind<frmRightCone2>({.picture = 8, .position = 1}),
        Kind<frmOffsetCone>({.picture = 7, .position = 2}),
        Kind<frmRoundToRound>({.picture = 14, .position = 3}),
        Kind<frmRightCylinder>({.picture = 2, .position = 4}),
        Kind<frmOffsetCylinder>({.picture = 11, .position = 5}),
        Kind<frmOvalRightCylinder>({.picture = 28, .position = 12}),
    };
}
