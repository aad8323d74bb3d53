// The reducing elbow window offscreen: its design, what each type hands the model, its label
// lines, the limits of its checks (the joint kept above the large end among them) and the lap
// warnings of its pieces.
#include <QLabel>
#include <QPlainTextEdit>

#include "display/CObjectDisplay.h"
#include "geometry/LapBits.h"
#include "shapes/elbows/Elbows.h"
#include "shapes/elbows/model/CElbowReducing.h"
#include "tests/support/Measure.h"
#include "tests/support/ShapeWindowKit.h"

namespace {

using testsupport::Pi;

class ReducingElbowWindow : public testsupport::ShapeWindowTest<frmElbowReducing> {
protected:
    CElbowReducing& Model() const { return ModelOf<CElbowReducing>(); }
};

// The lowest z of piece 1's joint for an elbow of these dimensions.
double LowestJoint(double R, double r, double L1, double L2, double bend) {
    CElbowReducing m;
    m.BigRad = R, m.SmallRad = r, m.Length1 = L1, m.Length2 = L2, m.BendAngle = bend, m.segs = 90;
    m.ConstructModel();
    double lowest = 1e300;
    for (const auto& q : *m.ModelSurfaceList->Item(1)->List1) lowest = std::min(lowest, q->Z);
    return lowest;
}

} // namespace

TEST_F(ReducingElbowWindow, TheDesignOffersTheSeamLapAndKerfButNoJoinAngle) {
    for (int k : {0, 1, 2, 3}) EXPECT_EQ(Box(k)->parentWidget(), window->Picture1[0]) << k;
    for (int k : {4, 5, 6, 7, 8}) EXPECT_EQ(Box(k)->parentWidget(), window->Picture1[1]) << k;
    auto* ninety = window->Picture1[0]->findChild<QLabel*>("Label1");
    ASSERT_NE(ninety, nullptr);
    EXPECT_EQ(ninety->text(), "90");
    ASSERT_NE(window->Text1, nullptr);
    EXPECT_EQ(window->Text1->parentWidget(), window->fraControls2);
    EXPECT_TRUE(window->Text1->isReadOnly());
    EXPECT_TRUE(window->fraControls2->rect().contains(window->Text1->geometry())) << "the frame holds the whole note";
    EXPECT_EQ(window->Text1->toPlainText().simplified(),
              "Note: Both pieces of this shape are developed as they are cut from a single cone.");
    Shot("ReducingElbowWindowType1");
    window->btnPoint_Click(0);
    Shot("ReducingElbowWindowType2");
}

// Each type's values in the model and its label lines; an angle of 90 in type 2 builds the elbow
// of type 1.
TEST_F(ReducingElbowWindow, EachTypeSetsTheModelAndWritesItsLabel) {
    struct Case {
        int type;
        BoxTexts texts;
        double bend;
        QStringList lines;
    } cases[] = {
        {0, {{0, "200"}, {1, "100"}, {2, "120"}, {3, "150"}}, -1.570796326794895,
         {"Large diameter = 200", "Small diameter = 100", "Length 1 = 120", "Length 2 = 150", "Angle = 90"}},
        {1, {{4, "200.0"}, {5, "100"}, {6, "120"}, {7, "150"}, {8, "90"}}, -Pi / 2,
         {"Large diameter = 200.0", "Small diameter = 100", "Length 1 = 120", "Length 2 = 150", "Angle = 90"}},
        {1, {{4, "200"}, {5, "100"}, {6, "120"}, {7, "150"}, {8, "135"}}, -135 * Pi / 180,
         {"Large diameter = 200", "Small diameter = 100", "Length 1 = 120", "Length 2 = 150", "Angle = 135"}},
    };
    std::vector<std::pair<double, double>> firstPattern;
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type + 1) + " " + std::to_string(c.bend));
        Build(c.type, c.texts);
        window->PatternSettings->KerfSpacing = 3;
        PressPattern();
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        EXPECT_EQ(boxes->Count(), 0);
        const CElbowReducing& m = Model();
        EXPECT_EQ(m.Dtype, c.type);
        EXPECT_DOUBLE_EQ(m.BigRad, 100);
        EXPECT_DOUBLE_EQ(m.SmallRad, 50);
        EXPECT_NEAR(m.BendAngle, c.bend, 1e-12);
        EXPECT_EQ(m.Length1, 120);
        EXPECT_EQ(m.Length2, 150);
        EXPECT_EQ(m.KerfSpacing, 3);
        EXPECT_EQ(m.JoinAngle, 0);
        const QStringList expected = QStringList{"", ""} + c.lines + QStringList{"Thickness = 0"};
        const QStringList lines = Labels();
        ASSERT_EQ(lines.size(), expected.size() + 1);
        for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]);
        EXPECT_TRUE(lines.last().startsWith("Reducing Elbow  Full pattern  ")) << lines.last().toStdString();
        ASSERT_TRUE(window->Display->Surfaces);
        ASSERT_EQ(window->Display->Surfaces->Count(), 2) << "both patterns are drawn";
        EXPECT_GT(Ink(), 50);
        std::vector<std::pair<double, double>> points;
        for (const auto& s : *window->Display->Surfaces)
            for (const auto& p : *s->List1) points.emplace_back(p->x, p->y);
        if (firstPattern.empty()) firstPattern = points;
        else if (c.bend == -Pi / 2) {
            ASSERT_EQ(points.size(), firstPattern.size());
            for (size_t i = 0; i < points.size(); ++i) {
                EXPECT_NEAR(points[i].first, firstPattern[i].first, 1e-9);
                EXPECT_NEAR(points[i].second, firstPattern[i].second, 1e-9);
            }
        }
    }
}

