// The type-panel sketches of the family: each drawn in twips of the whole panel, with ink on it.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include "tests/support/Shots.h"

TEST(MiscSketches, AreDrawnInTwipsOfTheWholePanel) {
    for (const char* name : {"Auger0", "Auger1", "Auger2", "Auger3", "EllipticalHole0"}) {
        SCOPED_TRACE(name);
        QSvgRenderer renderer(QStringLiteral(":/sketches/%1.svg").arg(QLatin1String(name)));
        ASSERT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, 2750, 2750));
        // A fifth of the 2750 twip view box, so one pixel covers 5 twips each way.
        QImage image(550, 550, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.render(&painter);
        // The painter must let go of the image before its pixels are read.
        painter.end();
        int ink = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) ink += image.pixel(x, y) != qRgb(255, 255, 255);
        // Every second pixel each way gives 275 * 275 = 75625 samples, so over 1.3 percent must
        // differ from pure white.
        EXPECT_GT(ink, 1000);
        testsupport::SaveShot(image, QStringLiteral("Sketch%1").arg(QLatin1String(name)));
    }
}
