#include "platform/RasterShortcuts.h"

#include <QGlyphRun>
#include <QThreadPool>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <latch>
#include <utility>

#include "platform/QtDrawing.h"

namespace platform::shortcuts {

bool EnabledFor(const QByteArray& value) { return value.isEmpty() || value == "0"; }

bool EnabledByEnvironment() {
    static const bool enabled = EnabledFor(qgetenv(kQtOwnDrawingVariable));
    return enabled;
}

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

namespace {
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
struct AxisLinePlan {
    bool axis = false;   // a level or upright line between whole pixels
    bool onPicture = false;
    bool level = false;
    int across = 0, from = 0, to = 0, step = 1;
};
AxisLinePlan PlanAxisLine(const QImage& image, const PixelPoint& a, const PixelPoint& b, const QPen& pen) {
    AxisLinePlan plan;
    if (a.x != b.x && a.y != b.y) return plan;
    for (double v : {a.x, a.y, b.x, b.y})
        if (!std::isfinite(v) || v != std::floor(v)) return plan;
    plan.axis = true;
    plan.level = a.y == b.y;
    const int length = plan.level ? image.width() : image.height();
    const int breadth = plan.level ? image.height() : image.width();
    const double across = plan.level ? a.y : a.x;
    if (across < 0 || across >= breadth) return plan; // nothing of it on the picture
    plan.onPicture = true;
    auto cut = [&](double v) { return static_cast<int>(std::clamp(v, -1.0, length + 1.0)); };
    plan.from = cut(plan.level ? a.x : a.y);
    plan.to = cut(plan.level ? b.x : b.y);
    plan.step = pen.style() == Qt::DotLine ? 3 : 1;
    plan.across = static_cast<int>(across);
    return plan;
}
// The planned line's pixels in the rows from `top` up to, not including, `bottom`.
void PutAxisLine(QImage& image, bool level, int across, int from, int to, int step, quint32 color, int top,
                 int bottom) {
    auto* bits = const_cast<uchar*>(image.constBits());
    const qsizetype perLine = image.bytesPerLine();
    if (level) {
        if (across < top || across >= bottom) return;
        auto* line = reinterpret_cast<quint32*>(bits + across * perLine);
        const int width = image.width();
        if (from < to) {
            for (int k = from; k < to; k += step)
                if (k >= 0 && k < width) line[k] = color;
        } else {
            for (int k = from - 1; k >= to; k -= step)
                if (k >= 0 && k < width) line[k] = color;
        }
        return;
    }
    const int first = std::max(top, 0), last = std::min(bottom, image.height());
    auto put = [&](int y) {
        if (y >= first && y < last) reinterpret_cast<quint32*>(bits + y * perLine)[across] = color;
    };
    if (from < to)
        for (int k = from; k < to; k += step) put(k);
    else
        for (int k = from - 1; k >= to; k -= step) put(k);
}
bool DrawAxisLine(QImage& image, const PixelPoint& a, const PixelPoint& b, const QPen& pen) {
    const AxisLinePlan plan = PlanAxisLine(image, a, b, pen);
    if (plan.onPicture)
        PutAxisLine(image, plan.level, plan.across, plan.from, plan.to, plan.step, pen.color().rgba(), 0,
                    image.height());
    return plan.axis;
}

// How Qt's aliased one-pixel stroke steps along a segment between whole pixels: along the
// longer axis (the level one where the two are alike) from the lower end up to, not including,
// the higher one, one pixel at each whole step; across, it keeps the segment's place in 16.16
// fixed point, the step being the slope cut towards zero, and the pixel is the whole part. The
// place starts at the lower end, half a step on where it grows. A segment that runs straight
// back along the one before (`lastWay`) starts half a pixel earlier, or, going up or left, ends
// half a pixel later.
enum StrokeWay { NoWay = 0, Down = 1, Up = 2, Right = 4, Left = 8, UprightWays = 3, LevelWays = 12 };
struct Stepping {
    bool upright = false;   // stepping down the rows
    bool backwards = false; // drawn up or left
    int way = NoWay;
    int from = 0, to = 0; // along; `to` is not stepped
    int across = 0;       // 16.16, at `from`
    int step = 0;         // across, per pixel along
};
Stepping StepOf(int ax, int ay, int bx, int by, int lastWay) {
    Stepping s;
    s.upright = std::abs(bx - ax) < std::abs(by - ay);
    int along1 = (s.upright ? ay : ax) * 64, along2 = (s.upright ? by : bx) * 64;
    int across1 = (s.upright ? ax : ay) * 64, across2 = (s.upright ? bx : by) * 64;
    if (along1 > along2) {
        std::swap(along1, along2);
        std::swap(across1, across2);
        s.backwards = true;
    }
    s.way = s.upright ? (s.backwards ? Up : Down) : (s.backwards ? Left : Right);
    if (along1 == along2) return s; // of no length: nothing stepped
    s.step = static_cast<int>(qint64(across2 - across1) * 65536 / (along2 - along1));
    s.across = across1 << 10;
    if ((lastWay ^ (s.upright ? UprightWays : LevelWays)) == s.way) {
        if (s.backwards) {
            along2 += 32;
        } else {
            along1 -= 32;
            s.across -= s.step >> 1;
        }
    }
    s.from = (along1 + 32) >> 6;
    s.to = (along2 + 32) >> 6;
    s.across += ((s.from << 6) + (s.step > 0 ? 32 : 0) - along1) * s.step >> 6;
    return s;
}

// Qt's own sums are 32-bit: beyond these sizes they are not these.
constexpr int kLargestSide = 32767;

// A line between whole pixels of the picture that is neither level nor upright, written
// straight into the image with the pixels Qt's stroke gives it when drawn alone (StepOf). Of a
// dotted line every third pixel is set, counted from where the line starts, as for a level one.
struct SlantedLinePlan {
    bool slanted = false;
    bool steep = false; // stepping down the rows
    int from = 0;       // the first row (steep) or column along
    int count = 0;      // pixels along
    qint64 across = 0;  // the place across at the first step, 16.16
    int step = 0;       // across, per pixel along
    int first = 0;      // the first pixel set, and every `every`-th after it
    int every = 1;
};
SlantedLinePlan PlanSlantedLine(const QImage& image, const PixelPoint& a, const PixelPoint& b, const QPen& pen) {
    SlantedLinePlan plan;
    if (a.x == b.x || a.y == b.y || image.width() > kLargestSide || image.height() > kLargestSide) return plan;
    auto onPicture = [&](const PixelPoint& q) {
        return std::isfinite(q.x) && std::isfinite(q.y) && q.x == std::floor(q.x) && q.y == std::floor(q.y) &&
               q.x >= 0 && q.y >= 0 && q.x < image.width() && q.y < image.height();
    };
    if (!onPicture(a) || !onPicture(b)) return plan;
    const Stepping s =
        StepOf(static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x), static_cast<int>(b.y), NoWay);
    plan.slanted = true;
    plan.steep = s.upright;
    plan.from = s.from;
    plan.count = s.to - s.from;
    plan.step = s.step;
    plan.across = s.across;
    if (pen.style() == Qt::DotLine) {
        plan.every = 3;
        // Going up or left, the line starts at the last pixel stepped.
        plan.first = s.backwards ? (plan.count - 1) % 3 : 0;
    }
    return plan;
}
// The planned line's pixels in the rows from `top` up to, not including, `bottom`.
void PutSlantedLine(QImage& image, bool steep, int from, int count, qint64 across, int step, int first, int every,
                    quint32 color, int top, int bottom) {
    auto* bits = const_cast<uchar*>(image.constBits());
    const qsizetype perLine = image.bytesPerLine();
    auto firstFrom = [&](int k) { return k <= first ? first : first + (k - first + every - 1) / every * every; };
    if (steep) {
        const int last = std::min(count, bottom - from);
        for (int k = firstFrom(std::max(0, top - from)); k < last; k += every)
            reinterpret_cast<quint32*>(bits + qsizetype(from + k) * perLine)[(across + qint64(k) * step) >> 16] = color;
        return;
    }
    // Level-ish: the pixels whose row lies in the band, found from where the place across
    // meets the band's edges, a pixel either side to spare.
    const double atTop = double((qint64(top) << 16) - across) / step;
    const double atBottom = double((qint64(bottom) << 16) - across) / step;
    const int lo = std::max(0, static_cast<int>(std::floor(std::min(atTop, atBottom))) - 1);
    const int hi = std::min(count, static_cast<int>(std::ceil(std::max(atTop, atBottom))) + 1);
    for (int k = firstFrom(lo); k < hi; k += every) {
        const int y = static_cast<int>((across + qint64(k) * step) >> 16);
        if (y >= top && y < bottom) reinterpret_cast<quint32*>(bits + qsizetype(y) * perLine)[from + k] = color;
    }
}
bool DrawSlantedLine(QImage& image, const PixelPoint& a, const PixelPoint& b, const QPen& pen) {
    const SlantedLinePlan plan = PlanSlantedLine(image, a, b, pen);
    if (plan.slanted)
        PutSlantedLine(image, plan.steep, plan.from, plan.count, plan.across, plan.step, plan.first, plan.every,
                       pen.color().rgba(), 0, image.height());
    return plan.slanted;
}

// The pixels of a polyline through whole pixels of the picture as Qt's aliased one-pixel
// stroke sets them, in the order it sets them; false, with nothing found, for any other.
// Each segment steps as a slanted line does (see SlantedLinePlan), in 26.6 fixed point, with
// what Qt carries from one segment to the next: the last pixel set and the way it went. A
// segment that starts on the pixel the one before ended on leaves it out; one that starts more
// than a pixel off, or a pixel off corner to corner between two near level or upright ones,
// when it turns, takes the pixel before its start. One that runs straight back along the one
// before starts half a pixel earlier (or, going up or left, ends half a pixel later). A
// closed polyline starts as though its last segment came before its first. The dots of a
// dotted pen run on from segment to segment.
class PolylineTrace {
public:
    PolylineTrace(QSize picture, bool dotted, std::vector<QPoint>& pixels)
        : picture_(picture), dotted_(dotted), pixels_(pixels) {}

