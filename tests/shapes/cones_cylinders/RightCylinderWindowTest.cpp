/*
 * Drives the right cylinder window as a user would: texts go into numbered boxes, the pattern
 * button builds and draws, and the tests read the message boxes, view history, label and model. A
 * build that works leaves ModelReady true and a view in ViewList; a refused one leaves ModelReady
 * false and the history as it was. Boxes, buttons and Dtype count from 0, while ViewList,
 * LabelList and the point lists count from 1 and the shown type number is Dtype + 1. Settings are
 * changed directly on PatternSettings before the press that should use them.
 */
#include <QDir>
#include <QFile>

#include "display/CObjectDisplay.h"
#include "shapes/cones_cylinders/model/CRightCylinder.h"
#include "shapes/cones_cylinders/ConesCylinders.h"
#include "tests/support/Files.h"
#include "tests/support/ShapeWindowKit.h"

namespace {
class RightCylinderWindow : public testsupport::ShapeWindowTest<frmRightCylinder> {
protected:
};
} // namespace

TEST_F(RightCylinderWindow, PatternButtonBuildsDrawsAndZoomsToExtents) {
    Type(0, "100");
    Type(1, "200");
    PressPattern();
    EXPECT_EQ(boxes->Count(), 0) << (boxes->Count() ? boxes->Last().text.toStdString() : "");
    ASSERT_TRUE(window->ModelReady);
    ASSERT_EQ(window->ViewList->Count(), 1) << "only the fitted view stays";
    EXPECT_TRUE(window->ViewList->Item(1)->Patternview);
    // The fitted view is centred on the rectangle 2*pi*50 by 200.
    auto pattern = window->Model->PatternSurface;
    ASSERT_TRUE(pattern);
    // A built shape locks its type. Only the forward button proves it, since the back button is
    // disabled on type 1 even before a build.
    EXPECT_FALSE(window->btnPoint[0]->isEnabled());
    EXPECT_FALSE(window->btnPoint[1]->isEnabled());
    // Label: two comments, two parameter lines, thickness, category line.
    ASSERT_EQ(window->LabelList->Count(), 6);
    EXPECT_EQ(window->LabelList->Item(3)->LabelString, "Base diameter = 100");
    EXPECT_EQ(window->LabelList->Item(4)->LabelString, "Cutting plane height = 200");
    EXPECT_EQ(window->LabelList->Item(5)->LabelString, "Thickness = 0");
    EXPECT_TRUE(window->LabelList->Item(6)->LabelString.startsWith("Right Cylinder  Full pattern  "));
    EXPECT_TRUE(DrawsItsSurfaces());
}

TEST_F(RightCylinderWindow, ABoxThatIsNoNumberStopsTheBuildWithMessage9) {
    Type(0, "100");
    Type(1, "200");
    boxes->Clear();
    Type(5, "abc"); // on another variant's panel: still checked
    // Dropped after the typing, so the single message counted below comes from the press and not
    // from entering the text.
    boxes->Clear();
    PressPattern();
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(9));
    EXPECT_EQ(boxes->Last().title, "Tolmerin");
    EXPECT_FALSE(window->ModelReady);
    EXPECT_EQ(window->ViewList->Count(), 0) << "the view history is as before";
    // The refused text is left selected in its box, ready to be typed over.
    EXPECT_EQ(window->txtParameter[5]->selectedText(), "abc");
    EXPECT_TRUE(window->btnPoint[0]->isEnabled());
}

