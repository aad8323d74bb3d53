#include <benchmark/benchmark.h>

#include <cmath>

#include "geometry/CLapJoin.h"
#include "geometry/CTriangulation.h"

namespace {
// A transition-like surface: a circle above a wider ellipse, n generators.
CRuleSurfPtr Model(int n) {
    auto s = std::make_shared<CRuleSurf>();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    for (int i = 0; i < n; ++i) {
        const double a = i * (6.28318530717958 / (n - 1));
        s->List1->Add(C3DPoint(100 * std::cos(a), 100 * std::sin(a), 300, i % 2));
        s->List2->Add(C3DPoint(250 * std::cos(a), 160 * std::sin(a), 0, i % 2));
    }
    return s;
}

void BM_DevelopSurface(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    CTriangulation t;
    t.ModelSurface = Model(n);
    for (auto _ : state) {
        t.DevelopSurface();
        benchmark::DoNotOptimize(t.Pattern);
    }
    state.SetItemsProcessed(state.iterations() * n); // items = strips
    state.SetComplexityN(n);
}
BENCHMARK(BM_DevelopSurface)->Arg(100)->Arg(1000)->Arg(30000)->Complexity(benchmark::oN);

void BM_AddLapJoin(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    CTriangulation t;
    t.ModelSurface = Model(n);
    t.DevelopSurface();
    for (auto _ : state) {
        state.PauseTiming();
        auto pattern = std::make_shared<CRuleSurf>();
        pattern->List1 = NewPoints();
        pattern->List2 = NewPoints();
        for (const auto& p : *t.Pattern->List1) pattern->List1->Add(*p);
        for (const auto& p : *t.Pattern->List2) pattern->List2->Add(*p);
        state.ResumeTiming();
        CLapJoin lap;
        lap.Surface = pattern;
        lap.JoinType = 7;
        lap.LapSize = 10;
        lap.AddLapJoin();
        benchmark::DoNotOptimize(lap.LappedSurface);
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.SetComplexityN(n);
}
BENCHMARK(BM_AddLapJoin)->Arg(100)->Arg(1000)->Arg(30000)->Complexity(benchmark::oN);
} // namespace
