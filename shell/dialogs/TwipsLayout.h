#pragma once
// The fixed windows are laid out in twips, as they were designed; these turn a place in twips
// into pixels through the screen's logical DPI.
#include <QPushButton>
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

// A named button of a fixed window, placed in twips: the window's default button, which Enter
// presses, or one that never takes that role when it has the focus.
inline QPushButton* Button(QWidget* parent, const QString& caption, const QString& name, bool isDefault, double left,
                           double top, double width, double height) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    if (isDefault) button->setDefault(true);
    else button->setAutoDefault(false);
    Place(button, left, top, width, height);
    return button;
}

} // namespace TwipsLayout
