/*
 * Drives the breech window as a user would, filling numbered boxes, clicking an arrangement and
 * pressing the pattern or view button, then reads back what was drawn, labelled or refused. The
 * table-driven tests go through Enter, which reopens the window so that nothing carries over from
 * one case to the next. Types count from 0 and have type + 3 pipes; the last pipe angle is not
 * typed but is what the others leave of 360 degrees. An accepted press sets ModelReady, and the
 * tests then look at the surfaces in Display and the values in the model.
 */
#include <QRadioButton>

#include "display/CObjectDisplay.h"
#include "geometry/MathModule.h"
#include "shapes/breeches/Breeches.h"
#include "shapes/breeches/model/CBreech.h"
#include "tests/support/ShapeWindowKit.h"

namespace {
class BreechWindow : public testsupport::ShapeWindowTest<frmBreech> {
protected:

    // Looks the button up by object name, optPatternSelect0 or optPatternSelect1. findChild gives
    // null when no such child exists, so the opening test asserts both before using them.
    QRadioButton* Arrangement(int i) const {
        return window->findChild<QRadioButton*>(QStringLiteral("optPatternSelect%1").arg(i));
    }
    // A fresh window of the type, with the material, the entries and an arrangement, and the
    // pattern pressed.
    void Enter(int type, const BoxTexts& texts, double thickness = 0, int16_t side = 0, int arrangement = 0) {
        // Has to come first: the settings, texts and click below must land on the new window, not
        // the one it replaces.
        Reopen();
        StepTo(type);
        window->PatternSettings->Thickness = thickness;
        window->PatternSettings->InOutMean = side;
        Fill(texts);
        // A negative arrangement clicks neither button, which leaves the window in its unselected
        // state.
        if (arrangement >= 0) Arrangement(arrangement)->click();
        PressPattern();
    }
    CBreech& Model() const { return ModelOf<CBreech>(); }
    // Follows the Display pointer anew at each call, so a test that presses again reads the
    // current surfaces by calling this again.
    const CRuleSurfs& Drawn() const { return *window->Display->Surfaces; }
};
} // namespace

TEST_F(BreechWindow, OpensOnThreePipesWithNoArrangementAndTheSettingsABreechAllows) {
    ASSERT_TRUE(Arrangement(0) && Arrangement(1));
    EXPECT_EQ(Arrangement(0)->text(), "Arrange Horizontally");
    EXPECT_EQ(Arrangement(1)->text(), "Arrange Vertically");
    EXPECT_EQ(Arrangement(0)->parentWidget(), window->fraControls2) << "beside the pattern button";
    EXPECT_FALSE(Arrangement(0)->isChecked());
    EXPECT_FALSE(Arrangement(1)->isChecked());
    EXPECT_EQ(window->Miscellaneous, 0);
    for (int type = 1; type <= 3; ++type) {
        // The picture is taken before the step, so breech-type1 shows the type the window opens
        // on.
        Shot(QStringLiteral("breech-type%1").arg(type));
        window->btnPoint_Click(0);
    }
}

TEST_F(BreechWindow, APatternNeedsAnArrangementAndAModelViewDoesNot) {
    Fill({{0, "100"}, {1, "200"}, {2, "120"}, {3, "120"}});
    PressPattern();
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, "A pattern must be selected");
    EXPECT_NE(boxes->Last().title, "User Error");
    // The refused press must leave no trace of a drawing: no ready model, no view in the list and
    // no ink.
    EXPECT_FALSE(window->ModelReady);
    EXPECT_EQ(window->ViewList->Count(), 0);
    EXPECT_EQ(Ink(), 0);
    // Two leading labels, six for the entries (diameter, length, number of pipes, two angles,
    // thickness) and a closing one make 9, even though the pattern was refused.
    EXPECT_EQ(window->LabelList->Count(), 9) << "the label list is rebuilt in full";

    // Emptied so that the zero count below speaks for the view press alone.
    boxes->Clear();
    window->btnView_Click(0);
    EXPECT_EQ(boxes->Count(), 0);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(Drawn().Count(), 3);

    Arrangement(0)->click();
    // Miscellaneous holds the choice plus one: 0 for none, 1 for horizontal, 2 for vertical.
    EXPECT_EQ(window->Miscellaneous, 1);
    PressPattern();
    EXPECT_EQ(boxes->Count(), 0);
    ASSERT_TRUE(window->ModelReady);
    ASSERT_EQ(Drawn().Count(), 3);
    for (int k = 2; k <= 3; ++k)
        EXPECT_GT(Drawn().Item(k)->List1->Item(1)->x, Drawn().Item(k - 1)->List1->Item(1)->x) << "in a row";

    Arrangement(1)->click();
    EXPECT_EQ(window->Miscellaneous, 2);
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    // List2 is the open end, so a column is told by the height of each pattern's open end, where a
    // row is told by the x of its cut edge.
    for (int k = 2; k <= 3; ++k)
        EXPECT_GT(Drawn().Item(k)->List2->Item(1)->y, Drawn().Item(k - 1)->List2->Item(1)->y) << "in a column";
}

