/*
 * Exercises the view history, a list whose last entry is the current view. Choosing a standard
 * view or zooming appends a changed copy, and going back removes the last entry, so earlier views
 * stay as they were. Zooming first tests the current factor against the limits from 0.0001 to
 * 10000, and a refusal leaves the list alone and shows a message. The message recorder counts
 * across a whole test unless it is cleared, so expected counts add up. A last test sends view
 * angles through their stored text form and back.
 */
#include <gtest/gtest.h>

#include <limits>

#include "display/DisplayProcesses.h"
#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"
#include "platform/MessageBoxService.h"
#include "platform/Numbers.h"
#include "shell/services/Options.h"

using namespace DisplayProcesses;

namespace {
// Written with sixteen significant digits, one more than a parameter file keeps. The tests compare
// angles with it exactly, so replacing it by a more precise value would break them.
constexpr double HalfPi = 1.570796326794895;

// Starts from the default view, so the angles are those of the view from above and only zoom and
// pan differ.
CViewPoint View(double zoom, double panX = 0, double panY = 0) {
    CViewPoint v = DefaultView();
    v.ZoomFactor = zoom;
    v.PanX = panX;
    v.PanY = panY;
    return v;
}

struct ViewsFixture : ::testing::Test {
    ScopedGlobalOptions options;
    platform::ScopedMessageBoxRecorder boxes;
    CViewList list;
    // The count is the total recorded so far, not the number since the last check. ASSERT_EQ
    // leaves this helper before Last is read if the count is wrong, but the calling test goes on.
    void ExpectZoomMessage(int count) {
        ASSERT_EQ(boxes->Count(), count);
        EXPECT_EQ(boxes->Last().text, "Exceeded maximum zoom");
        EXPECT_EQ(boxes->Last().buttons, platform::MsgButtons::OK);
        EXPECT_EQ(boxes->Last().icon, platform::MsgIcon::None);
    }
};
} // namespace

TEST(ViewPointTest, NewViewAndDefaultView) {
    const CViewPoint v;
    // A bare view has zoom 0, whereas DefaultView has 1.
    EXPECT_EQ(v, (CViewPoint{0, 0, 0, 0, 0, false}));
    const CViewPoint d = DefaultView();
    EXPECT_EQ(d.AroundZ, HalfPi);
    EXPECT_EQ(d.FromXY, HalfPi);
    EXPECT_EQ(d.PanX, 0.0);
    EXPECT_EQ(d.PanY, 0.0);
    EXPECT_EQ(d.ZoomFactor, 1.0);
    EXPECT_FALSE(d.Patternview);
}

TEST(ViewListTest, AddStoresACopyAndItemHandsOutTheStoredView) {
    CViewList list;
    CViewPoint v = View(2.0, 3.0, 4.0);
    auto stored = list.Add(v);
    v.ZoomFactor = 99;
    EXPECT_EQ(list.Item(1)->ZoomFactor, 2.0);
    EXPECT_EQ(list.Item(1), stored);
    list.Add(View(5.0));
    list.Remove(1);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(1)->ZoomFactor, 5.0);
    EXPECT_THROW(list.Item(2), geometry::GeometryError);
    EXPECT_THROW(list.Item(0), geometry::GeometryError);
}

TEST_F(ViewsFixture, StandardViewsFromAnEmptyHistoryUseTheDefaultView) {
    using MathModule::DegToRad;
    struct Case {
        int16_t n;
        double fromXY, aroundZ;
        bool pattern;
    } cases[] = {
        {0, DegToRad(35), DegToRad(135), false}, {1, 0.0, HalfPi, false},
        {2, DegToRad(35), DegToRad(45), false},  {3, 0.0, 3.14159265358979, false},
        {4, HalfPi, 0.0, false},                 {5, 0.0, 0.0, false},
        {6, DegToRad(35), DegToRad(225), false}, {7, 0.0, DegToRad(270), false},
        {8, DegToRad(35), DegToRad(315), false}, {9, HalfPi, HalfPi, true},
    };
    for (const auto& c : cases) {
        // A new list for each number makes the default view the starting point every time; with a
        // shared list, the previous case would supply zoom and pan.
        CViewList fresh;
        SetStandardView(c.n, fresh);
        ASSERT_EQ(fresh.Count(), 1);
        const CViewPoint& v = *fresh.Item(1);
        EXPECT_EQ(v.FromXY, c.fromXY) << c.n;
        EXPECT_EQ(v.AroundZ, c.aroundZ) << c.n;
        EXPECT_EQ(v.Patternview, c.pattern) << c.n;
        EXPECT_EQ(v.PanX, 0.0);
        EXPECT_EQ(v.PanY, 0.0);
        EXPECT_EQ(v.ZoomFactor, 1.0);
    }
    EXPECT_EQ(boxes->Count(), 0);
}

