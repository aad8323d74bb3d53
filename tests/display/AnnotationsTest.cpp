// The pattern annotations (grid, true lengths, diagonals, point numbers, frame) and the label
// block, on the recording device: 2.5 pixels a unit, the origin at pixel (500, 250), texts of
// size 6 at zoom 1 written 27.6 points (pixels) high.
#include "tests/support/DisplayTestKit.h"

using namespace displaytest;
using testsupport::RecordingDevice;

namespace {
constexpr double kEm = 6.0 * 4.6; // the recording metric: a character is em / 2 wide

struct Annotations : DisplayFixture {
    std::shared_ptr<CylinderModel> model = std::make_shared<CylinderModel>();
    void SetUp() override {
        DisplayFixture::SetUp();
        views->Add(PatternView());
    }
    RecordingDevice::TextCall Text(const QString& s) const {
        for (const auto& t : device.Texts())
            if (t.text == s) return t;
        ADD_FAILURE() << "no text " << s.toStdString();
        return {};
    }
    bool HasDottedLine(double x1, double y1, double x2, double y2) const {
        for (const auto& l : device.Polylines())
            if (l.pen.style == platform::PenStyle::Dotted && l.points.size() == 2 && l.points[0] == Pixel(x1, y1) &&
                l.points[1] == Pixel(x2, y2))
                return true;
        return false;
    }
};
} // namespace

TEST_F(Annotations, EveryAnnotationInItsOrderAndThePatternDrawnLast) {
    model->Segments = 1; // a 100 x 50 rectangle with a key point at each corner
    display.CoordGridRequested = display.CoordTableRequested = display.DiagonalsRequested = true;
    display.FrameRequested = display.TrueLengthsRequested = true;
    CDimension d;
    d.SurfaceNo1 = d.SurfaceNo2 = 1;
    d.ListNo1 = d.ListNo2 = 1;
    d.PointNo1 = 1;
    d.PointNo2 = 2;
    dims->Add(d);
    ASSERT_TRUE(Draw(model));
    const QStringList expected = {
        // grid: (0, 0), (100, 0), (0, 50), (100, 50), each its height then its distance
        "  0  ", "  0  ", "  0  ", "  100  ", "  50  ", "  0  ", "  50  ", "  100  ",
        "100",                          // the user dimension
        "100", "100", "50", "50",       // true lengths: both edges, then the fold lines
        "111.8",                        // the diagonal
        "A1", "B1", "A2", "B2",         // point numbers
        "100", "50", "Area = 5000"};    // frame
    EXPECT_EQ(TextStrings(), expected);
    const auto lines = device.Polylines();
    EXPECT_EQ(lines.back().pen.color, 255u); // the patterns lie over grid and frame
    EXPECT_EQ(lines.back().points.back(), Pixel(100, 50));
    EXPECT_EQ(statusTexts.size(), 1);
}

TEST_F(Annotations, TheFrameWithItsSizesAndArea) {
    display.FrameRequested = true;
    ASSERT_TRUE(Draw(model));
    EXPECT_EQ(TextStrings(), (QStringList{"100", "50", "Area = 5000"}));
    // The frame: one closed dimension-coloured polyline round the pattern.
    const auto frame = device.Polylines()[7];
    ASSERT_EQ(frame.points.size(), 5u);
    EXPECT_EQ(frame.points[0], Pixel(0, 0));
    EXPECT_EQ(frame.points[2], Pixel(100, 50));
    // "100" centred above the top side; "50" reading upwards left of the left side; the area
    // ending at the top right corner, sitting on the top side.
    const auto width = Text("100");
    EXPECT_NEAR(width.x + 1.5 * kEm / 2, Pixel(50, 50).x, 1.0);
    EXPECT_NEAR(width.y + kEm, Pixel(50, 50).y, 1.0);
    EXPECT_EQ(width.font.escapement, 0);
    EXPECT_EQ(Text("50").font.escapement, 900);
    const auto area = Text("Area = 5000");
    EXPECT_NEAR(area.x + 11 * kEm / 2, Pixel(100, 50).x, 1.0);
    EXPECT_NEAR(area.y + kEm, Pixel(100, 50).y, 1.0);
    // The frame's corners are snap points now.
    EXPECT_EQ(display.ExtentsRectangle()->Item(3)->x, display.Surfaces->Item(1)->List2->Item(5)->x);
}