    void Trace(std::span<const PixelPoint> points) {
        const size_t n = points.size();
        if (points[0] == points[n - 1]) LastOf(points[n - 2], points[n - 1]);
        for (size_t k = 1; k < n; ++k) Segment(points[k - 1], points[k]);
    }

private:
    static Stepping Step(const PixelPoint& a, const PixelPoint& b, int lastWay) {
        return StepOf(static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x), static_cast<int>(b.y),
                      lastWay);
    }
    // The first and last pixels a stepping sets, in the order the segment is drawn.
    static std::pair<QPoint, QPoint> Ends(const Stepping& s) {
        QPoint first(s.across >> 16, s.from), last((s.across + (s.to - s.from - 1) * s.step) >> 16, s.to - 1);
        if (s.backwards) std::swap(first, last);
        if (!s.upright) return {first.transposed(), last.transposed()};
        return {first, last};
    }
    static bool NearAxis(const Stepping& s) { return std::abs(s.step) < (1 << 14); }

    // Where Qt leaves the segment that closes the polyline: its last pixel and way.
    void LastOf(const PixelPoint& a, const PixelPoint& b) {
        const Stepping s = Step(a, b, NoWay);
        if (s.from == s.to) return;
        last_ = Ends(s).second;
        haveLast_ = true;
        lastWay_ = s.way;
        lastNearAxis_ = NearAxis(s);
    }

