// Turned texts on the picture box wait for the end of a run of drawing calls; what is shown
// and what an inverting figure meets must be the picture with them.
#include <gtest/gtest.h>

#include <QPainter>

#include "platform/PictureBoxDevice.h"
#include "platform/RasterShortcuts.h"
#include "platform/QtDrawing.h"
#include "platform/TextCache.h"
#include "tests/support/ShadedImage.h"

using namespace platform;
using testsupport::Shaded;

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

namespace {
struct TurnedCase {
    const char* text;
    int height;     // the text font's height
    int escapement; // tenths of a degree
    ColorRef color;
    int x, y;
};
} // namespace

TEST(PictureBoxText, ATextWrittenAgainHasTheSamePixelsAsQtsOwn) {
    // Glyphs that touch ("1111" large, "W.W"), padded ordinates, sizes small and large, the
    // quarter turns, level texts, and a text running off the picture.
    const TurnedCase cases[] = {
        {"159.2", -13, 1337, 0x00FF00, 80, 60},   {"  10  ", -13, 900, 0x00FF00, 40, 100},
        {"1111", -40, 450, 0xFFFFFF, 90, 90},     {"W.W", -22, 3599, 0x0000C0, 20, 40},
        {"-0.25", -7, 1, 0x00FF00, 60, 30},       {"Area = 5000", -16, 1800, 0x00FFFF, 150, 80},
        {"2700", -13, 2700, 0xFF00FF, 100, 20},   {"running off", -18, 2222, 0x00FF00, 5, 5},
        {"8.888", -30, 3150, 0x204080, 100, 100}, {"0", -60, 600, 0x00FF00, 100, 100},
        {"159.2", -13, 0, 0x00FF00, 80, 60},      {"W.W  Area = 5000", -22, 0, 0x0000C0, 3, 40},
        {"  -0.25  ", -7, 3600, 0xFFFFFF, 60, 30}, {"1111", -40, 0, 0x00FFFF, 90, 90},
    };
    const QImage background = Shaded(QSize(200, 160));
    // The texts written by Qt in one cache, the kept ones in another.
    TextCache qtCache, keptCache;
    const auto replica = [] {
        return std::string("Qt ") + qVersion() + " against the replica of " + shortcuts::kReplicatedQtVersion + ": ";
    };
    for (const TurnedCase& c : cases) {
        const TextFont font{"Arial", c.height, c.escapement};
        QImage qt = background.copy();
        {
            QPainter p(&qt);
            qtCache.DrawText(p, c.x, c.y, c.text, font, c.color);
            qtCache.DrawText(p, c.x, c.y, c.text, font, c.color); // over itself
        }
        // Three times: the first writes as Qt does, the later ones from what it kept.
        for (int time = 1; time <= 3; ++time) {
            QImage kept = background.copy();
            {
                QPainter p(&kept);
                keptCache.DrawKeptText(p, c.x, c.y, c.text, font, c.color);
                keptCache.DrawKeptText(p, c.x, c.y, c.text, font, c.color);
            }
            EXPECT_TRUE(kept == qt) << replica() << c.text << " at " << c.escapement << ", time " << time;
        }
        // Elsewhere on the picture, in another colour.
        QImage moved = background.copy(), movedQt = background.copy();
        {
            QPainter p(&moved), q(&movedQt);
            keptCache.DrawKeptText(p, c.x + 17, c.y - 9, c.text, font, 0x3070F0);
            keptCache.DrawKeptText(p, c.x + 17, c.y - 9, c.text, font, 0x3070F0);
            qtCache.DrawText(q, c.x + 17, c.y - 9, c.text, font, 0x3070F0);
            qtCache.DrawText(q, c.x + 17, c.y - 9, c.text, font, 0x3070F0);
        }
        EXPECT_TRUE(moved == movedQt) << replica() << c.text << " moved, at " << c.escapement;
    }
}

