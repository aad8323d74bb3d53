#pragma once
// The mouse modes of a shape window's graphic window: pan, zoom window, measure, add and
// remove a dimension, place the label, rotate the patterns. Each mode is a small object with
// one interface (press, drag, release, cancel); the window keeps which modes are pending as
// its flags, and PendingModes turns the flags into the modes in the order a release carries
// them out. Positions are in the graphic window's drawing coordinates (single precision).
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "display/CDimensions.h"
#include "display/CNearestPoint.h"
#include "display/CViewPoint.h"
#include "platform/Units.h"

class CObjectDisplay;
class QWidget;

namespace platform {
class PictureBoxWidget;
}

namespace MouseEvents {

// The graphic window as the modes draw on it and speak to the user through it.
class GraphicWindow {
public:
    virtual ~GraphicWindow() = default;
    // The inverting, dotted drawing of the rubber band: drawing a figure twice restores the
    // picture. The window restores its own mode after every release.
    virtual void BeginRubberBand() = 0;
    // A line or a rectangle (opposite corners) in the current drawing mode.
    virtual void Line(float x1, float y1, float x2, float y2) = 0;
    virtual void Box(float x1, float y1, float x2, float y2) = 0;
    virtual void SetForeColor(platform::ColorRef colour) = 0;
    virtual void ShowCrossPointer() = 0;
    virtual void SetToolTip(const QString& text) = 0;
    virtual void TakeFocus() = 0;
    // The widget the modes' dialogs open over (may be null).
    virtual QWidget* Owner() = 0;
};

// The graphic window of a shape window: its picture box.
class PictureBoxWindow : public GraphicWindow {
public:
    explicit PictureBoxWindow(platform::PictureBoxWidget& box) : box_(box) {}
    void BeginRubberBand() override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Box(float x1, float y1, float x2, float y2) override;
    void SetForeColor(platform::ColorRef colour) override;
    void ShowCrossPointer() override;
    void SetToolTip(const QString& text) override;
    void TakeFocus() override;
    QWidget* Owner() override;

private:
    platform::PictureBoxWidget& box_;
};

// The pending modes, as the shape window holds them.
struct ModeFlags {
    bool RemoveDimensionMode = false;
    bool PanMode = false;
    bool ZoomWindowMode = false;
    bool RotateMode = false;
    bool PlaceLabelMode = false;
    bool MeasureMode = false;
    int16_t AddDimensionType = 0; // pending when above 0
    bool operator==(const ModeFlags&) const = default;
};

// The window's state a mode works on; every member refers to the window's own field.
struct MouseContext {
    GraphicWindow& Window;
    CObjectDisplay& Display;
    CViewList& ViewList;
    CDimensionsPtr& DimensionList;
    CNearestPointPtr& NearestPoint1;
    CNearestPointPtr& NearestPoint2;
    float& AnchorX;
    float& AnchorY;
    float& LastX;
    float& LastY;
};

// One mouse mode. A press may start a rubber band; while the button is held the band follows
// the mouse; the release carries out the mode's action and says whether to redraw; a cancel
// ends the mode with nothing of it left on the screen.
class MouseMode {
public:
    enum class Band {
        None,     // no rubber band
        AtPress,  // anchored at the press position
        AtSnap,   // anchored at the drawn point nearest the press
    };
    virtual ~MouseMode() = default;

    // The band a press starts in the present state of the window.
    virtual Band BandKind(const MouseContext& c) const;
    // Whether the band is a rectangle rather than a line.
    virtual bool DragsBox() const { return false; }