    void Segment(const PixelPoint& a, const PixelPoint& b) {
        Stepping s = Step(a, b, lastWay_);
        if (s.from == s.to) return; // nothing, and nothing changes
        const auto [first, last] = Ends(s);
        const bool nearAxis = NearAxis(s);
        if (haveLast_) {
            if (first == last_) {
                if (s.backwards) {
                    --s.to;
                } else {
                    ++s.from;
                    s.across += s.step;
                }
            } else if (lastWay_ != s.way &&
                       ((nearAxis && lastNearAxis_ && last_.x() != first.x() && last_.y() != first.y()) ||
                        std::abs(last_.x() - first.x()) > 1 || std::abs(last_.y() - first.y()) > 1)) {
                if (s.backwards) {
                    ++s.to;
                } else {
                    --s.from;
                    s.across -= s.step;
                }
            }
        }
        lastWay_ = s.way;
        lastNearAxis_ = nearAxis;
        // Qt sets at least one pixel, even where leaving out the first left none.
        int along = s.from, across = s.across;
        Dots dots = StartDots(s.backwards, s.from << 6, s.to << 6);
        do {
            if (dots.On()) Set(s.upright ? QPoint(across >> 16, along) : QPoint(along, across >> 16));
            dots.Next();
            across += s.step;
        } while (++along < s.to);
        last_ = last;
        haveLast_ = true;
    }

