// The redraw as a whole: what it asks of the model, what it draws in which line type, the
// turn and move of the patterns, the device scale, projection, zooming and failures.
#include "tests/support/DisplayTestKit.h"

using namespace displaytest;
using testsupport::RecordingDevice;

namespace {
const platform::Pen kCut{255, platform::PenStyle::Solid, 1};
const platform::Pen kFold{0xFFFF00, platform::PenStyle::Solid, 1};

struct DrawPipeline : DisplayFixture {};
} // namespace

TEST_F(DrawPipeline, ScaleAndPanFollowBordersZoomAndTheDeviceProportion) {
    struct Case {
        int width, height;
        double borderX, borderY, zoom, panX, panY;
        float scaleWidth, scaleHeight, scaleLeft, scaleTop;
        double worldExtents;
    } cases[] = {
        {1000, 500, 200, 150, 1, 0, 0, 400, -200, -200, 100, 200},
        {500, 1000, 200, 150, 2, 0, 0, 100, -200, -50, 100, 200},
        {1000, 500, 100, 300, 1, 0, 0, 600, -300, -300, 150, 300},
        {1000, 500, 200, 150, 0, 10, 20, 400, -200, -190, 120, 200}, // zoom 0 counts as 1
    };
    for (const auto& c : cases) {
        RecordingDevice dev(c.width, c.height, 72);
        settings->BorderX = c.borderX;
        settings->BorderY = c.borderY;
        views = std::make_shared<CViewList>();
        views->Add(PatternView(c.panX, c.panY, c.zoom));
        ASSERT_TRUE(Draw(std::make_shared<CylinderModel>(), false, &dev));
        EXPECT_EQ(display.WorldExtents, c.worldExtents);
        EXPECT_FLOAT_EQ(dev.ScaleWidth(), c.scaleWidth) << c.width << " " << c.zoom;
        EXPECT_FLOAT_EQ(dev.ScaleHeight(), c.scaleHeight);
        EXPECT_FLOAT_EQ(dev.ScaleLeft(), c.scaleLeft);
        EXPECT_FLOAT_EQ(dev.ScaleTop(), c.scaleTop);
    }
}

TEST_F(DrawPipeline, WorldExtentsAreTakenOnlyWhileTheHistoryHoldsOneView) {
    views->Add(PatternView());
    auto model = std::make_shared<CylinderModel>();
    ASSERT_TRUE(Draw(model));
    settings->BorderX = 500;
    views->Add(PatternView());
    ASSERT_TRUE(Draw(model));
    EXPECT_EQ(display.WorldExtents, 200);
}

TEST_F(DrawPipeline, SurfacesAreDrawnWithCutAndFoldLines) {
    views->Add(PatternView());
    auto model = std::make_shared<CylinderModel>();
    // The third generator: a key point on List2 only is not a fold line.
    model->EditPattern = [](CRuleSurf& s) { s.List1->Item(3)->Flag = 0; };
    ASSERT_TRUE(Draw(model));
    EXPECT_EQ(model->Develops, 1);
    EXPECT_EQ(model->Constructs, 1); // only through DevelopModel

    const auto lines = device.Polylines();
    ASSERT_EQ(lines.size(), 6u);
    const platform::Pen expected[] = {kCut, kFold, kFold, kCut, kCut, kCut};
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].pen, expected[i]) << i;
    // Generators 1, 2, 4, 5 at x = 0, 25, 75, 100; then List1 and List2 whole.
    const double xs[] = {0, 25, 75, 100};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].points.front(), Pixel(xs[i], 0));
        EXPECT_EQ(lines[i].points.back(), Pixel(xs[i], 50));
    }
    EXPECT_EQ(lines[4].points.size(), 5u);
    EXPECT_EQ(lines[5].points.back(), Pixel(100, 50));
    EXPECT_EQ(statusTexts.size(), 1);
    EXPECT_TRUE(display.DrawSucceeded());
    ASSERT_EQ(display.Surfaces->Count(), 1);
    EXPECT_EQ(display.Surfaces->Item(1)->List1, display.Surface->List1);
}

