#include "CSegBendParallelOval.h"

#include <algorithm>
#include <cmath>

#include "BendJoints.h"
#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"
#include "shapes/cones_cylinders/model/CRightCylinderOval.h"

using MathModule::Pi;

using namespace BendJoints;

namespace {

void SetSection(CRightCylinderOval& c, double R, double d) {
    c.BaseRad = R;
    c.OvalCenterDistance = d;
}

CRuleSurfPtr Built(const CRuleSurfPtr& surface) {
    if (!surface) geometry::Raise(geometry::ErrorKind::AbsentObject, "a piece of the bend was not built");
    return surface;
}

} // namespace

void CSegBendParallelOval::ConstructSurfaces() {
    const Joint j = JointOf(BendSegments, BendAngle, BendRadius);
    const C3DPoint centre(-BendRadius, 0.0, 0.0);
    auto list = std::make_shared<CRuleSurfs>();
    CRightCylinderOval block;
    HandSettingsTo(block, PieceHalf::Whole);
    SetSection(block, BaseRad, OvalCenterDistance);

    // Builds the block's piece and turns it into place about the bend axis.
    auto place = [&](double turn) {
        block.ConstructModel();
        const CRuleSurfPtr piece = Built(block.ModelSurface);
        piece->Rotate(2, centre, turn);
        list->Add(piece);
    };

    SetFirst(block, j, Length1);
    place(0.0);
    double turned = 0.0;
    for (int k = 1; k <= BendSegments - 1; ++k) {
        SetIntermediate(block, j);
        turned += BendAngle / BendSegments;
        place(turned);
    }
    SetLast(block, j, Length2);
    place(BendAngle);
    ModelSurfaceList = list;
}

void CSegBendParallelOval::DevelopSurfaces() {
    // The patterns alone: the pieces in place are ConstructModel's, which this does not run.
    const Joint j = JointOf(BendSegments, BendAngle, BendRadius);
    auto list = std::make_shared<CRuleSurfs>();
    CRightCylinderOval block;
    HandSettingsTo(block, PieceHalf::Whole);
    SetSection(block, BaseRad, OvalCenterDistance);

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
    // Half a girth on, every point's x across the section is negated, so a piece's lower cut
    // unrolls onto the upper cut of the piece below it.
    auto nextSeam = [&] { block.JoinAngle += Pi; };

    SetFirst(block, j, Length1);
    block.JoinAngle = 0;
    develop(false);
    // The reduced layout develops one intermediate piece, where the bend has one.
    const int intermediates = Miscellaneous == 1 ? BendSegments - 1 : std::min(1, BendSegments - 1);
    for (int i = 1; i <= intermediates; ++i) {
        SetIntermediate(block, j);
        nextSeam();
        develop(true);
    }
    SetLast(block, j, Length2);
    nextSeam();
    develop(true);
    PatternSurfaceList = list;
}
