#include "CSegBendParallelOval.h"

#include <algorithm>

#include "BendJoints.h"
#include "shapes/cones_cylinders/model/CRightCylinderOval.h"

using namespace BendJoints;

namespace {

void SetSection(CRightCylinderOval& c, double R, double d) {
    c.BaseRad = R;
    c.OvalCenterDistance = d;
}

} // namespace

void CSegBendParallelOval::ConstructSurfaces() {
    const Joint j = JointOf(BendSegments, BendAngle, BendRadius);
    CRightCylinderOval block;
    HandSettingsTo(block, PieceHalf::Whole);
    SetSection(block, BaseRad, OvalCenterDistance);
    // Every piece in place starts at plan angle 0.
    ModelSurfaceList = PiecesInPlace(block, j, BendSegments, BendAngle, BendRadius, Length1, Length2,
                                     [](CRightCylinderOval&) {});
}

void CSegBendParallelOval::DevelopSurfaces() {
    // The patterns alone: the pieces in place are ConstructModel's, which this does not run.
    const Joint j = JointOf(BendSegments, BendAngle, BendRadius);
    CRightCylinderOval block;
    HandSettingsTo(block, PieceHalf::Whole);
    SetSection(block, BaseRad, OvalCenterDistance);
    block.JoinAngle = 0;
    // The reduced layout develops one intermediate piece, where the bend has one.
    const int intermediates = Miscellaneous == 1 ? BendSegments - 1 : std::min(1, BendSegments - 1);
    PatternSurfaceList = Patterns(block, j, intermediates, Length1, Length2, KerfSpacing);
}
