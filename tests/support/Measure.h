#pragma once
// The numbers the geometry tests measure with: the program's pi (to the digits the program
// keeps, so expected values come out as the program's own), degrees in radians, and the
// distance of two points.
#include <cmath>

#include "geometry/C3DPoint.h"

namespace testsupport {

inline constexpr double Pi = 3.14159265358979;

inline double Rad(double degrees) { return degrees * Pi / 180; }

inline double Distance(const C3DPoint& a, const C3DPoint& b) { return std::hypot(a.x - b.x, a.y - b.y, a.Z - b.Z); }

} // namespace testsupport
