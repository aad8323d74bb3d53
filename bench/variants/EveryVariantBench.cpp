// The pattern button of every variant of the shared table of variants, with every pattern
// annotation on (true lengths, diagonals, point numbers, grid, frame, two dimensions and the
// label) at segs 144: from the click to the drawing on the screen, the widget's paint included,
// against an empty redraw, with the raster shortcuts and with Qt's own drawing. The clicks are
// timed once a window has been clicked twice (see PatternButton); its first click is reported
// as first_ms. After the
// benchmarks it prints, for each kind and each way of drawing, the median of its variants'
// clicks and the slowest, and whether the slowest click of all stays within one frame (16 ms).
// A row kept in a model view (a kind that develops nothing) is timed on its own view button.
//
// The machine is shared: read the medians of interleaved repetitions, e.g.
//   bench_variants --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ProgramSetup.h"
#include "bench/support/Interleaved.h"
#include "display/CDimensions.h"
#include "display/CObjectDisplay.h"
#include "platform/MessageBoxService.h"
#include "platform/PictureBoxDevice.h"
#include "platform/SettingsStore.h"
#include "shapewindow/frmShape.h"
#include "shell/ShapeWindowRegistry.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Options.h"
#include "tests/support/EveryAnnotation.h"
#include "tests/support/ShapeVariants.h"

namespace {
using testsupport::ShapeVariant;

constexpr int kSegs = 144;
constexpr double kFrameMs = 16.0;

// The median click of each variant and way of drawing: of each repetition's run, the median
// of its clicks; of several repetitions, the median of those.
struct Click {
    std::string kind, variant;
    bool shortcuts = true;
    double ms = 0.0;
    double firstMs = 0.0; // the slowest first click of its runs
    // Every run's median with its iterations: the runs that only find how many iterations
    // to make have fewer than the repetitions.
    std::vector<std::pair<benchmark::IterationCount, double>> runs;
};
std::map<std::pair<size_t, bool>, Click>& Clicks() {
    static std::map<std::pair<size_t, bool>, Click> clicks;
    return clicks;
}

// The variant's window, made by its kind's factory, shown, its type chosen, its boxes typed,
// its option buttons clicked and every annotation asked for; null where any of it fails.
std::unique_ptr<frmShape> Window(const ShapeVariant& v, std::string& error) {
    const ShapeWindowRegistry::Factory factory = ShapeWindowRegistry::Find(QString::fromLatin1(v.key));
    std::unique_ptr<frmShape> window(factory ? qobject_cast<frmShape*>(factory()) : nullptr);
    if (!window) {
        error = "no window";
        return nullptr;
    }
    window->SetCategory(QString::fromLatin1(v.key));
    window->resize(1000, 700);
    window->show();
    QApplication::processEvents();
    window->PatternSettings->segs = kSegs;
    for (int i = 0; i < 2 * window->TypeCount() && window->Dtype != v.variant; ++i)
        window->btnPoint_Click(window->Dtype < v.variant ? 0 : 1);
    if (window->Dtype != v.variant) {
        error = "no such type";
        return nullptr;
    }
    for (const auto& [box, text] : v.boxes) {
        if (size_t(box) >= window->txtParameter.size()) {
            error = "no such box";
            return nullptr;
        }
        window->txtParameter[size_t(box)]->setText(QString::fromLatin1(text));
    }
    for (const testsupport::OptionClick& o : v.options) {
        auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(o.group) + QString::number(o.index));
        if (!button) {
            error = "no such option button";
            return nullptr;
        }
        button->click();
    }
    testsupport::RequestEveryAnnotation(*window);
    return window;
}