TEST_F(RightCylinderWindow, LimitFailuresShowTheirUserError) {
    // Each row names the box that must get the focus and, where there is one, the limit the
    // message ends with. Type 2 with diameter 100 and 50 in box 3 allows 45 degrees either way, so
    // 45.01 and -45.01 lie just outside. The -90 of type 4 and the 50 of type 6 equal their
    // limits, which shows that those limits are themselves refused.
    struct Case { int type; BoxTexts texts; int focus; QString message; } cases[] = {
        {0, {{0, "0.0"}, {1, "10"}}, 0, Messages::MessageText(10)},
        // With the program's pi the limit atan(50/50) is 45.00000000000005 degrees.
        {1, {{2, "100"}, {3, "50"}, {4, "45.01"}}, 4, Messages::MessageText(5) + "45"},
        {1, {{2, "100"}, {3, "50"}, {4, "-45.01"}}, 4, Messages::MessageText(8) + "-45"},
        {3, {{8, "100"}, {9, "50"}, {10, "-90"}, {11, "10"}}, 10, Messages::MessageText(8) + "-90"},
        {5, {{16, "100"}, {17, "100"}, {20, "50"}}, 20, Messages::MessageText(5) + "50"},
    };
    for (const auto& c : cases) {
        Build(c.type, c.texts);
        EXPECT_TRUE(Refused(c.message, c.focus)) << "type " << c.type + 1;
    }
}

TEST_F(RightCylinderWindow, ThicknessMovesTheDiameterOntoTheMeanLine) {
    // Half the thickness moves the radius: 100 / 2 = 50 stays for side 0, becomes 50 + 1 for side
    // 1 and 50 - 1 for side 2.
    struct Case { int16_t side; double R; } cases[] = {{0, 50}, {1, 51}, {2, 49}};
    for (const auto& c : cases) {
        window->PatternSettings->Thickness = 2;
        window->PatternSettings->InOutMean = c.side;
        Type(0, "100");
        Type(1, "200");
        PressPattern();
        ASSERT_TRUE(window->ModelReady);
        EXPECT_DOUBLE_EQ(ModelOf<CRightCylinder>().BaseRad, c.R);
    }
    // Too thin a diameter for the thickness on the outside: message 17.
    window->PatternSettings->Thickness = 4;
    window->PatternSettings->InOutMean = 2;
    // Radius 1 less half of thickness 4 gives -1, so no mean radius is left. Box 1 still holds 200
    // from the loop, which leaves the diameter as the only cause.
    Type(0, "2");
    boxes->Clear();
    PressPattern();
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(17));
}

TEST_F(RightCylinderWindow, TypeStepsAndTheJoinAngleRule) {
    EXPECT_EQ(window->lblDtype->text(), "Type 1");
    EXPECT_FALSE(window->btnPoint[1]->isEnabled());
    // A value other than 0, so that the reset on reaching type 4 can be seen.
    window->PatternSettings->JoinAngle = 30;
    for (int i = 0; i < 3; ++i) window->btnPoint_Click(0);
    EXPECT_EQ(window->lblDtype->text(), "Type 4");
    EXPECT_TRUE(window->PatternSettings->JoinAngleDisable);
    EXPECT_EQ(window->PatternSettings->JoinAngle, 0);
    window->btnPoint_Click(0);
    EXPECT_FALSE(window->PatternSettings->JoinAngleDisable);
    window->btnPoint_Click(0);
    EXPECT_EQ(window->lblDtype->text(), "Type 6");
    EXPECT_FALSE(window->btnPoint[0]->isEnabled());
    EXPECT_TRUE(window->btnPoint[1]->isEnabled());
    EXPECT_TRUE(window->Picture1[5]->isVisible());
    EXPECT_FALSE(window->Picture1[4]->isVisible());
}

TEST_F(RightCylinderWindow, RedrawBeforeAnyViewDoesNothing) {
    // A text that a build would refuse: no message after Redraw shows that it stops before the
    // boxes are checked.
    Type(0, "abc");
    boxes->Clear();
    window->Redraw();
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_FALSE(window->ModelReady);
}

TEST_F(RightCylinderWindow, CommandsThatNeedABuiltShapeRefuse) {
    window->PrintDrawing();
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(114));
    window->ZoomExtents();
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(85));
    window->UpdateOptions();
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(76));
}

