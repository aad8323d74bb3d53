#include "shapes/bends/RegisterBends.h"

#include "shapes/bends/Bends.h"

// Each kind with its catalogue row: its picture (catalogue/shape_<picture>.svg), its place among
// the pictures and whether the catalogue hides it.
ShapeKindList BendsKinds() {
    return {
        Kind<frmSegBendParallel>({.picture = 1, .position = 20}),
        Kind<frmSegBendOval>({.picture = 27, .position = 21}),
        Kind<FrmSegBendTapered>({.picture = 20, .position = 22}),
        Kind<frmPipeToBend>({.picture = 34, .position = 33}),
        Kind<frmBends>({.picture = 37, .position = 34, .hidden = CatalogueHidden::WhenArranged}),
    };
}
