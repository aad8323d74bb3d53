#include "platform/QtDrawing.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPolygonF>
#include <QStaticText>
#include <QTextLayout>
#include <QVarLengthArray>

#include <QHash>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace platform::qtdrawing {

namespace {
// x·a/255 on the four channels at once, rounded as Qt's raster engine rounds it.
inline quint32 ChannelsTimes(quint32 x, quint32 a) {
    quint32 rb = (x & 0x00ff00ffu) * a;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu) + 0x00800080u) >> 8) & 0x00ff00ffu;
    quint32 ag = ((x >> 8) & 0x00ff00ffu) * a;
    ag = (ag + ((ag >> 8) & 0x00ff00ffu) + 0x00800080u) & 0xff00ff00u;
    return ag | rb;
}

// One glyph of a turned text as Qt rasterises it in the text's colour, with the whole-pixel
// offset of its top-left corner from the text's origin.
struct TurnedGlyph {
    QImage image;
    QPoint offset;
    // The picture's inked stretches, row by row: most of a turned text's box is empty.
    struct Run {
        qint16 x, y;
        quint16 length;
    };
    std::vector<Run> runs;
    // The stretches' pixels one after another: where every one is the text's colour at its
    // coverage, as Qt writes a glyph on a clear picture, the coverage alone, a quarter of the
    // memory a redraw has to read; otherwise the pixels themselves.
    std::vector<quint8> coverage;
    std::vector<quint32> ink;
};

// The stretches of a glyph picture worth blending (gaps of a few empty pixels stay in), or
// false for a picture too large to describe so.
bool FindRuns(TurnedGlyph& g, quint32 opaque) {
    constexpr int kGap = 6;
    const int w = g.image.width(), h = g.image.height();
    if (w > 32767 || h > 32767 || std::abs(g.offset.x()) > 32767 || std::abs(g.offset.y()) > 32767) return false;
    g.runs.clear();
    g.ink.clear();
    g.coverage.clear();
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const quint32*>(g.image.constScanLine(y));
        int x = 0;
        while (x < w) {
            while (x < w && line[x] == 0) ++x;
            if (x == w) break;
            int end = x + 1, empty = 0;
            for (int i = x + 1; i < w && empty <= kGap; ++i) {
                if (line[i] == 0) {
                    ++empty;
                } else {
                    empty = 0;
                    end = i + 1;
                }
            }
            g.runs.push_back(TurnedGlyph::Run{qint16(x), qint16(y), quint16(end - x)});
            g.ink.insert(g.ink.end(), line + x, line + end);
            x = end;
        }
    }
    if (std::all_of(g.ink.begin(), g.ink.end(), [&](quint32 p) { return p == ChannelsTimes(opaque, p >> 24); })) {
        g.coverage.reserve(g.ink.size());
        for (quint32 p : g.ink) g.coverage.push_back(quint8(p >> 24));
        g.ink = {};
    }
    return true;
}

// The text's colour at every coverage, for the few colours a drawing uses.
const quint32* ColourAtCoverage(quint32 opaque) {
    struct Table {
        quint32 colour = 0;
        bool made = false;
        quint32 at[256];
    };
    thread_local Table tables[4];
    thread_local int next = 0;
    for (Table& t : tables)
        if (t.made && t.colour == opaque) return t.at;
    Table& t = tables[next];
    next = (next + 1) % 4;
    t.colour = opaque;
    t.made = true;
    for (quint32 a = 0; a < 256; ++a) t.at[a] = ChannelsTimes(opaque, a);
    return t.at;
}

// A text kept for the next redraw. Qt keeps the turned glyphs of a few angles only, so a
// redraw with texts at hundreds of angles would rasterise them all again; and blending a
// kept picture costs less than laying a level text out and blending its glyphs one by one.
struct TurnedText {
    int uses = 0;
    bool direct = false; // written by Qt every time: a text this cache cannot reproduce
    std::vector<TurnedGlyph> glyphs; // in the order Qt blends them
};

