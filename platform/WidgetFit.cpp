/*
 * Fits placed controls to the text sizes of the current style and font, only ever widening them or
 * moving them down, so repeating a call changes nothing more.
 */
#include "platform/WidgetFit.h"

#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace platform {

int CaptionBottom(const QGroupBox& frame) {
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    const QRect caption =
        frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
    // QRect::bottom() is the last row inside the rectangle: a caption on rows 0 to 15 gives 17,
    // leaving row 16 clear.
    return caption.bottom() + 2;
}

void WidenToText(QWidget& control) {
    control.resize(std::max(control.width(), control.sizeHint().width()), control.height());
}

void KeepBelowCaption(QWidget& control) {
    const auto* frame = qobject_cast<const QGroupBox*>(control.parentWidget());
    if (!frame) return;
    control.move(control.x(), std::max(control.y(), CaptionBottom(*frame)));
}

} // namespace platform
