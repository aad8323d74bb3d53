#include "shapes/elbows/RegisterElbows.h"

#include "shapes/elbows/Elbows.h"

// Each kind with its catalogue row: its picture (catalogue/shape_<picture>.svg), its place among
// the pictures and whether the catalogue hides it.
ShapeKindList ElbowsKinds() {
    return {
        Kind<frmElbow>({.picture = 18, .position = 15}),
        Kind<frmElbowOval>({.picture = 29, .position = 16}),
        Kind<frmElbowPipeCone2>({.picture = 22, .position = 17}),
        Kind<frmElbowPipeCone1>({.picture = 21, .position = 18}),
        Kind<frmElbowReducing>({.picture = 13, .position = 19}),
        Kind<frmMitreElbow>({.picture = 35, .position = 36, .hidden = CatalogueHidden::WhenArranged}),
    };
}