TEST(PictureBoxText, LinesAndLevelTextsGoIntoThePictureInTheOrderTheyCame) {
    auto drawn = [](bool lineLast) {
        PictureBoxDevice box(QSize(120, 60), 96);
        box.SetBackColor(0);
        box.Clear();
        box.SetForeColor(0x00FF00);
        const std::vector<PixelPoint> across{{0, 30}, {120, 30}};
        const Pen red{0x0000FF, PenStyle::Solid, 3};
        if (!lineLast) box.Polyline(across, red);
        box.TextOut(10, 18, "HHHH", TextFont{"Arial", -24, 0});
        if (lineLast) box.Polyline(across, red);
        return box.Image().copy();
    };
    const QImage lineOnTop = drawn(true), textOnTop = drawn(false);
    EXPECT_NE(lineOnTop, textOnTop);
    // Where the letters cross the line, the last one drawn shows.
    int red = 0, green = 0;
    for (int x = 0; x < 120; ++x) {
        red += lineOnTop.pixel(x, 30) == qRgb(255, 0, 0);
        green += textOnTop.pixel(x, 30) == qRgb(0, 255, 0);
    }
    EXPECT_EQ(red, 120);
    EXPECT_GT(green, 4);
}

TEST(PictureBoxText, EveryChangeAfterThePictureWasTakenTellsTheWidgetAgain) {
    PictureBoxDevice box(QSize(100, 60), 96);
    int told = 0;
    box.SetChangedCallback([&] { ++told; });
    const Pen pen{0x00FF00, PenStyle::Solid, 1};
    box.Polyline({{0, 0}, {99, 59}}, pen);
    box.TextOut(10, 10, "a", TextFont{"Arial", -12, 0});
    box.TextOut(10, 40, "b", TextFont{"Arial", -12, 900});
    EXPECT_GE(told, 1);
    (void)box.Image(); // the widget paints
    const int before = told;
    box.Polyline({{0, 59}, {99, 0}}, pen);
    EXPECT_EQ(told, before + 1);
    (void)box.Image();
    box.Clear();
    EXPECT_EQ(told, before + 2);
}

TEST(PictureBoxText, ALayerOfTextsBlendedTogetherHasQtsPixels) {
    // Enough texts for the blends to be shared out by rows, lying over each other, over the
    // rows where the shares meet and off the picture's edges, in three colours; some come
    // once only (Qt writes those), and a new one between the others.
    std::vector<TurnedCase> cases;
    for (int i = 0; i < 900; ++i)
        cases.push_back({i % 3 ? "159.26" : "W.W 8", -9 - i % 5, (i * 137) % 3600,
                         i % 7 ? 0x00FF00u : i % 2 ? 0x0000C0u : 0xFFFFFFu, (i * 37) % 240 - 20, (i * 53) % 200 - 20});
    const QImage background = Shaded(QSize(200, 160));
    TextCache qtCache, keptCache;
    auto kept = [&](bool withNewcomers) {
        QImage img = background.copy();
        QPainter p(&img);
        shortcuts::GatheredWrites writes;
        keptCache.GatherInto(&writes);
        for (size_t i = 0; i < cases.size(); ++i) {
            const TurnedCase& c = cases[i];
            keptCache.DrawKeptText(p, c.x, c.y, c.text, TextFont{"Arial", c.height, c.escapement}, c.color);
            if (withNewcomers && i % 300 == 150)
                keptCache.DrawKeptText(p, 50, 50, QString::number(i), TextFont{"Arial", -12, 450}, 0x00FF00);
        }
        keptCache.GatherInto(nullptr);
        return img;
    };
    QImage qt = background.copy();
    {
        QPainter p(&qt);
        for (size_t i = 0; i < cases.size(); ++i) {
            const TurnedCase& c = cases[i];
            qtCache.DrawText(p, c.x, c.y, c.text, TextFont{"Arial", c.height, c.escapement}, c.color);
            if (i % 300 == 150) qtCache.DrawText(p, 50, 50, QString::number(i), TextFont{"Arial", -12, 450}, 0x00FF00);
        }
    }
    kept(false); // keeps what comes again
    EXPECT_TRUE(kept(true) == qt) << "Qt " << qVersion() << " against the replica of " << shortcuts::kReplicatedQtVersion;
}

