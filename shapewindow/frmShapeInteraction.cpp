// The drawing commands and the mouse of the graphic window. A mode command only marks its
// mode pending (the window's flags) and sets the graphic window's tool tip; the mouse events
// hand the flags to the mouse modes of the display, which draw the rubber band and act at the
// release.
#include "shapewindow/frmShape.h"

#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "display/CDimensions.h"
#include "display/CLabels.h"
#include "display/CObjectDisplay.h"
#include "display/CViewPoint.h"
#include "display/DisplayProcesses.h"
#include "display/MouseModes.h"
#include "platform/MessageBoxService.h"
#include "shapewindow/ShapeWindowProcedures.h"
#include "shapewindow/frmDimensionOptions.h"
#include "shapewindow/frmLabelDialog.h"
#include "shell/services/ErrorModule.h"
#include "shell/services/Messages.h"

namespace {
// The window's fields as the mouse modes work on them.
struct ModeState {
    // Display and ViewList are dereferenced here, so both must exist before a ModeState is built.
    explicit ModeState(frmShape& w)
        : graphic(*w.pboxGraphicWindow),
          context{graphic,           *w.Display,        *w.ViewList, w.DimensionList, w.NearestPoint1,
                  w.NearestPoint2,   w.AnchorX,         w.AnchorY,   w.LastX,         w.LastY} {}
    // Declared before context because members are initialised in declaration order and context is
    // built from graphic.
    MouseEvents::PictureBoxWindow graphic;
    MouseEvents::MouseContext context;
};

// The graphic window's KeyPress: only keys that type a character (Enter, Esc and Backspace
// among them), as a key press of the original; arrows, function keys and modifiers do not.
class GraphicWindowKeys : public QObject {
public:
    GraphicWindowKeys(frmShape& window, QObject* parent) : QObject(parent), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            if (!text.isEmpty()) {
                // Returning true ends the event here, so the widget's own key handling does not
                // see a typed key; keys without text go on through the base class.
                window_.pboxGraphicWindow_KeyPress(text.at(0).unicode());
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    frmShape& window_;
};
} // namespace

// To be run once per window: a second call would install another key filter and double every
// connection.
void frmShape::ConnectGraphicWindow() {
    // The graphic window takes the focus when clicked, so that a key can cancel a mode.
    pboxGraphicWindow->setFocusPolicy(Qt::ClickFocus);
    // The graphic window is the filter's parent and deletes it.
    pboxGraphicWindow->installEventFilter(new GraphicWindowKeys(*this, pboxGraphicWindow));
    connect(pboxGraphicWindow, &platform::PictureBoxWidget::MouseDown, this, &frmShape::pboxGraphicWindow_MouseDown);
    connect(pboxGraphicWindow, &platform::PictureBoxWidget::MouseMove, this, &frmShape::pboxGraphicWindow_MouseMove);
    connect(pboxGraphicWindow, &platform::PictureBoxWidget::MouseUp, this, &frmShape::pboxGraphicWindow_MouseUp);
    // The first resize sets the flag and queues one redraw; those that arrive while the flag is
    // set return at once, so ten in a row cost one redraw. The queued call runs from the event
    // loop, after the resize event has been handled.
    connect(pboxGraphicWindow, &platform::PictureBoxWidget::Resized, this, [this] {
        if (std::exchange(resizeRedrawPending_, true)) return;
        QMetaObject::invokeMethod(this, [this] { RedrawAfterResize(); }, Qt::QueuedConnection);
    });
}

// The object is kept while the flags stay equal, so the press, drags and release of one gesture
// reach the same one. A changed flag replaces it along with whatever it held, so the returned
// reference must not be kept past a change of mode.
MouseEvents::PendingModes& frmShape::PendingMouseModes() {
    MouseEvents::ModeFlags flags;
    flags.RemoveDimensionMode = RemoveDimensionMode;
    flags.PanMode = PanMode;
    flags.ZoomWindowMode = ZoomWindowMode;
    flags.RotateMode = RotateMode;
    flags.PlaceLabelMode = PlaceLabelMode;
    flags.MeasureMode = MeasureMode;
    flags.AddDimensionType = AddDimensionType;
    // The flags are the window's; the modes follow them whenever they change.
    if (!pendingModes_ || !(pendingModes_->Flags() == flags)) pendingModes_ = std::make_unique<MouseEvents::PendingModes>(flags);
    return *pendingModes_;
}

void frmShape::ClearModes() { GlobalProcesses::ResetInteractionModes(*this); }

// Both callers run this before they redraw, so that the drawing does not start with the settings
// of a rubber band.
void frmShape::RestoreDrawMode() {
    pboxGraphicWindow->Device().SetDrawMode(static_cast<platform::DrawMode>(SavedDrawMode));
    pboxGraphicWindow->Device().SetDrawStyle(static_cast<platform::PenStyle>(SavedDrawStyle));
}

// ---------------------------------------------------------------------------------------
// Commands

void frmShape::DimensionOptionsDialog() {
    CommandScope command(*this);
    if (!ModelReady) {
        ErrorModule::ShowUserError(Messages::MessageText(Messages::CannotNow));
        return;
    }
    if (!GlobalProcesses::RequirePatternView(ViewList.get())) return;
    FormSettings::ShowDimensionOptions(*Display, DiagonalsAllowed, this);
    // Redrawn however the dialog was left; its outcome is not looked at.
    RefreshDisplay();
}

void frmShape::RotatePattern() {
    CommandScope command(*this);
    // Comes before the checks, so even a refused command ends the mode that was pending.
    ClearModes();
    if (!ModelReady) {
        ErrorModule::ShowUserError(Messages::MessageText(Messages::CannotNow));
        return;
    }
    if (!GlobalProcesses::IsPatternView(ViewList.get())) {
        ErrorModule::ShowUserError(Messages::MessageText(Messages::PatternViewOnly));
        return;
    }
    RotateMode = true;
    pboxGraphicWindow->setToolTip(Messages::MessageText(Messages::PressAtRotationPoints));
}

void frmShape::PlaceLabel() {
    CommandScope command(*this);
    frmLabelDialog dialog(this);
    ClearModes();
    if (!ModelReady || !LabelList) {
        ErrorModule::ShowUserError(Messages::MessageText(Messages::CannotNow));
        return;
    }
    // Set before the dialog runs and taken back below unless a placement is really to follow.
    PlaceLabelMode = true;
    FormSettings::ShowLabelDialog(dialog, *LabelList, Display->LabelPoint, LabelDialogUsed);
    // Any status but OK leaves the comments and LabelDialogUsed as they were.
    if (dialog.lblStatus->text() != QStringLiteral("OK")) {
        PlaceLabelMode = false;
        return;
    }
    LabelDialogUsed = true;
    Comment1 = dialog.txtLabelItem[0]->text();
    Comment2 = dialog.txtLabelItem[1]->text();
    // Items count from 1. With a single label only Comment1 is copied into the list; Comment2 is
    // still kept in the window.
    if (LabelList->Count() >= 1) LabelList->Item(1)->LabelString = Comment1;
    if (LabelList->Count() >= 2) LabelList->Item(2)->LabelString = Comment2;
    if (dialog.chkDisplayLabel->isChecked()) {
        // The next release in the graphic window places the label.
        pboxGraphicWindow->setToolTip(Messages::MessageText(Messages::PositionLabel));
    } else {
        // With no label wanted, the stored point goes and the mode ends, so the next release
        // places nothing; the redraw takes the label off the drawing.
        Display->LabelPoint.reset();
        PlaceLabelMode = false;
        RefreshDisplay();
    }
}

// Does not call ClearModes, so a mode chosen earlier stays pending across the change of view.
void frmShape::ZoomPrevious() {
    CommandScope command(*this);
    DisplayProcesses::PreviousView(*ViewList);
    RefreshDisplay();
}

void frmShape::ZoomX(double factor) {
    CommandScope command(*this);
    ClearModes();
    // Without a model or a view there is nothing to scale, and the command ends without a message.
    if (!ModelReady || ViewList->Count() == 0) return;
    DisplayProcesses::ZoomView(factor, *ViewList);
    RefreshDisplay();
}

void frmShape::ZoomWindow() {
    CommandScope command(*this);
    ClearModes();
    if (!ModelReady || ViewList->Count() == 0) return;
    // The mode becomes pending only if the limits allow a further zoom; the view itself does not
    // change yet.
    ZoomWindowMode = DisplayProcesses::ZoomWithinLimits(*ViewList);
}

void frmShape::PanView() {
    CommandScope command(*this);
    ClearModes();
    // Needs no check of the model: the mouse handlers return early while there is no view.
    PanMode = true;
    pboxGraphicWindow->setToolTip(Messages::MessageText(Messages::PressAtTwoPoints));
}

void frmShape::MeasureDistance() {
    CommandScope command(*this);
    ClearModes();
    if (!ModelReady) {
        ErrorModule::ShowUserError(Messages::MessageText(Messages::CannotNow));
        return;
    }
    MeasureMode = true;
    pboxGraphicWindow->setToolTip(Messages::MessageText(Messages::PressAtTwoPoints));
}

void frmShape::AddDimension(int16_t dimensionType) {
    CommandScope command(*this);
    ClearModes();
    if (!ModelReady) {
        ErrorModule::ShowUserError(Messages::MessageText(Messages::CannotNow));
        return;
    }
    const int16_t type = GlobalProcesses::RequirePatternViewFlag(ViewList.get(), dimensionType);
    // A result of 0 or less sets no type, and AddDimensionType keeps what ClearModes left in it.
    if (type > 0) AddDimensionType = type;
    pboxGraphicWindow->setToolTip(Messages::MessageText(Messages::PressAtTwoPoints));
}

void frmShape::RemoveDimension() {
    CommandScope command(*this);
    ClearModes();
    pboxGraphicWindow->setCursor(Qt::ArrowCursor);
    pboxGraphicWindow->setToolTip(Messages::MessageText(Messages::SelectDimensionForRemoval));
    // Lasts for one release: MouseUp drops this flag whether or not a dimension was hit.
    RemoveDimensionMode = true;
}

void frmShape::RemoveAllDimensions() {
    CommandScope command(*this);
    ClearModes();
    // A new list replaces the old one rather than emptying it, so another holder of the shared
    // pointer keeps its dimensions. Each mouse event builds its context from the current list.
    DimensionList = std::make_shared<CDimensions>();
    RefreshDisplay();
}

// ---------------------------------------------------------------------------------------
// The graphic window's events

void frmShape::pboxGraphicWindow_KeyPress(int) {
    // The character is not looked at: any key that types one cancels.
    CommandScope command(*this);
    if (Display && ViewList) {
        ModeState state(*this);
        // Must run before ClearModes. Once the flags have changed, PendingMouseModes would build a
        // new object that knows nothing of the gesture to be cancelled.
        PendingMouseModes().Cancel(state.context);
    }
    ClearModes();
    RestoreDrawMode();
    RefreshDisplay();
}

void frmShape::pboxGraphicWindow_MouseDown(int button, int, float x, float y) {
    if (!ViewList || ViewList->Count() == 0) return;
    if (button == 1) {
        MouseIsDown = true;
        ModeState state(*this);
        PendingMouseModes().Press(state.context, x, y);
    } else if (button == 2) {
        ShowViewMenu();
    }
}

void frmShape::pboxGraphicWindow_MouseMove(int button, int, float x, float y) {
    // Here button is a mask of the buttons held: 3, left and right together, still drags, while 2
    // does not. MouseDown and MouseUp compare it with a single button instead.
    if (!(button & 1) || !MouseIsDown || !ViewList || ViewList->Count() == 0) return;
    ModeState state(*this);
    PendingMouseModes().Drag(state.context, x, y);
}

void frmShape::pboxGraphicWindow_MouseUp(int button, int, float x, float y) {
    if (!ViewList || ViewList->Count() == 0) return;
    CommandScope command(*this);
    bool redraw = false;
    {
        // The inner block ends the mode state before the draw mode is restored and the window
        // redrawn.
        ModeState state(*this);
        // Only the left button drags; another button's release would repeat the last drag.
        if (button == 1) redraw = PendingMouseModes().Release(state.context, button, x, y);
    }
    // Cleared only after Release, which needs the flag to reach the object that saw the press. The
    // other mode flags are not touched here.
    RemoveDimensionMode = false;
    RestoreDrawMode();
    // The mode's answer decides, so a release that changed nothing costs no redraw.
    if (redraw) RefreshDisplay();
}

void frmShape::ShowViewMenu() {
    // The main window's View menu, when the window stands in one.
    if (QWidget* top = window(); top && top != this) {
        // A main window without this menu falls through to the window's own one below.
        if (auto* menu = top->findChild<QMenu*>(QStringLiteral("mnuView"))) {
            menu->popup(QCursor::pos());
            return;
        }
    }
    // On its own: the same drawing commands.
    if (!viewMenu_) {
        // Built at first use and kept. The window is its parent, so the menu and its actions,
        // which capture this, do not outlive it.
        viewMenu_ = new QMenu(this);
        viewMenu_->setObjectName(QStringLiteral("mnuViewPopup"));
        viewMenu_->addAction(QStringLiteral("Redraw"), this, [this] { Redraw(); });
        viewMenu_->addAction(QStringLiteral("Pan"), this, [this] { PanView(); });
        viewMenu_->addAction(QStringLiteral("Zoom Window"), this, [this] { ZoomWindow(); });
        // 1 / 0.9 is about 1.111, the inverse of the 0.9 below, so one zoom in and one zoom out
        // multiply to 1.
        viewMenu_->addAction(QStringLiteral("Zoom In"), this, [this] { ZoomX(1 / 0.9); });
        viewMenu_->addAction(QStringLiteral("Zoom  Out"), this, [this] { ZoomX(0.9); });
        viewMenu_->addAction(QStringLiteral("Zoom Extents"), this, [this] { ZoomExtents(); });
        viewMenu_->addAction(QStringLiteral("Zoom Previous"), this, [this] { ZoomPrevious(); });
    }
    // Returns at once while the menu is still open, which is why the menu is a member and not a
    // local.
    viewMenu_->popup(QCursor::pos());
}
