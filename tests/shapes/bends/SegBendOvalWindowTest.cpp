// The oval segmented bend window offscreen: its design, the pattern choice, what each type
// hands the model and writes on the label, the section on each material side, and its checks
// in their order with the limits that still make a bend.
#include <QLabel>
#include <QRadioButton>

#include "display/CObjectDisplay.h"
#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/bends/Bends.h"
#include "shapes/bends/model/CSegBendParallelOval.h"
#include "tests/support/ShapeWindowKit.h"

namespace {

using testsupport::BoxTexts;


class SegBendOvalWindow : public testsupport::ShapeWindowTest<frmSegBendOval> {
protected:
    CSegBendParallelOval& Model() { return ModelOf<CSegBendParallelOval>(); }
    QRadioButton* Option(int i) const { return window->findChild<QRadioButton*>(QString("optPatternSelect%1").arg(i)); }
    // A fresh window of the type, filled in, the pattern option clicked (none for -1), the
    // pattern or a model view pressed.
    void BuildWith(int type, const BoxTexts& texts, int option, int view = 9,
                   const std::function<void(CPatternSettings&)>& settings = {}) {
        Reopen();
        if (settings) settings(*window->PatternSettings);
        StepTo(type);
        Fill(texts);
        if (option >= 0) Option(option)->click();
        boxes->Clear();
        window->btnView_Click(view);
    }
    static BoxTexts Ninety(const char* segments, const char* length = "100") {
        return {{0, "40"}, {11, length}, {1, "100"}, {2, segments}, {3, "30"}, {4, "40"}};
    }
    static BoxTexts Angled(const char* angle, const char* segments, const char* length = "100") {
        return {{5, "40"}, {12, length}, {6, "100"}, {7, angle}, {8, "30"}, {9, "40"}, {10, segments}};
    }
};

} // namespace

TEST_F(SegBendOvalWindow, OpensOnTheRightAngleBendWithNoPatternChosen) {
    ASSERT_TRUE(Option(0) && Option(1));
    EXPECT_EQ(Option(0)->text(), "Full Pattern");
    EXPECT_EQ(Option(1)->text().simplified(), "First, Last, Single intermediate");
    EXPECT_FALSE(Option(0)->isChecked());
    EXPECT_FALSE(Option(1)->isChecked());
    EXPECT_EQ(Option(0)->parentWidget(), window->fraControls2) << "beside the pattern button";
    EXPECT_EQ(window->Miscellaneous, 0);
    ASSERT_EQ(window->pboxMore.size(), 2u);
    EXPECT_EQ(Box(11)->parentWidget(), window->pboxMore[0]);
    EXPECT_EQ(Box(12)->parentWidget(), window->pboxMore[1]);
    for (int k : {0, 1, 2, 3, 4}) EXPECT_EQ(Box(k)->parentWidget(), window->Picture1[0]) << k;
    for (int k : {5, 6, 7, 8, 9, 10}) EXPECT_EQ(Box(k)->parentWidget(), window->Picture1[1]) << k;
    for (int type : {0, 1}) {
        QStringList texts;
        for (auto* l : window->Picture1[size_t(type)]->findChildren<QLabel*>())
            if (!l->text().isEmpty()) texts << l->text();
        EXPECT_TRUE(texts.contains("R") && texts.contains("Segm'ts")) << type;
        EXPECT_EQ(texts.contains("90"), type == 0) << type;
    }
    Shot("SegBendOvalWindowType1");
    window->btnMore_Click(0);
    Shot("SegBendOvalWindowSection");
    window->btnBack_Click(0);
    window->btnPoint_Click(0);
    Shot("SegBendOvalWindowType2");
}

// A new window's first build stops at the base diameter, on the type panel where it stands.
TEST_F(SegBendOvalWindow, ANewWindowAsksForTheBaseDiameter) {
    Option(0)->click();
    PressPattern();
    EXPECT_TRUE(Refused(Msg(10), 0));
    EXPECT_TRUE(window->Picture1[0]->isVisible());
}