// Texts come by the thousand in a few fonts: the fonts and their metrics are kept per face,
// height and device resolution.
struct FontEntry {
    QFont font;
    double ascent = 0.0;
    // Laid-out texts of this font by escapement: a redraw writes the same numbers again at
    // the same angles, and a text laid out for one angle is laid out anew for another.
    QHash<std::pair<QString, int>, QStaticText> texts;
    // Turned texts by text, escapement and colour, as the glyph images Qt rasterised for them.
    QHash<std::pair<QString, std::pair<int, ColorRef>>, TurnedText> turned;
    qsizetype turnedBytes = 0;
};

constexpr qsizetype kTextCacheLimit = 20000;
// The glyph pictures of turned texts kept per font, at the most.
constexpr qsizetype kTurnedBytesLimit = qsizetype(32) << 20;
using FontKey = std::pair<QString, std::pair<int, int>>;

FontEntry& CachedTextFont(const TextFont& font, const QPaintDevice* device) {
    static QHash<FontKey, std::shared_ptr<FontEntry>> cache;
    // Texts come in runs of one font: the last one found is asked for again.
    static FontKey lastKey;
    static std::shared_ptr<FontEntry> last;
    const int dpi = device ? device->logicalDpiY() : 0;
    if (last && lastKey.second.first == font.height && lastKey.second.second == dpi && lastKey.first == font.faceName)
        return *last;
    const FontKey key{font.faceName, {font.height, dpi}};
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() > 512) cache.clear();
        auto e = std::make_shared<FontEntry>();
        e->font = ToQFont(font);
        e->ascent = QFontMetricsF(e->font, const_cast<QPaintDevice*>(device)).ascent();
        it = cache.insert(key, e);
    }
    lastKey = key;
    last = *it;
    return **it;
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
        double height = 0.0; // the font's line height: asked for with every text
        QHash<QString, double> widths; // the same texts are measured on every redraw
    };
    static QHash<std::pair<QString, std::pair<qint64, int>>, std::shared_ptr<Entry>> cache;
    // Texts are measured in runs of one font: the last one is asked for again.
    static DeviceFont lastFont;
    static int lastDpi = -1;
    static std::shared_ptr<Entry> last;
    const int dpi = device ? device->logicalDpiY() : 0;
    // The name last, as it costs the most to compare; the same face mostly comes in the same
    // characters, which need no comparing.
    const bool sameName = font.name.size() == lastFont.name.size() &&
                          (font.name.constData() == lastFont.name.constData() || font.name == lastFont.name);
    if (!last || dpi != lastDpi || font.size != lastFont.size || font.bold != lastFont.bold || !sameName) {
        const auto key = std::make_pair(font.name + (font.bold ? QStringLiteral("|b") : QString()),
                                        std::make_pair(qint64(std::llround(font.size * 1000.0)), dpi));
        auto it = cache.find(key);
        if (it == cache.end()) {
            if (cache.size() > 512) cache.clear();
            QFontMetricsF metrics(ToQFont(font), device);
            const double height = metrics.height();
            it = cache.insert(key, std::make_shared<Entry>(Entry{std::move(metrics), height, {}}));
        }
        last = *it;
        lastFont = font;
        lastDpi = dpi;
    }
    Entry& e = *last;
    if (text.isEmpty()) return {0.0, e.height};
    // Looked up without detaching, which a lookup in the hash itself would ask for each time.
    const auto found = std::as_const(e.widths).constFind(text);
    if (found != e.widths.cend()) return {*found, e.height};
    if (e.widths.size() > kTextCacheLimit) e.widths.clear();
    return {*e.widths.insert(text, e.metrics.horizontalAdvance(text)), e.height};
}

