/*
 * Records lines and texts in drawing order and replays them on the printer in that order when Send
 * is called. Sizes and text measurements come straight from the printer, so what is recorded is
 * already laid out for it.
 */
#include "exchange/PrintedPage.h"

#include "platform/PrinterDevice.h"

PrintedPage::PrintedPage(platform::PrinterDevice& printer) : printer_(printer) { SetBackColor(0xFFFFFF); }

double PrintedPage::Width() const { return printer_.Width(); }
double PrintedPage::Height() const { return printer_.Height(); }
int PrintedPage::PixelWidth() const { return printer_.PixelWidth(); }
int PrintedPage::PixelHeight() const { return printer_.PixelHeight(); }
int PrintedPage::DpiY() const { return printer_.DpiY(); }

void PrintedPage::Polyline(const std::vector<platform::PixelPoint>& points, const platform::Pen& pen) {
    if (points.size() < 2) return;
    items_.emplace_back(LineItem{points, pen});
}

void PrintedPage::TextOut(double x, double y, const QString& text, const platform::TextFont& font) {
    // The colour is stored with the text, because ForeColor may have changed by the time Send
    // replays it.
    items_.emplace_back(TextItem{x, y, text, font, ForeColor()});
}

platform::TextExtent PrintedPage::MeasureText(const QString& text, const platform::DeviceFont& font) const {
    return printer_.MeasureText(text, font);
}

bool PrintedPage::Send() {
    for (const auto& item : items_) {
        if (const auto* line = std::get_if<LineItem>(&item)) {
            printer_.Polyline(line->points, line->pen);
        } else {
            const auto& text = std::get<TextItem>(item);
            printer_.SetForeColor(text.color);
            printer_.TextOut(text.x, text.y, text.text, text.font);
        }
    }
    // Emptied before EndDoc, so nothing is held over even when false is returned.
    items_.clear();
    return printer_.EndDoc();
}