TEST_F(SegBendOvalWindow, APatternViewNeedsAPatternChoiceAndAModelViewDoesNot) {
    BuildWith(0, Ninety("4"), -1);
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, Msg(26));
    EXPECT_NE(boxes->Last().title, "User Error");
    EXPECT_EQ(boxes->Last().icon, platform::MsgIcon::None);
    EXPECT_FALSE(window->ModelReady);
    EXPECT_EQ(Ink(), 0);

    window->btnView_Click(0);
    EXPECT_EQ(boxes->Count(), 1) << LastMessage().toStdString();
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(Drawn(), 4) << "the model's four pieces";
    EXPECT_GT(Ink(), 50);

    Option(1)->click();
    EXPECT_EQ(window->Miscellaneous, 2);
    window->btnView_Click(9);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(Drawn(), 3);
    Option(0)->click();
    EXPECT_EQ(window->Miscellaneous, 1);
    window->btnView_Click(9);
    EXPECT_EQ(Drawn(), 4);
}

// Both types fill the model and the label; the flats are the typed length less the typed
// diameter on every material side.
TEST_F(SegBendOvalWindow, BothTypesFillTheModelAndTheLabel) {
    for (int16_t side : {0, 1, 2}) {
        SCOPED_TRACE(side);
        BuildWith(0, Ninety("4", "100"), 0, 9, [side](CPatternSettings& s) {
            s.Thickness = 4;
            s.InOutMean = side;
            s.KerfSpacing = 3;
        });
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        const CSegBendParallelOval& m = Model();
        EXPECT_EQ(m.Dtype, 0);
        EXPECT_EQ(m.BendSegments, 3);
        EXPECT_DOUBLE_EQ(m.BendAngle, 1.570796326794895);
        EXPECT_DOUBLE_EQ(m.BaseRad, side == 0 ? 20 : side == 1 ? 22 : 18);
        EXPECT_NEAR(m.OvalCenterDistance, 60, 1e-12);
        EXPECT_DOUBLE_EQ(m.BendRadius, 100);
        EXPECT_DOUBLE_EQ(m.Length1, 30);
        EXPECT_DOUBLE_EQ(m.Length2, 40);
        EXPECT_DOUBLE_EQ(m.KerfSpacing, 3);
    }
    const QStringList ninety{"Base diameter = 40", "Base length = 100", "Bend radius = 100", "Bend angle = 90",
                             "Length 1 = 30", "Length 2 = 40", "Number of segments = 4", "Thickness = 4"};
    ASSERT_EQ(window->LabelList->Count(), 11);
    for (int i = 0; i < ninety.size(); ++i) EXPECT_EQ(Label(i + 3), ninety[i]);
    EXPECT_TRUE(Label(11).startsWith("Oval Segmented Bend  Full pattern  "));

    // Type 2's label, whatever type 1's boxes hold, and its angle to the model.
    BuildWith(1, Angled("120", "5", "140.5"), 1);
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(Model().Dtype, 1);
    EXPECT_EQ(Model().BendSegments, 4);
    EXPECT_DOUBLE_EQ(Model().BendAngle, MathModule::DegToRad(120.0));
    EXPECT_NEAR(Model().OvalCenterDistance, 100.5, 1e-12);
    const QStringList angled{"Base diameter = 40", "Base length = 140.5", "Bend radius = 100", "Bend angle = 120",
                             "Length 1 = 30", "Length 2 = 40", "Number of segments = 5", "Thickness = 0"};
    for (int i = 0; i < angled.size(); ++i) EXPECT_EQ(Label(i + 3), angled[i]);
    EXPECT_EQ(Drawn(), 3);
}