namespace {
// The image a painter writes straight into, where blending a picture onto it pixel by pixel
// is all that drawing the picture would do: no turn, clip, opacity or other mode.
QImage* PlainTarget(QPainter& painter) {
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    if (image->format() != QImage::Format_RGB32) return nullptr;
    if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1.0 ||
        painter.hasClipping() || !painter.transform().isIdentity())
        return nullptr;
    return image;
}

// The image that lines of this pen may be written straight into: one pixel wide, opaque,
// aliased, solid or dotted, on a plain target.
QImage* PlainLineTarget(QPainter& painter, const QPen& pen) {
    if (pen.width() != 1 || pen.color().alpha() != 255 || painter.testRenderHint(QPainter::Antialiasing)) return nullptr;
    if (pen.style() != Qt::SolidLine && pen.style() != Qt::DotLine) return nullptr;
    return PlainTarget(painter);
}

// A level or upright line between whole pixels, written straight into the image with the
// pixels Qt's aliased stroke gives it; false for any other line. Qt first cuts the line to
// one pixel beyond the picture on either side, then sets the pixels from the lower end up to,
// not including, the higher one; of a dotted line every third, counted from where it starts
// (the first pixel going right or down, the one before it going left or up). Ordinate grids
// draw hundreds of these, and Qt steps through every pixel of each.
bool DrawAxisLine(QImage& image, const PixelPoint& a, const PixelPoint& b, const QPen& pen) {
    if (a.x != b.x && a.y != b.y) return false;
    for (double v : {a.x, a.y, b.x, b.y})
        if (!std::isfinite(v) || v != std::floor(v)) return false;
    const bool level = a.y == b.y;
    const int length = level ? image.width() : image.height();
    const int breadth = level ? image.height() : image.width();
    const double across = level ? a.y : a.x;
    if (across < 0 || across >= breadth) return true; // nothing of it on the picture
    auto cut = [&](double v) { return static_cast<int>(std::clamp(v, -1.0, length + 1.0)); };
    const int from = cut(level ? a.x : a.y), to = cut(level ? b.x : b.y);
    const int step = pen.style() == Qt::DotLine ? 3 : 1;
    const quint32 color = pen.color().rgba();
    auto* bits = const_cast<uchar*>(image.constBits());
    const qsizetype perLine = image.bytesPerLine();
    const int row = static_cast<int>(across);
    auto put = [&](int along) {
        if (along < 0 || along >= length) return;
        const int x = level ? along : row, y = level ? row : along;
        reinterpret_cast<quint32*>(bits + y * perLine)[x] = color;
    };
    if (from < to)
        for (int k = from; k < to; k += step) put(k);
    else
        for (int k = from - 1; k >= to; k -= step) put(k);
    return true;
}

// Qt's stroke of a line from a to b, by the axis it steps along and which way: 1 down, 2 up,
// 4 right, 8 left. A line of several drawn with one call of Qt's that runs back along the
// line before it gets half a pixel more at its start; one drawn alone never does.
int StrokeDirection(const PixelPoint& a, const PixelPoint& b) {
    const double dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
    if (dx < dy) return a.y > b.y ? 2 : 1;
    return a.x > b.x ? 8 : 4;
}
bool Reverses(int before, int now) {
    return (before == 1 && now == 2) || (before == 2 && now == 1) || (before == 4 && now == 8) ||
           (before == 8 && now == 4);
}
} // namespace

