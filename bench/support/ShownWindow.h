#pragma once
// What the pattern-button benchmarks share: a shape window shown at the size of a small screen
// with the number of fold lines set, and the click on the pattern-view button timed once per
// iteration.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "shapewindow/frmShape.h"
#include "shell/services/CPatternSettings.h"

namespace benchsupport {

template <typename W>
std::unique_ptr<W> ShownWindow(int segs) {
    std::unique_ptr<W> window(CreateShapeWindow<W>());
    window->resize(1000, 700);
    window->show();
    window->PatternSettings->segs = static_cast<int32_t>(segs);
    return window;
}

inline void ClickPatternView(benchmark::State& state, frmShape& window) {
    for (auto _ : state) {
        window.btnView_Click(9);
        if (!window.ModelReady) state.SkipWithError("the build failed");
    }
}

} // namespace benchsupport
