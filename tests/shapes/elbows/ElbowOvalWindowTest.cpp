// The oval elbow window offscreen: its design, what each type hands the model, its label
// lines, the section on each material side and the limits of its checks.
#include <QLabel>
#include <QPlainTextEdit>

#include "display/CObjectDisplay.h"
#include "geometry/LapBits.h"
#include "shapes/elbows/Elbows.h"
#include "shapes/elbows/model/CElbowOval.h"
#include "tests/support/Measure.h"
#include "tests/support/ShapeWindowKit.h"

namespace {

using testsupport::Pi;

// Drives the oval elbow window by box number and reads the outcome from the message boxes, the
// model, the label and the display. The first type uses boxes 0, 10, 1, 2 and 3 (diameter, base
// length, two lengths, angle), the second 4, 11, 5 and 6 with its angle fixed, the third 7, 12, 8
// and 9 (diameter, base length, bend radius, angle). A build needs its settings and texts in place
// before the pattern is pressed, and the model is read after ModelReady has been checked.
class OvalElbowWindow : public testsupport::ShapeWindowTest<frmElbowOval> {
protected:
    CElbowOval& Model() const { return ModelOf<CElbowOval>(); }
};

} // namespace

TEST_F(OvalElbowWindow, TheDesignOffersTheSeamLapAndKerfAndForcesTheFullPattern) {
    // The legs and the angle on the type panels, the section on their More panels.
    const std::vector<std::vector<int>> main{{1, 2, 3}, {5, 6}, {8, 9}}, more{{0, 10}, {4, 11}, {7, 12}};
    // Stops the test here if a panel is lacking, since the loop below indexes all three.
    ASSERT_EQ(window->pboxMore.size(), 3u);
    for (size_t t = 0; t < 3; ++t) {
        for (int k : main[t]) EXPECT_EQ(Box(k)->parentWidget(), window->Picture1[t]) << k;
        for (int k : more[t]) EXPECT_EQ(Box(k)->parentWidget(), window->pboxMore[t]) << k;
        EXPECT_TRUE(window->btnMore[t]->isVisibleTo(window->Picture1[t])) << t;
    }
    // The second type has no angle box, so its angle can be seen only as a caption; the search
    // goes by text because the label has no number here.
    const auto captions = window->Picture1[1]->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(captions.begin(), captions.end(), [](QLabel* l) { return l->text() == "90"; }))
        << "type 2 shows its fixed angle";

    ASSERT_NE(window->Text1, nullptr);
    EXPECT_EQ(window->Text1->parentWidget(), window->fraControls2);
    EXPECT_TRUE(window->Text1->isReadOnly());
    // A widget's geometry is given in its parent's coordinates and rect() in the frame's own, so
    // the two compare properly because the note's parent is this frame, as checked above.
    EXPECT_TRUE(window->fraControls2->rect().contains(window->Text1->geometry())) << "the frame holds the whole note";
    // simplified() folds line breaks and outer spaces, so this compares the wording alone; the raw
    // line end of the note is checked separately below.
    EXPECT_EQ(window->Text1->toPlainText().simplified(),
              "Note: Both pieces of this shape are developed as they are cut from a single flattened cylinder.");
    EXPECT_TRUE(frmElbowOval::Design.note.endsWith("\r\n"));

    Shot("OvalElbowWindowType1");
    window->btnMore_Click(0);
    Shot("OvalElbowWindowSection");
    window->btnBack_Click(0);
    // The window still stands on its first type here, so the first click leads to type 2 and the
    // second to type 3, which keeps the picture names in step.
    for (int type : {2, 3}) {
        window->btnPoint_Click(0);
        Shot(QString("OvalElbowWindowType%1").arg(type));
    }
}

// A new window's first build stops at the base diameter, bringing the section into view.
TEST_F(OvalElbowWindow, ANewWindowAsksForTheBaseDiameterOnItsMorePanel) {
    // Nothing has been typed, so several boxes lack a value; the refusal must name box 0, which
    // lies on the More panel, and that panel must come forward.
    PressPattern();
    EXPECT_TRUE(Refused(Msg(10), 0));
    EXPECT_TRUE(MoreShown(0));
}

