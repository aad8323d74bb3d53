#include <QAbstractButton>

#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/transitions/Transitions.h"
#include "shapes/transitions/model/CTransition.h"
#include "tests/support/TransitionWindowKit.h"
#include "tests/support/DevelopmentIsometry.h"

namespace {

const testsupport::BoxTexts Type1 = {{0, "300"}, {1, "500"}, {2, "400"}, {3, "350"}};
const testsupport::BoxTexts Type2 = {{4, "300"}, {5, "500"}, {6, "400"}, {7, "60"},
                                     {8, "-40"}, {9, "350"}, {10, "12"}, {11, "-8"}};

class RectRoundWindow : public transitiontest::TransitionWindowTest<frmRectRound1> {
protected:
    // A fresh type 2 window with the given boxes changed from Type2, and the axes chosen.
    void BuildType2(const BoxTexts& changes, int topAxis = 1, int baseAxis = 1) {
        Reopen();
        StepTo(1);
        Fill(Type2);
        Fill(changes);
        Choose("optTopAngle", topAxis);
        Choose("optBaseAngle", baseAxis);
        PressPattern();
    }
};

} // namespace

TEST_F(RectRoundWindow, OpensOnType1WithTheYAxesChosen) {
    EXPECT_EQ(window->ParameterBoxCount(), 12);
    for (const char* group : {"optTopAngle", "optBaseAngle"}) {
        EXPECT_EQ(window->OptionButtonValue(group, 0), false) << group;
        EXPECT_EQ(window->OptionButtonValue(group, 1), true) << group;
        // Each group in its own borderless frame on the second side view.
        auto* button = window->findChild<QAbstractButton*>(QString(group) + "1");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->parentWidget()->parentWidget(), window->pboxMore[1]) << group;
        EXPECT_EQ(button->text(), "Angle about Y-axis");
    }
    EXPECT_LT(Box(8)->width(), Box(7)->width()) << "the offset Y box is narrower, at the panel's edge";
    window->btnMore_Click(0);
    Shot("RectRoundSide1");
    StepTo(1);
    window->btnMore_Click(1);
    EXPECT_TRUE(window->pboxMore[1]->isVisible());
    Shot("RectRoundSide2");

    // The second side view holds two frames, three boxes and "Back" side by side: each wholly
    // on the panel, none over another, every button wholly in its frame.
    QWidget* panel = window->pboxMore[1];
    std::vector<QWidget*> parts = {Box(9), Box(10), Box(11), window->btnBack[1]};
    for (const char* name : {"fraTopAngle", "fraBaseAngle"}) {
        auto* frame = panel->findChild<QWidget*>(name);
        ASSERT_NE(frame, nullptr) << name;
        parts.push_back(frame);
        for (auto* button : frame->findChildren<QAbstractButton*>())
            EXPECT_TRUE(frame->rect().contains(button->geometry())) << button->objectName().toStdString();
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(panel->rect().contains(parts[i]->geometry())) << parts[i]->objectName().toStdString();
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(parts[i]->geometry().intersects(parts[j]->geometry()))
                << parts[i]->objectName().toStdString() << " " << parts[j]->objectName().toStdString();
    }
    // "Back" in the designed place at the bottom right.
    EXPECT_GT(window->btnBack[1]->x(), panel->width() / 2);
}

