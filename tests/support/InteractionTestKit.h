#pragma once
// The test plate's window with a built pattern (a rectangle pi x 100 wide and 200 high, in
// strips), driven by the mouse on its graphic window.
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "display/CObjectDisplay.h"
#include "display/CViewPoint.h"
#include "platform/MessageBoxService.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"
#include "shell/services/Options.h"
#include "tests/shapewindow/TestPlateKind.h"
#include "tests/support/DialogTestKit.h"
#include "tests/support/ShapeWindowKit.h"

namespace interactiontest {

struct WorldPoint {
    double x = 0.0, y = 0.0;
};

class ShapeWindowFixture : public ::testing::Test, public testsupport::WindowSteps<frmTestPlate> {
protected:
    void SetUp() override {
        ProductWord = GlobalValues::ProductWordValue();
        window = testsupport::OpenShapeWindow<frmTestPlate>(1000, 700);
    }
    void TearDown() override { delete window; }

    // Builds and shows the pattern; the pattern's corners are then known.
    void ShowPattern() {
        Type(0, "314.159265358979");
        Type(1, "200");
        QTest::mouseClick(window->btnView[9], Qt::LeftButton);
        ASSERT_TRUE(window->ModelReady);
        FindCorners();
        boxes->Clear();
    }
    void FindCorners() {
        const auto& s = *window->Display->Surface;
        bool first = true;
        for (const auto* list : {&s.List1, &s.List2})
            for (const auto& p : **list) {
                if (first) lo = hi = {p->x, p->y};
                first = false;
                lo = {std::min(lo.x, p->x), std::min(lo.y, p->y)};
                hi = {std::max(hi.x, p->x), std::max(hi.y, p->y)};
            }
    }

    platform::PictureBoxWidget* Box() const { return window->pboxGraphicWindow; }
    platform::PixelMapping Mapping() const { return platform::PixelMapping::FromDevice(Box()->Device()); }
    QPoint Pixel(WorldPoint p) const {
        const platform::PixelPoint px = Mapping().ToPixel(float(p.x), float(p.y));
        return {int(px.x), int(px.y)};
    }
    // The world position the mouse reports at a pixel.
    WorldPoint World(QPoint p) const { return {Mapping().ToWorldX(p.x()), Mapping().ToWorldY(p.y())}; }

    // A few pixels off, so that the snap shows.
    static QPoint Off(QPoint p, int dx = 3, int dy = -2) { return p + QPoint(dx, dy); }
    void Press(QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(Box(), b, Qt::NoModifier, p); }
    void Move(QPoint p) {
        // A move with the left button held.
        QMouseEvent e(QEvent::MouseMove, QPointF(p), Box()->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(Box(), &e);
    }
    void Release(QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseRelease(Box(), b, Qt::NoModifier, p); }
    void Drag(QPoint from, QPoint to) {
        Press(from);
        Move((from + to) / 2);
        Move(to);
        Release(to);
    }
    const CViewPoint& CurrentView() const { return *window->ViewList->Item(window->ViewList->Count()); }

    platform::ScopedMessageBoxRecorder boxes;
    ScopedGlobalOptions options;
    WorldPoint lo, hi; // the pattern's lower left and upper right corners
};

} // namespace interactiontest
