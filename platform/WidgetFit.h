#pragma once
// Where a layout designed in twips meets this platform's fonts: the designed places stay, and
// a control grows where its text needs more room; it never cuts the text.
class QGroupBox;
class QWidget;

namespace platform {

// The first row below a frame's caption, in the frame's pixels.
int CaptionBottom(const QGroupBox& frame);
// Widens the control to its text where it is narrower (its height and place stay).
void WidenToText(QWidget& control);
// Moves a control of a frame down to the first row below the frame's caption where it stands
// higher (its size and left edge stay).
void KeepBelowCaption(QWidget& control);

} // namespace platform
