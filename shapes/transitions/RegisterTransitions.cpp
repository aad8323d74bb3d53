#include "shapes/transitions/RegisterTransitions.h"

#include "shapes/transitions/Transitions.h"

// Each kind with its catalogue row: its picture (catalogue/shape_<picture>.svg), its place among
// the pictures and whether the catalogue hides it.
ShapeKindList TransitionsKinds() {
    return {
        Kind<frmRectRound1>({.picture = 19, .position = 6}),
        Kind<frmRectRound2>({.picture = 4, .position = 7}),
        Kind<frmRectEllipse>({.picture = 16, .position = 8}),
        Kind<frmRectToRectRad>({.picture = 25, .position = 10}),
        Kind<frmOvalToOval>({.picture = 26, .position = 11}),
    };
}