// Each type's values in the model, its label lines and both patterns drawn; the flats are the
// typed length less the typed width on every material side.
TEST_F(OvalElbowWindow, EachTypeSetsTheModelAndWritesItsLabel) {
    // The expected radius is half the diameter, moved by half the thickness of 4: side 0 keeps 50,
    // side 1 gives 50 + 2 = 52 and side 2 gives 50 - 2 = 48. The flats ignore the side: 300 - 100
    // = 200 on side 1. For the bend type the model's angle is 180 degrees less the typed one, so
    // 60 becomes 120, and both lengths are the bend radius times the tangent of half the typed
    // angle: 200 * tan 30 = 115.47.
    struct Case {
        int type;
        BoxTexts texts;
        int16_t side;
        double R, flats, bend, length1, length2, bendRadius;
        QStringList lines;
    } cases[] = {
        {0, {{0, "100"}, {10, "250"}, {1, "200"}, {2, "250"}, {3, "120"}}, 0, 50, 150, 120 * Pi / 180, 200, 250, 0,
         {"Base diameter = 100", "Base length = 250", "Length 1 = 200", "Length 2 = 250", "Angle = 120"}},
        {1, {{3, "33"}, {4, "100"}, {11, "300"}, {5, "150"}, {6, "175.50"}}, 1, 52, 200, 1.570796326794895, 150, 175.5, 0,
         {"Base diameter = 100", "Base length = 300", "Length 1 = 150", "Length 2 = 175.50", "Angle = 90"}},
        {2, {{7, "100"}, {12, "100"}, {8, "200"}, {9, "90"}}, 2, 48, 0, Pi / 2, 200, 200, 200,
         {"Base diameter = 100", "Base length = 100", "Bend radius = 200", "Angle = 90"}},
        {2, {{7, "100"}, {12, "180"}, {8, "200"}, {9, "60"}}, 0, 50, 80, Pi - 60 * Pi / 180, 200 * std::tan(Pi / 6),
         200 * std::tan(Pi / 6), 200, {"Base diameter = 100", "Base length = 180", "Bend radius = 200", "Angle = 60"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type + 1));
        // Starts afresh so that texts, settings and messages of the previous case cannot affect
        // this one; the settings therefore have to follow this call.
        Reopen();
        window->PatternSettings->KerfSpacing = 3;
        window->PatternSettings->Thickness = 4;
        window->PatternSettings->InOutMean = c.side;
        StepTo(c.type);
        Fill(c.texts);
        PressPattern();
        // Ends the test on a refusal, because the model's values are read next.
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        EXPECT_EQ(boxes->Count(), 0);
        const CElbowOval& m = Model();
        EXPECT_EQ(m.Dtype, c.type);
        EXPECT_DOUBLE_EQ(m.BaseRad, c.R);
        EXPECT_NEAR(m.OvalCenterDistance, c.flats, 1e-12);
        EXPECT_NEAR(m.BendAngle, c.bend, 1e-12);
        EXPECT_NEAR(m.Length1, c.length1, 1e-9);
        EXPECT_NEAR(m.Length2, c.length2, 1e-9);
        EXPECT_EQ(m.BendRadius, c.bendRadius);
        EXPECT_EQ(m.KerfSpacing, 3);
        // The label opens with two empty lines, and the values stand as typed: 175.50 keeps its
        // last zero there although the model holds 175.5.
        QStringList expected = QStringList{"", ""} + c.lines;
        expected << "Thickness = 4";
        const QStringList lines = Labels();
        // The one line beyond the expected ones is the closing line, of which just the beginning
        // is compared. For the first type that makes 2 + 5 + 1 + 1 = 9 lines, for the bend type 8.
        ASSERT_EQ(lines.size(), expected.size() + 1);
        for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]);
        EXPECT_TRUE(lines.last().startsWith("Oval Elbow  Full pattern  ")) << lines.last().toStdString();
        ASSERT_TRUE(window->Display->Surfaces);
        EXPECT_EQ(window->Display->Surfaces->Count(), 2) << "both patterns are drawn";
        EXPECT_GT(Ink(), 50);
    }
}

