#pragma once
// The DXF writer: what a shape window shows (its flat patterns, or the wire-frame model) as
// one ENTITIES section of lines, arcs, polylines and texts on the configured layers. A writer
// is made for one export, filled, told to write once and let go.
//
// The file is Windows-1252 with CR LF line ends, pairs of lines (group code, value). A number
// value is a blank (or its minus sign), the number in the general format with "." whatever
// the locale, and a blank; coordinates, radii and arc angles are rounded half to even to six
// places first. A pattern outline goes out as the arcs and lines its points call for, and its
// entities meet as closely as six places allow: a line beside an arc ends where a reader
// rebuilds the arc's end from its written centre, radius and angle. The texts written on the
// drawing (lengths, coordinates, area) show their numbers as the screen does, in the user's
// locale.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "display/CDimensions.h"
#include "display/CLabels.h"
#include "geometry/C3DPoint.h"
#include "geometry/CRuleSurf.h"

// A text or layer name that Windows-1252 cannot hold, or that holds a line break: the export
// is refused and nothing is written. what() is the message for the user, naming the character.
class DXFEncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file could not be written (no such folder, no permission, a full disk). The file that
// was there before is left as it was.
class DXFFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CDXF {
public:
    int16_t Category = 0; // kept only
    bool Pattern = false; // true: flat patterns; false: the wire-frame model
    QString DimensionLayer;
    QString BorderLayer; // kept; nothing goes on it
    C3DPointPtr LabelPoint;
    CLabelsPtr LabelList;
    CDimensionsPtr DimensionList;
    QString FoldLayer;
    QString CutLayer;
    QString TextLayer;
    CRuleSurfsPtr SurfaceList;
    bool Multiple = false; // kept only
    bool FrameRequested = false;
    bool CoordinatesRequested = false;
    bool DiagonalsRequested = false;
    bool TrueLengthsRequested = false;
    bool OutlinesRequested = false;
    bool BendLinesRequested = false;
    bool DimensionsRequested = false;
    bool LabelRequested = false;
    int16_t Decimals = 0;
    bool PolyMode = false; // pattern outlines: true polylines, false lines and arcs
    double TextSize = 0.0;
    QString FileName;

    // Writes the whole file to FileName, replacing it only once every line is ready: any
    // failure (DXFEncodingError, DXFFileError, a geometry error, a number that is not
    // finite) leaves the old file as it was and reaches the caller.
    void WriteDXF();
    // The bytes WriteDXF writes.
    QByteArray BuildDXF();

    // The steps of the writer, open to the tests. Each appends to the file being built.
    void WriteSectionStart();
    void WriteSectionEnd();
    void WriteSurface(const CRuleSurf& surface);
    void WriteOutline(const C3DPointsPtr& points, const QString& layer);
    void WritePolyline(const C3DPoints& points, const QString& layer);
    void WriteLineChain(const C3DPoints& points, const QString& layer);
    void WriteTrueLengths();
    void WriteDimensions();
    void WriteDiagonals();
    void WriteLabel();
    void WriteLine(const C3DPoint& P1, const C3DPoint& P2, const QString& layer);
    // Counter-clockwise about the centre from start to end.
    void WriteArc(const C3DPoint& start, const C3DPoint& end, const C3DPoint& centre, const QString& layer);
    // Rotation in radians; justification 0 left, 1 centred, 2 right.
    void WriteText(const QString& text, const C3DPoint& point, double rotation, const QString& layer,
                   int16_t justification);
    void WriteLengthText(const C3DPoint& P, const C3DPoint& Q, const QString& layer);

    // Outlines as lines and arcs, coordinates, frame.
    void WriteArcOutline(const C3DPoints& points, const QString& layer);
    // 1 all coincide, 2 P = Q, 3 Q = R, 4 Q between P and R, 5 turning back, 6 Q a corner,
    // 0 a bend to fit an arc through.
    static int16_t ClassifyTriple(const C3DPoint& P, const C3DPoint& Q, const C3DPoint& R);
    // part 1 the piece P-Q, 2 the whole arc P-Q-R, 3 the piece Q-R; a line when they do not turn.
    void WriteArcOrLine(const C3DPoint& P, const C3DPoint& Q, const C3DPoint& R, const QString& layer, int part);
    static C3DPoint ArcCentre(const C3DPoint& P, const C3DPoint& Q, const C3DPoint& R);
    // The frame corners (lower left, lower right, upper right, upper left, lower left) of the
    // points of List1 and List2 of every surface; no corners when there is no such point.
    C3DPointsPtr ComputeExtents();
    void WriteFrame(bool withTexts);
    void WriteFrameAndArea();
    void WriteCoordinates();
    void WriteCoordinateLeaders(const C3DPoints& points);
    enum class LeaderDirection { Horizontal, Vertical };
    enum class LeaderSide { Low, High }; // left or bottom / right or top
    void WriteCoordinateText(const C3DPoint& P, const C3DPoint& E, LeaderDirection direction, LeaderSide side);
    // The point a dimension end names, in the surface it names; none when it names nothing.
    C3DPointPtr ResolveDimensionPoint1(const CDimension& dimension);
    C3DPointPtr ResolveDimensionPoint2(const CDimension& dimension);

    // A number value line as written: " 12.5 ", "-3 ", rounded to six places or not.
    static QByteArray NumberValue(double value, bool roundToSix);

private:
    C3DPointPtr ResolvePoint(int16_t surfaceNo, int16_t listNo, int16_t pointNo);
    void Code(const char* code);
    void Text(const QString& value);
    void Number(const char* code, double value, bool roundToSix = true);
    void Point(const char* x, const char* y, const char* z, const C3DPoint& p);

    // One entity of a pattern outline as the walk over its points plans it, before it is written.
    struct Piece {
        bool arc = false;
        const C3DPoint* from = nullptr; // the outline points it joins, in the outline's order
        const C3DPoint* to = nullptr;
        C3DPoint centre;             // an arc's centre as written (on the six-place grid)
        bool forward = true;         // an arc running counter-clockwise from `from` to `to`
        double radius = 0;           // an arc's radius and end angles (degrees) as written
        double fromAngle = 0, toAngle = 0;
        C3DPoint fromAsRead, toAsRead; // an arc's ends as a reader rebuilds them
    };
    using Plan = std::vector<Piece>;
    Plan PlanArcOutline(const C3DPoints& points);
    void PlanLine(Plan& plan, const C3DPoint& P, const C3DPoint& Q);
    void PlanArcOrLine(Plan& plan, const C3DPoint& P, const C3DPoint& Q, const C3DPoint& R, int part);
    void WritePlan(const Plan& plan, const QString& layer);
    // Where a line from the outline point `p` must end: on the end of the arc of `plan` that
    // ends there, as read back, or on the point itself.
    static C3DPoint MeetingPoint(const Plan& plan, const C3DPoint& p);
    void WriteOutline(const C3DPointsPtr& points, const QString& layer, const Plan* plan);
    void WriteArcNumbers(const C3DPoint& centre, double radius, double startAngle, double endAngle,
                         const QString& layer);

    std::string out_;
    std::vector<std::pair<QString, QByteArray>> encoded_;
    C3DPointsPtr FrameCorners;
};
