#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <utility>
#include <vector>

#include "bench/support/Interleaved.h"
#include "bench/support/ShownWindow.h"
#include "tests/support/EveryAnnotation.h"
#include "display/CDimensions.h"
#include "display/CObjectDisplay.h"
#include "display/CViewPoint.h"
#include "platform/MessageBoxService.h"
#include "platform/PictureBoxDevice.h"
#include "shapes/cones_cylinders/ConesCylinders.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/Options.h"

namespace {
using Boxes = std::vector<std::pair<int, const char*>>;

// A shown window with its boxes typed, at `segs` fold lines, with every pattern annotation
// (true lengths, diagonals, point numbers, grid, frame, two dimensions and the label) or none.
template <typename W>
std::unique_ptr<W> Window(const Boxes& boxes, int segs, bool annotated) {
    auto window = benchsupport::ShownWindow<W>(segs);
    QApplication::processEvents();
    for (const auto& [box, text] : boxes) window->txtParameter[static_cast<size_t>(box)]->setText(text);
    if (annotated) testsupport::RequestEveryAnnotation(*window);
    return window;
}

// What every click costs at least: the picture cleared and the widget painted.
void EmptyRedraw(frmShape& window) {
    window.pboxGraphicWindow->Device().Clear();
    window.pboxGraphicWindow->repaint();
}

// From the pattern-view button to the drawing on the screen: build, develop, draw, zoom to
// the extents, draw again, and the widget's paint of the picture, as the user's click does.
void PatternClick(frmShape& window, benchmark::State& state) {
    window.btnView_Click(9);
    window.pboxGraphicWindow->repaint();
    if (!window.ModelReady) state.SkipWithError("the build failed");
}

template <typename W>
void Click(benchmark::State& state, const Boxes& boxes) {
    platform::ScopedMessageBoxRecorder messages;
    ScopedGlobalOptions options;
    auto window = Window<W>(boxes, static_cast<int>(state.range(0)), state.range(1) != 0);
    window->pboxGraphicWindow->Device().SetRasterShortcuts(state.range(2) != 0);
    benchsupport::Interleave(state, [&] { EmptyRedraw(*window); }, [&] { PatternClick(*window, state); });
}

const Boxes kCylinder = {{0, "500"}, {1, "800"}};
const Boxes kTruncatedCone = {{0, "200"}, {1, "150"}, {2, "36.869897645844"}, {3, "20"}};

void BM_RightCylinderPatternButton(benchmark::State& state) { Click<frmRightCylinder>(state, kCylinder); }
void BM_TruncatedConePatternButton(benchmark::State& state) { Click<frmRightCone2>(state, kTruncatedCone); }

// The annotated click after the user typed a new diameter: every number on the pattern is
// new, so no text is kept from the picture before.
template <typename W>
void ClickAfterChange(benchmark::State& state, const Boxes& boxes) {
    platform::ScopedMessageBoxRecorder messages;
    ScopedGlobalOptions options;
    auto window = Window<W>(boxes, static_cast<int>(state.range(0)), true);
    window->pboxGraphicWindow->Device().SetRasterShortcuts(state.range(1) != 0);
    const double first = QString::fromLatin1(boxes.front().second).toDouble();
    int n = 0;
    benchsupport::Interleave(state, [&] { EmptyRedraw(*window); },
                             [&] {
                                 window->txtParameter[0]->setText(QString::number(first + 0.37 * (++n % 4000), 'f', 2));
                                 PatternClick(*window, state);
                             });
}

void BM_RightCylinderClickAfterChange(benchmark::State& state) { ClickAfterChange<frmRightCylinder>(state, kCylinder); }
void BM_TruncatedConeClickAfterChange(benchmark::State& state) {
    ClickAfterChange<frmRightCone2>(state, kTruncatedCone);
}

// The baseline on its own: a click can cost no less.
void BM_EmptyRedraw(benchmark::State& state) {
    platform::ScopedMessageBoxRecorder messages;
    ScopedGlobalOptions options;
    auto window = Window<frmRightCylinder>(kCylinder, 144, false);
    window->btnView_Click(9);
    for (auto _ : state) EmptyRedraw(*window);
}

// Arguments: segs, 1 for every annotation on, and 1 for the raster shortcuts (0: Qt's own
// drawing).
BENCHMARK(BM_EmptyRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RightCylinderPatternButton)
    ->ArgNames({"segs", "annotated", "shortcuts"})
    ->Args({24, 0, 1})
    ->Args({144, 0, 1})
    ->Args({144, 1, 1})
    ->Args({144, 1, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TruncatedConePatternButton)
    ->ArgNames({"segs", "annotated", "shortcuts"})
    ->Args({144, 0, 1})
    ->Args({144, 1, 1})
    ->Args({144, 1, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RightCylinderClickAfterChange)
    ->ArgNames({"segs", "shortcuts"})
    ->Args({144, 1})
    ->Args({144, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TruncatedConeClickAfterChange)
    ->ArgNames({"segs", "shortcuts"})
    ->Args({144, 1})
    ->Args({144, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
