#include "display/CObjectDisplay.h"
#include "geometry/MathModule.h"
#include "shapes/misc/Misc.h"
#include "shapes/misc/model/CBaffle.h"
#include "tests/support/ShapeWindowKit.h"

namespace {
class EllipticalHoleWindow : public testsupport::ShapeWindowTest<frmEllipticalHole> {
protected:
    EllipticalHoleWindow() : ShapeWindowTest("Elliptical Hole") {}
    CBaffle& Model() { return static_cast<CBaffle&>(*window->Model); }
    const BoxTexts plate = {{0, "100"}, {1, "30"}, {2, "400"}, {3, "300"}, {4, "150"}, {5, "120"}};
};
} // namespace

TEST_F(EllipticalHoleWindow, OneTypeWithoutLapsHalfPatternOrJoinAngle) {
    EXPECT_EQ(window->HelpContextID, 2480);
    EXPECT_EQ(window->TypeCount(), 1);
    EXPECT_FALSE(window->Multiple);
    EXPECT_TRUE(window->DiagonalsAllowed);
    EXPECT_EQ(window->PatternSettings->LapEnable, 0);
    EXPECT_TRUE(window->PatternSettings->HalfPatternDisable);
    EXPECT_TRUE(window->PatternSettings->JoinAngleDisable);
}

TEST_F(EllipticalHoleWindow, TheBoxesGoToThePlateAsTyped) {
    // A thickness on the outside line changes no size: the plate is cut as typed.
    window->PatternSettings->Thickness = 6;
    window->PatternSettings->InOutMean = 2;
    Fill(plate);
    PressPattern();
    EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
    ASSERT_TRUE(window->ModelReady);
    EXPECT_DOUBLE_EQ(Model().BaseRad, 50);
    EXPECT_DOUBLE_EQ(Model().CPAngle1, -MathModule::DegToRad(30));
    EXPECT_DOUBLE_EQ(Model().LengthX, 400);
    EXPECT_DOUBLE_EQ(Model().LengthY, 300);
    EXPECT_DOUBLE_EQ(Model().CenterDistanceX, 150);
    EXPECT_DOUBLE_EQ(Model().CenterDistanceY, 180);
    ASSERT_EQ(window->LabelList->Count(), 6);
    EXPECT_EQ(Label(3), "Pipe diameter = 100");
    EXPECT_EQ(Label(4), "Angle = 30");
    EXPECT_EQ(Label(5), "Thickness = 6");
    EXPECT_TRUE(Label(6).startsWith("Elliptical Hole  Full pattern  "));
    const CRuleSurf& drawn = *window->Display->Surface;
    ASSERT_TRUE(drawn.List3);
    EXPECT_EQ(drawn.List3->Count(), 2 * window->PatternSettings->segs + 1);
    EXPECT_GT(Ink(), 50);
    Shot("EllipticalHolePlate");
    window->btnView_Click(0);
    Shot("EllipticalHoleModel");
}

TEST_F(EllipticalHoleWindow, OnlyTheDiameterAndTheAngleAreChecked) {
    struct Case {
        QString box0, box1;
        QString message;  // empty: builds
        int focus;
    } cases[] = {
        {"0", "30", Messages::MessageText(8) + "0", 0},
        {"-10", "30", Messages::MessageText(8) + "0", 0},
        {"100", "90", Messages::MessageText(5) + "90", 1},
        {"100", "-90", Messages::MessageText(8) + "-90", 1},
        {"100", "120", Messages::MessageText(5) + "90", 1},
        {"100", "89.9", {}, 0},
        {"100", "-45", {}, 0},
        {"100", "0", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.box0 + " / " + c.box1).toStdString());
        Build(0, {{0, c.box0}, {1, c.box1}, {2, "400"}, {3, "300"}, {4, "150"}, {5, "120"}});
        if (!c.message.isEmpty()) {
            EXPECT_TRUE(Refused(c.message, c.focus));
            EXPECT_EQ(window->LabelList->Count(), 2);
            continue;
        }
        EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
        EXPECT_TRUE(window->ModelReady);
    }
    // Sizes and distances are taken as they are, a plate of no width and a hole off the plate too.
    Build(0, {{0, "100"}, {1, "30"}, {2, "0"}, {3, "300"}, {4, "-500"}, {5, "900"}});
    EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
    EXPECT_TRUE(window->ModelReady);
    EXPECT_DOUBLE_EQ(Model().CenterDistanceY, -600);
}
