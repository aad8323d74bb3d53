#pragma once
// The display engine of one shape window: everything a redraw needs, as properties that the
// window and the framework set (objects are held by reference, values copied), and what a
// redraw leaves behind for snapping, zooming and the annotations. Every member starts as
// none, 0 or false.
#include <QWidget>

#include <cstdint>
#include <memory>

#include "display/CDimensions.h"
#include "display/CLabels.h"
#include "display/CViewPoint.h"
#include "geometry/C3DPoint.h"
#include "geometry/CRuleSurf.h"
#include "platform/DrawingDevice.h"

class CShapeModel;
class CPatternSettings;

class CObjectDisplay {
public:
    // Set by the display step before every redraw, in this order: TextSize, Decimals,
    // Multiple, DisplayDevice, PatternSettings, FormName, NewObject, DimensionList,
    // LabelList, ViewList; then the redraw.
    float TextSize = 0.0f;                         // points, the window's text-size box
    platform::DrawingDevice* DisplayDevice = nullptr; // the graphic window; not owned
    platform::DrawingDevice* PrintDevice = nullptr;   // the printer, around a printed redraw
    std::shared_ptr<CPatternSettings> PatternSettings;
    CViewListPtr ViewList;                         // its last view is the current view

    // Kept until changed: the turn of the patterns in their plane about RotationPoint,
    // then their move by MovePoint2 - MovePoint1.
    double RotationAngle = 0.0; // radians
    C3DPointPtr RotationPoint;
    C3DPointPtr MovePoint2;
    C3DPointPtr MovePoint1;
    C3DPointPtr LabelPoint; // none: no label block

    CLabelsPtr LabelList;
    CDimensionsPtr DimensionList;
    std::shared_ptr<CShapeModel> NewObject; // the shape model

    bool CoordTableRequested = false;
    bool DiagonalsRequested = false;
    bool CoordGridRequested = false;
    bool FrameRequested = false;
    bool TrueLengthsRequested = false;
    bool Multiple = false; // the model is asked for surface lists

    // Copied from the pattern settings by every redraw.
    int16_t Datum = 0;
    double BorderY = 0.0;
    double BorderX = 0.0;

    QWidget* FormName = nullptr; // the owning window, kept only; not owned
    bool PrintRequested = false; // black lines and texts, cut lines 4 pixels wide

    // Left by the last redraw.
    CRuleSurfsPtr Surfaces;   // the world surfaces, a list also for a one-piece model
    CRuleSurfPtr Surface;     // the world surface of a one-piece model
    CViewPointPtr ViewPoint;  // the current view of the last redraw
    int16_t Decimals = 0;     // decimals of every number written on the drawing
    double WorldExtents = 0.0; // world size the device's smaller side spans at zoom 1
    platform::DrawingDevice* Device = nullptr; // the device of the current redraw

    // What the last redraw left for snapping and the annotations.
    double TextScale() const { return textScale_; }
    const CRuleSurfsPtr& DisplayedSurfaces() const { return displayedSurfaces_; }
    const C3DPointsPtr& ExtentsRectangle() const { return extentsRectangle_; }

private:
    // The current view's zoom x 4.6 (single precision); a text of the drawing is written at
    // TextSize x TextScale points.
    double textScale_ = 0.0;
    // The surfaces exactly as drawn in the last redraw, one per world surface.
    CRuleSurfsPtr displayedSurfaces_;
    // The extents rectangle as last computed: five points, the last equal to the first.
    C3DPointsPtr extentsRectangle_;
};
