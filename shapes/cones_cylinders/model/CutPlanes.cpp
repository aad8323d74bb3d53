#include "CutPlanes.h"

#include <cmath>

#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"

namespace CutPlanes {

double CutPlaneHeight(double radius, double angle, double height, double slope) {
    // Kept in this order of evaluation: callers compare heights exactly.
    const double t = std::tan(slope);
    const double c = std::cos(angle);
    return t * c * radius + height;
}

double DistanceToCutPlane(double theta, double H, double R, double phi, double alpha, double h) {
    // In the XZ plane: the generator's projection makes phiP with the axis; the law of sines
    // in the triangle apex, plane's axis point, cut point gives the projected distance, which
    // is then carried back onto the generator itself.
    const double phiP = std::atan(geometry::CheckedDiv(std::cos(theta) * R, H));
    const double b = alpha + MathModule::HalfPi;
    const double projected = geometry::CheckedDiv((H - h) * std::sin(b), std::sin(MathModule::Pi - (b + phiP)));
    return geometry::CheckedDiv(std::cos(phiP) * projected, std::cos(phi));
}

double JointHeight(double station, double R, double phi, double slope) {
    // Kept in this grouping: the reducing elbow and the tapered bend must agree to the last bit.
    const double touching = std::cos(phi) * (R - station * std::tan(phi));
    return station + std::sin(phi) * geometry::CheckedDiv(touching, std::cos(slope)) / std::sin(slope + MathModule::HalfPi);
}

} // namespace CutPlanes
