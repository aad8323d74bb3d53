/*
 * Checks the way from world coordinates to drawn output: a device holds a scale, PixelMapping
 * turns world values into pixels with it, ClipPolyline cuts lines down to a drawable range, and
 * the picture box and the printer draw the result. Tests of scale and mapping use a
 * RecordingDevice, so they need no real picture. A mapping is a snapshot of the scale and has to
 * be made again after the scale changes. Colours are numbers with red in the lowest byte. Picture
 * box tests compare the finished image, either single pixels or all of its bytes.
 */
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

#include "platform/PictureBoxDevice.h"
#include "platform/PrinterDevice.h"
#include "tests/support/RecordingDevice.h"

using namespace platform;
using testsupport::RecordingDevice;

TEST(DrawingDeviceScale, StartsInPixelsAndKeepsAUserScaleOnceSet) {
    RecordingDevice d(1000, 500);
    EXPECT_EQ(d.GetScaleMode(), ScaleMode::Pixel);
    EXPECT_EQ(d.ScaleWidth(), 1000.0f);
    EXPECT_EQ(d.ScaleHeight(), 500.0f);

    // Assigning one member keeps the others at their pixel values.
    d.SetScaleHeight(-200.0f);
    EXPECT_EQ(d.GetScaleMode(), ScaleMode::User);
    EXPECT_EQ(d.ScaleWidth(), 1000.0f);
    EXPECT_EQ(d.ScaleHeight(), -200.0f);

    // The arguments are two opposite corners, left and top, then right and bottom. The width is
    // 200 - (-200) = 400 and the height -100 - 100 = -200; a negative height means that y grows
    // upwards.
    d.Scale(-200.0f, 100.0f, 200.0f, -100.0f);
    EXPECT_EQ(d.ScaleLeft(), -200.0f);
    EXPECT_EQ(d.ScaleTop(), 100.0f);
    EXPECT_EQ(d.ScaleWidth(), 400.0f);
    EXPECT_EQ(d.ScaleHeight(), -200.0f);

    // Measuring and clearing leave the scale alone.
    d.TextWidth("abc");
    d.Clear();
    EXPECT_EQ(d.ScaleLeft(), -200.0f);
    EXPECT_EQ(d.ScaleHeight(), -200.0f);

    // Going back to pixels discards the user scale, so the origin and both sizes return to those
    // of the device.
    d.SetScaleMode(ScaleMode::Pixel);
    EXPECT_EQ(d.ScaleLeft(), 0.0f);
    EXPECT_EQ(d.ScaleWidth(), 1000.0f);
}

TEST(DrawingDeviceScale, TextSizesAreInWorldUnitsWithTheSignOfTheScale) {
    RecordingDevice d(1000, 500, 72); // 1 point = 1 pixel
    d.SetFont({"Arial", 20.0, false});
    d.Scale(0.0f, 50.0f, 100.0f, 0.0f); // 10 pixels per unit, y up
    // The scale gives 1000 / 100 = 10 pixels a unit across and 500 / -50 = -10 down. The text
    // measures 40 by 20 pixels on this device, hence 4 and -2 units. Code that places text must
    // expect the negative height.
    EXPECT_FLOAT_EQ(d.TextWidth("abcd"), 4.0f);  // 40 px
    EXPECT_FLOAT_EQ(d.TextHeight("abcd"), -2.0f); // 20 px, y up
}

TEST(PixelMappingTest, RoundsHalvesToTheEvenPixel) {
    RecordingDevice d(100, 100);
    d.Scale(0.0f, 0.0f, 100.0f, 100.0f); // L = 0, fx = 1
    const PixelMapping m = PixelMapping::FromDevice(d);
    struct Case {
        // Rounding halves upwards would give 3 for 2.5. The negative value and those just beside a
        // half show that only exact halves are treated in this way.
        float in;
        double out;
    } cases[] = {{2.5f, 2.0}, {3.5f, 4.0}, {-2.5f, -2.0}, {0.49f, 0.0}, {0.51f, 1.0}, {7.0f, 7.0}};
    for (const auto& c : cases) {
        EXPECT_EQ(m.ToPixelX(c.in), c.out) << c.in;
        EXPECT_EQ(m.ToPixelY(c.in), c.out) << c.in;
    }
}

