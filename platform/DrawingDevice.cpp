/*
 * Carries points from world units to pixels and cuts them to a range a rasteriser can take. The
 * device holds a pixel scale or a user scale; PixelMapping reads that scale once and turns it into
 * an origin and two factors, so a mapping must be made again after the scale changes. ClipPolyline
 * works on the converted pixels alone and knows nothing of the scale.
 */
#include "platform/DrawingDevice.h"

#include <cmath>

namespace platform {

void DrawingDevice::SetScaleMode(ScaleMode mode) {
    if (mode == ScaleMode::User) {
        MakeUserScale();
        return;
    }
    // The four stored values go stale here: the getters ignore them in pixel mode, and
    // MakeUserScale overwrites them before they count again.
    scaleMode_ = ScaleMode::Pixel;
}

void DrawingDevice::MakeUserScale() {
    // An existing user scale must survive: each setter calls this first, so without the return
    // SetScaleTop would undo the SetScaleLeft before it.
    if (scaleMode_ == ScaleMode::User) return;
    // Leaving the pixel scale keeps its values until they are assigned.
    left_ = 0.0f;
    top_ = 0.0f;
    width_ = static_cast<float>(PixelWidth());
    height_ = static_cast<float>(PixelHeight());
    scaleMode_ = ScaleMode::User;
}

float DrawingDevice::ScaleLeft() const { return scaleMode_ == ScaleMode::User ? left_ : 0.0f; }
float DrawingDevice::ScaleTop() const { return scaleMode_ == ScaleMode::User ? top_ : 0.0f; }
float DrawingDevice::ScaleWidth() const {
    return scaleMode_ == ScaleMode::User ? width_ : static_cast<float>(PixelWidth());
}
float DrawingDevice::ScaleHeight() const {
    return scaleMode_ == ScaleMode::User ? height_ : static_cast<float>(PixelHeight());
}

void DrawingDevice::SetScaleLeft(float v) {
    MakeUserScale();
    left_ = v;
}
void DrawingDevice::SetScaleTop(float v) {
    MakeUserScale();
    top_ = v;
}
void DrawingDevice::SetScaleWidth(float v) {
    MakeUserScale();
    width_ = v;
}
void DrawingDevice::SetScaleHeight(float v) {
    MakeUserScale();
    height_ = v;
}

void DrawingDevice::Scale(float x1, float y1, float x2, float y2) {
    MakeUserScale();
    left_ = x1;
    top_ = y1;
    // The sizes are signed: Scale(0, 10, 20, 0) gives width 20 and height -10, so on a device 100
    // pixels high y = 10 maps to pixel 0 and y = 0 to pixel 100.
    width_ = x2 - x1;
    height_ = y2 - y1;
}

void DrawingDevice::Polylines(const PolylineRun& run, const Pen& pen) {
    std::vector<PixelPoint> points;
    for (size_t k = 0; k < run.Count(); ++k) {
        const std::span<const PixelPoint> line = run.Line(k);
        points.assign(line.begin(), line.end());
        Polyline(points, pen);
    }
}

float DrawingDevice::TextWidth(const QString& text) const {
    const int w = PixelWidth();
    // Guards the division below; in pixel mode the ratio is 1 and the measured width comes back
    // unchanged.
    if (w == 0) return 0.0f;
    const double px = MeasureText(text, font_).width;
    return static_cast<float>(px * ScaleWidth() / w);
}

float DrawingDevice::TextHeight(const QString& text) const {
    const int h = PixelHeight();
    if (h == 0) return 0.0f;
    // A line's height is the font's, whatever the text: measuring the empty text spares the
    // layout of the characters.
    (void)text;
    const double px = MeasureText(QString(), font_).height;
    return static_cast<float>(px * ScaleHeight() / h);
}

PixelMapping PixelMapping::FromDevice(const DrawingDevice& device) {
    PixelMapping m;
    const float L = device.ScaleLeft();
    const float T = device.ScaleTop();
    const float R = L + device.ScaleWidth();
    const float B = T + device.ScaleHeight();
    const float W = static_cast<float>(device.PixelWidth());
    const float H = static_cast<float>(device.PixelHeight());
    // Taken from the rounded float edges, so a width too small to move L counts as zero: L = 1e8
    // with width 1 gives R == L and an invalid mapping.
    const float dx = R - L;
    const float dy = B - T;
    m.valid_ = dx != 0.0f && dy != 0.0f;
    if (!m.valid_) return m;
    m.left_ = L;
    m.top_ = T;
    m.fx_ = W / dx;
    m.fy_ = H / dy;
    return m;
}

namespace {
// So 2.5 becomes 2 and 3.5 becomes 4.
double RoundPixel(float v) {
    // The default rounding mode sends a half to the even neighbour.
    return std::nearbyint(static_cast<double>(v));
}
} // namespace

double PixelMapping::ToPixelX(float x) const {
    const float d = x - left_;
    const float p = d * fx_;
    return RoundPixel(p);
}

double PixelMapping::ToPixelY(float y) const {
    const float d = y - top_;
    const float p = d * fy_;
    return RoundPixel(p);
}

float PixelMapping::ToWorldX(double px) const { return left_ + static_cast<float>(px) / fx_; }
float PixelMapping::ToWorldY(double py) const { return top_ + static_cast<float>(py) / fy_; }

namespace {
bool Inside(const PixelPoint& p, double limit) {
    return std::abs(p.x) <= limit && std::abs(p.y) <= limit;
}

// Liang-Barsky: the part of segment a-b inside the square, as parameters t0 <= t1.
bool ClipSegment(const PixelPoint& a, const PixelPoint& b, double limit, double& t0, double& t1) {
    t0 = 0.0;
    t1 = 1.0;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // One entry per side: left, right, top, bottom. A negative p means the segment enters across
    // that side and may raise t0; a positive one means it leaves and may lower t1. From (-20, 0)
    // to (20, 0) with limit 10, the left side gives -10 / -40 = 0.25 and the right 30 / 40 = 0.75.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x + limit, limit - a.x, a.y + limit, limit - a.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: there is no crossing to compute, and a start beyond the side
        // rules out the whole segment.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0) {
            if (r > t1) return false;
            if (r > t0) t0 = r;
        } else {
            if (r < t0) return false;
            if (r < t1) t1 = r;
        }
    }
    return true;
}
} // namespace

