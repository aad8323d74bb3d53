#pragma once
// The fixed windows are laid out in twips, as they were designed; these turn a place in twips
// into pixels through the screen's logical DPI.
#include <QRect>
#include <QSize>
#include <QWidget>

#include "platform/Units.h"

namespace TwipsLayout {

inline int X(double twips) { return platform::TwipsToPixelsRounded(twips, platform::LogicalDpiX()); }
inline int Y(double twips) { return platform::TwipsToPixelsRounded(twips, platform::LogicalDpiY()); }
inline QSize Size(double width, double height) { return {X(width), Y(height)}; }
// The room inside a window designed `width` x `height` twips outside.
inline QSize Inside(double width, double height) {
    return Size(width - platform::DialogFrameWidthTwips, height - platform::DialogFrameHeightTwips);
}
inline QRect Rect(double left, double top, double width, double height) {
    return {X(left), Y(top), X(width), Y(height)};
}
inline void Place(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(Rect(left, top, width, height));
}

} // namespace TwipsLayout
