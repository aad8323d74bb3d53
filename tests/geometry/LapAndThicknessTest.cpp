/*
 * Checks how a lap join widens a flat pattern and how material thickness changes a distance, using
 * patterns whose coordinates can be worked out by hand. Most lap tests build a surface, pass it
 * through Lap and read LappedSurface. Lapping works on the lists of the surface it is given, so a
 * test that needs the earlier coordinates copies them first, and the join type table builds a new
 * rectangle for each case. Positions in the lists count from 1. The thickness tests set the fields
 * of a compensator and then call NewDistance.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "tests/support/GeometryTestKit.h"
#include "geometry/CLapJoin.h"
#include "geometry/CThickCompensator.h"
#include "geometry/CTriangulation.h"
#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"

namespace {
// List1 is the edge at x = 0 and List2 the edge at x = 5, so the generators run along x. The last
// generator lies at y = 0, which puts a seam lap of size 1 at y = 1. The flags 1 and 3 on List1
// let a test see whether lapping keeps them.
CRuleSurfPtr Rectangle() {
    return Surface(Points({C3DPoint(0, -10, 0, 1), C3DPoint(0, 0, 0, 3)}),
                   Points({C3DPoint(5, -10, 0, 1), C3DPoint(5, 0, 0, 0)}));
}
// The inputs must be set before AddLapJoin runs. An error it raises passes through to the caller,
// which MissingOrShortListsFail relies on.
CLapJoin Lap(const CRuleSurfPtr& s, int16_t type, double size) {
    CLapJoin lap;
    lap.Surface = s;
    lap.JoinType = type;
    lap.LapSize = size;
    lap.AddLapJoin();
    return lap;
}
// The count is checked first so that Item stays within the list. A failed ASSERT leaves only this
// helper, so the calling test carries on with its next check.
void ExpectList(const C3DPointsPtr& list, std::initializer_list<std::pair<double, double>> xy) {
    ASSERT_EQ(list->Count(), static_cast<int>(xy.size()));
    int i = 1;
    for (auto [x, y] : xy) ExpectPoint(list->Item(i++), x, y, 0, 1e-12);
}
} // namespace

TEST(CLapJoin, AllThreeLapsOnARectangle) {
    auto s = Rectangle();
    auto lap = Lap(s, 7, 1);
    auto out = lap.LappedSurface;
    // Type 7 asks for both edge laps and the seam lap. The seam generator is added at y = 1, then
    // each generator is lengthened at both ends: (0, 1) becomes (-1, 1) and (5, 1) becomes (6, 1).
    // LapList1 and LapList2 hold the points before that lengthening, the seam points included.
    ExpectList(out->List1, {{-1, -10}, {-1, 0}, {-1, 1}});
    ExpectList(out->List2, {{6, -10}, {6, 0}, {6, 1}});
    ExpectList(out->LapList1, {{0, -10}, {0, 0}, {0, 1}});
    ExpectList(out->LapList2, {{5, -10}, {5, 0}, {5, 1}});
    // The added seam points carry flag 0, while the points that were only moved outwards keep the
    // flags they had.
    EXPECT_EQ(out->List1->Item(3)->Flag, 0);
    EXPECT_EQ(out->List2->Item(3)->Flag, 0);
    EXPECT_EQ(out->List1->Item(2)->Flag, 3);
    EXPECT_EQ(out->List1->Item(1)->Flag, 1);
    EXPECT_EQ(s->List1, out->List1) << "the pattern's lists are shared and lapped in place";
    EXPECT_EQ(out->RefPoint, nullptr);
}

TEST(CLapJoin, WhichLapsEachJoinTypeAdds) {
    // In types 1 to 6 the value 1 laps the List1 edge, 2 adds the seam generator and 4 laps the
    // List2 edge, so 6 gives three generators and moves List2 only. A plain bit test would not do:
    // -1 has all bits set and must add nothing, as must 8. A LapList stays empty when its edge is
    // not lapped, and otherwise has as many points as the edge, seam included.
    struct Case { int16_t type; int count1; int lap1; int lap2; bool moves1; bool moves2; } cases[] = {
        {0, 2, 0, 0, false, false}, {8, 2, 0, 0, false, false}, {-1, 2, 0, 0, false, false},
        {2, 3, 0, 0, false, false}, {1, 2, 2, 0, true, false},  {4, 2, 0, 2, false, true},
        {5, 2, 2, 2, true, true},   {6, 3, 0, 3, false, true},  {3, 3, 3, 0, true, false},
    };
    for (const auto& c : cases) {
        auto out = Lap(Rectangle(), c.type, 1).LappedSurface;
        EXPECT_EQ(out->List1->Count(), c.count1) << c.type;
        EXPECT_EQ(out->LapList1->Count(), c.lap1) << c.type;
        EXPECT_EQ(out->LapList2->Count(), c.lap2) << c.type;
        EXPECT_EQ(out->List1->Item(1)->x, c.moves1 ? -1 : 0) << c.type;
        EXPECT_EQ(out->List2->Item(1)->x, c.moves2 ? 6 : 5) << c.type;
    }
}

TEST(CLapJoin, ZeroLapSizeAddsASeamEqualToTheLastGenerator) {
    auto out = Lap(Rectangle(), 7, 0).LappedSurface;
    // A size of zero does not skip the seam: there are still three points, the third repeating the
    // second.
    ExpectList(out->List1, {{0, -10}, {0, 0}, {0, 0}});
    ExpectList(out->LapList2, {{5, -10}, {5, 0}, {5, 0}});
}

TEST(CLapJoin, LappedPointsLieLapSizeAlongTheirGenerator) {
    CTriangulation t;
    auto cone = Cylinder(3, 5, 6);
    // The list hands out its stored points, so this changes the surface itself. Shrinking one edge
    // makes the generators lean, so the lap direction has to follow each generator and cannot be
    // read off one axis.
    for (const auto& p : *cone->List2) { p->x *= 0.5; p->y *= 0.5; }
    t.ModelSurface = cone;
    t.DevelopSurface();
    // Keep the pattern before lapping: the lap changes the shared lists in place.
    auto before1 = NewPoints(), before2 = NewPoints();
    for (const auto& p : *t.Pattern->List1) before1->Add(*p);
    for (const auto& p : *t.Pattern->List2) before2->Add(*p);
    const double size = 0.75;
    auto out = Lap(t.Pattern, 7, size).LappedSurface;
    const int n = before1->Count();
    ASSERT_EQ(out->List1->Count(), n + 1);
    // Seam points: LapSize away, square to the last generator.
    const C3DPoint a = *before1->Item(n), b = *before2->Item(n);
    // The seam point is read from LapList1, because its counterpart in List1 has also been pushed
    // outwards by the edge lap and would lie further than size from a.
    const C3DPoint sa = *out->LapList1->Item(n + 1);
    EXPECT_NEAR(MathModule::Distance3D(a, sa), size, 1e-12);
    const double gx = b.x - a.x, gy = b.y - a.y;
    // A dot product of zero means the step to the seam point is perpendicular to the last
    // generator.
    EXPECT_NEAR((sa.x - a.x) * gx + (sa.y - a.y) * gy, 0.0, 1e-9);
    // Edge points: LapSize beyond each end along the generator.
    for (int i = 1; i <= n + 1; ++i) {
        const C3DPoint p1 = *out->LapList1->Item(i), q1 = *out->List1->Item(i);
        const C3DPoint p2 = *out->LapList2->Item(i), q2 = *out->List2->Item(i);
        EXPECT_NEAR(MathModule::Distance3D(p1, q1), size, 1e-12);
        EXPECT_NEAR(MathModule::Distance3D(p2, q2), size, 1e-12);
        // Collinear with the generator: the lapped generator is longer by exactly 2*LapSize.
        EXPECT_NEAR(MathModule::Distance3D(q1, q2), MathModule::Distance3D(p1, p2) + 2 * size, 1e-9);
    }
}

TEST(CLapJoin, MissingOrShortListsFail) {
    CLapJoin lap;
    EXPECT_THROW(lap.AddLapJoin(), geometry::GeometryError);
    auto noList2 = Surface(Points({C3DPoint()}), nullptr);
    // A missing List2 fails even with type 0, which adds no lap, so the lists are checked whatever
    // the type.
    EXPECT_THROW(Lap(noList2, 0, 1), geometry::GeometryError);
    // A seam lap needs a last generator to start from, and empty lists have none.
    EXPECT_THROW(Lap(Surface(NewPoints(), NewPoints()), 2, 1), geometry::GeometryError);
    // List1 has two points and List2 one, so the second generator has no other end to give it a
    // direction.
    EXPECT_THROW(Lap(Surface(Points({C3DPoint(), C3DPoint()}), Points({C3DPoint()})), 1, 1), geometry::GeometryError);
}

TEST(CThickCompensator, AllowanceByKindAndSide) {
    // With thickness 2, position 1 adds and position 2 subtracts. Types 1 and 2 use half the
    // thickness (50 to 51) and type 3 all of it (50 to 52). For types 0 and 5 an angle of 60
    // degrees reduces the 1 to 0.5. Type 4 divides the 1 by cos(pi / sides): 1.41421356 for 4
    // sides, 1.15470054 for 6. At position 0 it needs no sides. Type 6, an unknown type or an
    // unknown position gives 0, not the distance.
    struct Case { int16_t type; int16_t position; double angle; int16_t sides; double expected; } cases[] = {
        {1, 0, 0, 0, 50}, {1, 1, 0, 0, 51}, {1, 2, 0, 0, 49},
        {2, 0, 0, 0, 50}, {2, 1, 0, 0, 51}, {2, 2, 0, 0, 49},
        {3, 1, 0, 0, 52}, {3, 2, 0, 0, 48},
        {0, 1, 1.0471975511966, 0, 50.5}, {5, 1, 1.0471975511966, 0, 50.5}, {0, 2, 1.0471975511966, 0, 49.5},
        {4, 1, 0, 4, 51.41421356}, {4, 1, 0, 6, 51.15470054}, {4, 0, 0, 0, 50},
        {6, 0, 0, 0, 0}, {6, 1, 0, 0, 0}, {6, 2, 0, 0, 0}, {-1, 0, 0, 0, 0},
        {0, 3, 0, 0, 0}, {1, 3, 0, 0, 0}, {4, 3, 0, 4, 0}, {3, -1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        CThickCompensator t;
        t.Thickness = 2;
        t.Shapetype = c.type;
        t.Position = c.position;
        EXPECT_NEAR(t.NewDistance(50, c.angle, c.sides), c.expected, 1e-8) << c.type << "/" << c.position;
    }
    EXPECT_EQ(CThickCompensator().NewDistance(50, 0, 0), 50);
}

TEST(CThickCompensator, PolygonWithFewerThanThreeSidesIsRefused) {
    for (int16_t sides : {0, 1, 2, -3}) {
        // Position 0 is left out because it does not use the number of sides; the table above
        // expects 50 from it with 0 sides.
        for (int16_t position : {1, 2}) {
            CThickCompensator t;
            t.Thickness = 2;
            t.Shapetype = 4;
            t.Position = position;
            try {
                t.NewDistance(50, 0, sides);
                // Reached only when NewDistance returns normally; without it a missing error would
                // pass unnoticed.
                ADD_FAILURE() << sides;
            } catch (const geometry::GeometryError& e) {
                EXPECT_EQ(e.kind(), geometry::ErrorKind::InvalidArgument);
            }
        }
    }
}

TEST(CLapJoin, TheLongestListTheKernelWalksIsLapped) {
    // 32 767 points: a 16-bit loop counter would wrap and never end.
    auto l1 = NewPoints(), l2 = NewPoints();
    // 32 766 generators plus the one for the seam make 32 767, the largest value of a signed
    // 16-bit integer.
    for (int i = 0; i < 32766; ++i) {
        l1->Add(C3DPoint(0, -i, 0));
        l2->Add(C3DPoint(5, -i, 0));
    }
    auto out = Lap(Surface(l1, l2), 7, 1).LappedSurface;
    EXPECT_EQ(out->List1->Count(), 32767);
    EXPECT_EQ(out->LapList2->Count(), 32767);
    CTriangulation t;
    // Lap worked on l1 and l2 in place, so they now hold 32 767 points each and the development
    // gets the full length too.
    t.ModelSurface = Surface(l1, l2);
    t.DevelopSurface();
    EXPECT_EQ(t.Pattern->List1->Count(), 32767);
}

TEST(CLapJoin, ARoundOfTheMostPointsKeepsItsSeamLapAndItsEdgeLaps) {
    // A pattern of 32 767 generators and the seam lap's one more: 32 768 edge points to lap.
    auto l1 = NewPoints(), l2 = NewPoints();
    for (int i = 0; i < 32767; ++i) {
        l1->Add(C3DPoint(0, -i, 0));
        l2->Add(C3DPoint(5, -i, 0));
    }
    auto out = Lap(Surface(l1, l2), 7, 1).LappedSurface;
    ASSERT_EQ(out->List1->Count(), 32768);
    EXPECT_EQ(out->LapList1->Count(), 32768);
    EXPECT_EQ(out->LapList2->Count(), 32768);
    // The seam generator one lap beyond the last, and every edge point one lap out.
    EXPECT_NEAR(out->LapList1->Item(32768)->y, -32765, 1e-9);
    EXPECT_NEAR(out->List1->Item(32768)->x, -1, 1e-9);
    EXPECT_NEAR(out->List2->Item(32768)->x, 6, 1e-9);
}
