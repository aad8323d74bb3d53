/*
 * Shifts a dimension by an offset that Shapetype selects, adding it for Position 1 and subtracting
 * it for 2. An unknown Shapetype or Position gives 0.0 without raising.
 */
#include "CThickCompensator.h"

#include <cmath>

#include "GeometryError.h"
#include "MathModule.h"

double CThickCompensator::NewDistance(double OldDistance, double ConAng, int16_t NoOfSides) const {
    if (Shapetype < 0 || Shapetype > 5 || Position < 0 || Position > 2) return 0.0;
    if (Position == 0) return OldDistance;

    double t = 0.0;
    switch (Shapetype) {
    case 0:
    case 5: t = (Thickness / 2.0) * std::cos(ConAng); break;
    case 1:
    case 2: t = Thickness / 2.0; break;
    case 3: t = Thickness; break;
    case 4: {
        // Fewer than three sides is no polygon: 0 divides by zero, 1 and 2 give nonsense.
        if (NoOfSides < 3) geometry::Raise(geometry::ErrorKind::InvalidArgument);
        const double half = MathModule::TwoPi / static_cast<double>(NoOfSides) / 2.0;
        // The half thickness lies square to the flats, so a corner moves further: Thickness 2 on
        // four sides gives 1 / cos(pi/4) = 1.414.
        t = (Thickness / 2.0) / std::cos(half);
        break;
    }
    }
    return Position == 1 ? OldDistance + t : OldDistance - t;
}