// The checks of both types in their order, each refusing with its text on its box.
TEST_F(SegBendOvalWindow, RefusesWhatMakesNoBend) {
    struct Case {
        int type;
        BoxTexts texts;
        QString message;
        int focus;
    } cases[] = {
        {0, {{0, "0"}, {11, "100"}, {1, "100"}, {2, "4"}}, Msg(10), 0},
        {0, {{0, "-10"}, {11, "100"}, {1, "100"}, {2, "4"}}, Msg(10), 0},
        {1, {{5, "0"}, {12, "100"}, {6, "100"}, {7, "90"}, {10, "4"}}, Msg(10), 5},
        // Type 1 takes a round section; type 2 needs flats.
        {0, Ninety("4", "39.9"), Msg(12) + "40", 11},
        {1, Angled("90", "4", "40"), Msg(8) + "40", 12},
        {0, {{0, "40"}, {11, "100"}, {1, "19.9"}, {2, "4"}}, Msg(12) + "20", 1},
        {1, {{5, "40"}, {12, "100"}, {6, "19.9"}, {7, "90"}, {10, "4"}}, Msg(12) + "20", 6},
        {0, {{0, "40"}, {11, "100"}, {1, "100"}, {2, "4"}, {3, "-1"}}, Msg(12) + "0", 3},
        {0, {{0, "40"}, {11, "100"}, {1, "100"}, {2, "4"}, {4, "-1"}}, Msg(12) + "0", 4},
        {0, Ninety("1"), Msg(12) + "2", 2},
        {0, Ninety("2.5"), Msg(18), 2},
        {1, {{5, "40"}, {12, "100"}, {6, "100"}, {7, "90"}, {8, "-1"}, {10, "4"}}, Msg(12) + "0", 8},
        {1, {{5, "40"}, {12, "100"}, {6, "100"}, {7, "90"}, {9, "-1"}, {10, "4"}}, Msg(12) + "0", 9},
        {1, Angled("90", "1"), Msg(12) + "2", 10},
        {1, Angled("90", "2.5"), Msg(18), 10},
        {1, Angled("0", "4"), Msg(8) + "0", 7},
        {1, Angled("360", "4"), Msg(5) + "360", 7},
        // A joint of 180 degrees or more folds the pieces back: below 180 (N - 1).
        {1, Angled("180", "2"), Msg(5) + "180", 7},
        {1, Angled("359.9", "2"), Msg(5) + "180", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString() + " on box " + std::to_string(c.focus));
        Build(c.type, c.texts);
        EXPECT_TRUE(Refused(c.message, c.focus));
    }
    // The base length's check brings the More panel into view.
    Build(0, Ninety("4", "10"));
    EXPECT_TRUE(window->pboxMore[0]->isVisible());
    EXPECT_FALSE(window->Picture1[0]->isVisible());
    // A count beyond 16 bits is no number of pieces: the build ends as a failure, not a refusal.
    Build(0, Ninety("1e9"));
    EXPECT_FALSE(window->ModelReady);
    EXPECT_EQ(Ink(), 0);
    // Below half the thickness on the outside: the message, and the panels as they were.
    Reopen();
    window->PatternSettings->Thickness = 4;
    window->PatternSettings->InOutMean = 2;
    Fill(Ninety("4"));
    Type(0, "4");
    window->btnMore_Click(0);
    PressPattern();
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(LastMessage(), Msg(17));
    EXPECT_TRUE(window->pboxMore[0]->isVisible()) << "the More panel stays in view";
}

TEST_F(SegBendOvalWindow, AcceptsTheLimitsThatStillMakeABend) {
    struct Case {
        int type;
        BoxTexts texts;
        int drawn;
    } cases[] = {
        {0, Ninety("2", "40"), 2},                                                         // a round section
        {0, {{0, "40"}, {11, "100"}, {1, "20"}, {2, "3"}, {3, "0"}, {4, "0"}}, 3},         // the bend radius at R
        {1, Angled("179.9", "2"), 2},
        {1, Angled("359.9", "3"), 3},
    };
    for (const Case& c : cases) {
        BuildWith(c.type, c.texts, 0);
        EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
        ASSERT_TRUE(window->ModelReady);
        EXPECT_EQ(Drawn(), c.drawn);
    }
}

// The reduced layout: three patterns where the bend has an intermediate piece, two where it
// has none.
TEST_F(SegBendOvalWindow, TheReducedLayoutDrawsThePiecesThatExist) {
    for (const auto& [segments, drawn] : {std::pair{"2", 2}, {"3", 3}, {"7", 3}}) {
        BuildWith(0, Ninety(segments), 1);
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        EXPECT_EQ(Drawn(), drawn) << segments << " segments";
        BuildWith(0, Ninety(segments), 0);
        EXPECT_EQ(Drawn(), std::stoi(segments)) << segments << " segments, full";
    }
}

// A five-segment 90-degree bend, its patterns and its model, to look at.
TEST_F(SegBendOvalWindow, FiveSegmentRightAngleBendShots) {
    BuildWith(0, {{0, "100"}, {11, "250"}, {1, "250"}, {2, "5"}, {3, "60"}, {4, "60"}}, 0, 9,
              [](CPatternSettings& s) { s.KerfSpacing = 5; });
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(Drawn(), 5);
    Shot("SegBendOval-patterns");
    window->btnView_Click(1);
    ASSERT_TRUE(window->ModelReady);
    Shot("SegBendOval-model");
    window->btnView_Click(4);
    Shot("SegBendOval-model-side");
}
