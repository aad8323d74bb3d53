/*
 * Checks who owns the points of a list and which errors the list and the checked arithmetic raise.
 * Adding stores a copy, while Item and At give access to the stored point itself, so a change made
 * through them shows in the list. Points are held by shared pointers and therefore outlive both
 * their removal and the list. Copying a list shares the points it has so far but not later
 * additions. Positions start at 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geometry/C3DPoint.h"
#include "geometry/GeometryError.h"

using geometry::ErrorKind;
using geometry::GeometryError;

namespace {
// Returns the kind of the GeometryError that f raises. If f raises nothing, the failure is
// recorded here and the returned kind is only a filler, so a test that expects InvalidArgument
// still fails. An exception of another type is not caught.
ErrorKind KindOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const GeometryError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "no error raised";
    return ErrorKind::InvalidArgument;
}
} // namespace

TEST(C3DPoints, NewPointIsOriginWithFlagZero) {
    C3DPoint p;
    EXPECT_EQ(p.x, 0.0);
    EXPECT_EQ(p.y, 0.0);
    EXPECT_EQ(p.Z, 0.0);
    EXPECT_EQ(p.Flag, 0);
}

TEST(C3DPoints, AddStoresACopyAndItemHandsOutTheStoredPoint) {
    C3DPoints list;
    C3DPoint p(1, 2, 3, 1);
    auto stored = list.Add(p);
    // The list has its own copy by now, so this must not reach it.
    p.x = 99;
    EXPECT_EQ(list.Item(1)->x, 1.0);

    list.Item(1)->y = 42;
    EXPECT_EQ(list.Item(1)->y, 42.0);
    stored->Flag = 7;
    EXPECT_EQ(list.Item(1)->Flag, 7);

    auto shared = std::make_shared<C3DPoint>(5, 5, 5, 0);
    // Adding through a pointer copies as well; the list does not join in owning the caller's
    // point.
    auto copy = list.Add(shared);
    EXPECT_NE(copy.get(), shared.get());
}

TEST(C3DPoints, RemoveMovesLaterPointsUp) {
    C3DPoints list;
    for (int i = 1; i <= 3; ++i) list.Add(C3DPoint(i, 0, 0));
    list.Remove(1);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(1)->x, 2.0);
    EXPECT_EQ(list.Item(2)->x, 3.0);
}

TEST(C3DPoints, BadPositionsAndAbsentObjectsFail) {
    C3DPoints list;
    list.Add(C3DPoint());
    // Position 0 is invalid because counting starts at 1, and so is the position just past the
    // end.
    EXPECT_EQ(KindOf([&] { list.Item(0); }), ErrorKind::OutOfRange);
    EXPECT_EQ(KindOf([&] { list.Item(2); }), ErrorKind::OutOfRange);
    EXPECT_EQ(KindOf([&] { list.Remove(2); }), ErrorKind::OutOfRange);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(KindOf([&] { list.Add(C3DPointPtr()); }), ErrorKind::AbsentObject);
    // A refused addition must leave the list as it was, without an empty entry.
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(KindOf([] { GlobalProcesses::FilterPointsByFlag(nullptr); }), ErrorKind::AbsentObject);
}

TEST(C3DPoints, FilterKeepsOnlyKeyPointsInOrder) {
    auto list = NewPoints();
    // Flags 9 and -1 are odd too but must be dropped, so a filter that only tested for odd flags
    // would fail.
    for (int16_t flag : {0, 1, 2, 3, 4, 5, 6, 7, 9, -1}) list->Add(C3DPoint(flag, 0, 0, flag));
    auto keys = GlobalProcesses::FilterPointsByFlag(list);
    ASSERT_EQ(keys->Count(), 4);
    const int16_t expected[] = {1, 3, 5, 7};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(keys->Item(i + 1)->Flag, expected[i]);
        // Flags 0 to 7 were added in order, so the point with flag f is at position f + 1 of the
        // source list.
        EXPECT_NE(keys->Item(i + 1).get(), list->Item(expected[i] + 1).get()) << "copies, not the stored points";
    }
    EXPECT_EQ(list->Count(), 10);
    EXPECT_EQ(GlobalProcesses::FilterPointsByFlag(NewPoints())->Count(), 0);
}

TEST(C3DPoints, APointOutlivesItsListAndEveryPointStaysItself) {
    // Enough points for many storage blocks, reserved in part, some removed on the way.
    C3DPointPtr kept, last;
    std::vector<C3DPointPtr> handedOut;
    {
        auto list = NewPoints();
        list->Reserve(3000);
        for (int i = 0; i < 10000; ++i) handedOut.push_back(list->Add(C3DPoint(i, -i, 0.5 * i, static_cast<int16_t>(i % 8))));
        // The higher position goes first, so both numbers refer to the list as it was built: the
        // points made with i = 4 and i = 0 leave. Position 1 then holds i = 1, position 3 holds i
        // = 3 and position 9998 holds i = 9999.
        list->Remove(5);
        list->Remove(1);
        ASSERT_EQ(list->Count(), 9998);
        EXPECT_EQ(list->Item(1).get(), handedOut[1].get());
        EXPECT_EQ(&list->At(1), handedOut[1].get());
        EXPECT_EQ(list->Item(9998).get(), handedOut[9999].get());
        // Written through the list and read back later through last, which shows that both refer
        // to one point.
        list->At(9998).y = 42.0;
        kept = list->Item(3);
        last = handedOut[9999];
    }
    // The list is gone; what its holders kept is not.
    EXPECT_EQ(kept->x, 3.0);
    EXPECT_EQ(last->y, 42.0);
    EXPECT_EQ(handedOut[0]->x, 0.0) << "a removed point lives on with its holder";
    for (int i = 0; i < 10000; ++i) {
        ASSERT_EQ(handedOut[size_t(i)]->x, i);
        ASSERT_EQ(handedOut[size_t(i)]->Flag, i % 8);
    }
}

TEST(C3DPoints, ACopyHoldsTheSamePointsButStoresItsOwnAdditionsApart) {
    C3DPoints a;
    a.Add(C3DPoint(1, 0, 0));
    C3DPoints b = a;
    b.Add(C3DPoint(2, 0, 0));
    // Both lists grow after the copy. If they shared storage for additions, one of these points
    // would overwrite the other or show up in both.
    a.Add(C3DPoint(3, 0, 0));
    ASSERT_EQ(a.Count(), 2);
    ASSERT_EQ(b.Count(), 2);
    EXPECT_EQ(a.Item(1).get(), b.Item(1).get());
    EXPECT_EQ(a.At(2).x, 3.0);
    EXPECT_EQ(b.At(2).x, 2.0);
    C3DPoints c = std::move(a);
    EXPECT_EQ(a.Count(), 0);
    a.Add(C3DPoint(4, 0, 0)); // a list moved from is an empty list
    // c took over the points with x = 1 and x = 3, so this one lands at position 3.
    c.Add(C3DPoint(5, 0, 0));
    EXPECT_EQ(a.At(1).x, 4.0);
    EXPECT_EQ(c.At(3).x, 5.0);
    EXPECT_EQ(b.At(2).x, 2.0);
    EXPECT_EQ(KindOf([&] { (void)c.At(4); }), ErrorKind::OutOfRange);
    EXPECT_EQ(KindOf([&] { (void)c.At(0); }), ErrorKind::OutOfRange);
}

TEST(CheckedArithmetic, RaisesWhatTheOriginalRuntimeRaised) {
    // Even the slightest negative value is refused; it is not rounded up to zero.
    EXPECT_EQ(KindOf([] { geometry::CheckedSqrt(-1e-300); }), ErrorKind::InvalidArgument);
    EXPECT_EQ(KindOf([] { geometry::CheckedDiv(1, 0); }), ErrorKind::DivisionByZero);
    EXPECT_EQ(KindOf([] { geometry::ToInt16(32768LL); }), ErrorKind::Overflow);
    EXPECT_EQ(KindOf([] { geometry::ToInt16(-32768.5 - 1); }), ErrorKind::Overflow);
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The limits are checked as
    // well: -32768 fits, 32768 does not.
    EXPECT_EQ(geometry::ToInt16(2.5), 2);
    EXPECT_EQ(geometry::ToInt16(3.5), 4);
    EXPECT_EQ(geometry::ToInt16(-32768LL), -32768);
    EXPECT_EQ(geometry::CheckedSqrt(0.0), 0.0);
}
