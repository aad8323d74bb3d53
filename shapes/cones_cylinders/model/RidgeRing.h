#pragma once
// The walk round an end cut by two planes that meet on a ridge, shared by the right cone and
// the right cylinder: their rings differ only in the points they make.
#include <functional>

namespace RidgeRing {

// The last run of a ring stops just above 2*pi, so that the closing point is kept when the
// summed steps come out slightly above it.
inline constexpr double FullTurnBound = 6.28319530717958;

// The plane of the two-plane end that a point of the ring lies on.
enum class Plane { First, Second };

struct Walk {
    double start = 0.0; // plan angle of the first point
    double step = 0.0;  // added to the running angle after every regular point
    double corner1 = 0.0; // plan angles where the ridge meets the circle
    double corner2 = 0.0;
    double bound = 0.0;   // the last run stops at this angle
    bool boundIncluded = false;
};

// Regular points on the first plane while the angle is below corner1, the corner at corner1,
// regular points on the second plane below corner2, the corner at corner2, then regular
// points on the first plane up to the bound. The running angle grows by addition, so the
// corners fall between regular points exactly where the summed steps put them.
void WalkRing(const Walk& walk, const std::function<void(double angle, Plane plane)>& regular,
              const std::function<void(double angle, Plane plane)>& corner);

} // namespace RidgeRing
