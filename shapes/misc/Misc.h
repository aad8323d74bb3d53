#pragma once
// The windows of the auger, pierced-plate and imported-mesh family: one per kind, each its
// design and the build steps of its variants (frm<Name>.cpp).
#include "shapes/misc/frmImportMesh.h"
#include "shapewindow/ShapeKind.h"

SHAPE_WINDOW(frmAuger);
SHAPE_WINDOW(frmEllipticalHole);
