// The elbow window offscreen: its design, what each type hands the model, its label lines and
// the limits of its checks.
#include <QLabel>
#include <QPlainTextEdit>

#include "display/CObjectDisplay.h"
#include "geometry/LapBits.h"
#include "shapes/elbows/Elbows.h"
#include "shapes/elbows/model/CElbow.h"
#include "tests/support/Measure.h"
#include "tests/support/ShapeWindowKit.h"

namespace {

using testsupport::Pi;

// Drives the elbow window offscreen as a user would: numbered boxes are filled, the pattern button
// is pressed, and the results are read back from the model, the label lines, the message boxes and
// the surfaces handed to the display. The three elbow types are numbered from 0 in the case tables
// and from 1 in the traces and screenshot names. Settings such as kerf and thickness are put into
// PatternSettings before the button press, because the model is expected to hold them afterwards.
// Tests stop at ModelReady before they look into surfaces or model values.
class ElbowWindow : public testsupport::ShapeWindowTest<frmElbow> {
protected:
    CElbow& Model() const { return ModelOf<CElbow>(); }
};

} // namespace

TEST_F(ElbowWindow, TheDesignOffersTheJoinAngleTheSeamLapKerfAndTemplate) {
    // Box numbers run on across the three type panels: 0 to 3 belong to the first type, 4 to 6 to
    // the second, 7 to 9 to the third. The case tables below key their texts by these numbers, so
    // moving a box breaks them too.
    for (int k : {0, 1, 2, 3}) EXPECT_EQ(Box(k)->parentWidget(), window->Picture1[0]) << k;
    for (int k : {4, 5, 6}) EXPECT_EQ(Box(k)->parentWidget(), window->Picture1[1]) << k;
    for (int k : {7, 8, 9}) EXPECT_EQ(Box(k)->parentWidget(), window->Picture1[2]) << k;
    // The second type has no angle box, so its angle can only appear as a label; the label is
    // found by its text, wherever it sits in the panel.
    const auto captions = window->Picture1[1]->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(captions.begin(), captions.end(), [](QLabel* l) { return l->text() == "90"; }))
        << "type 2 shows its fixed angle";

    // The note beside the pattern button, locked and borderless.
    ASSERT_NE(window->Text1, nullptr);
    EXPECT_EQ(window->Text1->parentWidget(), window->fraControls2);
    EXPECT_TRUE(window->Text1->isReadOnly());
    EXPECT_EQ(window->Text1->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(window->fraControls2->rect().contains(window->Text1->geometry())) << "the frame holds the whole note";
    EXPECT_EQ(window->Text1->toPlainText(),
              "Note: Both pieces of this \nshape are developed as \nthey are cut from a single cylinder.");
    // The design holds carriage returns and a closing line end, while the widget gives back bare
    // newlines and no closing one, hence two different expected strings for one note.
    EXPECT_EQ(frmElbow::Design.note,
              "Note: Both pieces of this \r\nshape are developed as \r\nthey are cut from a single cylinder.\r\n");

    // One empty overflow panel that nothing shows.
    ASSERT_EQ(window->pboxMore.size(), 1u);
    EXPECT_FALSE(window->pboxMore[0]->isVisible());
    // Asked relative to the parent, a button counts as hidden only through its own state; plain
    // isVisible would also be false whenever an enclosing panel is hidden.
    for (auto* more : window->btnMore) EXPECT_FALSE(more->isVisibleTo(more->parentWidget()));
    Shot("ElbowWindowType1");
    // The type number only names the screenshot. Each click is taken to bring the next type
    // forward, and nothing here checks that it did.
    for (int type : {2, 3}) {
        window->btnPoint_Click(0);
        Shot(QString("ElbowWindowType%1").arg(type));
    }
}

