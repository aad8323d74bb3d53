/*
 * Drawing calls append entries to one log instead of painting, and the query methods return
 * filtered or reordered copies of it. Polylines, texts and clears share that log, so their
 * relative order is kept. Runs and text measurements are counted apart from it, and clearing the
 * log does not reset those counts.
 */
#include "tests/support/RecordingDevice.h"

#include <algorithm>

namespace testsupport {

RecordingDevice::RecordingDevice(int pixelWidth, int pixelHeight, int dpi, double outerWidth, double outerHeight)
    : pixelWidth_(pixelWidth),
      pixelHeight_(pixelHeight),
      dpi_(dpi),
      outerWidth_(outerWidth < 0.0 ? pixelWidth : outerWidth),
      outerHeight_(outerHeight < 0.0 ? pixelHeight : outerHeight) {}

void RecordingDevice::Polyline(const std::vector<platform::PixelPoint>& points, const platform::Pen& pen) {
    if (points.size() < 2) return;
    log_.push_back(PolylineCall{points, pen});
}

void RecordingDevice::Polylines(const platform::PolylineRun& run, const platform::Pen& pen) {
    if (run.Empty()) return;
    // Counted before the lines are looked at, so a run whose lines are all too short still uses up
    // a number; an empty run does not.
    ++runs_;
    for (size_t k = 0; k < run.Count(); ++k) {
        const auto line = run.Line(k);
        if (line.size() >= 2) log_.push_back(PolylineCall{{line.begin(), line.end()}, pen, runs_});
    }
}

std::vector<RecordingDevice::Entry> RecordingDevice::InDrawingOrder() const {
    std::vector<Entry> drawn;
    std::vector<TextCall> turned;
    auto endPage = [&] {
        // Stable, so texts the layer order ranks equal keep their call order.
        std::stable_sort(turned.begin(), turned.end(),
                         [](const TextCall& a, const TextCall& b) { return platform::InTextLayerOrder(a.font, b.font); });
        drawn.insert(drawn.end(), turned.begin(), turned.end());
        turned.clear();
    };
    for (const Entry& e : log_) {
        // The held texts go in ahead of the Clear itself, or they would land on the next page.
        if (std::holds_alternative<ClearCall>(e)) endPage();
        const auto* t = std::get_if<TextCall>(&e);
        if (t && platform::LayerOf(t->font) == platform::Layer::Text)
            turned.push_back(*t);
        else
            drawn.push_back(e);
    }
    // No Clear follows the last page to release its texts.
    endPage();
    return drawn;
}

void RecordingDevice::TextOut(double x, double y, const QString& text, const platform::TextFont& font) {
    log_.push_back(TextCall{x, y, text, font, ForeColor(), Font()});
}

platform::TextExtent RecordingDevice::MeasureText(const QString& text, const platform::DeviceFont& font) const {
    ++measures_;
    // Size 12 at 96 dpi gives an em of 16, so five characters measure 40 by 16.
    const double em = font.size * dpi_ / 72.0;
    return {0.5 * em * text.size(), em};
}

std::vector<RecordingDevice::PolylineCall> RecordingDevice::Polylines() const {
    std::vector<PolylineCall> r;
    for (const auto& e : log_)
        if (const auto* p = std::get_if<PolylineCall>(&e)) r.push_back(*p);
    return r;
}

std::vector<RecordingDevice::TextCall> RecordingDevice::Texts() const {
    std::vector<TextCall> r;
    for (const auto& e : log_)
        if (const auto* t = std::get_if<TextCall>(&e)) r.push_back(*t);
    return r;
}

} // namespace testsupport
