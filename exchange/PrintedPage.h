#pragma once
// A page of the drawing held back until it is complete: the display draws on it with the
// printer's sizes and text metrics, and only a redraw that succeeded is sent to the printer.
// A failed redraw is dropped whole, so no blank or partial page comes out of the printer.
#include <QString>

#include <variant>
#include <vector>

#include "platform/DrawingDevice.h"

namespace platform {
class PrinterDevice;
}

class PrintedPage : public platform::DrawingDevice {
public:
    // The printer is not owned and must outlive the page.
    explicit PrintedPage(platform::PrinterDevice& printer);

    double Width() const override;
    double Height() const override;
    int PixelWidth() const override;
    int PixelHeight() const override;
    int DpiY() const override;

    void Clear() override {}
    void Polyline(const std::vector<platform::PixelPoint>& points, const platform::Pen& pen) override;
    void TextOut(double x, double y, const QString& text, const platform::TextFont& font) override;
    platform::TextExtent MeasureText(const QString& text, const platform::DeviceFont& font) const override;

    // How many lines and texts are held.
    int Count() const { return int(items_.size()); }
    // Draws what is held on the printer and ends its document; false when the printer could
    // not be started. The page is empty afterwards.
    bool Send();
    // Forgets what is held; nothing reaches the printer.
    void Discard() { items_.clear(); }

private:
    struct LineItem {
        std::vector<platform::PixelPoint> points;
        platform::Pen pen;
    };
    struct TextItem {
        double x, y;
        QString text;
        platform::TextFont font;
        platform::ColorRef color;
    };
    platform::PrinterDevice& printer_;
    std::vector<std::variant<LineItem, TextItem>> items_;
};
