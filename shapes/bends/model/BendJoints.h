#pragma once
// The cut planes of the pieces of a segmented bend, the same for a round and an oval section:
// the building block (a right cylinder of either section) takes the rows as they are.
#include <cmath>
#include <cstdint>

#include "geometry/GeometryError.h"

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

} // namespace BendJoints