TEST_F(BreechWindow, EntriesOutOfRangeAreRefusedOnTheirBox) {
    // These three texts end where a limit belongs, so the cases append the number; messages 10 and
    // 17 are used whole.
    const QString less = Messages::MessageText(5), greater = Messages::MessageText(8);
    const QString atLeast = Messages::MessageText(12);
    // Type counts from 0 and focus is the box that must be blamed. Each angle must leave room for
    // the rest: after 120 the next must stay below 360 - 120 = 240, and 240 itself is refused
    // because the closing angle would be 0. The length must reach radius / tan(half the smallest
    // angle), closing angle included: for 60, 70, 80, 65 and 85 that is 50 / tan 30 = 86.60, shown
    // as 86.7.
    struct Case {
        int type;
        BoxTexts texts;
        double thickness;
        int16_t side;
        int focus;
        QString message;
    } cases[] = {
        // No size at all: the diameter before the thickness.
        {0, {{0, "0"}, {1, "200"}, {2, "120"}, {3, "120"}}, 0, 0, 0, Messages::MessageText(10)},
        {0, {{0, "0"}, {1, "200"}, {2, "120"}, {3, "120"}}, 2, 0, 0, Messages::MessageText(17)},
        {0, {{0, "2"}, {1, "200"}, {2, "120"}, {3, "120"}}, 3, 2, 0, Messages::MessageText(17)},
        {0, {{0, "100"}, {1, "0"}, {2, "120"}, {3, "120"}}, 0, 0, 1, greater + "0"},
        {0, {{0, "100"}, {1, "200"}, {2, "0"}, {3, "120"}}, 0, 0, 2, greater + "0"},
        {0, {{0, "100"}, {1, "200"}, {2, "360"}, {3, "120"}}, 0, 0, 2, less + "360"},
        {0, {{0, "100"}, {1, "200"}, {2, "120"}, {3, "-5"}}, 0, 0, 3, greater + "0"},
        {0, {{0, "100"}, {1, "200"}, {2, "120"}, {3, "240"}}, 0, 0, 3, less + "240"},
        {0, {{0, "100"}, {1, "200"}, {2, "120"}, {3, "250"}}, 0, 0, 3, less + "240"},
        {0, {{0, "100"}, {1, "200"}, {2, "200"}, {3, "160"}}, 0, 0, 3, less + "160"},
        {1, {{4, "100"}, {5, "200"}, {6, "90"}, {7, "90"}, {8, "180"}}, 0, 0, 8, less + "180"},
        {1, {{4, "100"}, {5, "200"}, {6, "90"}, {7, "270"}, {8, "10"}}, 0, 0, 7, less + "270"},
        {2, {{9, "100"}, {10, "900"}, {11, "60"}, {12, "70"}, {13, "80"}, {14, "150"}}, 0, 0, 14, less + "150"},
        {2, {{9, "100"}, {10, "900"}, {11, "60"}, {12, "70"}, {13, "230"}, {14, "10"}}, 0, 0, 13, less + "230"},
        // The length bound: 50 / tan 60 degrees, about 28.8675.
        {0, {{0, "100"}, {1, "28"}, {2, "120"}, {3, "120"}}, 0, 0, 1, atLeast + "28.9"},
        {1, {{4, "100"}, {5, "49.9"}, {6, "90"}, {7, "90"}, {8, "90"}}, 0, 0, 5, atLeast + "50"},
        // The closing angle of 10 degrees sets it, not the 200: 571.50..., shown rounded up.
        {0, {{0, "100"}, {1, "571"}, {2, "200"}, {3, "150"}}, 0, 0, 1, atLeast + "571.6"},
        {2, {{9, "100"}, {10, "80"}, {11, "60"}, {12, "70"}, {13, "80"}, {14, "65"}}, 0, 0, 10, atLeast + "86.7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type + 1 << ", box " << c.focus << ": " << c.message.toStdString());
        Enter(c.type, c.texts, c.thickness, c.side);
        EXPECT_TRUE(Refused(c.message, c.focus));
    }
}

// At and just above each bound, and with an angle beyond a half turn, every pattern's cut edge
// stays at or above its open end.
TEST_F(BreechWindow, AcceptedEntriesKeepEveryCutAtOrAboveTheOpenEnd) {
    // The closing angle counts here as well: 200 and 150 leave 10, so the bound is 50 / tan 5 =
    // 571.50 and a length of 572 just passes.
    struct Case {
        int type;
        BoxTexts texts;
    } cases[] = {
        {0, {{0, "100"}, {1, "29"}, {2, "120"}, {3, "120"}}},
        {0, {{0, "100"}, {1, "28.87"}, {2, "120"}, {3, "120"}}},
        {0, {{0, "100"}, {1, "572"}, {2, "200"}, {3, "150"}}},
        {0, {{0, "100"}, {1, "200"}, {2, "100"}, {3, "200"}}},
        {1, {{4, "100"}, {5, "50.000001"}, {6, "90"}, {7, "90"}, {8, "90"}}},
        // Four right angles: with the program's pi the bound is 50.000000000000085, which 50 meets.
        {1, {{4, "100"}, {5, "50"}, {6, "90"}, {7, "90"}, {8, "90"}}},
        {1, {{4, "60"}, {5, "300"}, {6, "200"}, {7, "50"}, {8, "60"}}},
        {2, {{9, "100"}, {10, "86.61"}, {11, "60"}, {12, "70"}, {13, "80"}, {14, "65"}}},
        {2, {{9, "40"}, {10, "400"}, {11, "200"}, {12, "30"}, {13, "40"}, {14, "50"}}},
    };
    for (const Case& c : cases) {
        // Both layouts are tried because each moves the patterns, while the height of a cut above
        // its own open end must not depend on the place.
        for (int arrangement : {0, 1}) {
            // The second entry of each case is the length box, whatever the type's first box
            // number.
            SCOPED_TRACE(testing::Message() << "type " << c.type + 1 << " length " << c.texts[1].second.toStdString()
                                            << " arrangement " << arrangement);
            Enter(c.type, c.texts, 0, 0, arrangement);
            ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
            ASSERT_EQ(Drawn().Count(), c.type + 3);
            // List1 is the cut edge and List2 the open end, paired point by point. The small
            // negative tolerance lets a cut that just touches the open end pass despite rounding.
            for (const auto& s : Drawn())
                for (int i = 1; i <= s->List1->Count(); ++i)
                    EXPECT_GE(s->List1->Item(i)->y - s->List2->Item(i)->y, -1e-9) << "generator " << i;
        }
    }
}

TEST_F(BreechWindow, TheMaterialSideMovesTheRadiusToTheMeanLine) {
    // Half the thickness is added for side 1, taken off for side 2 and ignored for side 0:
    // diameter 10 with thickness 2 gives 5, 6 and 4.
    const std::pair<int16_t, double> sides[] = {{0, 5}, {1, 6}, {2, 4}};
    for (const auto& [side, radius] : sides) {
        SCOPED_TRACE(side);
        Enter(0, {{0, "10"}, {1, "100"}, {2, "120"}, {3, "120"}}, 2, side);
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        EXPECT_DOUBLE_EQ(Model().BaseRad, radius);
        EXPECT_EQ(Model().Thickness, 2);
    }
}

TEST_F(BreechWindow, TheLabelKeepsTheTypedTextsAndNamesThePatternKind) {
    Reopen();
    StepTo(2);
    window->PatternSettings->HalfPattern = true;
    Fill({{9, "100.0"}, {10, "200"}, {11, "60.0"}, {12, "70"}, {13, "80"}, {14, "65"}});
    Arrangement(0)->click();
    PressPattern();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    const QStringList expected = {"Pipe diameter = 100.0", "Pipe length = 200", "Number of pipes = 5", "Angle 1 = 60.0",
                                  "Angle 2 = 70", "Angle 3 = 80", "Angle 4 = 65", "Thickness = 0"};
    // Two labels come before the expected ones and one after, so the entries fill places 3 to 10
    // and the pattern kind stands at 11.
    ASSERT_EQ(window->LabelList->Count(), 2 + expected.size() + 1);
    for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(Label(3 + i), expected[i]);
    EXPECT_TRUE(Label(11).startsWith("Breech  Half pattern  "));
    const int segs = window->PatternSettings->segs;
    // Integer division makes this segs + 2: with 12 segs, 27 / 2 is 13 and one more gives 14.
    for (const auto& s : Drawn()) EXPECT_EQ(s->List1->Count(), (2 * segs + 3) / 2 + 1) << "half of every pipe";
    // 360 - 60 - 70 - 80 - 65 leaves 85 degrees, held in radians.
    EXPECT_NEAR(Model().PipeAngle5, MathModule::DegToRad(85), 1e-12) << "the model closes the turn";
}

TEST_F(BreechWindow, FivePipesInARowAndTheirModel) {
    Enter(2, {{9, "80"}, {10, "200"}, {11, "60"}, {12, "70"}, {13, "80"}, {14, "65"}});
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    ASSERT_EQ(Drawn().Count(), 5);
    // Compares the first cut point of each pattern with the last of its left neighbour, so a gap
    // and an overlap both fail.
    for (int k = 2; k <= 5; ++k)
        EXPECT_NEAR(Drawn().Item(k)->List1->Item(1)->x, Drawn().Item(k - 1)->List1->Item(Drawn().Item(k - 1)->List1->Count())->x,
                    1e-9) << "with no kerf each starts where the one before ends";
    EXPECT_TRUE(DrawsItsSurfaces());
    Shot("breech-five-row");
    window->btnView_Click(0);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_GT(Ink(), 50);
    Shot("breech-five-model");
}