    // Sets the anchor for a press at (x, y); true when a band is to start there.
    virtual bool Press(MouseContext& c, float x, float y);
    // The action of a release of `button` (1 the left) at (x, y), the band already wiped;
    // true when the window must redraw.
    virtual bool Release(MouseContext& c, int button, float x, float y) = 0;
    virtual void Cancel(MouseContext&) {}

protected:
    virtual Band OwnBand() const { return Band::None; }
};

// Appends a view moved by the drag: the point under the press comes under the last position.
class PanMode : public MouseMode {
public:
    bool Release(MouseContext& c, int button, float x, float y) override;

protected:
    Band OwnBand() const override { return Band::AtPress; }
};

// Appends a view fitted to the dragged rectangle.
class ZoomWindowMode : public MouseMode {
public:
    bool DragsBox() const override { return true; }
    bool Release(MouseContext& c, int button, float x, float y) override;

protected:
    Band OwnBand() const override { return Band::AtPress; }
};

// Shows the distance between the two snapped points.
class MeasureMode : public MouseMode {
public:
    bool Release(MouseContext& c, int button, float x, float y) override;

protected:
    Band OwnBand() const override { return Band::AtSnap; }
};

// The modes that act on the flat patterns only: in a model view they do nothing (a dimension
// or a rotation taken from projected points would name the wrong points).
class PatternOnlyMode : public MouseMode {
public:
    Band BandKind(const MouseContext& c) const override;
    bool Release(MouseContext& c, int button, float x, float y) final;

protected:
    Band OwnBand() const override { return Band::AtSnap; }
    virtual bool ReleaseInPattern(MouseContext& c, int button, float x, float y) = 0;
};

// Adds a user dimension between the two snapped points.
class AddDimensionMode : public PatternOnlyMode {
protected:
    bool ReleaseInPattern(MouseContext& c, int button, float x, float y) override;
};

// Asks for an angle and turns the patterns by it, or turns the picked line to it.
class RotateMode : public PatternOnlyMode {
protected:
    bool ReleaseInPattern(MouseContext& c, int button, float x, float y) override;
};

// Removes the user dimension whose middle lies nearest the release.
class RemoveDimensionMode : public MouseMode {
public:
    bool Release(MouseContext& c, int button, float x, float y) override;
};

// Puts the label block at the release position, snapped to nothing.
class PlaceLabelMode : public MouseMode {
public:
    bool Release(MouseContext& c, int button, float x, float y) override;
};

// The modes the flags ask for, in the fixed order of a release: remove dimension, zoom
// window, pan, measure, add dimension, place label, rotate.
// It keeps the one rubber band of the drag: the band is drawn only between a press that
// started it and the release or cancel that wipes it.
class PendingModes {
public:
    explicit PendingModes(const ModeFlags& flags);

    const ModeFlags& Flags() const { return flags_; }
    bool Empty() const { return modes_.empty(); }
    int Count() const { return int(modes_.size()); }
    bool BandShown() const { return bandShown_; }

    // The press anchors one band of each kind at most: the press-anchored one first, then the
    // snapped one, which then holds the anchor. The band is a rectangle while the zoom window
    // is pending, else a line.
    void Press(MouseContext& c, float x, float y);
    // The band follows the mouse to (x, y), which becomes the last point.
    void Drag(MouseContext& c, float x, float y);
    // Wipes the band, then every pending mode acts, in order; true when any asks for a redraw.
    bool Release(MouseContext& c, int button, float x, float y);
    // Wipes a band still shown; every mode is told.
    void Cancel(MouseContext& c);

private:
    void WipeBand(MouseContext& c);
    ModeFlags flags_;
    bool bandShown_ = false;
    bool box_ = false;
    std::vector<std::unique_ptr<MouseMode>> modes_;
};

// The procedures the modes are made of, under the names the window's events use.
void StartRubberBand(GraphicWindow& window, float x, float y, bool box);
void DragRubberBand(GraphicWindow& window, float anchorX, float anchorY, float lastX, float lastY, float x, float y,
                    bool box);
void EraseRubberLine(GraphicWindow& window, float anchorX, float anchorY, float lastX, float lastY);
// Appends the current view moved by the drag from the anchor to the last point.
void PanByDrag(MouseContext& c);
void PlaceLabelAt(CObjectDisplay& display, float x, float y);
void NewDimensionFromPoints(CDimensionsPtr& dimensions, const CNearestPoint& first, const CNearestPoint& second);
// The measurement box of the two points, then the focus back to the window.
void ShowMeasurement(GraphicWindow& window, const C3DPointPtr& first, const C3DPointPtr& second);
// The drawn point nearest (x, y); none without a drawing (the display has said so).
CNearestPointPtr FindNearestPoint(CObjectDisplay& display, double x, double y);

} // namespace MouseEvents
