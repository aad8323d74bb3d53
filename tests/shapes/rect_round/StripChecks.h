#pragma once
// Checks that a pattern is the exact development of its model: each strip between
// neighbouring generators keeps all six distances between its four corners. Six kept distances
// also prove the model's strip flat: a warped strip cannot be laid down without changing one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/CRuleSurf.h"
#include "geometry/MathModule.h"

namespace stripchecks {

// A pattern developed by triangles lists the generators in the reverse order of the model's.
enum class Order { Reversed, Same };

inline ::testing::AssertionResult EveryStripKeepsItsLengths(const CRuleSurf& model, const CRuleSurf& pattern,
                                                            double tolerance = 1e-9, Order order = Order::Reversed) {
    const int n = model.List1->Count();
    if (pattern.List1->Count() != n || pattern.List2->Count() != n || model.List2->Count() != n)
        return ::testing::AssertionFailure() << "the pattern has " << pattern.List1->Count() << " generators, the model "
                                             << n;
    auto m = [&](int list, int i) { return *(list == 1 ? model.List1 : model.List2)->Item(i); };
    auto p = [&](int list, int i) {
        return *(list == 1 ? pattern.List1 : pattern.List2)->Item(order == Order::Reversed ? n + 1 - i : i);
    };
    for (int i = 1; i < n; ++i) {
        const std::pair<int, int> corners[] = {{1, i}, {2, i}, {1, i + 1}, {2, i + 1}};
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b) {
                const auto [la, ia] = corners[a];
                const auto [lb, ib] = corners[b];
                const double dm = MathModule::Distance3D(m(la, ia), m(lb, ib));
                const double dp = MathModule::Distance3D(p(la, ia), p(lb, ib));
                if (std::fabs(dm - dp) > tolerance)
                    return ::testing::AssertionFailure()
                           << "strip " << i << ": the distance between list " << la << " point " << ia << " and list "
                           << lb << " point " << ib << " is " << dm << " in the model and " << dp << " in the pattern";
            }
    }
    return ::testing::AssertionSuccess();
}

// The length of a polyline.
inline double Length(const C3DPoints& list) {
    double l = 0;
    for (int i = 2; i <= list.Count(); ++i) l += MathModule::Distance3D(*list.Item(i - 1), *list.Item(i));
    return l;
}

} // namespace stripchecks