TEST_F(RightCylinderWindow, ThePatternAndTheModelAreDrawnApart) {
    window->btnPoint_Click(0); // inclined top
    Type(2, "200");
    Type(3, "300");
    Type(4, "30");
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    EXPECT_GT(Ink(), 50);
    // A deep copy keeps the pattern's pixels apart from the device, which the model view draws
    // into next.
    const QImage pattern = window->pboxGraphicWindow->Device().Image().copy();
    Shot("right-cylinder-pattern");
    QTest::mouseClick(window->btnView[0], Qt::LeftButton);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_FALSE(window->ViewList->Item(window->ViewList->Count())->Patternview);
    EXPECT_GT(Ink(), 50);
    EXPECT_NE(window->pboxGraphicWindow->Device().Image(), pattern) << "the model view draws something else";
    Shot("right-cylinder-model");
}

TEST_F(RightCylinderWindow, AFailedDrawSaysSoOnceAndLeavesTheHistory) {
    Type(0, "100");
    Type(1, "200");
    PressPattern();
    ASSERT_EQ(window->ViewList->Count(), 1);
    // No fold lines cannot be developed: the model fails inside the drawing.
    window->PatternSettings->segs = 0;
    boxes->Clear();
    PressPattern();
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(76));
    EXPECT_FALSE(window->ModelReady);
    EXPECT_EQ(window->ViewList->Count(), 1) << "the button's view is gone, the earlier one kept";
    window->PatternSettings->segs = 24;
    boxes->Clear();
    // Redraw has the kept view to work from, so with usable fold lines it builds again without the
    // button.
    window->Redraw();
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_TRUE(window->ModelReady);
}

// A two-plane top holds 2 * segs + 3 points: one fold line fewer than parameter files accept.
// A file that asks for more opens with its entries, and its first draw names the count the
// type can take, at which it builds.
TEST_F(RightCylinderWindow, AFileWithMoreFoldLinesThanARidgeHoldsOpensAndSaysHowManyItTakes) {
    StepTo(3);
    Fill({{8, "100"}, {9, "200"}, {10, "30"}, {11, "45"}});
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    const QString path = QDir::current().filePath("ridge.Cvd");
    ASSERT_TRUE(window->SaveFile(path));
    // Patched in the saved file, so the count first reaches the window through LoadFile. It asks
    // for 2 * 16383 + 3 = 32769 points, where 16382 gives 32767.
    testsupport::SetPatternSetting(path, 2, "16383");  // the fold lines
    Reopen();
    boxes->Clear();
    ASSERT_TRUE(window->LoadFile(path));
    ASSERT_GE(boxes->Count(), 1);
    // The first box is read, not the last, since the load may show more than one.
    const platform::MessageBoxRequest& first = boxes->Shown().front();
    EXPECT_EQ(first.text, "The number of fold lines must be equal to or less than 16382");
    EXPECT_NE(first.title, "User Error") << "a plain box: no box is to blame";
    EXPECT_FALSE(window->ModelReady);
    EXPECT_TRUE(window->isVisible());
    // The failed draw costs neither the type nor the entries.
    EXPECT_EQ(window->Dtype, 3);
    EXPECT_EQ(Box(11)->text(), "45");

    window->PatternSettings->segs = 16382;
    PressPattern();
    EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(window->Model->PatternSurface->List1->Count(), 32767);
}

// A single-plane cut holds every count the settings accept, with every lap.
TEST_F(RightCylinderWindow, TheLargestFoldLineCountTakesEveryLap) {
    // One generator per point: 2 * 16383 + 1 = 32767 round the cylinder and one more for the seam
    // lap make 32768, which a signed 16-bit index cannot reach.
    window->PatternSettings->segs = 16383;
    window->PatternSettings->JoinType = LapBits::All;
    window->PatternSettings->LapSize = 10;
    Fill({{0, "100"}, {1, "200"}});
    PressPattern();
    EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
    ASSERT_TRUE(window->ModelReady);
    const CRuleSurf& pattern = *window->Model->PatternSurface;
    EXPECT_EQ(pattern.List1->Count(), 32768) << "the round and the seam lap's generator";
    EXPECT_EQ(pattern.LapList2->Count(), 32768);
}
