#pragma once
// What the picture box and the printer share in drawing with a QPainter: our pens, fonts and
// calls in Qt's terms, drawn by Qt itself. The texts' fonts and layouts are kept by a
// TextCache (platform/TextCache.h); the shortcuts past Qt's raster engine stand in
// platform/RasterShortcuts.h.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QStaticText>

#include <span>

#include "platform/DrawingDevice.h"

namespace platform::qtdrawing {

QPen ToQPen(const Pen& pen);
// The Qt font for a device font; its pixel size follows the device it is measured on.
QFont ToQFont(const DeviceFont& font);
// The Qt font for a text font: a negative height is the character (em) height in pixels,
// a positive one the cell height.
QFont ToQFont(const TextFont& font);
TextExtent Measure(const QString& text, const QFont& font, QPaintDevice* device);
// Draws the polyline with Qt's stroke, clipped to kPixelClipLimit.
void DrawPolyline(QPainter& painter, std::span<const PixelPoint> points, const QPen& pen);
// Whether a text at (x, y) is drawn at all: a text far off the device is not.
bool Drawable(const QString& text, double x, double y);
// A text laid out once in `font`, for drawing as often as it comes.
QStaticText LaidOut(const QString& text, const QFont& font);
// Draws a laid-out text with the top-left of its cell at (x, y), turned anticlockwise by the
// escapement (tenths of a degree).
void DrawLaidOut(QPainter& painter, double x, double y, const QStaticText& text, const QFont& font, int escapement,
                 ColorRef color);

} // namespace platform::qtdrawing