TEST_F(RectRoundWindow, EachTypeBuildsItsTransition) {
    Build(0, Type1);
    EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
    ASSERT_TRUE(window->ModelReady);
    EXPECT_TRUE(DrawsItsSurfaces());
    const QStringList type1 = {"", "", "Diameter = 300", "Rectangle length X = 500", "Rectangle length Y = 400",
                               "Offset X = 0", "Offset Y = 0", "Height = 350", "Thickness = 0"};
    ASSERT_EQ(window->LabelList->Count(), 10);
    for (int i = 0; i < type1.size(); ++i) EXPECT_EQ(Label(i + 1), type1[i]) << i;
    EXPECT_TRUE(Label(10).startsWith("Rectangle to Round  Full pattern  "));
    EXPECT_EQ(Model().Dtype, 0);
    EXPECT_DOUBLE_EQ(Model().TopRad1, 150);
    EXPECT_DOUBLE_EQ(Model().TopLengthY, 300);
    EXPECT_DOUBLE_EQ(Model().BaseLengthX, 500);
    EXPECT_DOUBLE_EQ(Model().BaseLengthY, 400);
    EXPECT_DOUBLE_EQ(Model().BaseRad1, 0);
    EXPECT_DOUBLE_EQ(Model().Height, 350);
    Shot("RectRound1");

    // Type 2: box 8 measures the offset the other way; the tilts go by their chosen axes.
    BuildType2({{8, "40"}, {10, "12.0"}}, 0, 1);
    EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
    ASSERT_TRUE(window->ModelReady);
    EXPECT_GT(Ink(), 50);
    ASSERT_EQ(window->LabelList->Count(), 10);
    EXPECT_EQ(Label(6), "Offset X = 60");
    EXPECT_EQ(Label(7), "Offset Y = 40");
    EXPECT_EQ(Label(8), "Height = 350");
    EXPECT_EQ(Model().Dtype, 1);
    EXPECT_DOUBLE_EQ(Model().TopOffsetX, 60);
    EXPECT_DOUBLE_EQ(Model().TopOffsetY, -40);
    EXPECT_DOUBLE_EQ(Model().TopTiltX, MathModule::DegToRad(12));
    EXPECT_DOUBLE_EQ(Model().TopTiltY, 0);
    EXPECT_DOUBLE_EQ(Model().BaseTiltX, 0);
    EXPECT_DOUBLE_EQ(Model().BaseTiltY, MathModule::DegToRad(-8));
    // What the window drew is the exact development of its model.
    Model().DevelopModel();
    EXPECT_TRUE(testsupport::IsExactDevelopment(*Model().ModelSurface, *Model().PatternSurface,
                                                {.everyStripPlanar = true}));
    Shot("RectRound2Pattern");
    window->btnView_Click(0);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_GT(Ink(), 50);
    Shot("RectRound2Model");

    // A negative height, a diameter wider than the rectangle and 90 degrees each way are taken.
    BuildType2({{4, "900"}, {9, "-200"}, {10, "90"}, {11, "-90"}});
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_DOUBLE_EQ(Model().Height, -200);
    EXPECT_DOUBLE_EQ(Model().TopTiltY, MathModule::DegToRad(90));
}

TEST_F(RectRoundWindow, BadEntriesAreRefusedOnTheirBox) {
    const QString atMost = Messages::MessageText(13), atLeast = Messages::MessageText(12);
    struct Case { int type; BoxTexts changes; int focus; QString message; } cases[] = {
        {0, {{0, "0"}}, 0, Messages::MessageText(10)},
        {0, {{2, "-1"}}, 2, Messages::MessageText(10)},
        {0, {{3, "0"}}, 3, Messages::MessageText(15) + "0"},
        {1, {{5, "0"}}, 5, Messages::MessageText(10)},
        {1, {{9, "0"}}, 9, Messages::MessageText(15) + "0"},
        {1, {{10, "90.5"}}, 10, atMost + "90"},
        {1, {{10, "-91"}}, 10, atLeast + "-90"},
        {1, {{11, "91"}}, 11, atMost + "90"},
        {1, {{11, "-91"}}, 11, atLeast + "-90"},
    };
    for (const auto& c : cases) {
        Reopen();
        StepTo(c.type);
        Fill(c.type == 0 ? Type1 : Type2);
        Fill(c.changes);
        PressPattern();
        EXPECT_TRUE(Refused(c.message, c.focus)) << "type " << c.type + 1 << " box " << c.focus;
    }
    // Not a number: the question box under the product word, the text selected.
    Build(0, {{0, "300"}, {1, "abc"}});
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(LastMessage(), Messages::MessageText(9));
    EXPECT_EQ(boxes->Last().title, "Tolmerin");
    EXPECT_TRUE(HasFocus(1));
    EXPECT_EQ(Box(1)->selectedText(), "abc");
    EXPECT_FALSE(window->ModelReady);
}

// The rectangle's lengths and then the round's diameter must each be at least T, in both
// types: on the outside line anything less would turn the base inside out or give the round a
// negative radius. Exactly T passes, leaving a length of 0 or a round shrunk to a point.
TEST_F(RectRoundWindow, LengthsAndDiameterAllowForTheThickness) {
    struct Case { int type; BoxTexts changes; int focus; } cases[] = {
        {0, {{1, "3.9"}}, 1}, {0, {{2, "3.9"}}, 2}, {0, {{0, "3.9"}}, 0},
        {1, {{5, "3.9"}}, 5}, {1, {{6, "3.9"}}, 6}, {1, {{4, "3.9"}}, 4},
    };
    for (const auto& c : cases) {
        Reopen();
        window->PatternSettings->Thickness = 4;
        window->PatternSettings->InOutMean = 2;
        StepTo(c.type);
        Fill(c.type == 0 ? Type1 : Type2);
        Fill(c.changes);
        PressPattern();
        EXPECT_TRUE(Refused(Messages::MessageText(17), c.focus)) << "type " << c.type + 1 << " box " << c.focus;
    }
    Reopen();
    window->PatternSettings->Thickness = 4;
    window->PatternSettings->InOutMean = 2;
    Fill(Type1);
    Fill({{0, "4"}, {1, "4"}});
    PressPattern();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_DOUBLE_EQ(Model().TopRad1, 0);
    EXPECT_DOUBLE_EQ(Model().BaseLengthX, 0);
    EXPECT_DOUBLE_EQ(Model().BaseLengthY, 396);
    EXPECT_EQ(Label(9), "Thickness = 4");

    // Inside, the round grows by half the thickness and the lengths by the whole.
    window->PatternSettings->InOutMean = 1;
    Fill(Type1);
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    EXPECT_DOUBLE_EQ(Model().TopRad1, 152);
    EXPECT_DOUBLE_EQ(Model().TopLengthX, 304);
    EXPECT_DOUBLE_EQ(Model().BaseLengthX, 504);
    EXPECT_DOUBLE_EQ(Model().Height, 350) << "the height is taken as typed";
}

