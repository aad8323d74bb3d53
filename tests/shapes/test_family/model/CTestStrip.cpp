/*
 * Model and pattern come from one helper as separate surfaces with equal points.
 */
#include "tests/shapes/test_family/model/CTestStrip.h"

namespace {
CRuleSurfPtr Strip(double width, double length, int32_t segs) {
    auto s = std::make_shared<CRuleSurf>();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    // The end is included: 4 segs over a length of 100 give five generators, 25 apart.
    for (int32_t i = 0; i <= segs; ++i) {
        const double x = length * i / segs;
        s->List1->Add(C3DPoint(x, width, 0, 0));
        s->List2->Add(C3DPoint(x, 0, 0, 0));
    }
    return s;
}
} // namespace

void CTestStrip::ConstructSurfaces() { ModelSurface = Strip(Width, Length, segs); }
void CTestStrip::DevelopSurfaces() { PatternSurface = Strip(Width, Length, segs); }
