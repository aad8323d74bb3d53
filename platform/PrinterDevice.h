#pragma once
// The printer as a drawing device. The document starts with the first thing drawn; NewPage
// ends a page and EndDoc sends the document. With an output file name set on the QPrinter
// it writes a PDF, which needs no printer installed. The turned texts of a page wait for its
// end (NewPage, EndDoc), where they are written over its lines, as the screen shows them.
#include <QPainter>

#include <memory>
#include <vector>

#include "platform/DrawingDevice.h"
#include "platform/TextCache.h"

class QPrinter;

namespace platform {

class PrinterDevice : public DrawingDevice {
public:
    // The printer is not owned and must outlive the device.
    explicit PrinterDevice(QPrinter& printer);
    ~PrinterDevice() override;

    // The whole sheet, in device pixels.
    double Width() const override;
    double Height() const override;
    // The printable area of the sheet.
    int PixelWidth() const override;
    int PixelHeight() const override;
    int DpiY() const override;

    // Paper is not erased: nothing happens.
    void Clear() override {}
    void Polyline(const std::vector<PixelPoint>& points, const Pen& pen) override;
    void TextOut(double x, double y, const QString& text, const TextFont& font) override;
    TextExtent MeasureText(const QString& text, const DeviceFont& font) const override;

    // Ends the current page; the next drawing goes on a new one.
    void NewPage();
    // Finishes and sends the document. False when the printer could not be started.
    bool EndDoc();
    // True once something has been drawn in the current document.
    bool Started() const { return painter_ != nullptr; }

private:
    QPainter* Painter();
    // Writes the page's turned texts, angle by angle, over everything else on it.
    void DrawTextLayer();

    struct TurnedText {
        double x, y;
        QString text;
        TextFont font;
        ColorRef color;
    };

    QPrinter& printer_;
    std::unique_ptr<QPainter> painter_;
    std::vector<TurnedText> textLayer_;
    TextCache texts_;
    bool failed_ = false;
    bool pendingPage_ = false;
};

} // namespace platform