TEST_F(ReducingElbowWindow, LimitFailuresShowTheirUserError) {
    struct Case {
        const char* what;
        int type;
        BoxTexts texts;
        int focus;
        QString message;
        double thickness = 0;
        int16_t side = 0;
    } cases[] = {
        {"large diameter 0", 0, {{0, "0"}, {1, "100"}, {2, "120"}, {3, "150"}}, 0, Msg(10)},
        {"small diameter 0", 0, {{0, "200"}, {1, "0"}, {2, "120"}, {3, "150"}}, 1, Msg(10)},
        {"equal diameters", 0, {{0, "200"}, {1, "200"}, {2, "120"}, {3, "150"}}, 1, Msg(5) + "200"},
        {"equal diameters, type 2", 1, {{4, "200"}, {5, "200"}, {6, "120"}, {7, "150"}, {8, "120"}}, 5, Msg(5) + "200"},
        {"angle 180", 1, {{4, "200"}, {5, "100"}, {6, "120"}, {7, "150"}, {8, "180"}}, 8, Msg(5) + "180"},
        {"angle 89.9", 1, {{4, "200"}, {5, "100"}, {6, "120"}, {7, "150"}, {8, "89.9"}}, 8, Msg(12) + "90"},
        {"Length 1 below the small radius", 1, {{4, "200"}, {5, "100"}, {6, "49.9"}, {7, "150"}, {8, "150"}}, 6, Msg(12) + "50"},
        {"Length 2 below the large radius", 0, {{0, "200"}, {1, "100"}, {2, "120"}, {3, "99.9"}}, 3, Msg(12) + "100"},
        {"Length 1 below the inside small radius", 1, {{4, "200"}, {5, "100"}, {6, "50"}, {7, "150"}, {8, "150"}}, 6,
         Msg(12) + "52", 4, 1},
        {"outside, thickness 10: large diameter 18", 0, {{0, "18"}, {1, "10"}, {2, "120"}, {3, "150"}}, 0, Msg(17), 10, 2},
        {"outside, thickness 10: 20 passes, the small end does not", 0, {{0, "20"}, {1, "19"}, {2, "120"}, {3, "150"}}, 1,
         Msg(17), 10, 2},
        {"mean line: thickness above the diameter", 0, {{0, "200"}, {1, "8"}, {2, "120"}, {3, "150"}}, 1, Msg(17), 10, 0},
    };
    for (const auto& c : cases) {
        BuildOn(c.thickness, c.side, c.type, c.texts);
        EXPECT_TRUE(Refused(c.message, c.focus)) << c.what;
    }
}

