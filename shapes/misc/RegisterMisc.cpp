#include "shapes/misc/RegisterMisc.h"

#include "shapes/misc/Misc.h"

ShapeKindList MiscKinds() { return ShapeKinds<frmAuger, frmEllipticalHole, frmImportMesh>(); }
