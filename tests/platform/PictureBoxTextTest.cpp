// Turned texts on the picture box wait for the end of a run of drawing calls; what is shown
// and what an inverting figure meets must be the picture with them.
#include <gtest/gtest.h>

#include "platform/PictureBoxDevice.h"

using namespace platform;

namespace {
QImage Drawn(bool turnedFirst) {
    PictureBoxDevice box(QSize(200, 120), 96);
    box.SetBackColor(0);
    box.Clear();
    box.SetForeColor(0x00FF00);
    const TextFont upright{"Arial", -14, 0}, turned{"Arial", -14, 450}, steep{"Arial", -14, 900};
    if (turnedFirst) {
        box.TextOut(60, 90, "turned", turned);
        box.TextOut(140, 100, "steep", steep);
        box.TextOut(10, 10, "upright", upright);
    } else {
        box.TextOut(10, 10, "upright", upright);
        box.TextOut(140, 100, "steep", steep);
        box.TextOut(60, 90, "turned", turned);
    }
    return box.Image().copy();
}

int Ink(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) != 0xFF000000u;
    return n;
}
} // namespace

TEST(PictureBoxText, TurnedTextsAreOnThePictureWhenItIsRead) {
    const QImage a = Drawn(true), b = Drawn(false);
    EXPECT_GT(Ink(a), 100);
    EXPECT_EQ(a, b) << "texts that do not overlap come out the same in any order";
}

TEST(PictureBoxText, AnInvertingFigureMeetsThePendingTextsAndDrawnTwiceRestoresThePicture) {
    PictureBoxDevice box(QSize(200, 120), 96);
    box.SetBackColor(0);
    box.Clear();
    box.Scale(0, 0, 200, 120);
    box.SetForeColor(0x00FF00);
    box.TextOut(60, 90, "turned", TextFont{"Arial", -14, 450});
    box.SetDrawMode(DrawMode::Invert);
    box.Line(0, 0, 200, 120);
    box.Line(0, 0, 200, 120);
    box.SetDrawMode(DrawMode::CopyPen);
    PictureBoxDevice reference(QSize(200, 120), 96);
    reference.SetBackColor(0);
    reference.Clear();
    reference.SetForeColor(0x00FF00);
    reference.TextOut(60, 90, "turned", TextFont{"Arial", -14, 450});
    EXPECT_EQ(box.Image(), reference.Image());
}

TEST(PictureBoxText, ClearingDropsTextsNotYetWritten) {
    PictureBoxDevice box(QSize(100, 60), 96);
    box.SetBackColor(0);
    box.Clear();
    box.SetForeColor(0x00FF00);
    box.TextOut(20, 50, "gone", TextFont{"Arial", -14, 300});
    box.Clear();
    EXPECT_EQ(Ink(box.Image()), 0);
}
