// The cone cyclone window offscreen: the Part's worked case and limits, the tangential offset,
// the only piece taken to the material line, the turned-over model and its trunk pattern, the
// mended refusals, and the window opened from its parameter file.
#include <QDir>

#include <cmath>
#include <random>

#include "geometry/MathModule.h"
#include "shell/services/GlobalProcesses.h"
#include "tests/support/PipeToConeWindowKit.h"

namespace {

// Top 1000, base 200, height 800, inlet 100 at 200 below the top, 600 long.
const testsupport::BoxTexts kWorked = {{0, "1000"}, {1, "200"}, {2, "100"}, {3, "800"}, {4, "600"}, {5, "200"}};
const double kTheta = std::atan(0.5);

class CycloneConeWindow : public testsupport::PipeToConeWindowTest<frmCyclone2> {
protected:
};

TEST_F(CycloneConeWindow, OpensOnTheTrunkWithTheSettingsItAllows) {
    EXPECT_EQ(window->Miscellaneous, CPipeToCone::DevelopConePattern);
    auto* trunk = window->findChild<QRadioButton*>("optPatternSelect0");
    auto* branch = window->findChild<QRadioButton*>("optPatternSelect1");
    ASSERT_TRUE(trunk && branch);
    EXPECT_EQ(trunk->text(), "Trunk");
    EXPECT_EQ(branch->text(), "Branch");
    EXPECT_TRUE(trunk->isChecked());
    EXPECT_EQ(trunk->parentWidget(), window->fraControls2);
    EXPECT_EQ(PanelSketch(), window->ChoiceSketch("pboxTank90")->pixmap().toImage());
    // The choice shows the other sketch and builds nothing; the type buttons keep both.
    Choose(1);
    EXPECT_EQ(window->Miscellaneous, CPipeToCone::DevelopPipePattern);
    EXPECT_EQ(PanelSketch(), window->ChoiceSketch("pboxPipe90")->pixmap().toImage());
    EXPECT_FALSE(window->ModelReady);
    window->btnPoint_Click(0);
    EXPECT_EQ(window->Dtype, 0);
    EXPECT_EQ(PanelSketch(), window->ChoiceSketch("pboxPipe90")->pixmap().toImage());
    Choose(0);
    EXPECT_EQ(PanelSketch(), window->ChoiceSketch("pboxTank90")->pixmap().toImage());
}

TEST_F(CycloneConeWindow, TheWorkedCaseTouchesTheWallAndTurnsTheModelOver) {
    Build(0, kWorked);
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(boxes->Count(), 0);
    CPipeToCone& m = Model();
    EXPECT_NEAR(m.ConeAngle, 0.4636476, 5e-8);
    EXPECT_NEAR(m.Offset, 344.0983, 5e-5);
    EXPECT_EQ(m.BaseRad, 500);
    EXPECT_EQ(m.CPHeight1, 800);
    EXPECT_EQ(m.PipeRad, 50);
    EXPECT_EQ(m.PipeLength, -600);
    EXPECT_EQ(m.CenterDistance, 200);
    EXPECT_EQ(m.PipeAngle, 0);
    EXPECT_TRUE(m.Invert);
    EXPECT_EQ(m.Dtype, 0);
    EXPECT_EQ(Labels().mid(2, 6), QStringList({"Top diameter = 1000", "Base diameter = 200", "Branch pipe diameter = 100",
                                               "Branch pipe length = 600", "Distance to intersection = 200",
                                               "Cutting plane height = 800"}));
    EXPECT_EQ(Labels()[8], Msg(22) + "0");
    EXPECT_TRUE(Labels()[9].startsWith("Cyclone (Cone)  Full pattern  "));

    // The inlet's cut points lie on the turned-over cone, apex at z = -1000, between its wide
    // top and the cut 800 below; the inlet runs towards +x, its axis 200 below the top.
    m.ConstructModel();
    EXPECT_NEAR(m.ApexHeight, 1000, 1e-9);  // J, from the wide end to the apex
    const CRuleSurf& inlet = *m.ModelSurfaceList->Item(2);
    double nearest = 1e9;
    for (int i = 1; i <= inlet.List2->Count(); ++i) {
        const C3DPoint& cut = *inlet.List2->Item(i);
        EXPECT_NEAR(std::hypot(cut.x, cut.y), 500 * (1 + cut.Z / 1000), 1e-9) << i;
        EXPECT_LE(cut.Z, 1e-9);
        EXPECT_GE(cut.Z, -800 - 1e-9);
        EXPECT_NEAR(inlet.List1->Item(i)->x, 600, 1e-9);
        nearest = std::min(nearest, cut.x);
    }
    // Tangential: the generator nearest the touching one is cut next to the axis plane.
    EXPECT_LT(nearest, 60);
    EXPECT_GE(nearest, -1e-9);

    // The trunk's pattern is the upright cone's, hole included.
    CPipeToCone upright = m;
    upright.Invert = false;
    m.DevelopModel();
    upright.DevelopModel();
    const CRuleSurf& a = *m.PatternSurfaceList->Item(1);
    const CRuleSurf& b = *upright.PatternSurfaceList->Item(1);
    ASSERT_TRUE(a.List3 && b.List3);
    for (auto [x, y] : {std::pair{a.List1, b.List1}, std::pair{a.List2, b.List2}, std::pair{a.List3, b.List3}}) {
        ASSERT_EQ(x->Count(), y->Count());
        for (int i = 1; i <= x->Count(); ++i) EXPECT_LT(MathModule::Distance3D(*x->Item(i), *y->Item(i)), 1e-9);
    }
    Shot("CycloneConeTrunk");
    Choose(1);
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    EXPECT_FALSE(window->Model->PatternSurfaceList->Item(1)->List3);
    EXPECT_GT(Ink(), 50);
    Shot("CycloneConeInlet");
    window->btnView_Click(8);
    ASSERT_TRUE(window->ModelReady);
    Shot("CycloneConeModel");
}

TEST_F(CycloneConeWindow, TheLimitsAndTheirEdges) {
    struct Case { BoxTexts texts; QString message; int focus; } refused[] = {
        {{{1, "1000"}}, Msg(5) + "1000", 1},
        {{{2, "0"}}, Msg(10), 2},
        {{{3, "0"}}, Msg(10), 3},
        {{{5, "49.99"}}, Msg(12) + "50", 5},
        {{{3, "249.99"}}, Msg(12) + "250", 3},
        {{{4, "499.99"}}, Msg(12) + "500", 4},
    };
    for (const auto& c : refused) {
        Build(0, With(kWorked, c.texts));
        EXPECT_TRUE(Refused(c.message, c.focus)) << c.focus;
    }
    // A distance equal to rp, a height equal to D + rp and a length equal to the top's radius
    // pass.
    const BoxTexts passing[] = {With(kWorked, {{5, "50"}}), With(kWorked, {{3, "250"}}), With(kWorked, {{4, "500"}})};
    for (const BoxTexts& texts : passing) {
        Build(0, texts);
        EXPECT_TRUE(window->ModelReady) << LastMessage().toStdString();
        EXPECT_EQ(boxes->Count(), 0);
    }
}

TEST_F(CycloneConeWindow, OnlyTheChosenPieceGoesToTheMaterialLine) {
    Fill(kWorked);
    window->PatternSettings->Thickness = 10;
    window->PatternSettings->InOutMean = 2;  // outside
    PressPattern();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    const double rt = 500 - 5 * std::cos(kTheta);
    EXPECT_NEAR(Model().BaseRad, rt, 1e-9);
    EXPECT_EQ(Model().ConeAngle, kTheta);
    EXPECT_EQ(Model().PipeRad, 50);
    // The inlet touches the wall of the cone on its material line.
    EXPECT_NEAR(Model().Offset, rt - 100 - 50 / std::cos(kTheta), 1e-9);
    Choose(1);
    PressPattern();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(Model().BaseRad, 500);
    EXPECT_EQ(Model().PipeRad, 45);
    EXPECT_NEAR(Model().Offset, 400 - 45 / std::cos(kTheta), 1e-9);
}

// Mended: an inlet too wide for the cone at its depth poked through the far wall and the
// drawing failed after the build; a half pattern halved pieces that have no mirror halves.
TEST_F(CycloneConeWindow, AnInletWiderThanTheConeOrAHalfPatternIsNotBuiltAsAsked) {
    Build(0, {{0, "200"}, {1, "20"}, {2, "1000"}, {3, "1000"}, {4, "600"}, {5, "500"}});
    EXPECT_FALSE(window->ModelReady);
    EXPECT_TRUE(OnePlainBox(frmPipeToCone::NotOnSide));
    EXPECT_EQ(Ink(), 0);

    Reopen();
    window->PatternSettings->HalfPattern = true;
    Fill(kWorked);
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    EXPECT_TRUE(OnePlainBox(Msg(19)));
    EXPECT_FALSE(window->PatternSettings->HalfPattern);
    EXPECT_TRUE(Labels().last().startsWith("Cyclone (Cone)  Full pattern  "));
    EXPECT_EQ(window->Model->PatternSurfaceList->Item(1)->List1->Count(), 2 * window->PatternSettings->segs + 1);
    PressPattern();
    EXPECT_EQ(boxes->Count(), 0);
}

// Mended: a wide or deep inlet's hole reached across the seam, which lay on the inlet's side of
// the cone, and came out as two halves at the ends of the fan joined by cuts across it.
TEST_F(CycloneConeWindow, AHoleThatWouldCrossTheSeamIsCutWholeWithTheSeamOppositeIt) {
    for (const BoxTexts& inlet : {BoxTexts{{2, "300"}, {5, "400"}}, BoxTexts{{2, "200"}, {5, "600"}}}) {
        Build(0, With(kWorked, inlet));
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        const CRuleSurf& p = *window->Model->PatternSurfaceList->Item(1);
        EXPECT_TRUE(testsupport::OneClosedHoleInsideTheFan(p, *window->Model->ModelSurfaceList->Item(1)->List3))
            << inlet[0].second.toStdString();
        // Opposite the middle of the hole: the hole's turn is centred in the fan.
        const double fan = std::atan2(p.List2->Item(p.List2->Count())->y, p.List2->Item(p.List2->Count())->x) + MathModule::TwoPi;
        double lo = 1e9, hi = -1e9;
        for (const auto& q : *p.List3) {
            lo = std::min(lo, std::atan2(q->y, q->x) + (q->y < 0 ? MathModule::TwoPi : 0));
            hi = std::max(hi, std::atan2(q->y, q->x) + (q->y < 0 ? MathModule::TwoPi : 0));
        }
        EXPECT_NEAR((lo + hi) / 2, std::fmod(fan, MathModule::TwoPi) / 2, 1e-9);
    }
    // A hole clear of the seam leaves it on the inlet's side: the cone turned over has it at +x.
    Build(0, kWorked);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_TRUE(testsupport::OneClosedHoleInsideTheFan(*window->Model->PatternSurfaceList->Item(1),
                                                       *window->Model->ModelSurfaceList->Item(1)->List3));
    const C3DPoint& seam = *window->Model->ModelSurfaceList->Item(1)->List2->Item(1);
    EXPECT_NEAR(seam.x, 500, 1e-9);
    EXPECT_NEAR(seam.y, 0, 1e-9);
}

// Every cone the window accepts carries its hole whole inside the fan.
TEST_F(CycloneConeWindow, EveryAcceptedConeCarriesItsHoleWhole) {
    std::mt19937 random(20240944);
    auto within = [&random](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    auto text = [](double v) { return QString::number(v, 'g', 6); };
    int accepted = 0, tried = 0;
    while (accepted < 500 && tried < 5000) {
        ++tried;
        const double top = within(200, 3000), base = top * within(0.05, 0.9), height = top * within(0.2, 3);
        const double inlet = top * within(0.02, 0.6), depth = within(inlet / 2, height - inlet / 2);
        Fill({{0, text(top)}, {1, text(base)}, {2, text(inlet)}, {3, text(height)}, {4, text(top)}, {5, text(depth)}});
        PressPattern();
        if (!window->ModelReady) continue;
        ++accepted;
        const CRuleSurf& p = *window->Model->PatternSurfaceList->Item(1);
        ASSERT_TRUE(testsupport::OneClosedHoleInsideTheFan(p, *window->Model->ModelSurfaceList->Item(1)->List3))
            << "top " << top << " base " << base << " inlet " << inlet << " height " << height << " depth " << depth;
    }
    EXPECT_GE(accepted, 500) << tried << " tried";
}

TEST_F(CycloneConeWindow, OpensFromItsParameterFileWithTheInletChosen) {
    const QString path = QDir::current().filePath("cyclone.Cvd");
    Fill(kWorked);
    Choose(1);
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    ASSERT_TRUE(window->SaveFile(path));
    auto* reopened = CreateShapeWindow<frmCyclone2>();
    reopened->SetCategory(reopened->KindDesign().category);
    reopened->resize(1100, 760);
    reopened->show();
    boxes->Clear();
    ASSERT_TRUE(reopened->LoadFile(path));
    EXPECT_TRUE(reopened->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_EQ(reopened->Miscellaneous, CPipeToCone::DevelopPipePattern);
    EXPECT_EQ(reopened->Picture1[0]->findChild<QLabel*>("picSketch")->pixmap().toImage(),
              reopened->ChoiceSketch("pboxPipe90")->pixmap().toImage());
    EXPECT_NEAR(testsupport::ModelOf<CPipeToCone>(*reopened).Offset, 344.0983, 5e-5);
    EXPECT_EQ(reopened->txtParameter[4]->text(), "600");
    delete reopened;
}

} // namespace
