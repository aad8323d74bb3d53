#include "shapewindow/ShapeWindowProcedures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>
#include <vector>

#include "display/CLabels.h"
#include "display/CObjectDisplay.h"
#include "display/CViewPoint.h"
#include "geometry/MathModule.h"
#include "platform/MessageBoxService.h"
#include "platform/Numbers.h"
#include "platform/Units.h"
#include "platform/WidgetFit.h"
#include "shapewindow/frmShape.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/FormSettings.h"
#include "shell/services/MainWindowLink.h"
#include "shell/services/Messages.h"
#include "shell/services/Options.h"

namespace {
int Tw(const QWidget& w, double twips) { return platform::Twips(&w, twips); }

// Only the parameter boxes take the Tab key, in index order.
void SetTabStops(frmShape& window) {
    for (QWidget* child : window.findChildren<QWidget*>())
        if (child->focusPolicy() & Qt::TabFocus) child->setFocusPolicy(Qt::ClickFocus);
    QWidget* previous = nullptr;
    for (QLineEdit* box : window.txtParameter) {
        if (!box) continue;
        box->setFocusPolicy(Qt::StrongFocus);
        if (previous) QWidget::setTabOrder(previous, box);
        previous = box;
    }
}

// The tool frame under the panels.
void PlaceToolFrame(frmShape& window) {
    window.fraControls->setTitle(Messages::MessageText(Messages::EmptyCaption));
    const QWidget* first = window.Picture1.empty() ? nullptr : window.Picture1.front();
    const int panelTop = Tw(window, 165), panelHeight = Tw(window, ShapeDesignSize::Panel);
    window.fraControls->setGeometry(first ? first->x() : Tw(window, 120), panelTop + panelHeight + Tw(window, 50),
                                    Tw(window, ShapeDesignSize::Panel), Tw(window, 1850));
}

// The pattern frame under the tool frame: the pattern-view button at its top right, the
// frame's option buttons and the design's note, the frame as tall as they need.
void LayoutPatternFrame(frmShape& window) {
    QGroupBox& frame = *window.fraControls2;
    frame.setTitle(Messages::MessageText(Messages::CreateOrUpdatePattern));
    frame.setGeometry(window.fraControls->x(), window.fraControls->y() + window.fraControls->height() + Tw(window, 50),
                      window.fraControls->width(), Tw(window, 1000));
    QPushButton& patternButton = *window.btnView[9];
    patternButton.setFixedSize(Tw(window, 550), Tw(window, 550));
    // Below the frame's caption where this platform's caption is taller than designed.
    const int captionBottom = platform::CaptionBottom(frame);
    patternButton.move(frame.width() - (Tw(window, 550) + Tw(window, 100)), std::max(Tw(window, 200), captionBottom));

    // Option buttons keep their designed place where their text fits beside the pattern
    // button; one that runs under it, or past the frame, goes below it, and the frame grows to
    // hold them.
    const QRect button = patternButton.geometry();
    int below = button.bottom() + Tw(window, 60);
    int bottom = frame.height();
    for (QAbstractButton* option : frame.findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        if (option == &patternButton) continue;
        // A text wider than the frame breaks at a space onto a second line, the first line as
        // long as fits.
        const int room = frame.width() - option->x() - Tw(window, 60);
        const QString text = option->text();
        for (qsizetype at = text.lastIndexOf(' '); option->sizeHint().width() > room && at > 0;
             at = text.lastIndexOf(' ', at - 1)) {
            QString wrapped = text;
            wrapped[at] = '\n';
            option->setText(wrapped);
        }
        option->adjustSize();
        QRect place = option->geometry();
        if (place.intersects(button) || place.right() >= frame.width()) {
            place.moveTop(std::max(place.top(), below));
            option->move(place.topLeft());
        }
        below = std::max(below, place.bottom() + Tw(window, 60));
        bottom = std::max(bottom, place.bottom() + Tw(window, 120));
    }
    frame.resize(frame.width(), bottom);

    if (!window.Text1) return;
    // Under the pattern-view button and any option buttons, across the frame, which grows to
    // show the whole note: beside the button a designed panel's width leaves no room for its
    // lines.
    QPlainTextEdit& note = *window.Text1;
    const int margin = Tw(window, 60);
    const int top = below;
    const int width = frame.width() - 2 * margin;
    note.setGeometry(margin, top, width, Tw(window, 600));
    const int inner = int(std::ceil(note.document()->documentMargin()));
    const QRect text = note.fontMetrics().boundingRect(QRect(0, 0, width - 2 * inner - 2, 100000), Qt::TextWordWrap,
                                                       note.toPlainText());
    const int height = text.height() + 2 * inner + note.fontMetrics().lineSpacing() / 2;
    note.setFixedHeight(height);
    frame.resize(frame.width(), top + height + margin);
}

// The text size in its frame in the tool frame, from the global options.
void LayoutTextSize(frmShape& window) {
    window.lblTextSize->setText("Text size: ");
    window.lblTextSize->adjustSize();
    window.lblTextSize->move(Tw(window, 100), Tw(window, 250));
    // The box stands after the label's text, not over it; the frame grows to the left for it.
    const int boxLeft = std::max(Tw(window, 840), window.lblTextSize->geometry().right() + 4);
    window.txtTextSize->move(boxLeft, Tw(window, 200));
    const int frameWidth = std::max(window.Frame1->width(), window.txtTextSize->geometry().right() + Tw(window, 60));
    const int room = window.fraControls->width() - Tw(window, 45);
    window.Frame1->setGeometry(std::min(window.Frame1->x(), room - frameWidth), window.Frame1->y(), frameWidth,
                               window.Frame1->height());

    const QSignalBlocker quiet(window.txtTextSize);
    window.txtTextSize->setText(platform::Numbers::FormatGeneral(GlobalOptions().DisplayTextSize));
}
} // namespace

