#include "shapewindow/ShapeWindowBuild.h"

#include <QLineEdit>

#include "display/CLabels.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "shapewindow/ShapeWindowProcedures.h"
#include "shapewindow/frmShape.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/ErrorModule.h"
#include "shell/services/Messages.h"

bool ShapeBuild::Begin() {
    w_.ModelReady = false;
    if (!GlobalProcesses::ValidateParameterEntries(w_)) return false;
    w_.LabelList = std::make_shared<CLabels>();
    w_.AddLabelLine(w_.Comment1);
    w_.AddLabelLine(w_.Comment2);
    return true;
}

CThickCompensator ShapeBuild::Compensator(int16_t shapetype) const {
    CThickCompensator tc;
    tc.Thickness = w_.PatternSettings->Thickness;
    tc.Position = w_.PatternSettings->InOutMean;
    tc.Shapetype = shapetype;
    return tc;
}

QLineEdit* ShapeBuild::Box(int k) const { return w_.txtParameter.at(static_cast<size_t>(k)); }

double ShapeBuild::Value(int k) const {
    const auto v = platform::Numbers::ToDouble(Box(k)->text());
    if (!v) throw std::invalid_argument("parameter box holds no number");
    return *v;
}

void ShapeBuild::Panels(int k, QWidget*& hide, QWidget*& show) const {
    hide = show = nullptr;
    QWidget* panel = Box(k)->parentWidget();
    for (size_t i = 0; i < w_.Picture1.size(); ++i) {
        QWidget* more = i < w_.pboxMore.size() ? w_.pboxMore[i] : nullptr;
        if (panel == w_.Picture1[i]) { hide = more; show = panel; }
        else if (panel == more) { hide = w_.Picture1[i]; show = more; }
    }
}

bool ShapeBuild::Positive(int k) const {
    QWidget *h, *s;
    Panels(k, h, s);
    return ErrorModule::CheckGreaterThanZero(Box(k), h, s);
}
bool ShapeBuild::Less(int k, double limit) const {
    QWidget *h, *s;
    Panels(k, h, s);
    return ErrorModule::CheckLessThan(Box(k), limit, h, s);
}
bool ShapeBuild::Greater(int k, double limit) const {
    QWidget *h, *s;
    Panels(k, h, s);
    return ErrorModule::CheckGreaterThan(Box(k), limit, h, s);
}
bool ShapeBuild::AtMost(int k, double limit) const {
    QWidget *h, *s;
    Panels(k, h, s);
    return ErrorModule::CheckAtMost(Box(k), limit, h, s);
}
bool ShapeBuild::AtLeast(int k, double limit) const {
    QWidget *h, *s;
    Panels(k, h, s);
    return ErrorModule::CheckAtLeast(Box(k), limit, h, s);
}
bool ShapeBuild::Thickness(int k, double dimension, double allowance) const {
    QWidget *h, *s;
    Panels(k, h, s);
    return ErrorModule::CheckThicknessAllowance(Box(k), dimension, allowance, h, s);
}

void ShapeBuild::Line(const QString& caption, int k) const { w_.AddLabelLine(caption + Box(k)->text()); }
void ShapeBuild::Text(const QString& line) const { w_.AddLabelLine(line); }

void ShapeBuild::ThicknessAndCategoryLines() const {
    ThicknessLine();
    CategoryLine();
}

void ShapeBuild::ThicknessLine() const {
    w_.AddLabelLine(Messages::MessageText(22) + platform::Numbers::FormatGeneral(w_.PatternSettings->Thickness));
}

void ShapeBuild::CategoryLine() const {
    w_.AddLabelLine(w_.Category + "  " + Messages::MessageText(w_.PatternSettings->HalfPattern ? 20 : 21) + "  " +
                    platform::TodayShortDate());
}

void ShapeBuild::Finish() const {
    w_.ModelReady = true;
    w_.ParametersDirty = false;
    GlobalProcesses::ResetParameterColours(w_);
}
