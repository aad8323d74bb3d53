// Snapping a position to the nearest drawn point, the user dimensions drawn from their point
// references, and removing the dimension nearest a click.
#include "tests/support/DisplayTestKit.h"

using namespace displaytest;

namespace {
struct Snap : DisplayFixture {
    void SetUp() override {
        DisplayFixture::SetUp();
        views->Add(PatternView());
    }
    std::shared_ptr<CNearestPoint> At(double x, double y) { return display.FindClosestPoint(C3DPoint(x, y, 0)); }
};

void ExpectRef(const std::shared_ptr<CNearestPoint>& p, int s, int l, int k) {
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->surfaceNo, s);
    EXPECT_EQ(p->ListNo, l);
    EXPECT_EQ(p->PointNo, k);
}
} // namespace

TEST_F(Snap, NearestPointOfTheListsFirstFoundWinsATie) {
    ASSERT_TRUE(Draw(std::make_shared<CylinderModel>())); // 0..100 x 0..50, x every 25
    auto p = At(50, 25); // halfway between List1(3) and List2(3)
    ExpectRef(p, 1, 1, 3);
    EXPECT_EQ(p->ScreenPoint, p->TruePoint); // the same object in the pattern view
    EXPECT_EQ(p->TruePoint, display.Surfaces->Item(1)->List1->Item(3));
    ExpectRef(At(74, 49), 1, 2, 4);
    ExpectRef(At(-500, -500), 1, 1, 1); // there is no largest distance
}