    // One dot, two gaps, in 26.6 units, counted on from the segments before.
    static constexpr int kLength = 192;
    struct Dots {
        const int* ends = nullptr; // where each dash or gap ends, from the pattern's start
        int at = 0, index = 0, parity = 0;
        bool dotted = false;
        bool On() const { return !dotted || ((index + parity) & 1); }
        void Next() {
            if (!dotted) return;
            at += 64;
            if (at >= ends[index]) index = (index + 1) % 2;
            at %= kLength;
        }
    };
    Dots StartDots(bool backwards, int start, int stop) {
        static constexpr int forwards[2] = {64, kLength}, reversed[2] = {128, kLength};
        Dots d;
        if (!dotted_) return d;
        d.dotted = true;
        const int length = stop - start;
        if (backwards) {
            d.ends = reversed;
            d.at = kLength - offset_ - length - ((start & 63) - 32);
        } else {
            d.ends = forwards;
            d.at = offset_ - ((start & 63) - 32);
            d.parity = 1;
        }
        d.at %= kLength;
        if (d.at < 0) d.at += kLength;
        while (d.at >= d.ends[d.index]) ++d.index;
        offset_ = (offset_ + length) % kLength;
        return d;
    }

    // A pixel a turn adds may lie just off the picture, where Qt sets nothing.
    void Set(const QPoint& q) {
        if (q.x() >= 0 && q.y() >= 0 && q.x() < picture_.width() && q.y() < picture_.height()) pixels_.push_back(q);
    }

    QSize picture_;
    bool dotted_;
    std::vector<QPoint>& pixels_;
    QPoint last_;
    bool haveLast_ = false;
    int lastWay_ = NoWay;
    bool lastNearAxis_ = false;
    int offset_ = 0; // of the dots, in 26.6 units
};

bool TracePolyline(const QImage& image, std::span<const PixelPoint> points, const QPen& pen,
                   std::vector<QPoint>& pixels) {
    if (points.size() < 3 || image.width() > kLargestSide || image.height() > kLargestSide) return false;
    for (const PixelPoint& q : points)
        if (!std::isfinite(q.x) || !std::isfinite(q.y) || q.x != std::floor(q.x) || q.y != std::floor(q.y) || q.x < 0 ||
            q.y < 0 || q.x >= image.width() || q.y >= image.height())
            return false;
    PolylineTrace(image.size(), pen.style() == Qt::DotLine, pixels).Trace(points);
    return true;
}

void PutPixels(QImage& image, std::span<const QPoint> pixels, quint32 color, int top, int bottom) {
    auto* bits = const_cast<uchar*>(image.constBits());
    const qsizetype perLine = image.bytesPerLine();
    for (const QPoint& q : pixels)
        if (q.y() >= top && q.y() < bottom) reinterpret_cast<quint32*>(bits + qsizetype(q.y()) * perLine)[q.x()] = color;
}

bool DrawTracedPolyline(QImage& image, std::span<const PixelPoint> points, const QPen& pen) {
    thread_local std::vector<QPoint> pixels;
    pixels.clear();
    if (!TracePolyline(image, points, pen, pixels)) return false;
    PutPixels(image, pixels, pen.color().rgba(), 0, image.height());
    return true;
}

} // namespace

void DrawPolyline(QPainter& painter, std::span<const PixelPoint> points, const QPen& pen) {
    if (points.size() < 2) return;
    if (QImage* image = PlainLineTarget(painter, pen)) {
        if (points.size() == 2 &&
            (DrawAxisLine(*image, points[0], points[1], pen) || DrawSlantedLine(*image, points[0], points[1], pen)))
            return;
        if (DrawTracedPolyline(*image, points, pen)) return;
    }
    qtdrawing::DrawPolyline(painter, points, pen);
}

void DrawPolylines(QPainter& painter, const PolylineRun& run, const QPen& pen) {
    for (size_t k = 0; k < run.Count(); ++k) DrawPolyline(painter, run.Line(k), pen);
}

namespace {
// x·a/255 on the four channels at once, rounded as Qt's raster engine rounds it.
inline quint32 ChannelsTimes(quint32 x, quint32 a) {
    quint32 rb = (x & 0x00ff00ffu) * a;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu) + 0x00800080u) >> 8) & 0x00ff00ffu;
    quint32 ag = ((x >> 8) & 0x00ff00ffu) * a;
    ag = (ag + ((ag >> 8) & 0x00ff00ffu) + 0x00800080u) & 0xff00ff00u;
    return ag | rb;
}

// The stretches of a glyph picture worth blending (gaps of a few empty pixels stay in), or
// false for a picture too large to describe so.
bool FindRuns(KeptGlyph& g, quint32 opaque) {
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
            g.runs.push_back(KeptGlyph::Run{qint16(x), qint16(y), quint16(end - x)});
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
} // namespace

