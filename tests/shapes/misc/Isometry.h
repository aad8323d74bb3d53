#pragma once
// Whether a triangulated pattern is the development of its model, checked on distances alone:
// pattern generator N + 1 - i is model generator i, every generator keeps its length, and every
// strip keeps its List1 side and its diagonal from List2(i) to List1(i + 1). The List2 side is
// kept only where a strip is planar, so it is not checked.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/CRuleSurf.h"
#include "geometry/MathModule.h"

namespace misc_test {

inline ::testing::AssertionResult DevelopsIsometrically(const CRuleSurf& model, const CRuleSurf& pattern,
                                                       double tolerance = 1e-9) {
    const int n = model.List1->Count();
    if (model.List2->Count() != n || pattern.List1->Count() != n || pattern.List2->Count() != n)
        return ::testing::AssertionFailure() << "the lists differ in length";
    using MathModule::Distance3D;
    auto A = [&](int i) { return *model.List1->Item(i); };
    auto B = [&](int i) { return *model.List2->Item(i); };
    auto a = [&](int i) { return *pattern.List1->Item(n + 1 - i); };
    auto b = [&](int i) { return *pattern.List2->Item(n + 1 - i); };
    for (int i = 1; i <= n; ++i) {
        if (std::fabs(Distance3D(A(i), B(i)) - Distance3D(a(i), b(i))) > tolerance)
            return ::testing::AssertionFailure() << "generator " << i << " changes its length";
        if (a(i).Z != 0 || b(i).Z != 0) return ::testing::AssertionFailure() << "generator " << i << " is not flat";
        if (i == n) break;
        if (std::fabs(Distance3D(A(i), A(i + 1)) - Distance3D(a(i), a(i + 1))) > tolerance)
            return ::testing::AssertionFailure() << "the List1 side of strip " << i << " changes its length";
        if (std::fabs(Distance3D(B(i), A(i + 1)) - Distance3D(b(i), a(i + 1))) > tolerance)
            return ::testing::AssertionFailure() << "the diagonal of strip " << i << " changes its length";
    }
    return ::testing::AssertionSuccess();
}

// The length of a point list walked in order.
inline double PathLength(const C3DPoints& list) {
    double length = 0;
    for (int i = 2; i <= list.Count(); ++i) length += MathModule::Distance3D(*list.Item(i - 1), *list.Item(i));
    return length;
}

} // namespace misc_test