TEST(PictureBoxText, AGridOfLinesAndTextsWrittenTogetherHasQtsPixels) {
    // An ordinate grid's order: a dotted line, its level label, an upright line, its turned
    // label; now and then a slanted line Qt draws, a text first seen and a thick pen. Enough of
    // them for the writes to be shared out by rows; lines run off the picture and back.
    auto drawn = [](bool shortcuts) {
        PictureBoxDevice box(QSize(260, 200), 96);
        box.SetRasterShortcuts(shortcuts);
        for (int time = 0; time < 2; ++time) { // the second time from what was kept
            box.SetBackColor(0xFFFFFF);
            box.Clear();
            for (int i = 0; i < 400; ++i) {
                const double x = (i * 37) % 300 - 20, y = (i * 53) % 240 - 20;
                const ColorRef colour = i % 5 ? 0x808080 : 0x0000FF;
                const Pen dotted{colour, PenStyle::Dotted, 1}, solid{colour, PenStyle::Solid, i % 97 ? 1 : 2};
                box.Polyline({{x, y}, {i % 2 ? 280.0 : -10.0, y}}, i % 3 ? dotted : solid);
                box.SetForeColor(i % 4 ? 0x000000 : 0x00A000);
                box.TextOut(x, y - 6, QString::number(i % 40 * 2.5), TextFont{"Arial", -9 - i % 3, 0});
                box.Polyline({{x, y}, {x, i % 2 ? 230.0 : -15.0}}, i % 3 ? solid : dotted);
                box.TextOut(x + 2, y, QString::number(i % 30), TextFont{"Arial", -9, 900});
                if (i % 100 == 7) box.Polyline({{x, y}, {x + 40, y + 25}}, solid);
                if (time == 1 && i % 100 == 13) box.TextOut(x, y, QStringLiteral("new"), TextFont{"Arial", -10, 0});
                if (time == 0 && i % 100 == 13) box.TextOut(x, y, QStringLiteral("old"), TextFont{"Arial", -10, 0});
            }
        }
        return box.Image().copy();
    };
    EXPECT_TRUE(drawn(true) == drawn(false)) << "Qt " << qVersion() << " against the replica of "
                                             << shortcuts::kReplicatedQtVersion;
}

TEST(PictureBoxText, AKeptTextFoundAheadIsWrittenAsQtsOwnAndAHintThatNoLongerHoldsIsNotUsed) {
    const QImage background = Shaded(QSize(120, 90));
    const TextFont font{"Arial", -13, 900};
    TextCache qtCache, keptCache;
    QImage qt = background.copy();
    {
        QPainter p(&qt);
        qtCache.DrawText(p, 40, 70, QStringLiteral("12.5"), font, 0x00FF00);
    }
    auto keptWith = [&](bool changedBetween) {
        QImage kept = background.copy();
        QImage scratch = background.copy();
        QPainter p(&kept), s(&scratch);
        // Nothing kept yet: nothing found.
        const TextCache::KeptHint none = keptCache.FindKept(&kept, QStringLiteral("never drawn"), font, 0x00FF00);
        EXPECT_EQ(none.entry, nullptr);
        const TextCache::KeptHint hint = keptCache.FindKept(&kept, QStringLiteral("12.5"), font, 0x00FF00);
        if (changedBetween) // hundreds of new texts: the cache's table grows and its entries move
            for (int i = 0; i < 600; ++i) keptCache.DrawKeptText(s, 10, 10, QString::number(i * 3.25), font, 0x00FF00);
        keptCache.DrawKeptText(p, 40, 70, QStringLiteral("12.5"), font, 0x00FF00, hint);
        return kept;
    };
    // The first two draws keep the text's glyph pictures; then it is found ahead.
    for (int time = 0; time < 2; ++time) EXPECT_TRUE(keptWith(false) == qt) << "time " << time;
    EXPECT_TRUE(keptWith(false) == qt) << "found ahead";
    EXPECT_TRUE(keptWith(true) == qt) << "found ahead, the cache changed between";
}

TEST(PictureBoxText, ATextIsMeasuredByItsCharactersWhereverTheyLie) {
    // Strings made and let go one after another, as a redraw formats its numbers, often get the
    // memory of the one before: each must measure as its own characters do, also measured
    // again through another string sharing them.
    QImage device(10, 10, QImage::Format_RGB32);
    const DeviceFont font{QStringLiteral("Arial"), 10.0, false};
    const QFontMetricsF metrics(qtdrawing::ToQFont(font), &device);
    TextCache cache;
    for (int i = 0; i < 3000; ++i) {
        const QString text = QString::number(i % 2 ? i * 1.25 : 1e6 + i, 'g', 9);
        const double width = metrics.horizontalAdvance(text);
        ASSERT_EQ(cache.Measure(text, font, &device).width, width) << text.toStdString();
        const QString shared = text; // the same characters, in the same place
        ASSERT_EQ(cache.Measure(shared, font, &device).width, width) << text.toStdString();
    }
}
