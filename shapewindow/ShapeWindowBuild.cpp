/*
 * Gives a variant's build step its tools: reading parameter boxes, checking them, refusing bad
 * input and writing label lines. A build starts with Begin, which marks the model as not ready,
 * and closes with Finish, which marks it ready. A refusal shows its message and throws Refused, so
 * the statements after a failed check do not run and the model stays not ready. Numbers that
 * cannot be read raise a GeometryError instead, and a box index the window lacks raises a
 * ShapeDesignError.
 */
#include "shapewindow/ShapeWindowBuild.h"

#include <QLineEdit>

#include <string>

#include "display/CLabels.h"
#include "display/CViewPoint.h"
#include "geometry/GeometryError.h"
#include "platform/MessageBoxService.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "shapewindow/ShapeWindowProcedures.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/ErrorModule.h"
#include "shell/services/Messages.h"

bool ShapeBuild::Begin() {
    // Cleared before the entries are validated, so even a build that stops right here leaves no
    // earlier model marked as ready.
    w_.ModelReady = false;
    if (!GlobalProcesses::ValidateParameterEntries(w_)) return false;
    // A fresh list for each build, or lines from the previous one would stay on the label. The two
    // comments go in first and so head it.
    w_.LabelList = std::make_shared<CLabels>();
    w_.AddLabelLine(w_.Comment1);
    w_.AddLabelLine(w_.Comment2);
    return true;
}

CPatternSettings& ShapeBuild::Settings() const { return *w_.PatternSettings; }

CThickCompensator ShapeBuild::Compensator(int16_t shapetype) const {
    return Compensator(shapetype, Settings().Thickness);
}

CThickCompensator ShapeBuild::Compensator(int16_t shapetype, double thickness) const {
    CThickCompensator tc;
    tc.Thickness = thickness;
    tc.Position = Settings().InOutMean;
    tc.Shapetype = shapetype;
    return tc;
}

// The box holds a full distance across, which is halved before compensation: an entry of 100
// passes 50 to NewDistance.
double ShapeBuild::Radius(int k) const { return Compensator(1).NewDistance(Value(k) / 2, 0, 0); }

double ShapeBuild::HalfThickness() const { return Settings().Thickness / 2; }

QLineEdit* ShapeBuild::Box(int k) const {
    // Negative indexes are tested before the cast to size_t, which would turn them into huge
    // positions.
    if (k < 0 || k >= int(w_.txtParameter.size()))
        throw ShapeDesignError("The build of \"" + w_.KindDesign().category.toStdString() + "\" reads box " +
                               std::to_string(k) + ", which the window does not have");
    return w_.txtParameter[static_cast<size_t>(k)];
}

double ShapeBuild::Value(int k) const {
    const auto v = platform::Numbers::ToDouble(Box(k)->text());
    // Tests whether a number was read, not its value: an entry of 0 is returned like any other.
    if (!v) throw geometry::GeometryError(geometry::ErrorKind::InvalidArgument, "parameter box holds no number");
    return *v;
}

// Finds which panel must give way so that box k can be seen. For a box on pboxMore[1], hide
// becomes Picture1[1] and show becomes pboxMore[1]; for a box on a type panel without an overflow
// panel, hide stays null. Only the direct parent is compared, so a box nested deeper leaves both
// null.
void ShapeBuild::Panels(int k, QWidget*& hide, QWidget*& show) const {
    hide = show = nullptr;
    // Box(k) is called before the switchPanels_ test, so a wrong index throws even when panels are
    // not switched.
    QWidget* panel = Box(k)->parentWidget();
    if (!switchPanels_) return;
    for (size_t i = 0; i < w_.Picture1.size(); ++i) {
        QWidget* more = i < w_.pboxMore.size() ? w_.pboxMore[i] : nullptr;
        if (panel == w_.Picture1[i]) { hide = more; show = panel; }
        else if (panel == more) { hide = w_.Picture1[i]; show = more; }
    }
}

