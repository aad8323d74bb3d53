// The branch window offscreen: its checks and their messages, the join types turned into the
// model's radii, heel compensation, the two mended limits, the pattern choice, what a
// parameter file keeps, and the join dialog through its widgets.
#include <QCheckBox>
#include <QDir>
#include <QLocale>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <cmath>

#include "geometry/MathModule.h"
#include "platform/Units.h"
#include "shapes/branches/Branches.h"
#include "shapes/branches/frmBranchAdditional.h"
#include "shapes/branches/model/CBranch.h"
#include "shell/services/GlobalProcesses.h"
#include "tests/support/ShapeWindowKit.h"
#include "tests/support/JoinDialogKit.h"

using MathModule::DegToRad;
using MathModule::HalfPi;

namespace {

int Tw(double twips) { return platform::TwipsToPixelsRounded(twips, platform::LogicalDpiX()); }
QString Limit(double v) { return GlobalProcesses::FormatRounded(v); }
// A lower bound worked out from the boxes, shown rounded up to the one decimal, towards the
// values that pass.
QString Up(double v) { return GlobalProcesses::FormatRounded(std::ceil(v * 10) / 10); }

const testsupport::BoxTexts kSquare = {{0, "100"}, {1, "200"}, {2, "150"}, {3, "150"}, {4, "400"}};
const testsupport::BoxTexts kAngled = {{5, "100"}, {6, "200"}, {7, "300"}, {8, "500"}, {9, "800"}, {10, "45"}};

class BranchWindow : public testsupport::ShapeWindowTest<frmBranch> {
protected:
    CBranch& Model() { return ModelOf<CBranch>(); }
    // A fresh window with its join, thicknesses and boxes, and the pattern pressed.
    void BuildWith(int type, const BoxTexts& texts, int16_t join, double tA = 0, double tB = 0, int16_t heel = 0) {
        Reopen();
        StepTo(type);
        window->BranchType = join;
        window->HeelCompensation = heel;
        window->PatternSettings->ThicknessA = tA;
        window->PatternSettings->ThicknessB = tB;
        Fill(texts);
        PressPattern();
    }
    // The limit the one "User Error" box shows after message n.
    double ShownLimit(int n) {
        const QString text = LastMessage(), head = Messages::MessageText(int16_t(n));
        return text.startsWith(head) ? QLocale().toDouble(text.mid(head.size())) : std::nan("");
    }
    // The trunk's pattern carries the hole on the sheet: between its bottom and top edges and
    // between its two seam edges, and coming within 0.12 of an edge where `touches` says so:
    // -1 the bottom, 1 the top.
    ::testing::AssertionResult HoleOnTheSheet(int touches = 0) {
        const CRuleSurf& p = *window->Model->PatternSurfaceList->Item(1);
        if (!p.List3) return ::testing::AssertionFailure() << "no hole";
        const double height = p.List1->Item(1)->y, girth = p.List1->Item(p.List1->Count())->x;
        double lo = 1e300, hi = -1e300, left = 1e300, right = -1e300;
        for (const auto& q : *p.List3) {
            lo = std::min(lo, q->y), hi = std::max(hi, q->y);
            left = std::min(left, q->x), right = std::max(right, q->x);
        }
        if (lo < -1e-9 || hi > height + 1e-9 || left < 0 || right > girth)
            return ::testing::AssertionFailure() << "the hole spans " << lo << " to " << hi << " on a sheet " << height
                                                 << " high, " << left << " to " << right << " on " << girth;
        if ((touches < 0 && lo > 0.12) || (touches > 0 && hi < height - 0.12))
            return ::testing::AssertionFailure() << "the hole spans " << lo << " to " << hi << ", clear of the edge of " << height;
        return ::testing::AssertionSuccess();
    }
};

TEST_F(BranchWindow, OpensOnTheTrunkWithTheMeanToMeanJoinAndTheSettingsItAllows) {
    EXPECT_EQ(window->Miscellaneous, CBranch::DevelopTrunk);
    EXPECT_EQ(window->BranchType, 2);
    EXPECT_EQ(window->HeelCompensation, 0);
    // The pattern choice and the join button sit in the pattern frame.
    auto* trunk = window->findChild<QRadioButton*>("optPatternSelect0");
    auto* branch = window->findChild<QRadioButton*>("optPatternSelect1");
    ASSERT_TRUE(trunk && branch);
    EXPECT_TRUE(trunk->isChecked());
    EXPECT_EQ(trunk->parentWidget(), window->fraControls2);
    EXPECT_EQ(window->btnPosition->parentWidget(), window->fraControls2);
    EXPECT_EQ(window->btnPosition->text(), "More");
    // Each type has its Offset panel.
    EXPECT_EQ(window->btnMore[0]->text(), "Offset");
    EXPECT_EQ(window->btnMore[1]->pos(), QPoint(Tw(60), Tw(60)));
    window->btnMore_Click(0);
    EXPECT_TRUE(window->pboxMore[0]->isVisible());
    Shot("BranchOffsetPanel");
    window->btnBack_Click(0);
}

TEST_F(BranchWindow, ThePatternChoiceSwitchesTheSketchAndThePiece) {
    auto sketch = [this](int type) {
        return window->Picture1[size_t(type)]->findChild<QLabel*>("picSketch")->pixmap().toImage();
    };
    EXPECT_EQ(sketch(0), window->ChoiceSketch("pbox90DegTrunk")->pixmap().toImage());
    QTest::mouseClick(window->findChild<QRadioButton*>("optPatternSelect1"), Qt::LeftButton);
    EXPECT_EQ(window->Miscellaneous, CBranch::DevelopBranch);
    EXPECT_EQ(sketch(0), window->ChoiceSketch("pbox90DegBranch")->pixmap().toImage());
    EXPECT_NE(sketch(0), window->ChoiceSketch("pbox90DegTrunk")->pixmap().toImage());
    window->btnPoint_Click(0);
    EXPECT_EQ(sketch(1), window->ChoiceSketch("pboxAngleBranch")->pixmap().toImage());
    QTest::mouseClick(window->findChild<QRadioButton*>("optPatternSelect0"), Qt::LeftButton);
    EXPECT_EQ(sketch(1), window->ChoiceSketch("pboxAngleTrunk")->pixmap().toImage());
}

TEST_F(BranchWindow, TheSquareBranchBuildsWithTheMeanRadiiAndItsLabel) {
    BuildWith(0, kSquare, frmBranchAdditional::MeanToMean);
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_TRUE(DrawsItsSurfaces());
    EXPECT_EQ(Model().AxialAngle, 1.570796326794895);
    EXPECT_EQ(Model().Offset, 0);
    EXPECT_EQ(Model().BranchRadiusPipeA, 50);
    EXPECT_EQ(Model().TrunkRadiusPipeA, 50);
    EXPECT_EQ(Model().BranchRadiusPipeB, 100);
    EXPECT_EQ(Model().TrunkRadiusPipeB, 100);
    EXPECT_EQ(Model().LengthPipeA, 150);
    EXPECT_EQ(Model().LengthToIP, 150);
    EXPECT_EQ(Model().LengthPipeB, 400);
    ASSERT_EQ(window->LabelList->Count(), 12);
    EXPECT_EQ(Label(3), "Branch pipe diameter = 100");
    EXPECT_EQ(Label(8), "Offset = 0.0");
    EXPECT_EQ(Label(9), Messages::MessageText(34) + "0");
    EXPECT_EQ(Label(10), Messages::MessageText(35) + "0");
    EXPECT_EQ(Label(11), Messages::MessageText(40));
    EXPECT_TRUE(Label(12).startsWith("Branch  Full pattern  "));
    // The trunk's pattern with its hole, and the reference mark where the axis meets it.
    const CRuleSurf& p = *window->Model->PatternSurfaceList->Item(1);
    EXPECT_EQ(p.List3->Count(), p.List1->Count());
    EXPECT_TRUE(p.RefPointDisplay);
    Shot("BranchTrunkPattern");
}

TEST_F(BranchWindow, TheJoinTypeChoosesTheRadiusPairs) {
    // Mean line radii 50 and 100, branch 4 thick, trunk 6.
    struct Case { int16_t join; double branchB, holeA; } cases[] = {
        {frmBranchAdditional::SetIn, 97, 52}, {frmBranchAdditional::SetOn, 103, 48}, {frmBranchAdditional::MeanToMean, 100, 50}};
    for (const auto& c : cases) {
        BuildWith(0, kSquare, c.join, 4, 6);
        ASSERT_TRUE(window->ModelReady) << c.join << ": " << LastMessage().toStdString();
        EXPECT_EQ(Model().BranchRadiusPipeA, 50);
        EXPECT_EQ(Model().BranchRadiusPipeB, c.branchB) << c.join;
        EXPECT_EQ(Model().TrunkRadiusPipeA, c.holeA) << c.join;
        EXPECT_EQ(Model().TrunkRadiusPipeB, 100);
        EXPECT_EQ(Model().BranchThickness, 4);
        EXPECT_EQ(Model().TrunkThickness, 6);
        EXPECT_EQ(Label(9), Messages::MessageText(34) + "4");
        EXPECT_EQ(Label(11), Messages::MessageText(int16_t(38 + c.join)));
    }
    // Set-in with a branch wider than the bore: to the mean; wider still and thinner, between.
    BuildWith(0, {{0, "196"}, {1, "200"}, {2, "150"}, {3, "150"}, {4, "400"}}, frmBranchAdditional::SetIn, 4, 6);
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(Model().BranchRadiusPipeB, 100);
}

TEST_F(BranchWindow, TheSquareBranchsLengthAllowsForTheTrunksThickness) {
    // Trunk 200 on the mean line, 6 thick: the branch reaches at least 103.
    BuildWith(0, {{0, "100"}, {1, "200"}, {2, "103"}, {3, "150"}, {4, "400"}}, 2, 0, 6);
    EXPECT_TRUE(window->ModelReady) << LastMessage().toStdString();
    BuildWith(0, {{0, "100"}, {1, "200"}, {2, "102.99"}, {3, "150"}, {4, "400"}}, 2, 0, 6);
    EXPECT_TRUE(Refused(Messages::MessageText(12) + Limit(103), 2));
}

TEST_F(BranchWindow, TheChecksOfEachTypeAndThePanelsTheyShow) {
    struct Case { int type; BoxTexts texts; int message; QString limit; int focus; bool offsetPanel; } cases[] = {
        {0, {{0, "0"}}, 10, "", 0, false},
        {0, {{3, "40"}}, 12, Limit(50), 3, false},
        {0, {{4, "199"}}, 12, Limit(200), 4, false},
        {0, {{11, "50.01"}}, 13, Limit(50), 11, true},
        {0, {{11, "-50.01"}}, 12, Limit(-50), 11, true},
        {1, {{10, "90.0001"}}, 13, "90", 10, false},
        {1, {{10, "0"}}, 8, "0", 10, false},
        {1, {{8, "170"}}, 12, Up(50 / std::sin(DegToRad(45)) + 100), 8, false},
        {1, {{12, "50.5"}}, 13, Limit(50), 12, true},
    };
    for (const auto& c : cases) {
        BoxTexts texts = c.type == 0 ? kSquare : kAngled;
        texts.insert(texts.end(), c.texts.begin(), c.texts.end());
        BuildWith(c.type, texts, 2);
        EXPECT_TRUE(Refused(Messages::MessageText(int16_t(c.message)) + c.limit, c.focus)) << c.type << " box " << c.focus;
        EXPECT_EQ(window->pboxMore[size_t(c.type)]->isVisible(), c.offsetPanel) << c.focus;
        EXPECT_EQ(window->Picture1[size_t(c.type)]->isVisible(), !c.offsetPanel) << c.focus;
    }
}

TEST_F(BranchWindow, AnOffsetOfRmLessRbFitsSetOnButNotSetInWithAThickTrunk) {
    BoxTexts texts = kSquare;
    texts.push_back({11, "50"});
    BuildWith(0, texts, frmBranchAdditional::SetOn, 0, 6);
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(Model().BranchRadiusPipeB, 103);
    BuildWith(0, texts, frmBranchAdditional::SetIn, 0, 6);
    EXPECT_FALSE(window->ModelReady);
    EXPECT_TRUE(OnePlainBox(Messages::MessageText(29)));
    EXPECT_EQ(Ink(), 0);
    EXPECT_EQ(window->ViewList->Count(), 0);
}

TEST_F(BranchWindow, TheTypedOffsetGoesToTheModelTurned) {
    BoxTexts texts = kSquare;
    texts.push_back({11, "10"});
    BuildWith(0, texts, 2);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(Model().Offset, -10);
    EXPECT_EQ(Label(8), "Offset = 10");
}

TEST_F(BranchWindow, HeelCompensationTurnsASetOnBranchBelowARightAngle) {
    EXPECT_NEAR(frmBranch::BranchAngComp(50, DegToRad(45), 5), 0.0270204, 5e-8);
    BuildWith(1, kAngled, frmBranchAdditional::SetOn, 5, 0, 1);
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_NEAR(Model().AxialAngle, 0.7583777, 5e-8);
    EXPECT_EQ(Label(8), "Branch angle = 45");
    // Unticked, or another join, or a right angle: the angle as typed.
    struct Case { int16_t join, heel; const char* angle; } plain[] = {
        {frmBranchAdditional::SetOn, 0, "45"}, {frmBranchAdditional::MeanToMean, 1, "45"}, {frmBranchAdditional::SetOn, 1, "90"}};
    for (const auto& c : plain) {
        BoxTexts texts = kAngled;
        texts.push_back({10, c.angle});
        BuildWith(1, texts, c.join, 5, 0, c.heel);
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        EXPECT_EQ(Model().AxialAngle, DegToRad(QString(c.angle).toDouble()));
    }
    // A failure in the working gives no compensation.
    EXPECT_EQ(frmBranch::BranchAngComp(50, 0, 5), 0);
}

TEST_F(BranchWindow, AHalfPatternWithAnOffsetIsRefusedOnceAndTurnedFull) {
    BoxTexts texts = kSquare;
    window->PatternSettings->HalfPattern = true;
    Fill(texts);
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_TRUE(window->PatternSettings->HalfPattern);
    EXPECT_EQ(window->Model->PatternSurfaceList->Item(1)->List1->Count(), window->PatternSettings->segs + 1);

    Type(11, "20");
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    EXPECT_TRUE(OnePlainBox(Messages::MessageText(19)));
    EXPECT_FALSE(window->PatternSettings->HalfPattern);
    EXPECT_TRUE(Label(12).startsWith("Branch  Full pattern  "));
    EXPECT_EQ(window->Model->PatternSurfaceList->Item(1)->List1->Count(), 2 * window->PatternSettings->segs + 1);
    PressPattern();
    EXPECT_EQ(boxes->Count(), 0);
}

// A sloping branch's heel generator meets the trunk's outside at (rm + tB/2)/sin a + rb/tan a
// along the axis: a shorter branch had its free end inside the trunk.
TEST_F(BranchWindow, ASlopingBranchMustReachPastTheTrunkAtItsHeel) {
    const double a = DegToRad(30), limit = 100 / std::sin(a) + 50 / std::tan(a);
    BuildWith(1, {{5, "100"}, {6, "200"}, {7, "150"}, {8, "500"}, {9, "800"}, {10, "30"}}, 2);
    EXPECT_TRUE(Refused(Messages::MessageText(12) + Up(limit), 7));
    EXPECT_TRUE(window->Picture1[1]->isVisible());
    // With the heel compensated, the limit is the compensated angle's.
    const double am = a - frmBranch::BranchAngComp(50, a, 5);
    BuildWith(1, {{5, "100"}, {6, "200"}, {7, "290"}, {8, "500"}, {9, "800"}, {10, "30"}}, 1, 5, 4, 1);
    EXPECT_TRUE(Refused(Messages::MessageText(12) + Up(102 / std::sin(am) + 50 / std::tan(am)), 7));
}

// The hole's top lies at box 8 - rm/tan a + rb/sin a above the trunk's bottom.
TEST_F(BranchWindow, TheTrunkMustReachPastTheTopOfTheHole) {
    BuildWith(1, {{5, "100"}, {6, "200"}, {7, "300"}, {8, "500"}, {9, "191.4"}, {10, "45"}}, 2);
    const double a = DegToRad(45);
    EXPECT_TRUE(Refused(Messages::MessageText(12) + Up(500 - 100 / std::tan(a) + 50 / std::sin(a)), 9));
    BuildWith(1, {{5, "100"}, {6, "200"}, {7, "300"}, {8, "500"}, {9, "470.8"}, {10, "45"}}, 2);
    EXPECT_TRUE(window->ModelReady) << LastMessage().toStdString();
    // A short distance leaves the Part's own limit the larger.
    BuildWith(1, {{5, "100"}, {6, "200"}, {7, "300"}, {8, "171"}, {9, "191"}, {10, "45"}}, 2);
    EXPECT_TRUE(Refused(Messages::MessageText(12) + Up(50 / std::tan(a) + 100 / std::sin(a)), 9));
}

// Every accepted entry gives a branch whose free end lies beyond its meeting curve on every
// generator, and a hole within the trunk.
TEST_F(BranchWindow, AcceptedEntriesBuildSoundPieces) {
    struct Case { int type; BoxTexts texts; int16_t join, heel; double tA, tB; } cases[] = {
        {0, kSquare, 2, 0, 0, 0},
        {0, {{0, "100"}, {1, "200"}, {2, "103"}, {3, "50"}, {4, "100"}, {11, "50"}}, 1, 0, 4, 6},
        {0, {{0, "150"}, {1, "200"}, {2, "104"}, {3, "80"}, {4, "160"}, {11, "-20"}}, 0, 0, 4, 6},
        {1, {{5, "100"}, {6, "200"}, {7, "286.61"}, {8, "500"}, {9, "800"}, {10, "30"}}, 2, 0, 0, 0},
        {1, {{5, "100"}, {6, "200"}, {7, "191.5"}, {8, "170.8"}, {9, "470.8"}, {10, "45"}}, 2, 0, 0, 0},
        {1, {{5, "100"}, {6, "200"}, {7, "300"}, {8, "500"}, {9, "800"}, {10, "45"}, {12, "-45"}}, 1, 1, 5, 4},
        {1, {{5, "80"}, {6, "300"}, {7, "650"}, {8, "620"}, {9, "900"}, {10, "20"}, {12, "60"}}, 1, 1, 6, 6},
        {1, {{5, "120"}, {6, "200"}, {7, "300"}, {8, "400"}, {9, "800"}, {10, "60"}, {12, "10"}}, 0, 0, 3, 5},
        {1, {{5, "100"}, {6, "200"}, {7, "200"}, {8, "200"}, {9, "500"}, {10, "89"}}, 2, 0, 0, 0},
    };
    for (const auto& c : cases) {
        BuildWith(c.type, c.texts, c.join, c.tA, c.tB, c.heel);
        ASSERT_TRUE(window->ModelReady) << c.type << " " << c.join << ": " << LastMessage().toStdString();
        CBranch& m = Model();
        m.ConstructModel();
        const CRuleSurf& branch = *m.ModelSurfaceList->Item(1);
        const C3DPoint d(std::sin(m.AxialAngle), 0, -std::cos(m.AxialAngle));
        for (int i = 1; i <= branch.List1->Count(); ++i) {
            const C3DPoint& e = *branch.List1->Item(i);
            const C3DPoint& s = *branch.List2->Item(i);
            EXPECT_GE((e.x - s.x) * d.x + (e.y - s.y) * d.y + (e.Z - s.Z) * d.Z, -1e-9) << "case " << c.texts[2].second.toStdString();
        }
        for (const auto& p : *m.ModelSurfaceList->Item(2)->List3) {
            EXPECT_GE(p->Z, -1e-9);
            EXPECT_LE(p->Z, m.LengthPipeB + 1e-9);
        }
    }
}

// Mended: the limits on the distance and the trunk's length were those of a crossing branch's
// mean, while the hole of an offset branch reaches higher and lower, and a set-in branch's is cut
// to its outside: the hole ran off the trunk's sheet. Each limit shown, typed, puts the hole on
// the sheet up to its edge.
TEST_F(BranchWindow, TheHoleOfAnyAcceptedBranchLiesOnTheTrunksSheet) {
    const BoxTexts offset = {{5, "100"}, {6, "200"}, {7, "300"}, {8, "500"}, {9, "800"}, {10, "45"}, {12, "-50"}};
    const BoxTexts setIn = {{0, "100"}, {1, "200"}, {2, "110"}, {3, "55"}, {4, "110"}};
    struct Case { int type; BoxTexts texts; int16_t join; double t; int box; double limit, tolerance; int touches; } cases[] = {
        // The hole of the offset branch reached 486.6 up a trunk of 470.75, and 3.8 below its
        // bottom at the crossing branch's distance 170.71.
        {1, With(offset, {{9, "470.75"}}), 2, 0, 9, 486.6, 0.05, 1},
        {1, With(offset, {{8, "170.72"}}), 2, 0, 8, 170.71 + 3.8, 0.05, -1},
        {1, With(offset, {{12, "50"}, {9, "470.75"}}), 2, 0, 9, 486.6, 0.05, 1},
        // Set in with walls of 10, the hole of radius 55 spanned -5 to 105 on a trunk of 100.
        {0, With(setIn, {{3, "50"}, {4, "200"}}), 0, 10, 3, 55, 0, -1},
        {0, With(setIn, {{4, "100"}}), 0, 10, 4, 110, 0, 1},
        {1, {{5, "100"}, {6, "200"}, {7, "300"}, {8, "170.72"}, {9, "800"}, {10, "45"}}, 0, 10, 8, 5 / std::sin(DegToRad(45)) + 170.71, 0.01, -1},
    };
    for (const auto& c : cases) {
        BuildWith(c.type, c.texts, c.join, c.t, c.t);
        const double shown = ShownLimit(12);
        EXPECT_NEAR(shown, c.limit, c.tolerance + 0.1) << c.box << " " << LastMessage().toStdString();
        EXPECT_TRUE(Refused(Messages::MessageText(12) + Limit(shown), c.box)) << c.box;
        BuildWith(c.type, With(c.texts, {{c.box, QString::number(shown)}}), c.join, c.t, c.t);
        ASSERT_TRUE(window->ModelReady) << c.box << " " << LastMessage().toStdString();
        EXPECT_TRUE(HoleOnTheSheet(c.touches)) << c.box << " " << c.limit;
    }
}

// Mended: a branch or trunk wall thicker than its pipe was built, the hole of a set-on branch
// then cut to a negative radius.
TEST_F(BranchWindow, AWallThickerThanItsPipeIsRefused) {
    struct Case { int type; BoxTexts texts; double tA, tB; int focus; } cases[] = {
        {0, With(kSquare, {{0, "10"}}), 12, 0, 0},
        {1, With(kAngled, {{5, "10"}}), 12, 0, 5},
        {0, kSquare, 0, 201, 1},
        {1, kAngled, 0, 201, 6},
    };
    for (const auto& c : cases) {
        BuildWith(c.type, c.texts, frmBranchAdditional::SetOn, c.tA, c.tB);
        EXPECT_TRUE(Refused(Messages::MessageText(17), c.focus)) << c.focus;
    }
    // A wall of the pipe's whole diameter leaves a bore of nothing: a hole of no size.
    BuildWith(0, With(kSquare, {{0, "10"}}), frmBranchAdditional::SetOn, 10, 0);
    EXPECT_TRUE(window->ModelReady) << LastMessage().toStdString();
}

// Mended: heel compensation that reached the branch angle built the branch at a negative angle
// (-71.6 degrees for a wall of 8 on a branch of 10 at 45), or refused the length with a limit of
// 9.45755921747804E+17 where it equalled the angle (a wall of the branch's mean radius).
TEST_F(BranchWindow, HeelCompensationThatWouldReachTheAngleIsRefused) {
    for (const auto& [wall, angle] : {std::pair{8.0, "45"}, std::pair{5.0, "45"}, std::pair{5.0, "80"}, std::pair{9.0, "10"}}) {
        BuildWith(1, With(kAngled, {{5, "10"}, {10, angle}}), frmBranchAdditional::SetOn, wall, 0, 1);
        EXPECT_FALSE(window->ModelReady) << wall << " " << angle;
        EXPECT_TRUE(OnePlainBox(frmBranch::HeelTooThick)) << wall << " " << angle;
        EXPECT_EQ(Ink(), 0);
    }
    // A wall short of the mean radius turns the branch less than its angle; at 90 degrees nothing
    // is compensated; unticked, the angle is as typed.
    BuildWith(1, With(kAngled, {{5, "10"}, {10, "80"}, {7, "1000"}, {8, "1000"}, {9, "2000"}}), frmBranchAdditional::SetOn, 4.9, 0, 1);
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_GT(Model().AxialAngle, 0);
    BuildWith(1, With(kAngled, {{5, "10"}, {10, "90"}}), frmBranchAdditional::SetOn, 8, 0, 1);
    EXPECT_TRUE(window->ModelReady) << LastMessage().toStdString();
    BuildWith(1, With(kAngled, {{5, "10"}}), frmBranchAdditional::SetOn, 8, 0, 0);
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(Model().AxialAngle, DegToRad(45));
}

// Mended: a branch whose offset makes it touch the trunk's side, typed to the last figure, came
// out a hair beyond the trunk by rounding and was refused as not fitting.
TEST_F(BranchWindow, ATangentBranchTypedToItsLastFigureFits) {
    const BoxTexts square = {{0, "10.1"}, {1, "30.7"}, {2, "150"}, {3, "150"}, {4, "400"}};
    const BoxTexts angled = {{5, "10.1"}, {6, "30.7"}, {7, "300"}, {8, "500"}, {9, "800"}, {10, "60"}};
    for (const auto& [type, texts] : {std::pair{0, With(square, {{11, "10.3"}})}, std::pair{0, With(square, {{11, "-10.3"}})},
                                      std::pair{1, With(angled, {{12, "10.3"}})}}) {
        for (int16_t join : {frmBranchAdditional::MeanToMean, frmBranchAdditional::SetOn}) {
            BuildWith(type, texts, join);
            ASSERT_TRUE(window->ModelReady) << type << " " << join << ": " << LastMessage().toStdString();
            EXPECT_EQ(boxes->Count(), 0);
            EXPECT_TRUE(HoleOnTheSheet());
            // Both pieces touch the trunk's side, to the last bits, and none passes it.
            CBranch& m = Model();
            EXPECT_NEAR(std::abs(m.Offset), 10.3, 1e-12);
            EXPECT_LE(std::abs(m.Offset) + m.TrunkRadiusPipeA, m.TrunkRadiusPipeB);
            EXPECT_LE(std::abs(m.Offset) + m.BranchRadiusPipeA, m.BranchRadiusPipeB);
            QTest::mouseClick(window->findChild<QRadioButton*>("optPatternSelect1"), Qt::LeftButton);
            PressPattern();
            EXPECT_TRUE(window->ModelReady);
            EXPECT_GT(Ink(), 50);
        }
    }
}

TEST_F(BranchWindow, BothPatternsAndTheModelDraw) {
    Fill(kAngled);
    StepTo(1);
    Fill(kAngled);
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    Shot("BranchAngledTrunkPattern");
    QTest::mouseClick(window->findChild<QRadioButton*>("optPatternSelect1"), Qt::LeftButton);
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    const CRuleSurf& p = *window->Model->PatternSurfaceList->Item(1);
    EXPECT_FALSE(p.List3);
    EXPECT_GT(Ink(), 50);
    Shot("BranchPattern");
    boxes->Clear();
    window->btnView_Click(8);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_GT(Ink(), 50);
    Shot("BranchModel");
}

TEST_F(BranchWindow, AParameterFileKeepsNeitherTheJoinNorTheTwoThicknessesAndTheSaveSaysSo) {
    const QString path = QDir::current().filePath("branch.Cvd");
    BuildWith(1, kAngled, frmBranchAdditional::SetOn, 3, 4, 1);
    QTest::mouseClick(window->findChild<QRadioButton*>("optPatternSelect1"), Qt::LeftButton);
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    boxes->Clear();
    ASSERT_TRUE(window->SaveFile(path));
    EXPECT_TRUE(OnePlainBox("The branch and trunk thicknesses are not stored in parameter files: enter them again "
                            "after opening this file."));
    auto* reopened = CreateShapeWindow<frmBranch>();
    reopened->SetCategory(reopened->KindDesign().category);
    reopened->resize(1100, 760);
    reopened->show();
    boxes->Clear();
    ASSERT_TRUE(reopened->LoadFile(path));
    EXPECT_TRUE(reopened->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(reopened->BranchType, frmBranchAdditional::MeanToMean);
    EXPECT_EQ(reopened->HeelCompensation, 0);
    EXPECT_EQ(reopened->PatternSettings->ThicknessA, 0);
    EXPECT_EQ(reopened->PatternSettings->ThicknessB, 0);
    EXPECT_EQ(reopened->LabelList->Item(reopened->LabelList->Count() - 1)->LabelString, Messages::MessageText(40));
    EXPECT_EQ(testsupport::ModelOf<CBranch>(*reopened).AxialAngle, DegToRad(45));
    // The pattern choice comes back as a click on it: the branch, with its sketch.
    EXPECT_EQ(reopened->Miscellaneous, CBranch::DevelopBranch);
    EXPECT_EQ(reopened->Picture1[1]->findChild<QLabel*>("picSketch")->pixmap().toImage(),
              reopened->ChoiceSketch("pboxAngleBranch")->pixmap().toImage());
    // With no thickness there is nothing to lose and nothing is said.
    boxes->Clear();
    ASSERT_TRUE(reopened->SaveFile(path));
    EXPECT_EQ(boxes->Count(), 0);
    delete reopened;
}

// The join dialog, through its widgets, from the window's More button.
class BranchJoinDialog : public BranchWindow {
protected:
    // Presses More, runs `step` on the dialog while it is up.
    void WithDialog(const std::function<void(frmBranchAdditional&)>& step) {
        branchtests::WithJoinDialog(window->btnPosition, step);
    }
};

TEST_F(BranchJoinDialog, ShowsTheCallersChoiceAndItsDescription) {
    WithDialog([](frmBranchAdditional& d) {
        EXPECT_EQ(d.windowTitle(), "Additional Options");
        EXPECT_EQ(d.optInOrOn[2]->text(), "MEAN  to MEAN  type join");
        EXPECT_TRUE(d.optInOrOn[2]->isChecked());
        EXPECT_FALSE(d.optInOrOn[0]->isChecked() || d.optInOrOn[1]->isChecked());
        EXPECT_TRUE(d.fraDescription[2]->isVisible());
        EXPECT_EQ(d.fraDescription[2]->title(), "Mean to Mean Branch");
        EXPECT_EQ(d.fraDescription[2]->pos(), QPoint(Tw(60), Tw(2160)));
        EXPECT_FALSE(d.fraDescription[0]->isVisible() || d.fraDescription[1]->isVisible());
        EXPECT_FALSE(d.chkHeelCompensation->isVisible());
        EXPECT_FALSE(d.lblStatus->isVisible());
        EXPECT_EQ(d.fraBranchTypes->pos(), QPoint(Tw(50), Tw(50)));
        const QColor green = d.Text1[2]->palette().color(QPalette::Text);
        EXPECT_EQ(green, QColor(0, 128, 0));
        EXPECT_TRUE(d.Text1[2]->isReadOnly());
        // Every line of every description fits its box unbroken, and every caption its control.
        for (QPlainTextEdit* text : d.Text1) {
            const QFontMetrics fm(text->font());
            const QStringList lines = text->toPlainText().split('\n');
            for (const QString& line : lines) EXPECT_LE(fm.horizontalAdvance(line), text->width()) << line.toStdString();
            EXPECT_LE(fm.lineSpacing() * lines.size(), text->height());
        }
        for (QAbstractButton* b : {static_cast<QAbstractButton*>(d.optInOrOn[2]), static_cast<QAbstractButton*>(d.chkHeelCompensation)})
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        testsupport::SaveShot(&d, "BranchJoinDialog");
        d.btnCancel->click();
    });
    // The set-on join with the heel ticked comes back as it was left.
    window->BranchType = 1;
    window->HeelCompensation = 1;
    WithDialog([](frmBranchAdditional& d) {
        EXPECT_TRUE(d.optInOrOn[1]->isChecked());
        EXPECT_TRUE(d.chkHeelCompensation->isVisible());
        EXPECT_TRUE(d.chkHeelCompensation->isChecked());
        EXPECT_TRUE(d.fraDescription[1]->isVisible());
        d.btnCancel->click();
    });
}

TEST_F(BranchJoinDialog, TheDescriptionsReadAsTabled) {
    EXPECT_EQ(frmBranchAdditional::DescriptionText(1),
              "The branch pipe is shaped to match the OUTSIDE \r\nsurface (OD) of the trunk pipe.\r\n \r\n"
              "The hole in the trunk pipe is set to the INSIDE \r\ndiameter (ID) of the branch pipe. \r\n\r\n"
              "If the \"Apply Heel Compensation\" option is checked \r\nthe angle of the pipe is adjusted to allow "
              "for the \r\ncontact of the outside diameter at the heel of the \r\nbranch.\r\n");
    EXPECT_TRUE(frmBranchAdditional::DescriptionText(0).startsWith("The branch pipe is shaped to match the MEAN\r\n"));
    EXPECT_TRUE(frmBranchAdditional::DescriptionText(0).contains("set to the OUTSIDE \r\n"));
    EXPECT_TRUE(frmBranchAdditional::DescriptionText(2).contains("set to the MEAN\r\ndiameter"));
    EXPECT_TRUE(frmBranchAdditional::DescriptionText(2).endsWith("available only when \"Set-On\" type joins are selected.\r\n"));
}

TEST_F(BranchJoinDialog, SetOnShowsTheHeelBoxAndSetInHidesItKeepingItsValue) {
    WithDialog([](frmBranchAdditional& d) {
        QTest::mouseClick(d.optInOrOn[1], Qt::LeftButton);
        EXPECT_TRUE(d.chkHeelCompensation->isVisible());
        EXPECT_TRUE(d.fraDescription[1]->isVisible());
        EXPECT_FALSE(d.fraDescription[2]->isVisible());
        d.chkHeelCompensation->click();
        QTest::mouseClick(d.optInOrOn[0], Qt::LeftButton);
        EXPECT_FALSE(d.chkHeelCompensation->isVisible());
        EXPECT_TRUE(d.chkHeelCompensation->isChecked());
        EXPECT_TRUE(d.fraDescription[0]->isVisible());
        d.btnOK->click();
        EXPECT_EQ(d.lblStatus->text(), "OK");
    });
    // OK takes the join and the hidden box's value alike.
    EXPECT_EQ(window->BranchType, 0);
    EXPECT_EQ(window->HeelCompensation, 1);
}

TEST_F(BranchJoinDialog, CancelEscAndTheCloseBoxKeepTheJoinAndStillRedraw) {
    Fill(kSquare);
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    struct Case { const char* how; std::function<void(frmBranchAdditional&)> leave; } cases[] = {
        {"Cancel", [](frmBranchAdditional& d) { d.btnCancel->click(); }},
        {"Esc", [](frmBranchAdditional& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](frmBranchAdditional& d) { d.close(); }},
    };
    for (const auto& c : cases) {
        const auto labels = window->LabelList;
        QString status;
        WithDialog([&](frmBranchAdditional& d) {
            QTest::mouseClick(d.optInOrOn[1], Qt::LeftButton);
            d.chkHeelCompensation->click();
            c.leave(d);
            EXPECT_FALSE(d.isVisible()) << c.how;
            status = d.lblStatus->text();
        });
        EXPECT_NE(status, "OK") << c.how;
        if (QString(c.how) != "close box") {
            EXPECT_EQ(status, "Cancel") << c.how;
        }
        EXPECT_EQ(window->BranchType, 2) << c.how;
        EXPECT_EQ(window->HeelCompensation, 0) << c.how;
        // The window built and drew again.
        EXPECT_NE(window->LabelList, labels) << c.how;
        EXPECT_TRUE(window->ModelReady);
        EXPECT_GT(Ink(), 50);
    }
    // OK: the next build uses the new join.
    WithDialog([](frmBranchAdditional& d) {
        QTest::mouseClick(d.optInOrOn[1], Qt::LeftButton);
        d.btnOK->click();
    });
    EXPECT_EQ(window->BranchType, 1);
    EXPECT_EQ(Label(11), Messages::MessageText(39));
}

TEST_F(BranchJoinDialog, ARunnerStandsInForTheUser) {
    const auto previous = frmBranchAdditional::SetRunner([](frmBranchAdditional& d) {
        d.optInOrOn[0]->click();
        d.btnOK->click();
    });
    window->btnPosition_Click();
    frmBranchAdditional::SetRunner(previous);
    EXPECT_EQ(window->BranchType, 0);
    // Without a view, nothing is built.
    EXPECT_FALSE(window->ModelReady);
    EXPECT_EQ(boxes->Count(), 0);
}

} // namespace
