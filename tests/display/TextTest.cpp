#include <gtest/gtest.h>

#include <cmath>

#include "display/CText.h"
#include "geometry/MathModule.h"
#include "shell/services/Options.h"
#include "tests/support/RecordingDevice.h"

using platform::TextFont;
using testsupport::RecordingDevice;

namespace {
// A device of 1000 x 500 pixels at 72 dots per inch (a point is a pixel, so the recording
// metric makes a 20-point text 20 pixels high and 10 pixels a character wide), one world unit
// a pixel, y up, the origin at pixel (500, 250).
struct TextFixture : ::testing::Test {
    ScopedGlobalOptions options;
    RecordingDevice device{1000, 500, 72};
    CText text;
    void SetUp() override {
        device.Scale(-500.0f, 250.0f, 500.0f, -250.0f);
        text.SetDevice(&device);
        text.SetTextSize(20.0f);
        text.SetDecimals(2);
    }
    RecordingDevice::TextCall Last() const { return device.Texts().back(); }
};

C3DPoint Pt(double x, double y) { return C3DPoint(x, y, 0.0); }
} // namespace

TEST_F(TextFixture, HorizontalTextPlacesTheCellByJustification) {
    text.SetTextString("ABCD"); // 40 x 20 pixels
    struct Case {
        int16_t justify;
        double x, y; // top left of the cell in pixels
    } cases[] = {
        {5, 580, 290}, // centred on (100, -50) = pixel (600, 300)
        {3, 600, 290}, // starts at the point, centred on it vertically
        {7, 560, 280}, // ends at the point and sits on it
        {0, 600, 300},
    };
    for (const auto& c : cases) {
        text.HorizontalText(Pt(100, -50), c.justify);
        const auto t = Last();
        EXPECT_EQ(t.x, c.x) << c.justify;
        EXPECT_EQ(t.y, c.y) << c.justify;
        EXPECT_EQ(t.text, "ABCD");
        EXPECT_EQ(t.font, (TextFont{"Arial", -20, 0}));
        EXPECT_EQ(t.color, 0xFF00u); // the text colour of the options
    }
}

TEST_F(TextFixture, AlignedTextWritesTheRoundedLengthAlongTheSegment) {
    struct Case {
        C3DPoint a, b;
        int16_t justify;
        QString text;
        int escapement;
        double x, y;
    } cases[] = {
        // "10" centred on (5, 0), horizontal.
        {Pt(0, 0), Pt(10, 0), 5, "10", 0, 495, 240},
        // The same text upside down: its cell's top left is below and right of the centre.
        {Pt(10, 0), Pt(0, 0), 5, "10", 1800, 515, 260},
        // Reading upwards with its bottom on the segment, that is to the left of it.
        {Pt(0, 0), Pt(0, 10), 8, "10", 900, 480, 255},
    };
    for (const auto& c : cases) {
        text.AlignedText(c.a, c.b, c.justify);
        const auto t = Last();
        EXPECT_EQ(t.text, c.text);
        EXPECT_EQ(text.TextString(), c.text);
        EXPECT_EQ(t.font.escapement, c.escapement);
        EXPECT_EQ(t.x, c.x) << c.escapement;
        EXPECT_EQ(t.y, c.y) << c.escapement;
    }
}

TEST_F(TextFixture, AlignedTextRoundsHalvesToEven) {
    text.SetDecimals(0);
    text.AlignedText(Pt(0, 0), Pt(2.5, 0), 5);
    EXPECT_EQ(Last().text, "2");
    text.AlignedText(Pt(0, 0), Pt(3.5, 0), 5);
    EXPECT_EQ(Last().text, "4");
    text.SetDecimals(2);
    text.AlignedText(Pt(0, 0), Pt(3, 4), 5);
    EXPECT_EQ(Last().text, "5");
    text.AlignedText(Pt(0, 0), Pt(1, 1), 5);
    EXPECT_EQ(Last().text, "1.41");
}

TEST_F(TextFixture, VerticalTextReadsUpwards) {
    text.SetTextString("ABCD");
    // Middle right: ends at the point and lies below it.
    text.VerticalText(Pt(0, 0), 4);
    EXPECT_EQ(Last().font.escapement, 900);
    EXPECT_EQ(Last().x, 490);
    EXPECT_EQ(Last().y, 290);
    // Middle left: starts at the point and runs up from it.
    text.VerticalText(Pt(0, 0), 3);
    EXPECT_EQ(Last().x, 490);
    EXPECT_EQ(Last().y, 250);
}