void DrawPolylines(QPainter& painter, const std::vector<const std::vector<PixelPoint>*>& polylines, const QPen& pen) {
    // Of one pen, opaque and aliased, lines may be drawn in any order: a pixel is the pen's
    // colour whichever line sets it.
    QImage* image = PlainLineTarget(painter, pen);
    if (!image) {
        for (const auto* line : polylines) DrawPolyline(painter, *line, pen);
        return;
    }
    auto within = [&](const PixelPoint& q) {
        return q.x >= 0 && q.y >= 0 && q.x < image->width() && q.y < image->height() && q.x == std::floor(q.x) &&
               q.y == std::floor(q.y);
    };
    QVarLengthArray<QLineF, 256> batch;
    int last = 0;
    auto flush = [&] {
        if (batch.isEmpty()) return;
        painter.setPen(pen);
        painter.drawLines(batch.constData(), int(batch.size()));
        batch.clear();
        last = 0;
    };
    for (const auto* line : polylines) {
        const std::vector<PixelPoint>& q = *line;
        // Lines between whole pixels of the picture, each drawing at least one, go to Qt
        // together; anything else as it would go alone.
        if (q.size() != 2) {
            DrawPolyline(painter, q, pen);
            continue;
        }
        if (DrawAxisLine(*image, q[0], q[1], pen)) continue;
        if (!within(q[0]) || !within(q[1]) || (q[0].x == q[1].x && q[0].y == q[1].y)) {
            DrawPolyline(painter, q, pen);
            continue;
        }
        const int direction = StrokeDirection(q[0], q[1]);
        if (Reverses(last, direction)) flush();
        batch.append(QLineF(q[0].x, q[0].y, q[1].x, q[1].y));
        last = direction;
    }
    flush();
}

void DrawPolyline(QPainter& painter, const std::vector<PixelPoint>& points, const QPen& pen) {
    if (points.size() < 2) return;
    if (points.size() == 2)
        if (QImage* image = PlainLineTarget(painter, pen); image && DrawAxisLine(*image, points[0], points[1], pen)) return;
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
    for (const auto& piece : ClipPolyline(points, kPixelClipLimit)) {
        QPolygonF poly;
        poly.reserve(qsizetype(piece.size()));
        for (const auto& p : piece) poly << QPointF(p.x, p.y);
        painter.drawPolyline(poly);
    }
}

