#pragma once
#include <cstdint>

// Turns a radius or length typed to the inside (Position 1) or outside (2) of the material
// into its mean-line value (Position 0 passes it unchanged). Shapetype: 0 cone radius,
// 1 and 2 round radius, 3 side length, 4 polygon radius, 5 pyramid.
class CThickCompensator {
public:
    double Thickness = 0.0;
    int16_t Position = 0;
    int16_t Shapetype = 0;

    double NewDistance(double OldDistance, double ConAng, int16_t NoOfSides) const;
};
