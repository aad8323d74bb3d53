/*
 * Checks the small records kept around a display and the texts of a measurement. The lists store
 * copies and number their entries from 1, while the nearest point and the display hold shared
 * objects, so a caller's later change shows through them. Measurements run from two shared points
 * through the Decimals option to a text, read either directly from DistanceText or from the
 * recorded message box. Lists and measurements report bad input by throwing a GeometryError.
 */
#include <QStringList>

#include <gtest/gtest.h>

#include "display/CDimensions.h"
#include "display/CLabels.h"
#include "display/CMeasure.h"
#include "display/CNearestPoint.h"
#include "display/CObjectDisplay.h"
#include "geometry/GeometryError.h"
#include "platform/MessageBoxService.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Options.h"

namespace {
// Only PointNo1 is set, as a mark by which the list tests recognise an entry after others have
// moved.
CDimension Dim(int16_t p1) {
    CDimension d;
    d.PointNo1 = p1;
    return d;
}
} // namespace

TEST(DimensionListTest, AddCopiesAndRemoveMovesLaterEntriesUp) {
    CDimensions list;
    EXPECT_EQ(CDimension{}, (CDimension{0, 0, 0, 0, 0, 0}));
    CDimension d = Dim(1);
    auto stored = list.Add(d);
    d.PointNo1 = 7;
    EXPECT_EQ(list.Item(1)->PointNo1, 1);
    // Add returns the stored entry itself, not a second copy, so both pointers must be equal.
    EXPECT_EQ(stored, list.Item(1));
    list.Add(Dim(2));
    list.Add(Dim(3));
    list.Remove(2);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(2)->PointNo1, 3);
    std::vector<int16_t> walked;
    for (const auto& e : list) walked.push_back(e->PointNo1);
    EXPECT_EQ(walked, (std::vector<int16_t>{1, 3}));
    // Two entries are left, so 0 and 3 are the first numbers outside the range on either side. A
    // failed Remove must leave the list untouched, which the count after the loop confirms.
    for (long long bad : {0LL, 3LL, -1LL}) {
        EXPECT_THROW(list.Item(bad), geometry::GeometryError) << bad;
        EXPECT_THROW(list.Remove(bad), geometry::GeometryError) << bad;
    }
    EXPECT_EQ(list.Count(), 2);
}

TEST(LabelListTest, AddCopiesTheLine) {
    CLabels labels;
    CLabel line;
    line.LabelString = "Comment";
    labels.Add(line);
    line.LabelString = "Changed";
    EXPECT_EQ(labels.Item(1)->LabelString, "Comment");
    EXPECT_EQ(CLabel{}.LabelString, "");
}

TEST(NearestPointTest, StartsEmptyAndHoldsThePointsByReference) {
    CNearestPoint n;
    EXPECT_EQ(n.surfaceNo, 0);
    EXPECT_EQ(n.ListNo, 0);
    EXPECT_EQ(n.PointNo, 0);
    EXPECT_EQ(n.ScreenPoint, nullptr);
    EXPECT_EQ(n.TruePoint, nullptr);
    auto p = std::make_shared<C3DPoint>(1, 2, 3);
    // The pointer is shared, unlike the entries of the lists above: moving p afterwards moves the
    // point seen through n.
    n.TruePoint = p;
    p->x = 5;
    EXPECT_EQ(n.TruePoint->x, 5);
}

TEST(ObjectDisplayTest, NeverDrawnDisplayIsEmptyAndHoldsTheCallersObjects) {
    CObjectDisplay display;
    EXPECT_EQ(display.Surfaces, nullptr);
    EXPECT_EQ(display.ViewPoint, nullptr);
    EXPECT_EQ(display.DisplayedSurfaces(), nullptr);
    EXPECT_EQ(display.ExtentsRectangle(), nullptr);
    EXPECT_EQ(display.WorldExtents, 0.0);
    EXPECT_EQ(display.LabelPoint, nullptr);
    EXPECT_EQ(display.Device, nullptr);
    EXPECT_EQ(display.TextScale(), 0.0);
    EXPECT_FALSE(display.FrameRequested);
    EXPECT_FALSE(display.PrintRequested);
    EXPECT_EQ(display.Decimals, 0);

    auto centre = std::make_shared<C3DPoint>();
    display.RotationPoint = centre;
    centre->x = 12.5;
    EXPECT_EQ(display.RotationPoint->x, 12.5);
    auto dims = std::make_shared<CDimensions>();
    display.DimensionList = dims;
    dims->Add(Dim(4));
    EXPECT_EQ(display.DimensionList->Count(), 1);
}

