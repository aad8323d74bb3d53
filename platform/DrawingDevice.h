#pragma once
// The surface the display engine draws on: the shape window's picture box, the printer, or
// a recording device in the tests. It keeps a user scale (world units, y growing upward when
// ScaleHeight is negative) that persists between redraws, a foreground colour and a font;
// lines and texts themselves arrive already converted to pixels.
//
// The order of the drawing, the same on every device: what a device is given lies on one of
// two layers.
//  - The drawing layer holds the lines and the level texts (an escapement of whole turns), in
//    the order of the calls: what comes later lies over what came before.
//  - The text layer holds the turned texts and lies over the drawing layer: a turned text lies
//    over every line and level text of its page, drawn before it or after. Among themselves the
//    turned texts lie in the order of their escapement (InTextLayerOrder), those of one
//    escapement in the order of the calls.
// A page ends at Clear on the screen, at NewPage and EndDoc on the printer; on the picture box
// also when its picture is taken to be shown or an inverting figure meets it: what is drawn
// after that lies over the page before, turned texts included. Within one Polylines call, and
// between calls of one pen with no text between them, lines may be drawn in any order: of one
// opaque pen, the picture is the same.
#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Units.h"

namespace platform {

enum class PenStyle { Solid, Dotted };

struct Pen {
    ColorRef color = 0;
    PenStyle style = PenStyle::Solid;
    int width = 1; // pixels
    bool operator==(const Pen&) const = default;
};

// A device pixel. The values are whole numbers; they are kept in double precision so that a
// point far off the device survives until a device clips it.
struct PixelPoint {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const PixelPoint&) const = default;
};

// The font the device measures texts with: a face, a size in points and a weight.
struct DeviceFont {
    QString name;
    double size = 0.0; // points
    bool bold = false;
    bool operator==(const DeviceFont&) const = default;
};

// The font a text is written in. A negative height asks for the character height in pixels
// (the cell less its internal leading); escapement is in tenths of a degree, anticlockwise.
struct TextFont {
    QString faceName;
    int height = 0;
    int escapement = 0;
    bool operator==(const TextFont&) const = default;
};

// How a text measures on a device, in pixels.
struct TextExtent {
    double width = 0.0;
    double height = 0.0;
};

enum class Layer { Drawing, Text };
// The layer a text is written on: the text layer for a turned one.
inline Layer LayerOf(const TextFont& font) { return font.escapement % 3600 == 0 ? Layer::Drawing : Layer::Text; }
// The order of the text layer: by escapement; of one escapement, in call order (a stable sort).
inline bool InTextLayerOrder(const TextFont& a, const TextFont& b) { return a.escapement < b.escapement; }

// Polylines of one pen laid end to end in one array, as the display engine hands over the
// fold lines or the cut edges of a pattern at once.
class PolylineRun {
public:
    void Reserve(size_t points, size_t lines) {
        points_.reserve(points);
        ends_.reserve(lines);
    }
    // Adds a point to the line in progress.
    void Add(const PixelPoint& p) { points_.push_back(p); }
    // Ends the line in progress; the next point starts another. A line may have fewer than two
    // points, and then draws nothing.
    void EndLine() { ends_.push_back(points_.size()); }
    // The lines ended so far.
    size_t Count() const { return ends_.size(); }
    bool Empty() const { return ends_.empty(); }
    std::span<const PixelPoint> Line(size_t k) const {
        const size_t from = k == 0 ? 0 : ends_[k - 1];
        return std::span<const PixelPoint>(points_.data() + from, ends_[k] - from);
    }
    // Drops the points of the line in progress.
    void DropLineInProgress() { points_.resize(ends_.empty() ? 0 : ends_.back()); }
    // Drops every line, and a line in progress.
    void Clear() {
        points_.clear();
        ends_.clear();
    }

private:
    std::vector<PixelPoint> points_;
    std::vector<size_t> ends_; // one past the last point of each line
};

enum class ScaleMode : int16_t { User = 0, Pixel = 3 };

class DrawingDevice {
public:
    virtual ~DrawingDevice() = default;

    // Outer size in pixels (the control with its border, the whole sheet of paper).
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    // The drawable area in pixels; the pixel scale spans exactly this.
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;
    // Vertical dots per inch of the device.
    virtual int DpiY() const = 0;

