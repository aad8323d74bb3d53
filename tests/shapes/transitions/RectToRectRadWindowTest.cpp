#include <QAbstractButton>
#include <QLabel>

#include "geometry/LapBits.h"
#include "shapes/transitions/Transitions.h"
#include "tests/support/TransitionWindowKit.h"

namespace {

using transitiontest::Message;

const std::vector<transitiontest::BoxTexts> Entries = {
    {{0, "300"}, {1, "200"}, {4, "500"}, {2, "400"}, {3, "300"}, {13, "40"}, {10, "60"}},
    {{6, "300"}, {5, "200"}, {7, "500"}, {8, "400"}, {12, "60"}, {14, "40"}, {9, "300"}, {15, "40"}, {11, "60"}},
};

class RectToRectRadWindow : public transitiontest::TransitionWindowTest<frmRectToRectRad> {
protected:
};

} // namespace

// Nothing tilts: no option groups; laps may go anywhere; the plans carry their axis captions.
TEST_F(RectToRectRadWindow, OpensWithLapsEverywhereAndNoOptionGroups) {
    EXPECT_EQ(window->OptionButtonCount("optTopAngle"), 0);
    EXPECT_EQ(window->OptionButtonCount("optBaseAngle"), 0);
    for (auto* panel : window->pboxMore) EXPECT_EQ(panel->findChildren<QLineEdit*>().size(), 1);
    const struct { const char* name; const char* text; int panel; } captions[] = {
        {"Label4", "X", 0}, {"Label3", "Y", 0}, {"Label2", "X", 1}, {"Label1", "Y", 1}};
    for (const auto& c : captions) {
        auto* label = window->findChild<QLabel*>(c.name);
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->parentWidget(), window->Picture1[size_t(c.panel)]) << c.name;
    }
    // A new window: the first build stops at box 0.
    PressPattern();
    EXPECT_TRUE(Refused(Message(10), 0));
}

TEST_F(RectToRectRadWindow, EachTypeBuildsItsTransition) {
    BuildWith(0, Entries[0]);
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_GT(Ink(), 50);
    QStringList lines = Labels();
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines.mid(0, 12), QStringList({"", "", "Top length X = 300", "Top length Y = 200", "Base length X = 500",
                                             "Base length Y = 400", "Offset X = 0", "Offset Y = 0", "Height = 300",
                                             "Top Radius = 40", "Base Radius = 60", "Thickness = 0"}));
    EXPECT_TRUE(lines[12].startsWith("Rectangle to Rectangle (folded)  Full pattern  "));
    EXPECT_TRUE(transitiontest::Sets(Model(), {300, 200, 40, 40, 500, 400, 60, 0, 0, 300}));
    Shot("RectToRectRad1");

    // Type 2: the captions of the radii in lower case; the offset Y typed in its label and
    // negated in the model; the top's seam at the middle of its own +X side; nothing tilted.
    BuildWith(1, Entries[1]);
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_GT(Ink(), 50);
    lines = Labels();
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines.mid(6, 5),
              QStringList({"Offset X = 60", "Offset Y = 40", "Height = 300", "Top radius = 40", "Base radius = 60"}));
    EXPECT_TRUE(transitiontest::Sets(Model(), {300, 200, 40, 40, 500, 400, 60, 60, -40, 300}));
    const C3DPoint& seam = *Model().ModelSurface->List1->Item(1);
    EXPECT_EQ(seam.x, 210);
    EXPECT_EQ(seam.y, -40);
    Shot("RectToRectRad2Pattern");

    // Inside the line every length grows by T and every radius by T/2; a top larger than the
    // base and a negative height build.
    BuildWith(1, Entries[1], {{6, "800"}, {9, "-300"}}, 2, 1);
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_TRUE(transitiontest::Sets(Model(), {802, 202, 41, 41, 502, 402, 61, 60, -40, -300}));
}

// The corner radius fits half of each side both as typed and on the material line: inside,
// half the compensated side alone would pass a radius that outgrows the side once compensated
// (T 2, 100 x 100: 51 would become 52 on a side of 102). Outside and on the mean line the
// compensated side is the smaller and sets the limit as before.
TEST_F(RectToRectRadWindow, ACornerRadiusFitsItsSidesOnTheMaterialLine) {
    // A square base of 100 and an oblong one of 100 x 60, each under a small top.
    using B = transitiontest::BoxTexts;
    auto square = [](const char* radius) { return B{{4, "100"}, {2, "100"}, {0, "60"}, {1, "60"}, {13, "10"}, {10, radius}}; };
    auto oblong = [](const char* radius) { return B{{4, "100"}, {2, "60"}, {0, "60"}, {1, "40"}, {13, "10"}, {10, radius}}; };
    ExpectRefusals(Entries, {
        {0, square("51"), 10, Message(13) + "50", 2, 1},
        {0, square("49.5"), 10, Message(13) + "49", 2, 2},
        {0, oblong("40"), 10, Message(13) + "30"},
        {0, {{13, "100.5"}}, 13, Message(13) + "100"},  // half the top's Y; its X passes
        {1, {{15, "100.5"}}, 15, Message(13) + "100"},
        {1, {{11, "250.5"}}, 11, Message(13) + "250"},
    });
    struct Case { B boxes; double t; int16_t side; double radius, length; } accepted[] = {
        {square("50"), 2, 1, 51, 102},  // a half circle each side
        {square("49"), 2, 2, 48, 98},
        {oblong("30"), 0, 0, 30, 100},
        {square("1"), 2, 2, 0, 98},  // T/2 outside: sharp
    };
    for (const auto& c : accepted) {
        BuildWith(0, Entries[0], c.boxes, c.t, c.side);
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        EXPECT_EQ(Model().BaseRad1, c.radius);
        EXPECT_EQ(Model().BaseLengthX, c.length);
        EXPECT_LE(Model().BaseRad1, Model().BaseLengthY / 2);
    }
}

TEST_F(RectToRectRadWindow, BadEntriesAreRefusedOnTheirBox) {
    const QString thickness = Message(17);
    ExpectRefusals(Entries, {
        {0, {{0, "0"}}, 0, Message(10)},
        {0, {{4, "0"}, {2, "0"}}, 4, Message(10)},
        {0, {{2, "-1"}}, 2, Message(10)},
        {0, {{3, "0"}}, 3, Message(15) + "0"},
        {0, {{1, "1.5"}}, 1, thickness, 2},
        {0, {{4, "1.5"}, {2, "1.5"}}, 4, thickness, 2},
        {0, {{10, "0"}}, 10, Message(12) + "1", 2},
        {0, {{10, "-1"}}, 10, Message(12) + "0"},
        {0, {{13, "0.5"}}, 13, Message(12) + "1", 2},
        {1, {{5, "0"}, {6, "0"}}, 6, Message(10)},
        {1, {{9, "0"}}, 9, Message(15) + "0"},
        {1, {{6, "1.5"}, {5, "1.5"}}, 5, thickness, 2},
        {1, {{11, "0"}}, 11, Message(12) + "1", 2},
        {1, {{15, "0"}}, 15, Message(12) + "1", 2},
    });
}

// Only an offset in Y makes the surface lopsided: it switches the half pattern off with
// message 19; an offset in X keeps it, and type 1 always does.
TEST_F(RectToRectRadWindow, HalfPatternOnlyWithoutAnOffsetInY) {
    ExpectHalfPatterns(Entries, {{1, {{14, "5"}}, false}, {1, {{14, "0"}, {12, "5"}}, true}, {0, {}, true}});
}
