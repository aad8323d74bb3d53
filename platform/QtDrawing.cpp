#include "platform/QtDrawing.h"

#include <QFontMetricsF>
#include <QPolygonF>

#include <cmath>

namespace platform::qtdrawing {

QPen ToQPen(const Pen& pen) {
    QPen p(platform::ToQColor(pen.color));
    p.setWidth(pen.width < 1 ? 1 : pen.width);
    p.setStyle(pen.style == PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

QFont ToQFont(const DeviceFont& font) {
    QFont f(font.name);
    f.setPointSizeF(font.size > 0.0 ? font.size : 1.0);
    f.setBold(font.bold);
    return f;
}

QFont ToQFont(const TextFont& font) {
    QFont f(font.faceName);
    if (font.height < 0) {
        f.setPixelSize(-font.height);
    } else if (font.height > 0) {
        // A cell height: scale the em so that ascent and descent fill it.
        QFont probe(font.faceName);
        probe.setPixelSize(100);
        const QFontMetricsF fm(probe);
        const double cell = fm.ascent() + fm.descent();
        const int em = cell > 0.0 ? int(std::lround(font.height * 100.0 / cell)) : font.height;
        f.setPixelSize(em < 1 ? 1 : em);
    } else {
        f.setPixelSize(12);
    }
    return f;
}

TextExtent Measure(const QString& text, const QFont& font, QPaintDevice* device) {
    const QFontMetricsF fm(font, device);
    return {fm.horizontalAdvance(text), fm.height()};
}

void DrawPolyline(QPainter& painter, const std::vector<PixelPoint>& points, const QPen& pen) {
    if (points.size() < 2) return;
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const auto& piece : ClipPolyline(points, kPixelClipLimit)) {
        QPolygonF poly;
        poly.reserve(qsizetype(piece.size()));
        for (const auto& p : piece) poly << QPointF(p.x, p.y);
        painter.drawPolyline(poly);
    }
}

void DrawText(QPainter& painter, double x, double y, const QString& text, const TextFont& font,
              ColorRef color) {
    if (text.isEmpty()) return;
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > kPixelClipLimit || std::abs(y) > kPixelClipLimit)
        return;
    const QFont f = ToQFont(font);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(x, y);
    // Escapement turns anticlockwise on the screen, where y grows downward.
    painter.rotate(-font.escapement / 10.0);
    painter.setFont(f);
    painter.setPen(platform::ToQColor(color));
    const QFontMetricsF fm(f, painter.device());
    painter.drawText(QPointF(0.0, fm.ascent()), text);
    painter.restore();
}

} // namespace platform::qtdrawing
