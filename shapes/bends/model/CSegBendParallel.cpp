#include "CSegBendParallel.h"

#include <algorithm>
#include <cmath>

#include "BendJoints.h"
#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"
#include "shapes/cones_cylinders/model/CRightCylinder.h"

using MathModule::Pi;

using namespace BendJoints;

namespace {

// The block's surface; a block that built nothing (it ends quietly) is an error here.
CRuleSurfPtr Built(const CRuleSurfPtr& surface) {
    if (!surface) geometry::Raise(geometry::ErrorKind::AbsentObject, "a piece of the bend was not built");
    return surface;
}

// Each piece's seam lies half a turn from the one before, so that its lower cut unrolls onto
// the upper cut of the piece below it.
void NextSeam(CRightCylinder& c) { c.JoinAngle += Pi; }

} // namespace

void CSegBendParallel::ConstructSurfaces() {
    const Joint j = JointOf(BendSegments, BendAngle, BendRadius);
    const C3DPoint centre(-BendRadius, 0.0, 0.0);
    auto list = std::make_shared<CRuleSurfs>();
    CRightCylinder block;
    block.Dtype = 4;
    HandSettingsTo(block);
    block.BaseRad = BaseRad;

    // Builds the block's piece and turns it into place about the bend axis.
    auto place = [&](double turn) {
        block.ConstructModel();
        const CRuleSurfPtr piece = Built(block.ModelSurface);
        piece->Rotate(2, centre, turn);
        list->Add(piece);
    };

    SetFirst(block, j, Length1);
    block.JoinAngle = JoinAngle;
    place(0.0);
    double turned = 0.0;
    for (int k = 1; k <= BendSegments - 1; ++k) {
        SetIntermediate(block, j);
        NextSeam(block);
        turned += BendAngle / BendSegments;
        place(turned);
    }
    SetLast(block, j, Length2);
    NextSeam(block);
    place(BendAngle);
    ModelSurfaceList = list;
}

void CSegBendParallel::DevelopSurfaces() {
    // The patterns alone: the pieces in place are ConstructModel's, which this does not run.
    const Joint j = JointOf(BendSegments, BendAngle, BendRadius);
    auto list = std::make_shared<CRuleSurfs>();
    CRightCylinder block;
    HandSettingsTo(block);
    block.BaseRad = BaseRad;
    block.TemplateType = TemplateType;
    block.Thickness = Thickness;

    const C3DPoint base;
    C3DPoint target;
    auto develop = [&](bool shift) {
        block.DevelopModel();
        const CRuleSurfPtr pattern = Built(block.PatternSurface);
        if (shift) {
            target.y += 2 * j.d + KerfSpacing;
            pattern->Move(base, target);
        }
        list->Add(pattern);
    };

    SetFirst(block, j, Length1);
    block.JoinAngle = JoinAngle;
    develop(false);
    // The reduced layout develops one intermediate piece, where the bend has one.
    const int intermediates = Miscellaneous == 1 ? BendSegments - 1 : std::min(1, BendSegments - 1);
    for (int i = 1; i <= intermediates; ++i) {
        SetIntermediate(block, j);
        NextSeam(block);
        develop(true);
    }
    SetLast(block, j, Length2);
    NextSeam(block);
    develop(true);
    PatternSurfaceList = list;
}
