#include "platform/QtDrawing.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <QStaticText>

#include <QHash>

#include <cmath>
#include <memory>
#include <utility>

namespace platform::qtdrawing {

namespace {
// Texts come by the thousand in a few fonts: the fonts and their metrics are kept per face,
// height and device resolution.
struct FontEntry {
    QFont font;
    double ascent = 0.0;
    // Laid-out texts of this font: a redraw writes the same numbers again.
    QHash<QString, QStaticText> texts;
};
constexpr qsizetype kTextCacheLimit = 20000;
using FontKey = std::pair<QString, std::pair<int, int>>;

FontEntry& CachedTextFont(const TextFont& font, const QPaintDevice* device) {
    static QHash<FontKey, FontEntry> cache;
    const int dpi = device ? device->logicalDpiY() : 0;
    const FontKey key{font.faceName, {font.height, dpi}};
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() > 512) cache.clear();
        FontEntry e;
        e.font = ToQFont(font);
        e.ascent = QFontMetricsF(e.font, const_cast<QPaintDevice*>(device)).ascent();
        it = cache.insert(key, e);
    }
    return *it;
}
} // namespace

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

TextExtent Measure(const QString& text, const DeviceFont& font, QPaintDevice* device) {
    struct Entry {
        QFontMetricsF metrics;
        QHash<QString, double> widths; // the same texts are measured on every redraw
    };
    static QHash<std::pair<QString, std::pair<qint64, int>>, std::shared_ptr<Entry>> cache;
    const int dpi = device ? device->logicalDpiY() : 0;
    const auto key = std::make_pair(font.name + (font.bold ? QStringLiteral("|b") : QString()),
                                    std::make_pair(qint64(std::llround(font.size * 1000.0)), dpi));
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() > 512) cache.clear();
        it = cache.insert(key, std::make_shared<Entry>(Entry{QFontMetricsF(ToQFont(font), device), {}}));
    }
    Entry& e = **it;
    if (text.isEmpty()) return {0.0, e.metrics.height()};
    auto w = e.widths.find(text);
    if (w == e.widths.end()) {
        if (e.widths.size() > kTextCacheLimit) e.widths.clear();
        w = e.widths.insert(text, e.metrics.horizontalAdvance(text));
    }
    return {*w, e.metrics.height()};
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
    FontEntry& f = CachedTextFont(font, painter.device());
    const QTransform before = painter.transform();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(x, y);
    // Escapement turns anticlockwise on the screen, where y grows downward.
    if (font.escapement != 0) painter.rotate(-font.escapement / 10.0);
    painter.setFont(f.font);
    painter.setPen(platform::ToQColor(color));
    auto it = f.texts.find(text);
    if (it == f.texts.end()) {
        if (f.texts.size() > kTextCacheLimit) f.texts.clear();
        QStaticText st(text);
        st.setTextFormat(Qt::PlainText);
        st.prepare(QTransform(), f.font);
        it = f.texts.insert(text, st);
    }
    // A laid-out text is placed by the top of its line, which lies one ascent above the
    // baseline, as for drawText at (0, ascent).
    painter.drawStaticText(QPointF(0.0, 0.0), *it);
    painter.setTransform(before);
}

} // namespace platform::qtdrawing
