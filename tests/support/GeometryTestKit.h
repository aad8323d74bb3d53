#pragma once
// Small builders for surfaces used across the geometry tests.
#include <cmath>
#include <initializer_list>

#include "geometry/CRuleSurf.h"

inline C3DPointsPtr Points(std::initializer_list<C3DPoint> pts) {
    auto list = NewPoints();
    for (const auto& p : pts) list->Add(p);
    return list;
}

inline CRuleSurfPtr Surface(const C3DPointsPtr& l1, const C3DPointsPtr& l2) {
    auto s = std::make_shared<CRuleSurf>();
    s->List1 = l1;
    s->List2 = l2;
    return s;
}

// A right circular cylinder as 2*segs+1 generators from plan angle 0 round to 2*pi.
inline CRuleSurfPtr Cylinder(double r, double h, int segs) {
    auto l1 = NewPoints(), l2 = NewPoints();
    for (int i = 0; i <= 2 * segs; ++i) {
        const double a = i * (6.28318530717958 / (2 * segs));
        const int16_t flag = (i % 2) ? 1 : 0;
        l1->Add(C3DPoint(r * std::cos(a), r * std::sin(a), 0, flag));
        l2->Add(C3DPoint(r * std::cos(a), r * std::sin(a), h, flag));
    }
    return Surface(l1, l2);
}

inline void ExpectPoint(const C3DPointPtr& p, double x, double y, double z, double tol = 1e-4) {
    EXPECT_NEAR(p->x, x, tol);
    EXPECT_NEAR(p->y, y, tol);
    EXPECT_NEAR(p->Z, z, tol);
}