bool ShapeBuild::Fails(Check check, int k, double limit) const {
    QWidget *h, *s;
    Panels(k, h, s);
    using namespace ErrorModule;
    switch (check) {
    case Check::Positive: return CheckGreaterThanZero(Box(k), h, s);
    case Check::Less: return CheckLessThan(Box(k), limit, h, s);
    case Check::Greater: return CheckGreaterThan(Box(k), limit, h, s);
    case Check::AtMost: return CheckAtMost(Box(k), limit, h, s);
    case Check::AtLeast: return CheckAtLeast(Box(k), limit, h, s);
    case Check::LessComputed: return CheckComputed(Bound::Less, Box(k), limit, h, s);
    case Check::GreaterComputed: return CheckComputed(Bound::Greater, Box(k), limit, h, s);
    case Check::AtMostComputed: return CheckComputed(Bound::AtMost, Box(k), limit, h, s);
    case Check::AtLeastComputed: return CheckComputed(Bound::AtLeast, Box(k), limit, h, s);
    case Check::NotEqual: return CheckNotEqual(Box(k), limit, h, s);
    case Check::WholeNumber: return CheckWholeNumber(Box(k), h, s);
    }
    // Reached only by a value that no case names, which then counts as passed.
    return false;
}

void ShapeBuild::Thickness(int k, double dimension, double allowance) const {
    QWidget *h, *s;
    Panels(k, h, s);
    RefuseIf(ErrorModule::CheckThicknessAllowance(Box(k), dimension, allowance, h, s));
}

void ShapeBuild::AboveZero(int k, double value) const {
    // Written so that a NaN is refused too, as it compares false with 0. The value may be computed
    // from several boxes; k only names the one that gets the focus.
    if (value > 0) return;
    QWidget *h, *s;
    Panels(k, h, s);
    // The panel is switched before the message, so the user sees the box concerned; the focus
    // follows afterwards, because the message box takes it while open.
    if (h && s) {
        h->hide();
        s->show();
    }
    ErrorModule::ShowUserError(Messages::MessageText(Messages::MustBeGreaterThanZero));
    Box(k)->setFocus(Qt::OtherFocusReason);
    throw Refused{};
}

// Text without a number fails in Value as InvalidArgument; a number outside the range, such as
// 40000, fails here as Overflow.
int16_t ShapeBuild::Int16Value(int k) const {
    const auto v = platform::Numbers::ToInt16(Value(k));
    if (!v) throw geometry::GeometryError(geometry::ErrorKind::Overflow, "the number does not fit a 16-bit whole number");
    return *v;
}

void ShapeBuild::ThicknessMinimum(int k, double minimum) const {
    QWidget *h, *s;
    Panels(k, h, s);
    RefuseIf(ErrorModule::CheckThicknessMinimum(Box(k), minimum, h, s));
}

void ShapeBuild::FoldLinesAtMost(int32_t most) const {
    // The limit itself is allowed: with a limit of 16380, a count of 16380 passes and 16381 is
    // refused.
    if (Settings().segs > most)
        RefusePlain(QStringLiteral("The number of fold lines must be equal to or less than %1").arg(most));
}

void ShapeBuild::Refuse(int message) const {
    ErrorModule::ShowUserError(Messages::MessageText(static_cast<int16_t>(message)));
    throw Refused{};
}

// Unlike the refusals, this returns after the message and the build goes on.
void ShapeBuild::Notice(int message) const {
    platform::MessageBoxes().Show(Messages::MessageText(static_cast<int16_t>(message)));
}

void ShapeBuild::RefusePlain(int message) const { RefusePlain(Messages::MessageText(static_cast<int16_t>(message))); }

void ShapeBuild::RefusePlain(const QString& text) const {
    platform::MessageBoxes().Show(text);
    throw Refused{};
}

// Takes the text as typed, not the number read from it, so an entry of 50.0 is not shortened to 50
// on the label.
void ShapeBuild::Line(const QString& caption, int k) const { w_.AddLabelLine(caption + Box(k)->text()); }
void ShapeBuild::Text(const QString& line) const { w_.AddLabelLine(line); }

void ShapeBuild::ThicknessLine() const {
    w_.AddLabelLine(Messages::MessageText(Messages::ThicknessIs) +
                    platform::Numbers::FormatGeneral(Settings().Thickness));
}

void ShapeBuild::MaterialSideLine() const {
    w_.AddLabelLine(Messages::MessageText(Messages::DimensionsBasedOn) + Settings().PositionString);
}

void ShapeBuild::CategoryLine(bool whole) const {
    // A caller that passes whole gets the full-pattern wording even while the half-pattern setting
    // is on.
    const int16_t pattern = Settings().HalfPattern && !whole ? Messages::HalfPattern : Messages::FullPattern;
    w_.AddLabelLine(w_.Category + "  " + Messages::MessageText(pattern) + "  " + platform::TodayShortDate());
}

// Belongs at the very end of a build: called earlier, it would leave the model marked ready
// although a later check refused it.
void ShapeBuild::Finish() const {
    w_.ModelReady = true;
    w_.ParametersDirty = false;
    GlobalProcesses::ResetParameterColours(w_);
}