TEST(PixelMappingTest, UpwardScaleGivesNegativeFactorAndIsFixedWhenMade) {
    RecordingDevice d(1000, 500);
    d.Scale(-200.0f, 100.0f, 200.0f, -100.0f);
    const PixelMapping m = PixelMapping::FromDevice(d);
    // The factors are 1000 / 400 = 2.5 and 500 / -200 = -2.5. The world origin then lands at (0 +
    // 200) * 2.5 = 500 and (0 - 100) * -2.5 = 250, the middle of the device.
    EXPECT_FLOAT_EQ(m.PixelsPerUnitX(), 2.5f);
    EXPECT_FLOAT_EQ(m.PixelsPerUnitY(), -2.5f);
    EXPECT_EQ(m.ToPixel(0.0f, 0.0f), (PixelPoint{500.0, 250.0}));
    EXPECT_EQ(m.ToPixel(-200.0f, 100.0f), (PixelPoint{0.0, 0.0}));
    EXPECT_EQ(m.ToPixel(200.0f, -100.0f), (PixelPoint{1000.0, 500.0}));
    EXPECT_FLOAT_EQ(m.ToWorldX(500.0), 0.0f);
    EXPECT_FLOAT_EQ(m.ToWorldY(0.0), 100.0f);

    // The new scale belongs to the device only; the mapping made earlier keeps its factors.
    d.Scale(0.0f, 0.0f, 10.0f, 10.0f);
    EXPECT_EQ(m.ToPixel(0.0f, 0.0f), (PixelPoint{500.0, 250.0}));
}

TEST(PixelMappingTest, ZeroSpanAndOverflowAreReportedToTheCaller) {
    RecordingDevice d(100, 100);
    // Left and right are equal, so there is no width to divide by and the mapping reports itself
    // invalid.
    d.Scale(5.0f, 0.0f, 5.0f, 10.0f);
    EXPECT_FALSE(PixelMapping::FromDevice(d).IsValid());
    // The factor 100 / 1e-30 = 1e32 still fits a float, so the mapping is valid. A coordinate of
    // 1e30 then overflows, so callers have to test the converted value as well as IsValid.
    d.Scale(0.0f, 0.0f, 1.0e-30f, 1.0f);
    const PixelMapping m = PixelMapping::FromDevice(d);
    ASSERT_TRUE(m.IsValid());
    EXPECT_FALSE(std::isfinite(m.ToPixelX(1.0e30f)));
}

TEST(ClipPolylineTest, KeepsInsidePartsAndCutsFarSegmentsAlongTheirLine) {
    const std::vector<PixelPoint> inside{{0, 0}, {10, 10}, {20, 0}};
    auto pieces = ClipPolyline(inside, 100.0);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0], inside);

    // From the centre to a point 1e12 pixels away on the line y = x / 2.
    pieces = ClipPolyline({{0, 0}, {1.0e12, 0.5e12}, {0, 50}}, 100.0);
    ASSERT_EQ(pieces.size(), 2u);
    ASSERT_EQ(pieces[0].size(), 2u);
    EXPECT_DOUBLE_EQ(pieces[0][1].x, 100.0);
    EXPECT_DOUBLE_EQ(pieces[0][1].y, 50.0);
    ASSERT_EQ(pieces[1].size(), 2u);
    EXPECT_EQ(pieces[1][1], (PixelPoint{0, 50}));
    // This cut is measured from the far end, where rounding is coarser, so the tolerance is wider
    // than for the first piece.
    EXPECT_NEAR(pieces[1][0].x, 100.0, 1e-6);

    // Both ends are outside and the segment passes x = 1.5e9 at y = 0, well clear of the range, so
    // nothing is left.
    EXPECT_TRUE(ClipPolyline({{1e9, 1e9}, {2e9, -1e9}}, 100.0).empty());
    EXPECT_TRUE(ClipPolyline({{0, 0}}, 100.0).empty());
}

