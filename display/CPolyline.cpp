#include "display/CPolyline.h"

#include <cmath>

#include "geometry/GeometryError.h"
#include "shell/services/Options.h"

void CPolyline::SetDevice(platform::DrawingDevice* objDevice) {
    device_ = objDevice;
    const platform::DrawingDevice& d = geometry::Deref(objDevice);
    mapping_ = platform::PixelMapping::FromDevice(d);
    if (!mapping_.IsValid()) geometry::Raise(geometry::ErrorKind::DivisionByZero);
}

void CPolyline::Point(float sngX, float sngY) {
    geometry::Deref(device_);
    const platform::PixelPoint p = mapping_.ToPixel(sngX, sngY);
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
