#include <gtest/gtest.h>

#include "geometry/C3DPoint.h"
#include "geometry/GeometryError.h"

using geometry::ErrorKind;
using geometry::GeometryError;

namespace {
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
    p.x = 99;
    EXPECT_EQ(list.Item(1)->x, 1.0);

    list.Item(1)->y = 42;
    EXPECT_EQ(list.Item(1)->y, 42.0);
    stored->Flag = 7;
    EXPECT_EQ(list.Item(1)->Flag, 7);

    auto shared = std::make_shared<C3DPoint>(5, 5, 5, 0);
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
    EXPECT_EQ(KindOf([&] { list.Item(0); }), ErrorKind::OutOfRange);
    EXPECT_EQ(KindOf([&] { list.Item(2); }), ErrorKind::OutOfRange);
    EXPECT_EQ(KindOf([&] { list.Remove(2); }), ErrorKind::OutOfRange);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(KindOf([&] { list.Add(C3DPointPtr()); }), ErrorKind::AbsentObject);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(KindOf([] { GlobalProcesses::FilterPointsByFlag(nullptr); }), ErrorKind::AbsentObject);
}

TEST(C3DPoints, FilterKeepsOnlyKeyPointsInOrder) {
    auto list = NewPoints();
    for (int16_t flag : {0, 1, 2, 3, 4, 5, 6, 7, 9, -1}) list->Add(C3DPoint(flag, 0, 0, flag));
    auto keys = GlobalProcesses::FilterPointsByFlag(list);
    ASSERT_EQ(keys->Count(), 4);
    const int16_t expected[] = {1, 3, 5, 7};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(keys->Item(i + 1)->Flag, expected[i]);
        EXPECT_NE(keys->Item(i + 1).get(), list->Item(expected[i] + 1).get()) << "copies, not the stored points";
    }
    EXPECT_EQ(list->Count(), 10);
    EXPECT_EQ(GlobalProcesses::FilterPointsByFlag(NewPoints())->Count(), 0);
}

TEST(CheckedArithmetic, RaisesWhatTheOriginalRuntimeRaised) {
    EXPECT_EQ(KindOf([] { geometry::CheckedSqrt(-1e-300); }), ErrorKind::InvalidArgument);
    EXPECT_EQ(KindOf([] { geometry::CheckedDiv(1, 0); }), ErrorKind::DivisionByZero);
    EXPECT_EQ(KindOf([] { geometry::ToInt16(32768LL); }), ErrorKind::Overflow);
    EXPECT_EQ(KindOf([] { geometry::ToInt16(-32768.5 - 1); }), ErrorKind::Overflow);
    EXPECT_EQ(geometry::ToInt16(2.5), 2);
    EXPECT_EQ(geometry::ToInt16(3.5), 4);
    EXPECT_EQ(geometry::ToInt16(-32768LL), -32768);
    EXPECT_EQ(geometry::CheckedSqrt(0.0), 0.0);
}
