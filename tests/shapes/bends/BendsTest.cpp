// The plate strip on edge against facts of its own: each bend's arc touches both legs at the
// tangent distance from the corner, about a centre on the inside of the turn; the strip's
// generators stand upright and as high as the strip is wide; the degenerate paths.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/GeometryError.h"
#include "shapes/bends/model/CBends.h"
#include "tests/support/Measure.h"

namespace {

using testsupport::Pi;

struct XY {
    double x, y;
};

C3DPointsPtr Path(const std::vector<C3DPoint>& points) {
    auto L = NewPoints();
    for (const auto& p : points) L->Add(p);
    return L;
}

CBends Strip(const C3DPointsPtr& path, int32_t segs = 8, double width = 50) {
    CBends m;
    m.PointsList = path;
    m.PlateWidth = width;
    m.segs = segs;
    m.ConstructModel();
    return m;
}

double Dist(XY a, XY b) { return std::hypot(a.x - b.x, a.y - b.y); }
XY At(const C3DPoints& L, int i) { return {L.Item(i)->x, L.Item(i)->y}; }

} // namespace

TEST(Bends, HasTwoGeneratorsAndSegsPlusOneForEachBend) {
    struct Case {
        std::vector<C3DPoint> path;
        int32_t segs;
    } cases[] = {
        {{{0, 0, 0}, {400, 0, 0}}, 8},
        {{{0, 0, 0}, {300, 0, 40}, {300, 300, 0}}, 8},
        {{{0, 0, 0}, {300, 0, 40}, {300, 300, 30}, {0, 300, 0}}, 3},
        {{{0, 0, 0}, {300, 0, 40}, {300, 300, 30}, {0, 300, 20}, {0, 600, 10}, {200, 900, 0}}, 24},
    };
    for (const Case& c : cases) {
        const auto path = Path(c.path);
        const CBends m = Strip(path, c.segs);
        const int N = int(c.path.size());
        ASSERT_TRUE(m.ModelSurface);
        EXPECT_EQ(m.ModelSurface->List1->Count(), 2 + (N - 2) * (c.segs + 1)) << N << " points, segs " << c.segs;
        EXPECT_EQ(m.ModelSurface->List2->Count(), m.ModelSurface->List1->Count());
        // It starts at the origin and ends on the last point.
        const C3DPoints& L1 = *m.ModelSurface->List1;
        EXPECT_EQ(L1.Item(1)->x, 0);
        EXPECT_EQ(L1.Item(1)->y, 0);
        EXPECT_EQ(L1.Item(L1.Count())->x, c.path.back().x);
        EXPECT_EQ(L1.Item(L1.Count())->y, c.path.back().y);
        EXPECT_FALSE(m.PatternSurface);
    }
}

// Left and right turns through several angles: the arc begins d_t = r tan(deflection / 2) before
// the corner on the incoming leg, ends d_t past it on the outgoing leg, and every point lies r
// from a centre that is r square off both legs on the inside of the turn.
TEST(Bends, EachArcIsTangentToBothLegsOnTheInsideOfTheTurn) {
    const double r = 40, leg = 500;
    const int32_t segs = 12;
    for (const double heading : {0.0, 0.7, 2.5}) {
        for (const double deflectionDeg : {10.0, 45.0, 90.0, 120.0, 170.0}) {
            for (const int side : {+1, -1}) {
                SCOPED_TRACE(::testing::Message() << "heading " << heading << ", turn " << side * deflectionDeg);
                const double deflection = deflectionDeg * Pi / 180;
                const XY uIn{std::cos(heading), std::sin(heading)};
                const double out = heading + side * deflection;
                const XY uOut{std::cos(out), std::sin(out)};
                const XY C{leg * uIn.x, leg * uIn.y};
                const XY next{C.x + leg * uOut.x, C.y + leg * uOut.y};
                const CBends m = Strip(Path({{0, 0, 0}, {C.x, C.y, r}, {next.x, next.y, 0}}), segs);
                const C3DPoints& L1 = *m.ModelSurface->List1;
                ASSERT_EQ(L1.Count(), 2 + segs + 1);

                const double dt = r * std::tan(deflection / 2);
                const XY T1{C.x - dt * uIn.x, C.y - dt * uIn.y};
                const XY T2{C.x + dt * uOut.x, C.y + dt * uOut.y};
                // Square off the incoming leg to the inside of the turn.
                const XY O{T1.x - side * r * uIn.y, T1.y + side * r * uIn.x};
                EXPECT_NEAR(Dist(At(L1, 2), T1), 0, 1e-9);
                EXPECT_NEAR(Dist(At(L1, 2 + segs), T2), 0, 1e-9);
                EXPECT_NEAR(Dist(O, T2), r, 1e-9);
                // The radius at T2 is square to the outgoing leg.
                EXPECT_NEAR((T2.x - O.x) * uOut.x + (T2.y - O.y) * uOut.y, 0, 1e-9);
                for (int i = 2; i <= 2 + segs; ++i) EXPECT_NEAR(Dist(At(L1, i), O), r, 1e-9) << "arc point " << i - 1;
                // Equal steps along the arc, turning the way the path turns.
                const double chord = 2 * r * std::sin(deflection / (2 * segs));
                for (int i = 3; i <= 2 + segs; ++i) {
                    EXPECT_NEAR(Dist(At(L1, i - 1), At(L1, i)), chord, 1e-9);
                    const XY a = At(L1, i - 1), b = At(L1, i);
                    EXPECT_GT(side * ((a.x - O.x) * (b.y - O.y) - (a.y - O.y) * (b.x - O.x)), 0);
                }
            }
        }
    }
}

