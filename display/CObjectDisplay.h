#pragma once
// The display engine of one shape window: everything a redraw needs, as properties that the
// window and the framework set (objects are held by reference, values copied), and what a
// redraw leaves behind for snapping, zooming and the annotations. Every member starts as
// none, 0 or false.
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

#include "display/CDimensions.h"
#include "display/CLabels.h"
#include "display/CNearestPoint.h"
#include "display/CPolyline.h"
#include "display/CText.h"
#include "display/CViewPoint.h"
#include "display/DrawScope.h"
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

    // The whole redraw: develop (pattern view) or construct (model view) the model, turn and
    // move the patterns, draw them or the projected model, then the pattern annotations and
    // user dimensions, the label block and the pattern settings' status text. A failure ends
    // the redraw quietly where it happens and gives false; so does a device with no drawing
    // area. What was drawn so far stays on the device.
    bool DisplayObject(DrawScope scope = DrawScope::Everything);
    // Why the last redraw drew nothing though the model built: its model or its patterns are too
    // small, too large or too far from the origin for any view to be fitted to them (see
    // DrawingScale). Nothing when the redraw did not stop there.
    const std::optional<QString>& ScaleRefusal() const { return scaleRefusal_; }
    // True when the last redraw completed. The commands that work on the drawing (snapping,
    // zooming, removing a dimension, the coordinate table, printing, export) need it: the
    // surfaces of a failed redraw are never used.
    bool DrawSucceeded() const { return drawSucceeded_; }
    // True when the last redraw fitted to the extents got as far as appending the fitted view,
    // or would have, had its patterns a point: what a draw for the extents alone does before
    // anything can fail in the drawing.
    bool ReachedTheFit() const { return reachedTheFit_; }

    // The world surfaces as they lie / projected for the current view; each makes the list of
    // displayed surfaces anew. Called by the redraw.
    void DisplayPattern();
    void DisplayModel();

    // Removes the user dimension whose middle lies nearest to (x, y), among those whose ends
    // still resolve. False when nothing was removed (no such dimension, or no drawing, which
    // is refused with message 76).
    bool DimRemove(float x, float y);
    // Writes "Coordinates.txt" in the current directory from the displayed patterns and
    // prints it on PrintDevice. Refused with message 76 without a drawing and with message 71
    // outside the pattern view.
    void PrintCoordinateTable();

    // The pattern annotations, on the displayed surfaces of the current redraw.
    void DisplayDiagonals();
    void DisplayTrueLengths();
    void DisplayDimensionGrid();
    void AddFrame(bool DimArea);

    // The drawn point nearest to TestPt (drawing coordinates): points of List1 to List3, shown
    // reference points and, in the pattern view while the frame is requested, the frame's
    // corners; the first found wins a tie. Without a drawing it shows message 76 and gives
    // none.
    std::shared_ptr<CNearestPoint> FindClosestPoint(const C3DPoint& TestPt);
    // Writes the label block from LabelPoint downwards on the device of the last redraw.
    // Nothing without a label point or a drawing; a failure ends it quietly.
    void AddLabel();

    // Append a view fitting the drawing / the rectangle with these corners (drawing
    // coordinates). Nothing is appended without a drawing or for a rectangle of no width or
    // no height. Neither redraws.
    void ZoomExtents();
    void ZoomWindow(double x1, double y1, double x2, double y2);

    // The steps the commands above are made of, open to the tests.
    // A new list of the points projected for the current view, flags kept.
    C3DPointsPtr ProjectPoints(const C3DPointsPtr& L) const;
    // Computes, keeps and returns the extents rectangle of the displayed surfaces (x and y of
    // List1 and List2). Fails when no displayed surface has a point.
    C3DPointsPtr ComputeExtents();
    // The world point an end of a user dimension names, or none.
    C3DPointPtr ResolveDimensionPoint1(const CDimension& dim) const;
    C3DPointPtr ResolveDimensionPoint2(const CDimension& dim) const;
    // x and y rounded to the global Decimals, joined by ","; "" for none. For the table file,
    // so with "." as the separator.
    static QString FormatPoint(const C3DPointPtr& P);
    // The lines of the coordinate table for the displayed surfaces.
    QStringList CoordinateTableLines() const;

private:
    void DrawPatternExtras();
    void PrepareDisplay();
    void DrawSurface(const CRuleSurf& S);
    void DisplayDimensions();
    C3DPointPtr ResolvePoint(int16_t s, int16_t l, int16_t k) const;
    bool SendTableToPrinter(const QString& path);
    void DisplayCoordinateLabels();
    void DrawOrdinateGrid(const C3DPointsPtr& L);
    void InitWorldExtents(double borderX, double borderY);
    void DrawRefPointCross(const C3DPoint& P);
    // In the pen of a line type (LinePen).
    void DrawLine(const C3DPoint& A, const C3DPoint& B, int16_t type);
    void DrawPointList(const C3DPoints& L, int16_t type);
    void SetScale();
    void SetPan();
    void ZoomToRectangle(const C3DPoint& P, const C3DPoint& Q);
    // Appends the view fitted to the displayed surfaces, where they have a point.
    void FitToExtents();
    void WriteLabelBlock();
    // One text writer for a pass: the device, zoomed text size, printing and decimals of now.
    CText NewText() const;
    // The key points (F1, F2, F3) of a displayed surface; F3 none without a List3 of two.
    struct KeyPoints {
        C3DPointsPtr F1, F2, F3;
        int Pairs() const; // fold lines: the shorter of F1 and F2
    };
    static KeyPoints KeyPointsOf(const CRuleSurf& S);
    // Shows message 76 in the "User Error" box and gives false when the last redraw failed.
    bool RequireDrawing() const;

    // The model and the turned and moved patterns measured against every view a view button
    // may fit to them, before anything is drawn: the patterns of a pattern view and the model of
    // a model view as they are to be drawn, the other developed or built here. Steps taken only
    // to measure leave the model's warnings and settings as they were.
    std::optional<QString> CheckScale(CShapeModel& model, const CRuleSurfs* patterns, const CRuleSurfs* shape);
    CRuleSurfs TurnedAndMoved(const CRuleSurfs& patterns) const;

    bool drawSucceeded_ = false;
    bool reachedTheFit_ = false;
    std::optional<QString> scaleRefusal_;

    // The current view's zoom x 4.6 (single precision); a text of the drawing is written at
    // TextSize x TextScale points.
    double textScale_ = 0.0;
    // The surfaces exactly as drawn in the last redraw, one per world surface.
    CRuleSurfsPtr displayedSurfaces_;
    // The extents rectangle as last computed: five points, the last equal to the first.
    C3DPointsPtr extentsRectangle_;
    // DrawLine's polyline, kept for its room.
    CPolyline lineScratch_;
};
