// Level and upright lines are written into the picture without Qt's stroke; they must come
// out as Qt would draw them, dot for dot, at every length, in both directions and up to the
// edges of the picture.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPolygonF>

#include "platform/QtDrawing.h"

using namespace platform;

namespace {
QImage Shaded(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x * y) % 256));
    return img;
}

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
    const QImage background = Shaded(QSize(61, 47));
    QImage ours = background.copy(), qt = background.copy();
    {
        QPainter p(&ours);
        p.setRenderHint(QPainter::Antialiasing, false);
        qtdrawing::DrawPolyline(p, line, pen);
    }
    {
        QPainter p(&qt);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(pen);
        QPolygonF poly;
        for (const PixelPoint& q : line) poly << QPointF(q.x, q.y);
        p.drawPolyline(poly);
    }
    ASSERT_TRUE(ours == qt) << what << " from (" << line[0].x << ", " << line[0].y << ") to (" << line[1].x << ", "
                            << line[1].y << ")";
}
} // namespace

TEST(PictureBoxLine, LevelAndUprightLinesHaveQtsPixelsEverywhere) {
    for (Qt::PenStyle style : {Qt::SolidLine, Qt::DotLine}) {
        const QPen pen = PenOf(style);
        const char* what = style == Qt::DotLine ? "dotted" : "solid";
        // Every start and length along one row and one column, edges and nothing included.
        for (double from = 0; from <= 61; ++from)
            for (double to = 0; to <= 61; ++to) {
                ExpectAsQt({{from, 0}, {to, 0}}, pen, what);
                ExpectAsQt({{from, 46}, {to, 46}}, pen, what);
            }
        for (double from = 0; from <= 47; ++from)
            for (double to = 0; to <= 47; ++to) {
                ExpectAsQt({{0, from}, {0, to}}, pen, what);
                ExpectAsQt({{60, from}, {60, to}}, pen, what);
            }
        // Off the picture, on its far edges, and between pixels: Qt's own stroke.
        for (const auto& line : std::vector<std::vector<PixelPoint>>{{{-5, 10}, {30, 10}},
                                                                      {{10, -3}, {10, 50}},
                                                                      {{61, 5}, {61, 40}},
                                                                      {{5, 47}, {40, 47}},
                                                                      {{3.5, 9}, {30, 9}},
                                                                      {{7, 2}, {7, 30.25}},
                                                                      {{2, 3}, {40, 30}}})
            ExpectAsQt(line, pen, what);
    }
    // Wider and dashed pens.
    ExpectAsQt({{4, 20}, {50, 20}}, PenOf(Qt::DotLine, 3), "wide dotted");
    ExpectAsQt({{4, 20}, {50, 20}}, PenOf(Qt::DashLine), "dashed");
}
