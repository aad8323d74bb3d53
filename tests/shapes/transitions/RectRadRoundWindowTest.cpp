#include "geometry/MathModule.h"
#include "shapes/transitions/Transitions.h"
#include "tests/support/TransitionWindowKit.h"

namespace {

using transitiontest::Message;

const std::vector<transitiontest::BoxTexts> Entries = {
    {{0, "300"}, {1, "500"}, {2, "400"}, {3, "350"}, {10, "50"}},
    {{4, "300"}, {5, "500"}, {6, "400"}, {7, "60"}, {8, "-40"}, {9, "350"}, {11, "50"}, {12, "12"}, {13, "-8"}},
};

class RectRadRoundWindow : public transitiontest::TransitionWindowTest<frmRectRound2> {
protected:
};

} // namespace

TEST_F(RectRadRoundWindow, EachTypeBuildsItsTransition) {
    BuildWith(0, Entries[0], {{0, "300.0"}});
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_GT(Ink(), 50);
    QStringList lines = Labels();
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines.mid(0, 10), QStringList({"", "", "Diameter = 300.0", "Rectangle length X = 500",
                                             "Rectangle length Y = 400", "Offset X = 0", "Offset Y = 0",
                                             "Height = 350", "Radius = 50", "Thickness = 0"}));
    EXPECT_TRUE(lines[10].startsWith("Rectangle (Radius) to Round  Full pattern  "));
    EXPECT_EQ(Model().Dtype, 0);
    EXPECT_TRUE(transitiontest::Sets(Model(), {300, 300, 150, 150, 500, 400, 50, 0, 0, 350}));
    Shot("RectRadRound1");

    // Type 2: box 8 measures the offset the other way, the tilts go by their axes.
    BuildWith(1, Entries[1]);
    Choose("optTopAngle", 0);
    PressPattern();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_GT(Ink(), 50);
    lines = Labels();
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines.mid(5, 4), QStringList({"Offset X = 60", "Offset Y = -40", "Height = 350", "Radius = 50"}));
    EXPECT_EQ(Model().Dtype, 1);
    EXPECT_EQ(Model().TopOffsetX, 60);
    EXPECT_EQ(Model().TopOffsetY, 40);
    EXPECT_DOUBLE_EQ(Model().TopTiltX, MathModule::DegToRad(12));
    EXPECT_EQ(Model().TopTiltY, 0);
    EXPECT_DOUBLE_EQ(Model().BaseTiltY, MathModule::DegToRad(-8));
    EXPECT_EQ(Model().BaseTiltX, 0);
    Shot("RectRadRound2Pattern");

    // The limits themselves pass: a radius of half the shorter side, angles of 90 each way, a
    // negative height, a round wider than the rectangle; and a diameter of exactly T on the
    // outside line shrinks the round to a point.
    BuildWith(1, Entries[1], {{4, "2"}, {11, "200"}, {12, "90"}, {13, "-90"}, {9, "-350"}}, 2, 2);
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(Model().TopRad1, 0);
    EXPECT_EQ(Model().BaseRad1, 199);
    EXPECT_EQ(Model().BaseLengthY, 398);
    EXPECT_EQ(Model().Height, -350);
    BuildWith(0, Entries[0], {{0, "900"}});
    EXPECT_TRUE(window->ModelReady) << LastMessage().toStdString();
}

// Every limit of the window, the round's diameter held against the thickness as the rectangle
// to round does (message 17): below T on the outside line it would have a negative radius.
TEST_F(RectRadRoundWindow, BadEntriesAreRefusedOnTheirBox) {
    const QString atMost = Message(13), atLeast = Message(12), thickness = Message(17);
    ExpectRefusals(Entries, {
        {0, {{0, "0"}}, 0, Message(10)},
        {0, {{2, "-1"}}, 2, Message(10)},
        {0, {{3, "0"}}, 3, Message(15) + "0"},
        {0, {{10, "-1"}}, 10, thickness},
        {0, {{10, "0.9"}}, 10, thickness, 2},
        {0, {{10, "250.5"}}, 10, atMost + "250"},  // half of X, tested first
        {0, {{10, "200.5"}}, 10, atMost + "200"},
        {0, {{0, "1.9"}}, 0, thickness, 2, 2},
        {0, {{0, "1.9"}}, 0, thickness, 2, 0},
        {1, {{5, "0"}}, 5, Message(10)},
        {1, {{9, "0"}}, 9, Message(15) + "0"},
        {1, {{12, "90.5"}}, 12, atMost + "90"},
        {1, {{12, "-91"}}, 12, atLeast + "-90"},
        {1, {{13, "91"}}, 13, atMost + "90"},
        {1, {{13, "-91"}}, 13, atLeast + "-90"},
        {1, {{11, "0.5"}}, 11, thickness, 2},
        {1, {{11, "250.5"}}, 11, atMost + "250"},
        {1, {{11, "200.5"}}, 11, atMost + "200"},
        {1, {{4, "1.9"}}, 4, thickness, 2, 2},
        // An angle out of range is reported before a radius below T/2.
        {1, {{11, "0.5"}, {13, "91"}}, 13, atMost + "90", 2},
    });
}
