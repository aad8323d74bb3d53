/*
 * Builds each of the three round-to-round types through the window and checks the model, label,
 * drawing and refusals. The box numbers run on from panel to panel: 0 to 3 for type 1 (base, top,
 * height, angle), 4 to 8 for type 2 (the same with an offset before the angle) and 9 to 12 for
 * type 3 (an offset and no angle). Diameters are typed but the model holds radii, and angles are
 * typed in degrees but held in radians. Build takes the type counted from 0, so the messages add 1
 * for the shown number.
 */
#include "display/CObjectDisplay.h"
#include "geometry/MathModule.h"
#include "shapes/cones_cylinders/model/CRoundToRound.h"
#include "shapes/cones_cylinders/ConesCylinders.h"
#include "tests/support/ShapeWindowKit.h"

namespace {
class RoundToRoundWindow : public testsupport::ShapeWindowTest<frmRoundToRound> {
protected:
    // Looks the model up at each call, so no reference to it is kept across a build.
    CRoundToRound& Model() { return ModelOf<CRoundToRound>(); }
};
} // namespace

TEST_F(RoundToRoundWindow, EveryTypeBuildsAndDrawsItsPattern) {
    // The label has two comments, one line per parameter box, the thickness and the category: 2 +
    // 4 + 2 = 8 lines, and 9 for the five boxes of type 2.
    struct Case { int type; BoxTexts texts; int lines; } cases[] = {
        {0, {{0, "400"}, {1, "200"}, {2, "300"}, {3, "30"}}, 8},
        {1, {{4, "400"}, {5, "200"}, {6, "300"}, {7, "150"}, {8, "20"}}, 9},
        {2, {{9, "400"}, {10, "200"}, {11, "300"}, {12, "250"}}, 8},
    };
    for (const auto& c : cases) {
        Build(c.type, c.texts);
        EXPECT_EQ(boxes->Count(), 0) << c.type << ": " << LastMessage().toStdString();
        ASSERT_TRUE(window->ModelReady) << c.type;
        EXPECT_EQ(window->ViewList->Count(), 1);
        EXPECT_GT(Ink(), 50) << c.type;
        ASSERT_TRUE(window->Model->PatternSurface);
        ASSERT_EQ(window->LabelList->Count(), c.lines);
        EXPECT_EQ(Label(3), "Base diameter = 400");
        EXPECT_EQ(Label(4), "Top diameter = 200");
        EXPECT_EQ(Label(5), "Cutting plane height = 300");
        EXPECT_EQ(Label(c.lines - 1), "Thickness = 0");
        EXPECT_TRUE(Label(c.lines).startsWith("Round to Round  Full pattern  "));
        EXPECT_DOUBLE_EQ(Model().BaseRad, 200);
        EXPECT_DOUBLE_EQ(Model().TopRad, 100);
        EXPECT_DOUBLE_EQ(Model().Height, 300);
        Shot(QString("RoundToRound%1").arg(c.type + 1));
    }
}

TEST_F(RoundToRoundWindow, APositiveAngleRaisesTheLeftOfTheTop) {
    Build(0, {{0, "400"}, {1, "200"}, {2, "300"}, {3, "30"}});
    ASSERT_TRUE(window->ModelReady);
    // ConstructModel alone is enough for the model surface; its List2 is the top circle.
    window->Model->ConstructModel();
    const C3DPoints& top = *window->Model->ModelSurface->List2;
    double zLeft = 0, zRight = 0, xMin = 1e9, xMax = -1e9;
    for (int i = 1; i <= top.Count(); ++i) {
        const C3DPoint& p = *top.Item(i);
        // Two separate tests, not an else: the first point has to set both ends.
        if (p.x < xMin) { xMin = p.x; zLeft = p.Z; }
        if (p.x > xMax) { xMax = p.x; zRight = p.Z; }
    }
    // The top's ends lie at +-100*cos 30 around the axis, 100*sin 30 above and below its centre.
    EXPECT_NEAR(xMax, 100 * std::cos(MathModule::DegToRad(30)), 1e-9);
    EXPECT_NEAR(zLeft, 300 + 50, 1e-9);
    EXPECT_NEAR(zRight, 300 - 50, 1e-9);
}

