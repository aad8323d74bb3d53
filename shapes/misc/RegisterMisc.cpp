#include "shapes/misc/RegisterMisc.h"

#include "shapes/misc/Misc.h"

// Each kind with its catalogue row: its picture (catalogue/shape_<picture>.svg), its place among
// the pictures and whether the catalogue hides it.
ShapeKindList MiscKinds() {
    return {
        Kind<frmAuger>({.picture = 15, .position = 30}),
        Kind<frmImportMesh>({.picture = 32, .position = 31}),
        Kind<frmEllipticalHole>({.picture = 33, .position = 32}),
    };
}
