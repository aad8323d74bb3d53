#include "shapes/rect_round/RegisterRectRound.h"

#include "shapes/rect_round/RectRound.h"

// Each kind with its catalogue row: its picture (catalogue/shape_<picture>.svg), its place among
// the pictures and whether the catalogue hides it.
ShapeKindList RectRoundKinds() {
    return {
        Kind<frmRectToRect>({.picture = 6, .position = 9}),
        Kind<frmPyramid>({.picture = 12, .position = 13}),
        Kind<frmPrism>({.picture = 17, .position = 14}),
    };
}
