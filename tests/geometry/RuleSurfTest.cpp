/*
 * Checks how ruled surfaces are moved and turned, and how a collection takes them in. Move and
 * TurnAndMove give the surface new lists and leave the old ones untouched, so surfaces that share
 * lists do not disturb each other; the collection depends on this, because Add shares them. Flags
 * travel with their points, the reference point follows the surface, and a list that is absent
 * stays absent. TurnAndMove has to give the same bits as Rotate about axis 3 followed by Move.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/GeometryTestKit.h"
#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"

TEST(CRuleSurf, NewSurfaceHoldsNothing) {
    CRuleSurf s;
    EXPECT_FALSE(s.RefPointDisplay);
    EXPECT_EQ(s.List1, nullptr);
    EXPECT_EQ(s.List2, nullptr);
    EXPECT_EQ(s.List3, nullptr);
    EXPECT_EQ(s.LapList1, nullptr);
    EXPECT_EQ(s.LapList2, nullptr);
    EXPECT_EQ(s.RefPoint, nullptr);
}

TEST(CRuleSurf, MoveReplacesListsAndKeepsFlags) {
    auto s = Surface(Points({C3DPoint(0, 0, 0, 1)}), Points({C3DPoint(1, 1, 1, 5)}));
    // Keeps hold of the old list, so the last check can show that its point is still at the
    // origin.
    auto before = s->List1;
    // Only the difference between the two points counts: (4, 6, 3) - (1, 2, 3) = (3, 4, 0).
    s->Move(C3DPoint(1, 2, 3), C3DPoint(4, 6, 3));
    ExpectPoint(s->List1->Item(1), 3, 4, 0, 0);
    EXPECT_EQ(s->List1->Item(1)->Flag, 1);
    ExpectPoint(s->List2->Item(1), 4, 5, 1, 0);
    EXPECT_EQ(s->List2->Item(1)->Flag, 5);
    EXPECT_EQ(s->List3, nullptr);
    EXPECT_EQ(s->RefPoint, nullptr);
    ExpectPoint(before->Item(1), 0, 0, 0, 0);
}

TEST(CRuleSurf, MoveByOwnPointUsesItsCoordinatesFromBeforeTheMove) {
    auto s = Surface(Points({C3DPoint(2, 2, 0)}), Points({C3DPoint(2, 5, 0)}));
    s->RefPoint = std::make_shared<C3DPoint>(2, 2, 0);
    // The starting point is the surface's own reference point, which the move shifts too. The
    // offset (-2, -2, 0) must be the same for everything: worked out again after the reference
    // point had reached the origin, it would be zero and List2 would stay at (2, 5).
    s->Move(*s->RefPoint, C3DPoint(0, 0, 0));
    ExpectPoint(s->RefPoint, 0, 0, 0, 0);
    ExpectPoint(s->List2->Item(1), 0, 3, 0, 0);
}

TEST(CRuleSurf, RotateAboutEachAxis) {
    // A positive quarter turn takes x to y about axis 3, y to Z about axis 1 and x to Z about axis
    // 2. The turn about axis 2 thus runs against the right-hand rule, and callers have to choose
    // the sign of the angle accordingly.
    struct Case { int16_t axis; C3DPoint p; C3DPoint expected; } cases[] = {
        {3, C3DPoint(1, 0, 5, 1), C3DPoint(0, 1, 5)},
        {1, C3DPoint(7, 1, 0, 3), C3DPoint(7, 0, 1)},
        {2, C3DPoint(1, 7, 0, 4), C3DPoint(0, 7, 1)},
    };
    for (const auto& c : cases) {
        auto s = Surface(Points({c.p}), Points({C3DPoint(0, 0, 0, 2)}));
        s->Rotate(c.axis, C3DPoint(), MathModule::HalfPi);
        ExpectPoint(s->List1->Item(1), c.expected.x, c.expected.y, c.expected.Z, 1e-12);
        EXPECT_EQ(s->List1->Item(1)->Flag, c.p.Flag);
        // A point at the base of the turn must stay there exactly, hence the tolerance of 0.
        ExpectPoint(s->List2->Item(1), 0, 0, 0, 0);
        EXPECT_EQ(s->List2->Item(1)->Flag, 2);
        EXPECT_EQ(s->List3, nullptr);
        EXPECT_EQ(s->LapList1, nullptr);
        EXPECT_EQ(s->LapList2, nullptr);
        EXPECT_EQ(s->RefPoint, nullptr);
    }
}

TEST(CRuleSurf, RotateKeepsDistancesAndTurnsTheReferenceMark) {
    auto s = Cylinder(3, 4, 6);
    s->RefPoint = std::make_shared<C3DPoint>(1, 2, 3);
    const C3DPoint base(0.5, -1, 2);
    const double before = MathModule::Distance3D(*s->List1->Item(2), *s->List2->Item(9));
    // All three turns use the same base, so the distance of any point from it stays the same, as
    // does the distance between two points of the surface.
    for (int16_t axis = 1; axis <= 3; ++axis) s->Rotate(axis, base, 0.7);
    EXPECT_NEAR(MathModule::Distance3D(*s->List1->Item(2), *s->List2->Item(9)), before, 1e-12);
    EXPECT_NEAR(MathModule::Distance3D(*s->RefPoint, base), MathModule::Distance3D(C3DPoint(1, 2, 3), base), 1e-12);
}

TEST(CRuleSurf, RotateListSixChangesNothing) {
    auto s = Surface(Points({C3DPoint(1, 0, 0)}), Points({C3DPoint(2, 0, 0)}));
    auto l1 = s->List1, l2 = s->List2;
    // The number chooses the list to turn, and 6 stands for none of them. Comparing the pointers
    // shows that the lists were not even replaced by equal ones.
    s->RotateList(6, 3, C3DPoint(), 1.0);
    EXPECT_EQ(s->List1, l1);
    EXPECT_EQ(s->List2, l2);
    s->RotateList(2, 3, C3DPoint(), MathModule::Pi);
    // Turning list 2 leaves list 1 alone, so one edge can be turned without the other.
    EXPECT_EQ(s->List1, l1);
    ExpectPoint(s->List2->Item(1), -2, 0, 0, 1e-12);
}

TEST(CRuleSurf, TurnAndMoveIsTheTurnAndThenTheMoveToTheLastBit) {
    // Signed zeros, a point at the base point, far and tiny coordinates, and the turn by 0 and
    // the move by nothing that look as if they changed nothing.
    const C3DPoint points[] = {{-0.0, -0.0, -0.0, 1}, {10, 20, 0, 5}, {1e7, -3e-9, 2, 0}, {0.1, 0.7, -0.0, 3},
                               {-123.456, 78.9, 1, 4}};
    struct Case {
        double angle;
        C3DPoint base, from, to;
    };
    // A move by nothing can still change bits: adding +0.0 turns -0.0 into +0.0, while adding -0.0
    // keeps it. In the last case the offset in x is -0.0 - 0 = -0.0, so leaving out the turn or
    // the move as needless would show up here.
    const Case cases[] = {{0.0, {}, {}, {}},
                          {0.0, {10, 20, 0}, {1, 2, 3}, {1, 2, 3}},
                          {1.570796326794895, {10, 20, 0}, {}, {}},
                          {-0.4, {-5, 7, 1}, {1, 2, 0}, {101, 52, 0}},
                          {3.14159265358979, {}, {0, 0, 0}, {-0.0, 0, 0}}};
    for (const Case& c : cases) {
        // Each call builds a separate surface with equal points, so the two ways of moving it
        // cannot affect each other.
        auto make = [&] {
            auto s = std::make_shared<CRuleSurf>();
            s->List1 = NewPoints();
            s->List2 = NewPoints();
            s->LapList2 = NewPoints();
            for (const C3DPoint& p : points) {
                s->List1->Add(p);
                s->List2->Add(C3DPoint(p.y, p.x, p.Z, p.Flag));
                s->LapList2->Add(C3DPoint(p.x, -p.y, p.Z, p.Flag));
            }
            s->RefPoint = std::make_shared<C3DPoint>(3, -4, 0);
            return s;
        };
        const auto twoSteps = make(), onePass = make();
        const C3DPointsPtr before = onePass->List1;
        twoSteps->Rotate(3, c.base, c.angle);
        twoSteps->Move(c.from, c.to);
        onePass->TurnAndMove(c.base, c.angle, c.from, c.to);
        EXPECT_NE(onePass->List1, before) << "the list is replaced, never changed";
        EXPECT_FALSE(onePass->List3);
        EXPECT_FALSE(onePass->LapList1);
        // These numbers stand for List1, List2 and LapList2, the three lists that make fills; the
        // others are null and must not be dereferenced.
        for (int l : {1, 2, 5}) {
            const C3DPoints& a = *twoSteps->ListByNo(static_cast<int16_t>(l));
            const C3DPoints& b = *onePass->ListByNo(static_cast<int16_t>(l));
            ASSERT_EQ(a.Count(), b.Count());
            for (int i = 1; i <= a.Count(); ++i) {
                // Comparing bytes tells -0.0 from 0.0, which == does not. It covers x, y and Z and
                // needs them to be the first three members of the point; the flag is compared
                // separately.
                EXPECT_EQ(std::memcmp(&a.At(i), &b.At(i), 3 * sizeof(double)), 0) << "list " << l << " point " << i;
                EXPECT_EQ(a.At(i).Flag, b.At(i).Flag);
            }
        }
        EXPECT_EQ(std::memcmp(twoSteps->RefPoint.get(), onePass->RefPoint.get(), 3 * sizeof(double)), 0);
    }
}

TEST(CRuleSurfs, AddSharesListsButNotTheSurface) {
    auto s = Surface(Points({C3DPoint(1, 1, 1)}), Points({C3DPoint(2, 2, 2)}));
    s->RefPoint = std::make_shared<C3DPoint>();
    s->RefPointDisplay = true;
    s->DimensionList = std::make_shared<int>(1);
    CRuleSurfs list;
    // Add makes a new surface that points to the same lists and the same reference point.
    // DimensionList is not taken over.
    auto member = list.Add(s);
    EXPECT_EQ(list.Item(1), member);
    EXPECT_NE(member, s);
    EXPECT_EQ(member->List1, s->List1);
    EXPECT_EQ(member->RefPoint, s->RefPoint);
    EXPECT_TRUE(member->RefPointDisplay);
    EXPECT_EQ(member->DimensionList, nullptr);
    // The move gives the member new lists, so s, which shared the old ones, keeps its point at (1,
    // 1, 1).
    member->Move(C3DPoint(), C3DPoint(10, 0, 0));
    ExpectPoint(s->List1->Item(1), 1, 1, 1, 0);
    ExpectPoint(member->List1->Item(1), 11, 1, 1, 0);
    EXPECT_THROW(list.Item(2), geometry::GeometryError);
    EXPECT_THROW(list.Remove(0), geometry::GeometryError);
    EXPECT_THROW(list.Add(nullptr), geometry::GeometryError);
    list.Remove(1);
    EXPECT_EQ(list.Count(), 0);
}
