#include "shapes/special/RegisterSpecial.h"

#include "shapes/special/Special.h"

ShapeKindList SpecialKinds() { return ShapeKinds<frmImportMesh>(); }
