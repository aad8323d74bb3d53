/*
 * Builds slanting round tubes through the offset cylinder window and checks the model behind it.
 * Type 1 takes height and offset as typed; type 2 takes an axis length and its angle to the base,
 * which must become offset = length * cos(angle) and height = length * sin(angle). Bad sizes must
 * be refused on their own box, and a thickness must move the model's radius while the label keeps
 * the typed diameter.
 */
#include "display/CObjectDisplay.h"
#include "geometry/MathModule.h"
#include "shapes/cones_cylinders/model/CRoundToRound.h"
#include "shapes/cones_cylinders/ConesCylinders.h"
#include "tests/support/ShapeWindowKit.h"

namespace {
class OffsetCylinderWindow : public testsupport::ShapeWindowTest<frmOffsetCylinder> {
protected:
    CRoundToRound& Model() { return ModelOf<CRoundToRound>(); }
};
} // namespace

TEST_F(OffsetCylinderWindow, BothTypesBuildAndDrawWithGeneratorsOfTheAxisLength) {
    // Length 200 at 60 degrees gives offset 100 and height 173.2. Past 90 degrees the cosine turns
    // negative, so length 100 at 135 degrees leans to -70.7 with height 70.7.
    struct Case { int type; BoxTexts texts; double offset, height; } cases[] = {
        {0, {{0, "200"}, {1, "300"}, {2, "120"}}, 120, 300},
        {1, {{3, "200"}, {4, "60"}, {5, "200"}}, 100, 100 * std::sqrt(3.0)},
        {1, {{3, "200"}, {4, "135"}, {5, "100"}}, -50 * std::sqrt(2.0), 50 * std::sqrt(2.0)},
    };
    for (const auto& c : cases) {
        Build(c.type, c.texts);
        EXPECT_EQ(boxes->Count(), 0) << c.type << ": " << LastMessage().toStdString();
        ASSERT_TRUE(window->ModelReady);
        EXPECT_GT(Ink(), 50);
        EXPECT_NEAR(Model().TopOffsetX, c.offset, 1e-9);
        EXPECT_NEAR(Model().Height, c.height, 1e-9);
        EXPECT_EQ(Model().TopRad, Model().BaseRad);
        EXPECT_EQ(Model().TopTiltY, 0);
        // Every generator of the slanting tube is as long as its axis.
        const CRuleSurf& s = *window->Model->ModelSurface;
        for (int i = 1; i <= s.List1->Count(); ++i)
            EXPECT_NEAR(Distance(*s.List1->Item(i), *s.List2->Item(i)), std::hypot(c.offset, c.height), 1e-9);
        // The second box's text goes into the name because type 2 has two cases, 60 and 135
        // degrees, which would otherwise share one picture name.
        Shot(QString("OffsetCylinder%1_%2").arg(c.type + 1).arg(c.texts[1].second));
    }
    // An axis at 90 degrees: practically no offset, the height the length.
    Build(1, {{3, "200"}, {4, "90"}, {5, "100"}});
    ASSERT_TRUE(window->ModelReady);
    // The cosine of 90 degrees is not exactly 0 in floating point, hence a tolerance here but an
    // exact comparison for the typed offset below.
    EXPECT_NEAR(Model().TopOffsetX, 0, 1e-12);
    EXPECT_DOUBLE_EQ(Model().Height, 100);
    // Offset 0: a right cylinder.
    Build(0, {{0, "200"}, {1, "300"}, {2, "0"}});
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(Model().TopOffsetX, 0);
}

TEST_F(OffsetCylinderWindow, BadValuesAreRefusedOnTheirBox) {
    // The angle must lie strictly between 0 and 180 degrees, as the height, length * sin(angle),
    // vanishes at both ends.
    struct Case { int type; BoxTexts texts; int focus; QString message; } cases[] = {
        {0, {{0, "200"}, {1, "0"}, {2, "50"}}, 1, Messages::MessageText(8) + "0"},
        {0, {{0, "200"}, {1, "-5"}, {2, "50"}}, 1, Messages::MessageText(8) + "0"},
        // A diameter of 0 or less: message 10, before the thickness check, on either type.
        {0, {{0, "0"}, {1, "300"}, {2, "50"}}, 0, Messages::MessageText(10)},
        {0, {{0, "-10"}, {1, "300"}, {2, "50"}}, 0, Messages::MessageText(10)},
        {1, {{3, "0"}, {4, "60"}, {5, "100"}}, 3, Messages::MessageText(10)},
        {1, {{3, "200"}, {4, "60"}, {5, "0"}}, 5, Messages::MessageText(8) + "0"},
        {1, {{3, "200"}, {4, "0"}, {5, "100"}}, 4, Messages::MessageText(8) + "0"},
        {1, {{3, "200"}, {4, "180"}, {5, "100"}}, 4, Messages::MessageText(5) + "180"},
    };
    for (const auto& c : cases) {
        Build(c.type, c.texts);
        EXPECT_TRUE(Refused(c.message, c.focus)) << "type " << c.type + 1;
    }
}

TEST_F(OffsetCylinderWindow, ThicknessAndTheLabelOfType2) {
    // An outside diameter of 3 leaves a mean radius of 1.5 - 1 = 0.5, less than half the
    // thickness.
    window->PatternSettings->Thickness = 2;
    window->PatternSettings->InOutMean = 2;
    Fill({{0, "3"}, {1, "300"}, {2, "50"}});
    PressPattern();
    EXPECT_TRUE(Refused(Messages::MessageText(17), 0));

    Reopen();
    StepTo(1);
    Fill({{3, "200"}, {4, "60"}, {5, "200"}});
    window->PatternSettings->Thickness = 2;
    window->PatternSettings->InOutMean = 1;
    PressPattern();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    // Inside sizes grow by T / 2 to the mean line: 100 + 1 = 101.
    EXPECT_DOUBLE_EQ(Model().BaseRad, 101);
    EXPECT_DOUBLE_EQ(Model().TopRad, 101);
    ASSERT_EQ(window->LabelList->Count(), 7);
    EXPECT_EQ(Label(3), "Base diameter = 200");
    EXPECT_EQ(Label(4), "Length = 200");
    EXPECT_EQ(Label(5), "Angle = 60");
    EXPECT_EQ(Label(6), "Thickness = 2");
    EXPECT_TRUE(Label(7).startsWith("Offset Cylinder  Full pattern  "));
}
