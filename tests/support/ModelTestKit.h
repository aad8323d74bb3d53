#pragma once
// What the cone and cylinder model tests share: the kit's pi and a surface's generators as
// pairs of points.
#include <cstdint>
#include <vector>

#include "geometry/CRuleSurf.h"
#include "tests/support/Measure.h"

namespace modeltest {

using testsupport::Pi;

// One generator: List1(i) and List2(i).
struct Generator {
    C3DPoint top, bottom;
};

inline std::vector<Generator> Generators(const CRuleSurfPtr& s) {
    std::vector<Generator> g;
    for (int32_t i = 1; i <= s->List1->Count(); ++i) g.push_back({*s->List1->Item(i), *s->List2->Item(i)});
    return g;
}

} // namespace modeltest
