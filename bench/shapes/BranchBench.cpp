#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/support/ShownWindow.h"
#include "platform/MessageBoxService.h"
#include "shapes/branches/Branches.h"
#include "shell/services/Options.h"

namespace {
// From the pattern-view button to the drawing of a sloping, offset branch's trunk and hole, or
// of the branch itself.
void BM_BranchPatternButton(benchmark::State& state) {
    platform::ScopedMessageBoxRecorder boxes;
    ScopedGlobalOptions options;
    auto window = benchsupport::ShownWindow<frmBranch>(static_cast<int>(state.range(0)));
    window->btnPoint_Click(0);
    const char* texts[][2] = {{"5", "100"}, {"6", "200"}, {"7", "300"}, {"8", "500"}, {"9", "800"}, {"10", "45"}, {"12", "20"}};
    for (const auto& t : texts) window->txtParameter[size_t(std::atoi(t[0]))]->setText(t[1]);
    window->opt_Click("optPatternSelect", static_cast<int>(state.range(1)));
    benchsupport::ClickPatternView(state, *window);
}
BENCHMARK(BM_BranchPatternButton)->Args({144, 0})->Args({144, 1})->Unit(benchmark::kMillisecond);
} // namespace