TEST_F(OvalElbowWindow, LimitFailuresShowTheirUserError) {
    // The focus is the box the refusal points to, and the message ends with the limit broken. A
    // leg must reach R over the tangent of half the angle: with R = 50 and 60 degrees that is
    // 86.603, so 86.6 is refused and the limit is shown rounded up as 86.7. At 90 degrees the
    // tangent is 1 and the limit is R itself. Angles of 0 and 180 are both outside the range.
    struct Case {
        const char* what;
        int type;
        BoxTexts texts;
        int focus;
        QString message;
        bool more = false;  // the section's panel is in view afterwards
    } cases[] = {
        {"diameter 0", 0, {{10, "300"}, {1, "200"}, {2, "200"}, {3, "60"}}, 0, Msg(10), true},
        {"length below the diameter", 0, {{0, "100"}, {10, "99.9"}, {1, "200"}, {2, "200"}, {3, "60"}}, 10, Msg(12) + "100", true},
        {"angle 0", 0, {{0, "100"}, {10, "200"}, {1, "200"}, {2, "200"}, {3, "0"}}, 3, Msg(8) + "0"},
        {"angle 180", 0, {{0, "100"}, {10, "200"}, {1, "200"}, {2, "200"}, {3, "180"}}, 3, Msg(5) + "180"},
        {"length below R at 90", 0, {{0, "100"}, {10, "200"}, {1, "49.5"}, {2, "60"}, {3, "90"}}, 1, Msg(12) + "50"},
        {"length below R / tan 30", 0, {{0, "100"}, {10, "200"}, {1, "86.6"}, {2, "200"}, {3, "60"}}, 1, Msg(12) + "86.7"},
        {"second length below R / tan 30", 0, {{0, "100"}, {10, "200"}, {1, "200"}, {2, "86"}, {3, "60"}}, 2, Msg(12) + "86.7"},
        {"right angle: diameter 0", 1, {{11, "300"}, {5, "60"}, {6, "60"}}, 4, Msg(10), true},
        {"right angle: length below the diameter", 1, {{4, "100"}, {11, "50"}, {5, "60"}, {6, "60"}}, 11, Msg(12) + "100", true},
        {"right angle: length below R", 1, {{4, "100"}, {11, "100"}, {5, "49.9"}, {6, "60"}}, 5, Msg(12) + "50"},
        {"right angle: second length below R", 1, {{4, "100"}, {11, "100"}, {5, "60"}, {6, "49.9"}}, 6, Msg(12) + "50"},
        {"bend: diameter 0", 2, {{12, "300"}, {8, "200"}, {9, "60"}}, 7, Msg(10), true},
        {"bend: length below the diameter", 2, {{7, "100"}, {12, "0"}, {8, "200"}, {9, "60"}}, 12, Msg(12) + "100", true},
        {"bend: angle 180", 2, {{7, "100"}, {12, "200"}, {8, "200"}, {9, "180"}}, 9, Msg(5) + "180"},
        {"bend: angle 0", 2, {{7, "100"}, {12, "200"}, {8, "200"}, {9, "0"}}, 9, Msg(8) + "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.type, c.texts);
        EXPECT_TRUE(Refused(c.message, c.focus));
        // Compared both ways: a fault in the diameter or base length must bring the section panel
        // forward, and a fault in a leg or angle must not.
        EXPECT_EQ(MoreShown(c.type), c.more);
    }
}

// The checks that leave the panels as they are: the thickness and the bend radius.
TEST_F(OvalElbowWindow, TheThicknessAndBendRadiusChecksLeaveThePanels) {
    // With a thickness of 4 the limit for the diameter is 4 on side 0 and 8 on side 2, so 3.9 and
    // 7.9 lie just below.
    for (int side : {0, 2}) {
        SCOPED_TRACE(side);
        Reopen();
        window->PatternSettings->Thickness = 4;
        window->PatternSettings->InOutMean = int16_t(side);
        // Below the thickness on the mean line, below twice the thickness outside.
        Fill({{0, side ? "7.9" : "3.9"}, {10, "300"}, {1, "200"}, {2, "200"}, {3, "60"}});
        PressPattern();
        ASSERT_EQ(boxes->Count(), 1);
        EXPECT_EQ(LastMessage(), Msg(17));
        EXPECT_FALSE(MoreShown(0)) << "the section stays hidden";
        EXPECT_FALSE(window->ModelReady);
    }
    // On the inside the radius only grows: no thickness refuses it.
    Reopen();
    window->PatternSettings->Thickness = 4;
    window->PatternSettings->InOutMean = 1;
    // A radius of 0.05 grows by half the thickness to 2.05, so even a diameter far below the
    // thickness builds.
    Fill({{0, "0.1"}, {10, "300"}, {1, "200"}, {2, "200"}, {3, "60"}});
    PressPattern();
    EXPECT_TRUE(window->ModelReady) << LastMessage().toStdString();

    Reopen();
    StepTo(2);
    Fill({{7, "100"}, {12, "200"}, {8, "49.9"}, {9, "60"}});
    // Opens the section panel first, so that the refusal of a box on the main panel can be seen to
    // leave it open. The bend radius of 49.9 is just below R = 50.
    window->btnMore_Click(2);
    PressPattern();
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(LastMessage(), Msg(12) + "50");
    EXPECT_TRUE(MoreShown(2)) << "the section stays in view";
}

TEST_F(OvalElbowWindow, TheEdgesOfTheLimitsPass) {
    // The counterparts of the refused cases: a base length equal to the diameter leaves flats of
    // 0, 86.61 is just above 86.603, and a length or bend radius equal to R is accepted.
    struct Case {
        const char* what;
        int type;
        BoxTexts texts;
    } cases[] = {
        {"any angle: a round section", 0, {{0, "100"}, {10, "100"}, {1, "200"}, {2, "200"}, {3, "60"}}},
        {"any angle: lengths just above R / tan 30", 0, {{0, "100"}, {10, "200"}, {1, "86.61"}, {2, "86.61"}, {3, "60"}}},
        {"right angle: a round section, lengths of exactly R", 1, {{4, "100"}, {11, "100"}, {5, "50"}, {6, "50"}}},
        {"bend radius of exactly R", 2, {{7, "100"}, {12, "250"}, {8, "50"}, {9, "179.9"}}},
    };
    for (const auto& c : cases) {
        Build(c.type, c.texts);
        EXPECT_TRUE(window->ModelReady) << c.what << ": " << LastMessage().toStdString();
        EXPECT_EQ(boxes->Count(), 0) << c.what;
    }
    // Reads the model left by the last case, so the bend case must stay last in the table. Its
    // 179.9 degrees give 50 * tan 89.95, about 57296, which shows how steeply the length grows
    // towards 180.
    EXPECT_DOUBLE_EQ(Model().BendRadius, 50);
    EXPECT_NEAR(Model().Length1, 50 * std::tan(179.9 * Pi / 360), 1e-9);
}

// The patterns the window hands the display: nested one kerf apart, each 2 pi R + 2 d wide;
// the model view shows both pieces.
TEST_F(OvalElbowWindow, ThePatternViewShowsBothPatternsNested) {
    // These sizes give R = 100 and flats of 500 - 200 = 300, from which the width checked below
    // follows.
    window->PatternSettings->KerfSpacing = 10;
    Fill({{0, "200"}, {10, "500"}, {1, "300"}, {2, "400"}, {3, "120"}});
    PressPattern();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    const auto& list = window->Display->Surfaces;
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 2);
    // The display's lists count from 1, as do the point lists below.
    const CRuleSurfPtr p1 = list->Item(1), p2 = list->Item(2);
    // Both curves must have the same number of points, as the loop pairs them by index. The joint
    // curve is List1 in the first pattern and List2 in the second.
    ASSERT_EQ(p1->List1->Count(), p2->List2->Count());
    for (int i = 1; i <= p1->List1->Count(); ++i) {
        EXPECT_NEAR(p2->List2->Item(i)->y - p1->List1->Item(i)->y, 10, 1e-9) << "the joint curves one kerf apart";
        EXPECT_NEAR(p2->List2->Item(i)->x, p1->List1->Item(i)->x, 1e-9);
    }
    // The last point lies at the full width, 628.32 + 600 = 1228.32, so x runs from 0 along the
    // pattern.
    EXPECT_NEAR(p1->List1->Item(p1->List1->Count())->x, 2 * Pi * 100 + 2 * 300, 1e-9);
    Shot("OvalElbowPatterns");

    // Switches the same window to the model view without typing anything again, so the entries
    // must survive the change of view.
    window->btnView_Click(0);
    ASSERT_TRUE(window->ModelReady);
    ASSERT_EQ(window->Display->Surfaces->Count(), 2) << "both pieces in the model view";
    Shot("OvalElbowModel");
    window->btnView_Click(4);
    Shot("OvalElbowModelSide");
}
