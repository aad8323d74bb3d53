/*
 * Draws short polylines on a recording device and compares the pixel points and pens that arrive
 * there. The calls build on each other: SetDevice takes the scale into the conversion, Point
 * converts and collects, and Draw sends the collected points and empties the collection. Line type
 * and print flag choose the pen, with screen colours read from the global options at drawing time.
 * The failing cases expect a GeometryError.
 */
#include <gtest/gtest.h>

#include "display/CPolyline.h"
#include "geometry/GeometryError.h"
#include "shell/services/Options.h"
#include "tests/support/RecordingDevice.h"

using platform::Pen;
using platform::PenStyle;
using platform::PixelPoint;
using testsupport::RecordingDevice;

namespace {
// The display's scale of a device 1000 x 500 at zoom 1 with world extents 200, centred on
// the origin: 400 x 200 units, y up.
void DisplayScale(RecordingDevice& d) {
    d.SetScaleWidth(400.0f);
    // The negative height makes y grow upwards. Both axes get 2.5 pixels a unit, 1000 / 400 across
    // and 500 / 200 down, so a mix-up of the two factors would not show with this scale.
    d.SetScaleHeight(-200.0f);
    d.SetScaleTop(100.0f);
    d.SetScaleLeft(-200.0f);
}
} // namespace

TEST(CPolylineTest, ConvertsWorldPointsToPixelsOfTheDisplayScale) {
    ScopedGlobalOptions options;
    RecordingDevice d(1000, 500);
    DisplayScale(d);
    CPolyline line;
    line.SetDevice(&d);
    line.SetLineType(3);
    line.Point(0.0f, 0.0f);
    line.Point(100.0f, 50.0f);
    line.Point(-200.0f, -100.0f);
    line.Draw();
    const auto lines = d.Polylines();
    ASSERT_EQ(lines.size(), 1u);
    // With x' = (x + 200) * 2.5 and y' = (100 - y) * 2.5, the point (100, 50) becomes (750, 125)
    // and the lower left corner (-200, -100) becomes (0, 500).
    EXPECT_EQ(lines[0].points,
              (std::vector<PixelPoint>{{500, 250}, {750, 125}, {0, 500}}));
    EXPECT_EQ(lines[0].pen, (Pen{0xFFFF, PenStyle::Solid, 1}));
}

// One unit is one pixel here, so the halves reach the rounding unchanged. The four values tell the
// rules apart: rounding halves up would give 3 for 2.5, and truncating would give 3 for 3.5.
TEST(CPolylineTest, HalfPixelsGoToTheEvenPixel) {
    ScopedGlobalOptions options;
    RecordingDevice d(100, 100);
    d.Scale(0.0f, 0.0f, 100.0f, 100.0f); // L = 0, fx = 1
    CPolyline line;
    line.SetDevice(&d);
    line.SetLineType(1);
    line.Point(2.5f, 0.5f);
    line.Point(3.5f, 1.5f);
    line.Draw();
    EXPECT_EQ(d.Polylines().at(0).points, (std::vector<PixelPoint>{{2, 0}, {4, 2}}));
}

// On screen, type 1 takes the cut colour, type 2 the fold colour and types 3 to 5 the dimension
// colour. Printing turns each of them black and widens only type 1, to 4; the dotted style of
// types 4 and 5 stays.
TEST(CPolylineTest, PenFollowsTheLineTypeTableOnScreenAndPrinter) {
    ScopedGlobalOptions options;
    options->DisplayCutColor = 0x000011;
    options->DisplayFoldColor = 0x002200;
    options->DisplayDimensionColor = 0x330000;
    struct Case {
        int16_t type;
        bool print;
        Pen pen;
    } cases[] = {
        {1, false, {0x000011, PenStyle::Solid, 1}},  {1, true, {0, PenStyle::Solid, 4}},
        {2, false, {0x002200, PenStyle::Solid, 1}},  {2, true, {0, PenStyle::Solid, 1}},
        {3, false, {0x330000, PenStyle::Solid, 1}},  {3, true, {0, PenStyle::Solid, 1}},
        {4, false, {0x330000, PenStyle::Dotted, 1}}, {4, true, {0, PenStyle::Dotted, 1}},
        {5, false, {0x330000, PenStyle::Dotted, 1}}, {5, true, {0, PenStyle::Dotted, 1}},
    };
    RecordingDevice d(100, 100);
    for (const auto& c : cases) {
        CPolyline line;
        line.SetDevice(&d);
        line.SetLineType(c.type);
        line.SetPrintRequested(c.print);
        line.Point(0, 0);
        line.Point(10, 10);
        line.Draw();
        EXPECT_EQ(d.Polylines().back().pen, c.pen) << "type " << c.type << " print " << c.print;
    }
    // The colours are read at each drawing.
    options->DisplayCutColor = 0x0000FF;
    CPolyline line;
    line.SetDevice(&d);
    line.SetLineType(1);
    line.Point(0, 0);
    line.Point(1, 1);
    line.Draw();
    EXPECT_EQ(d.Polylines().back().pen.color, 0x0000FFu);
}

