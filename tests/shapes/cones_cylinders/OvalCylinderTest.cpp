// The oval right cylinder model: a tube of obround section between two cutting planes.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/GeometryError.h"
#include "shapes/cones_cylinders/model/CRightCylinderOval.h"
#include "tests/support/Measure.h"

namespace {

using testsupport::Pi;

// The section is two half circles of radius r whose centres lie ocd apart along y, joined by
// straights at x = r and x = -r. h1 is the height of the top cut (List1) and h2 that of the bottom
// cut (List2), both taken at x = 0. The caller still has to build the surfaces with DevelopModel()
// or ConstructModel().
CRightCylinderOval Oval(double r, double ocd, int segs, double h1 = 200, double h2 = 0) {
    CRightCylinderOval m;
    m.BaseRad = r;
    m.OvalCenterDistance = ocd;
    m.segs = segs;
    m.CPHeight1 = h1;
    m.CPHeight2 = h2;
    return m;
}

// Area enclosed by List1 forward and List2 backward (shoelace).
double PatternArea(const CRuleSurf& s) {
    std::vector<C3DPoint> ring;
    for (const auto& p : *s.List1) ring.push_back(*p);
    // Taking the bottom edge backwards keeps the outline from crossing itself, which would make
    // parts of the area cancel.
    for (int i = s.List2->Count(); i >= 1; --i) ring.push_back(*s.List2->Item(i));
    double a = 0.0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const C3DPoint& p = ring[i];
        const C3DPoint& q = ring[(i + 1) % ring.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return std::fabs(a) / 2.0;
}

TEST(OvalCylinder, WorkedExampleLevelCuts) {
    // With 12 steps each half circle has 13 points, and one more closes the ring: 2 * 12 + 3 = 27.
    // Points 1 to 13 and 14 to 26 are the half circles; 13 to 14 and 26 to 27 are the straights.
    CRightCylinderOval m = Oval(50, 100, 12);
    m.DevelopModel();
    const CRuleSurf& model = *m.ModelSurface;
    ASSERT_EQ(model.List1->Count(), 27);
    ASSERT_EQ(model.List2->Count(), 27);
    struct Where { int k; double x, y; };
    for (const Where& w : {Where{1, 50, 50}, Where{13, -50, 50}, Where{14, -50, -50}, Where{26, 50, -50}, Where{27, 50, 50}}) {
        EXPECT_NEAR(model.List1->Item(w.k)->x, w.x, 1e-9) << w.k;
        EXPECT_NEAR(model.List1->Item(w.k)->y, w.y, 1e-9) << w.k;
        EXPECT_NEAR(model.List2->Item(w.k)->x, w.x, 1e-9) << w.k;
        EXPECT_NEAR(model.List2->Item(w.k)->y, w.y, 1e-9) << w.k;
    }
    for (int k = 1; k <= 27; ++k) {
        EXPECT_NEAR(model.List1->Item(k)->Z, 200.0, 1e-12);
        EXPECT_NEAR(model.List2->Item(k)->Z, 0.0, 1e-12);
    }
    const CRuleSurf& pat = *m.PatternSurface;
    ASSERT_EQ(pat.List1->Count(), 27);
    struct At { int k; double x; };
    // Each half circle adds 50 * pi and each straight adds 100, so x ends at the full perimeter,
    // about 514.16.
    for (const At& a : {At{1, 0}, At{13, 50 * Pi}, At{14, 50 * Pi + 100}, At{26, 100 * Pi + 100}, At{27, 100 * Pi + 200}}) {
        EXPECT_NEAR(pat.List1->Item(a.k)->x, a.x, 1e-9) << a.k;
        EXPECT_NEAR(pat.List2->Item(a.k)->x, a.x, 1e-9) << a.k;
    }
    for (const auto& p : *pat.List1) {
        EXPECT_NEAR(p->y, 200.0, 1e-12);
        EXPECT_EQ(p->Z, 0.0);
    }
    EXPECT_FALSE(m.PatternSurfaceList);
    EXPECT_FALSE(m.ModelSurfaceList);
}

struct OvalCase { double r, ocd; int segs; double h1, h2; };

class OvalLevelCuts : public ::testing::TestWithParam<OvalCase> {};

TEST_P(OvalLevelCuts, PatternLengthIsThePerimeterAndAreaIsHeightTimesPerimeter) {
    const OvalCase& c = GetParam();
    CRightCylinderOval m = Oval(c.r, c.ocd, c.segs, c.h1, c.h2);
    m.DevelopModel();
    const CRuleSurf& pat = *m.PatternSurface;
    const double perimeter = 2 * Pi * c.r + 2 * c.ocd;
    const int n = pat.List1->Count();
    EXPECT_EQ(n, 2 * c.segs + 3);
    // The tolerance is tight even for few steps because the pattern is laid out by true arc
    // lengths; summed chords would fall short, about 313.3 instead of 314.2 for the circles of the
    // first case.
    EXPECT_NEAR(pat.List1->Item(n)->x - pat.List1->Item(1)->x, perimeter, 1e-9 * perimeter);
    EXPECT_NEAR(PatternArea(pat), std::fabs(c.h1 - c.h2) * perimeter, 1e-9 * perimeter * std::fabs(c.h1 - c.h2));

    // Along x each step is the length of the section between neighbouring generators:
    // the arc of one step on the half circles, the straight's plan length between them.
    const CRuleSurf& model = *m.ModelSurface;
    const double arc = c.r * Pi / c.segs;
    for (int k = 1; k < n; ++k) {
        const double dx = pat.List2->Item(k + 1)->x - pat.List2->Item(k)->x;
        // For 12 steps these are the steps from point 13 and from point 26.
        const bool straight = (k == c.segs + 1) || (k == 2 * c.segs + 2);
        if (straight) {
            const C3DPoint& a = *model.List2->Item(k);
            const C3DPoint& b = *model.List2->Item(k + 1);
            EXPECT_NEAR(dx, std::hypot(a.x - b.x, a.y - b.y), 1e-9) << k;
        } else {
            EXPECT_NEAR(dx, arc, 1e-9) << k;
        }
    }
}

// The cases cover an odd step count, a bottom cut below zero, a round tube without straights, and
// a long section only 10 high.
INSTANTIATE_TEST_SUITE_P(Shapes, OvalLevelCuts,
                         ::testing::Values(OvalCase{50, 100, 12, 200, 0}, OvalCase{75, 30, 13, 150, -40},
                                           OvalCase{200, 0, 24, 50, 0}, OvalCase{10, 500, 144, 1000, 990}));

TEST(OvalCylinder, InclinedPlanesRiseAcrossTheWidth) {
    CRightCylinderOval m = Oval(50, 100, 12);
    // Equal positive angles tilt the two planes in opposite senses: the top rises towards +X while
    // the bottom falls. At x = 50 the cuts are at 200 + 25 and 0 - 25, a generator 250 long; at x
    // = -50 it is only 150 long.
    m.CPAngle1 = std::atan(0.5);
    m.CPAngle2 = std::atan(0.5);
    m.DevelopModel();
    const CRuleSurf& model = *m.ModelSurface;
    for (int k : {1, 27}) {
        EXPECT_NEAR(model.List1->Item(k)->Z, 225.0, 1e-9);
        EXPECT_NEAR(model.List2->Item(k)->Z, -25.0, 1e-9);
    }
    for (int k : {13, 14}) {
        EXPECT_NEAR(model.List1->Item(k)->Z, 175.0, 1e-9);
        EXPECT_NEAR(model.List2->Item(k)->Z, 25.0, 1e-9);
    }
    // The pattern's generators keep the model's heights and lengths.
    for (int k = 1; k <= 27; ++k) {
        EXPECT_NEAR(m.PatternSurface->List1->Item(k)->y, model.List1->Item(k)->Z, 1e-12);
        EXPECT_NEAR(m.PatternSurface->List2->Item(k)->y, model.List2->Item(k)->Z, 1e-12);
        // Height over a point is the plane's height at x = 0 plus x times the slope.
        const C3DPoint& p = *model.List1->Item(k);
        EXPECT_NEAR(p.Z, 200.0 + 0.5 * p.x, 1e-9);
    }
}

TEST(OvalCylinder, ZeroCentreDistanceDoublesTwoGenerators) {
    // The straights shrink to nothing but keep their end points, so the count stays 27 and indices
    // mean the same as for any other section.
    CRightCylinderOval m = Oval(60, 0, 12);
    m.DevelopModel();
    const CRuleSurf& model = *m.ModelSurface;
    auto same = [&](int a, int b) {
        EXPECT_NEAR(model.List1->Item(a)->x, model.List1->Item(b)->x, 1e-9);
        EXPECT_NEAR(model.List1->Item(a)->y, model.List1->Item(b)->y, 1e-9);
        EXPECT_NEAR(m.PatternSurface->List1->Item(a)->x, m.PatternSurface->List1->Item(b)->x, 1e-9);
    };
    same(13, 14);
    same(26, 27);
    EXPECT_NEAR(m.PatternSurface->List1->Item(27)->x, 2 * Pi * 60, 1e-9);
}

TEST(OvalCylinder, FoldLinesAtTheStraightsDependOnParity) {
    for (int segs : {12, 13}) {
        CRightCylinderOval m = Oval(50, 100, segs);
        m.DevelopModel();
        // The expected flags fit an alternation of 1 and 0 along each half circle, with both ends
        // of a straight sharing a flag. From 1 at the first point, 12 steps lead back to 1 at
        // point 13, while 13 steps lead to 0 at point 14; the second half circle then ends on 1
        // either way.
        const int even = segs % 2 == 0 ? 1 : 0;
        for (const auto& list : {m.ModelSurface->List1, m.PatternSurface->List1, m.PatternSurface->List2}) {
            EXPECT_EQ(list->Item(segs + 1)->Flag, even) << segs;
            EXPECT_EQ(list->Item(segs + 2)->Flag, even) << segs;
            EXPECT_EQ(list->Item(2 * segs + 2)->Flag, 1) << segs;
            EXPECT_EQ(list->Item(2 * segs + 3)->Flag, 1) << segs;
            EXPECT_EQ(list->Item(1)->Flag, 1);
            for (const auto& p : *list) EXPECT_TRUE(p->Flag == 0 || p->Flag == 1);
        }
    }
}

TEST(OvalCylinder, LapsOnlyWhenAsked) {
    CRightCylinderOval butt = Oval(50, 100, 12);
    // A lap size alone must have no effect; the join type decides whether laps are added.
    butt.LapSize = 25;
    butt.DevelopModel();
    EXPECT_FALSE(butt.PatternSurface->LapList1);
    EXPECT_EQ(butt.PatternSurface->List1->Count(), 27);

    CRightCylinderOval lapped = Oval(50, 100, 12);
    // This join type laps the top, the bottom and the seam: the edges move out to 210 and -10, and
    // a 28th generator lies 10 beyond the perimeter.
    lapped.JoinType = 7;
    lapped.LapSize = 10;
    lapped.DevelopModel();
    const CRuleSurf& pat = *lapped.PatternSurface;
    ASSERT_TRUE(pat.LapList1 && pat.LapList2);
    EXPECT_EQ(pat.List1->Count(), 28);
    EXPECT_NEAR(pat.List1->Item(1)->y, 210.0, 1e-9);
    EXPECT_NEAR(pat.List2->Item(1)->y, -10.0, 1e-9);
    EXPECT_NEAR(pat.List1->Item(28)->x, 100 * Pi + 200 + 10, 1e-9);
    EXPECT_TRUE(lapped.TakeWarnings().empty());
}

TEST(OvalCylinder, HalfModelEndsAtTheFarEndOfTheFirstStraight) {
    CRightCylinderOval m = Oval(50, 100, 12);
    // Half the section is one half circle and one straight, so 13 points plus the straight's far
    // end make 14. ConstructModel() is enough here, since only the model surface is read.
    m.HalfPattern = true;
    m.ConstructModel();
    ASSERT_EQ(m.ModelSurface->List1->Count(), 14);
    EXPECT_NEAR(m.ModelSurface->List1->Item(14)->x, -50.0, 1e-9);
    EXPECT_NEAR(m.ModelSurface->List1->Item(14)->y, -50.0, 1e-9);
}

TEST(OvalCylinder, AnUndefinedSlopeIsAnError) {
    CRightCylinderOval vertical = Oval(50, 100, 12);
    // Comparisons with NaN are false, so a plain range check could let it through; it must raise
    // an error instead of spreading into the points.
    vertical.CPAngle1 = std::nan("");
    EXPECT_THROW(vertical.DevelopModel(), geometry::GeometryError);
}

} // namespace