qsizetype KeptText::Bytes() const {
    qsizetype bytes = 0;
    for (const KeptGlyph& g : glyphs)
        bytes += g.image.sizeInBytes() + qsizetype(g.ink.size() * sizeof(quint32) + g.coverage.size() +
                                                   g.runs.size() * sizeof(KeptGlyph::Run));
    return bytes;
}

// A static text lays its one run out under the turn alone: each glyph at the turn of its
// advance plus the turn of the baseline, in 1/64 pixel cut toward zero; the whole pixels of
// the origin are added after, so the pictures hold wherever the text is written.
bool MakeKeptText(const QFont& font, const QString& text, int escapement, ColorRef color, KeptText& out) {
    // Plain Latin texts lay out as one run; glyphs beyond this size Qt draws as outlines.
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
    const int pixelSize = font.pixelSize();
    if (pixelSize < 1 || pixelSize > 60) return false;
    QTextLayout layout(text, font);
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
    std::vector<KeptGlyph> glyphs;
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
        glyphs.push_back(KeptGlyph{picture.copy(box), QPoint(ox + box.left(), oy + box.top()), {}, {}, {}});
    }
    p.end();

    // Glyphs that share no pixel can go in one picture: blending them one by one or at once
    // gives the same pixels. Glyphs that touch are blended in their turn.
    if (glyphs.size() > 1) {
        QRect all;
        for (const KeptGlyph& g : glyphs) all |= QRect(g.offset, g.image.size());
        QImage joined(all.size(), QImage::Format_ARGB32_Premultiplied);
        joined.fill(0);
        bool touch = false;
        for (const KeptGlyph& g : glyphs) {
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
        if (!touch) glyphs = {KeptGlyph{joined, all.topLeft(), {}, {}, {}}};
    }
    const quint32 opaque = pen.rgba() | 0xff000000u;
    for (KeptGlyph& g : glyphs)
        if (!FindRuns(g, opaque)) return false;
    out.glyphs = std::move(glyphs);
    return true;
}

CoverageColours::CoverageColours(ColorRef color) {
    const quint32 opaque = platform::ToQColor(color).rgba() | 0xff000000u;
    for (quint32 a = 0; a < 256; ++a) at[a] = ChannelsTimes(opaque, a);
}

namespace {
// A glyph picture blended over the image with its corner at (x0, y0), as drawImage blends
// it: s + d·(255 − alpha of s)/255, which leaves d where s is empty and gives s where it is
// opaque.
// Only the rows from `top` up to, not including, `bottom` are written.
void BlendOver(QImage& target, int x0, int y0, const KeptGlyph& g, const CoverageColours& colours, int top,
               int bottom) {
    if (y0 + g.image.height() <= top || y0 >= bottom) return;
    auto* bits = const_cast<uchar*>(target.constBits());
    const qsizetype perLine = target.bytesPerLine();
    const int width = target.width();
    const bool byCoverage = g.ink.empty();
    size_t first = 0;
    for (const KeptGlyph::Run& r : g.runs) {
        const size_t at = first;
        first += r.length;
        const int y = y0 + r.y;
        if (y < top || y >= bottom) continue;
        const int left = std::max(0, x0 + r.x), right = std::min(width, x0 + r.x + r.length);
        if (left >= right) continue;
        auto* to = reinterpret_cast<quint32*>(bits + y * perLine) + left;
        const size_t from = at + size_t(left - x0 - r.x);
        // No coverage leaves a pixel as it is and full coverage gives the ink alone, exactly
        // as the blend would: most pixels of a glyph are one or the other.
        if (byCoverage) {
            const quint8* c = g.coverage.data() + from;
            for (int i = 0; i < right - left; ++i) {
                const quint32 a = c[i];
                if (a == 0) continue;
                to[i] = a == 255 ? colours.at[255] : colours.at[a] + ChannelsTimes(to[i], 255 - a);
            }
        } else {
            const quint32* ink = g.ink.data() + from;
            for (int i = 0; i < right - left; ++i) {
                const quint32 s = ink[i];
                if (s == 0) continue;
                const quint32 a = s >> 24;
                to[i] = a == 255 ? s : s + ChannelsTimes(to[i], 255 - a);
            }
        }
    }
}
} // namespace

void BlendKeptText(QImage& target, int x, int y, const KeptText& text, const CoverageColours& colours) {
    for (const KeptGlyph& g : text.glyphs)
        BlendOver(target, x + g.offset.x(), y + g.offset.y(), g, colours, 0, target.height());
}

