/*
 * Turns world coordinates into device pixels and draws them as polylines in a pen chosen by line
 * type. One class collects a single polyline and hands it over on Draw; the other gathers many
 * lines for one device call and borrows the first for its device, conversion and pen. A device
 * must be assigned before points are added, because the conversion is taken from it at that
 * moment.
 */
#include "display/CPolyline.h"

#include <cmath>

#include "geometry/GeometryError.h"
#include "shell/services/Options.h"

void CPolyline::SetDevice(platform::DrawingDevice* objDevice) {
    // Stored before the checks, so a failed call still replaces the previous device.
    device_ = objDevice;
    const platform::DrawingDevice& d = geometry::Deref(objDevice);
    mapping_ = platform::PixelMapping::FromDevice(d);
    if (!mapping_.IsValid()) geometry::Raise(geometry::ErrorKind::DivisionByZero);
}

void CPolyline::Point(float sngX, float sngY) {
    geometry::Deref(device_);
    const platform::PixelPoint p = mapping_.ToPixel(sngX, sngY);
    // Checked before the point is stored, so a failure leaves the collected list unchanged.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) geometry::Raise(geometry::ErrorKind::Overflow);
    points_.push_back(p);
}

platform::Pen CPolyline::SetPen() const {
    const COptions& options = GlobalOptions();
    platform::Pen pen;
    switch (lineType_) {
    case LinePen::Cut:
        pen = {options.DisplayCutColor, platform::PenStyle::Solid, printRequested_ ? 4 : 1};
        break;
    case LinePen::Fold:
        pen = {options.DisplayFoldColor, platform::PenStyle::Solid, 1};
        break;
    case LinePen::Dimension:
        pen = {options.DisplayDimensionColor, platform::PenStyle::Solid, 1};
        break;
    case LinePen::Grid:
    case LinePen::Diagonal:
        pen = {options.DisplayDimensionColor, platform::PenStyle::Dotted, 1};
        break;
    default:
        // Never passed; the device's own colour in a plain pen.
        pen = {device_ ? device_->ForeColor() : 0, platform::PenStyle::Solid, 1};
        break;
    }
    // Comes after the switch to override its colour; style and width stay, so a printed cut line
    // is black and 4 wide.
    if (printRequested_) pen.color = 0;
    return pen;
}

void CPolyline::Draw() {
    if (points_.empty()) geometry::Raise(geometry::ErrorKind::OutOfRange);
    platform::DrawingDevice& d = geometry::Deref(device_);
    const platform::Pen pen = SetPen();
    d.Polyline(points_, pen);
    points_.clear();
}

CPolylineRun::CPolylineRun(platform::DrawingDevice* device, int16_t lineType, bool printRequested) {
    pen_.SetLineType(lineType);
    pen_.SetPrintRequested(printRequested);
    pen_.SetDevice(device);
}

CPolylineRun::~CPolylineRun() {
    // Draw empties the run, so lines it has already handed over are not drawn again here.
    if (!run_.Empty()) pen_.device_->Polylines(run_, pen_.SetPen());
}

void CPolylineRun::Reserve(int points, int lines) {
    run_.Reserve(static_cast<size_t>(points < 0 ? 0 : points), static_cast<size_t>(lines < 0 ? 0 : lines));
}

void CPolylineRun::Add(const C3DPoint& p) {
    // Narrowed to float as the parameters of CPolyline::Point are, so both classes give the same
    // pixels.
    const platform::PixelPoint q = pen_.mapping_.ToPixel(static_cast<float>(p.x), static_cast<float>(p.y));
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) {
        // Without this, the points of the broken line would join the next line added.
        run_.DropLineInProgress();
        geometry::Raise(geometry::ErrorKind::Overflow);
    }
    run_.Add(q);
}

void CPolylineRun::Line(const C3DPoint& A, const C3DPoint& B) {
    Add(A);
    Add(B);
    run_.EndLine();
}

void CPolylineRun::Line(const C3DPoints& L) {
    if (L.Count() == 0) geometry::Raise(geometry::ErrorKind::OutOfRange);
    for (const auto& p : L) Add(*p);
    run_.EndLine();
}

void CPolylineRun::Draw() {
    if (run_.Empty()) return;
    pen_.device_->Polylines(run_, pen_.SetPen());
    run_.Clear();
}
