/*
 * One running angle drives three runs of regular points parted by two corners; the order of the
 * callbacks is the order of the ring.
 */
#include "RidgeRing.h"

namespace RidgeRing {

void WalkRing(const Walk& walk, const std::function<void(double, Plane)>& regular,
              const std::function<void(double, Plane)>& corner) {
    double theta = walk.start;
    while (theta < walk.corner1) {
        regular(theta, Plane::First);
        theta += walk.step;
    }
    corner(walk.corner1, Plane::First);
    // theta is not reset at the corner, so a regular point falling exactly on corner1 comes after
    // it, on the second plane.
    while (theta < walk.corner2) {
        regular(theta, Plane::Second);
        theta += walk.step;
    }
    corner(walk.corner2, Plane::Second);
    while (walk.boundIncluded ? theta <= walk.bound : theta < walk.bound) {
        regular(theta, Plane::First);
        theta += walk.step;
    }
}

} // namespace RidgeRing