namespace {
// Measurement tests share a message box recorder and a product word that serves as the box title.
// ProductWord is a global, so its value is saved while the fixture is constructed, before SetUp
// overwrites it, and put back in TearDown; otherwise later tests would see the changed title.
struct MeasureFixture : ::testing::Test {
    ScopedGlobalOptions options;
    platform::ScopedMessageBoxRecorder boxes;
    QString savedProduct = ProductWord;
    void SetUp() override { ProductWord = "Tolmerin"; }
    void TearDown() override { ProductWord = savedProduct; }
    static QStringList Lines(const CMeasure& m) { return m.DistanceText().split("\r\n"); }
    // The points are copied into new shared objects, so the measurement does not depend on the
    // caller's temporaries.
    static CMeasure Between(C3DPoint a, C3DPoint b) {
        CMeasure m;
        m.Pt1 = std::make_shared<C3DPoint>(a);
        m.Pt2 = std::make_shared<C3DPoint>(b);
        return m;
    }
};
} // namespace

TEST_F(MeasureFixture, ShowsTheSixteenLinesInAnInformationBox) {
    options->Decimals = 1;
    const CMeasure m = Between({0, 0, 0}, {3, 4, 12});
    m.DisplayDistance();
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().title, "Tolmerin");
    EXPECT_EQ(boxes->Last().icon, platform::MsgIcon::Information);
    EXPECT_EQ(boxes->Last().buttons, platform::MsgButtons::OK);
    // The distance is spatial, sqrt(9 + 16 + 144) = 13, but the angle lies in the XY plane:
    // atan2(4, 3) is 53.13 degrees, written 53.1. With one decimal asked for, 13 still appears
    // without a trailing zero. The separating lines hold two spaces and count among the sixteen.
    EXPECT_EQ(boxes->Last().text, "Distance = 13\r\nAngle = 53.1\r\n  \r\nPoint 1:\r\n    X = 0\r\n    Y = 0\r\n"
                                  "    Z = 0\r\n  \r\nPoint 2:\r\n    X = 3\r\n    Y = 4\r\n    Z = 12\r\n  \r\n"
                                  "Distance X = 3\r\nDistance Y = 4\r\nDistance Z = 12");
}

// Angles run from 0 up to a full turn, so the direction (-2, -2) gives 225 and not -135. Points
// above each other or coincident have no direction in the plane and give 0. Rounding comes after
// the angle is brought into range, which is why 359.96 is written as 360 and not as 0.
TEST_F(MeasureFixture, AnglesAndDifferencesOfTheEdgeCases) {
    struct Case {
        C3DPoint a, b;
        int16_t decimals;
        QString distance, angle, dx, dy, dz;
    } cases[] = {
        {{5, 5, 0}, {3, 3, 0}, 1, "2.8", "225", "-2", "-2", "0"},
        {{1, 2, 3}, {1, 2, 10}, 1, "7", "0", "0", "0", "7"},
        {{1, 2, 3}, {1, 2, 3}, 2, "0", "0", "0", "0", "0"},
        // 359.96 degrees written with one decimal.
        {{0, 0, 0}, {1000, -0.6981317, 0}, 1, "1000", "360", "1000", "-0.7", "0"},
    };
    for (const auto& c : cases) {
        options->Decimals = c.decimals;
        const QStringList l = Lines(Between(c.a, c.b));
        ASSERT_EQ(l.size(), 16);
        EXPECT_EQ(l[0], "Distance = " + c.distance);
        EXPECT_EQ(l[1], "Angle = " + c.angle);
        // The three differences close the text, at indexes 13 to 15. They keep their sign, second
        // point minus first.
        EXPECT_EQ(l[13], "Distance X = " + c.dx);
        EXPECT_EQ(l[14], "Distance Y = " + c.dy);
        EXPECT_EQ(l[15], "Distance Z = " + c.dz);
    }
    // Decimals are read at each measurement.
    options->Decimals = 3;
    EXPECT_EQ(Lines(Between({0, 0, 0}, {1, 1, 0}))[0], "Distance = 1.414");
}

TEST_F(MeasureFixture, DisplayPointWritesThePointUnrounded) {
    // Zero decimals would turn 1.25 into 1 if DisplayPoint used the option. The expected text
    // keeps the fraction and writes one third with fifteen digits.
    options->Decimals = 0;
    CMeasure m = Between({1.25, -2.5, 1.0 / 3.0}, {0, 0, 0});
    m.DisplayPoint();
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, "X = 1.25\r\nY = -2.5\r\nZ = 0.333333333333333");
    EXPECT_EQ(boxes->Last().icon, platform::MsgIcon::None);
    EXPECT_FALSE(boxes->Last().title.isEmpty());
    // Neither point is set, and measuring must then throw instead of reading a null pointer.
    CMeasure missing;
    EXPECT_THROW(missing.DisplayDistance(), geometry::GeometryError);
}
