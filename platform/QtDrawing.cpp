#include "platform/QtDrawing.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <QTransform>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <vector>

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
    // Texts of the drawing are turned to every angle, where hinting buys nothing and costs
    // the font's hinting program for every glyph drawn.
    f.setHintingPreference(QFont::PreferNoHinting);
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

void DrawPolyline(QPainter& painter, std::span<const PixelPoint> points, const QPen& pen) {
    if (points.size() < 2) return;
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Nearly every polyline lies within the limit and is drawn as it stands.
    if (std::all_of(points.begin(), points.end(), [](const PixelPoint& q) {
            return std::abs(q.x) <= kPixelClipLimit && std::abs(q.y) <= kPixelClipLimit;
        })) {
        QVarLengthArray<QPointF, 64> poly;
        poly.reserve(qsizetype(points.size()));
        for (const auto& q : points) poly.append(QPointF(q.x, q.y));
        painter.drawPolyline(poly.constData(), int(poly.size()));
        return;
    }
    for (const auto& piece : ClipPolyline(std::vector<PixelPoint>(points.begin(), points.end()), kPixelClipLimit)) {
        QPolygonF poly;
        poly.reserve(qsizetype(piece.size()));
        for (const auto& p : piece) poly << QPointF(p.x, p.y);
        painter.drawPolyline(poly);
    }
}

bool Drawable(const QString& text, double x, double y) {
    return !text.isEmpty() && std::isfinite(x) && std::isfinite(y) && std::abs(x) <= kPixelClipLimit &&
           std::abs(y) <= kPixelClipLimit;
}

QStaticText LaidOut(const QString& text, const QFont& font) {
    QStaticText st(text);
    st.setTextFormat(Qt::PlainText);
    st.prepare(QTransform(), font);
    return st;
}

void DrawLaidOut(QPainter& painter, double x, double y, const QStaticText& text, const QFont& font, int escapement,
                 ColorRef color) {
    const QTransform before = painter.transform();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(x, y);
    // Escapement turns anticlockwise on the screen, where y grows downward.
    if (escapement != 0) painter.rotate(-escapement / 10.0);
    painter.setFont(font);
    painter.setPen(platform::ToQColor(color));
    // A laid-out text is placed by the top of its line, which lies one ascent above the
    // baseline, as for drawText at (0, ascent).
    painter.drawStaticText(QPointF(0.0, 0.0), text);
    painter.setTransform(before);
}

} // namespace platform::qtdrawing
