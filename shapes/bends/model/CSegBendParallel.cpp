#include "CSegBendParallel.h"

#include <algorithm>

#include "BendJoints.h"
#include "shapes/cones_cylinders/model/CRightCylinder.h"

using namespace BendJoints;

void CSegBendParallel::ConstructSurfaces() {
    const Joint j = JointOf(BendSegments, BendAngle, BendRadius);
    CRightCylinder block;
    block.Dtype = 4;
    HandSettingsTo(block);
    block.BaseRad = BaseRad;
    block.JoinAngle = JoinAngle;
    ModelSurfaceList = PiecesInPlace(block, j, BendSegments, BendAngle, BendRadius, Length1, Length2,
                                     NextSeam<CRightCylinder>);
}

void CSegBendParallel::DevelopSurfaces() {
    // The patterns alone: the pieces in place are ConstructModel's, which this does not run.
    const Joint j = JointOf(BendSegments, BendAngle, BendRadius);
    CRightCylinder block;
    HandSettingsTo(block);
    block.BaseRad = BaseRad;
    block.TemplateType = TemplateType;
    block.Thickness = Thickness;
    block.JoinAngle = JoinAngle;
    // The reduced layout develops one intermediate piece, where the bend has one.
    const int intermediates = Miscellaneous == 1 ? BendSegments - 1 : std::min(1, BendSegments - 1);
    PatternSurfaceList = Patterns(block, j, intermediates, Length1, Length2, KerfSpacing);
}