TEST_F(RoundToRoundWindow, TheLimitsOfTheTypedAngleAndOffsets) {
    // 90 and -90 stand the concentric top upright.
    for (const char* angle : {"90", "-90"}) {
        Build(0, {{0, "400"}, {1, "200"}, {2, "300"}, {3, angle}});
        ASSERT_TRUE(window->ModelReady) << angle << ": " << LastMessage().toStdString();
        EXPECT_NEAR(std::abs(Model().TopTiltY), MathModule::HalfPi, 1e-15);
        EXPECT_DOUBLE_EQ(Model().TopOffsetX, 0);
    }
    // Any offset, negative or 0, is taken.
    Build(1, {{4, "400"}, {5, "200"}, {6, "300"}, {7, "-100"}, {8, "0"}});
    ASSERT_TRUE(window->ModelReady);
    EXPECT_DOUBLE_EQ(Model().TopOffsetX, -100);
    Build(2, {{9, "400"}, {10, "200"}, {11, "300"}, {12, "0"}});
    ASSERT_TRUE(window->ModelReady);
    // Type 3 has no angle box; its tilt is fixed. The literal is about 1.6e-15 short of the exact
    // pi / 2, more than the 4 units in the last place (about 0.9e-15) that EXPECT_DOUBLE_EQ
    // forgives, so a library pi / 2 would not match.
    EXPECT_DOUBLE_EQ(Model().TopTiltY, -1.570796326794895);
    // The upright top circle is centred on the base's axis: every top point at x = 0.
    window->Model->ConstructModel();
    const C3DPoints& top = *window->Model->ModelSurface->List2;
    for (int i = 1; i <= top.Count(); ++i) EXPECT_NEAR(top.Item(i)->x, 0, 1e-9);
}

TEST_F(RoundToRoundWindow, BadValuesAreRefusedOnTheirBox) {
    // The angles of 90.5 and 91 lie past a limit that is itself allowed, as the test before shows
    // with 90 and -90.
    struct Case { int type; BoxTexts texts; int focus; QString message; } cases[] = {
        {0, {{0, "400"}, {1, "200"}, {2, "300"}, {3, "90.5"}}, 3, Messages::MessageText(13) + "90"},
        {0, {{0, "400"}, {1, "200"}, {2, "300"}, {3, "-90.5"}}, 3, Messages::MessageText(12) + "-90"},
        // A diameter of 0 or less stops at its box; the later boxes are not tested.
        {0, {{0, "0"}, {1, "0"}, {2, "0"}, {3, "100"}}, 0, Messages::MessageText(10)},
        {0, {{0, "400"}, {1, "-2"}, {2, "0"}}, 1, Messages::MessageText(10)},
        {0, {{0, "400"}, {1, "200"}, {2, "0"}}, 2, Messages::MessageText(10)},
        {1, {{4, "400"}, {5, "0"}, {6, "300"}}, 5, Messages::MessageText(10)},
        {1, {{4, "400"}, {5, "200"}, {6, "300"}, {8, "91"}}, 8, Messages::MessageText(13) + "90"},
        {2, {{9, "-1"}, {10, "200"}, {11, "300"}}, 9, Messages::MessageText(10)},
        {2, {{9, "400"}, {10, "200"}, {11, "0"}}, 11, Messages::MessageText(10)},
    };
    for (const auto& c : cases) {
        Build(c.type, c.texts);
        EXPECT_TRUE(Refused(c.message, c.focus)) << "type " << c.type + 1;
    }
    // Not a number, on any panel.
    Build(0, {{0, "400"}, {1, "200"}, {2, "300"}, {10, "x"}});
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(LastMessage(), Messages::MessageText(9));
    EXPECT_FALSE(window->ModelReady);
}

TEST_F(RoundToRoundWindow, DiametersMoveOntoTheMeanLine) {
    // A base diameter of 3 with thickness 2: 0.5 on the outside is below T/2, 2.5 inside is not.
    window->PatternSettings->Thickness = 2;
    window->PatternSettings->InOutMean = 2;
    Fill({{0, "3"}, {1, "200"}, {2, "300"}});
    PressPattern();
    EXPECT_TRUE(Refused(Messages::MessageText(17), 0));

    window->PatternSettings->InOutMean = 1;
    // The same texts pass now: 3 / 2 + 1 = 2.5 for the base and 200 / 2 + 1 = 101 for the top.
    PressPattern();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_DOUBLE_EQ(Model().BaseRad, 2.5);
    EXPECT_DOUBLE_EQ(Model().TopRad, 101);
    EXPECT_DOUBLE_EQ(Model().Height, 300) << "heights are taken as typed";
    EXPECT_EQ(Label(7), "Thickness = 2");
}

TEST_F(RoundToRoundWindow, HalfPatternLabelOfType2) {
    StepTo(1);
    window->Comment1 = "first";
    window->Comment2 = "second";
    window->PatternSettings->HalfPattern = true;
    Fill({{4, "400"}, {5, "200"}, {6, "300"}, {7, "50"}, {8, "10"}});
    PressPattern();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    ASSERT_EQ(window->LabelList->Count(), 9);
    EXPECT_EQ(Label(1), "first");
    EXPECT_EQ(Label(2), "second");
    EXPECT_EQ(Label(6), "Offset X = 50");
    EXPECT_EQ(Label(7), "Cutting plane angle 1 = 10");
    EXPECT_TRUE(Label(9).startsWith("Round to Round  Half pattern  "));
    EXPECT_GT(Ink(), 50);
    Shot("RoundToRound2Half");
}