namespace {
// Copies the pixel data, so the result does not change when the image is drawn on afterwards.
QByteArray Bytes(const QImage& img) {
    return QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
}
} // namespace

TEST(PictureBoxDeviceTest, InvertedFiguresDrawnTwiceLeaveTheImageUnchanged) {
    PictureBoxDevice box(QSize(200, 120));
    box.SetBackColor(0x000000);
    box.Clear();
    box.Scale(0.0f, 120.0f, 200.0f, 0.0f);
    // Some drawing under the rubber band.
    box.Polyline({{0, 0}, {199, 119}, {10, 100}}, Pen{0x0000FF, PenStyle::Solid, 1});
    box.SetForeColor(0x00FF00);
    box.TextOut(20, 20, "Label", TextFont{"Arial", -13, 300});
    const QByteArray before = Bytes(box.Image());

    // Inverting a pixel twice restores it, which lets a rubber band be removed without a redraw.
    // This works only if both passes touch exactly the same pixels, also with a dotted pen and
    // with corners that fall between pixels, such as 150.5.
    box.SetDrawMode(DrawMode::Invert);
    box.SetDrawStyle(PenStyle::Dotted);
    for (bool isBox : {false, true}) {
        auto figure = [&] {
            if (isBox)
                box.Box(10.0f, 10.0f, 150.5f, 90.25f);
            else
                box.Line(5.0f, 5.0f, 190.0f, 110.0f);
        };
        figure();
        // Makes sure the first pass drew something; otherwise an empty figure would pass the next
        // check.
        EXPECT_NE(Bytes(box.Image()), before) << isBox;
        figure();
        EXPECT_EQ(Bytes(box.Image()), before) << isBox;
    }
}

TEST(PictureBoxDeviceTest, AClearDropsWhatWasQueuedAndNotYetDrawn) {
    // Thousands of lines go to the painting thread in runs before anyone looks; a Clear between
    // must leave only what comes after it, as on a new picture.
    auto lastOnly = [](bool clearFirst) {
        PictureBoxDevice box(QSize(300, 200));
        if (clearFirst) {
            for (int i = 0; i < 5000; ++i)
                box.Polyline({{double(i % 300), 0.0}, {double((i * 7) % 300), 199.0}}, Pen{0x0000FF, PenStyle::Solid, 1});
            box.TextOut(10, 10, QStringLiteral("gone"), TextFont{"Arial", -12, 900});
            box.Clear();
        }
        box.Polyline({{5.0, 5.0}, {290.0, 150.0}}, Pen{0x00A000, PenStyle::Dotted, 1});
        box.TextOut(40, 60, QStringLiteral("kept"), TextFont{"Arial", -12, 0});
        // The copy has pixels of its own and stays valid when the box is destroyed at the end of
        // the lambda.
        return box.Image().copy();
    };
    // The fresh box shows what the last line and text look like alone, so a leftover from before
    // the Clear would make the images differ.
    EXPECT_TRUE(lastOnly(true) == lastOnly(false));
}

TEST(PictureBoxDeviceTest, DrawsInThePenColourAndClearsToTheBackground) {
    PictureBoxDevice box(QSize(50, 50));
    box.SetBackColor(0x000000);
    box.Clear();
    box.Polyline({{0, 10}, {49, 10}}, Pen{0x0000FF, PenStyle::Solid, 1}); // red in 0x00BBGGRR
    EXPECT_EQ(box.Image().pixelColor(25, 10), QColor(255, 0, 0));
    EXPECT_EQ(box.Image().pixelColor(25, 30), QColor(0, 0, 0));
    // One point draws nothing.
    box.Polyline({{25, 30}}, Pen{0x0000FF, PenStyle::Solid, 1});
    EXPECT_EQ(box.Image().pixelColor(25, 30), QColor(0, 0, 0));
    box.SetBackColor(0xFFFFFF);
    // Setting the background colour is followed by a Clear, which repaints the whole picture and
    // removes the red line.
    box.Clear();
    EXPECT_EQ(box.Image().pixelColor(25, 10), QColor(255, 255, 255));
}

