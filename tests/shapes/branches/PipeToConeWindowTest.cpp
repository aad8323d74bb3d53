// The pipe-to-cone window offscreen: its checks with their limits and panels, the mended
// refusals, the piece chosen and the only piece taken to the material line, the half pattern
// of an offset pipe, and its sketches.
#include <cmath>
#include <random>

#include "geometry/MathModule.h"
#include "shell/services/GlobalProcesses.h"
#include "tests/support/PipeToConeWindowKit.h"

using MathModule::DegToRad;
using MathModule::HalfPi;

namespace {

// A limit worked out from the boxes, shown rounded to the one decimal towards the values that
// pass: up for a lower bound, down for an upper one.
QString Up(double v) { return GlobalProcesses::FormatRounded(std::ceil(v * 10) / 10); }
QString Down(double v) { return GlobalProcesses::FormatRounded(std::floor(v * 10) / 10); }

// The Part's frustum: base 1000, top 500, height 1000, so the apex stands at 2000.
const testsupport::BoxTexts kType1 = {{0, "1000"}, {1, "500"}, {2, "200"}, {3, "1000"}, {4, "900"}, {5, "400"}};
const testsupport::BoxTexts kType2 = {{6, "1000"}, {7, "200"}, {8, "200"}, {9, "1000"}, {10, "1200"}, {11, "300"}};
const testsupport::BoxTexts kType3 = {{12, "1000"}, {13, "500"}, {14, "200"}, {15, "1000"},
                                      {16, "1000"}, {17, "400"}, {18, "30"}};
const double kAlpha = std::atan(0.25);

class PipeToConeWindow : public testsupport::PipeToConeWindowTest<frmPipeToCone> {
protected:
};

TEST_F(PipeToConeWindow, OpensOnTheConeOfTheHorizontalPipeWithTheSettingsItAllows) {
    EXPECT_EQ(window->Miscellaneous, CPipeToCone::DevelopConePattern);
    auto* cone = window->findChild<QRadioButton*>("optPatternSelect0");
    auto* pipe = window->findChild<QRadioButton*>("optPatternSelect1");
    ASSERT_TRUE(cone && pipe);
    EXPECT_EQ(cone->text(), "Cone");
    EXPECT_EQ(pipe->text(), "Pipe");
    EXPECT_TRUE(cone->isChecked());
    EXPECT_EQ(cone->parentWidget(), window->fraControls2);
    for (int type = 0; type < 3; ++type) EXPECT_EQ(window->btnMore[size_t(type)]->text(), "Offset");
    EXPECT_EQ(PanelSketch(0), window->ChoiceSketch("pboxHorizCone")->pixmap().toImage());
}

TEST_F(PipeToConeWindow, ThePatternChoiceAndTheTypeStepsShowTheirSketches) {
    Choose(1);
    EXPECT_EQ(window->Miscellaneous, CPipeToCone::DevelopPipePattern);
    EXPECT_EQ(PanelSketch(0), window->ChoiceSketch("pboxHorizPipe")->pixmap().toImage());
    EXPECT_NE(PanelSketch(0), window->ChoiceSketch("pboxHorizCone")->pixmap().toImage());
    EXPECT_FALSE(window->ModelReady) << "a choice builds nothing";
    EXPECT_EQ(Ink(), 0);
    window->btnPoint_Click(0);
    EXPECT_EQ(PanelSketch(1), window->ChoiceSketch("pboxVerticalPipe")->pixmap().toImage());
    window->btnPoint_Click(0);
    EXPECT_EQ(PanelSketch(2), window->ChoiceSketch("pboxAnglePipe")->pixmap().toImage());
    Choose(0);
    EXPECT_EQ(PanelSketch(2), window->ChoiceSketch("pboxAngleCone")->pixmap().toImage());
    Shot("PipeToConeAngleSketch");
    window->btnMore_Click(2);
    EXPECT_TRUE(window->pboxMore[2]->isVisible());
    Shot("PipeToConeAngleOffsetPanel");
}

TEST_F(PipeToConeWindow, TheLimitsOfEachTypeAndThePanelsTheyShow) {
    // Type 1: apex 2000, centre 400 so 1600 below the apex.
    const double maxPipeD = 0.99 * 2 * 1600 * std::sin(kAlpha);
    const double maxOffset = 1600 * 500.0 / 2000 - 100 / std::cos(kAlpha);
    EXPECT_NEAR(maxPipeD, 768.4, 0.05);
    EXPECT_NEAR(maxOffset, 296.9, 0.05);
    // Type 3 at an angle of 0: the centre distance must clear the pipe's radius.
    const double k = 100 / std::cos(-kAlpha);
    EXPECT_NEAR(k * std::cos(kAlpha), 100, 1e-9);
    struct Case { int type; BoxTexts texts; QString message; int focus; bool offsetPanel; } cases[] = {
        {0, {{1, "1000"}}, Msg(5) + "1000", 1, false},
        {0, {{0, "0"}}, Msg(10), 0, false},
        {0, {{2, "-1"}}, Msg(10), 2, false},
        {0, {{3, "0"}}, Msg(10), 3, false},
        {0, {{5, "100"}}, Msg(8) + "100", 5, false},
        {0, {{5, "900"}}, Msg(5) + "900", 5, false},
        {0, {{2, "768.4"}}, Msg(5) + Down(maxPipeD), 2, false},
        {0, {{19, "297"}}, Msg(5) + Down(maxOffset), 19, true},
        {0, {{19, "-297"}}, Msg(8) + Up(-maxOffset), 19, true},
        {1, {{11, "200"}}, Msg(8) + "200", 11, false},
        {1, {{11, "400"}}, Msg(5) + "400", 11, false},
        {1, {{20, "264.6"}}, Msg(5) + Down(std::sqrt(400.0 * 400 - 300 * 300)), 20, true},
        {1, {{20, "-264.6"}}, Msg(8) + Up(-std::sqrt(400.0 * 400 - 300 * 300)), 20, true},
        {1, {{9, "-5"}}, Msg(10), 9, false},
        {2, {{18, "0"}, {17, "100"}}, Msg(8) + "100", 17, false},
        {2, {{14, "800"}}, Msg(5) + Down(maxPipeD), 14, false},
        {2, {{21, "-297"}}, Msg(8) + Up(-maxOffset), 21, true},
    };
    const BoxTexts* base[] = {&kType1, &kType2, &kType3};
    for (const auto& c : cases) {
        Build(c.type, With(*base[c.type], c.texts));
        EXPECT_TRUE(Refused(c.message, c.focus)) << c.type << " box " << c.focus;
        EXPECT_EQ(window->pboxMore[size_t(c.type)]->isVisible(), c.offsetPanel) << c.focus;
        EXPECT_EQ(window->Picture1[size_t(c.type)]->isVisible(), !c.offsetPanel) << c.focus;
    }
    // Just inside every limit, each type builds.
    const BoxTexts inside[] = {
        With(kType1, {{5, "100.01"}, {19, "296.9"}, {2, "200"}}),
        With(kType1, {{5, "899.99"}}),
        With(kType1, {{2, "768.3"}}),
        With(kType2, {{20, "-264.5"}}),
        With(kType3, {{18, "0"}, {17, "100.01"}}),
    };
    const int types[] = {0, 0, 0, 1, 2};
    for (size_t i = 0; i < std::size(inside); ++i) {
        Build(types[i], inside[i]);
        EXPECT_TRUE(window->ModelReady) << i << ": " << LastMessage().toStdString();
    }
}

TEST_F(PipeToConeWindow, APipeMustReachPastTheWallAndMeetTheConesSide) {
    // Base 2000, top 1800, height 50, pipe 20 at 20: the lowest generator meets the wall 980
    // from the axis; the stepping search stopped near 500 and built a pipe short of it.
    const BoxTexts wide = {{0, "2000"}, {1, "1800"}, {2, "20"}, {3, "50"}, {5, "20"}};
    Build(0, With(wide, {{4, "979.99"}}));
    EXPECT_TRUE(Refused(Msg(8) + "980", 4));
    Build(0, With(wide, {{4, "0"}}));
    EXPECT_TRUE(Refused(Msg(8) + "980", 4));
    Build(0, With(wide, {{4, "980.01"}}));
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    Model().ConstructModel();
    const CRuleSurf& pipe = *Model().ModelSurfaceList->Item(2);
    EXPECT_NEAR(pipe.List2->Item(1)->x, 980, 1e-9);
    EXPECT_NEAR(pipe.List2->Item(1)->Z, 10, 1e-9);
    EXPECT_NEAR(MathModule::Distance3D(*pipe.List1->Item(1), *pipe.List2->Item(1)), 0.01, 1e-9);

    // Leaving through the top at 80 degrees, or standing straight up: off the side, a plain
    // box and no box focused.
    for (const char* angle : {"80", "90"}) {
        Build(2, {{12, "1000"}, {13, "500"}, {14, "200"}, {15, "1000"}, {16, "3000"}, {17, "100"}, {18, angle}});
        EXPECT_FALSE(window->ModelReady) << angle;
        EXPECT_TRUE(OnePlainBox(frmPipeToCone::NotOnSide)) << angle;
        EXPECT_EQ(Ink(), 0);
        EXPECT_EQ(window->ViewList->Count(), 0);
        const auto& all = window->txtParameter;
        EXPECT_EQ(std::find(all.begin(), all.end(), window->focusWidget()), all.end()) << angle;
    }
    // Straight down no centre distance clears the base.
    Build(2, {{12, "1000"}, {13, "500"}, {14, "200"}, {15, "1000"}, {16, "3000"}, {17, "100"}, {18, "-90"}});
    EXPECT_FALSE(window->ModelReady);
    EXPECT_TRUE(HasFocus(17));
}

TEST_F(PipeToConeWindow, OnlyTheChosenPieceGoesToTheMaterialLine) {
    Fill(kType1);
    window->PatternSettings->Thickness = 10;
    window->PatternSettings->InOutMean = 2;  // outside
    PressPattern();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_NEAR(Model().BaseRad, 500 - 5 * std::cos(kAlpha), 1e-9);
    EXPECT_EQ(Model().ConeAngle, kAlpha);
    EXPECT_EQ(Model().PipeRad, 100);
    // The cone keeps its angle and top: its apex moves down with the base.
    Model().ConstructModel();
    EXPECT_NEAR(Model().ModelSurfaceList->Item(1)->List1->Item(1)->x, -(250 - 5 * std::cos(kAlpha)), 1e-9);
    Choose(1);
    PressPattern();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(Model().BaseRad, 500);
    EXPECT_EQ(Model().PipeRad, 95);
    EXPECT_EQ(Model().CPHeight1, 1000);
    EXPECT_EQ(Model().PipeLength, 900);
    EXPECT_EQ(Model().CenterDistance, 400);
    EXPECT_FALSE(Model().Invert);
    // A pipe too thin for the material is refused on its own box, and the cone's boxes for the
    // cone.
    for (int piece : {1, 0}) {
        Reopen();
        Fill(kType1);
        window->PatternSettings->Thickness = piece == 1 ? 300 : 412;
        window->PatternSettings->InOutMean = 2;
        Choose(piece);
        PressPattern();
        EXPECT_TRUE(Refused(Msg(17), piece == 1 ? 2 : 1)) << piece;
    }
}

TEST_F(PipeToConeWindow, TheLabelAndTheModelOfEachType) {
    struct Case { int type; BoxTexts texts; QString angle; int offsetBox; double pipeAngle; } cases[] = {
        {0, With(kType1, {{19, "25"}}), "Pipe angle = 0", 19, 0},
        {1, kType2, "Pipe angle = 90", 20, 90},
        {2, kType3, "Pipe angle = 30", 21, DegToRad(30) - HalfPi},
    };
    for (const auto& c : cases) {
        Build(c.type, c.texts);
        ASSERT_TRUE(window->ModelReady) << c.type << ": " << LastMessage().toStdString();
        const QStringList labels = Labels();
        ASSERT_EQ(labels.size(), 12);
        EXPECT_EQ(labels[2], "Base diameter = " + c.texts[0].second);
        EXPECT_EQ(labels[5], "Cutting plane height = " + c.texts[3].second);
        EXPECT_EQ(labels[7], "Center distance = " + c.texts[5].second);
        EXPECT_EQ(labels[8], "Offset = " + Box(c.offsetBox)->text());
        EXPECT_EQ(labels[9], c.angle);
        EXPECT_EQ(labels[10], Msg(22) + "0");
        EXPECT_TRUE(labels[11].startsWith("Pipe to Cone  Full pattern  ")) << labels[11].toStdString();
        EXPECT_EQ(Model().Dtype, c.type);
        EXPECT_EQ(Model().PipeAngle, c.pipeAngle);
        EXPECT_EQ(Model().Offset, -Box(c.offsetBox)->text().toDouble());
    }
}

TEST_F(PipeToConeWindow, AHalfPatternOfAnOffsetPipeIsTurnedFullOnce) {
    window->PatternSettings->HalfPattern = true;
    Fill(kType1);
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_EQ(window->Model->PatternSurfaceList->Item(1)->List1->Count(), window->PatternSettings->segs + 1);
    Type(19, "30");
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    EXPECT_TRUE(OnePlainBox(Msg(19)));
    EXPECT_FALSE(window->PatternSettings->HalfPattern);
    EXPECT_TRUE(Labels().last().startsWith("Pipe to Cone  Full pattern  "));
    EXPECT_EQ(window->Model->PatternSurfaceList->Item(1)->List1->Count(), 2 * window->PatternSettings->segs + 1);
    PressPattern();
    EXPECT_EQ(boxes->Count(), 0);
}

TEST_F(PipeToConeWindow, EachTypesConeWithItsHoleAndThePipeAndTheModelDraw) {
    struct Case { int type; BoxTexts texts; const char* shot; } cases[] = {
        {0, With(kType1, {{19, "-120"}}), "PipeToConeHorizontalCone"},
        {1, With(kType2, {{20, "150"}}), "PipeToConeVerticalCone"},
        {2, With(kType3, {{21, "80"}}), "PipeToConeAngleCone"},
    };
    for (const auto& c : cases) {
        Build(c.type, c.texts);
        ASSERT_TRUE(window->ModelReady) << c.type << ": " << LastMessage().toStdString();
        const CRuleSurf& p = *window->Model->PatternSurfaceList->Item(1);
        ASSERT_TRUE(p.List3);
        EXPECT_EQ(p.List3->Count(), p.List1->Count());
        EXPECT_TRUE(p.RefPointDisplay);
        EXPECT_GT(Ink(), 50);
        Shot(c.shot);
    }
    Choose(1);
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    EXPECT_FALSE(window->Model->PatternSurfaceList->Item(1)->List3);
    Shot("PipeToConeAnglePipe");
    boxes->Clear();
    window->btnView_Click(8);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_GT(Ink(), 50);
    Shot("PipeToConeAngleModel");
}

// Mended: a pipe leaning back over the cone's axis leaves it on the seam's side, and its hole
// came out as two halves at the ends of the fan joined by cuts across it.
TEST_F(PipeToConeWindow, AHoleThatWouldCrossTheSeamIsCutWholeWithTheSeamOppositeIt) {
    const BoxTexts steep = {{12, "1000"}, {13, "500"}, {14, "200"}, {15, "1000"}, {16, "1000"}, {17, "300"}, {18, "150"}};
    for (const BoxTexts& texts : {steep, With(steep, {{21, "60"}}), With(steep, {{18, "175"}, {17, "150"}, {21, "-40"}})}) {
        Build(2, texts);
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        EXPECT_TRUE(testsupport::OneClosedHoleInsideTheFan(*Model().PatternSurfaceList->Item(1), *Model().ModelSurfaceList->Item(1)->List3))
            << Box(18)->text().toStdString() << " " << Box(21)->text().toStdString();
    }
    // Without an offset the seam lies straight across the cone from the hole, at plan angle 0.
    Build(2, steep);
    const CRuleSurf& cone = *Model().ModelSurfaceList->Item(1);
    EXPECT_NEAR(cone.List2->Item(1)->x, 500, 1e-9);
    EXPECT_EQ(cone.List2->Item(1)->y, 0);
    for (const auto& q : *cone.List3) EXPECT_LT(q->x, 0);
}

// Every cone the window accepts for a pipe leaning back over its axis carries its hole whole
// inside the fan.
TEST_F(PipeToConeWindow, EveryAcceptedConeOfASteepPipeCarriesItsHoleWhole) {
    std::mt19937 random(44179);
    auto within = [&random](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    auto text = [](double v) { return QString::number(v, 'g', 6); };
    StepTo(2);
    int accepted = 0, tried = 0;
    while (accepted < 500 && tried < 20000) {
        ++tried;
        const double base = within(200, 3000), top = base * within(0.05, 0.9), height = base * within(0.2, 3);
        const double pipe = base * within(0.02, 0.5), centre = within(0, height), angle = within(100, 179);
        const double offset = within(0, 1) < 0.3 ? 0 : base * within(-0.3, 0.3);
        Fill({{12, text(base)}, {13, text(top)}, {14, text(pipe)}, {15, text(height)}, {16, text(3 * (base + height))},
              {17, text(centre)}, {18, text(angle)}, {21, text(offset)}});
        PressPattern();
        if (!window->ModelReady) continue;
        ++accepted;
        ASSERT_TRUE(testsupport::OneClosedHoleInsideTheFan(*Model().PatternSurfaceList->Item(1), *Model().ModelSurfaceList->Item(1)->List3))
            << "base " << base << " top " << top << " pipe " << pipe << " height " << height << " centre " << centre
            << " angle " << angle << " offset " << offset;
    }
    EXPECT_GE(accepted, 500) << tried << " tried";
}

} // namespace
