/*
 * Lists the seven window kinds of the cone and cylinder family as one ShapeKindList.
 */
#include "shapes/cones_cylinders/ConesCylinders.h"

namespace ConesCylinders {

ShapeKindList Kinds() {
    return ShapeKinds<frmRightCone1, frmRightCone2, frmRightCylinder, frmOffsetCone, frmOffsetCylinder,
                      frmRoundToRound, frmOvalRightCylinder>();
}

} // namespace ConesCylinders
