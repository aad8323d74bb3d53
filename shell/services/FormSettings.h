#pragma once
// Entry helpers shared by every window: the number checks of typed texts, selecting a box's
// text, centring a dialog, and the OK and Cancel of the small dialogs.
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace FormSettings {

// True when the box holds a number; otherwise the "Not a valid number" box, the focus to the
// box with its whole text selected, and false.
bool ValidateNumericEntry(QLineEdit* box);

// Run at every change of a box's text: "", "-" and the decimal separator alone are beginnings
// of a number; any other text that is no number gets the "Not a valid number" box and is
// selected whole, left as typed, the focus unmoved.
void CheckNumericTyping(QLineEdit* box);

void SelectAllText(QLineEdit* box);

// Centres the window on its screen (in whole twips, as the original) and gives it the
// application's window icon, which start-up sets to the main window's icon.
void CentreDialog(QWidget* dialog);
// The top (or left) of a window of `windowTwips` centred on a screen of `screenTwips`:
// both halved by integer division.
int CentredOrigin(int screenTwips, int windowTwips);

// The "Not a valid number" box: question icon, OK, titled with the product word.
void ShowNotANumber();

// OK and Cancel of a small dialog whose caller reads its hidden status label: each writes
// "OK" or "Cancel" into the label and closes the dialog, accepted or rejected.
void ConnectStatusButtons(QDialog* dialog, QPushButton* ok, QPushButton* cancel, QLabel* status);

} // namespace FormSettings