TEST(PictureBoxDeviceTest, FarOffCoordinatesDrawOnlyTheVisiblePart) {
    PictureBoxDevice box(QSize(100, 100));
    box.SetBackColor(0x000000);
    box.Clear();
    // A horizontal line at y = 50 from far left to far right.
    box.Polyline({{-4.0e15, 50}, {4.0e15, 50}}, Pen{0xFFFFFF, PenStyle::Solid, 1});
    EXPECT_EQ(box.Image().pixelColor(0, 50), QColor(255, 255, 255));
    EXPECT_EQ(box.Image().pixelColor(99, 50), QColor(255, 255, 255));
    EXPECT_EQ(box.Image().pixelColor(50, 40), QColor(0, 0, 0));
}

TEST(PictureBoxDeviceTest, WidgetReportsTheMouseInWorldUnits) {
    PictureBoxWidget w;
    w.resize(200, 100);
    w.show();
    // The window has to be on the screen before its size and the mouse events can be relied on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.Device().PixelWidth(), 200);
    w.Device().Scale(-100.0f, 50.0f, 100.0f, -50.0f); // one unit a pixel, y up
    QSignalSpy down(&w, &PictureBoxWidget::MouseDown);
    QSignalSpy up(&w, &PictureBoxWidget::MouseUp);
    // Pixel (150, 25) is 150 - 100 = 50 across and 50 - 25 = 25 up. The release at (100, 50) hits
    // the middle, world (0, 0).
    QTest::mousePress(&w, Qt::LeftButton, Qt::ShiftModifier, QPoint(150, 25));
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    ASSERT_EQ(down.count(), 1);
    // The signal carries the button first, 1 for the left one, then the held keys, 1 for Shift,
    // then x and y.
    EXPECT_EQ(down[0][0].toInt(), 1);
    EXPECT_EQ(down[0][1].toInt(), 1);
    EXPECT_FLOAT_EQ(down[0][2].toFloat(), 50.0f);
    EXPECT_FLOAT_EQ(down[0][3].toFloat(), 25.0f);
    ASSERT_EQ(up.count(), 1);
    EXPECT_FLOAT_EQ(up[0][2].toFloat(), 0.0f);
    EXPECT_FLOAT_EQ(up[0][3].toFloat(), 0.0f);
}

TEST(PrinterDeviceTest, WritesAPdfOfTwoPagesWithoutAPrinter) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName("out.pdf");
    {
        // The inner block ends the life of the device before the file is opened for reading.
        PrinterDevice dev(printer);
        EXPECT_GT(dev.Width(), dev.PixelWidth() - 1);
        EXPECT_GT(dev.PixelHeight(), dev.PixelWidth()); // portrait
        EXPECT_EQ(dev.DpiY(), printer.resolution());
        dev.SetForeColor(0);
        dev.TextOut(100, 100, " ", TextFont{"Arial", -50, 0});
        dev.Polyline({{100, 100}, {2000, 2000}}, Pen{0, PenStyle::Solid, 4});
        // Drawing has started the document without a separate call. EndDoc finishes it, and
        // Started is false again afterwards.
        EXPECT_TRUE(dev.Started());
        dev.NewPage();
        dev.TextOut(200, 200, "Page two", TextFont{"Arial", -50, 900});
        EXPECT_TRUE(dev.EndDoc());
        EXPECT_FALSE(dev.Started());
    }
    QFile f("out.pdf");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The character after the name matters: without it the page tree entry "/Type /Pages" would be
    // counted as a page too. Three endings are tried because PDF allows any of them there.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2)
        << "two pages";
}
