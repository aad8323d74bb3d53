#pragma once
// The cut planes of the pieces of a segmented bend and the row of pieces they make, the same
// for a round and an oval section: the building block (a right cylinder of either section)
// takes the rows as they are.
#include <cmath>
#include <cstdint>
#include <memory>

#include "geometry/C3DPoint.h"
#include "geometry/CRuleSurf.h"
#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"

namespace BendJoints {

// Half the angle between consecutive pieces (the slope of every cut) and half the length of a
// full piece on its axis.
struct Joint {
    double a;
    double d;
};

inline Joint JointOf(int16_t bendSegments, double bendAngle, double bendRadius) {
    // No caller asks for fewer than two pieces; a count below 1 would divide by 0 or turn back.
    if (bendSegments < 1) geometry::Raise(geometry::ErrorKind::InvalidArgument, "a segmented bend needs at least two pieces");
    const double a = bendAngle / bendSegments / 2;
    return {a, std::tan(a) * bendRadius};
}

// The cut planes of one piece in its own frame: the upper z = h1 + x tan a1, the lower
// z = h2 - x tan a2, x measured towards the outside of the bend.
template <class Block>
void SetFirst(Block& c, const Joint& j, double length1) {
    c.CPHeight1 = j.d;
    c.CPAngle1 = j.a;
    c.CPHeight2 = -length1;
    c.CPAngle2 = 0;
}
template <class Block>
void SetIntermediate(Block& c, const Joint& j) {
    c.CPHeight1 = j.d;
    c.CPAngle1 = j.a;
    c.CPHeight2 = -j.d;
    c.CPAngle2 = j.a;
}
template <class Block>
void SetLast(Block& c, const Joint& j, double length2) {
    c.CPHeight1 = length2;
    c.CPAngle1 = 0;
    c.CPHeight2 = -j.d;
    c.CPAngle2 = j.a;
}

// The block's surface; a block that built nothing (it ends quietly) is an error here.
inline CRuleSurfPtr Built(const CRuleSurfPtr& surface) {
    if (!surface) geometry::Raise(geometry::ErrorKind::AbsentObject, "a piece of the bend was not built");
    return surface;
}

// Each piece's seam half a turn on from the one before, so that its lower cut unrolls onto the
// upper cut of the piece below it (on an oval, half a girth on negates x across the section).
template <class Block>
void NextSeam(Block& c) {
    c.JoinAngle += MathModule::Pi;
}

// The bend's pieces in place, from a block whose section and settings are made: the first,
// bendSegments - 1 intermediate pieces and the last, each built and turned about the bend
// axis (through (-bendRadius, 0, 0), parallel to y) by its share of bendAngle; `seam` runs on
// the block before every piece but the first.
template <class Block, class Seam>
CRuleSurfsPtr PiecesInPlace(Block& block, const Joint& j, int16_t bendSegments, double bendAngle, double bendRadius,
                            double length1, double length2, Seam seam) {
    const C3DPoint centre(-bendRadius, 0.0, 0.0);
    auto list = std::make_shared<CRuleSurfs>();
    auto place = [&](double turn) {
        block.ConstructModel();
        const CRuleSurfPtr piece = Built(block.ModelSurface);
        piece->Rotate(2, centre, turn);
        list->Add(piece);
    };
    SetFirst(block, j, length1);
    place(0.0);
    double turned = 0.0;
    for (int k = 1; k <= bendSegments - 1; ++k) {
        SetIntermediate(block, j);
        seam(block);
        turned += bendAngle / bendSegments;
        place(turned);
    }
    SetLast(block, j, length2);
    seam(block);
    place(bendAngle);
    return list;
}

// The patterns alone, from a block whose section, settings and first seam are made: the first
// piece's, `intermediates` intermediate pieces' and the last's, each moved along y past the
// one before by a piece's length and the kerf, each seam half a turn on.
template <class Block>
CRuleSurfsPtr Patterns(Block& block, const Joint& j, int intermediates, double length1, double length2,
                       double kerfSpacing) {
    auto list = std::make_shared<CRuleSurfs>();
    const C3DPoint base;
    C3DPoint target;
    auto develop = [&](bool shift) {
        block.DevelopModel();
        const CRuleSurfPtr pattern = Built(block.PatternSurface);
        if (shift) {
            target.y += 2 * j.d + kerfSpacing;
            pattern->Move(base, target);
        }
        list->Add(pattern);
    };
    SetFirst(block, j, length1);
    develop(false);
    for (int i = 1; i <= intermediates; ++i) {
        SetIntermediate(block, j);
        NextSeam(block);
        develop(true);
    }
    SetLast(block, j, length2);
    NextSeam(block);
    develop(true);
    return list;
}

} // namespace BendJoints
