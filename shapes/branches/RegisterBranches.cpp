#include "shapes/branches/RegisterBranches.h"

#include "shapes/branches/Branches.h"

ShapeKindList BranchesKinds() {
    return ShapeKinds<frmBranch, frmCyclone1, frmPipeToCone, frmCyclone2, frmRectTee>();
}
