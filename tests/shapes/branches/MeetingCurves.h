#pragma once
// The checks of a branch model's meeting curves that its window tests repeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "geometry/C3DPoint.h"
#include "shapes/branches/model/CBranch.h"

namespace branchtests {

// Distance of p from the line through q along the unit vector d.
inline double FromLine(const C3DPoint& p, const C3DPoint& q, const C3DPoint& d) {
    const double vx = p.x - q.x, vy = p.y - q.y, vz = p.Z - q.Z;
    const double along = vx * d.x + vy * d.y + vz * d.Z;
    return std::sqrt(std::max(0.0, vx * vx + vy * vy + vz * vz - along * along));
}

// Each curve lies on its trunk cylinder and on its branch cylinder, whose axis passes through
// (rB cos phi0, Offset) where the unmoved frame has z = 0.
inline void ExpectOnBothCylinders(const C3DPoints& curve, double rA, double rB, const CBranch& m, const char* what) {
    const double phi0 = std::asin(m.Offset / rB);
    const C3DPoint axisPoint(rB * std::cos(phi0), m.Offset, -m.TrunkBaseHeight());
    const C3DPoint d(std::sin(m.AxialAngle), 0, -std::cos(m.AxialAngle));
    for (const auto& p : curve) {
        EXPECT_NEAR(p->x * p->x + p->y * p->y, rB * rB, 1e-9 * rB * rB) << what;
        EXPECT_NEAR(FromLine(*p, axisPoint, d), rA, 1e-9) << what;
    }
}

} // namespace branchtests
