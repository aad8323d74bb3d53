#pragma once
// A measured step and its baseline run alternately within one benchmark, each timed on its
// own, so that both meet the same state of a busy machine; the figures are medians of those
// samples. The benchmark's time is the step's (manual time); its counters are the step's
// median in milliseconds ("ms"), the baseline's ("base_ms") and the ratio of the two
// ("ratio"), per item when the two handle different numbers of items.
//
// The machine is shared: run with repetitions interleaved and read the medians, e.g.
//   bench_shapes --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//                --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace benchsupport {

inline double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    const size_t mid = v.size() / 2;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(mid), v.end());
    const double upper = v[mid];
    if (v.size() % 2 == 1) return upper;
    return (*std::max_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(mid)) + upper) / 2.0;
}

// Each iteration runs `prepare` untimed (it sets up what both need), then `baseline` and `step`
// timed, in turns of order so that neither always goes first. `stepItems` and `baseItems` give the ratio per item.
template <typename Prepare, typename Baseline, typename Step>
void InterleavePrepared(benchmark::State& state, Prepare prepare, Baseline baseline, Step step, double stepItems = 1.0,
                double baseItems = 1.0) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> stepTimes, baseTimes;
    bool baseFirst = true;
    auto timed = [](auto& f) {
        const auto t0 = Clock::now();
        f();
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    for (auto _ : state) {
        prepare();
        double s = 0.0;
        if (baseFirst) {
            baseTimes.push_back(timed(baseline));
            s = timed(step);
        } else {
            s = timed(step);
            baseTimes.push_back(timed(baseline));
        }
        stepTimes.push_back(s);
        baseFirst = !baseFirst;
        state.SetIterationTime(s);
    }
    const double stepMedian = Median(stepTimes);
    const double baseMedian = Median(baseTimes);
    state.counters["ms"] = stepMedian * 1e3;
    state.counters["base_ms"] = baseMedian * 1e3;
    state.counters["ratio"] = baseMedian > 0.0 ? (stepMedian / stepItems) / (baseMedian / baseItems) : 0.0;
}

template <typename Baseline, typename Step>
void Interleave(benchmark::State& state, Baseline baseline, Step step, double stepItems = 1.0, double baseItems = 1.0) {
    InterleavePrepared(state, [] {}, baseline, step, stepItems, baseItems);
}

} // namespace benchsupport
