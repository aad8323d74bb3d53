// Every device draws in the order DrawingDevice states: turned texts on a layer of their own
// over the lines and level texts of their page, whenever they came.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QProcess>

#include <variant>

#include "platform/PictureBoxDevice.h"
#include "platform/PrinterDevice.h"
#include "tests/support/RecordingDevice.h"

using namespace platform;

namespace {
constexpr ColorRef kGreen = 0x00FF00, kRed = 0x0000FF; // 0x00BBGGRR

// A turned text, then a wide red line across it, then a level text on the line: `scale`
// pixels a unit.
void DrawCrossing(DrawingDevice& d, double scale) {
    d.SetForeColor(kGreen);
    d.TextOut(40 * scale, 90 * scale, "HHHH", TextFont{"Arial", -int(30 * scale), 300});
    d.Polyline({{0, 70 * scale}, {200 * scale, 70 * scale}}, Pen{kRed, PenStyle::Solid, int(16 * scale)});
    d.TextOut(150 * scale, 60 * scale, "HH", TextFont{"Arial", -int(20 * scale), 0});
}

// Green pixels among the red of the line, left of the level text.
int GreenOnTheLine(const QImage& img, double scale) {
    int n = 0;
    for (int y = int(65 * scale); y < int(75 * scale); ++y)
        for (int x = 0; x < int(140 * scale); ++x) {
            const QColor c = img.pixelColor(x, y);
            n += c.green() > 150 && c.red() < 100;
        }
    return n;
}
} // namespace

TEST(DrawingOrder, ATurnedTextLiesOverTheLinesOfItsPageOnEveryDevice) {
    // The picture box.
    PictureBoxDevice box(QSize(200, 120), 96);
    box.SetBackColor(0);
    box.Clear();
    DrawCrossing(box, 1.0);
    EXPECT_GT(GreenOnTheLine(box.Image(), 1.0), 20);

    // The printer, read back from its PDF.
    const QString pdf = QDir::current().filePath("order.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setFullPage(true); // the device's pixels from the paper's corner
        PrinterDevice paper(printer);
        const double scale = paper.DpiY() / 96.0;
        DrawCrossing(paper, scale);
        ASSERT_TRUE(paper.EndDoc());
    }
    const QString stem = QDir::current().filePath("order");
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", {"-png", "-r", "96", "-singlefile", pdf, stem});
    ASSERT_TRUE(pdftoppm.waitForFinished(60000));
    const QImage page(stem + ".png");
    ASSERT_FALSE(page.isNull()) << pdftoppm.readAllStandardError().toStdString();
    EXPECT_GT(GreenOnTheLine(page, 1.0), 20);

    // The recording device, in the order of its calls and of the surface.
    testsupport::RecordingDevice recorder;
    DrawCrossing(recorder, 1.0);
    recorder.Clear();
    recorder.TextOut(0, 0, "next page", TextFont{"Arial", -12, 900});
    recorder.Polyline({{0, 0}, {5, 5}}, Pen{});
    using R = testsupport::RecordingDevice;
    const std::vector<R::Entry> drawn = recorder.InDrawingOrder();
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_TRUE(std::holds_alternative<R::PolylineCall>(drawn[0]));
    EXPECT_EQ(std::get<R::TextCall>(drawn[1]).text, "HH");
    EXPECT_EQ(std::get<R::TextCall>(drawn[2]).text, "HHHH");
    EXPECT_TRUE(std::holds_alternative<R::ClearCall>(drawn[3]));
    EXPECT_TRUE(std::holds_alternative<R::PolylineCall>(drawn[4]));
    EXPECT_EQ(std::get<R::TextCall>(drawn[5]).text, "next page");
    EXPECT_EQ(std::get<R::TextCall>(recorder.Log()[0]).text, "HHHH") << "the log keeps the order of the calls";
}

TEST(DrawingOrder, TurnedTextsLieInTheOrderOfTheirAngleOnEveryDevice) {
    // Two overlapping texts: the one of the larger angle lies on top, whichever came first.
    auto drawn = [](DrawingDevice& d, bool steepFirst) {
        const TextFont gentle{"Arial", -40, 100}, steep{"Arial", -40, 200};
        d.SetForeColor(steepFirst ? kRed : kGreen);
        d.TextOut(20, 90, "MMMM", steepFirst ? steep : gentle);
        d.SetForeColor(steepFirst ? kGreen : kRed);
        d.TextOut(20, 90, "MMMM", steepFirst ? gentle : steep);
    };
    PictureBoxDevice a(QSize(200, 120), 96), b(QSize(200, 120), 96);
    drawn(a, true);
    drawn(b, false);
    EXPECT_EQ(a.Image(), b.Image());
    testsupport::RecordingDevice recorder;
    drawn(recorder, false);
    const auto order = recorder.InDrawingOrder();
    EXPECT_EQ(std::get<testsupport::RecordingDevice::TextCall>(order[0]).font.escapement, 100);
    EXPECT_EQ(std::get<testsupport::RecordingDevice::TextCall>(order[1]).font.escapement, 200);
}
