#include <benchmark/benchmark.h>

#include <QAbstractButton>

#include "bench/support/ShownWindow.h"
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
    auto window = benchsupport::ShownWindow<frmSegBendParallel>(static_cast<int>(state.range(0)));
    window->PatternSettings->KerfSpacing = 2;
    const char* texts[] = {"100", "250", "8", "50", "60"};
    for (int i = 0; i < 5; ++i) window->txtParameter[size_t(i)]->setText(texts[i]);
    window->findChild<QAbstractButton*>("optPatternSelect0")->click();
    benchsupport::ClickPatternView(state, *window);
}
BENCHMARK(BM_SegBendPatternButton)->Arg(24)->Arg(144)->Unit(benchmark::kMillisecond);
} // namespace
