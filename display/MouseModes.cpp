/*
 * Turns the press, drag and release of a mouse button into the actions of the modes that are
 * switched on. PendingModes creates the modes from the flags, hands them the events and keeps
 * track of the rubber band, while MouseContext carries the anchor, the last position and the
 * snapped points from one event to the next. A press sets the anchor and shows the band, a drag
 * moves its free end, and a release wipes it before the modes act. What Release returns tells the
 * caller whether to redraw.
 */
#include "display/MouseModes.h"

#include "display/CMeasure.h"
#include "display/CObjectDisplay.h"
#include "display/DisplayProcesses.h"
#include "display/frmRotate.h"
#include "geometry/MathModule.h"
#include "platform/PictureBoxDevice.h"
#include "shell/services/Options.h"

namespace MouseEvents {

// ---------------------------------------------------------------------------------------
// The picture box as the graphic window

void PictureBoxWindow::BeginRubberBand() {
    // Inverting makes a second identical line restore the pixels under the first. The drag and
    // erase procedures below rely on this, so they need the exact coordinates of the last drawing.
    box_.Device().SetDrawMode(platform::DrawMode::Invert);
    box_.Device().SetDrawStyle(platform::PenStyle::Dotted);
}

void PictureBoxWindow::Line(float x1, float y1, float x2, float y2) { box_.Device().Line(x1, y1, x2, y2); }
void PictureBoxWindow::Box(float x1, float y1, float x2, float y2) { box_.Device().Box(x1, y1, x2, y2); }
void PictureBoxWindow::SetForeColor(platform::ColorRef colour) { box_.Device().SetForeColor(colour); }
void PictureBoxWindow::ShowCrossPointer() { box_.setCursor(Qt::CrossCursor); }
void PictureBoxWindow::SetToolTip(const QString& text) { box_.setToolTip(text); }
void PictureBoxWindow::TakeFocus() { box_.setFocus(Qt::OtherFocusReason); }
QWidget* PictureBoxWindow::Owner() { return &box_; }

// ---------------------------------------------------------------------------------------
// Procedures

void StartRubberBand(GraphicWindow& window, float x, float y, bool box) {
    // The draw mode must be set before the first line. The band starts with no length, which gives
    // the first drag a band to wipe.
    window.BeginRubberBand();
    if (box) window.Box(x, y, x, y);
    else window.Line(x, y, x, y);
}

void DragRubberBand(GraphicWindow& window, float anchorX, float anchorY, float lastX, float lastY, float x, float y,
                    bool box) {
    if (box) {
        // The first call repeats the old band and so removes it; the second draws the new one.
        window.Box(anchorX, anchorY, lastX, lastY);
        window.Box(anchorX, anchorY, x, y);
    } else {
        window.Line(anchorX, anchorY, lastX, lastY);
        window.Line(anchorX, anchorY, x, y);
    }
}

void EraseRubberLine(GraphicWindow& window, float anchorX, float anchorY, float lastX, float lastY) {
    window.Line(anchorX, anchorY, lastX, lastY);
}

CNearestPointPtr FindNearestPoint(CObjectDisplay& display, double x, double y) {
    return display.FindClosestPoint(C3DPoint(x, y, 0.0));
}

void PanByDrag(MouseContext& c) {
    CViewPoint v = DisplayProcesses::CopyLastView(c.ViewList);
    // The differences in single precision, the sums in double, as the positions arrive.
    const float dx = c.AnchorX - c.LastX;
    const float dy = c.AnchorY - c.LastY;
    // The centre moves against the drag, so the drawing follows the pointer: from anchor 10 to 4
    // with PanX 100, the new PanX is 106.
    v.PanX = double(dx) + v.PanX;
    v.PanY = double(dy) + v.PanY;
    c.ViewList.Add(v);
}

void PlaceLabelAt(CObjectDisplay& display, float x, float y) {
    // A new point is made each time, so anyone still sharing the previous one sees no change.
    display.LabelPoint = std::make_shared<C3DPoint>();
    display.LabelPoint->x = x;
    display.LabelPoint->y = y;
    display.AddLabel();
}

// A dimension records which points it joins by surface, list and point number, not by coordinates.
// The list pointer is taken by reference because the first dimension creates the list for the
// caller.
void NewDimensionFromPoints(CDimensionsPtr& dimensions, const CNearestPoint& first, const CNearestPoint& second) {
    CDimension d;
    d.SurfaceNo1 = first.surfaceNo;
    d.ListNo1 = first.ListNo;
    d.PointNo1 = first.PointNo;
    d.SurfaceNo2 = second.surfaceNo;
    d.ListNo2 = second.ListNo;
    d.PointNo2 = second.PointNo;
    if (!dimensions) dimensions = std::make_shared<CDimensions>();
    dimensions->Add(d);
}

void ShowMeasurement(GraphicWindow& window, const C3DPointPtr& first, const C3DPointPtr& second) {
    CMeasure measure;
    measure.Pt1 = first;
    measure.Pt2 = second;
    measure.DisplayDistance();
    window.TakeFocus();
}

namespace {
// Snaps the end of a drag from its last point; none without a drawing.
CNearestPointPtr SnapEnd(MouseContext& c) {
    // The end is snapped from the last drag position, not from the release position. The result is
    // also kept in the context, where HasBothEnds and DrawPickedLine read it, so this has to run
    // before them.
    c.NearestPoint2 = FindNearestPoint(c.Display, c.LastX, c.LastY);
    return c.NearestPoint2;
}

// The picked line from the anchor to the snapped end, kept on the screen while a box about it
// is open; the redraw after the release wipes it.
void DrawPickedLine(MouseContext& c) {
    c.Window.SetForeColor(GlobalOptions().DisplayTextColor);
    c.Window.Line(c.AnchorX, c.AnchorY, float(c.NearestPoint2->ScreenPoint->x), float(c.NearestPoint2->ScreenPoint->y));
}

// The screen points are needed for drawing the line and the true points for measuring, and a pick
// may lack either. DrawPickedLine follows its end pointers unchecked, so it may be called only
// after this gives true.
bool HasBothEnds(const MouseContext& c) {
    return c.NearestPoint1 && c.NearestPoint1->ScreenPoint && c.NearestPoint1->TruePoint && c.NearestPoint2 &&
           c.NearestPoint2->ScreenPoint && c.NearestPoint2->TruePoint;
}

// An empty list counts as no pattern view.
bool InPatternView(const CViewList& views) { return views.Count() > 0 && views.Item(views.Count())->Patternview; }
} // namespace

// ---------------------------------------------------------------------------------------
// The modes

MouseMode::Band MouseMode::BandKind(const MouseContext&) const { return OwnBand(); }

// Gives true only when an anchor was set and a band can start from it.
bool MouseMode::Press(MouseContext& c, float x, float y) {
    switch (BandKind(c)) {
    case Band::None: return false;
    case Band::AtPress:
        c.AnchorX = c.LastX = x;
        c.AnchorY = c.LastY = y;
        return true;
    case Band::AtSnap: {
        // The pick is stored even when it fails, replacing that of an earlier press, so the
        // release finds no usable start and does nothing with it.
        c.NearestPoint1 = FindNearestPoint(c.Display, x, y);
        if (!c.NearestPoint1 || !c.NearestPoint1->ScreenPoint) return false; // no drawing: nothing to pick
        c.AnchorX = c.LastX = float(c.NearestPoint1->ScreenPoint->x);
        c.AnchorY = c.LastY = float(c.NearestPoint1->ScreenPoint->y);
        return true;
    }
    }
    return false;
}

// The release position is ignored: the pan runs from the anchor to the last drag position.
bool PanMode::Release(MouseContext& c, int, float, float) {
    PanByDrag(c);
    return true;
}

bool ZoomWindowMode::Release(MouseContext& c, int, float, float) {
    c.Display.ZoomWindow(c.AnchorX, c.AnchorY, c.LastX, c.LastY);
    return true;
}

bool MeasureMode::Release(MouseContext& c, int, float, float) {
    // The order matters: SnapEnd fills the second point that HasBothEnds then checks.
    if (c.NearestPoint1 && SnapEnd(c) && HasBothEnds(c)) {
        DrawPickedLine(c);
        ShowMeasurement(c.Window, c.NearestPoint1->TruePoint, c.NearestPoint2->TruePoint);
    }
    return true;
}

MouseMode::Band PatternOnlyMode::BandKind(const MouseContext& c) const {
    // Outside a pattern view no band is offered, so a press passes this mode by.
    return InPatternView(c.ViewList) ? OwnBand() : Band::None;
}

bool PatternOnlyMode::Release(MouseContext& c, int button, float x, float y) {
    // Tested again because PendingModes releases every mode, including those that took no part in
    // the press.
    if (!InPatternView(c.ViewList)) return false;
    return ReleaseInPattern(c, button, x, y);
}

bool AddDimensionMode::ReleaseInPattern(MouseContext& c, int, float, float) {
    if (c.NearestPoint1 && SnapEnd(c) && HasBothEnds(c)) {
        // Two ends drawn at one place make no dimension, even when they are different points.
        if (MathModule::Distance3D(*c.NearestPoint1->ScreenPoint, *c.NearestPoint2->ScreenPoint) > 0.0)
            NewDimensionFromPoints(c.DimensionList, *c.NearestPoint1, *c.NearestPoint2);
    }
    return true;
}

bool RotateMode::ReleaseInPattern(MouseContext& c, int, float, float) {
    if (!c.NearestPoint1 || !SnapEnd(c) || !HasBothEnds(c)) return true;
    DrawPickedLine(c);
    // Keep the picked points: the dialog's events must not reach them.
    const C3DPoint first = *c.NearestPoint1->TruePoint;
    // The angle of the picked line is also taken before the dialog opens, for the same reason as
    // the point.
    const double a = MathModule::PlanAngle(first, *c.NearestPoint2->TruePoint);
    const std::optional<frmRotate::Answer> answer = frmRotate::Ask(c.Window.Owner());
    if (answer) {
        // An existing rotation point is changed in place, and only in x and y.
        if (!c.Display.RotationPoint) c.Display.RotationPoint = std::make_shared<C3DPoint>();
        c.Display.RotationPoint->x = first.x;
        c.Display.RotationPoint->y = first.y;
        const double t = MathModule::DegToRad(answer->Degrees);
        // With ToAngle the picked line is to end up at the given angle, so the turn is the
        // difference: a line at 30 degrees and an answer of 90 add 60. Without it the full 90 are
        // added.
        if (answer->ToAngle) c.Display.RotationAngle = c.Display.RotationAngle + (t - a);
        else c.Display.RotationAngle = c.Display.RotationAngle + t;
    }
    c.Window.TakeFocus();
    return true;
}

bool RemoveDimensionMode::Release(MouseContext& c, int button, float x, float y) {
    // With another button or no dimensions, nothing is touched and no redraw is asked for.
    if (button != 1 || !c.DimensionList || c.DimensionList->Count() < 1) return false;
    // The window's own list, whatever the last redraw handed the display.
    c.Display.DimensionList = c.DimensionList;
    const bool removed = c.Display.DimRemove(x, y);
    // Pointer and tooltip are reset whether or not a dimension was hit; only a removal asks for a
    // redraw.
    c.Window.ShowCrossPointer();
    c.Window.SetToolTip(QString());
    return removed;
}

bool PlaceLabelMode::Release(MouseContext& c, int, float x, float y) {
    PlaceLabelAt(c.Display, x, y);
    return true;
}

// ---------------------------------------------------------------------------------------
// The pending modes

PendingModes::PendingModes(const ModeFlags& flags) : flags_(flags) {
    // The order of these lines is the order in which modes are released, and it decides which of
    // several modes with the same kind of band receives the press.
    if (flags.RemoveDimensionMode) modes_.push_back(std::make_unique<RemoveDimensionMode>());
    if (flags.ZoomWindowMode) modes_.push_back(std::make_unique<ZoomWindowMode>());
    if (flags.PanMode) modes_.push_back(std::make_unique<PanMode>());
    if (flags.MeasureMode) modes_.push_back(std::make_unique<MeasureMode>());
    if (flags.AddDimensionType > 0) modes_.push_back(std::make_unique<AddDimensionMode>());
    if (flags.PlaceLabelMode) modes_.push_back(std::make_unique<PlaceLabelMode>());
    if (flags.RotateMode) modes_.push_back(std::make_unique<RotateMode>());
    // One shape serves whichever mode starts the band, so with the zoom window on a snapped band
    // is a box too.
    box_ = flags.ZoomWindowMode;
}

void PendingModes::Press(MouseContext& c, float x, float y) {
    // A band whose release never came goes first.
    WipeBand(c);
    // At most one mode of each kind gets the press, the snapping kind last, so its anchor is the
    // one that stays. With pan and measure both on, the pan therefore also starts from the snapped
    // point.
    for (MouseMode::Band kind : {MouseMode::Band::AtPress, MouseMode::Band::AtSnap}) {
        for (auto& mode : modes_) {
            if (mode->BandKind(c) != kind) continue;
            // The snapped band takes over the anchor of a band started at the press.
            WipeBand(c);
            // Press overwrites the anchor and last point, which is why the old band had to be
            // wiped from them first.
            if (mode->Press(c, x, y)) {
                StartRubberBand(c.Window, c.AnchorX, c.AnchorY, box_);
                bandShown_ = true;
            }
            break;
        }
    }
}

void PendingModes::Drag(MouseContext& c, float x, float y) {
    // Without a band the last position stays where the press left it.
    if (!bandShown_) return;
    // The old end is needed to wipe the band, so the last position is updated only afterwards.
    DragRubberBand(c.Window, c.AnchorX, c.AnchorY, c.LastX, c.LastY, x, y, box_);
    c.LastX = x;
    c.LastY = y;
}

void PendingModes::WipeBand(MouseContext& c) {
    // The flag makes repeated calls harmless; a second wipe would draw the band again.
    if (!bandShown_) return;
    if (box_) c.Window.Box(c.AnchorX, c.AnchorY, c.LastX, c.LastY);
    else EraseRubberLine(c.Window, c.AnchorX, c.AnchorY, c.LastX, c.LastY);
    bandShown_ = false;
}

bool PendingModes::Release(MouseContext& c, int button, float x, float y) {
    // The band goes before the modes run, since they may change the colour or the view it was
    // drawn with.
    WipeBand(c);
    bool redraw = false;
    // The call stands left of the || so that each mode is released even when an earlier one has
    // already asked for a redraw.
    for (auto& mode : modes_) redraw = mode->Release(c, button, x, y) || redraw;
    return redraw;
}

void PendingModes::Cancel(MouseContext& c) {
    WipeBand(c);
    for (auto& mode : modes_) mode->Cancel(c);
}

} // namespace MouseEvents
