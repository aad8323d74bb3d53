#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/support/ShownWindow.h"
#include "platform/MessageBoxService.h"
#include "shapes/branches/Branches.h"
#include "shell/services/Options.h"

namespace {
// From the pattern-view button to the drawing of an inclined, offset pipe's cone with its hole,
// or of the pipe itself.
void BM_PipeToConePatternButton(benchmark::State& state) {
    platform::ScopedMessageBoxRecorder boxes;
    ScopedGlobalOptions options;
    auto window = benchsupport::ShownWindow<frmPipeToCone>(static_cast<int>(state.range(0)));
    window->btnPoint_Click(0);
    window->btnPoint_Click(0);
    const char* texts[][2] = {{"12", "1000"}, {"13", "500"}, {"14", "200"}, {"15", "1000"},
                              {"16", "1000"}, {"17", "400"}, {"18", "30"},  {"21", "80"}};
    for (const auto& t : texts) window->txtParameter[size_t(std::atoi(t[0]))]->setText(t[1]);
    window->opt_Click("optPatternSelect", static_cast<int>(state.range(1)));
    benchsupport::ClickPatternView(state, *window);
}
BENCHMARK(BM_PipeToConePatternButton)->Args({144, 0})->Args({144, 1})->Unit(benchmark::kMillisecond);
} // namespace
