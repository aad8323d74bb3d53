// Level and upright lines are written into the picture without Qt's stroke; they must come
// out as Qt would draw them, dot for dot, at every length, in both directions and up to the
// edges of the picture.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPolygonF>

#include <random>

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
void ExpectAsQt(const std::vector<PixelPoint>& line, const QPen& pen, const char* what) {
    const QImage background = Shaded(QSize(23, 17));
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