// Each type's values in the model, its label lines, and two patterns drawn.
TEST_F(ElbowWindow, EachTypeSetsTheModelAndWritesItsLabel) {
    // The typed angle lies between the two pipes, and the third type stores the turn instead: 60
    // becomes -(180 - 60) = -120 degrees. Its lengths are the tangent lengths, radius times tan of
    // half the typed angle: 200 * tan 30 = 115.47, and at 90 degrees 200 itself. The first type
    // stores the typed angle negated, the second a fixed positive quarter turn.
    struct Case {
        int type;
        BoxTexts texts;
        double bend, length1, length2, bendRadius;
        QStringList lines;
    } cases[] = {
        {0, {{0, "100"}, {1, "200"}, {2, "250"}, {3, "120"}}, -120 * Pi / 180, 200, 250, 0,
         {"Pipe diameter = 100", "Length 1 = 200", "Length 2 = 250", "Angle = 120"}},
        {1, {{3, "33"}, {4, "100"}, {5, "150"}, {6, "175.50"}}, 1.570796326794895, 150, 175.5, 0,
         {"Pipe diameter = 100", "Length 1 = 150", "Length 2 = 175.50", "Angle = 90"}},
        {2, {{7, "100"}, {8, "200"}, {9, "90"}}, -Pi / 2, 200, 200, 200,
         {"Pipe diameter = 100", "Bend radius = 200", "Angle = 90"}},
        {2, {{7, "100"}, {8, "200"}, {9, "60"}}, -(Pi - 60 * Pi / 180), 200 * std::tan(Pi / 6),
         200 * std::tan(Pi / 6), 200, {"Pipe diameter = 100", "Bend radius = 200", "Angle = 60"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type + 1));
        // The second type's case also fills box 3, the first type's angle, with 33; the expected
        // 90 degrees shows that a box of another type has no effect.
        Build(c.type, c.texts);
        window->PatternSettings->KerfSpacing = 3;
        window->PatternSettings->Thickness = 2;
        window->PatternSettings->TemplateType = 1;
        PressPattern();
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        EXPECT_EQ(boxes->Count(), 0);
        const CElbow& m = Model();
        EXPECT_EQ(m.Dtype, c.type);
        // Half the typed diameter of 100, unchanged although the thickness is 2.
        EXPECT_DOUBLE_EQ(m.BaseRad, 50);
        EXPECT_NEAR(m.BendAngle, c.bend, 1e-12);
        EXPECT_NEAR(m.Length1, c.length1, 1e-9);
        EXPECT_NEAR(m.Length2, c.length2, 1e-9);
        EXPECT_EQ(m.BendRadius, c.bendRadius);
        EXPECT_EQ(m.KerfSpacing, 3);
        EXPECT_EQ(m.TemplateType, 1);
        EXPECT_EQ(m.Thickness, 2);
        // Two blank lines come first, then the case's own lines, then the thickness: 2 + 4 + 1 = 7
        // for the first case.
        QStringList expected = QStringList{"", ""} + c.lines;
        expected << "Thickness = 2";
        const QStringList lines = Labels();
        // One more than expected, for the closing pattern line, which is compared by its start
        // only. Asserting the count also keeps the indexing below in range.
        ASSERT_EQ(lines.size(), expected.size() + 1);
        for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]);
        EXPECT_TRUE(lines.last().startsWith("Elbow  Full pattern  ")) << lines.last().toStdString();
        ASSERT_TRUE(window->Display->Surfaces);
        EXPECT_EQ(window->Display->Surfaces->Count(), 2) << "both patterns are drawn";
        EXPECT_TRUE(DrawsItsSurfaces());
    }
}

TEST_F(ElbowWindow, LimitFailuresShowTheirUserError) {
    struct Case {
        const char* what;
        int type;
        BoxTexts texts;
        // The box that the refusal must point to, by the same numbering as the texts.
        int focus;
        QString message;
        // Thickness and side are left at 0 unless the row tests the wall. A diameter of 3 against
        // a thickness of 4 is refused, for example.
        double thickness = 0;
        int16_t side = 0;
    } cases[] = {
        {"length below R at 90", 0, {{0, "100"}, {1, "49.9"}, {2, "60"}, {3, "90"}}, 1, Msg(12) + "50"},
        {"second length below R at 90", 0, {{0, "100"}, {1, "60"}, {2, "49.9"}, {3, "90"}}, 2, Msg(12) + "50"},
        {"angle 180", 0, {{0, "100"}, {1, "200"}, {2, "200"}, {3, "180"}}, 3, Msg(5) + "180"},
        {"angle 0", 0, {{0, "100"}, {1, "200"}, {2, "200"}, {3, "0"}}, 3, Msg(8) + "0"},
        // 86.6025..., shown rounded up so that the value shown passes.
        {"length below R / tan 30", 0, {{0, "100"}, {1, "86.6"}, {2, "200"}, {3, "60"}}, 1, Msg(12) + "86.7"},
        {"diameter 0", 0, {{0, "0"}, {1, "200"}, {2, "200"}, {3, "60"}}, 0, Msg(10)},
        {"diameter below the thickness", 0, {{0, "2"}, {1, "200"}, {2, "200"}, {3, "60"}}, 0, Msg(17), 4, 2},
        {"right angle: length below R", 1, {{4, "100"}, {5, "49.9"}, {6, "60"}}, 5, Msg(12) + "50"},
        {"right angle: second length below R", 1, {{4, "100"}, {5, "60"}, {6, "49.9"}}, 6, Msg(12) + "50"},
        {"right angle: diameter below the thickness", 1, {{4, "3"}, {5, "60"}, {6, "60"}}, 4, Msg(17), 4, 0},
        {"bend radius below R", 2, {{7, "100"}, {8, "49"}, {9, "60"}}, 8, Msg(12) + "50"},
        {"bend angle 180", 2, {{7, "100"}, {8, "200"}, {9, "180"}}, 9, Msg(5) + "180"},
        {"bend angle 0", 2, {{7, "100"}, {8, "200"}, {9, "0"}}, 9, Msg(8) + "0"},
        {"bend: diameter below the thickness", 2, {{7, "3"}, {8, "200"}, {9, "60"}}, 7, Msg(17), 4, 0},
        // A diameter of 0 is refused before the thickness check, even where an inside line
        // would lift R to half the thickness, and whatever the thickness.
        {"right angle: diameter 0 inside", 1, {{4, "0"}, {5, "60"}, {6, "60"}}, 4, Msg(10), 4, 1},
        {"right angle: diameter 0, no thickness", 1, {{4, "0"}, {5, "0"}, {6, "0"}}, 4, Msg(10)},
        {"right angle: negative diameter", 1, {{4, "-10"}, {5, "60"}, {6, "60"}}, 4, Msg(10)},
        {"bend: diameter 0 inside", 2, {{7, "0"}, {8, "200"}, {9, "60"}}, 7, Msg(10), 4, 1},
        {"bend: diameter 0, no thickness", 2, {{7, "0"}, {8, "0"}, {9, "60"}}, 7, Msg(10)},
    };
    for (const auto& c : cases) {
        BuildOn(c.thickness, c.side, c.type, c.texts);
        EXPECT_TRUE(Refused(c.message, c.focus)) << c.what;
    }
}

