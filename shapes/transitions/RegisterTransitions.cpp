#include "shapes/transitions/RegisterTransitions.h"

#include "shapes/transitions/Transitions.h"

ShapeKindList TransitionsKinds() {
    return ShapeKinds<frmRectRound1, frmRectRound2, frmRectEllipse, frmRectToRectRad, frmOvalToOval>();
}
