#include "shapes/branches/RegisterBranches.h"

#include "shapes/branches/Branches.h"

// Each kind with its catalogue row: its picture (catalogue/shape_<picture>.svg), its place among
// the pictures and whether the catalogue hides it.
ShapeKindList BranchesKinds() {
    return {
        Kind<frmBranch>({.picture = 3, .position = 23}),
        Kind<frmPipeToCone>({.picture = 5, .position = 28}),
        Kind<frmCyclone1>({.picture = 23, .position = 29}),
        Kind<frmCyclone2>({.picture = 24, .position = 35, .hidden = CatalogueHidden::AtLoad}),
        Kind<frmRectTee>({.picture = 36, .position = 37, .hidden = CatalogueHidden::WhenArranged}),
    };
}