// Counterparts of the refusals above, sitting on a limit or just inside it. In the last row a
// diameter of 8 measured outside a wall of 4 leaves 8 - 4 = 4 at mid-wall, exactly the thickness.
TEST_F(ElbowWindow, TheEdgesOfTheLimitsPass) {
    struct Case {
        const char* what;
        int type;
        BoxTexts texts;
        double thickness = 0;
        int16_t side = 0;
    } cases[] = {
        {"right angle: lengths of exactly R", 1, {{4, "100"}, {5, "50"}, {6, "50"}}},
        // R / tan 45 degrees with the program's pi is a hair above R: R itself meets it.
        {"any angle: lengths of exactly R at 90", 0, {{0, "100"}, {1, "50"}, {2, "50"}, {3, "90"}}},
        {"any angle: lengths just above R / tan 30", 0, {{0, "100"}, {1, "86.61"}, {2, "86.61"}, {3, "60"}}},
        {"bend radius of exactly R", 2, {{7, "100"}, {8, "50"}, {9, "179.9"}}},
        {"diameter of exactly the thickness, outside", 0, {{0, "8"}, {1, "200"}, {2, "200"}, {3, "60"}}, 4, 2},
    };
    for (const auto& c : cases) {
        BuildOn(c.thickness, c.side, c.type, c.texts);
        EXPECT_TRUE(window->ModelReady) << c.what << ": " << LastMessage().toStdString();
        // A ready model is not enough: a passing value must not raise a message either.
        EXPECT_EQ(boxes->Count(), 0) << c.what;
    }
}

// The patterns the window hands the display: nested one kerf apart, each 2 pi R wide.
TEST_F(ElbowWindow, ThePatternViewShowsBothPatternsNested) {
    window->PatternSettings->KerfSpacing = 10;
    window->PatternSettings->JoinAngle = 30;
    Fill({{0, "200"}, {1, "300"}, {2, "400"}, {3, "120"}});
    PressPattern();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    // A reference to the display's own member, so it follows the display if the surfaces are
    // replaced later; p1 and p2 below are separate pointers.
    const auto& list = window->Display->Surfaces;
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 2);
    // Items count from 1. The facing mitre curves are List1 of the first pattern and List2 of the
    // second, which lies above it.
    const CRuleSurfPtr p1 = list->Item(1), p2 = list->Item(2);
    ASSERT_EQ(p1->List1->Count(), p2->List2->Count());
    for (int i = 1; i <= p1->List1->Count(); ++i) {
        EXPECT_NEAR(p2->List2->Item(i)->y - p1->List1->Item(i)->y, 10, 1e-9) << "the mitre curves one kerf apart";
        EXPECT_NEAR(p2->List2->Item(i)->x, p1->List1->Item(i)->x, 1e-9);
    }
    // The diameter of 200 gives R = 100, so the last point lies a full girth, about 628.32, from x
    // = 0.
    EXPECT_NEAR(p1->List1->Item(p1->List1->Count())->x, 2 * Pi * 100, 1e-9);
    Shot("ElbowPatterns");

    window->btnView_Click(0);
    ASSERT_TRUE(window->ModelReady);
    ASSERT_EQ(window->Display->Surfaces->Count(), 2) << "both pieces in the model view";
    Shot("ElbowModel");

    // Half patterns with the seam lap still nest.
    window->PatternSettings->HalfPattern = true;
    window->PatternSettings->JoinType = LapBits::Seam;
    window->PatternSettings->LapSize = 20;
    PressPattern();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    // Points across half a girth: one more than the segments, so 12 segments would give 13, and
    // the lap adds a fourteenth.
    const int n = window->PatternSettings->segs + 1;
    const auto& half = window->Display->Surfaces;
    ASSERT_EQ(half->Count(), 2);
    for (int k = 1; k <= 2; ++k) ASSERT_EQ(half->Item(k)->List1->Count(), n + 1) << "half a girth and the lap";
    // Stops before the lap's extra point, so only the mitre curves themselves are held to the kerf
    // of 10 set at the start.
    for (int i = 1; i <= n; ++i)
        EXPECT_NEAR(half->Item(2)->List2->Item(i)->y - half->Item(1)->List1->Item(i)->y, 10, 1e-9);
    Shot("ElbowHalfPatternsWithSeamLap");
}
