// The cylinder cyclone window offscreen: the tangential offset worked out from the radii, the
// inlet-fit checks of both radius pairs, the limits of each type, the pattern choice, the join
// dialog, what a parameter file keeps, and the meeting curves of the inlets it builds.
#include <QCheckBox>
#include <QDir>
#include <QLocale>
#include <QRadioButton>
#include <QTest>

#include <cmath>

#include "geometry/MathModule.h"
#include "shapes/branches/Branches.h"
#include "shapes/branches/frmBranchAdditional.h"
#include "shapes/branches/model/CBranch.h"
#include "shell/services/GlobalProcesses.h"
#include "tests/shapes/branches/MeetingCurves.h"
#include "tests/support/ShapeWindowKit.h"
#include "tests/support/JoinDialogKit.h"

using MathModule::DegToRad;
using MathModule::HalfPi;
using MathModule::TwoPi;

namespace {

QString Limit(double v) { return GlobalProcesses::FormatRounded(v); }
// A lower bound worked out from the boxes, shown rounded up to the one decimal, towards the
// values that pass.
QString Up(double v) { return GlobalProcesses::FormatRounded(std::ceil(v * 10) / 10); }

// The worked case: inlet 200 on a barrel of 1000.
const testsupport::BoxTexts kSquare = {{0, "200"}, {1, "1000"}, {2, "600"}, {3, "400"}, {4, "1200"}};
const testsupport::BoxTexts kAngled = {{5, "200"}, {6, "1000"}, {7, "900"}, {8, "800"}, {9, "1500"}, {10, "60"}};

constexpr int16_t SetIn = frmBranchAdditional::SetIn, SetOn = frmBranchAdditional::SetOn,
                  Mean = frmBranchAdditional::MeanToMean;

class CycloneWindow : public testsupport::ShapeWindowTest<frmCyclone1> {
protected:
    CBranch& Model() { return ModelOf<CBranch>(); }
    void Choose(int piece) { QTest::mouseClick(window->findChild<QRadioButton*>(QString("optPatternSelect%1").arg(piece)), Qt::LeftButton); }
    // A fresh window with its join, piece, thicknesses and boxes, and the pattern pressed.
    void BuildWith(int type, const BoxTexts& texts, int16_t join, double tA = 0, double tB = 0, int piece = 0,
                   int16_t templateType = 0) {
        Reopen();
        StepTo(type);
        window->BranchType = join;
        window->PatternSettings->ThicknessA = tA;
        window->PatternSettings->ThicknessB = tB;
        window->PatternSettings->TemplateType = templateType;
        Choose(piece);
        Fill(texts);
        PressPattern();
    }
    QPixmap PanelSketch(int type) const { return window->Picture1[size_t(type)]->findChild<QLabel*>("picSketch")->pixmap(); }
    // A refused fit: one plain box saying message n, the focus on the inlet box, nothing built.
    ::testing::AssertionResult RefusedFit(int n, int inletBox) {
        if (boxes->Count() != 1) return ::testing::AssertionFailure() << boxes->Count() << " boxes: " << LastMessage().toStdString();
        const auto& b = boxes->Last();
        if (b.text != Msg(n)) return ::testing::AssertionFailure() << "it says " << b.text.toStdString();
        if (b.icon != platform::MsgIcon::None || b.title == QLatin1String("User Error"))
            return ::testing::AssertionFailure() << "not a plain box";
        if (!HasFocus(inletBox)) return ::testing::AssertionFailure() << "the inlet box has no focus";
        if (window->ModelReady || window->ViewList->Count() != 0 || Ink() != 0)
            return ::testing::AssertionFailure() << "something was built or drawn";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(CycloneWindow, OpensOnTheBarrelWithTheMeanToMeanJoinAndTheSettingsItAllows) {
    EXPECT_EQ(window->Miscellaneous, CBranch::DevelopTrunk);
    EXPECT_EQ(window->BranchType, Mean);
    auto* trunk = window->findChild<QRadioButton*>("optPatternSelect0");
    ASSERT_TRUE(trunk);
    EXPECT_TRUE(trunk->isChecked());
    EXPECT_EQ(trunk->text(), "Trunk");
    EXPECT_EQ(window->findChild<QRadioButton*>("optPatternSelect1")->text(), "Branch");
    EXPECT_EQ(trunk->parentWidget(), window->fraControls2);
    EXPECT_EQ(window->btnPosition->parentWidget(), window->fraControls2);
    EXPECT_EQ(window->btnPosition->text(), "More");
    EXPECT_EQ(PanelSketch(0).toImage(), window->ChoiceSketch("pboxTank90")->pixmap().toImage());
    Shot("CycloneType1");
}

TEST_F(CycloneWindow, ThePatternChoiceSwitchesTheSketchAndThePieceButDrawsNothing) {
    Fill(kSquare);
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    const auto labels = window->LabelList;
    const QImage drawn = window->pboxGraphicWindow->Device().Image();
    Choose(1);
    EXPECT_EQ(window->Miscellaneous, CBranch::DevelopBranch);
    EXPECT_EQ(PanelSketch(0).toImage(), window->ChoiceSketch("pboxPipe90")->pixmap().toImage());
    EXPECT_NE(PanelSketch(0).toImage(), window->ChoiceSketch("pboxTank90")->pixmap().toImage());
    EXPECT_EQ(PanelSketch(1).toImage(), window->ChoiceSketch("pboxPipeAngle")->pixmap().toImage());
    EXPECT_EQ(window->LabelList, labels);
    EXPECT_EQ(window->pboxGraphicWindow->Device().Image(), drawn);
    Choose(0);
    EXPECT_EQ(window->Miscellaneous, CBranch::DevelopTrunk);
    EXPECT_EQ(PanelSketch(1).toImage(), window->ChoiceSketch("pboxTankAngle")->pixmap().toImage());
    EXPECT_EQ(window->LabelList, labels);
}

TEST_F(CycloneWindow, TheWorkedCaseSetsTheInletOffTangentially) {
    BuildWith(0, kSquare, Mean);
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_GT(Ink(), 50);
    EXPECT_EQ(Model().Offset, 400);
    EXPECT_EQ(Model().AxialAngle, 1.570796326794895);
    EXPECT_EQ(Model().BranchRadiusPipeA, 100);
    EXPECT_EQ(Model().TrunkRadiusPipeB, 500);
    EXPECT_EQ(Model().LengthPipeA, 600);
    EXPECT_EQ(Model().LengthToIP, 400);
    EXPECT_EQ(Model().LengthPipeB, 1200);
    EXPECT_EQ(Model().JoinAngle, 0);
    const QStringList lines = Labels();
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines.mid(2, 8), (QStringList{"Branch pipe diameter = 200", "Main pipe diameter = 1000",
                                            "Branch pipe length = 600", "Distance to intersection = 400",
                                            "Main pipe length = 1200", Msg(34) + "0", Msg(35) + "0", Msg(40)}));
    EXPECT_TRUE(lines[10].startsWith("Cyclone (Cylinder)  Full pattern  "));
    Shot("CycloneBarrelPattern");
    // The inlet reaches at least the barrel's outside.
    BuildWith(0, {{0, "200"}, {1, "1000"}, {2, "500"}, {3, "400"}, {4, "1200"}}, Mean);
    EXPECT_TRUE(window->ModelReady) << LastMessage().toStdString();
    BuildWith(0, {{0, "200"}, {1, "1000"}, {2, "499.99"}, {3, "400"}, {4, "1200"}}, Mean);
    EXPECT_TRUE(Refused(Msg(12) + Limit(500), 2));
    BuildWith(0, {{0, "200"}, {1, "1000"}, {2, "502.99"}, {3, "400"}, {4, "1200"}}, Mean, 0, 6);
    EXPECT_TRUE(Refused(Msg(12) + Limit(503), 2));
}

// The pair with the smaller gap reaches the barrel's side: its point at t = pi/2 (the one
// furthest to the offset side) lies on the side, x = 0; the other pair's curve stays inside.
TEST_F(CycloneWindow, ThePairWithTheSmallerGapTouchesTheBarrelsSide) {
    struct Case { int type; int16_t join; double tA, tB; bool inletTouches; } cases[] = {
        {0, Mean, 0, 0, true}, {0, SetIn, 4, 6, false}, {0, SetOn, 4, 6, false},
        {1, SetIn, 8, 2, false}, {1, SetOn, 10, 4, true}, {1, Mean, 3, 5, true},
    };
    for (const auto& c : cases) {
        BuildWith(c.type, c.type == 0 ? kSquare : kAngled, c.join, c.tA, c.tB, 1);
        ASSERT_TRUE(window->ModelReady) << c.join << ": " << LastMessage().toStdString();
        CBranch& m = Model();
        m.ConstructModel();
        const C3DPoints& inlet = *m.ModelSurfaceList->Item(1)->List2;
        const C3DPoints& hole = *m.ModelSurfaceList->Item(2)->List3;
        auto outermost = [](const C3DPoints& curve) {
            const C3DPoint* far = curve.Item(1).get();
            for (const auto& p : curve)
                if (p->y > far->y) far = p.get();
            return *far;
        };
        const double gB = m.BranchRadiusPipeB - m.BranchRadiusPipeA, gT = m.TrunkRadiusPipeB - m.TrunkRadiusPipeA;
        EXPECT_EQ(m.Offset, std::min(gB, gT));
        const C3DPoint touching = outermost(c.inletTouches ? inlet : hole);
        EXPECT_NEAR(touching.x, 0, 1e-9) << c.type << " " << c.join;
        EXPECT_NEAR(touching.y, c.inletTouches ? m.BranchRadiusPipeB : m.TrunkRadiusPipeB, 1e-9);
        if (gB != gT) {
            const C3DPoint inside = outermost(c.inletTouches ? hole : inlet);
            EXPECT_GT(inside.x, 1e-6) << c.type << " " << c.join;
        }
        // Both meeting curves lie on their barrel and inlet cylinders.
        branchtests::ExpectOnBothCylinders(inlet, m.BranchRadiusPipeA, m.BranchRadiusPipeB, m, "inlet");
        branchtests::ExpectOnBothCylinders(hole, m.TrunkRadiusPipeA, m.TrunkRadiusPipeB, m, "hole");
    }
}

// Sizes whose tangential offset, worked out in floating point, would leave the touching side a
// hair beyond the barrel: every piece still builds and draws, on either type.
TEST_F(CycloneWindow, TangentialSizesThatDoNotRoundEvenlyStillBuild) {
    struct Case { const char* inlet; double tA, tB; int16_t join; } cases[] = {
        {"131.2", 3.175, 2, SetOn}, {"131.2", 3.175, 2, Mean}, {"127.7", 1.5, 6, SetIn}, {"131.2", 1.5, 6, SetIn}};
    for (const auto& c : cases)
        for (int type : {0, 1})
            for (int piece : {0, 1}) {
                const int k = type == 0 ? 0 : 5;
                BoxTexts texts = {{k, c.inlet}, {k + 1, "999.9"}, {k + 2, "2000"}, {k + 3, "2000"}, {k + 4, "4000"}};
                if (type == 1) texts.push_back({10, "50"});
                BuildWith(type, texts, c.join, c.tA, c.tB, piece);
                EXPECT_TRUE(window->ModelReady) << c.inlet << " " << c.join << " type " << type << ": " << LastMessage().toStdString();
                EXPECT_EQ(boxes->Count(), 0);
                EXPECT_GT(Ink(), 50);
            }
}

// Both radius pairs of the join are tested whatever piece is developed, the chosen piece's
// first; a pair that fails stops the build with its message and the focus on the inlet box.
// Barrel 1000 (rb 500), inlet 4 thick, barrel 6.
TEST_F(CycloneWindow, TheFitTestsOfEveryJoinForEitherPiece) {
    struct Case { int16_t join; const char* inlet; int barrelMessage, inletMessage; } cases[] = {
        {Mean, "1000", 0, 0},    // equal radii pass
        {Mean, "1002", 30, 30},
        {SetIn, "996", 0, 0},    // ri + tA/2 = rb passes
        {SetIn, "999", 32, 32},  // fails for the barrel only: the inlet pattern is refused too
        {SetIn, "1003", 32, 31},
        {SetOn, "1004", 0, 0},   // the inside radius equals rb
        {SetOn, "1005", 33, 33}, // fails for the barrel only
        {SetOn, "1008", 33, 29},
    };
    for (const auto& c : cases)
        for (int piece : {0, 1}) {
            BoxTexts texts = kSquare;
            texts.push_back({0, c.inlet});
            texts.push_back({2, "700"});
            texts.push_back({3, "600"});
            BuildWith(0, texts, c.join, 4, 6, piece);
            const int message = piece == 0 ? c.barrelMessage : c.inletMessage;
            if (message == 0) EXPECT_TRUE(window->ModelReady) << c.join << " " << c.inlet << ": " << LastMessage().toStdString();
            else EXPECT_TRUE(RefusedFit(message, 0)) << c.join << " " << c.inlet << " piece " << piece;
        }
    // The inside radius equal to rb passes only while the inlet is no thicker than the barrel.
    BuildWith(1, {{5, "1008"}, {6, "1000"}, {7, "1200"}, {8, "1000"}, {9, "2000"}, {10, "60"}}, SetOn, 8, 6);
    EXPECT_TRUE(RefusedFit(29, 5));
}

TEST_F(CycloneWindow, APipeThinnerInsideThanNothingIsRefused) {
    BuildWith(0, {{0, "4"}, {1, "1000"}, {2, "600"}, {3, "400"}, {4, "1200"}}, Mean, 6, 0);
    EXPECT_TRUE(Refused(Msg(17), 0));
    BuildWith(1, {{5, "200"}, {6, "4"}, {7, "600"}, {8, "400"}, {9, "1200"}, {10, "60"}}, Mean, 0, 6);
    EXPECT_TRUE(Refused(Msg(17), 6));
}

TEST_F(CycloneWindow, TheLimitsOfEachType) {
    const double a = DegToRad(60);
    struct Case { int type; BoxTexts texts; int message; QString limit; int focus; } cases[] = {
        {0, {{0, "0"}}, 10, "", 0},
        {0, {{2, "-1"}}, 10, "", 2},
        {0, {{3, "99.99"}}, 12, Limit(100), 3},
        {0, {{3, "100"}, {4, "199.9"}}, 12, Limit(200), 4},
        {1, {{6, "0"}}, 10, "", 6},
        {1, {{10, "0"}}, 8, "0", 10},
        {1, {{10, "90.5"}}, 13, "90", 10},
        // An inlet as wide as the barrel is not set off: the crossing inlet's limit.
        {1, {{5, "1000"}, {8, "866"}}, 12, Up(500 / std::sin(a) + 500 / std::tan(a)), 8},
    };
    for (const auto& c : cases) {
        BoxTexts texts = c.type == 0 ? kSquare : kAngled;
        texts.insert(texts.end(), c.texts.begin(), c.texts.end());
        BuildWith(c.type, texts, Mean);
        EXPECT_TRUE(Refused(Msg(c.message) + c.limit, c.focus)) << c.type << " box " << c.focus;
    }
    // At the limits: accepted.
    BuildWith(0, {{0, "200"}, {1, "1000"}, {2, "600"}, {3, "100"}, {4, "200"}}, Mean);
    EXPECT_TRUE(window->ModelReady) << LastMessage().toStdString();
    // Set in, the hole is cut to the inlet's outside: it keeps that radius clear of both ends.
    BuildWith(0, {{0, "200"}, {1, "1000"}, {2, "600"}, {3, "100"}, {4, "400"}}, SetIn, 4, 6);
    EXPECT_TRUE(Refused(Msg(12) + Limit(102), 3));
    BuildWith(0, {{0, "200"}, {1, "1000"}, {2, "600"}, {3, "102"}, {4, "203.9"}}, SetIn, 4, 6);
    EXPECT_TRUE(Refused(Msg(12) + Limit(204), 4));
    BuildWith(0, {{0, "200"}, {1, "1000"}, {2, "600"}, {3, "102"}, {4, "204"}}, SetIn, 4, 6);
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    Model().ConstructModel();
    for (const auto& p : *Model().ModelSurfaceList->Item(2)->List3) {
        EXPECT_GE(p->Z, -1e-9);
        EXPECT_LE(p->Z, 204 + 1e-9);
    }
}

// Set off, a sloping inlet's hole runs lower and higher than a crossing inlet's and its heel
// further out: the limits keep the hole on the barrel and the inlet's free end beyond its meeting
// line. Each limit is checked against the pieces drawn with many fold lines.
TEST_F(CycloneWindow, ASlopingInletsHoleStaysOnTheBarrelAndItsHeelReachesOut) {
    const BoxTexts roomy = {{5, "200"}, {6, "1000"}, {7, "2000"}, {8, "2000"}, {9, "4000"}, {10, "40"}};
    Reopen();
    window->PatternSettings->segs = 720;
    StepTo(1);
    Fill(roomy);
    PressPattern();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    CBranch& m = Model();
    m.ConstructModel();
    double lowest = 1e300, highest = -1e300, shortest = 1e300;
    for (const auto& p : *m.ModelSurfaceList->Item(2)->List3) lowest = std::min(lowest, p->Z), highest = std::max(highest, p->Z);
    const CRuleSurf& inlet = *m.ModelSurfaceList->Item(1);
    for (int i = 1; i <= inlet.List1->Count(); ++i)
        shortest = std::min(shortest, MathModule::Distance3D(*inlet.List1->Item(i), *inlet.List2->Item(i)));
    const double a = DegToRad(40);
    struct Case { int box; QString text; double need, crossing; } cases[] = {
        {8, "700", 2000 - lowest, 100 / std::sin(a) + 500 / std::tan(a)},
        {9, "800", highest, 100 / std::tan(a) + 500 / std::sin(a)},
        {7, "510", 2000 - shortest, 500},
    };
    for (const auto& c : cases) {
        EXPECT_GT(c.need, c.crossing + 10) << c.box;  // beyond what a crossing inlet needs
        BoxTexts texts = roomy;
        texts.push_back({c.box, c.text});
        Reopen();
        StepTo(1);
        Fill(texts);
        PressPattern();
        ASSERT_FALSE(window->ModelReady) << c.box;
        ASSERT_EQ(boxes->Count(), 1) << c.box;
        ASSERT_TRUE(boxes->Last().text.startsWith(Msg(12))) << boxes->Last().text.toStdString();
        EXPECT_TRUE(HasFocus(c.box));
        const double limit = QLocale().toDouble(boxes->Last().text.mid(Msg(12).size()));
        EXPECT_NEAR(limit, c.need, 0.06) << c.box;  // to the one decimal shown
        // Just above the limit the entry is accepted.
        QLocale plain;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        Type(c.box, plain.toString(c.need + 0.02, 'f', 3));
        PressPattern();
        EXPECT_TRUE(window->ModelReady) << c.box << ": " << LastMessage().toStdString();
    }
}

TEST_F(CycloneWindow, TheSecondTypeAtNinetyDegreesBuildsAsTheFirst) {
    BuildWith(1, {{5, "200"}, {6, "1000"}, {7, "600"}, {8, "400"}, {9, "1200"}, {10, "90"}}, Mean);
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(Model().AxialAngle, DegToRad(90));
    EXPECT_EQ(Model().Offset, 400);
    EXPECT_EQ(Label(8), "Branch angle = 90");
    const CRuleSurf angled = *window->Model->PatternSurfaceList->Item(1);
    BuildWith(0, kSquare, Mean);
    ASSERT_TRUE(window->ModelReady);
    const CRuleSurf& square = *window->Model->PatternSurfaceList->Item(1);
    ASSERT_EQ(angled.List3->Count(), square.List3->Count());
    for (int i = 1; i <= square.List3->Count(); ++i)
        EXPECT_NEAR(MathModule::Distance3D(*angled.List3->Item(i), *square.List3->Item(i)), 0, 1e-6) << i;
}

// The stretch-outs are as long as the girths they develop: on the mean radii, or wrapped round
// the outside with the template type "Wraps around OD".
TEST_F(CycloneWindow, TheTemplateTypeDevelopsEachPieceRoundItsOutside) {
    struct Case { int16_t templateType; double tA, tB; } cases[] = {{0, 4, 6}, {1, 4, 6}, {1, 0, 0}};
    for (const auto& c : cases)
        for (int piece : {0, 1}) {
            BuildWith(0, kSquare, Mean, c.tA, c.tB, piece, c.templateType);
            ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
            EXPECT_EQ(Model().BranchThickness, c.tA);
            EXPECT_EQ(Model().TrunkThickness, c.tB);
            const CRuleSurf& p = *window->Model->PatternSurfaceList->Item(1);
            const double r = piece == 0 ? 500 : 100, t = piece == 0 ? c.tB : c.tA;
            const double girth = TwoPi * (c.templateType == 0 ? r : r + t / 2);
            EXPECT_NEAR(p.List2->Item(p.List2->Count())->x, girth, 1e-9) << c.templateType << " piece " << piece;
            // The inlet's stretch-out keeps the length of every generator.
            if (piece == 1) {
                Model().ConstructModel();
                const CRuleSurf& s = *Model().ModelSurfaceList->Item(1);
                for (int k = 1; k <= s.List1->Count(); ++k)
                    EXPECT_NEAR(p.List1->Item(k)->y, MathModule::Distance3D(*s.List1->Item(k), *s.List2->Item(k)), 1e-9);
            }
        }
}

TEST_F(CycloneWindow, BothPiecesOfBothTypesDraw) {
    for (int type : {0, 1})
        for (int piece : {0, 1}) {
            BuildWith(type, type == 0 ? kSquare : kAngled, Mean, 0, 0, piece);
            ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
            EXPECT_GT(Ink(), 50);
            const CRuleSurf& p = *window->Model->PatternSurfaceList->Item(1);
            EXPECT_EQ(bool(p.List3), piece == 0);
            Shot(QString("Cyclone%1%2Pattern").arg(type == 0 ? "90" : "Angle", piece == 0 ? "Barrel" : "Inlet"));
            boxes->Clear();
            window->btnView_Click(8);
            ASSERT_TRUE(window->ModelReady);
            EXPECT_GT(Ink(), 50);
            if (piece == 0) Shot(QString("Cyclone%1Model").arg(type == 0 ? "90" : "Angle"));
        }
}

TEST_F(CycloneWindow, AParameterFileKeepsNeitherTheJoinNorTheTwoThicknessesAndTheSaveSaysSo) {
    const QString path = QDir::current().filePath("cyclone.Cvd");
    BuildWith(1, kAngled, SetOn, 3, 4, 1);
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    boxes->Clear();
    ASSERT_TRUE(window->SaveFile(path));
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, "The branch and trunk thicknesses are not stored in parameter files: enter them "
                                  "again after opening this file.");
    auto* reopened = CreateShapeWindow<frmCyclone1>();
    reopened->SetCategory(reopened->KindDesign().category);
    reopened->resize(1100, 760);
    reopened->show();
    boxes->Clear();
    ASSERT_TRUE(reopened->LoadFile(path));
    EXPECT_TRUE(reopened->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(reopened->Dtype, 1);
    EXPECT_EQ(reopened->BranchType, Mean);
    EXPECT_EQ(reopened->PatternSettings->ThicknessA, 0);
    EXPECT_EQ(reopened->PatternSettings->ThicknessB, 0);
    EXPECT_EQ(reopened->Miscellaneous, CBranch::DevelopBranch);
    EXPECT_EQ(reopened->Picture1[1]->findChild<QLabel*>("picSketch")->pixmap().toImage(),
              reopened->ChoiceSketch("pboxPipeAngle")->pixmap().toImage());
    EXPECT_EQ(testsupport::ModelOf<CBranch>(*reopened).Offset, 400);
    boxes->Clear();
    ASSERT_TRUE(reopened->SaveFile(path));
    EXPECT_EQ(boxes->Count(), 0);
    delete reopened;
}

// The join dialog from the window's More button: the window's join preset, the heel box left
// alone, Cancel keeping the join and still redrawing, OK taking it.
TEST_F(CycloneWindow, TheJoinDialogChoosesTheJoinAndRedrawsAfterCancelToo) {
    Fill(kSquare);
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    auto withDialog = [this](const std::function<void(frmBranchAdditional&)>& step) {
        branchtests::WithJoinDialog(window->btnPosition, step);
    };
    const auto labels = window->LabelList;
    withDialog([](frmBranchAdditional& d) {
        EXPECT_TRUE(d.optInOrOn[2]->isChecked());
        EXPECT_TRUE(d.fraDescription[2]->isVisible());
        QTest::mouseClick(d.optInOrOn[1], Qt::LeftButton);
        EXPECT_FALSE(d.chkHeelCompensation->isChecked());
        d.chkHeelCompensation->click();
        d.btnCancel->click();
    });
    EXPECT_EQ(window->BranchType, Mean);
    EXPECT_NE(window->LabelList, labels);
    EXPECT_TRUE(window->ModelReady);
    EXPECT_GT(Ink(), 50);
    window->PatternSettings->ThicknessA = 4;
    window->PatternSettings->ThicknessB = 6;
    withDialog([](frmBranchAdditional& d) {
        QTest::mouseClick(d.optInOrOn[0], Qt::LeftButton);
        d.btnOK->click();
    });
    EXPECT_EQ(window->BranchType, SetIn);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(Label(10), Msg(38));
    EXPECT_EQ(Model().BranchRadiusPipeB, 501);
    EXPECT_EQ(Model().TrunkRadiusPipeA, 102);
    EXPECT_EQ(Model().Offset, 398);
    // Set-on: the heel box is offered by the dialog but the inlet has no heel.
    withDialog([](frmBranchAdditional& d) {
        EXPECT_TRUE(d.optInOrOn[0]->isChecked());
        QTest::mouseClick(d.optInOrOn[1], Qt::LeftButton);
        EXPECT_FALSE(d.chkHeelCompensation->isChecked());
        d.chkHeelCompensation->click();
        d.btnOK->click();
    });
    EXPECT_EQ(window->BranchType, SetOn);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(Model().AxialAngle, 1.570796326794895);
    EXPECT_EQ(Model().BranchRadiusPipeB, 503);
    EXPECT_EQ(Model().TrunkRadiusPipeA, 98);
    EXPECT_EQ(Model().Offset, 402);
}

} // namespace