TEST_F(Annotations, OrdinatesGoToTheNearerSidesMeasuredFromTheLowerLeftCorner) {
    model->EditPattern = [](CRuleSurf& s) {
        s.List1 = Points({{0, 0, 0, 1}, {30, 10, 0, 1}, {100, 0, 0, 1}});
        s.List2 = Points({{0, 50, 0, 1}, {70, 40, 0, 1}, {100, 50, 0, 1}});
        s.List3 = Points({{50, 25, 0, 1}, {60, 25, 0}}); // a key point midway both ways
    };
    display.CoordGridRequested = true;
    ASSERT_TRUE(Draw(model));
    EXPECT_TRUE(HasDottedLine(30, 10, 0, 10));
    EXPECT_TRUE(HasDottedLine(30, 10, 30, 0));
    EXPECT_TRUE(HasDottedLine(70, 40, 100, 40));
    EXPECT_TRUE(HasDottedLine(70, 40, 70, 50));
    EXPECT_TRUE(HasDottedLine(50, 25, 0, 25));
    EXPECT_TRUE(HasDottedLine(50, 25, 50, 0));
    // "  10  " ends at the left side; "  30  " reads upwards and ends at the bottom side.
    const auto h = Text("  10  ");
    EXPECT_NEAR(h.x + 6 * kEm / 2, Pixel(0, 10).x, 1.0);
    const auto v = Text("  30  ");
    EXPECT_EQ(v.font.escapement, 900);
    EXPECT_NEAR(v.y - 6 * kEm / 2, Pixel(30, 0).y, 1.0);
    // "  40  " starts at the right side; "  70  " reads upwards from the top side.
    EXPECT_NEAR(Text("  40  ").x, Pixel(100, 40).x, 1.0);
    EXPECT_NEAR(Text("  70  ").y, Pixel(70, 50).y, 1.0);
    EXPECT_TRUE(TextStrings().contains("  25  "));
    EXPECT_TRUE(TextStrings().contains("  50  "));
}

TEST_F(Annotations, LengthsAndDiagonalsAreRoundedToTheDecimals) {
    model->Segments = 3; // folds 33.33 apart, diagonals 60.09 long
    display.TrueLengthsRequested = display.DiagonalsRequested = true;
    struct Case {
        int16_t decimals;
        QString edge, fold, diagonal;
    } cases[] = {{1, "33.3", "50", "60.1"}, {0, "33", "50", "60"}, {3, "33.333", "50", "60.093"}};
    for (const auto& c : cases) {
        decimals = c.decimals;
        device.ClearLog();
        ASSERT_TRUE(Draw(model));
        const QStringList t = TextStrings();
        ASSERT_EQ(t.size(), 3 * 3 + 1 + 3);
        EXPECT_EQ(t.count(c.edge), 6);
        EXPECT_EQ(t.count(c.fold), 4);
        EXPECT_EQ(t.count(c.diagonal), 3);
        int diagonals = 0;
        for (const auto& l : device.Polylines()) diagonals += l.pen.style == platform::PenStyle::Dotted;
        EXPECT_EQ(diagonals, 3);
    }
}