void PatternButton(benchmark::State& state, size_t row, bool shortcuts) {
    const ShapeVariant& v = testsupport::EveryShapeVariant()[row];
    platform::ScopedMessageBoxRecorder messages;
    ScopedGlobalOptions options;
    std::string error;
    const std::unique_ptr<frmShape> window = Window(v, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        for (auto _ : state) {
        }
        return;
    }
    window->pboxGraphicWindow->Device().SetRasterShortcuts(shortcuts);
    auto click = [&] {
        window->btnView_Click(v.view);
        window->pboxGraphicWindow->repaint();
        if (!window->ModelReady) state.SkipWithError("the build failed");
    };
    // The first click writes every text as Qt does and the second keeps the texts that came
    // again: the clicks timed are those after, as the user's third click and every later one.
    // The first is reported on its own.
    const auto t0 = std::chrono::steady_clock::now();
    click();
    const double first = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    click();
    benchsupport::Interleave(
        state,
        [&] {
            window->pboxGraphicWindow->Device().Clear();
            window->pboxGraphicWindow->repaint();
        },
        click);
    state.counters["first_ms"] = first;
    Click& record = Clicks()[{row, shortcuts}];
    record.kind = v.key;
    record.variant = testsupport::VariantName(v);
    record.shortcuts = shortcuts;
    record.runs.emplace_back(state.iterations(), state.counters["ms"]);
    record.firstMs = std::max(record.firstMs, first);
}

void RegisterEveryVariant() {
    const auto& variants = testsupport::EveryShapeVariant();
    for (bool shortcuts : {true, false})
        for (size_t row = 0; row < variants.size(); ++row) {
            const std::string name = "PatternButton/" + std::to_string(row) + "_" + testsupport::VariantName(variants[row]) +
                                     (shortcuts ? "/shortcuts" : "/qt_own");
            benchmark::RegisterBenchmark(name.c_str(), [row, shortcuts](benchmark::State& s) {
                PatternButton(s, row, shortcuts);
            })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
}

double Median(std::vector<double> v) { return benchsupport::Median(std::move(v)); }

// Each kind's median and slowest click, and the slowest of all, per way of drawing.
void PrintSummary() {
    for (auto& [key, click] : Clicks()) {
        benchmark::IterationCount most = 0;
        for (const auto& [iterations, ms] : click.runs) most = std::max(most, iterations);
        std::vector<double> repetitions;
        for (const auto& [iterations, ms] : click.runs)
            if (iterations == most) repetitions.push_back(ms);
        click.ms = Median(repetitions);
    }
    for (bool shortcuts : {true, false}) {
        std::map<std::string, std::vector<const Click*>> kinds;
        std::vector<std::string> order;
        const Click* slowest = nullptr;
        const Click* slowestFirst = nullptr;
        for (const auto& [key, click] : Clicks()) {
            if (click.shortcuts != shortcuts) continue;
            if (!kinds.count(click.kind)) order.push_back(click.kind);
            kinds[click.kind].push_back(&click);
            if (!slowest || click.ms > slowest->ms) slowest = &click;
            if (!slowestFirst || click.firstMs > slowestFirst->firstMs) slowestFirst = &click;
        }
        if (!slowest) continue;
        std::printf("\nPattern button, every annotation, segs %d, %s: the click in ms\n", kSegs,
                    shortcuts ? "raster shortcuts" : "Qt's own drawing");
        std::printf("%-44s %8s %8s  %s\n", "kind", "median", "slowest", "slowest variant");
        for (const std::string& kind : order) {
            std::vector<double> ms;
            const Click* worst = nullptr;
            for (const Click* c : kinds[kind]) {
                ms.push_back(c->ms);
                if (!worst || c->ms > worst->ms) worst = c;
            }
            std::printf("%-44s %8.2f %8.2f  %s\n", kind.c_str(), Median(ms), worst->ms, worst->variant.c_str());
        }
        std::printf("Slowest of all: %.2f ms (%s): %s one frame (%.0f ms)\n", slowest->ms, slowest->variant.c_str(),
                    slowest->ms < kFrameMs ? "under" : "NOT under", kFrameMs);
        std::printf("Slowest first click after opening: %.2f ms (%s)\n", slowestFirst->firstMs,
                    slowestFirst->variant.c_str());
    }
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProductWord = GlobalValues::ProductWordValue();
    platform::MemorySettingsStore store; // the user's window placement stays untouched
    platform::SetSettingsStore(&store);
    ProgramSetup::InstallHooks();
    ProgramSetup::RegisterShapeWindows();
    RegisterEveryVariant();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummary();
    ShapeWindowRegistry::Clear();
    platform::SetSettingsStore(nullptr);
    return 0;
}