TEST_F(DrawPipeline, ShortListsLapsAndTheReferenceCross) {
    views->Add(PatternView());
    auto model = std::make_shared<CylinderModel>();
    model->ShowRefPoint = true;
    model->EditPattern = [](CRuleSurf& s) {
        s.List3 = Points({{10, 10, 0}});            // one point: nothing
        s.LapList1 = Points({});                     // empty: nothing
        s.LapList2 = Points({{0, 60, 0}, {100, 60, 0}});
    };
    ASSERT_TRUE(Draw(model));
    const auto lines = device.Polylines();
    // 5 generators, List1, List2, LapList2 (fold) and the cross's four arms.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[7].pen, kFold);
    EXPECT_EQ(lines[7].points.front(), Pixel(0, 60));
    // The arms are a hundredth of the 400 units shown: 4 units, 10 pixels.
    for (int i = 8; i < 12; ++i) {
        EXPECT_EQ(lines[i].pen, (platform::Pen{0xFFFF, platform::PenStyle::Solid, 1}));
        EXPECT_EQ(lines[i].points.front(), Pixel(50, 25));
    }
    EXPECT_EQ(lines[8].points.back(), Pixel(54, 25));
    EXPECT_EQ(lines[11].points.back(), Pixel(50, 21));
}

TEST_F(DrawPipeline, PatternsAreTurnedAndMovedFreshEveryRedraw) {
    views->Add(PatternView());
    auto model = std::make_shared<CylinderModel>();
    display.RotationAngle = MathModule::HalfPi;
    *display.RotationPoint = C3DPoint(50, 0, 0);
    *display.MovePoint2 = C3DPoint(10, 5, 0);
    for (int redraw = 0; redraw < 2; ++redraw) {
        ASSERT_TRUE(Draw(model));
        // (0, 0) turns a quarter anticlockwise about (50, 0) to (50, -50), then moves by (10, 5).
        const auto& p = *display.Surfaces->Item(1)->List1->Item(1);
        EXPECT_NEAR(p.x, 60, 1e-9);
        EXPECT_NEAR(p.y, -45, 1e-9);
        const auto& q = *display.Surfaces->Item(1)->List2->Item(5); // (100, 50)
        EXPECT_NEAR(q.x, 10, 1e-9);
        EXPECT_NEAR(q.y, 55, 1e-9);
    }
}

TEST_F(DrawPipeline, AModelViewDrawsOnlyTheProjectedSurfacesAndTheLabel) {
    views->Add(DisplayProcesses::DefaultView()); // straight down
    auto model = std::make_shared<CylinderModel>();
    model->ShowRefPoint = true;
    display.CoordGridRequested = display.CoordTableRequested = display.DiagonalsRequested = true;
    display.FrameRequested = display.TrueLengthsRequested = true;
    dims->Add(CDimension{1, 1, 1, 1, 2, 1});
    labels->Add(CLabel{"Label line"});
    display.LabelPoint = std::make_shared<C3DPoint>(0, -40, 0);
    ASSERT_TRUE(Draw(model));
    // The pattern is developed only to be measured (the model is built once for that and once
    // to be drawn); nothing of it is drawn.
    EXPECT_EQ(model->Develops, 1);
    EXPECT_EQ(model->Constructs, 2);
    EXPECT_EQ(device.Polylines().size(), 7u); // 5 generators, 2 rounds
    EXPECT_EQ(TextStrings(), QStringList{"Label line"});
    // Seen from above: (x, y) is drawn at (x, -y).
    const auto& p = *display.DisplayedSurfaces()->Item(1)->List1->Item(2); // (0, R, 0)
    EXPECT_NEAR(p.x, 0, 1e-9);
    EXPECT_NEAR(p.y, -model->Radius, 1e-9);
    EXPECT_FALSE(display.DisplayedSurfaces()->Item(1)->RefPointDisplay);
}

TEST_F(DrawPipeline, ProjectionIntoTheViews) {
    struct Case {
        double fromXY, aroundZ, x, y;
    } cases[] = {
        {MathModule::HalfPi, 0.3, 10, -20}, // top view, whatever AroundZ
        {MathModule::HalfPi, 2.0, 10, -20},
        {0.0, 0.0, -20, 5},                 // from the front
    };
    const auto L = Points({{10, 20, 5, 3}});
    for (const auto& c : cases) {
        auto v = std::make_shared<CViewPoint>();
        v->FromXY = c.fromXY;
        v->AroundZ = c.aroundZ;
        display.ViewPoint = v;
        const auto P = display.ProjectPoints(L);
        ASSERT_EQ(P->Count(), 1);
        EXPECT_NEAR(P->Item(1)->x, c.x, 1e-9);
        EXPECT_NEAR(P->Item(1)->y, c.y, 1e-9);
        EXPECT_EQ(P->Item(1)->Z, 0.0);
        EXPECT_EQ(P->Item(1)->Flag, 3);
    }
}