void GatheredWrites::Into(QImage& target) {
    if (target_ != &target) Write();
    target_ = &target;
}

bool GatheredWrites::Keep(const QImage& image, std::span<const PixelPoint> points, const QPen& pen) {
    const quint32 color = pen.color().rgba();
    if (points.size() > 2) {
        const size_t start = pixels_.size();
        if (!TracePolyline(image, points, pen, pixels_)) return false;
        items_.push_back(Item{Item::Kind::Pixels, false, 1, nullptr, nullptr, int(start), 0,
                              int(pixels_.size() - start), 0, 0, 0, color});
        return true;
    }
    if (points.size() < 2) return false;
    const PixelPoint& a = points[0];
    const PixelPoint& b = points[1];
    const AxisLinePlan axis = PlanAxisLine(image, a, b, pen);
    if (axis.axis) {
        if (axis.onPicture)
            items_.push_back(Item{Item::Kind::AxisLine, axis.level, axis.step, nullptr, nullptr, axis.from,
                                  axis.across, axis.to, 0, 0, 0, color});
        return true;
    }
    const SlantedLinePlan slanted = PlanSlantedLine(image, a, b, pen);
    if (!slanted.slanted) return false;
    items_.push_back(Item{Item::Kind::SlantedLine, slanted.steep, slanted.every, nullptr, nullptr, slanted.from, 0,
                          slanted.count, slanted.step, slanted.first, slanted.across, color});
    return true;
}

bool GatheredWrites::Polyline(QPainter& painter, std::span<const PixelPoint> points, const QPen& pen) {
    QImage* image = PlainLineTarget(painter, pen);
    if (!image) return false;
    Into(*image);
    return Keep(*image, points, pen);
}

void GatheredWrites::Polylines(QPainter& painter, const PolylineRun& run, const QPen& pen) {
    QImage* image = PlainLineTarget(painter, pen);
    if (!image) {
        Write();
        DrawPolylines(painter, run, pen);
        return;
    }
    Into(*image);
    PolylineRun rest;
    for (size_t k = 0; k < run.Count(); ++k) {
        const std::span<const PixelPoint> q = run.Line(k);
        if (Keep(*image, q, pen)) continue;
        for (const PixelPoint& p : q) rest.Add(p);
        rest.EndLine();
    }
    if (rest.Empty()) return;
    Write();
    DrawPolylines(painter, rest, pen);
}

void GatheredWrites::Text(const KeptText& text, int x, int y, const CoverageColours& colours) {
    items_.push_back(Item{Item::Kind::Text, false, 0, &text, &colours, x, y, 0, 0, 0, 0, 0});
}

void GatheredWrites::Write() {
    if (items_.empty() || !target_) {
        items_.clear();
        pixels_.clear();
        return;
    }
    QImage& target = *target_;
    auto blendRows = [&](int top, int bottom) {
        for (const Item& t : items_) {
            if (t.kind == Item::Kind::AxisLine) {
                PutAxisLine(target, t.level, t.y, t.x, t.to, t.every, t.color, top, bottom);
                continue;
            }
            if (t.kind == Item::Kind::SlantedLine) {
                PutSlantedLine(target, t.level, t.x, t.to, t.across, t.step, t.first, t.every, t.color, top, bottom);
                continue;
            }
            if (t.kind == Item::Kind::Pixels) {
                PutPixels(target, std::span<const QPoint>(pixels_.data() + t.x, size_t(t.to)), t.color, top, bottom);
                continue;
            }
            for (const KeptGlyph& g : t.text->glyphs)
                BlendOver(target, t.x + g.offset.x(), t.y + g.offset.y(), g, *t.colours, top, bottom);
        }
    };
    // Below a few hundred writes, handing them out costs more than it saves.
    constexpr size_t kWritesWorthSharing = 256;
    constexpr int kLeastRows = 32;
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int height = target.height();
    const int bands = std::min({pool.maxThreadCount() + 1, 8, height / kLeastRows});
    if (items_.size() < kWritesWorthSharing || bands < 2) {
        blendRows(0, height);
        items_.clear();
        pixels_.clear();
        return;
    }
    std::latch done(bands - 1);
    auto rowOf = [&](int band) { return int(qint64(height) * band / bands); };
    for (int band = 1; band < bands; ++band)
        pool.start([&, band] {
            blendRows(rowOf(band), rowOf(band + 1));
            done.count_down();
        });
    blendRows(0, rowOf(1));
    done.wait();
    items_.clear();
    pixels_.clear();
}

} // namespace platform::shortcuts
