#pragma once
// What the picture box and the printer share in drawing with a QPainter.
#include <QColor>
#include <QFont>
#include <QPainter>

#include "platform/DrawingDevice.h"

namespace platform::qtdrawing {

QPen ToQPen(const Pen& pen);
// The Qt font for a device font; its pixel size follows the device it is measured on.
QFont ToQFont(const DeviceFont& font);
// The Qt font for a text font: a negative height is the character (em) height in pixels,
// a positive one the cell height.
QFont ToQFont(const TextFont& font);
TextExtent Measure(const QString& text, const QFont& font, QPaintDevice* device);
// The same for a device font, with its metrics kept per font and device resolution.
TextExtent Measure(const QString& text, const DeviceFont& font, QPaintDevice* device);
// Draws the polyline clipped to kPixelClipLimit.
void DrawPolyline(QPainter& painter, const std::vector<PixelPoint>& points, const QPen& pen);
// Draws polylines of one pen, pixel for pixel as one by one, with as few calls to Qt as that allows.
void DrawPolylines(QPainter& painter, const std::vector<const std::vector<PixelPoint>*>& polylines, const QPen& pen);
// Draws a text with the top-left of its cell at (x, y), turned anticlockwise by the
// escapement. A text far off the device is not drawn.
void DrawText(QPainter& painter, double x, double y, const QString& text, const TextFont& font,
              ColorRef color);
// The same, pixel for pixel, for a painter on an image: a text, level or turned, that comes
// again at the same angle, in the same font and colour and at a whole pixel, is blended from
// the glyph pictures Qt rasterised for it the time before, where Qt itself would lay it out
// and rasterise it anew.
void DrawKeptText(QPainter& painter, double x, double y, const QString& text, const TextFont& font,
                  ColorRef color);

} // namespace platform::qtdrawing
