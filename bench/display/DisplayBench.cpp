// The redraw of a pattern of 2 x 1000 points (every other one a fold line, as the models
// mark them) with every annotation on the picture box: about 5 000 texts and 3 500 lines,
// all of them put into the picture (the turned texts too), against an empty redraw: the
// picture cleared and taken; with the raster shortcuts and with Qt's own drawing.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "bench/support/Interleaved.h"
#include "display/CObjectDisplay.h"
#include "display/DisplayProcesses.h"
#include "geometry/MathModule.h"
#include "platform/PictureBoxDevice.h"
#include "shapewindow/model/CShapeModel.h"
#include "shell/services/CPatternSettings.h"

namespace {

class WavePattern : public CShapeModel {
public:
    int Points = 1000;
    void ConstructSurfaces() override {}
    void DevelopSurfaces() override {
        auto s = std::make_shared<CRuleSurf>();
        s->List1 = NewPoints();
        s->List2 = NewPoints();
        for (int i = 0; i < Points; ++i) {
            const double x = 600.0 * i / (Points - 1);
            const int16_t flag = static_cast<int16_t>(i % 2 == 0 ? 1 : 0);
            s->List1->Add(C3DPoint(x, 0.0, 0.0, flag));
            s->List2->Add(C3DPoint(x, 230.0 + 40.0 * std::cos(MathModule::TwoPi * x / 600.0), 0.0, flag));
        }
        PatternSurface = s;
    }
};

void DisplayObjectWithEveryAnnotation(benchmark::State& state) {
    platform::PictureBoxDevice box(QSize(1200, 800), 96);
    box.SetRasterShortcuts(state.range(1) != 0);
    auto settings = std::make_shared<CPatternSettings>();
    settings->BorderX = 200;
    settings->BorderY = 150;
    auto views = std::make_shared<CViewList>();
    CViewPoint v = DisplayProcesses::DefaultView();
    v.Patternview = true;
    views->Add(v);

    CObjectDisplay display;
    display.RotationPoint = std::make_shared<C3DPoint>();
    display.MovePoint1 = std::make_shared<C3DPoint>();
    display.MovePoint2 = std::make_shared<C3DPoint>();
    const int64_t mask = state.range(0);
    display.CoordGridRequested = mask & 1;
    display.CoordTableRequested = mask & 2;
    display.DiagonalsRequested = mask & 4;
    display.FrameRequested = mask & 8;
    display.TrueLengthsRequested = mask & 16;
    auto labels = std::make_shared<CLabels>();
    labels->Add(CLabel{"Wave"});
    labels->Add(CLabel{"Benchmark"});
    display.LabelPoint = std::make_shared<C3DPoint>(300, -60, 0);
    auto dims = std::make_shared<CDimensions>();
    CDimension d;
    d.SurfaceNo1 = d.SurfaceNo2 = 1;
    d.ListNo1 = 1;
    d.PointNo1 = 1;
    d.ListNo2 = 2;
    d.PointNo2 = 500;
    dims->Add(d);

    display.TextSize = 6.0f;
    display.Decimals = 1;
    display.DisplayDevice = &box;
    display.PatternSettings = settings;
    display.NewObject = std::make_shared<WavePattern>();
    display.DimensionList = dims;
    display.LabelList = labels;
    display.ViewList = views;
    if (!display.DisplayObject()) state.SkipWithError("the redraw failed");
    display.ZoomExtents();

    benchsupport::Interleave(
        state,
        [&] {
            box.Clear();
            benchmark::DoNotOptimize(box.Image().constBits());
        },
        [&] {
            if (!display.DisplayObject()) state.SkipWithError("the redraw failed");
            benchmark::DoNotOptimize(box.Image().constBits());
        });
}
// The arguments: a mask of the annotations (1 grid, 2 point numbers, 4 diagonals, 8 frame,
// 16 true lengths; 31 all of them, 0 the pattern alone), and 1 for the raster shortcuts, 0 for
// Qt's own drawing.
BENCHMARK(DisplayObjectWithEveryAnnotation)
    ->ArgNames({"annotations", "shortcuts"})
    ->Args({31, 1})
    ->Args({31, 0})
    ->Args({0, 1})
    ->Args({0, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
