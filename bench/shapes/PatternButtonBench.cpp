#include <benchmark/benchmark.h>

#include <QApplication>

#include "display/CViewPoint.h"
#include "platform/MessageBoxService.h"
#include "shapes/cones_cylinders/ConesCylinders.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/Options.h"

namespace {
// From the pattern-view button to the finished drawing: build, develop, draw, zoom to the
// extents and draw again, as the user's click does.
void BM_RightCylinderPatternButton(benchmark::State& state) {
    platform::ScopedMessageBoxRecorder boxes;
    ScopedGlobalOptions options;
    auto* window = CreateShapeWindow<frmRightCylinder>();
    window->resize(1000, 700);
    window->show();
    window->PatternSettings->segs = static_cast<int32_t>(state.range(0));
    window->txtParameter[0]->setText("500");
    window->txtParameter[1]->setText("800");
    for (auto _ : state) {
        window->btnView_Click(9);
        if (!window->ModelReady) state.SkipWithError("the build failed");
    }
    delete window;
}
BENCHMARK(BM_RightCylinderPatternButton)->Arg(24)->Arg(144)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
