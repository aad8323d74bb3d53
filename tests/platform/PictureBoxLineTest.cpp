// Lines between whole pixels are written into the picture without Qt's stroke; they must come
// out as Qt would draw them, dot for dot, at every length and slope, in both directions and up
// to the edges of the picture.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <random>

#include "platform/PictureBoxDevice.h"
#include "platform/QtDrawing.h"
#include "platform/RasterShortcuts.h"
#include "tests/support/ShadedImage.h"

using namespace platform;
using testsupport::Shaded;

namespace {
QPen PenOf(Qt::PenStyle style, int width = 1) {
    QPen p(QColor(0x20, 0xC0, 0x40));
    p.setWidth(width);
    p.setStyle(style);
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

// Both ways onto the same picture: ours, and Qt's own polyline.
void ExpectAsQt(const std::vector<PixelPoint>& line, const QPen& pen, const char* what, QSize size = QSize(23, 17)) {
    static QImage background;
    if (background.size() != size) background = Shaded(size);
    QImage ours = background.copy(), qt = background.copy();
    {
        QPainter p(&ours);
        p.setRenderHint(QPainter::Antialiasing, false);
        shortcuts::DrawPolyline(p, line, pen);
    }
    {
        QPainter p(&qt);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(pen);
        QPolygonF poly;
        for (const PixelPoint& q : line) poly << QPointF(q.x, q.y);
        p.drawPolyline(poly);
    }
    ASSERT_TRUE(ours == qt) << "Qt " << qVersion() << " against the replica of " << shortcuts::kReplicatedQtVersion
                            << ": " << what << " from (" << line[0].x << ", " << line[0].y << ") to (" << line[1].x << ", "
                            << line[1].y << ")";
}
} // namespace

TEST(PictureBoxLine, LevelAndUprightLinesHaveQtsPixelsEverywhere) {
    for (Qt::PenStyle style : {Qt::SolidLine, Qt::DotLine}) {
        const QPen pen = PenOf(style);
        const char* what = style == Qt::DotLine ? "dotted" : "solid";
        // Every start and length along rows and columns, from beyond one edge to beyond the
        // other, on the picture's edges and just off them.
        for (double from = -3; from <= 26; ++from)
            for (double to = -3; to <= 26; ++to) {
                for (double row : {-1.0, 0.0, 9.0, 16.0, 17.0}) ExpectAsQt({{from, row}, {to, row}}, pen, what);
                if (from > 20 || to > 20) continue;
                for (double column : {-1.0, 0.0, 22.0, 23.0}) ExpectAsQt({{column, from}, {column, to}}, pen, what);
            }
        // Far off, between pixels and aslant: Qt's own stroke.
        for (const auto& line : std::vector<std::vector<PixelPoint>>{{{-5e7, 10}, {30, 10}},
                                                                      {{10, 3e6}, {10, -4e9}},
                                                                      {{3.5, 9}, {30, 9}},
                                                                      {{7, 2}, {7, 15.25}},
                                                                      {{2, 3}, {20, 15}}})
            ExpectAsQt(line, pen, what);
    }
    // Wider and dashed pens.
    ExpectAsQt({{1, 8}, {21, 8}}, PenOf(Qt::DotLine, 3), "wide dotted");
    ExpectAsQt({{1, 8}, {21, 8}}, PenOf(Qt::DashLine), "dashed");
}

TEST(PictureBoxLine, LinesOfOnePenDrawnTogetherHaveThePixelsOfLinesDrawnOneByOne) {
    // Random runs of lines: aslant, level, running back along the one before, of no length,
    // reaching off the picture; each run drawn at once and line by line.
    std::mt19937 random(20261226);
    std::uniform_int_distribution<int> x(-6, 66), y(-6, 52), count(1, 12), kind(0, 5);
    const QImage background = Shaded(QSize(61, 47));
    for (int trial = 0; trial < 3000; ++trial) {
        const QPen pen = PenOf(trial % 2 ? Qt::DotLine : Qt::SolidLine);
        std::vector<std::vector<PixelPoint>> lines;
        const int n = count(random);
        for (int i = 0; i < n; ++i) {
            PixelPoint a{double(x(random)), double(y(random))}, b{double(x(random)), double(y(random))};
            switch (kind(random)) {
            case 0:
                if (!lines.empty()) a = lines.back()[1], b = lines.back()[0]; // straight back
                break;
            case 1: b.y = a.y + (b.x - a.x) / 7; break; // nearly level
            case 2: b = a; break;                       // nothing
            case 3:
                if (!lines.empty()) a = lines.back()[1]; // on from the last
                break;
            default: break;
            }
            lines.push_back({a, b});
        }
        if (trial % 50 == 0) lines.push_back({{3, 4}, {20, 9}, {40, 2}}); // a polyline among them
        QImage together = background.copy(), alone = background.copy();
        {
            QPainter p(&together);
            p.setRenderHint(QPainter::Antialiasing, false);
            PolylineRun run;
            for (const auto& l : lines) {
                for (const PixelPoint& q : l) run.Add(q);
                run.EndLine();
            }
            shortcuts::DrawPolylines(p, run, pen);
        }
        {
            QPainter p(&alone);
            p.setRenderHint(QPainter::Antialiasing, false);
            for (const auto& l : lines) qtdrawing::DrawPolyline(p, l, pen);
        }
        ASSERT_TRUE(together == alone) << "Qt " << qVersion() << " against the replica of "
                                       << shortcuts::kReplicatedQtVersion << ": trial " << trial;
    }
}

TEST(PictureBoxLine, SlantedLinesHaveQtsPixelsEverywhere) {
    for (Qt::PenStyle style : {Qt::SolidLine, Qt::DotLine}) {
        const QPen pen = PenOf(style);
        const char* what = style == Qt::DotLine ? "dotted" : "solid";
        // From the corners, the edges and the middle to every pixel of the picture: every
        // octant, every slope a short line has, the diagonals and one pixel either side of them.
        for (const PixelPoint& from : std::vector<PixelPoint>{{0, 0}, {22, 16}, {0, 16}, {22, 0}, {11, 8}, {5, 0}, {0, 9}})
            for (double x = 0; x < 23; ++x)
                for (double y = 0; y < 17; ++y) ExpectAsQt({from, {x, y}}, pen, what);
        // Long lines, where the step across is cut short and the cut adds up.
        std::mt19937 random(20261227);
        std::uniform_int_distribution<int> x(0, 699), y(0, 499), near(-3, 3);
        for (int trial = 0; trial < 300; ++trial) {
            PixelPoint a{double(x(random)), double(y(random))}, b{double(x(random)), double(y(random))};
            if (trial % 3 == 0) b.y = std::clamp(a.y + (b.x - a.x) * (trial % 2 ? 1 : -1) + near(random), 0.0, 499.0);
            ExpectAsQt({a, b}, pen, what, QSize(700, 500));
        }
    }
}

TEST(PictureBoxLine, PolylinesThroughWholePixelsHaveQtsPixels) {
    // Where one segment meets the next Qt leaves a pixel out, adds one or reaches half a pixel
    // further: zig-zags of a pixel or two, segments straight back, segments of no length,
    // closed polylines, points on the picture's edges, and dots running on from segment to
    // segment.
    std::mt19937 random(20261228);
    const QSize size(120, 90);
    for (int trial = 0; trial < 4000; ++trial) {
        const int span = trial % 4 == 0 ? 2 : trial % 4 == 1 ? 5 : trial % 4 == 2 ? 20 : 120;
        std::uniform_int_distribution<int> x(0, size.width() - 1), y(0, size.height() - 1), step(-span, span);
        std::vector<PixelPoint> line{{double(x(random)), double(y(random))}};
        const int n = 3 + trial % 10;
        for (int i = 1; i < n; ++i) {
            if (trial % 7 == 0 && i >= 2 && i % 2 == 0) { // back to the point before last
                line.push_back(line[size_t(i) - 2]);
                continue;
            }
            const PixelPoint& q = line.back();
            line.push_back({std::clamp(q.x + step(random), 0.0, size.width() - 1.0),
                            std::clamp(q.y + step(random), 0.0, size.height() - 1.0)});
        }
        if (trial % 5 == 0) line.push_back(line.front());
        ExpectAsQt(line, PenOf(trial % 2 ? Qt::DotLine : Qt::SolidLine), trial % 2 ? "dotted polyline" : "polyline",
                   size);
        if (HasFatalFailure()) return;
    }
}

TEST(PictureBoxLine, SlantedLinesWrittenTogetherByRowsHaveQtsPixels) {
    // Enough lines, alone and in runs of one pen, for the writes to be shared out by rows of the
    // picture: long ones across every band, short ones on a band's edge, dotted and solid, with
    // some Qt strokes itself (off the picture, between pixels) among them.
    auto drawn = [](bool shortcuts) {
        PictureBoxDevice box(QSize(640, 480), 96);
        box.SetRasterShortcuts(shortcuts);
        std::mt19937 random(7);
        std::uniform_int_distribution<int> x(0, 639), y(0, 479), shortStep(-9, 9);
        for (int time = 0; time < 2; ++time) {
            box.SetBackColor(0xFFFFFF);
            box.Clear();
            for (int i = 0; i < 300; ++i) {
                const ColorRef colour = i % 3 ? 0x206020 : 0x0000FF;
                const Pen pen{colour, i % 2 ? PenStyle::Dotted : PenStyle::Solid, 1};
                const PixelPoint a{double(x(random)), double(y(random))};
                box.Polyline({a, {double(x(random)), double(y(random))}}, pen);
                PolylineRun run;
                for (int k = 0; k < 6; ++k) {
                    const PixelPoint c{double(x(random)), double(y(random))};
                    run.Add(c);
                    run.Add({std::clamp(c.x + shortStep(random), 0.0, 639.0), std::clamp(c.y + shortStep(random), 0.0, 479.0)});
                    run.EndLine();
                }
                if (i % 40 == 0) {
                    run.Add({-30.0, 5.5});
                    run.Add({700.0, 300.25});
                    run.EndLine();
                }
                if (i % 3 == 0) { // a polyline across the picture among them, closed now and then
                    const PixelPoint start{double(x(random)), double(y(random))};
                    run.Add(start);
                    for (int k = 0; k < 12; ++k) run.Add({double(x(random)), double(y(random))});
                    if (i % 2) run.Add(start);
                    run.EndLine();
                }
                box.Polylines(run, pen);
                if (i % 5 == 0)
                    box.Polyline({a, {std::clamp(a.x + 1, 0.0, 639.0), a.y}, {double(x(random)), double(y(random))}}, pen);
            }
        }
        return box.Image().copy();
    };
    EXPECT_TRUE(drawn(true) == drawn(false)) << "Qt " << qVersion() << " against the replica of "
                                             << shortcuts::kReplicatedQtVersion;
}
