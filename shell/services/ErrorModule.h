#pragma once
// The dimension validators of the build steps and the "User Error" box. Each validator answers
// true when its check failed: it has then told the user, brought the type panel back into view
// (when both panels are given) and put the focus on the box, and the caller stops.
#include <QString>

class QLineEdit;
class QWidget;

namespace ErrorModule {

// The warning box titled "User Error" with an OK button.
void ShowUserError(const QString& text);

// The box's value is its text read by the number rules of the screen. A box whose text is no
// number (which the build steps rule out beforehand) fails every check that reads it, with the
// "Not a valid number" box.
bool CheckGreaterThanZero(QLineEdit* box, QWidget* hidePanel = nullptr, QWidget* showPanel = nullptr);
bool CheckLessThan(QLineEdit* box, double limit, QWidget* hidePanel = nullptr, QWidget* showPanel = nullptr);
bool CheckGreaterThan(QLineEdit* box, double limit, QWidget* hidePanel = nullptr, QWidget* showPanel = nullptr);
bool CheckAtMost(QLineEdit* box, double limit, QWidget* hidePanel = nullptr, QWidget* showPanel = nullptr);
bool CheckAtLeast(QLineEdit* box, double limit, QWidget* hidePanel = nullptr, QWidget* showPanel = nullptr);
bool CheckNotEqual(QLineEdit* box, double limit, QWidget* hidePanel = nullptr, QWidget* showPanel = nullptr);
bool CheckThicknessMinimum(QLineEdit* box, double minimum, QWidget* hidePanel = nullptr,
                           QWidget* showPanel = nullptr);
// Fails when `allowance` is greater than `dimension`; the box's text is not read.
bool CheckThicknessAllowance(QLineEdit* box, double dimension, double allowance, QWidget* hidePanel = nullptr,
                             QWidget* showPanel = nullptr);
// Fails, without a message of its own, when `second` is less than `first`; the box's text is
// not read.
bool CheckValueOrder(QLineEdit* box, double first, double second, QWidget* hidePanel = nullptr,
                     QWidget* showPanel = nullptr);
bool CheckWholeNumber(QLineEdit* box, QWidget* hidePanel = nullptr, QWidget* showPanel = nullptr);

// A limit worked out at run time (from other boxes, the thickness or the model) carries the
// rounding of its working, and its message shows it rounded to the global decimals. Such a
// limit is met within a relative tolerance of 1e-9 (absolute for a limit below 1 in size): a
// value that close to it counts as the limit itself, passing an at-least or at-most check and
// failing a less-than or greater-than one. Its message shows it rounded outwards, up for a
// lower bound and down for an upper one, so that the value shown, typed, passes, unless it is
// the limit itself of a strict bound, which the message then says is refused.
enum class Bound { Less, Greater, AtMost, AtLeast };
// The check of `bound` against such a limit, with the message of CheckLessThan,
// CheckGreaterThan, CheckAtMost or CheckAtLeast.
bool CheckComputed(Bound bound, QLineEdit* box, double limit, QWidget* hidePanel = nullptr,
                   QWidget* showPanel = nullptr);
// Whether `value` meets `bound` against such a limit, for a build step's own checks.
bool MeetsComputed(Bound bound, double value, double limit);
// Such a limit as its message shows it, at `decimals` places.
double ShownComputedLimit(Bound bound, double limit, int decimals);

} // namespace ErrorModule
