/*
 * Gathers three window classes into one kind list by template.
 */
#include "shapes/special/RegisterSpecial.h"

#include "shapes/special/Special.h"

ShapeKindList SpecialKinds() { return ShapeKinds<frmAuger, frmEllipticalHole, frmImportMesh>(); }