namespace FormSettings {

void PlaceParameterPicture(frmShape& window, QWidget* panel) {
    panel->setFixedSize(Tw(window, ShapeDesignSize::Panel), Tw(window, ShapeDesignSize::Panel));
    panel->move(Tw(window, 120), Tw(window, 165));
    panel->hide();
}

void LayoutShapeWindow(frmShape& window) {
    // The window state belongs to the window's frame in the workspace; a window not yet
    // placed there (still loading) has none.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
        COptions& options = GlobalOptions();
        if (options.WindowState == -1) {
            options.WindowState = 2;
            frame->showMaximized();
        } else {
            options.WindowState = frame->isMaximized() ? 2 : frame->isMinimized() ? 1 : 0;
        }
    }
    // A minimised or tiny window has no room: nothing to lay out.
    const int w = window.width() - Tw(window, 3300);
    const int h = window.height() - Tw(window, 150);
    if (w <= 0 || h <= 0) return;
    window.pboxGraphicWindow->setGeometry(Tw(window, 3000), Tw(window, 100), w, h);
    window.pboxGraphicWindow->setCursor(Qt::CrossCursor);
    window.fraControls1->setGeometry(0, -Tw(window, 50), Tw(window, 3000), Tw(window, 7000));
}

int16_t StepDevelopmentType(frmShape& window, int16_t buttonIndex, int16_t& variant) {
    for (QWidget* more : window.pboxMore) more->hide();
    const int16_t n = static_cast<int16_t>(window.TypeCount() - 1);
    int16_t step = 0;
    if (buttonIndex != 0) {
        if (variant > 0) step = -1;
    } else if (variant < n) {
        step = 1;
    }
    if (step != 0) {
        QWidget* current = window.Picture1.at(static_cast<size_t>(variant));
        current->hide();
        current->setEnabled(false);
        variant = static_cast<int16_t>(variant + step);
        QWidget* next = window.Picture1.at(static_cast<size_t>(variant));
        next->show();
        next->setEnabled(true);
    }
    window.lblDtype->setText(QString("Type %1").arg(variant + 1));
    window.btnPoint[0]->setEnabled(variant == 0 || variant != n);
    window.btnPoint[1]->setEnabled(variant != 0);
    return variant;
}

void PlaceInWorkspace(frmShape& window) {
    auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    if (!frame) return;
    LayoutShapeWindow(window);
    if (!frame->isMaximized()) {
        frame->move(0, 0);
        const QSize client = MainWindowCalls::ClientSize();
        if (client.isValid() && !client.isEmpty()) frame->resize(client);
    }
}

