#include <benchmark/benchmark.h>

#include <QAbstractButton>

#include "platform/MessageBoxService.h"
#include "shapes/bends/Bends.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/Options.h"

namespace {
// From the pattern-view button to the drawing of every piece of an eight-segment bend: build,
// develop, draw, zoom to the extents and draw again.
void BM_SegBendPatternButton(benchmark::State& state) {
    platform::ScopedMessageBoxRecorder boxes;
    ScopedGlobalOptions options;
    auto* window = CreateShapeWindow<frmSegBendParallel>();
    window->resize(1000, 700);
    window->show();
    window->PatternSettings->segs = static_cast<int32_t>(state.range(0));
    window->PatternSettings->KerfSpacing = 2;
    const char* texts[] = {"100", "250", "8", "50", "60"};
    for (int i = 0; i < 5; ++i) window->txtParameter[size_t(i)]->setText(texts[i]);
    window->findChild<QAbstractButton*>("optPatternSelect0")->click();
    for (auto _ : state) {
        window->btnView_Click(9);
        if (!window->ModelReady) state.SkipWithError("the build failed");
    }
    delete window;
}
BENCHMARK(BM_SegBendPatternButton)->Arg(24)->Arg(144)->Unit(benchmark::kMillisecond);
} // namespace
