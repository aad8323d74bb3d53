#pragma once
// Twips (1440 an inch, through the screen's logical DPI) and colours in the 0x00BBGGRR form
// (red in the least significant byte) at the Qt boundary.
#include <QColor>

#include <cstdint>

class QWidget;

namespace platform {

// 0x00BBGGRR, red in the least significant byte.
using ColorRef = uint32_t;

inline constexpr double TwipsPerInch = 1440.0;

// The logical DPI of the widget's screen, or of the primary screen (96 without one).
double LogicalDpiX(const QWidget* widget = nullptr);
double LogicalDpiY(const QWidget* widget = nullptr);

double TwipsToPixels(double twips, double logicalDpi);
double PixelsToTwips(double pixels, double logicalDpi);
// Whole pixels and whole twips, rounded half to even.
int TwipsToPixelsRounded(double twips, double logicalDpi);
int PixelsToTwipsRounded(double pixels, double logicalDpi);
// Twips of a design in whole pixels of the widget's own screen.
int Twips(const QWidget* widget, double twips);

// The fixed dialogs were designed with outer sizes, frame and caption included: their
// borders and caption took this much of the designed width and height. What is left is the
// room inside, which is what a window here is given (its frame comes on top).
inline constexpr double DialogFrameWidthTwips = 90.0;
inline constexpr double DialogFrameHeightTwips = 405.0;

// The most significant byte is ignored on the way in and 0 on the way out.
QColor ToQColor(ColorRef color);
ColorRef FromQColor(const QColor& color);

} // namespace platform
