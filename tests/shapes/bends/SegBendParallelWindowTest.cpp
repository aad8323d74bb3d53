#include <QRadioButton>

#include "display/CObjectDisplay.h"
#include "geometry/MathModule.h"
#include "shapes/bends/Bends.h"
#include "shapes/bends/model/CSegBendParallel.h"
#include "tests/support/ShapeWindowKit.h"

namespace {

using testsupport::BoxTexts;


class SegBendWindow : public testsupport::ShapeWindowTest<frmSegBendParallel> {
protected:
    CSegBendParallel& Model() { return ModelOf<CSegBendParallel>(); }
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
    static BoxTexts Ninety(const char* segments) {
        return {{0, "40"}, {1, "100"}, {2, segments}, {3, "30"}, {4, "40"}};
    }
    static BoxTexts Angled(const char* angle, const char* segments) {
        return {{5, "40"}, {6, "100"}, {7, angle}, {8, "30"}, {9, "40"}, {10, segments}};
    }
};

} // namespace

TEST_F(SegBendWindow, OpensOnTheRightAngleBendWithNoPatternChosen) {
    ASSERT_TRUE(Option(0) && Option(1));
    EXPECT_EQ(Option(0)->text(), "Full Pattern");
    EXPECT_EQ(Option(1)->text().simplified(), "First, Last, one intermediate");
    EXPECT_FALSE(Option(0)->isChecked());
    EXPECT_FALSE(Option(1)->isChecked());
    EXPECT_EQ(Option(0)->parentWidget(), window->fraControls2) << "beside the pattern button";
    EXPECT_EQ(window->Miscellaneous, 0);
    // The fixed labels of the two panels.
    for (int type : {0, 1}) {
        QStringList texts;
        for (auto* l : window->Picture1[size_t(type)]->findChildren<QLabel*>())
            if (!l->text().isEmpty()) texts << l->text();
        EXPECT_TRUE(texts.contains("R") && texts.contains("Segm'ts")) << type;
        EXPECT_EQ(texts.contains("90"), type == 0) << type;
    }
}

TEST_F(SegBendWindow, APatternViewNeedsAPatternChoiceAndAModelViewDoesNot) {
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

    // The option's click takes effect at the next pattern view, not before.
    Option(1)->click();
    EXPECT_EQ(window->Miscellaneous, 2);
    EXPECT_EQ(Drawn(), 4);
    window->btnView_Click(9);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(Drawn(), 3);
    Option(0)->click();
    EXPECT_EQ(window->Miscellaneous, 1);
    window->btnView_Click(9);
    EXPECT_EQ(Drawn(), 4);
}

TEST_F(SegBendWindow, BothTypesFillTheModelAndTheLabel) {
    BuildWith(0, Ninety("4"), 0);
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(Model().BendSegments, 3);
    EXPECT_DOUBLE_EQ(Model().BendAngle, 1.570796326794895);
    EXPECT_DOUBLE_EQ(Model().BaseRad, 20);
    EXPECT_DOUBLE_EQ(Model().BendRadius, 100);
    EXPECT_DOUBLE_EQ(Model().Length1, 30);
    EXPECT_DOUBLE_EQ(Model().Length2, 40);
    const QStringList ninety{"Base diameter = 40", "Bend radius = 100", "Bend angle = 90", "Length 1 = 30",
                             "Length 2 = 40", "Number of segments = 4", "Thickness = 0"};
    ASSERT_EQ(window->LabelList->Count(), 10);
    for (int i = 0; i < ninety.size(); ++i) EXPECT_EQ(Label(i + 3), ninety[i]);
    EXPECT_TRUE(Label(10).startsWith("Segmented Bend  Full pattern  "));

    BuildWith(1, Angled("120", "5"), 1, 9, [](CPatternSettings& s) {
        s.Thickness = 4;
        s.InOutMean = 1;  // inside: the mean radius is half the thickness more
        s.KerfSpacing = 3;
        s.TemplateType = 1;
    });
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(Model().Dtype, 1);
    EXPECT_EQ(Model().BendSegments, 4);
    EXPECT_DOUBLE_EQ(Model().BendAngle, MathModule::DegToRad(120.0));
    EXPECT_DOUBLE_EQ(Model().BaseRad, 22);
    EXPECT_DOUBLE_EQ(Model().KerfSpacing, 3);
    EXPECT_EQ(Model().TemplateType, 1);
    EXPECT_DOUBLE_EQ(Model().Thickness, 4);
    EXPECT_EQ(Label(5), "Bend angle = 120");
    EXPECT_EQ(Label(8), "Number of segments = 5");
    EXPECT_EQ(Drawn(), 3);
    Shot("SegBendParallel-type2-reduced");
}