// With limit 10, the line (0,0), (20,0), (20,5), (0,5) leaves at (10,0), misses with its middle
// segment and re-enters at (10,5), which gives two pieces of two points. Cut points need not be
// whole pixels.
std::vector<std::vector<PixelPoint>> ClipPolyline(const std::vector<PixelPoint>& points, double limit) {
    std::vector<std::vector<PixelPoint>> pieces;
    if (points.size() < 2) return pieces;
    std::vector<PixelPoint> current;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const PixelPoint& a = points[i];
        const PixelPoint& b = points[i + 1];
        if (Inside(a, limit) && Inside(b, limit)) {
            if (current.empty()) current.push_back(a);
            current.push_back(b);
            continue;
        }
        double t0 = 0.0, t1 = 1.0;
        if (!ClipSegment(a, b, limit, t0, t1)) {
            if (current.size() >= 2) pieces.push_back(std::move(current));
            current.clear();
            continue;
        }
        const PixelPoint s{a.x + t0 * (b.x - a.x), a.y + t0 * (b.y - a.y)};
        const PixelPoint e{a.x + t1 * (b.x - a.x), a.y + t1 * (b.y - a.y)};
        // Entering from outside starts a new piece; otherwise a is already the last point of the
        // current one and is not added twice.
        if (t0 > 0.0 || current.empty()) {
            if (current.size() >= 2) pieces.push_back(std::move(current));
            current.clear();
            current.push_back(t0 > 0.0 ? s : a);
        }
        // An uncut end is copied as b itself, so interpolation cannot shift it.
        current.push_back(t1 < 1.0 ? e : b);
        if (t1 < 1.0) {
            pieces.push_back(std::move(current));
            current.clear();
        }
    }
    if (current.size() >= 2) pieces.push_back(std::move(current));
    return pieces;
}

} // namespace platform
