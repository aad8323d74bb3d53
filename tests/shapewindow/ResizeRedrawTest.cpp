// A new size of the graphic window blanks its picture: the window draws its last drawing
// again, in its current view and proportions, and says nothing.
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "tests/support/InteractionTestKit.h"
#include "tests/support/Shots.h"

namespace {

using interactiontest::ShapeWindowFixture;

// Pixels that are not the picture's background.
int Ink(const QImage& picture) {
    const QRgb back = picture.pixel(0, 0);
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != back) ++n;
    return n;
}

class ResizeRedraw : public ShapeWindowFixture {
protected:
    const platform::PictureBoxDevice& Device() const { return Box()->Device(); }
    // The drawn picture, after the queued redraw has run.
    QImage Settled() {
        QApplication::processEvents();
        QApplication::processEvents();
        return Device().Image();
    }
    // The scale spans the picture in its own proportions, so the mouse is not stretched, and
    // the pattern's corner is where the mouse finds it.
    void ExpectScaleFitsThePicture() {
        const double pixels = double(Device().PixelWidth()) / Device().PixelHeight();
        const double scale = std::abs(Device().ScaleWidth() / Device().ScaleHeight());
        EXPECT_NEAR(scale, pixels, 0.01 * pixels);
        const QPoint corner = Pixel(hi);
        const interactiontest::WorldPoint back = World(corner);
        EXPECT_NEAR(back.x, hi.x, std::abs(Device().ScaleWidth()) / Device().PixelWidth() * 1.5);
        EXPECT_NEAR(back.y, hi.y, std::abs(Device().ScaleHeight()) / Device().PixelHeight() * 1.5);
    }
};

TEST_F(ResizeRedraw, ABuiltWindowIsDrawnAgainInItsViewAfterEveryResize) {
    ShowPattern();
    const int views = window->ViewList->Count();
    const int drawn = Ink(Settled());
    ASSERT_GT(drawn, 100);
    for (QSize size : {QSize(700, 900), QSize(1400, 500), QSize(1000, 700)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        const QImage picture = Settled();
        EXPECT_GT(Ink(picture), 100) << "the drawing came back";
        ExpectScaleFitsThePicture();
        if (size.width() == 700) testsupport::SaveShot(window, "resized-window");
    }
    EXPECT_EQ(window->ViewList->Count(), views) << "no view is added";
    EXPECT_EQ(boxes->Count(), 0);
}

TEST_F(ResizeRedraw, TiledMinimisedAndMaximisedChildrenAreDrawnAgain) {
    ShowPattern();
    QMdiArea area;
    area.resize(1200, 800);
    QMdiSubWindow* frame = area.addSubWindow(window);
    area.show();
    frame->show();
    Settled();

    area.tileSubWindows();
    EXPECT_GT(Ink(Settled()), 100) << "tiled";
    ExpectScaleFitsThePicture();

    frame->showMinimized();
    Settled();
    frame->showNormal();
    EXPECT_GT(Ink(Settled()), 100) << "restored";
    ExpectScaleFitsThePicture();

    frame->showMaximized();
    Settled();
    area.resize(900, 1000); // the main window's workspace resized under a maximised child
    EXPECT_GT(Ink(Settled()), 100) << "maximised";
    ExpectScaleFitsThePicture();
    EXPECT_EQ(boxes->Count(), 0);
    frame->setWidget(nullptr); // the fixture deletes the window
}

TEST_F(ResizeRedraw, AWindowWithNothingBuiltStaysBlankAndSilent) {
    window->resize(700, 900);
    EXPECT_EQ(Ink(Settled()), 0);
    // Nor does a resize rebuild from boxes typed since the last draw.
    ShowPattern();
    Type(0, "-5");
    window->resize(800, 600);
    EXPECT_GT(Ink(Settled()), 100);
    EXPECT_EQ(boxes->Count(), 0) << "the new text is not checked by a resize";
}

} // namespace
