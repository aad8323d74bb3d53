#include <benchmark/benchmark.h>

#include "bench/support/ShownWindow.h"
#include "display/CViewPoint.h"
#include "platform/MessageBoxService.h"
#include "shapes/transitions/Transitions.h"
#include "shell/services/Options.h"

namespace {
// The rectangle to round, offset and tilted both ways, from the pattern-view button to the
// finished drawing: built, developed by triangulation, drawn, zoomed to the extents and drawn
// again.
void BM_RectangleToRoundPatternButton(benchmark::State& state) {
    platform::ScopedMessageBoxRecorder boxes;
    ScopedGlobalOptions options;
    auto window = benchsupport::ShownWindow<frmRectRound1>(static_cast<int>(state.range(0)));
    window->btnPoint_Click(0);
    const char* texts[] = {"300", "500", "400", "60", "-40", "350", "12", "-8"};
    for (int k = 4; k <= 11; ++k) window->txtParameter[static_cast<size_t>(k)]->setText(texts[k - 4]);
    window->SetOptionButtonValue("optTopAngle", 0, true);
    benchsupport::ClickPatternView(state, *window);
}
BENCHMARK(BM_RectangleToRoundPatternButton)->Arg(24)->Arg(144)->Unit(benchmark::kMillisecond);
} // namespace