namespace {
bool Drawable(const QString& text, double x, double y) {
    return !text.isEmpty() && std::isfinite(x) && std::isfinite(y) && std::abs(x) <= kPixelClipLimit &&
           std::abs(y) <= kPixelClipLimit;
}

void DrawStatic(QPainter& painter, FontEntry& f, double x, double y, const QString& text, const TextFont& font,
                ColorRef color) {
    const QTransform before = painter.transform();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(x, y);
    // Escapement turns anticlockwise on the screen, where y grows downward.
    if (font.escapement != 0) painter.rotate(-font.escapement / 10.0);
    painter.setFont(f.font);
    painter.setPen(platform::ToQColor(color));
    const std::pair<QString, int> key{text, font.escapement};
    auto it = f.texts.find(key);
    if (it == f.texts.end()) {
        if (f.texts.size() > kTextCacheLimit) f.texts.clear();
        QStaticText st(text);
        st.setTextFormat(Qt::PlainText);
        st.prepare(QTransform(), f.font);
        it = f.texts.insert(key, st);
    }
    // A laid-out text is placed by the top of its line, which lies one ascent above the
    // baseline, as for drawText at (0, ascent).
    painter.drawStaticText(QPointF(0.0, 0.0), *it);
    painter.setTransform(before);
}

// Qt's fixed-point position of a real value: 1/64 pixel, cut toward zero.
double FixedPosition(double v) { return static_cast<double>(static_cast<int>(v * 64.0)) / 64.0; }

// The trimmed picture of one glyph: the pixels it covers, and their offset within `image`.
bool Trim(const QImage& image, QRect& box) {
    const int w = image.width(), h = image.height();
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (line[x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return false;
    box = QRect(QPoint(left, top), QPoint(right, bottom));
    return true;
}

// The glyphs of a turned text exactly as the static text of DrawStatic lays them out and Qt
// blends them, one picture each, or false where that cannot be reproduced. A static text
// lays its one run out under the turn alone: each glyph at the turn of its advance plus the
// turn of the baseline, in 1/64 pixel cut toward zero; the whole pixels of the origin are
// added after, so the pictures hold wherever the text is written.
bool MakeTurnedText(const FontEntry& f, const QString& text, int escapement, ColorRef color, TurnedText& out) {
    // Plain Latin texts lay out as one run; glyphs beyond this size Qt draws as outlines.
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
    const int pixelSize = f.font.pixelSize();
    if (pixelSize < 1 || pixelSize > 60) return false;
    QTextLayout layout(text, f.font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) return false;
    line.setLineWidth(1.0e6);
    line.setPosition(QPointF(0.0, 0.0));
    if (layout.createLine().isValid()) return false;
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1) return false;
    const QGlyphRun& run = runs.front();
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();

    QTransform turn;
    turn.rotate(-escapement / 10.0);
    const QTransform back = turn.inverted();
    const double baseline = positions.isEmpty() ? 0.0 : positions.front().y();
    const double originX = baseline * turn.m21();
    const double originY = baseline * turn.m22();
    const int half = static_cast<int>(std::ceil(pixelSize * 1.5)) + 4;
    const QColor pen = platform::ToQColor(color);
    std::vector<TurnedGlyph> glyphs;
    // One picture and one painter for all the glyphs: opening a painter costs more than
    // rasterising a glyph.
    QImage picture(2 * half, 2 * half, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(pen);
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        if (positions[i].y() != baseline) return false;
        const double advance = positions[i].x();
        const double dx = FixedPosition(turn.m11() * advance + turn.m21() * 0.0 + originX);
        const double dy = FixedPosition(turn.m12() * advance + turn.m22() * 0.0 + originY);
        const int ox = static_cast<int>(std::floor(dx)) - half;
        const int oy = static_cast<int>(std::floor(dy)) - half;
        p.resetTransform();
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(picture.rect(), Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setTransform(turn * QTransform::fromTranslate(-ox, -oy));
        // Qt cuts the mapped position toward zero: aim half a step beyond it.
        QGlyphRun one = run;
        one.setGlyphIndexes({indexes[i]});
        one.setPositions({back.map(QPointF(dx + 1.0 / 128.0, dy + 1.0 / 128.0))});
        p.drawGlyphRun(QPointF(0.0, 0.0), one);
        QRect box;
        if (!Trim(picture, box)) continue; // a space
        if (box.left() == 0 || box.top() == 0 || box.right() == picture.width() - 1 ||
            box.bottom() == picture.height() - 1)
            return false; // the glyph reached the edge of its picture
        glyphs.push_back(TurnedGlyph{picture.copy(box), QPoint(ox + box.left(), oy + box.top()), {}, {}, {}});
    }
    p.end();

    // Glyphs that share no pixel can go in one picture: blending them one by one or at once
    // gives the same pixels. Glyphs that touch are blended in their turn.
    if (glyphs.size() > 1) {
        QRect all;
        for (const TurnedGlyph& g : glyphs) all |= QRect(g.offset, g.image.size());
        QImage joined(all.size(), QImage::Format_ARGB32_Premultiplied);
        joined.fill(0);
        bool touch = false;
        for (const TurnedGlyph& g : glyphs) {
            const int w = g.image.width(), h = g.image.height();
            for (int y = 0; y < h && !touch; ++y) {
                const auto* from = reinterpret_cast<const QRgb*>(g.image.constScanLine(y));
                auto* to = reinterpret_cast<QRgb*>(joined.scanLine(g.offset.y() - all.top() + y)) + (g.offset.x() - all.left());
                for (int x = 0; x < w; ++x) {
                    if (from[x] == 0) continue;
                    if (to[x] != 0) {
                        touch = true;
                        break;
                    }
                    to[x] = from[x];
                }
            }
            if (touch) break;
        }
        if (!touch) glyphs = {TurnedGlyph{joined, all.topLeft(), {}, {}, {}}};
    }
    const quint32 opaque = pen.rgba() | 0xff000000u;
    for (TurnedGlyph& g : glyphs)
        if (!FindRuns(g, opaque)) return false;
    out.glyphs = std::move(glyphs);
    return true;
}
// A glyph picture blended over the image with its corner at (x0, y0), as drawImage blends
// it: s + d·(255 − alpha of s)/255, which leaves d where s is empty and gives s where it is
// opaque. The painter writes into the same pixels, so its drawing and this one keep their order.
void BlendOver(QImage& target, int x0, int y0, const TurnedGlyph& g, ColorRef color) {
    auto* bits = const_cast<uchar*>(target.constBits());
    const qsizetype perLine = target.bytesPerLine();
    const int width = target.width(), height = target.height();
    const quint32* colours = g.ink.empty() ? ColourAtCoverage(platform::ToQColor(color).rgba() | 0xff000000u) : nullptr;
    size_t first = 0;
    for (const TurnedGlyph::Run& r : g.runs) {
        const size_t at = first;
        first += r.length;
        const int y = y0 + r.y;
        if (y < 0 || y >= height) continue;
        const int left = std::max(0, x0 + r.x), right = std::min(width, x0 + r.x + r.length);
        if (left >= right) continue;
        auto* to = reinterpret_cast<quint32*>(bits + y * perLine) + left;
        const size_t from = at + size_t(left - x0 - r.x);
        if (colours) {
            const quint8* c = g.coverage.data() + from;
            for (int i = 0; i < right - left; ++i) {
                const quint32 s = colours[c[i]];
                to[i] = s + ChannelsTimes(to[i], 255 - c[i]);
            }
        } else {
            const quint32* ink = g.ink.data() + from;
            for (int i = 0; i < right - left; ++i) to[i] = ink[i] + ChannelsTimes(to[i], 255 - (ink[i] >> 24));
        }
    }
}
} // namespace

void DrawText(QPainter& painter, double x, double y, const QString& text, const TextFont& font,
              ColorRef color) {
    if (!Drawable(text, x, y)) return;
    DrawStatic(painter, CachedTextFont(font, painter.device()), x, y, text, font, color);
}

void DrawKeptText(QPainter& painter, double x, double y, const QString& text, const TextFont& font,
                  ColorRef color) {
    if (!Drawable(text, x, y)) return;
    FontEntry& f = CachedTextFont(font, painter.device());
    if (x != std::floor(x) || y != std::floor(y) || !painter.transform().isIdentity()) {
        DrawStatic(painter, f, x, y, text, font, color);
        return;
    }
    const std::pair<QString, std::pair<int, ColorRef>> key{text, {font.escapement, color}};
    auto it = f.turned.find(key);
    if (it == f.turned.end()) {
        if (f.turned.size() > kTextCacheLimit || f.turnedBytes > kTurnedBytesLimit) {
            f.turned.clear();
            f.turnedBytes = 0;
        }
        it = f.turned.insert(key, TurnedText{});
    }
    TurnedText& t = *it;
    // A text written once may never come again: only a text that comes back is kept.
    if (!t.direct && ++t.uses == 2) {
        if (MakeTurnedText(f, text, font.escapement, color, t)) {
            for (const TurnedGlyph& g : t.glyphs)
                f.turnedBytes += g.image.sizeInBytes() + qsizetype(g.ink.size() * sizeof(quint32) + g.coverage.size() +
                                                                   g.runs.size() * sizeof(TurnedGlyph::Run));
        } else {
            t.direct = true;
        }
    }
    if (t.direct || t.uses < 2) {
        DrawStatic(painter, f, x, y, text, font, color);
        return;
    }
    const int px = static_cast<int>(x), py = static_cast<int>(y);
    if (QImage* target = PlainTarget(painter)) {
        for (const TurnedGlyph& g : t.glyphs) BlendOver(*target, px + g.offset.x(), py + g.offset.y(), g, color);
        return;
    }
    for (const TurnedGlyph& g : t.glyphs) painter.drawImage(QPoint(px + g.offset.x(), py + g.offset.y()), g.image);
}

} // namespace platform::qtdrawing
