// Export of a pattern of 2 x 10 000 points (target: under 50 ms), its outlines fitted with
// arcs or written as polylines, with every bend line, written to a file.
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cmath>

#include "exchange/CDXF.h"

namespace {

CRuleSurfsPtr Pattern(int n) {
    // A cylinder cut by an inclined plane: a straight base and a wavy top.
    auto l1 = NewPoints(), l2 = NewPoints();
    const double R = 500, step = 2 * 3.14159265358979 * R / (n - 1);
    for (int i = 0; i < n; ++i) {
        const auto flag = static_cast<int16_t>(i % 2 == 0 ? 1 : 0);
        const double x = i * step;
        l1->Add(C3DPoint(x, 800 + 300 * std::cos(x / R), 0, flag));
        l2->Add(C3DPoint(x, 0, 0, flag));
    }
    auto s = std::make_shared<CRuleSurf>();
    s->List1 = l1;
    s->List2 = l2;
    auto list = std::make_shared<CRuleSurfs>();
    list->Add(s);
    return list;
}

void Export(benchmark::State& state, bool polylines) {
    QTemporaryDir dir;
    const CRuleSurfsPtr surfaces = Pattern(10000);
    for (auto _ : state) {
        CDXF w;
        w.SurfaceList = surfaces;
        w.Pattern = true;
        w.PolyMode = polylines;
        w.OutlinesRequested = w.BendLinesRequested = true;
        w.CutLayer = QStringLiteral("CutLayer");
        w.FoldLayer = QStringLiteral("FoldLayer");
        w.FileName = QDir(dir.path()).filePath(QStringLiteral("bench.dxf"));
        w.WriteDXF();
    }
}

void BM_ExportArcs(benchmark::State& state) { Export(state, false); }
void BM_ExportPolylines(benchmark::State& state) { Export(state, true); }

} // namespace

BENCHMARK(BM_ExportArcs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPolylines)->Unit(benchmark::kMillisecond);