// A joint that would dip below the large end is refused on Length 1 with the length that just
// keeps it clear; the lengths at that limit build, and a Length 1 of the small radius passes
// where the joint stays clear.
TEST_F(ReducingElbowWindow, TheJointMustNotDipBelowTheLargeEnd) {
    struct Case {
        int type;
        BoxTexts texts;
        int box;
        double R, r, L2, bend;
    } cases[] = {
        {0, {{0, "200"}, {1, "100"}, {2, "50"}, {3, "150"}}, 2, 100, 50, 150, -1.570796326794895},
        {1, {{4, "200"}, {5, "100"}, {6, "50"}, {7, "300"}, {8, "95"}}, 6, 100, 50, 300, -95 * Pi / 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        Build(c.type, c.texts);
        ASSERT_EQ(boxes->Count(), 1);
        const QString text = LastMessage();
        ASSERT_TRUE(text.startsWith(Msg(12))) << text.toStdString();
        EXPECT_TRUE(Refused(text, c.box));
        const double limit = text.mid(Msg(12).size()).toDouble();
        const double typed = Box(c.box)->text().toDouble();
        EXPECT_LT(LowestJoint(c.R, c.r, typed, c.L2, c.bend), -1) << "the typed length cuts below the large end";
        // The limit is shown rounded up to the global decimals: the joint clears the large end
        // there, and a tenth less would cut below it.
        EXPECT_GE(LowestJoint(c.R, c.r, limit, c.L2, c.bend), 0) << limit;
        EXPECT_LT(LowestJoint(c.R, c.r, limit - 0.1, c.L2, c.bend), 0) << limit;
        // The limit shown, typed, builds.
        Type(c.box, QString::number(limit));
        PressPattern();
        EXPECT_TRUE(window->ModelReady) << LastMessage().toStdString();
    }
    // Length 1 at the small radius where the joint is clear of the large end: a wide angle.
    Build(1, {{4, "200"}, {5, "100"}, {6, "50"}, {7, "100"}, {8, "150"}});
    EXPECT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_GE(LowestJoint(100, 50, 50, 100, -150 * Pi / 180), 0);
}

TEST_F(ReducingElbowWindow, ATextThatIsNoNumberOnTheOtherPanelStopsTheBuild) {
    Fill({{0, "200"}, {1, "100"}, {2, "120"}, {3, "150"}, {7, "abc"}});
    PressPattern();
    EXPECT_FALSE(window->ModelReady);
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(LastMessage(), Msg(9));
}

// The patterns nest a kerf apart along the generator opposite the seam; both pieces show in the
// model view; a piece's lap warning shows once per command.
TEST_F(ReducingElbowWindow, ThePatternsAndTheModelAreDrawnAndALapWarningShowsOnce) {
    window->PatternSettings->KerfSpacing = 10;
    Fill({{0, "200"}, {1, "100"}, {2, "120"}, {3, "150"}});
    PressPattern();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    const auto& list = window->Display->Surfaces;
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 2);
    const CRuleSurfPtr p1 = list->Item(1), p2 = list->Item(2);
    for (int i = 1; i <= p1->List1->Count(); ++i)
        EXPECT_NEAR(Distance(*p2->List2->Item(i), *p1->List1->Item(i)), 10, 1e-9) << "the cut edges one kerf apart";
    Shot("ReducingElbowPatterns");
    window->btnView_Click(0);
    ASSERT_TRUE(window->ModelReady);
    ASSERT_EQ(window->Display->Surfaces->Count(), 2) << "both pieces in the model view";
    Shot("ReducingElbowModel");
    window->btnView_Click(6);
    Shot("ReducingElbowModelView7");

    // A lap wider than both pieces' inner edges lie from the apex: each piece raises warning 28.
    window->PatternSettings->JoinType = LapBits::Seam;
    window->PatternSettings->LapSize = 400;
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    ASSERT_EQ(boxes->Count(), 1) << "shown once, for both pieces and every draw of the command";
    EXPECT_EQ(LastMessage(), Msg(28));
    EXPECT_GT(Ink(), 50) << "and the patterns are drawn";
}
