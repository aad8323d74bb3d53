// Lines of every type and turned texts drawn on the real picture box. The picture is saved
// as "display-sample.png" in the folder named by CORVANDEL_PNG_DIR (or in the case's
// temporary folder) so that it can be looked at.
#include <QDir>
#include <QElapsedTimer>
#include <QRect>

#include <gtest/gtest.h>

#include "display/CPolyline.h"
#include "display/CText.h"
#include "geometry/MathModule.h"
#include "platform/PictureBoxDevice.h"
#include "shell/services/Options.h"

namespace {
constexpr platform::ColorRef kText = 0x00FF00;

void Line(platform::DrawingDevice& d, int16_t type, C3DPoint a, C3DPoint b) {
    CPolyline l;
    l.SetDevice(&d);
    l.SetLineType(type);
    l.Point(float(a.x), float(a.y));
    l.Point(float(b.x), float(b.y));
    l.Draw();
}

void Cross(platform::DrawingDevice& d, C3DPoint p) {
    Line(d, 3, {p.x - 6, p.y, 0}, {p.x + 6, p.y, 0});
    Line(d, 3, {p.x, p.y - 6, 0}, {p.x, p.y + 6, 0});
}

// Pixels of the text colour inside a rectangle of the picture (pixel coordinates).
std::vector<QPoint> Ink(const QImage& img, QRect area) {
    std::vector<QPoint> r;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.green() > 128 && c.red() < 100 && c.blue() < 100) r.push_back({x, y});
        }
    return r;
}

QRect Bounds(const std::vector<QPoint>& pts) {
    QRect r;
    for (const auto& p : pts) r = r.united(QRect(p, QSize(1, 1)));
    return r;
}
} // namespace

TEST(PictureBoxDrawing, LineTypesAndTurnedTextsSitWhereTheJustificationPutsThem) {
    ScopedGlobalOptions options;
    options->DisplayTextColor = kText;
    platform::PictureBoxDevice box(QSize(800, 600), 96);
    box.SetBackColor(0);
    box.Clear();
    // One unit a pixel, y up, the origin in the middle: world (x, y) is pixel (400 + x, 300 - y).
    box.Scale(-400.0f, 300.0f, 400.0f, -300.0f);

    for (int16_t type = 1; type <= 5; ++type) Line(box, type, {-380.0, 280.0 - 20 * type, 0}, {-60.0, 280.0 - 20 * type, 0});

    CText text;
    text.SetDevice(&box);
    text.SetTextSize(14.0f); // about 19 pixels high
    text.SetDecimals(1);

    // 0 degrees, middle centre.
    const C3DPoint p0(-200, 0, 0);
    Cross(box, p0);
    text.SetTextString("Middle centre");
    text.HorizontalText(p0, 5);
    // 90 degrees, middle left: starts at the point and reads upwards.
    const C3DPoint p90(300, -50, 0);
    Cross(box, p90);
    text.SetTextString("Reads upwards");
    text.VerticalText(p90, 3);
    // 30 degrees, bottom centre: the length sits on its segment.
    const C3DPoint a30(0, -150, 0);
    const C3DPoint b30 = MathModule::PolarPoint(a30, MathModule::Pi / 6, 200.0);
    Line(box, 3, a30, b30);
    text.AlignedText(a30, b30, 8);
    // 180 degrees, middle centre: upside down on its segment.
    const C3DPoint a180(-100, -250, 0), b180(-300, -250, 0);
    Line(box, 5, a180, b180);
    text.AlignedText(a180, b180, 5);

    const QImage& img = box.Image();
    const QString dir = qEnvironmentVariableIsSet("CORVANDEL_PNG_DIR") ? qEnvironmentVariable("CORVANDEL_PNG_DIR")
                                                                      : QDir::currentPath();
    ASSERT_TRUE(img.save(QDir(dir).filePath("display-sample.png")));

    // The line types: red, cyan and yellow solid, yellow dotted twice.
    EXPECT_EQ(img.pixelColor(100, 40), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(100, 60), QColor(0, 255, 255));
    EXPECT_EQ(img.pixelColor(100, 80), QColor(255, 255, 0));
    int lit4 = 0, lit5 = 0;
    for (int x = 40; x < 300; ++x) {
        lit4 += img.pixelColor(x, 100) == QColor(255, 255, 0);
        lit5 += img.pixelColor(x, 120) == QColor(255, 255, 0);
    }
    EXPECT_GT(lit4, 40);
    EXPECT_LT(lit4, 200); // dotted
    EXPECT_EQ(lit4, lit5);

    // 0 degrees: the ink is centred on the point (pixel (200, 300)) and wider than high. The
    // box is measured in the font of the point size and the text written in whole pixels
    // (18 for 18.67 here), so the ink may fall a few pixels short of the box's centre.
    const QRect r0 = Bounds(Ink(img, QRect(20, 260, 360, 80)));
    EXPECT_NEAR(r0.center().x(), 200, 6);
    EXPECT_LT(r0.top(), 300);
    EXPECT_GT(r0.bottom(), 300);
    EXPECT_GT(r0.width(), 3 * r0.height());

    // 90 degrees: the ink runs up from the point (pixel (700, 350)), centred on its x.
    const QRect r90 = Bounds(Ink(img, QRect(660, 100, 80, 270)));
    EXPECT_GT(r90.height(), 3 * r90.width());
    EXPECT_NEAR(r90.center().x(), 700, 3);
    EXPECT_LE(r90.bottom(), 352);
    EXPECT_GT(r90.bottom(), 330);

    // 30 degrees: all of the length's ink lies on the left of its segment, close to it.
    const auto ink30 = Ink(img, QRect(400, 300, 200, 200));
    ASSERT_FALSE(ink30.empty());
    const double dx = b30.x - a30.x, dy = b30.y - a30.y;
    for (const auto& p : ink30) {
        const double wx = p.x() - 400.0, wy = 300.0 - p.y();
        const double side = (dx * (wy - a30.y) - dy * (wx - a30.x)) / 200.0; // distance left of the line
        EXPECT_GT(side, -2.0);
        EXPECT_LT(side, 25.0);
    }

    // 180 degrees: centred on the midpoint (pixel (200, 550)).
    const QRect r180 = Bounds(Ink(img, QRect(20, 510, 360, 80)));
    EXPECT_NEAR(r180.center().x(), 200, 6);
    EXPECT_LT(r180.top(), 550);
    EXPECT_GT(r180.bottom(), 550);
}

TEST(PictureBoxDrawing, AHugeZoomedTextReturnsAtOnce) {
    ScopedGlobalOptions options;
    platform::PictureBoxDevice box(QSize(800, 600), 96);
    box.Scale(-400.0f, 300.0f, 400.0f, -300.0f);
    CText text;
    text.SetDevice(&box);
    text.SetTextString("12.5");
    text.SetTextSize(6.0f * 4.6f * 10000.0f); // text size 6 at the largest zoom
    QElapsedTimer t;
    t.start();
    text.HorizontalText(C3DPoint(0, 0, 0), 5);
    text.AlignedText(C3DPoint(0, 0, 0), C3DPoint(1, 1, 0), 5);
    // Generous: only a text rendered at that size would take seconds.
    EXPECT_LT(t.elapsed(), 2000);
}
