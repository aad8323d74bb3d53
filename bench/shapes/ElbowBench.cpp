#include <benchmark/benchmark.h>

#include "bench/support/ShownWindow.h"
#include "display/CViewPoint.h"
#include "platform/MessageBoxService.h"
#include "shapes/elbows/Elbows.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/Options.h"

namespace {
// The two-piece elbow from the pattern-view button to the finished drawing: both pieces built,
// developed, nested and drawn, zoomed to the extents and drawn again.
void BM_ElbowPatternButton(benchmark::State& state) {
    platform::ScopedMessageBoxRecorder boxes;
    ScopedGlobalOptions options;
    auto window = benchsupport::ShownWindow<frmElbow>(static_cast<int>(state.range(0)));
    window->PatternSettings->KerfSpacing = 3;
    window->txtParameter[0]->setText("300");
    window->txtParameter[1]->setText("400");
    window->txtParameter[2]->setText("500");
    window->txtParameter[3]->setText("120");
    benchsupport::ClickPatternView(state, *window);
}
BENCHMARK(BM_ElbowPatternButton)->Arg(24)->Arg(144)->Unit(benchmark::kMillisecond);
} // namespace