TEST_F(Annotations, PointNumbersCarryThePieceNumberInAShapeOfSeveralPieces) {
    display.CoordTableRequested = true;
    ASSERT_TRUE(Draw(std::make_shared<TwoPieceModel>(), true));
    const QStringList expected = {"1A1", "1B1", "1A2", "1B2", "1A3", "1B3", "1C1", "1C2", "1C3",
                                  "2A1", "2B1", "2A2", "2B2", "2A3", "2B3"};
    EXPECT_EQ(TextStrings(), expected);
    // Starting at the point, centred on it vertically.
    const auto a2 = Text("2A2"); // at (110, 0)
    EXPECT_NEAR(a2.x, Pixel(110, 0).x, 1.0);
    EXPECT_NEAR(a2.y + kEm / 2, Pixel(110, 0).y, 1.0);
}

TEST_F(Annotations, PatternsWithoutOrWithUnevenKeyPointsDoNotEndTheRedraw) {
    display.CoordTableRequested = display.DiagonalsRequested = display.TrueLengthsRequested = true;
    display.CoordGridRequested = true;
    labels->Add(CLabel{"Label"});
    display.LabelPoint = std::make_shared<C3DPoint>(0, -50, 0);

    model->EditPattern = [](CRuleSurf& s) {
        for (const auto& p : *s.List1) p->Flag = 0;
        for (const auto& p : *s.List2) p->Flag = 0;
    };
    ASSERT_TRUE(Draw(model));
    EXPECT_EQ(TextStrings(), QStringList{"Label"});

    // One key point fewer on List2: the fold lines stop at the shorter list.
    display.CoordGridRequested = display.TrueLengthsRequested = display.DiagonalsRequested = false;
    model->EditPattern = [](CRuleSurf& s) { s.List2->Item(5)->Flag = 0; };
    device.ClearLog();
    ASSERT_TRUE(Draw(model));
    EXPECT_EQ(TextStrings(), (QStringList{"A1", "B1", "A2", "B2", "A3", "B3", "A4", "B4", "Label"}));
    EXPECT_EQ(statusTexts.size(), 2);
}

TEST_F(Annotations, TheLabelBlockIsWrittenLineUnderLineFromTheLabelPoint) {
    labels->Add(CLabel{"First"});
    labels->Add(CLabel{"Second line"});
    labels->Add(CLabel{"3"});
    display.LabelPoint = std::make_shared<C3DPoint>(20, -30, 0);
    ASSERT_TRUE(Draw(model));
    const auto t = device.Texts();
    ASSERT_EQ(t.size(), 3u);
    const platform::PixelPoint at = Pixel(20, -30);
    for (size_t i = 0; i < t.size(); ++i) {
        // Centred on x of the label point, 6 x 4.6 / 3 = 9.2 units (23 pixels) apart.
        EXPECT_NEAR(t[i].x + t[i].text.size() * kEm / 4, at.x, 1.0) << i;
        EXPECT_NEAR(t[i].y + kEm / 2, at.y + 23.0 * i, 1.0) << i;
    }

    // Zoomed in twice, the texts double and the steps stay 9.2 units (now 46 pixels).
    views->Add(PatternView(0, 0, 2));
    device.ClearLog();
    ASSERT_TRUE(Draw(model));
    const auto z = device.Texts();
    ASSERT_EQ(z.size(), 3u);
    EXPECT_NEAR(z[1].y - z[0].y, 46.0, 1.0);
    EXPECT_EQ(z[0].font.height, -55); // 6 x 4.6 x 2 points at 72 dots an inch

    // Placed with the mouse, the block is written at once on the last redraw's device.
    device.ClearLog();
    display.LabelPoint = std::make_shared<C3DPoint>(0, 0, 0);
    display.AddLabel();
    EXPECT_EQ(device.Texts().size(), 3u);
}

