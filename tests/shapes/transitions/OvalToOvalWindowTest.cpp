#include <QLabel>

#include "geometry/LapBits.h"
#include "shapes/transitions/Transitions.h"
#include "tests/support/TransitionWindowKit.h"

namespace {

using transitiontest::BoxTexts;
using transitiontest::Message;

const std::vector<BoxTexts> Entries = {
    {{0, "500"}, {1, "300"}, {2, "400"}, {3, "200"}, {10, "250"}},
    {{4, "500"}, {5, "300"}, {6, "400"}, {7, "200"}, {8, "20"}, {9, "15"}, {11, "250"}},
};

class OvalToOvalWindow : public transitiontest::TransitionWindowTest<frmOvalToOval> {
protected:
};

} // namespace

TEST_F(OvalToOvalWindow, OpensWithLapsEverywhere) {
    EXPECT_LT(Box(2)->width(), Box(0)->width()) << "the top length X box is narrower";
    EXPECT_EQ(Box(10)->parentWidget(), window->pboxMore[0]);
    EXPECT_EQ(Box(11)->parentWidget(), window->pboxMore[1]);
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) EXPECT_NE(window->findChild<QLabel*>(name), nullptr);
    EXPECT_EQ(window->findChild<QLabel*>("Label4")->text(), "X");
    EXPECT_EQ(window->findChild<QLabel*>("Label3")->text(), "Y");
}

// The worked case: a 500 x 300 base oval, a 400 x 200 top oval 250 above it.
TEST_F(OvalToOvalWindow, TheWorkedCase) {
    BuildWith(0, Entries[0]);
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_GT(Ink(), 50);
    const QStringList lines = Labels();
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines.mid(0, 8), QStringList({"", "", "Top length X = 400", "Top length Y = 200", "Base length X = 500",
                                            "Base length Y = 300", "Height = 250", "Thickness = 0"}));
    EXPECT_TRUE(lines[8].startsWith("Oval to Oval  Full pattern  "));
    EXPECT_TRUE(transitiontest::Sets(Model(), {400, 200, 100, 100, 500, 300, 150, 0, 0, 250}));
    Shot("OvalToOval1");
}

TEST_F(OvalToOvalWindow, EndRadiiFollowTheCompensatedWidths) {
    struct Case { int type; BoxTexts changes; double t; int16_t side; double baseX, baseRad, topRad, offX, offY, h; } cases[] = {
        {0, {{0, "300"}}, 0, 0, 300, 150, 100, 0, 0, 250},          // a round base
        {0, {{1, "4"}, {0, "4"}}, 2, 2, 2, 1, 99, 0, 0, 250},       // a width of exactly T outside
        {0, {}, 2, 1, 502, 151, 101, 0, 0, 250},
        {1, {{11, "-250"}}, 0, 0, 500, 150, 100, 20, -15, -250},   // the top below the base
    };
    for (const auto& c : cases) {
        BuildWith(c.type, Entries[size_t(c.type)], c.changes, c.t, c.side);
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        EXPECT_EQ(Model().BaseLengthX, c.baseX);
        EXPECT_EQ(Model().BaseRad1, c.baseRad);
        EXPECT_EQ(Model().BaseRad2, c.baseRad);
        EXPECT_EQ(Model().TopRad1, c.topRad);
        EXPECT_EQ(Model().TopOffsetX, c.offX);
        EXPECT_EQ(Model().TopOffsetY, c.offY);
        EXPECT_EQ(Model().Height, c.h);
    }
    EXPECT_EQ(Labels().mid(6, 3), QStringList({"Offset X = 20", "Offset Y = 15", "Height = -250"}));
    Shot("OvalToOval2Pattern");
}

TEST_F(OvalToOvalWindow, BadEntriesAreRefusedOnTheirBox) {
    const QString atLeast = Message(12), thickness = Message(17);
    PressPattern();
    EXPECT_TRUE(Refused(Message(10), 0)) << "a new window";
    ExpectRefusals(Entries, {
        {0, {{3, "-1"}}, 3, Message(10)},
        {0, {{10, "0"}}, 10, Message(15) + "0"},
        {0, {{1, "3"}}, 1, thickness, 2, 2},
        {0, {{3, "3.9"}}, 3, thickness, 2, 2},
        {0, {{0, "299"}}, 0, atLeast + "300"},
        {0, {{2, "199"}}, 2, atLeast + "200"},
        {1, {{4, "0"}}, 4, Message(10)},
        {1, {{11, "0"}}, 11, Message(15) + "0"},
        {1, {{5, "3"}}, 5, thickness, 2, 2},
        {1, {{7, "1"}}, 7, thickness, 2, 0},
        {1, {{4, "299"}}, 4, atLeast + "300"},
        {1, {{6, "199.96"}}, 6, atLeast + "200"},
    });
    // The height box lies on the overflow panel, which the refusal brings into view.
    BuildWith(0, Entries[0], {{10, "0"}});
    EXPECT_TRUE(window->pboxMore[0]->isVisible());
    EXPECT_FALSE(window->Picture1[0]->isVisible());
}

// The thickness test leaves the panels as they are: with the side view up its box stays out of
// sight, and the message alone says what is wrong.
TEST_F(OvalToOvalWindow, TheThicknessTestSwitchesNoPanel) {
    Settings().Thickness = 2;
    Settings().InOutMean = 2;
    Fill(Entries[0]);
    Fill({{1, "3"}});
    window->btnMore_Click(0);
    PressPattern();
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(LastMessage(), Message(17));
    EXPECT_FALSE(window->ModelReady);
    EXPECT_TRUE(window->pboxMore[0]->isVisible());
    EXPECT_FALSE(window->Picture1[0]->isVisible());

    // A letter in a box of the other type stops the build with message 9: every box is tested.
    Fill({{1, "300"}, {5, "x"}});
    window->btnBack_Click(0);
    PressPattern();
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(LastMessage(), Message(9));
    EXPECT_FALSE(window->ModelReady);
    EXPECT_TRUE(window->Picture1[0]->isVisible());
}

// An offset in Y switches the half pattern off with message 19; an offset in X keeps it, and
// type 1 always does, without a message.
TEST_F(OvalToOvalWindow, HalfPatternOnlyWithoutAnOffsetInY) {
    ExpectHalfPatterns(Entries, {{1, {}, false}, {1, {{9, "0"}}, true}, {0, {}, true}});
}