TEST_F(DrawPipeline, ZoomToExtentsCentresAndFitsThePattern) {
    views->Add(PatternView());
    auto model = std::make_shared<CylinderModel>(); // 0..100 x 0..50
    ASSERT_TRUE(Draw(model));
    display.ZoomExtents();
    ASSERT_EQ(views->Count(), 2);
    const CViewPoint& v = *views->Item(2);
    EXPECT_EQ(v.PanX, 50);
    EXPECT_EQ(v.PanY, 25);
    EXPECT_DOUBLE_EQ(v.ZoomFactor, 200.0 / 50.0 * 0.99);
    EXPECT_TRUE(v.Patternview);

    // Redrawn, the pattern fills the height with half a per cent to spare at each side.
    device.ClearLog();
    ASSERT_TRUE(Draw(model));
    const auto lines = device.Polylines();
    EXPECT_NEAR(lines[0].points.front().y, 497.5, 0.5);
    EXPECT_NEAR(lines[0].points.back().y, 2.5, 0.5);
    EXPECT_NEAR(lines[0].points.front().x, 5, 0.5);
    EXPECT_NEAR(lines[4].points.front().x, 995, 0.5);
}

TEST_F(DrawPipeline, ZoomWindowSortsTheCornersAndNeedsAnArea) {
    views->Add(PatternView());
    ASSERT_TRUE(Draw(std::make_shared<CylinderModel>()));
    display.ZoomWindow(100, 50, 0, 0);
    display.ZoomWindow(0, 0, 100, 50);
    ASSERT_EQ(views->Count(), 3);
    EXPECT_EQ(*views->Item(2), *views->Item(3));
    // A wide rectangle on a device twice as wide as high: the width decides.
    display.ZoomWindow(0, 0, 300, 50);
    EXPECT_DOUBLE_EQ(views->Item(4)->ZoomFactor, 2.0 * 200.0 / 300.0 * 0.99);
    display.ZoomWindow(5, 0, 5, 50);
    display.ZoomWindow(0, 7, 10, 7);
    EXPECT_EQ(views->Count(), 4);
}

TEST_F(DrawPipeline, ModelViewExtentsAreThoseOfTheProjection) {
    CViewPoint front = DisplayProcesses::DefaultView();
    front.FromXY = 0.0;
    front.AroundZ = 0.0;
    views->Add(front);
    auto model = std::make_shared<CylinderModel>();
    ASSERT_TRUE(Draw(model));
    display.ZoomExtents();
    const auto& E = *display.ExtentsRectangle();
    EXPECT_NEAR(E.Item(1)->x, -model->Radius, 1e-9);
    EXPECT_NEAR(E.Item(3)->x, model->Radius, 1e-9);
    EXPECT_NEAR(E.Item(1)->y, 0, 1e-9);
    EXPECT_NEAR(E.Item(3)->y, 50, 1e-9);
    EXPECT_NEAR(views->Item(2)->PanY, 25, 1e-9);
    EXPECT_FALSE(views->Item(2)->Patternview);
}

TEST_F(DrawPipeline, AFailedRedrawEndsQuietlyAndItsSurfacesAreNeverUsed) {
    views->Add(PatternView());
    auto model = std::make_shared<CylinderModel>();
    dims->Add(CDimension{1, 1, 1, 1, 2, 1});
    ASSERT_TRUE(Draw(model));
    model->FailDevelop = true;
    device.ClearLog();
    EXPECT_FALSE(Draw(model));
    EXPECT_FALSE(display.DrawSucceeded());
    ASSERT_EQ(device.Log().size(), 1u); // cleared, nothing drawn
    EXPECT_TRUE(std::holds_alternative<RecordingDevice::ClearCall>(device.Log()[0]));
    EXPECT_EQ(statusTexts.size(), 1); // the status text of the first redraw stays
    EXPECT_EQ(boxes->Count(), 0);

    // Commands that need a drawing refuse.
    display.ZoomExtents();
    display.ZoomWindow(0, 0, 10, 10);
    EXPECT_EQ(views->Count(), 1);
    EXPECT_EQ(display.FindClosestPoint(C3DPoint(0, 0, 0)), nullptr);
    EXPECT_FALSE(display.DimRemove(0, 0));
    EXPECT_EQ(dims->Count(), 1);
    display.PrintCoordinateTable();
    EXPECT_FALSE(QFile::exists("Coordinates.txt"));
    ASSERT_EQ(boxes->Count(), 3);
    for (const auto& b : boxes->Shown()) {
        EXPECT_EQ(b.text, "Operation cannot be carried out at this time");
        EXPECT_EQ(b.title, "User Error");
    }
    display.LabelPoint = std::make_shared<C3DPoint>();
    labels->Add(CLabel{"x"});
    device.ClearLog();
    display.AddLabel();
    EXPECT_TRUE(device.Log().empty());
}

TEST_F(DrawPipeline, ADeviceWithoutADrawingAreaCountsAsAFailedRedraw) {
    views->Add(PatternView());
    RecordingDevice none(0, 0, 72);
    EXPECT_FALSE(Draw(std::make_shared<CylinderModel>(), false, &none));
    EXPECT_FALSE(display.DrawSucceeded());
    EXPECT_TRUE(statusTexts.isEmpty());
}

