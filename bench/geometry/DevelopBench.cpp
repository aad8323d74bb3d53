// The development by triangles and the lap step, per generator, at 30 000 generators against
// 1 000 (the ratio is per generator: 1 is a cost that grows linearly), and the development
// against the floor of the same arithmetic on flat arrays of the same strips.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bench/support/Interleaved.h"
#include "geometry/CLapJoin.h"
#include "geometry/CTriangulation.h"
#include "geometry/TriangulationStrips.h"

namespace {
// A transition-like surface: a circle above a wider ellipse, n generators.
CRuleSurfPtr Model(int n) {
    auto s = std::make_shared<CRuleSurf>();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    for (int i = 0; i < n; ++i) {
        const double a = i * (6.28318530717958 / (n - 1));
        s->List1->Add(C3DPoint(100 * std::cos(a), 100 * std::sin(a), 300, static_cast<int16_t>(i % 2)));
        s->List2->Add(C3DPoint(250 * std::cos(a), 160 * std::sin(a), 0, static_cast<int16_t>(i % 2)));
    }
    return s;
}

// A development of a model surface, ready to be run again and again.
struct Development {
    explicit Development(int n) { t.ModelSurface = Model(n); }
    void Run() {
        t.DevelopSurface();
        benchmark::DoNotOptimize(t.Pattern);
    }
    CTriangulation t;
};

// The same strips laid on flat arrays, handed out reversed into flat arrays: what the
// development costs without point lists.
struct FlatStrips {
    explicit FlatStrips(int n) {
        const CRuleSurfPtr model = Model(n);
        for (const auto& p : *model->List1) a.push_back(*p);
        for (const auto& p : *model->List2) b.push_back(*p);
    }
    void Run() {
        out1.clear();
        out2.clear();
        out1.reserve(a.size());
        out2.reserve(b.size());
        geometry::LayStrips(
            static_cast<int32_t>(a.size()), [&](int32_t i) -> const C3DPoint& { return a[size_t(i - 1)]; },
            [&](int32_t i) -> const C3DPoint& { return b[size_t(i - 1)]; }, C3DPoint(),
            [&](const C3DPoint& end1, const C3DPoint& end2) {
                out1.push_back(end1);
                out2.push_back(end2);
            });
        std::reverse(out1.begin(), out1.end());
        std::reverse(out2.begin(), out2.end());
        benchmark::DoNotOptimize(out1.data());
        benchmark::DoNotOptimize(out2.data());
    }
    std::vector<C3DPoint> a, b, out1, out2;
};

// A developed pattern with fresh lists for every lap: the laps change the lists in place.
struct Lapping {
    explicit Lapping(int n) {
        CTriangulation t;
        t.ModelSurface = Model(n);
        t.DevelopSurface();
        developed = t.Pattern;
    }
    void Prepare() {
        pattern = std::make_shared<CRuleSurf>();
        pattern->List1 = NewPoints();
        pattern->List2 = NewPoints();
        pattern->List1->Reserve(developed->List1->Count());
        pattern->List2->Reserve(developed->List2->Count());
        for (const auto& p : *developed->List1) pattern->List1->Add(*p);
        for (const auto& p : *developed->List2) pattern->List2->Add(*p);
    }
    void Run() {
        CLapJoin lap;
        lap.Surface = pattern;
        lap.JoinType = 7;
        lap.LapSize = 10;
        lap.AddLapJoin();
        benchmark::DoNotOptimize(lap.LappedSurface);
    }
    CRuleSurfPtr developed, pattern;
};

constexpr int kSmall = 1000;
constexpr int kLarge = 30000;

// ratio: the cost of a generator at 30 000 over its cost at 1 000.
void BM_DevelopSurfacePerGenerator(benchmark::State& state) {
    Development small(kSmall), large(kLarge);
    benchsupport::Interleave(state, [&] { small.Run(); }, [&] { large.Run(); }, kLarge, kSmall);
    state.SetItemsProcessed(state.iterations() * kLarge);
}
BENCHMARK(BM_DevelopSurfacePerGenerator)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AddLapJoinPerGenerator(benchmark::State& state) {
    Lapping small(kSmall), large(kLarge);
    benchsupport::InterleavePrepared(
        state,
        [&] {
            small.Prepare();
            large.Prepare();
        },
        [&] { small.Run(); }, [&] { large.Run(); }, kLarge, kSmall);
    state.SetItemsProcessed(state.iterations() * kLarge);
}
BENCHMARK(BM_AddLapJoinPerGenerator)->UseManualTime()->Unit(benchmark::kMillisecond);

// ratio: the development over the flat-array floor, for n generators.
void BM_DevelopSurfaceOverFlatArrays(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Development development(n);
    FlatStrips floor(n);
    benchsupport::Interleave(state, [&] { floor.Run(); }, [&] { development.Run(); });
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DevelopSurfaceOverFlatArrays)->Arg(kSmall)->Arg(kLarge)->UseManualTime()->Unit(benchmark::kMillisecond);

// The floor on its own.
void BM_FlatArrayStrips(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    FlatStrips floor(n);
    for (auto _ : state) floor.Run();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FlatArrayStrips)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
} // namespace