// The checks of both types in their order, each refusing with its text on its box.
TEST_F(SegBendWindow, RefusesWhatMakesNoBend) {
    struct Case {
        int type;
        BoxTexts texts;
        QString message;
        int focus;
    } cases[] = {
        // The diameter is a tube before anything else: 0 would build a tube of no size.
        {0, {{0, "0"}, {1, "100"}, {2, "4"}}, Msg(10), 0},
        {1, {{5, "0"}, {6, "100"}, {7, "90"}, {10, "4"}}, Msg(10), 5},
        {0, {{0, "-10"}, {1, "100"}, {2, "4"}}, Msg(10), 0},
        {0, {{0, "100"}, {1, "50"}, {2, "4"}}, Msg(8) + "50", 1},
        {1, {{5, "100"}, {6, "50"}, {7, "90"}, {10, "4"}}, Msg(8) + "50", 6},
        {0, {{0, "40"}, {1, "100"}, {2, "1"}}, Msg(12) + "2", 2},
        {0, {{0, "40"}, {1, "100"}, {2, "0"}}, Msg(12) + "2", 2},
        {0, {{0, "40"}, {1, "100"}, {2, "2.5"}}, Msg(18), 2},
        {1, {{5, "40"}, {6, "100"}, {7, "90"}, {10, "2.5"}}, Msg(18), 10},
        {1, {{5, "40"}, {6, "100"}, {7, "90"}, {10, "1"}}, Msg(12) + "2", 10},
        {0, {{0, "40"}, {1, "100"}, {2, "4"}, {3, "-1"}}, Msg(12) + "0", 3},
        {0, {{0, "40"}, {1, "100"}, {2, "4"}, {4, "-1"}}, Msg(12) + "0", 4},
        {1, {{5, "40"}, {6, "100"}, {7, "360.5"}, {10, "4"}}, Msg(13) + "360", 7},
        {1, {{5, "40"}, {6, "100"}, {7, "0"}, {10, "4"}}, Msg(8) + "0", 7},
        {1, {{5, "40"}, {6, "100"}, {7, "90"}, {8, "-1"}, {10, "4"}}, Msg(12) + "0", 8},
        {1, {{5, "40"}, {6, "100"}, {7, "90"}, {9, "-1"}, {10, "4"}}, Msg(12) + "0", 9},
        // A joint of 180 degrees or more folds the pieces back: below 180 * (N - 1).
        {1, Angled("180", "2"), Msg(5) + "180", 7},
        {1, Angled("200", "2"), Msg(5) + "180", 7},
        {1, Angled("360", "3"), Msg(5) + "360", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString() + " on box " + std::to_string(c.focus));
        Build(c.type, c.texts);
        EXPECT_TRUE(Refused(c.message, c.focus));
    }
    // A count beyond 16 bits is no number of pieces: the build ends as a failure, not a refusal.
    Build(0, Ninety("1e9"));
    EXPECT_FALSE(window->ModelReady);
    EXPECT_EQ(Ink(), 0);
    EXPECT_EQ(LastMessage(), Msg(76));
    // Thickness 4, diameter 4 as an outside dimension leaves no radius for the material.
    Reopen();
    window->PatternSettings->Thickness = 4;
    window->PatternSettings->InOutMean = 2;
    Fill({{0, "4"}, {1, "100"}, {2, "4"}});
    PressPattern();
    EXPECT_TRUE(Refused(Msg(17), 0));
}

TEST_F(SegBendWindow, AcceptsTheLimitsThatStillMakeABend) {
    struct Case {
        int type;
        BoxTexts texts;
        int drawn;
    } cases[] = {
        {1, Angled("179.9", "2"), 2},   // just below the 180-degree joint
        {1, Angled("359", "3"), 3},
        {1, Angled("360", "4"), 4},     // four pieces close a full turn
        {0, {{0, "40"}, {1, "20.001"}, {2, "2"}, {3, "0"}, {4, "0"}}, 2},  // bend radius just above R, half pieces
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
TEST_F(SegBendWindow, TheReducedLayoutDrawsThePiecesThatExist) {
    for (const auto& [segments, drawn] : {std::pair{"2", 2}, {"3", 3}, {"7", 3}}) {
        BuildWith(0, Ninety(segments), 1);
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        EXPECT_EQ(Drawn(), drawn) << segments << " segments";
        BuildWith(0, Ninety(segments), 0);
        EXPECT_EQ(Drawn(), std::stoi(segments)) << segments << " segments, full";
    }
}

// A parameter file's choice is a click: the model gets it at the next build.
TEST_F(SegBendWindow, RestoringTheOptionRunsItsClick) {
    ASSERT_TRUE(window->SetOptionButtonValue("optPatternSelect", 1, true));
    EXPECT_EQ(window->Miscellaneous, 2);
    Fill(Ninety("6"));
    window->btnView_Click(9);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(Drawn(), 3);
}

// A five-segment 90-degree bend, its patterns and its model, to look at.
TEST_F(SegBendWindow, FiveSegmentRightAngleBendShots) {
    BuildWith(0, {{0, "100"}, {1, "250"}, {2, "5"}, {3, "60"}, {4, "60"}}, 0, 9,
              [](CPatternSettings& s) { s.KerfSpacing = 5; });
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(Drawn(), 5);
    Shot("SegBendParallel-patterns");
    window->btnView_Click(1);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(Drawn(), 5);
    Shot("SegBendParallel-model");
    window->btnView_Click(4);
    Shot("SegBendParallel-model-side");
    // The two type panels, enlarged, to read their sketches.
    for (int type : {0, 1})
        testsupport::SaveShot(window->Picture1[size_t(type)]->grab().toImage().scaled(550, 550, Qt::KeepAspectRatio,
                                                                                      Qt::SmoothTransformation),
                              QString("SegBendParallel-panel%1").arg(type + 1));
}
