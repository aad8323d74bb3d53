#pragma once
// Whether a flat pattern is the exact development of its ruled surface, checked from the two
// surfaces alone: the pattern's generators are the model's in reverse order (pattern generator
// N + 1 - i is model generator i), it lies flat, every generator keeps its length, and every
// strip between neighbouring generators keeps its sides. A triangulated strip A B C D (A, C on
// List1, B, D on List2) is laid out as the triangle A B C, so |A C| and the diagonal |B C| are
// always kept; the fourth side |B D| only where the strip is planar. Every triangulated shape's
// tests use it, and the length of an edge walked in order, which a development keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "geometry/C3DPoint.h"
#include <optional>

#include "geometry/CRuleSurf.h"
#include "tests/support/Measure.h"

namespace testsupport {

namespace isometry_detail {
using testsupport::Distance;
// Six times the volume of the tetrahedron a b c d, against the cube of its longest edge: 0 for
// a planar strip (coincident corners included).
inline bool Planar(const C3DPoint& a, const C3DPoint& b, const C3DPoint& c, const C3DPoint& d) {
    const double u[3] = {b.x - a.x, b.y - a.y, b.Z - a.Z};
    const double v[3] = {c.x - a.x, c.y - a.y, c.Z - a.Z};
    const double w[3] = {d.x - a.x, d.y - a.y, d.Z - a.Z};
    const double volume = u[0] * (v[1] * w[2] - v[2] * w[1]) - u[1] * (v[0] * w[2] - v[2] * w[0]) +
                          u[2] * (v[0] * w[1] - v[1] * w[0]);
    const double edge = std::max({Distance(a, b), Distance(a, c), Distance(a, d), Distance(b, c), Distance(b, d),
                                  Distance(c, d)});
    return std::fabs(volume) <= 1e-12 * edge * edge * edge;
}
} // namespace isometry_detail

struct IsometryCheck {
    double tolerance = 1e-9;
    // Every strip must be planar (a triangle or a flat quadrilateral), so that every side holds.
    bool everyStripPlanar = false;
    // The plane the pattern must lie in exactly; without it, any plane z = const to the tolerance.
    std::optional<double> plane = std::nullopt;
};

inline ::testing::AssertionResult IsExactDevelopment(const CRuleSurf& model, const CRuleSurf& pattern,
                                                     IsometryCheck check = {}) {
    using isometry_detail::Distance;
    if (!model.List1 || !model.List2 || !pattern.List1 || !pattern.List2)
        return ::testing::AssertionFailure() << "a surface lacks a list";
    const int n = model.List1->Count();
    if (model.List2->Count() != n || pattern.List1->Count() != n || pattern.List2->Count() != n)
        return ::testing::AssertionFailure() << "the model has " << n << " and " << model.List2->Count()
                                             << " points, the pattern " << pattern.List1->Count() << " and "
                                             << pattern.List2->Count();
    auto A = [&](int i) { return *model.List1->Item(i); };
    auto B = [&](int i) { return *model.List2->Item(i); };
    // The developed points of model generator i.
    auto a = [&](int i) { return *pattern.List1->Item(n + 1 - i); };
    auto b = [&](int i) { return *pattern.List2->Item(n + 1 - i); };

    std::ostringstream wrong;
    int faults = 0;
    auto compare = [&](const char* what, int i, double developed, double real) {
        if (std::fabs(developed - real) <= check.tolerance) return;
        if (++faults <= 5) wrong << ' ' << what << ' ' << i << ": " << developed << " instead of " << real << ';';
    };
    for (int i = 1; i <= n; ++i) {
        const double z = check.plane.value_or(a(1).Z);
        if (a(i).Z != z || b(i).Z != z) {
            const double off = a(i).Z != z ? a(i).Z : b(i).Z;
            if (!check.plane) compare("flat, generator", i, off, z);
            else if (++faults <= 5) wrong << " generator " << i << " at z " << off << " off the plane " << z << ';';
        }
        if (a(i).Flag != A(i).Flag || b(i).Flag != B(i).Flag) compare("flag of generator", i, a(i).Flag, A(i).Flag);
        compare("generator", i, Distance(a(i), b(i)), Distance(A(i), B(i)));
        if (i == n) break;
        compare("List1 step after generator", i, Distance(a(i), a(i + 1)), Distance(A(i), A(i + 1)));
        compare("diagonal after generator", i, Distance(b(i), a(i + 1)), Distance(B(i), A(i + 1)));
        const bool planar = isometry_detail::Planar(A(i), B(i), A(i + 1), B(i + 1));
        if (planar) compare("List2 step after generator", i, Distance(b(i), b(i + 1)), Distance(B(i), B(i + 1)));
        else if (check.everyStripPlanar) compare("a planar strip after generator", i, 1, 0);
    }
    if (faults == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << faults << " faults:" << wrong.str();
}

// The length of a point list walked in order.
inline double PathLength(const C3DPoints& list) {
    double length = 0;
    for (int i = 2; i <= list.Count(); ++i) length += Distance(*list.Item(i - 1), *list.Item(i));
    return length;
}

} // namespace testsupport
