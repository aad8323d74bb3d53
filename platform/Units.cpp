/*
 * Converts lengths between twips and pixels, and colours between packed integers and QColor. The
 * conversions take the DPI as an argument; Twips alone looks it up, horizontally, so a vertical
 * length needs LogicalDpiY passed to TwipsToPixelsRounded.
 */
#include "platform/Units.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace platform {

namespace {
QScreen* ScreenOf(const QWidget* widget) {
    if (widget && widget->screen()) return widget->screen();
    return QGuiApplication::primaryScreen();
}
} // namespace

double LogicalDpiX(const QWidget* widget) {
    const QScreen* s = ScreenOf(widget);
    return s ? s->logicalDotsPerInchX() : 96.0;
}

double LogicalDpiY(const QWidget* widget) {
    const QScreen* s = ScreenOf(widget);
    return s ? s->logicalDotsPerInchY() : 96.0;
}

double TwipsToPixels(double twips, double logicalDpi) { return twips * logicalDpi / TwipsPerInch; }
double PixelsToTwips(double pixels, double logicalDpi) { return pixels * TwipsPerInch / logicalDpi; }

int Twips(const QWidget* widget, double twips) { return TwipsToPixelsRounded(twips, LogicalDpiX(widget)); }

int TwipsToPixelsRounded(double twips, double logicalDpi) {
    // At 96 DPI a pixel is 15 twips: 22.5 twips make 1.5 pixels and 37.5 make 2.5, and both round
    // to 2 in the default rounding mode.
    return int(std::nearbyint(TwipsToPixels(twips, logicalDpi)));
}
int PixelsToTwipsRounded(double pixels, double logicalDpi) {
    return int(std::nearbyint(PixelsToTwips(pixels, logicalDpi)));
}

QColor ToQColor(ColorRef color) {
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

ColorRef FromQColor(const QColor& color) {
    const QColor c = color.toRgb();
    // Alpha is dropped, so a translucent colour comes back from ToQColor opaque.
    return ColorRef(c.red()) | (ColorRef(c.green()) << 8) | (ColorRef(c.blue()) << 16);
}

} // namespace platform