TEST_F(ViewsFixture, StandardViewKeepsZoomAndPanOfTheCurrentView) {
    CViewPoint current = View(3.5, 12.0, -7.0);
    current.Patternview = true;
    // Angles that match no standard view show that view 2 replaces them, while zoom and pan carry
    // over.
    current.AroundZ = 0.25;
    current.FromXY = 0.5;
    list.Add(current);
    SetStandardView(2, list);
    const CViewPoint& v = *list.Item(2);
    EXPECT_EQ(v.ZoomFactor, 3.5);
    EXPECT_EQ(v.PanX, 12.0);
    EXPECT_EQ(v.PanY, -7.0);
    EXPECT_FALSE(v.Patternview);
    EXPECT_EQ(v.AroundZ, MathModule::DegToRad(45));
    // A number outside 0 to 9 keeps the angles and shows the model.
    SetStandardView(9, list);
    // This starts from the pattern view just added, entry 3. Entry 4 keeps its right angles but
    // drops its pattern flag, although no standard view has the number 12.
    SetStandardView(12, list);
    const CViewPoint& w = *list.Item(4);
    EXPECT_EQ(w.AroundZ, HalfPi);
    EXPECT_EQ(w.FromXY, HalfPi);
    EXPECT_FALSE(w.Patternview);
    EXPECT_EQ(w.ZoomFactor, 3.5);
    // The stored views are never changed.
    EXPECT_EQ(*list.Item(1), current);
}

// The limit is tested on the current factor before multiplying, not on the result. From 9999 one
// step to 9999 / 0.9 = 11110 passes. After that both directions are refused, even the 0.9 that
// would lead back inside, and PreviousView is the way out.
TEST_F(ViewsFixture, ZoomInBeyondTheUpperLimitOnceThenRefused) {
    list.Add(View(9999));
    ZoomView(1 / 0.9, list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_NEAR(list.Item(2)->ZoomFactor, 11110.0, 1e-9);
    ZoomView(1 / 0.9, list);
    ExpectZoomMessage(1);
    ZoomView(0.9, list);
    ExpectZoomMessage(2);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_FALSE(ZoomWithinLimits(list));
    ExpectZoomMessage(3);
    PreviousView(list);
    EXPECT_EQ(list.Item(list.Count())->ZoomFactor, 9999.0);
    EXPECT_TRUE(ZoomWithinLimits(list));
    EXPECT_EQ(boxes->Count(), 3);
}

// The same at the lower end: 0.0001 is still allowed and gives 0.00009, from where neither a
// further step out nor a step in is accepted.
TEST_F(ViewsFixture, ZoomOutBeyondTheLowerLimitOnceThenRefused) {
    list.Add(View(0.0001));
    ZoomView(0.9, list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_NEAR(list.Item(2)->ZoomFactor, 0.00009, 1e-15);
    ZoomView(0.9, list);
    ZoomView(1 / 0.9, list);
    ExpectZoomMessage(2);
    EXPECT_EQ(list.Count(), 2);
}

// Near 10000, single precision numbers lie about 0.00098 apart. So 10000.0004 rounds to 10000 and
// may zoom, though the unrounded test refuses it, while 10000.001 rounds to the next number above
// and fails both. At the lower end, 9.999999747378752e-05 is 0.0001 as single precision stores it;
// the unrounded test must accept that value too.
TEST_F(ViewsFixture, LimitsInSingleAndDoublePrecision) {
    struct Case {
        double zoom;
        bool withinLimits; // the zoom-window test, unrounded
        bool zoomAllowed;  // ZoomView, rounded to single precision
    } cases[] = {
        {10000.0, true, true},
        {10000.0004, false, true},
        {10000.001, false, false},
        {9.999999747378752e-05, true, true},
        {9.99999e-05, false, false},
        {1.0, true, true},
    };
    for (const auto& c : cases) {
        CViewList l;
        l.Add(View(c.zoom));
        boxes->Clear();
        EXPECT_EQ(ZoomWithinLimits(l), c.withinLimits) << c.zoom;
        ZoomView(2.0, l);
        EXPECT_EQ(l.Count() == 2, c.zoomAllowed) << c.zoom;
        if (c.zoomAllowed) {
            // Rounding serves only the limit test. The new factor is the stored double times 2, so
            // 10000.0004 becomes 20000.0008.
            EXPECT_EQ(l.Item(2)->ZoomFactor, c.zoom * 2.0);
        }
        // Both functions show their own message on refusal: none for 10000, one for 10000.0004 and
        // two for 10000.001.
        EXPECT_EQ(boxes->Count(), int(!c.withinLimits) + int(!c.zoomAllowed)) << c.zoom;
    }
}

// Zero, negative, NaN and infinite factors are replaced by 1 before the limits are tested, so even
// infinity is not refused as too large. Zooming by 0.9 then stores 0.9, which leaves a usable
// factor in the history.
TEST_F(ViewsFixture, AZoomFactorThatIsNoMagnificationCountsAsOne) {
    for (double bad : {0.0, -3.0, std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity()}) {
        CViewList l;
        l.Add(View(bad));
        EXPECT_EQ(EffectiveZoomFactor(*l.Item(1)), 1.0) << bad;
        EXPECT_TRUE(ZoomWithinLimits(l)) << bad;
        ZoomView(0.9, l);
        ASSERT_EQ(l.Count(), 2) << bad;
        EXPECT_EQ(l.Item(2)->ZoomFactor, 0.9) << bad;
    }
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_EQ(EffectiveZoomFactor(View(2.5)), 2.5);
}

// The only view is never removed, since the display would have no current view; the message
// appears instead. With two views the last one goes silently, and the message count stays at 1.
TEST_F(ViewsFixture, PreviousViewNeedsTwoViews) {
    list.Add(View(1));
    PreviousView(list);
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, "No Previous View");
    EXPECT_EQ(boxes->Last().buttons, platform::MsgButtons::OK);
    EXPECT_EQ(list.Count(), 1);
    list.Add(View(2));
    PreviousView(list);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(1)->ZoomFactor, 1.0);
    EXPECT_EQ(boxes->Count(), 1);
}