TEST_F(Annotations, ADrawForTheExtentsOnlyWritesNoAnnotationAndFitsTheSameView) {
    display.CoordGridRequested = display.CoordTableRequested = display.DiagonalsRequested = true;
    display.FrameRequested = display.TrueLengthsRequested = true;
    labels->Add(CLabel{"Label"});
    display.LabelPoint = std::make_shared<C3DPoint>(20, -30, 0);
    auto fitted = [&](DrawScope scope) {
        device.ClearLog();
        EXPECT_TRUE(Draw(model));
        device.ClearLog();
        EXPECT_TRUE(display.DisplayObject(scope));
        const size_t texts = device.Texts().size();
        const int32_t before = views->Count();
        display.ZoomExtents();
        EXPECT_EQ(views->Count(), before + 1) << "a fitted view follows";
        const CViewPoint view = *views->Item(views->Count());
        views->Remove(views->Count());
        return std::tuple{texts, view.PanX, view.PanY, view.ZoomFactor, display.DrawSucceeded()};
    };
    const auto [allTexts, panX, panY, zoom, drawn] = fitted(DrawScope::Everything);
    const auto [fewTexts, panX1, panY1, zoom1, drawn1] = fitted(DrawScope::ExtentsOnly);
    EXPECT_GT(allTexts, 10u);
    EXPECT_EQ(fewTexts, 0u);
    EXPECT_TRUE(drawn && drawn1);
    EXPECT_EQ(panX1, panX);
    EXPECT_EQ(panY1, panY);
    EXPECT_EQ(zoom1, zoom);
}

TEST_F(Annotations, APatternFittedInOneRedrawIsDrawnAsTheDrawForTheExtentsAndTheZoomDrawIt) {
    model->Segments = 5;
    display.CoordGridRequested = display.CoordTableRequested = display.DiagonalsRequested = true;
    display.FrameRequested = display.TrueLengthsRequested = true;
    display.RotationAngle = 0.3;
    display.MovePoint2 = std::make_shared<C3DPoint>(40, -25, 0);
    dims->Add(CDimension{1, 1, 1, 1, 2, 3});
    labels->Add(CLabel{"Label"});
    display.LabelPoint = std::make_shared<C3DPoint>(20, -30, 0);
    // What the device holds after its last clear, and the views.
    auto outcome = [&] {
        QStringList drawn;
        for (const auto& e : device.Log()) {
            if (std::holds_alternative<RecordingDevice::ClearCall>(e)) drawn.clear();
            if (const auto* l = std::get_if<RecordingDevice::PolylineCall>(&e)) {
                QString s = QStringLiteral("line %1 %2:").arg(l->pen.color).arg(int(l->pen.style));
                for (const auto& p : l->points) s += QStringLiteral(" %1,%2").arg(p.x).arg(p.y);
                drawn << s;
            }
            if (const auto* t = std::get_if<RecordingDevice::TextCall>(&e))
                drawn << QStringLiteral("text %1 %2,%3 %4 %5").arg(t->text).arg(t->x).arg(t->y).arg(t->font.height).arg(t->font.escapement);
        }
        for (int i = 1; i <= views->Count(); ++i) {
            const CViewPoint& v = *views->Item(i);
            drawn << QStringLiteral("view %1 %2 %3").arg(v.PanX, 0, 'g', 17).arg(v.PanY, 0, 'g', 17).arg(v.ZoomFactor, 0, 'g', 17);
        }
        return drawn;
    };
    ASSERT_TRUE(Draw(model));
    display.ZoomExtents();
    ASSERT_TRUE(Draw(model));
    views->Add(PatternView());
    ASSERT_TRUE(Draw(model));
    ASSERT_TRUE(display.DisplayObject(DrawScope::ExtentsOnly));
    display.ZoomExtents();
    ASSERT_TRUE(display.DisplayObject());
    const QStringList inTwo = outcome();
    views->Remove(views->Count());
    ASSERT_TRUE(display.DisplayObject(DrawScope::FittedToExtents));
    EXPECT_TRUE(display.ReachedTheFit());
    EXPECT_EQ(outcome(), inTwo);
    EXPECT_GT(inTwo.size(), 50);
}
