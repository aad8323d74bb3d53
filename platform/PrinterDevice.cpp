/*
 * Draws lines and texts on a printer through one QPainter, opened by the first drawing call and
 * kept until EndDoc. Polyline and TextOut both get it from Painter(), which also carries out a
 * page break left waiting by NewPage. Texts of the text layer are held back and written by
 * DrawTextLayer before the page is left or the document ends.
 */
#include "platform/PrinterDevice.h"

#include <QPrinter>

#include <algorithm>

#include "platform/QtDrawing.h"

namespace platform {

PrinterDevice::PrinterDevice(QPrinter& printer) : printer_(printer) { SetBackColor(0xFFFFFF); }

PrinterDevice::~PrinterDevice() { EndDoc(); }

double PrinterDevice::Width() const { return printer_.paperRect(QPrinter::DevicePixel).width(); }
double PrinterDevice::Height() const { return printer_.paperRect(QPrinter::DevicePixel).height(); }
int PrinterDevice::PixelWidth() const { return int(printer_.pageRect(QPrinter::DevicePixel).width()); }
int PrinterDevice::PixelHeight() const { return int(printer_.pageRect(QPrinter::DevicePixel).height()); }
int PrinterDevice::DpiY() const { return printer_.logicalDpiY(); }

QPainter* PrinterDevice::Painter() {
    // A failed start is remembered until EndDoc, so later calls draw nothing instead of trying
    // again.
    if (failed_) return nullptr;
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(&printer_)) {
            painter_.reset();
            failed_ = true;
            return nullptr;
        }
        pendingPage_ = false;
    }
    // The break is made only when something more is drawn: two NewPage calls in a row give one new
    // page, and one just before EndDoc adds none.
    if (pendingPage_) {
        printer_.newPage();
        pendingPage_ = false;
    }
    return painter_.get();
}

void PrinterDevice::Polyline(const std::vector<PixelPoint>& points, const Pen& pen) {
    if (points.size() < 2) return;
    if (QPainter* p = Painter()) {
        p->setRenderHint(QPainter::Antialiasing, false);
        qtdrawing::DrawPolyline(*p, points, qtdrawing::ToQPen(pen));
    }
}

void PrinterDevice::TextOut(double x, double y, const QString& text, const TextFont& font) {
    // Asked for even when the text will wait, so that the document is started and the text belongs
    // to the right page.
    QPainter* p = Painter();
    if (!p) return;
    if (LayerOf(font) == Layer::Text)
        textLayer_.push_back(TurnedText{x, y, text, font, ForeColor()});
    else
        texts_.DrawText(*p, x, y, text, font, ForeColor());
}

void PrinterDevice::DrawTextLayer() {
    if (!painter_ || textLayer_.empty()) return;
    // Stable, so texts of equal rank keep the order they were drawn in.
    std::stable_sort(textLayer_.begin(), textLayer_.end(),
                     [](const TurnedText& a, const TurnedText& b) { return InTextLayerOrder(a.font, b.font); });
    for (const TurnedText& t : textLayer_) texts_.DrawText(*painter_, t.x, t.y, t.text, t.font, t.color);
    textLayer_.clear();
}

TextExtent PrinterDevice::MeasureText(const QString& text, const DeviceFont& font) const {
    return qtdrawing::Measure(text, qtdrawing::ToQFont(font), &printer_);
}

void PrinterDevice::NewPage() {
    if (!painter_) return;
    DrawTextLayer();
    pendingPage_ = true;
}

bool PrinterDevice::EndDoc() {
    const bool ok = !failed_;
    DrawTextLayer();
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
    pendingPage_ = false;
    failed_ = false;
    return ok;
}

} // namespace platform