TEST_F(ViewsFixture, CopyLastViewIsANewViewNotInTheList) {
    list.Add(View(1, 1, 1));
    list.Add(View(4, 5, 6));
    CViewPoint copy = CopyLastView(list);
    EXPECT_EQ(copy, *list.Item(2));
    // Changing the copy must not reach the stored view, whose pan stays 5.
    copy.PanX = 100;
    EXPECT_EQ(list.Item(2)->PanX, 5.0);
    EXPECT_EQ(list.Count(), 2);
    CViewList empty;
    EXPECT_THROW(CopyLastView(empty), geometry::GeometryError);
}

// A parameter file holds 15 digits: the standard views' angles come back exact, so that a
// model view reopens drawn as it was saved (the top view keeps its exact right angle, which
// its projection tests for); other angles come back as read.
TEST(StoredViewAngles, StandardViewsComeBackExact) {
    for (int16_t n = 0; n <= 9; ++n) {
        CViewList views;
        SetStandardView(n, views);
        const CViewPoint v = *views.Item(1);
        for (const double angle : {v.AroundZ, v.FromXY}) {
            // The angle goes through the file's text form, as saving and reopening would do it.
            // StandardViewAngle must then restore the exact double, hence EXPECT_EQ without a
            // tolerance.
            const double read = platform::Numbers::ParseFileNumber(platform::Numbers::FormatGeneralFile(angle)).value();
            EXPECT_EQ(StandardViewAngle(read), angle) << "view " << n;
        }
    }
    // Proves that the loop above tests something: without StandardViewAngle the right angle does
    // not survive the fifteen digits.
    EXPECT_NE(platform::Numbers::ParseFileNumber(platform::Numbers::FormatGeneralFile(HalfPi)).value(), HalfPi);
    EXPECT_EQ(StandardViewAngle(0.5), 0.5);
    // About 1e-13 from the right angle is already too far to be taken for it, so only differences
    // of the size left by the file's rounding may be corrected.
    EXPECT_EQ(StandardViewAngle(1.5707963267948), 1.5707963267948);
}