TEST(Bends, EveryGeneratorStandsUprightAsHighAsTheStripIsWideAndFolds) {
    const double W = 75;
    const CBends m = Strip(Path({{0, 0, 0}, {300, 0, 40}, {300, 300, 30}, {0, 350, 0}}), 6, W);
    const C3DPoints& L1 = *m.ModelSurface->List1;
    const C3DPoints& L2 = *m.ModelSurface->List2;
    for (int i = 1; i <= L1.Count(); ++i) {
        EXPECT_EQ(L1.Item(i)->x, L2.Item(i)->x);
        EXPECT_EQ(L1.Item(i)->y, L2.Item(i)->y);
        EXPECT_EQ(L1.Item(i)->Z, 0);
        EXPECT_EQ(L2.Item(i)->Z, W);
        EXPECT_EQ(L1.Item(i)->Flag, 1);
        EXPECT_EQ(L2.Item(i)->Flag, 1);
    }
}

TEST(Bends, DegenerateBendsStayOnTheirCorner) {
    // A radius of 0: every point of the bend on the corner.
    CBends m = Strip(Path({{0, 0, 0}, {300, 0, 0}, {300, 300, 0}}), 4);
    for (int i = 2; i <= 6; ++i) EXPECT_NEAR(Dist(At(*m.ModelSurface->List1, i), {300, 0}), 0, 1e-9);
    // A corner on the point before it: no angle between the legs, no arc.
    m = Strip(Path({{0, 0, 0}, {0, 0, 50}, {300, 300, 0}}), 4);
    for (int i = 2; i <= 6; ++i) EXPECT_NEAR(Dist(At(*m.ModelSurface->List1, i), {0, 0}), 0, 1e-9);
    // A leg straight on: the bend's points at the corner.
    m = Strip(Path({{0, 0, 0}, {300, 0, 50}, {600, 0, 0}}), 4);
    for (int i = 2; i <= 6; ++i) EXPECT_NEAR(Dist(At(*m.ModelSurface->List1, i), {300, 0}), 0, 1e-9);
}

TEST(Bends, ThePathIsLeftAsItWasAndAShortOneIsAnError) {
    const auto path = Path({{0, 0, 0, 3}, {300, 0, 40, 7}, {300, 300, 0, 2}});
    CBends m = Strip(path);
    const auto first = m.ModelSurface;
    m.ConstructModel();
    ASSERT_EQ(path->Count(), 3);
    EXPECT_EQ(path->Item(2)->x, 300);
    EXPECT_EQ(path->Item(2)->Z, 40);
    EXPECT_EQ(path->Item(2)->Flag, 7);
    ASSERT_EQ(m.ModelSurface->List1->Count(), first->List1->Count());
    for (int i = 1; i <= first->List1->Count(); ++i) EXPECT_EQ(m.ModelSurface->List1->Item(i)->y, first->List1->Item(i)->y);

    for (const auto& shortPath : {Path({}), Path({{0, 0, 0}})}) {
        CBends s;
        s.PointsList = shortPath;
        s.segs = 4;
        EXPECT_THROW(s.ConstructModel(), geometry::GeometryError);
        EXPECT_FALSE(s.ModelSurface);
    }
    m.DevelopModel();
    EXPECT_FALSE(m.PatternSurface);
    EXPECT_FALSE(m.PatternSurfaceList);
}