// The nine justifications of one text, for texts at 0, 90, 30 and 180 degrees. The check is
// made in pixels: from the cell's top left, along the text by its width and down the text by
// its height, to the justified point.
TEST_F(TextFixture, NineJustificationsPutTheRightPointOfTheBoxOnThePoint) {
    const double degree = MathModule::Pi / 180.0;
    const C3DPoint a30 = Pt(-60, 20);
    const C3DPoint b30 = MathModule::PolarPoint(a30, 30 * degree, 123.4);
    struct Case {
        const char* name;
        int kind; // 0 horizontal, 1 vertical, 2 aligned
        C3DPoint a, b;
    } cases[] = {
        {"0 degrees", 0, Pt(37, -41), {}},
        {"90 degrees", 1, Pt(-120, 60), {}},
        {"30 degrees", 2, a30, b30},
        {"180 degrees", 2, Pt(200, 100), Pt(-13, 100)},
    };
    for (const auto& c : cases) {
        for (int16_t j = 0; j <= 8; ++j) {
            C3DPoint p = c.a;
            text.SetTextString("Wxyz1");
            if (c.kind == 0) text.HorizontalText(c.a, j);
            if (c.kind == 1) text.VerticalText(c.a, j);
            if (c.kind == 2) {
                text.AlignedText(c.a, c.b, j);
                p = Pt((c.a.x + c.b.x) / 2, (c.a.y + c.b.y) / 2);
            }
            const auto t = Last();
            const double em = 20.0;
            const double w = 0.5 * em * t.text.size();
            const double h = em;
            const double theta = t.font.escapement / 10.0 * degree;
            const double ux = std::cos(theta), uy = -std::sin(theta); // along the text, y down
            const double vx = std::sin(theta), vy = std::cos(theta);  // down the text
            const double col = j % 3 == 0 ? 0.0 : j % 3 == 1 ? 1.0 : 0.5;
            const double row = j / 3 == 0 ? 0.0 : j / 3 == 1 ? 0.5 : 1.0;
            const double jx = t.x + ux * w * col + vx * h * row;
            const double jy = t.y + uy * w * col + vy * h * row;
            EXPECT_NEAR(jx, p.x + 500, 1.0) << c.name << " justify " << j;
            EXPECT_NEAR(jy, 250 - p.y, 1.0) << c.name << " justify " << j;
        }
    }
    EXPECT_EQ(device.Texts().size(), 36u);
}

TEST_F(TextFixture, LeavesScaleAndColourAsTheyWereAndKeepsTheFont) {
    device.SetForeColor(0x123456);
    text.SetTextString("x");
    text.HorizontalText(Pt(1, 2), 5);
    text.SetPrinting(true);
    text.VerticalText(Pt(1, 2), 5);
    text.AlignedText(Pt(0, 0), Pt(-3, -7), 5);
    EXPECT_EQ(device.ScaleLeft(), -500.0f);
    EXPECT_EQ(device.ScaleTop(), 250.0f);
    EXPECT_EQ(device.ScaleWidth(), 1000.0f);
    EXPECT_EQ(device.ScaleHeight(), -500.0f);
    EXPECT_EQ(device.ForeColor(), 0x123456u);
    EXPECT_EQ(device.Font(), (platform::DeviceFont{"Arial", 20.0, false}));
    const auto texts = device.Texts();
    EXPECT_EQ(texts[0].color, 0xFF00u);
    EXPECT_EQ(texts[1].color, 0u); // printing: black
    EXPECT_EQ(texts[2].color, 0u);
    EXPECT_DOUBLE_EQ(text.LineSpacing(), 20.0f / 3.0f);
}

TEST(TextSizes, FontHeightAndMeasuringSize) {
    ScopedGlobalOptions options;
    RecordingDevice device(1000, 3000, 96);
    device.Scale(0.0f, 3000.0f, 1000.0f, 0.0f);
    CText text;
    text.SetDevice(&device);
    text.SetTextString("T");
    struct Case {
        float size;
        float sizeAfter;
        double deviceFontSize;
        int height;
    } cases[] = {
        {10.0f, 10.0f, 10.0, -13},        // 10 points at 96 dots per inch
        {0.5f, 1.0f, 1.0, -1},            // below 1 becomes 1, and stays
        {20000.0f, 20000.0f, 10000.0, -26666}, // measured at 10000 points, written at 20000
    };
    for (const auto& c : cases) {
        text.SetTextSize(c.size);
        text.HorizontalText(C3DPoint(10, 10, 0), 0);
        EXPECT_EQ(text.TextSize(), c.sizeAfter);
        EXPECT_EQ(device.Texts().back().deviceFont.size, c.deviceFontSize) << c.size;
        EXPECT_EQ(device.Texts().back().font.height, c.height) << c.size;
    }
}

TEST(TextSizes, ATextManyTimesTallerThanTheDeviceIsSkipped) {
    ScopedGlobalOptions options;
    RecordingDevice device(1000, 500, 72);
    device.Scale(0.0f, 500.0f, 1000.0f, 0.0f);
    device.SetForeColor(7);
    CText text;
    text.SetDevice(&device);
    text.SetTextString("T");
    text.SetTextSize(5000.0f); // ten device heights: still written
    text.HorizontalText(C3DPoint(10, 10, 0), 5);
    EXPECT_EQ(device.Texts().size(), 1u);
    text.SetTextSize(5001.0f);
    text.HorizontalText(C3DPoint(10, 10, 0), 5);
    EXPECT_EQ(device.Texts().size(), 1u);
    // The skipped text still measures its spacing and leaves the device as it was.
    EXPECT_DOUBLE_EQ(text.LineSpacing(), 5001.0f / 3.0f);
    EXPECT_EQ(device.ForeColor(), 7u);
    EXPECT_EQ(device.ScaleTop(), 500.0f);
}