    // User scale. Assigning any of the four, or Scale, makes the scale user-defined;
    // switching to ScaleMode::Pixel resets it to (0, 0, PixelWidth, PixelHeight).
    ScaleMode GetScaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode mode);
    float ScaleLeft() const;
    float ScaleTop() const;
    float ScaleWidth() const;
    float ScaleHeight() const;
    void SetScaleLeft(float v);
    void SetScaleTop(float v);
    void SetScaleWidth(float v);
    void SetScaleHeight(float v);
    // A user scale with (x1, y1) at the top-left corner and (x2, y2) at the bottom-right.
    void Scale(float x1, float y1, float x2, float y2);

    ColorRef ForeColor() const { return foreColor_; }
    void SetForeColor(ColorRef c) { foreColor_ = c; }
    ColorRef BackColor() const { return backColor_; }
    virtual void SetBackColor(ColorRef c) { backColor_ = c; }

    // The font TextWidth and TextHeight measure in.
    const DeviceFont& Font() const { return font_; }
    void SetFont(const DeviceFont& f) { font_ = f; }
    // Size of a text in the current font, in world units of the current scale; the height
    // takes the sign of ScaleHeight. Zero when the device has no drawable area.
    float TextWidth(const QString& text) const;
    float TextHeight(const QString& text) const;

    // Erases the drawing to the background colour.
    virtual void Clear() = 0;
    // One open polyline through the points, in the pen given; fewer than two points draw
    // nothing.
    virtual void Polyline(const std::vector<PixelPoint>& points, const Pen& pen) = 0;
    // The lines of the run in the pen given, as one Polyline call each in their order; a device
    // may draw them at once. The run's line in progress, if any, is not drawn.
    virtual void Polylines(const PolylineRun& run, const Pen& pen);
    // Writes a text in the foreground colour; (x, y) is the top-left corner of its cell,
    // which the escapement turns with the text. A turned text goes on the text layer.
    virtual void TextOut(double x, double y, const QString& text, const TextFont& font) = 0;
    // How a text in a device font measures, in pixels.
    virtual TextExtent MeasureText(const QString& text, const DeviceFont& font) const = 0;

private:
    void MakeUserScale();

    ScaleMode scaleMode_ = ScaleMode::Pixel;
    float left_ = 0.0f, top_ = 0.0f, width_ = 0.0f, height_ = 0.0f; // user scale
    ColorRef foreColor_ = 0;
    ColorRef backColor_ = 0xFFFFFF;
    DeviceFont font_{QStringLiteral("Arial"), 8.25, false};
};

// The conversion between world units of a device's current scale and its pixels, fixed at
// the moment it is made: later changes of the device's scale do not reach it.
class PixelMapping {
public:
    PixelMapping() = default;
    // Not valid when the scale spans no width or no height; the callers raise the error.
    static PixelMapping FromDevice(const DrawingDevice& device);
    bool IsValid() const { return valid_; }

    // round((x - L) * fx) in single precision, a half to the even pixel. Not finite when the
    // single-precision product overflows; the callers test for it.
    double ToPixelX(float x) const;
    double ToPixelY(float y) const;
    PixelPoint ToPixel(float x, float y) const { return {ToPixelX(x), ToPixelY(y)}; }
    // A pixel position back in world units (the mouse).
    float ToWorldX(double px) const;
    float ToWorldY(double py) const;

    float Left() const { return left_; }
    float Top() const { return top_; }
    float PixelsPerUnitX() const { return fx_; }
    float PixelsPerUnitY() const { return fy_; }

private:
    float left_ = 0.0f, top_ = 0.0f, fx_ = 1.0f, fy_ = 1.0f;
    bool valid_ = true;
};

// Splits a polyline into the pieces that lie within [-limit, limit] in both coordinates,
// cutting its segments in double precision, so that coordinates far off the device never
// reach the rasteriser. A polyline wholly inside comes back as one piece.
std::vector<std::vector<PixelPoint>> ClipPolyline(const std::vector<PixelPoint>& points, double limit);

// The limit the Qt devices clip to: far beyond any device, well within what Qt draws
// correctly.
inline constexpr double kPixelClipLimit = 1.0e6;

} // namespace platform
