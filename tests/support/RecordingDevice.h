#pragma once
// A drawing device for tests: fixed sizes and dots per inch, a text metric that depends only
// on the number of characters and the font size, and an ordered log of everything drawn.
#include <variant>
#include <vector>

#include "platform/DrawingDevice.h"

namespace testsupport {

class RecordingDevice : public platform::DrawingDevice {
public:
    struct ClearCall {
        platform::ColorRef backColor = 0;
    };
    struct PolylineCall {
        std::vector<platform::PixelPoint> points;
        platform::Pen pen;
        int run = 0; // the Polylines call it came in, counted from 1; 0 for a Polyline call
    };
    struct TextCall {
        double x = 0.0, y = 0.0;
        QString text;
        platform::TextFont font;
        platform::ColorRef color = 0;
        platform::DeviceFont deviceFont; // the font the device measured in at that moment
    };
    using Entry = std::variant<ClearCall, PolylineCall, TextCall>;

    // Outer size defaults to the drawable size.
    RecordingDevice(int pixelWidth = 1000, int pixelHeight = 500, int dpi = 96, double outerWidth = -1.0,
                    double outerHeight = -1.0);

    double Width() const override { return outerWidth_; }
    double Height() const override { return outerHeight_; }
    int PixelWidth() const override { return pixelWidth_; }
    int PixelHeight() const override { return pixelHeight_; }
    int DpiY() const override { return dpi_; }

    void Clear() override { log_.push_back(ClearCall{BackColor()}); }
    // A polyline of fewer than two points draws nothing and is not logged.
    void Polyline(const std::vector<platform::PixelPoint>& points, const platform::Pen& pen) override;
    // Each line of the run logged as a polyline of its own, marked with the run.
    void Polylines(const platform::PolylineRun& run, const platform::Pen& pen) override;
    void TextOut(double x, double y, const QString& text, const platform::TextFont& font) override;
    // em = size x dpi / 72 pixels; a text is em / 2 wide per character and em high.
    platform::TextExtent MeasureText(const QString& text, const platform::DeviceFont& font) const override;

    // Everything in the order of the calls.
    const std::vector<Entry>& Log() const { return log_; }
    // The same in the order the entries lie on a device's surface (see DrawingDevice): the
    // turned texts of each page (up to a Clear) after its lines and level texts.
    std::vector<Entry> InDrawingOrder() const;
    std::vector<PolylineCall> Polylines() const;
    std::vector<TextCall> Texts() const;
    int MeasureCount() const { return measures_; }
    void ClearLog() { log_.clear(); }

private:
    int pixelWidth_, pixelHeight_, dpi_;
    double outerWidth_, outerHeight_;
    std::vector<Entry> log_;
    int runs_ = 0;
    mutable int measures_ = 0;
};

} // namespace testsupport