// A lone point is dropped without a drawing, yet Draw still uses it up. The second Draw therefore
// finds an empty collection and throws.
TEST(CPolylineTest, OnePointDrawsNothingAndNoPointFails) {
    ScopedGlobalOptions options;
    RecordingDevice d(100, 100);
    CPolyline line;
    line.SetDevice(&d);
    line.SetLineType(1);
    line.Point(5, 5);
    line.Draw();
    EXPECT_TRUE(d.Polylines().empty());
    EXPECT_EQ(line.PointCount(), 0);
    try {
        line.Draw();
        FAIL() << "Draw with no point";
    } catch (const geometry::GeometryError& e) {
        EXPECT_EQ(e.kind(), geometry::ErrorKind::OutOfRange);
    }
    // The object draws on: device, line type and print flag stay.
    line.Point(1, 1);
    line.Point(2, 2);
    line.Draw();
    EXPECT_EQ(d.Polylines().size(), 1u);
}

TEST(CPolylineTest, ConversionIsFixedWhenTheDeviceIsAssignedAndTheScaleIsLeftAlone) {
    ScopedGlobalOptions options;
    RecordingDevice d(1000, 500);
    DisplayScale(d);
    CPolyline line;
    line.SetDevice(&d);
    EXPECT_EQ(d.ScaleLeft(), -200.0f);
    EXPECT_EQ(d.ScaleTop(), 100.0f);
    EXPECT_EQ(d.ScaleWidth(), 400.0f);
    EXPECT_EQ(d.ScaleHeight(), -200.0f);
    // A device in pixels stays in pixels.
    RecordingDevice pixels(1000, 500);
    CPolyline other;
    other.SetDevice(&pixels);
    EXPECT_EQ(pixels.GetScaleMode(), platform::ScaleMode::Pixel);

    // Had the line followed this later scale, (100, 50) would land on pixel (10000, 2500) instead
    // of (750, 125).
    d.Scale(0.0f, 0.0f, 10.0f, 10.0f);
    line.SetLineType(2);
    line.Point(0, 0);
    line.Point(100, 50);
    line.Draw();
    EXPECT_EQ(d.Polylines().at(0).points, (std::vector<PixelPoint>{{500, 250}, {750, 125}}));
}

TEST(CPolylineTest, FailsOnAScaleWithoutSpanAndOnPointsBeyondSinglePrecision) {
    ScopedGlobalOptions options;
    RecordingDevice d(100, 100);
    d.Scale(0.0f, 0.0f, 0.0f, 10.0f);
    CPolyline line;
    EXPECT_THROW(line.SetDevice(&d), geometry::GeometryError);
    // The width is tiny but not zero, so the device is accepted with a factor of about 1e22.
    // Multiplying 3e38 by it exceeds single precision, and the failure moves from SetDevice to
    // Point.
    d.Scale(0.0f, 0.0f, 1.0e-20f, 1.0f);
    line.SetDevice(&d);
    EXPECT_THROW(line.Point(3.0e38f, 0.0f), geometry::GeometryError);
    CPolyline noDevice;
    EXPECT_THROW(noDevice.Point(0, 0), geometry::GeometryError);
    // Far off the device but finite: kept as it is, for the device to clip.
    RecordingDevice e(100, 100);
    e.Scale(0.0f, 0.0f, 1.0f, 1.0f);
    CPolyline far;
    far.SetDevice(&e);
    far.Point(0, 0);
    far.Point(1.0e9f, 0);
    far.Draw();
    // The expected value is multiplied in single precision, as the conversion does it. About 1e11
    // is also beyond a 32-bit integer, so a pixel coordinate must not be narrowed to one.
    EXPECT_EQ(e.Polylines().at(0).points.at(1).x, static_cast<double>(1.0e9f * 100.0f));
}