// A tilt without its axis: message 23 in a plain box, once, and nothing built, no box blamed.
TEST_F(RectRoundWindow, ATiltNeedsItsAxis) {
    for (const BoxTexts& changes : {BoxTexts{{11, "0"}}, BoxTexts{}}) {
        Reopen();
        StepTo(1);
        Fill(Type2);
        Fill(changes);
        for (const char* group : {"optTopAngle", "optBaseAngle"})
            for (int i : {0, 1}) Choose(group, i, false);
        QWidget* focus = window->focusWidget();
        PressPattern();
        EXPECT_TRUE(OnePlainBox(23));
        EXPECT_FALSE(window->ModelReady);
        EXPECT_EQ(window->ViewList->Count(), 0);
        EXPECT_EQ(window->focusWidget(), focus);
        EXPECT_EQ(Ink(), 0);
    }
    // Only the base's axis missing; and angles of 0 need none.
    BuildType2({});
    Choose("optBaseAngle", 1, false);
    PressPattern();
    EXPECT_TRUE(OnePlainBox(23));
    Fill({{10, "0"}, {11, "0"}});
    Choose("optTopAngle", 1, false);
    PressPattern();
    EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
    EXPECT_TRUE(window->ModelReady);
}

// A half pattern needs a surface symmetric about the X-Z plane: an offset in Y or a tilt about
// X switches it off with message 19 and builds the whole pattern; a tilt about Y keeps it.
TEST_F(RectRoundWindow, HalfPatternOnlyWhereTheShapeIsSymmetric) {
    struct Case { BoxTexts changes; int topAxis, baseAxis; bool kept; } cases[] = {
        {{}, 1, 1, false},                      // offset Y -40
        {{{8, "0"}}, 0, 1, false},              // the top tilted about X
        {{{8, "0"}}, 1, 0, false},              // the base tilted about X
        {{{8, "0"}}, 1, 1, true},
        {{{8, "0"}, {10, "0"}, {11, "0"}}, 0, 0, true},
    };
    for (const auto& c : cases) {
        Reopen();
        window->PatternSettings->HalfPattern = true;
        StepTo(1);
        Fill(Type2);
        Fill(c.changes);
        Choose("optTopAngle", c.topAxis);
        Choose("optBaseAngle", c.baseAxis);
        PressPattern();
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        if (c.kept) {
            EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
        } else {
            EXPECT_TRUE(OnePlainBox(19));
        }
        EXPECT_EQ(window->PatternSettings->HalfPattern, c.kept);
        EXPECT_TRUE(Label(10).startsWith(c.kept ? "Rectangle to Round  Half pattern  " : "Rectangle to Round  Full pattern  "));
        const int n = window->PatternSettings->segs / 2 + 1;
        EXPECT_EQ(Model().PatternSurface->List1->Count(), c.kept ? 2 * n + 2 : 4 * n + 2);
        EXPECT_GT(Ink(), 50);
    }
    Shot("RectRound2Full");
    Build(0, Type1);
    window->PatternSettings->HalfPattern = true;
    PressPattern();
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_TRUE(Label(10).startsWith("Rectangle to Round  Half pattern  "));
    Shot("RectRound1Half");
}

// A seam lap wider than the gap between the seam edges is reported once per command in the
// "User Error" box, although the pattern button draws twice; the lapped pattern is drawn.
TEST_F(RectRoundWindow, ASeamLapTooWideIsReportedOncePerCommand) {
    Fill(Type1);
    window->PatternSettings->JoinType = LapBits::Seam;
    window->PatternSettings->LapSize = 5000;
    for (int command = 0; command < 2; ++command) {
        PressPattern();
        ASSERT_TRUE(window->ModelReady);
        ASSERT_EQ(boxes->Count(), 1);
        EXPECT_EQ(boxes->Last().title, "User Error");
        EXPECT_EQ(LastMessage(), Messages::MessageText(25));
        EXPECT_GT(Ink(), 50);
    }
    window->PatternSettings->LapSize = 10;
    PressPattern();
    EXPECT_EQ(boxes->Count(), 0);
}
