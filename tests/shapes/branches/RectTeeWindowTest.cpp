/*
 * Drives the rectangular tee window through its boxes and view buttons, then checks the model, the
 * label, the message boxes and the drawing. Builds go through one helper that reopens the window,
 * steps to the type, fills the boxes and clicks a view. Type 0 uses boxes 0 to 6 and type 1 boxes
 * 7 to 13, so the texts must suit the type stepped to. View 0 draws the model, while view 9 is the
 * pattern, which has no ink for this shape even when the build succeeds.
 */
#include <QLabel>

#include "display/CObjectDisplay.h"
#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/branches/Branches.h"
#include "shapes/branches/model/CRectTee.h"
#include "tests/support/ShapeWindowKit.h"

namespace {


class RectTeeWindow : public testsupport::ShapeWindowTest<frmRectTee> {
protected:
    CRectTee& Model() { return ModelOf<CRectTee>(); }
    // The worked square tee: stem 200 wide and 1000 long, left arm 400 x 150, right arm
    // 300 x 100, depth 250.
    static BoxTexts Square() { return {{0, "200"}, {1, "1000"}, {2, "400"}, {3, "300"}, {4, "150"}, {5, "100"}, {6, "250"}}; }
    // The angle stays text so that a case can type limits and fractions exactly as a user would.
    static BoxTexts AngledAt(const char* angle) {
        return {{7, "200"}, {8, "800"}, {9, "500"}, {10, "400"}, {11, "150"}, {12, angle}, {13, "250"}};
    }
    // The order matters: the comments are set after the reopening and before the click that builds
    // the label. Message boxes are cleared last, so a later count covers the click alone.
    void BuildIn(int type, int view, const BoxTexts& texts) {
        Reopen();
        window->Comment1 = "Duct 3";
        window->Comment2 = "Level 2";
        StepTo(type);
        Fill(texts);
        boxes->Clear();
        window->btnView_Click(view);
    }
};

} // namespace

TEST_F(RectTeeWindow, EveryPanelShowsTheDepthAndASketch) {
    for (QWidget* panel : window->Picture1) {
        bool depth = false;
        // One label reading exactly "Depth" is enough; later labels cannot undo the match.
        for (const QLabel* l : panel->findChildren<QLabel*>()) depth = depth || l->text() == "Depth";
        EXPECT_TRUE(depth);
        EXPECT_TRUE(panel->findChild<QLabel*>("picSketch"));
    }
    testsupport::SaveShot(window->Picture1[0]->grab().toImage(), "RectTee-sketch1");
    testsupport::SaveShot(window->Picture1[1]->grab().toImage(), "RectTee-sketch2");
}

// Both types: the label of the two comments alone, and an empty pattern view, built and silent.
TEST_F(RectTeeWindow, ThePatternViewIsEmptyAndTheLabelHoldsTheComments) {
    for (const int type : {0, 1}) {
        SCOPED_TRACE(type);
        BuildIn(type, 9, type == 0 ? Square() : AngledAt("60"));
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        EXPECT_EQ(boxes->Count(), 0);
        EXPECT_EQ(Labels(), (QStringList{"Duct 3", "Level 2"}));
        EXPECT_EQ(Ink(), 0);
        EXPECT_EQ(window->ViewList->Count(), 1);
        // Zooming with nothing drawn must neither add a view to the list nor raise a message.
        window->ZoomExtents();
        EXPECT_EQ(window->ViewList->Count(), 1);
        EXPECT_EQ(boxes->Count(), 0);
    }
}

TEST_F(RectTeeWindow, TheBoxesOfEachTypeReachTheModel) {
    BuildIn(0, 0, Square());
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(Model().Dtype, 0);
    EXPECT_EQ(Model().End1PlanWidth, 200);
    EXPECT_EQ(Model().End1Length, 1000);
    EXPECT_EQ(Model().End2LeftLength, 400);
    EXPECT_EQ(Model().End2RightLength, 300);
    EXPECT_EQ(Model().End2LeftPlanWidth, 150);
    EXPECT_EQ(Model().End2RightPlanWidth, 100);
    EXPECT_EQ(Model().End1Depth, 250);
    EXPECT_EQ(Model().End2Depth, 250);
    EXPECT_EQ(Model().CenterLineAngle, MathModule::HalfPi);
    // Eight corners, with the first repeated to close the outline.
    EXPECT_EQ(window->Display->Surfaces->Item(1)->List1->Count(), 9);
    EXPECT_GT(Ink(), 0);
    Shot("RectTee-square-model");

    BuildIn(1, 0, AngledAt("60"));
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(Model().Dtype, 1);
    EXPECT_EQ(Model().End1PlanWidth, 200);
    EXPECT_EQ(Model().End1Length, 800);
    EXPECT_EQ(Model().End2LeftLength, 500);
    EXPECT_EQ(Model().End2RightLength, 400);
    EXPECT_EQ(Model().End2LeftPlanWidth, 150);
    // Box 11 gives both arms their width, whereas the square tee has a box for each.
    EXPECT_EQ(Model().End2RightPlanWidth, 150);
    EXPECT_EQ(Model().End1Depth, 250);
    // The typed degrees reach the model in radians with the sign turned: 60 becomes about -1.047.
    // The square tee has no angle box and gets a positive right angle.
    EXPECT_EQ(Model().CenterLineAngle, -MathModule::DegToRad(60));
    EXPECT_GT(Ink(), 0);
    Shot("RectTee-angled-model");
    window->btnView_Click(4);
    Shot("RectTee-angled-plan");

    // The square tee takes any sizes.
    BuildIn(0, 0, {{0, "-200"}, {1, "0"}, {2, "400"}, {3, "-300"}, {4, "150"}, {5, "100"}, {6, "0"}});
    EXPECT_TRUE(window->ModelReady);
    EXPECT_EQ(boxes->Count(), 0);
}

// The angled tee's branch must cross the stem's centre line.
TEST_F(RectTeeWindow, TheAngleMustMakeABranchThatCrossesTheStem) {
    // Both limits are themselves refused, and a value beyond one is answered with that limit: -30
    // names 0 and 270 names 180.
    const struct Case {
        const char* angle;
        QString message;
    } cases[] = {{"0", Msg(8) + "0"}, {"-30", Msg(8) + "0"}, {"180", Msg(5) + "180"}, {"270", Msg(5) + "180"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        BuildIn(1, 9, AngledAt(c.angle));
        EXPECT_TRUE(Refused(c.message, 12));
    }
    // Half a degree inside either limit is enough to build.
    for (const char* angle : {"0.5", "179.5"}) {
        BuildIn(1, 9, AngledAt(angle));
        EXPECT_TRUE(window->ModelReady) << angle;
    }
    // Text that is not a number gets its own message, not a limit.
    BuildIn(1, 9, {{7, "x"}});
    EXPECT_EQ(LastMessage(), Msg(9));
    EXPECT_FALSE(window->ModelReady);
}
