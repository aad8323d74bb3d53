/*
 * Checks typed dimensions against limits and reports a failure to the user. A validator that reads
 * its box gets the number through ValueOf, compares it, and on failure leaves the panels, message
 * and focus to Fail. True means failed, so a caller stops on true. CheckComputed takes its verdict
 * from MeetsComputed and the number for its message from ShownComputedLimit; both rest on
 * Tolerance, so that verdict and message agree.
 */
#include "shell/services/ErrorModule.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/GeometryError.h"
#include "platform/MessageBoxService.h"
#include "platform/Numbers.h"
#include "shell/services/FormSettings.h"
#include "shell/services/GlobalProcesses.h"
#include "shell/services/Messages.h"
#include "shell/services/Options.h"

namespace ErrorModule {

namespace {

// The panels change only when both are given, and before the message, so the user already sees the
// right panel while the box is up. The focus moves last, once the message has been shown.
void Fail(QLineEdit* box, QWidget* hidePanel, QWidget* showPanel, std::optional<QString> message) {
    if (hidePanel && showPanel) {
        hidePanel->hide();
        showPanel->show();
    }
    if (message) ShowUserError(*message);
    if (box) box->setFocus(Qt::OtherFocusReason);
}

// The box's value; a text that is no number has already been reported when nullopt comes back.
std::optional<double> ValueOf(QLineEdit* box) {
    // A null box ends in the same message as a text that is no number, only without focus or
    // selection.
    if (box) {
        if (const auto v = platform::Numbers::ToDouble(box->text())) return v;
    }
    FormSettings::ShowNotANumber();
    if (box) {
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
    }
    return std::nullopt;
}

// A limit that is no finite number overflowed where it was worked out: that is the run-time
// error (an overflow) that ends the build, never a message with a number that is none.
QString WithLimit(int16_t message, double limit) {
    return Messages::MessageText(message) + GlobalProcesses::FormatRounded(geometry::CheckFinite(limit));
}

// How far a computed limit may lie from a value that meets it exactly.
double Tolerance(double limit) { return 1e-9 * std::max(1.0, std::fabs(limit)); }

} // namespace

void ShowUserError(const QString& text) {
    platform::MessageBoxes().Show(text, QStringLiteral("User Error"), platform::MsgIcon::Exclamation,
                                  platform::MsgButtons::OK);
}

bool CheckGreaterThanZero(QLineEdit* box, QWidget* hidePanel, QWidget* showPanel) {
    const auto v = ValueOf(box);
    // ValueOf has already shown its message and set the focus, so Fail is not called and the
    // panels stay as they are.
    if (!v) return true;
    if (*v > 0) return false;
    Fail(box, hidePanel, showPanel, Messages::MessageText(Messages::MustBeGreaterThanZero));
    return true;
}

bool CheckLessThan(QLineEdit* box, double limit, QWidget* hidePanel, QWidget* showPanel) {
    const auto v = ValueOf(box);
    if (!v) return true;
    // Compared exactly, without the tolerance of CheckComputed: a value equal to the limit fails.
    if (*v < limit) return false;
    Fail(box, hidePanel, showPanel, WithLimit(Messages::MustBeLessThan, limit));
    return true;
}

bool CheckGreaterThan(QLineEdit* box, double limit, QWidget* hidePanel, QWidget* showPanel) {
    const auto v = ValueOf(box);
    if (!v) return true;
    if (*v > limit) return false;
    Fail(box, hidePanel, showPanel, WithLimit(Messages::MustBeGreaterThan, limit));
    return true;
}

bool CheckAtMost(QLineEdit* box, double limit, QWidget* hidePanel, QWidget* showPanel) {
    const auto v = ValueOf(box);
    if (!v) return true;
    if (!(*v > limit)) return false;
    Fail(box, hidePanel, showPanel, WithLimit(Messages::MustBeAtMost, limit));
    return true;
}

bool CheckAtLeast(QLineEdit* box, double limit, QWidget* hidePanel, QWidget* showPanel) {
    const auto v = ValueOf(box);
    if (!v) return true;
    if (!(*v < limit)) return false;
    Fail(box, hidePanel, showPanel, WithLimit(Messages::MustBeAtLeast, limit));
    return true;
}

bool CheckNotEqual(QLineEdit* box, double limit, QWidget* hidePanel, QWidget* showPanel) {
    const auto v = ValueOf(box);
    if (!v) return true;
    if (*v != limit) return false;
    Fail(box, hidePanel, showPanel, WithLimit(Messages::CannotBeEqualTo, limit));
    return true;
}

bool CheckThicknessMinimum(QLineEdit* box, double minimum, QWidget* hidePanel, QWidget* showPanel) {
    const auto v = ValueOf(box);
    if (!v) return true;
    if (!(*v < minimum)) return false;
    Fail(box, hidePanel, showPanel, Messages::MessageText(Messages::MustAllowForThickness));
    return true;
}

bool CheckThicknessAllowance(QLineEdit* box, double dimension, double allowance, QWidget* hidePanel,
                             QWidget* showPanel) {
    // Equal values pass: an allowance of 5 fits a dimension of 5, one of 5.1 does not.
    if (!(allowance > dimension)) return false;
    Fail(box, hidePanel, showPanel, Messages::MessageText(Messages::MustAllowForThickness));
    return true;
}

bool CheckValueOrder(QLineEdit* box, double first, double second, QWidget* hidePanel, QWidget* showPanel) {
    if (!(second < first)) return false;
    Fail(box, hidePanel, showPanel, std::nullopt);
    return true;
}

bool CheckWholeNumber(QLineEdit* box, QWidget* hidePanel, QWidget* showPanel) {
    const auto v = ValueOf(box);
    if (!v) return true;
    // A whole number equals its own floor: 4 leaves 0, while 4.5 leaves 0.5, and so does -2.5,
    // whose floor is -3.
    if (*v - std::floor(*v) == 0) return false;
    Fail(box, hidePanel, showPanel, Messages::MessageText(Messages::MustBeWholeNumber));
    return true;
}

bool MeetsComputed(Bound bound, double value, double limit) {
    // The tolerance tightens the strict bounds and widens the inclusive ones. For a limit of 200
    // it is 2e-7, so 199.9999999 fails Less, whose edge is 199.9999998, and 200.0000001 still
    // passes AtMost.
    const double tolerance = Tolerance(limit);
    switch (bound) {
    case Bound::Less: return value < limit - tolerance;
    case Bound::Greater: return value > limit + tolerance;
    case Bound::AtMost: return value <= limit + tolerance;
    case Bound::AtLeast: return value >= limit - tolerance;
    }
    return false;
}

double ShownComputedLimit(Bound bound, double limit, int decimals) {
    // Handed back unrounded, so that CheckFinite in WithLimit still meets the overflow.
    if (!std::isfinite(limit)) return limit;
    // A limit within half the tolerance of a step is that step, so that the rounding of its
    // working neither moves it a step outwards nor takes it past the tolerance.
    const double scale = std::pow(10.0, std::clamp(decimals, 0, 15));
    // From 2^52 upwards a double has no fraction bits, so rounding to a step could change nothing.
    if (std::fabs(limit) * scale >= 0x1p52) return limit; // no digits left to round at that precision
    const double slack = Tolerance(limit) / 2;
    const bool up = bound == Bound::Greater || bound == Bound::AtLeast;
    // At 2 decimals a limit of 12.341 shows as 12.35 for a lower bound (ceil of 1234.1) and as
    // 12.34 for an upper one. A lower bound of 12.3400000000001 still shows as 12.34, because the
    // slack removes the rounding error before ceil sees it.
    const double steps = up ? std::ceil((limit - slack) * scale) : std::floor((limit + slack) * scale);
    const double shown = steps / scale;
    // A lower bound of -0.001 at 2 decimals gives ceil(-0.1), which is -0.0 and compares equal to
    // 0.0.
    return shown == 0.0 ? 0.0 : shown; // no negative zero
}

bool CheckComputed(Bound bound, QLineEdit* box, double limit, QWidget* hidePanel, QWidget* showPanel) {
    const auto v = ValueOf(box);
    if (!v) return true;
    if (MeetsComputed(bound, *v, limit)) return false;
    int16_t message = Messages::MustBeAtLeast;
    switch (bound) {
    case Bound::Less: message = Messages::MustBeLessThan; break;
    case Bound::Greater: message = Messages::MustBeGreaterThan; break;
    case Bound::AtMost: message = Messages::MustBeAtMost; break;
    case Bound::AtLeast: message = Messages::MustBeAtLeast; break;
    }
    // The value was judged against the full limit; only the message gets the rounded one.
    // WithLimit formats with the same Decimals, so it does not undo the outward rounding.
    Fail(box, hidePanel, showPanel, WithLimit(message, ShownComputedLimit(bound, limit, GlobalOptions().Decimals)));
    return true;
}

} // namespace ErrorModule
