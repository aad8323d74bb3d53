// The switch from the raster shortcuts to Qt's own drawing, and what the picture box keeps of
// one redraw for the next.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "platform/PictureBoxDevice.h"
#include "platform/RasterShortcuts.h"

using namespace platform;

namespace {
std::string Replica() {
    return std::string("Qt ") + qVersion() + " against the replica of " + shortcuts::kReplicatedQtVersion + ": ";
}

PolylineRun RunOf(const std::vector<std::vector<PixelPoint>>& lines) {
    PolylineRun run;
    for (const auto& l : lines) {
        for (const PixelPoint& q : l) run.Add(q);
        run.EndLine();
    }
    return run;
}

// What a redraw of a pattern asks of the picture box: level and upright lines, solid and dotted,
// on, across and beyond the edges; aslant lines of one pen, some running back along the one
// before; polylines, one far off; level and turned texts, some running off the picture. The
// lines go as runs, or one by one.
void DrawScene(PictureBoxDevice& d, bool asRuns) {
    d.SetBackColor(0x302010);
    d.Clear();
    const Pen solid{0x00FFFF, PenStyle::Solid, 1}, dotted{0xFFFF00, PenStyle::Dotted, 1}, cut{0x0000FF, PenStyle::Solid, 1};
    const Pen wide{0xFF00FF, PenStyle::Solid, 3};
    const std::vector<std::vector<PixelPoint>> grid = {
        {{-5, 10}, {300, 10}}, {{0, 0}, {0, 199}}, {{299, 199}, {299, -40}}, {{40, 199}, {40, 199}}, {{10, 50}, {250, 50}},
        {{250, 60}, {10, 60}}, {{120, -3}, {120, 230}}};
    const std::vector<std::vector<PixelPoint>> folds = {
        {{5, 5}, {290, 180}},  {{290, 180}, {5, 5}}, {{7, 190}, {280, 12}}, {{30, 30}, {31, 170}},
        {{100, 20}, {200, 21}}, {{-20, 40}, {150, 400}}, {{60, 60}, {60.5, 90}}};
    const std::vector<std::vector<PixelPoint>> edges = {
        {{0, 150}, {100, 140}, {200, 160}, {299, 150}}, {{-4.0e15, 120}, {4.0e15, 125}}, {{10, 10}, {12, 12}}};
    const std::pair<const std::vector<std::vector<PixelPoint>>*, Pen> runs[] = {
        {&grid, solid}, {&grid, dotted}, {&folds, solid}, {&folds, dotted}, {&edges, wide}, {&edges, cut}};
    for (const auto& [lines, pen] : runs) {
        if (asRuns)
            d.Polylines(RunOf(*lines), pen);
        else
            for (const auto& l : *lines) d.Polyline(l, pen);
        d.SetForeColor(0x00FF00);
        d.TextOut(12, 14, "  12.5  ", TextFont{"Arial", -13, 0});
        d.TextOut(150, 100, "Area = 5000", TextFont{"Arial", -15, 450});
        d.TextOut(280, 40, "running off", TextFont{"Arial", -18, 2222});
        d.TextOut(60, 180, "1111", TextFont{"Arial", -30, 900});
    }
}
} // namespace

TEST(QtOwnDrawing, TheEnvironmentVariableTurnsTheShortcutsOff) {
    const struct {
        const char* value;
        bool shortcuts;
    } cases[] = {{"", true}, {"0", true}, {"1", false}, {"yes", false}, {"00", false}};
    for (const auto& c : cases) EXPECT_EQ(shortcuts::EnabledFor(c.value), c.shortcuts) << '"' << c.value << '"';
    // A device follows the variable the program started with: the suite also runs with it set.
    const bool wanted = shortcuts::EnabledFor(qgetenv(shortcuts::kQtOwnDrawingVariable));
    EXPECT_EQ(PictureBoxDevice().RasterShortcuts(), wanted);
    EXPECT_EQ(shortcuts::EnabledByEnvironment(), wanted);
}

TEST(QtOwnDrawing, EveryRedrawHasThePixelsOfQtsOwnDrawing) {
    PictureBoxDevice fast(QSize(300, 200), 96), qt(QSize(300, 200), 96);
    fast.SetRasterShortcuts(true);
    qt.SetRasterShortcuts(false);
    // The first redraw writes its texts as Qt does, the later ones from what was kept.
    for (int redraw = 1; redraw <= 3; ++redraw) {
        DrawScene(fast, true);
        DrawScene(qt, false);
        ASSERT_TRUE(fast.Image() == qt.Image()) << Replica() << "redraw " << redraw;
    }
    EXPECT_GT(fast.CacheBytes(), 0);
}

TEST(PictureBoxCaches, KeepWhatARedrawDrewUntilCleared) {
    PictureBoxDevice box(QSize(300, 200), 96);
    box.SetRasterShortcuts(true);
    EXPECT_EQ(box.CacheBytes(), 0);
    auto redraw = [&] {
        box.Clear();
        box.TextOut(150, 100, "Area = 5000", TextFont{"Arial", -15, 450});
        return box.Image().copy();
    };
    redraw();
    const qsizetype first = box.CacheBytes();
    EXPECT_GT(first, 0) << "the text laid out";
    const QImage kept = redraw();
    const qsizetype second = box.CacheBytes();
    EXPECT_GT(second, first + 1000) << "and the glyph pictures of a text that came again";
    (void)box.MeasureText("measured", DeviceFont{"Arial", 9.0, false});
    EXPECT_GT(box.CacheBytes(), second) << "and the widths measured";

    box.ClearCaches();
    EXPECT_EQ(box.CacheBytes(), 0);
    EXPECT_EQ(redraw(), kept) << "a redraw after forgetting draws the same";
    EXPECT_EQ(box.CacheBytes(), first);
}
