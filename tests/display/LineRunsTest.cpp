// The engine hands the lines of one pen to the device in runs, in the order it draws them, and
// a failure midway leaves drawn what drawing the lines one by one would have left.
#include "tests/support/DisplayTestKit.h"

using namespace displaytest;

namespace {
struct LineRuns : DisplayFixture {
    // The run of every polyline drawn, 0 for one drawn alone.
    std::vector<int> Runs() const {
        std::vector<int> r;
        for (const auto& l : device.Polylines()) r.push_back(l.run);
        return r;
    }
};
} // namespace

TEST_F(LineRuns, TheFoldLinesTheCutEdgesAndTheLapsComeInOneCallEach) {
    views->Add(PatternView());
    auto model = std::make_shared<CylinderModel>(); // five generators, every one a key
    model->EditPattern = [](CRuleSurf& s) {
        s.LapList1 = Points({{0, -10, 0}, {100, -10, 0}});
        s.LapList2 = Points({{0, 60, 0}, {100, 60, 0}});
    };
    ASSERT_TRUE(Draw(model));
    // The first generator's cut line alone (before the fold lines, which may cross it), the
    // three fold lines, the last generator's cut line with List1 and List2, the two laps.
    EXPECT_EQ(Runs(), (std::vector<int>{0, 1, 1, 1, 2, 2, 2, 3, 3}));
}

TEST_F(LineRuns, DiagonalsComeInOneRunThatALevelLengthBreaks) {
    views->Add(PatternView());
    display.DiagonalsRequested = true;
    auto model = std::make_shared<CylinderModel>();
    ASSERT_TRUE(Draw(model));
    auto diagonalRuns = [&] {
        std::vector<int> r;
        for (const auto& l : device.Polylines())
            if (l.pen.style == platform::PenStyle::Dotted) r.push_back(l.run);
        return r;
    };
    const std::vector<int> turned = diagonalRuns();
    ASSERT_EQ(turned.size(), 4u);
    EXPECT_EQ(std::count(turned.begin(), turned.end(), turned.front()), 4) << "one run";
    EXPECT_NE(turned.front(), 0);

    // The third generator of no length: the second diagonal lies level, and so does its length,
    // which goes on the drawing layer between the second diagonal and the third.
    device.ClearLog();
    model->EditPattern = [](CRuleSurf& s) { s.List2->Item(3)->y = 0.0; };
    ASSERT_TRUE(Draw(model));
    const std::vector<int> broken = diagonalRuns();
    ASSERT_EQ(broken.size(), 4u);
    EXPECT_EQ(broken[0], broken[1]);
    EXPECT_EQ(broken[2], broken[3]);
    EXPECT_NE(broken[1], broken[2]);
    const auto& log = device.Log();
    int dotted = 0;
    bool levelLengthAfterTwo = false;
    for (const auto& e : log) {
        if (const auto* l = std::get_if<testsupport::RecordingDevice::PolylineCall>(&e))
            dotted += l->pen.style == platform::PenStyle::Dotted;
        else if (const auto* t = std::get_if<testsupport::RecordingDevice::TextCall>(&e))
            if (t->font.escapement == 0 && t->text == "25") levelLengthAfterTwo = dotted == 2;
    }
    EXPECT_TRUE(levelLengthAfterTwo);
}

TEST_F(LineRuns, AFailureMidRunLeavesTheLinesBeforeItDrawn) {
    views->Add(PatternView(0, 0, 2e9));
    auto model = std::make_shared<CylinderModel>();
    // Zoomed far in, the third fold line's top lies beyond any pixel, though near enough to the
    // origin for the drawing to be measured and taken.
    model->EditPattern = [](CRuleSurf& s) { s.List2->Item(4)->x = 1.0e29; };
    EXPECT_FALSE(Draw(model));
    const auto lines = device.Polylines();
    ASSERT_EQ(lines.size(), 3u) << "the first cut line and the two fold lines before";
    EXPECT_EQ(lines[2].points.front(), Pixel(50, 0));
}