// Mended: the count of a list's points wrapped past 32767, so a point beyond it snapped with a
// negative number that no dimension could find. Such points are not offered.
TEST_F(Snap, APointPastTheSixteenBitCountIsNotOffered) {
    auto model = std::make_shared<CylinderModel>();
    model->EditPattern = [](CRuleSurf& s) {
        while (s.List1->Count() < 32767) {
            s.List1->Add(C3DPoint(100, 0, 0));
            s.List2->Add(C3DPoint(100, 50, 0));
        }
        s.List1->Add(C3DPoint(300, 0, 0));
        s.List2->Add(C3DPoint(300, 50, 0));
    };
    ASSERT_TRUE(Draw(model));
    ASSERT_EQ(display.Surfaces->Item(1)->List1->Count(), 32768);
    auto p = At(300, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_GE(p->PointNo, 1);
    EXPECT_LE(p->PointNo, 32767);
    EXPECT_EQ(p->TruePoint->x, 100);
}

TEST_F(Snap, EquallyNearTwoSurfacesGivesTheFirst) {
    ASSERT_TRUE(Draw(std::make_shared<TwoPieceModel>(), true)); // right edge x 60, left edge x 80
    ExpectRef(At(70, 0), 1, 1, 3);
    ExpectRef(At(71, 0), 2, 1, 1);
    ExpectRef(At(30, 61), 1, 3, 2); // List3 of the first piece
}

TEST_F(Snap, AListThreeOfOnePointAndAReferencePoint) {
    auto model = std::make_shared<CylinderModel>();
    model->ShowRefPoint = true; // at (50, 25)
    model->EditPattern = [](CRuleSurf& s) { s.List3 = Points({{200, 200, 0}}); };
    ASSERT_TRUE(Draw(model));
    auto ref = At(50, 26);
    ExpectRef(ref, 1, 0, 0);
    EXPECT_EQ(ref->TruePoint, display.Surfaces->Item(1)->RefPoint);
    ExpectRef(At(200, 200), 1, 2, 5); // not the lone List3 point
}

TEST_F(Snap, FrameCornersWhileTheFrameIsDrawnInThePatternView) {
    auto model = std::make_shared<CylinderModel>();
    // A parallelogram: List2 runs from 10 to 110, so the frame's lower right corner (110, 0)
    // holds no pattern point, its lower left corner (0, 0) does.
    model->EditPattern = [](CRuleSurf& s) {
        for (const auto& p : *s.List2) p->x += 10;
    };
    display.FrameRequested = true;
    ASSERT_TRUE(Draw(model));
    auto corner = At(109, 1);
    ExpectRef(corner, 1, 5, 2);
    EXPECT_EQ(corner->ScreenPoint, corner->TruePoint);
    EXPECT_EQ(corner->TruePoint, display.ExtentsRectangle()->Item(2));
    EXPECT_DOUBLE_EQ(corner->TruePoint->x, 110);
    ExpectRef(At(0, 0), 1, 1, 1); // the pattern point on the corner wins

    // In a model view no frame is drawn, so its corners are not offered.
    views->Add(DisplayProcesses::DefaultView());
    ASSERT_TRUE(Draw(model));
    ASSERT_NE(display.ExtentsRectangle(), nullptr);
    EXPECT_NE(At(109, 1)->ListNo, 5);
}

TEST_F(Snap, AModelViewSnapsToTheProjectionAndReportsTheModelPoint) {
    CViewPoint front = DisplayProcesses::DefaultView();
    front.FromXY = 0.0;
    front.AroundZ = 0.0;
    views->Add(front);
    auto model = std::make_shared<CylinderModel>();
    ASSERT_TRUE(Draw(model));
    auto p = At(0, 49); // List2 points 1, 3 and 5 are all drawn at (0, 50)
    ExpectRef(p, 1, 2, 1);
    EXPECT_EQ(p->ScreenPoint->Z, 0.0);
    EXPECT_NEAR(p->ScreenPoint->y, 50, 1e-9);
    EXPECT_EQ(p->TruePoint->Z, 50.0);
    EXPECT_EQ(p->TruePoint, display.Surfaces->Item(1)->List2->Item(1));
}

TEST_F(Snap, ASurfaceThatCannotBeDrawnKeepsTheNumbersOfTheOthers) {
    views->Add(DisplayProcesses::DefaultView());
    auto model = std::make_shared<TwoPieceModel>();
    model->EditModel = [](CRuleSurfs& list) { list.Item(1)->List2 = nullptr; };
    ASSERT_TRUE(Draw(model, true));
    ASSERT_EQ(display.DisplayedSurfaces()->Count(), 2);
    auto p = At(20, 0); // (20, 0) of the second tube, from above
    ExpectRef(p, 2, 1, 1);
    EXPECT_EQ(p->TruePoint, display.Surfaces->Item(2)->List1->Item(1));
    EXPECT_EQ(device.Polylines().size(), 9u); // the second tube only: 7 generators, 2 rounds
}

namespace {
struct Dimensions : Snap {
    // The cylinder pattern, 0..100 x 0..50, five points an edge.
    std::shared_ptr<CylinderModel> model = std::make_shared<CylinderModel>();
    static CDimension Dim(int16_t s1, int16_t l1, int16_t k1, int16_t s2, int16_t l2, int16_t k2) {
        CDimension d;
        d.SurfaceNo1 = s1;
        d.ListNo1 = l1;
        d.PointNo1 = k1;
        d.SurfaceNo2 = s2;
        d.ListNo2 = l2;
        d.PointNo2 = k2;
        return d;
    }
    int DimensionLines() const {
        int n = 0;
        for (const auto& l : device.Polylines()) n += l.pen.color == 0xFFFF && l.points.size() == 2;
        return n;
    }
};
} // namespace

TEST_F(Dimensions, AStaleDimensionIsSkippedAndTheOthersDrawn) {
    dims->Add(Dim(1, 1, 1, 1, 1, 2));  // 25 along the bottom
    dims->Add(Dim(1, 1, 50, 1, 1, 1)); // no point 50
    dims->Add(Dim(1, 2, 1, 1, 2, 5));  // 100 along the top
    dims->Add(Dim(1, 0, 1, 1, 1, 1));  // a reference point is point 0
    dims->Add(Dim(1, 4, 1, 1, 1, 1));  // list 4 names nothing
    dims->Add(Dim(2, 1, 1, 1, 1, 1));  // no surface 2
    ASSERT_TRUE(Draw(model));
    EXPECT_EQ(TextStrings(), (QStringList{"25", "100"}));
    EXPECT_EQ(DimensionLines(), 2);
    EXPECT_EQ(dims->Count(), 6);
}

TEST_F(Dimensions, FrameCornerDimensionsResolveOnceTheRectangleIsComputed) {
    dims->Add(Dim(7, 5, 1, 7, 5, 3)); // the frame's diagonal, surface number unused
    ASSERT_TRUE(Draw(model));
    EXPECT_TRUE(TextStrings().isEmpty()); // no rectangle yet
    // Dimensions come before the frame in a redraw, so the frame's rectangle serves the
    // redraws after the one that computed it.
    display.FrameRequested = true;
    ASSERT_TRUE(Draw(model));
    device.ClearLog();
    ASSERT_TRUE(Draw(model));
    EXPECT_EQ(TextStrings().first(), "111.8"); // sqrt(100² + 50²)
    EXPECT_EQ(display.ResolveDimensionPoint1(Dim(1, 5, 6, 1, 5, 1)), nullptr);
}

TEST_F(Dimensions, RemovalTakesTheNearestMiddleAmongThoseThatResolve) {
    dims->Add(Dim(1, 1, 1, 1, 1, 2));  // middle (12.5, 0)
    dims->Add(Dim(1, 1, 50, 1, 1, 1)); // stale
    dims->Add(Dim(1, 2, 1, 1, 2, 5));  // middle (50, 50)
    ASSERT_TRUE(Draw(model));
    EXPECT_TRUE(display.DimRemove(50, 40));
    ASSERT_EQ(dims->Count(), 2);
    EXPECT_EQ(*dims->Item(2), Dim(1, 1, 50, 1, 1, 1)); // the stale one stays
    EXPECT_TRUE(display.DimRemove(900, 900));          // far away still removes the nearest
    ASSERT_EQ(dims->Count(), 1);
    // Only the stale one is left: a click removes nothing.
    EXPECT_FALSE(display.DimRemove(0, 0));
    EXPECT_EQ(dims->Count(), 1);
    EXPECT_EQ(boxes->Count(), 0);
}

TEST_F(Dimensions, EquallyNearMiddlesRemoveTheFirst) {
    dims->Add(Dim(1, 1, 1, 1, 1, 2)); // middle (12.5, 0)
    dims->Add(Dim(1, 2, 1, 1, 2, 2)); // middle (12.5, 50)
    ASSERT_TRUE(Draw(model));
    EXPECT_TRUE(display.DimRemove(12.5f, 25.0f));
    ASSERT_EQ(dims->Count(), 1);
    EXPECT_EQ(dims->Item(1)->ListNo1, 2);
}

TEST_F(Dimensions, ADimensionFollowsThePatternAndComesBackWithItsPoints) {
    dims->Add(Dim(1, 1, 1, 1, 1, 5)); // the whole bottom edge
    model->Segments = 2;              // three points: point 5 is gone
    ASSERT_TRUE(Draw(model));
    EXPECT_TRUE(TextStrings().isEmpty());
    model->Segments = 4;
    model->Height = 80;
    device.ClearLog();
    ASSERT_TRUE(Draw(model));
    EXPECT_EQ(TextStrings(), QStringList{"100"});
}
