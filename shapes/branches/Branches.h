#pragma once
// The branch family's windows: the branch (written out, with its join dialog), and the kinds
// made from a design and build steps (frm<Name>.cpp).
#include "shapes/branches/frmBranch.h"
#include "shapewindow/ShapeKind.h"
#include "shapes/branches/frmCyclone1.h"
#include "shapes/branches/frmPipeToCone.h"
#include "shapes/branches/frmCyclone2.h"

SHAPE_WINDOW(frmRectTee);