TEST_F(DrawPipeline, PrintingClearsTheScreenAndDrawsBlackOnThePrinter) {
    views->Add(PatternView());
    RecordingDevice printer(2000, 1000, 144);
    display.PrintDevice = &printer;
    display.PrintRequested = true;
    ASSERT_TRUE(Draw(std::make_shared<CylinderModel>()));
    ASSERT_EQ(device.Log().size(), 1u); // the picture box only cleared
    ASSERT_FALSE(printer.Log().empty());
    const auto* first = std::get_if<RecordingDevice::TextCall>(&printer.Log()[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, " ");
    const auto lines = printer.Polylines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0].pen, (platform::Pen{0, platform::PenStyle::Solid, 4}));
    EXPECT_EQ(display.Device, &printer);
    EXPECT_FLOAT_EQ(printer.ScaleWidth(), 400);
}

TEST_F(DrawPipeline, AModelOfSeveralPiecesIsDrawnFromItsLists) {
    views->Add(PatternView());
    auto model = std::make_shared<TwoPieceModel>();
    ASSERT_TRUE(Draw(model, true));
    ASSERT_EQ(display.Surfaces, model->PatternSurfaceList);
    ASSERT_EQ(display.DisplayedSurfaces()->Count(), 2);
    // Each piece: 3 generators, List1, List2; the first also its List3.
    EXPECT_EQ(device.Polylines().size(), 11u);
}

namespace {
// A model that builds its model surfaces and develops nothing, with one surface or a list.
class UndevelopedModel : public CShapeModel {
public:
    explicit UndevelopedModel(bool pieces) : pieces_(pieces) {}
    void ConstructSurfaces() override {
        if (!pieces_) {
            ModelSurface = Tube(20.0, 0.0, 40.0, 6);
            return;
        }
        ModelSurfaceList = std::make_shared<CRuleSurfs>();
        ModelSurfaceList->Add(Tube(20.0, 0.0, 40.0, 6));
    }
    void DevelopSurfaces() override {}

private:
    bool pieces_;
};
} // namespace

// Nothing developed is an empty pattern view that succeeds: nothing to draw or annotate, the
// label and the status text as in any redraw, and zoom to extents has nothing to fit.
TEST_F(DrawPipeline, APatternViewOfAShapeThatDevelopsNothingIsEmptyAndSucceeds) {
    display.CoordGridRequested = display.CoordTableRequested = display.DiagonalsRequested = true;
    display.FrameRequested = display.TrueLengthsRequested = true;
    dims->Add(CDimension{1, 1, 1, 1, 2, 1});
    labels->Add(CLabel{"Label line"});
    display.LabelPoint = std::make_shared<C3DPoint>(0, -40, 0);
    for (const bool pieces : {false, true}) {
        SCOPED_TRACE(pieces ? "a list of pieces" : "one surface");
        views = std::make_shared<CViewList>();
        views->Add(PatternView());
        statusTexts.clear();
        device.ClearLog();
        ASSERT_TRUE(Draw(std::make_shared<UndevelopedModel>(pieces), pieces));
        EXPECT_TRUE(display.DrawSucceeded());
        EXPECT_TRUE(device.Polylines().empty());
        EXPECT_EQ(TextStrings(), QStringList{"Label line"});
        EXPECT_EQ(display.Surfaces->Count(), 0);
        EXPECT_EQ(display.DisplayedSurfaces()->Count(), 0);
        EXPECT_EQ(statusTexts.size(), 1);
        display.ZoomExtents();
        EXPECT_EQ(views->Count(), 1);
        EXPECT_EQ(boxes->Count(), 0);
        EXPECT_EQ(dims->Count(), 1) << "the dimensions stay for a drawing that has their points";
    }
    // Its model view draws the model.
    views->Add(DisplayProcesses::DefaultView());
    ASSERT_TRUE(Draw(std::make_shared<UndevelopedModel>(false)));
    EXPECT_EQ(device.Polylines().size(), 9u); // 7 generators, 2 rounds
}

// A model view whose model built no surface still fails, as before.
TEST_F(DrawPipeline, AModelViewWithoutItsModelSurfaceFails) {
    class NoModel : public CShapeModel {
        void ConstructSurfaces() override {}
        void DevelopSurfaces() override {}
    };
    views->Add(DisplayProcesses::DefaultView());
    EXPECT_FALSE(Draw(std::make_shared<NoModel>()));
    EXPECT_FALSE(Draw(std::make_shared<NoModel>(), true));
    EXPECT_EQ(boxes->Count(), 0);
}