int16_t InitialiseShapeWindow(frmShape& window, int16_t variant) {
    window.setWindowIcon(MainWindowCalls::Icon());
    LayoutShapeWindow(window);
    for (QWidget* panel : window.Picture1) PlaceParameterPicture(window, panel);
    for (QWidget* panel : window.pboxMore) PlaceParameterPicture(window, panel);
    SetTabStops(window);

    window.lblDtype->setText(QString("Type %1").arg(variant + 1));
    if (variant >= 0 && variant < window.TypeCount()) {
        window.Picture1[static_cast<size_t>(variant)]->show();
        window.Picture1[static_cast<size_t>(variant)]->setEnabled(true);
    }
    window.pboxGraphicWindow->Device().SetBackColor(GlobalOptions().DisplayBackColor);
    window.pboxGraphicWindow->Device().Clear();

    PlaceToolFrame(window);
    LayoutPatternFrame(window);
    LayoutTextSize(window);

    MainWindowCalls::EnableItemMenus();
    window.PatternSettings->Form = &window;
    window.PatternSettings->UpdateSettings();
    MainWindowCalls::SetStatusText(window.PatternSettings->StatusString());

    const int n = window.TypeCount() - 1;
    if (variant == 0) window.btnPoint[1]->setEnabled(false);
    if (variant == n) window.btnPoint[0]->setEnabled(false);
    return variant;
}

} // namespace FormSettings

namespace GlobalProcesses {

bool ValidateParameterEntries(frmShape& window) {
    for (QLineEdit* box : window.txtParameter)
        if (box && !FormSettings::ValidateNumericEntry(box)) return false;
    return FormSettings::ValidateNumericEntry(window.txtTextSize);
}

void SetTextColour(QLineEdit* box, const QColor& colour) {
    // Setting a palette resolves it against the parents' even when nothing changes: a box whose
    // own palette already writes in the colour in every group is left as it is.
    const QPalette& current = box->palette();
    const QBrush brush(colour);
    bool already = box->testAttribute(Qt::WA_SetPalette);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        already = already && current.isBrushSet(g, QPalette::Text) && current.brush(g, QPalette::Text) == brush;
    if (already) return;
    QPalette pal = current;
    pal.setColor(QPalette::Text, colour);
    box->setPalette(pal);
}

void CheckTyping(QLineEdit* box) {
    FormSettings::CheckNumericTyping(box);
    SetTextColour(box, Qt::red);
}

void ResetParameterColours(frmShape& window) {
    for (QLineEdit* box : window.txtParameter)
        if (box) SetTextColour(box, Qt::black);
    SetTextColour(window.txtTextSize, Qt::black);
}

void AddLabelLine(const QString& text, CLabels& labels) {
    CLabel label;
    label.LabelString = text;
    labels.Add(label);
}

void ResetInteractionModes(frmShape& window) {
    window.MouseIsDown = false;
    window.PanMode = false;
    window.ZoomWindowMode = false;
    window.RemoveDimensionMode = false;
    window.RotateMode = false;
    window.PlaceLabelMode = false;
    window.MeasureMode = false;
    window.AddDimensionType = 0;
    window.pboxGraphicWindow->setToolTip(QString());
}

bool IsPatternView(const CViewList* views) {
    if (!views || views->Count() == 0) return false;
    return views->Item(views->Count())->Patternview;
}

bool RequirePatternView(const CViewList* views) {
    if (IsPatternView(views)) return true;
    platform::MessageBoxes().Show(Messages::MessageText(Messages::PatternViewOnly));
    return false;
}

int16_t RequirePatternViewFlag(const CViewList* views, int16_t dimensionType) {
    return RequirePatternView(views) ? dimensionType : int16_t(0);
}

bool DisplayShape(frmShape& window, DrawScope scope) {
    // The hourglass for the whole draw, whatever happens inside it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;

    window.pboxGraphicWindow->Device().SetBackColor(GlobalOptions().DisplayBackColor);
    CShapeModel& model = *window.Model;
    const CPatternSettings& settings = *window.PatternSettings;
    model.JoinAngle = MathModule::DegToRad(settings.JoinAngle);
    model.segs = settings.segs;
    model.HalfPattern = settings.HalfPattern;
    model.JoinType = settings.JoinType;
    model.LapSize = settings.LapSize;
    model.Miscellaneous = window.Miscellaneous;

    CObjectDisplay& display = *window.Display;
    display.TextSize = static_cast<float>(platform::Numbers::ToDouble(window.txtTextSize->text()).value_or(0.0));
    display.Decimals = GlobalOptions().Decimals;
    display.Multiple = window.Multiple;
    display.DisplayDevice = &window.pboxGraphicWindow->Device();
    display.PatternSettings = window.PatternSettings;
    display.FormName = &window;
    display.NewObject = window.Model;
    display.DimensionList = window.DimensionList;
    display.LabelList = window.LabelList;
    display.ViewList = window.ViewList;
    const bool drawn = display.DisplayObject(scope);

    // Once a shape has been shown its variant is fixed, whether or not this draw succeeded.
    window.btnPoint[0]->setEnabled(false);
    window.btnPoint[1]->setEnabled(false);
    return drawn;
}

} // namespace GlobalProcesses
