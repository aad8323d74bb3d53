// A shape kind made from a design and build steps alone, through the common shape window: what
// the design sets up, the build frame around the build steps, the seam rule, option groups,
// and the loud failures of a faulty design.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "display/CLabels.h"
#include "display/CObjectDisplay.h"
#include "platform/MessageBoxService.h"
#include "platform/Units.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"
#include "shell/services/Options.h"
#include "tests/shapewindow/TestPlateKind.h"
#include "tests/support/ShapeWindowKit.h"

using ::testing::HasSubstr;

namespace {

// Google Test makes a new fixture for each test, so no test sees another's window. The recorder
// and the options are members, so both stand before SetUp opens the window and outlast its
// deletion in TearDown. TearDown deletes only this one window; a test that opens a second one
// deletes it itself.
class ShapeKind : public ::testing::Test, public testsupport::WindowSteps<frmTestPlate> {
protected:
    void SetUp() override { window = Open(); }
    void TearDown() override { delete window; }
    static frmTestPlate* Open() { return testsupport::OpenShapeWindow<frmTestPlate>(1000, 700); }
    // The extents of the drawn pattern.
    std::pair<double, double> PatternSize() const {
        // The limits start inside out, so the first point sets all four. A pattern with no points
        // gives -2e300 for both sizes, which no expected size can match.
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        // Both edges are needed: Plate puts List1 at y = height and List2 at y = 0, so one list
        // alone would measure a height of 0.
        for (const auto* list : {&window->Display->Surface->List1, &window->Display->Surface->List2})
            for (const auto& p : **list) {
                x0 = std::min(x0, p->x), x1 = std::max(x1, p->x);
                y0 = std::min(y0, p->y), y1 = std::max(y1, p->y);
            }
        return {x1 - x0, y1 - y0};
    }

    platform::ScopedMessageBoxRecorder boxes;
    ScopedGlobalOptions options;
};

TEST_F(ShapeKind, TheDesignSetsUpTheWindow) {
    EXPECT_EQ(window->windowTitle(), "Test Plate");
    EXPECT_EQ(window->HelpContextID, 4242);
    EXPECT_EQ(window->TypeCount(), 2);
    EXPECT_EQ(window->Dtype, 0);
    EXPECT_EQ(window->lblDtype->text(), "Type 1");
    EXPECT_TRUE(window->DiagonalsAllowed);
    EXPECT_FALSE(window->Multiple);
    // The first two values come from the design's settings; the template type is not named there
    // and is expected to be off.
    EXPECT_EQ(window->PatternSettings->LapEnable, 0);
    EXPECT_TRUE(window->PatternSettings->KerfEnabled);
    EXPECT_FALSE(window->PatternSettings->TemplateTypeEnabled);
    // Boxes are numbered through the whole window, not per type: 0 and 1 on the first type's
    // panel, 2 on the second's and 3 on the second's overflow panel.
    ASSERT_EQ(window->txtParameter.size(), 4u);
    EXPECT_EQ(window->txtParameter[3]->parentWidget(), window->pboxMore[1]) << "the margin is on the overflow panel";
    EXPECT_EQ(window->btnMore[1]->text(), "Margin");
    // isVisibleTo asks whether the button would show if its panel did, so the answer does not
    // depend on which type's panel is up at the moment.
    EXPECT_FALSE(window->btnMore[0]->isVisibleTo(window->Picture1[0])) << "type 1 has no overflow";
    EXPECT_TRUE(window->btnMore[1]->isVisibleTo(window->Picture1[1]));
    ASSERT_NE(window->Display->RotationPoint, nullptr);
    ASSERT_NE(window->Display->MovePoint1, nullptr);
    EXPECT_EQ(window->Model, nullptr) << "nothing is built before a view button";
}

TEST_F(ShapeKind, TheBuildFrameRunsTheVariantsStepAndWritesItsLabel) {
    window->Comment1 = "first";
    window->Comment2 = "second";
    // Boxes 0 and 1 are the ones that Rectangle reads, as width and height, so the drawn pattern
    // must measure 300 by 200.
    Type(0, "300");
    Type(1, "200");
    QTest::mouseClick(window->btnView[9], Qt::LeftButton);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_EQ(window->Model->Dtype, 0);
    const auto [w, h] = PatternSize();
    EXPECT_NEAR(w, 300, 1e-9);
    EXPECT_NEAR(h, 200, 1e-9);
    const QStringList lines = Labels();
    // Two comment lines, the two label lines of the first type and two closing lines made from
    // messages 22 and 21 give six.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "first");
    EXPECT_EQ(lines[1], "second");
    EXPECT_EQ(lines[2], "Width = 300");
    EXPECT_EQ(lines[3], "Height = 200");
    EXPECT_EQ(lines[4], Messages::MessageText(22) + "0");
    EXPECT_THAT(lines[5].toStdString(), HasSubstr("Test Plate  " + Messages::MessageText(21).toStdString()));
    EXPECT_FALSE(window->btnPoint[0]->isEnabled()) << "the variant is fixed once shown";
}

TEST_F(ShapeKind, ARefusedCheckEndsTheBuildWithNothingBuilt) {
    // Box 0 is good and box 1 is not positive, so the refusal has to pick out box 1. Rectangle
    // calls Positive before b.Model, which is why no model exists afterwards; a step that made its
    // model first would leave one behind.
    Type(0, "300");
    Type(1, "0");
    QTest::mouseClick(window->btnView[9], Qt::LeftButton);
    EXPECT_FALSE(window->ModelReady);
    EXPECT_EQ(window->Model, nullptr) << "the model is made only once the checks pass";
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().title, "User Error");
    EXPECT_EQ(window->focusWidget(), window->txtParameter[1]);
    EXPECT_EQ(window->ViewList->Count(), 0);

    // A failing box on an overflow panel brings that panel into view.
    window->btnPoint_Click(0);
    // The window now shows the second type, whose Square step checks boxes 2 and 3. Box 2 passes,
    // so the refusal falls on box 3, which sits on the overflow panel.
    Type(2, "100");
    Type(3, "-1");
    // The first refusal is still recorded; without the clear the count below would be 2.
    boxes->Clear();
    QTest::mouseClick(window->btnView[9], Qt::LeftButton);
    EXPECT_FALSE(window->ModelReady);
    EXPECT_EQ(boxes->Count(), 1);
    EXPECT_TRUE(window->pboxMore[1]->isVisible());
    EXPECT_FALSE(window->Picture1[1]->isVisible());
}

// Of the two types only the second has its seam flag set in the design. btnPoint_Click(0) steps on
// to that type and btnPoint_Click(1) steps back.
TEST_F(ShapeKind, AVariantWithItsSeamAtZeroFixesTheJoinAngle) {
    // An angle other than 0 is set first, so that the change to 0 can be seen. The 40 is not kept
    // anywhere for the way back.
    window->PatternSettings->JoinAngle = 40;
    window->btnPoint_Click(0);
    EXPECT_TRUE(window->PatternSettings->JoinAngleDisable);
    EXPECT_EQ(window->PatternSettings->JoinAngle, 0);
    window->btnPoint_Click(1);
    EXPECT_FALSE(window->PatternSettings->JoinAngleDisable);
    EXPECT_EQ(window->PatternSettings->JoinAngle, 0) << "stepping away frees it but leaves it at 0";
}

TEST_F(ShapeKind, AnOptionGroupIsNamedByItsButtonsAndHandsItsChoiceToTheModel) {
    // A button's object name is the group's name followed by its index, which is how the two are
    // found here.
    ASSERT_EQ(window->OptionButtonCount("optPatternSelect"), 2);
    auto* one = window->findChild<QRadioButton*>("optPatternSelect0");
    auto* two = window->findChild<QRadioButton*>("optPatternSelect1");
    ASSERT_TRUE(one && two);
    // The 1 after the group's name in the design is the panel that holds the buttons, here the
    // second type's.
    EXPECT_EQ(one->parentWidget(), window->Picture1[1]);
    EXPECT_TRUE(one->isChecked());
    EXPECT_FALSE(two->isChecked());
    EXPECT_EQ(window->Miscellaneous, 1) << "the button chosen at the start counts as clicked";

    window->btnPoint_Click(0);
    // Square adds the margin on both sides, so side 100 and margin 10 make 100 + 2 * 10 = 120.
    // With the second option the width doubles to 240 and the height stays 120.
    Type(2, "100");
    Type(3, "10");
    QTest::mouseClick(two, Qt::LeftButton);
    EXPECT_TRUE(two->isChecked());
    EXPECT_FALSE(one->isChecked());
    EXPECT_EQ(window->Miscellaneous, 2) << "the button's index + 1";
    QTest::mouseClick(window->btnView[9], Qt::LeftButton);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_NEAR(PatternSize().first, 240, 1e-9) << "two plates side by side";

    // Set as a parameter file sets it: a chosen button is a click; a cleared one stays clear.
    ASSERT_TRUE(window->SetOptionButtonValue("optPatternSelect", 0, true));
    EXPECT_EQ(window->Miscellaneous, 1);
    // Clearing button 0 does not choose button 1, so the group ends with no choice at all. An
    // index past the last button gives no value rather than false, so a caller can tell a clear
    // button from one that does not exist.
    ASSERT_TRUE(window->SetOptionButtonValue("optPatternSelect", 0, false));
    EXPECT_EQ(window->OptionButtonValue("optPatternSelect", 0), false);
    EXPECT_EQ(window->OptionButtonValue("optPatternSelect", 1), false);
    EXPECT_EQ(window->OptionButtonValue("optPatternSelect", 2), std::nullopt);
}

TEST_F(ShapeKind, TheOptionChoiceGoesThroughTheParameterFile) {
    window->btnPoint_Click(0);
    Type(2, "100");
    Type(3, "10");
    // The second button is not the start choice, so a new window can only get it from the file.
    QTest::mouseClick(window->findChild<QRadioButton*>("optPatternSelect1"), Qt::LeftButton);
    QTest::mouseClick(window->btnView[9], Qt::LeftButton);
    ASSERT_TRUE(window->ModelReady);
    const QString path = QDir::current().filePath("plate.Cvd");
    ASSERT_TRUE(window->SaveFile(path));

    // A second window stands beside the fixture's. It starts on the first type with the first
    // option, so type index 1 and choice 2 must both have been read back.
    frmTestPlate* reopened = Open();
    ASSERT_TRUE(reopened->LoadFile(path));
    EXPECT_EQ(reopened->Dtype, 1);
    EXPECT_EQ(reopened->OptionButtonValue("optPatternSelect", 1), true);
    EXPECT_EQ(reopened->Miscellaneous, 2);
    // No view button is pressed on this window: loading the file also builds the shape.
    EXPECT_TRUE(reopened->ModelReady);
    delete reopened;
}

// A design with a note beside the pattern button, a fixed caption on its panel and a label
// line that is its caption alone.
SHAPE_WINDOW(frmNotedPlate);
// The false after the label lines is the seam flag, and the fixed caption follows it. CaptionOnly
// stands where a label line otherwise names its box.
const ShapeKindDesign frmNotedPlate::Design{
    .category = "Noted Plate",
    .types = {{"", {{0, 100, 100}, {1, 100, 600}},
               [](ShapeBuild& b) {
                   // This step makes no Positive check of its own, so the test types good numbers
                   // before it builds.
                   auto& m = b.Model<CTestPlate>();
                   m.Width = b.Value(0);
                   m.Height = b.Value(1);
               },
               {{"Width = ", 0}, {"Angle = 90", LabelLineDesign::CaptionOnly}, {"Height = ", 1}},
               false,
               {{"90", 700, 1000}}}},
    .note = "Note: first line \r\nsecond line\r\n",
};

TEST_F(ShapeKind, ANoteAFixedCaptionAndACaptionOnlyLabelLine) {
    // The fixture's own window serves as the counterexample, since its design has no note.
    EXPECT_EQ(window->Text1, nullptr) << "a design without a note has no note box";
    auto* w = testsupport::OpenShapeWindow<frmNotedPlate>(1000, 700);
    ASSERT_NE(w->Text1, nullptr);
    EXPECT_EQ(w->Text1->parentWidget(), w->fraControls2);
    EXPECT_TRUE(w->Text1->isReadOnly());
    EXPECT_EQ(w->Text1->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(w->fraControls2->rect().contains(w->Text1->geometry())) << "the frame holds the whole note";
    // The Windows line ends become plain ones and the last one is dropped, while the blank before
    // the first line break stays.
    EXPECT_EQ(w->Text1->toPlainText(), "Note: first line \nsecond line");
    EXPECT_TRUE(w->Text1->isVisible());
    EXPECT_FALSE(w->Text1->geometry().intersects(w->btnView[9]->geometry())) << "the note leaves the button free";

    const auto captions = w->Picture1[0]->findChildren<QLabel*>();
    // The caption is looked up by its text, as the panel may hold other labels too.
    EXPECT_TRUE(std::any_of(captions.begin(), captions.end(), [](QLabel* l) { return l->text() == "90"; }));

    w->txtParameter[0]->setText("300");
    w->txtParameter[1]->setText("200");
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelReady);
    ASSERT_GE(w->LabelList->Count(), 5);
    // Item counts from 1, and the first two items are the comment lines, so the design's lines
    // take items 3 to 5. The middle one has no box value after its caption.
    EXPECT_EQ(w->LabelList->Item(3)->LabelString, "Width = 300");
    EXPECT_EQ(w->LabelList->Item(4)->LabelString, "Angle = 90");
    EXPECT_EQ(w->LabelList->Item(5)->LabelString, "Height = 200");
    delete w;
}

// A kind whose option group starts with no choice, which its pattern needs.
SHAPE_WINDOW(frmChoosePlate);
// The width is the box value times the choice, so with no choice it would be 50 * 0 = 0. The last
// two flags of the group make it set Miscellaneous and make a choice necessary for a pattern.
const ShapeKindDesign frmChoosePlate::Design{
    .category = "Choose Plate",
    .types = {{"", {{0, 100, 100}}, [](ShapeBuild& b) {
                   b.Positive(0);
                   auto& m = b.Model<CTestPlate>();
                   m.Width = b.Value(0) * b.Window().Miscellaneous;
                   m.Height = b.Value(0);
               }}},
    .optionGroups = {{"optPatternSelect", 0, false, {{"One", 100, 1200}, {"Two", 100, 1500}},
                      OptionGroupDesign::NoneChosen, true, true}},
};

TEST_F(ShapeKind, AGroupThatStartsWithNoChoiceIsNeededForAPatternOnly) {
    auto* w = testsupport::OpenShapeWindow<frmChoosePlate>(1000, 700);
    for (auto* b : w->OptionGroups.at(0).second) EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(w->Miscellaneous, 0);
    // Two things are wrong at once here, the text and the absent choice, so the one box that comes
    // up shows which is checked first.
    w->txtParameter[0]->setText("abc");
    boxes->Clear();
    w->btnView_Click(9);
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(9)) << "the boxes are checked before the choice";
    boxes->Clear();

    // The box is now good, which leaves the choice as the only reason to refuse.
    w->txtParameter[0]->setText("50");
    w->btnView_Click(9);
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, "A pattern must be selected");
    EXPECT_NE(boxes->Last().title, "User Error") << "a plain box";
    EXPECT_EQ(boxes->Last().icon, platform::MsgIcon::None);
    EXPECT_EQ(boxes->Last().buttons, platform::MsgButtons::OK);
    EXPECT_FALSE(w->ModelReady);
    EXPECT_EQ(w->ViewList->Count(), 0);
    // This design has no label lines of its own, so the list holds the two comment lines and the
    // two closing lines. It is filled although the build is then refused.
    EXPECT_EQ(w->LabelList->Count(), 4) << "the label list is rebuilt in full first";
    boxes->Clear();

    // With Miscellaneous still 0 the model is a plate of no width, yet the build succeeds.
    w->btnView_Click(0);
    EXPECT_TRUE(w->ModelReady) << "a model view needs no choice";
    EXPECT_EQ(boxes->Count(), 0);

    // The choice is now 2, so the same pattern button that was refused above goes through, with a
    // width of 50 * 2 = 100.
    w->OptionGroups.at(0).second[1]->click();
    EXPECT_EQ(w->Miscellaneous, 2);
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelReady);
    EXPECT_EQ(boxes->Count(), 0);
    delete w;
}

// Designs with a mistake in them.
// "More" and "Back" in a panel's corner, in the design's box or from a top left corner; the
// third panel's sketch follows the second button of its group.
SHAPE_WINDOW(frmButtonsPlate);
// No type has a build step, since only the layout is tested and no view button is pressed. The
// first type and its overflow panel leave their button places out and get the corner. Boxes 0 to 5
// are spread over all six panels without a gap, as a design must have them.
const ShapeKindDesign frmButtonsPlate::Design{
    .category = "Buttons Plate",
    .types = {{.boxes = {{0, 100, 100}}},
              {.boxes = {{1, 100, 100}}, .more = {PanelButtonPlace::DesignedBox, 2040, 2340}},
              {.boxes = {{2, 100, 100}},
               .more = {PanelButtonPlace::TopLeft, 60, 60},
               .choiceSketches = {{"optPatternSelect", 1, "RightCylinder1", "pboxSecond"}}}},
    .overflow = {{.boxes = {{3, 100, 100}}},
                 {.boxes = {{4, 100, 100}}, .back = {PanelButtonPlace::DesignedBox, 60, 2340}},
                 {.boxes = {{5, 100, 100}}}},
    .optionGroups = {{.name = "optPatternSelect",
                      .buttons = {{"One", 100, 1200}, {"Two", 100, 1500}},
                      .chosen = 0,
                      .setsMiscellaneous = true}},
    .moreCaption = "A much longer caption",
};

// A plain test without the fixture, as it needs neither the test plate nor recorded message boxes;
// the unique_ptr deletes the window. It is sized and shown, and its events run, before any
// geometry is read.
TEST(ShapeKindPanels, MoreAndBackStandWhereTheirPanelSaysAndASketchFollowsItsChoice) {
    std::unique_ptr<frmButtonsPlate> w(CreateShapeWindow<frmButtonsPlate>());
    w->resize(1000, 700);
    w->show();
    QApplication::processEvents();
    auto tw = [&w](double t) { return platform::Twips(w.get(), t); };
    // The rectangle starts at 0, 0 because a button's geometry is relative to its parent panel.
    const QRect panel(QPoint(0, 0), w->Picture1[0]->size());

    // In the corner: the whole button on its panel, at the bottom right ("More") or left ("Back").
    w->btnMore_Click(0);
    const QRect corner = w->btnMore[0]->geometry(), back = w->btnBack[0]->geometry();
    EXPECT_TRUE(panel.contains(corner)) << "More on its panel";
    // A tenth of the panel is allowed as tolerance: on one 500 pixels wide, the right edge must
    // lie beyond 450.
    EXPECT_GT(corner.right(), panel.width() * 9 / 10);
    EXPECT_GT(corner.bottom(), panel.height() * 9 / 10);
    EXPECT_TRUE(panel.contains(back)) << "Back on its panel";
    EXPECT_LT(back.left(), panel.width() / 10);
    EXPECT_GT(back.bottom(), panel.height() * 9 / 10);
    w->btnBack_Click(0);

    // In the design's box: a caption too long for it takes a smaller font, keeping the box's
    // bottom right corner, and stays on the panel.
    QPushButton& boxed = *w->btnMore[1];
    EXPECT_LT(boxed.font().pointSizeF(), w->font().pointSizeF());
    // QRect's bottomRight lies one pixel inside the true edge, hence the added point. The design's
    // box is 615 by 315 twips, so from 2040, 2340 its far corner is at 2655, 2655.
    EXPECT_EQ(boxed.geometry().bottomRight() + QPoint(1, 1), QPoint(tw(2040 + 615), tw(2340 + 315)));
    EXPECT_TRUE(panel.contains(boxed.geometry()));
    EXPECT_EQ(w->btnBack[1]->geometry().bottom() + 1, tw(2340 + 315));

    // From a top left corner: the whole caption in the window's font, however long.
    QPushButton& fromCorner = *w->btnMore[2];
    EXPECT_EQ(fromCorner.pos(), QPoint(tw(60), tw(60)));
    EXPECT_EQ(fromCorner.font().pointSizeF(), w->font().pointSizeF());
    // The width must exceed the bare text, which leaves room for the button's own border.
    EXPECT_GT(fromCorner.width(), QFontMetrics(fromCorner.font()).horizontalAdvance(w->Design.moreCaption));

    // The start choice has no sketch: the panel shows none; the second button's comes and stays
    // when the first is chosen again.
    auto sketch = [&w] { return w->Picture1[2]->findChild<QLabel*>("picSketch", Qt::FindDirectChildrenOnly); };
    // ChoiceSketch holds the picture under the name given in the design and stays hidden itself;
    // the panel shows the picture in a label of its own, picSketch, which does not exist until a
    // choice needs it.
    ASSERT_TRUE(w->ChoiceSketch("pboxSecond"));
    EXPECT_FALSE(w->ChoiceSketch("pboxSecond")->isVisible());
    EXPECT_FALSE(sketch());
    w->OptionGroups[0].second[1]->click();
    ASSERT_TRUE(sketch());
    // The two labels are separate, so the pictures are compared by their pixels.
    EXPECT_EQ(sketch()->pixmap().toImage(), w->ChoiceSketch("pboxSecond")->pixmap().toImage());
    EXPECT_FALSE(w->Picture1[0]->findChild<QLabel*>("picSketch")) << "only the panel the design names";
    w->OptionGroups[0].second[0]->click();
    EXPECT_EQ(sketch()->pixmap().toImage(), w->ChoiceSketch("pboxSecond")->pixmap().toImage());
}

SHAPE_WINDOW(frmTwiceBox);
// Box 1 is on the panels of both types; numbers belong to the window, so two types cannot share
// one.
const ShapeKindDesign frmTwiceBox::Design{
    .category = "Twice Box",
    .types = {{"", {{0, 0, 0}, {1, 0, 300}}}, {"", {{1, 0, 0}}}},
};
SHAPE_WINDOW(frmGapBox);
const ShapeKindDesign frmGapBox::Design{
    .category = "Gap Box",
    .types = {{"", {{0, 0, 0}, {2, 0, 300}}}},
};
SHAPE_WINDOW(frmChoosesNoButton);
// The group has one button, index 0, but names index 1 as its start choice.
const ShapeKindDesign frmChoosesNoButton::Design{
    .category = "Chooses No Button",
    .types = {{"", {{0, 0, 0}}}},
    .optionGroups = {{"optPatternSelect", 0, false, {{"One", 0, 400}}, 1, true}},
};
// Option groups a parameter file cannot hold: a name it does not know, and a third button of
// a group it stores two buttons of.
SHAPE_WINDOW(frmUnstoredGroup);
const ShapeKindDesign frmUnstoredGroup::Design{
    .category = "Unstored Group",
    .types = {{"", {{0, 0, 0}}}},
    .optionGroups = {{"optColour", 0, false, {{"Red", 0, 400}, {"Blue", 0, 700}}}},
};
SHAPE_WINDOW(frmThreeAngles);
const ShapeKindDesign frmThreeAngles::Design{
    .category = "Three Angles",
    .types = {{"", {{0, 0, 0}}}},
    .optionGroups = {{"optTopAngle", 0, false, {{"X", 0, 400}, {"Y", 0, 700}, {"Z", 0, 1000}}}},
};
SHAPE_WINDOW(frmReadsNoBox);
// Box 7 appears only inside the step, so the mistake cannot show until a build runs it.
const ShapeKindDesign frmReadsNoBox::Design{
    .category = "Reads No Box",
    .types = {{"", {{0, 0, 0}}, [](ShapeBuild& b) { b.Positive(0, 7); }}},
};

// Gives the failure as text, so that a test can compare the whole message. A step that ends
// normally gives "no failure", and an exception of another type passes through to the test.
std::string DesignFailure(const std::function<void()>& step) {
    try {
        step();
    } catch (const ShapeDesignError& e) {
        return e.what();
    }
    return "no failure";
}

TEST_F(ShapeKind, AFaultyDesignFailsWhereItIsMadeNamingTheWindowAndTheBox) {
    // The exception leaves CreateShapeWindow before delete has a pointer. The delete matters only
    // if a faulty design gets through, and the comparison then fails on "no failure".
    EXPECT_EQ(DesignFailure([] { delete CreateShapeWindow<frmTwiceBox>(); }),
              "The design of \"Twice Box\": box 1 is placed twice");
    EXPECT_EQ(DesignFailure([] { delete CreateShapeWindow<frmGapBox>(); }),
              "The design of \"Gap Box\": box 1 is on no panel");
    EXPECT_EQ(DesignFailure([] { delete CreateShapeWindow<frmChoosesNoButton>(); }),
              "The design of \"Chooses No Button\": option group optPatternSelect chooses no button of its own");
    EXPECT_EQ(DesignFailure([] { delete CreateShapeWindow<frmUnstoredGroup>(); }),
              "The design of \"Unstored Group\": option group optColour is not one that a parameter file stores");
    EXPECT_EQ(DesignFailure([] { delete CreateShapeWindow<frmThreeAngles>(); }),
              "The design of \"Three Angles\": option group optTopAngle has 3 buttons; a parameter file stores 2");

    // Unlike the designs above, this window can be made; the failure comes with the click. Box 0
    // gets a good value so that only box 7 can be at fault.
    auto* w = CreateShapeWindow<frmReadsNoBox>();
    w->show();
    w->txtParameter[0]->setText("1");
    EXPECT_EQ(DesignFailure([w] { w->btnView_Click(9); }),
              "The build of \"Reads No Box\" reads box 7, which the window does not have");
    EXPECT_EQ(boxes->Count(), 0) << "a mistake in the kind is not reported as the user's failed build";
    delete w;
}

// A kind whose step refuses dimensions that pass every box's check but make no shape.
SHAPE_WINDOW(frmPlainRefusalPlate);
const ShapeKindDesign frmPlainRefusalPlate::Design{
    .category = "Plain Refusal Plate",
    .types = {{"", {{0, 100, 100}, {1, 100, 600}}, [](ShapeBuild& b) {
                   b.Positive(0, 1);
                   // RefusePlain ends the step at once: the test finds no model although b.Model
                   // is on the next line.
                   if (b.Value(0) == b.Value(1)) b.RefusePlain(QStringLiteral("These make no plate."));
                   auto& m = b.Model<CTestPlate>();
                   m.Width = b.Value(0);
                   m.Height = b.Value(1);
               }}},
};

TEST_F(ShapeKind, ARefusalInAPlainBoxFocusesNoBox) {
    auto* w = testsupport::OpenShapeWindow<frmPlainRefusalPlate>(1000, 700);
    w->txtParameter[0]->setText("300");
    w->txtParameter[1]->setText("300");
    // The focus is put on box 1 beforehand, so a refusal that moved it would be noticed. The check
    // for selected text covers a refusal that picked out this same box again.
    w->txtParameter[1]->setFocus();
    boxes->Clear();
    w->btnView_Click(9);
    EXPECT_FALSE(w->ModelReady);
    EXPECT_EQ(w->Model, nullptr);
    EXPECT_EQ(w->ViewList->Count(), 0);
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, "These make no plate.");
    EXPECT_NE(boxes->Last().title, "User Error");
    EXPECT_EQ(w->focusWidget(), w->txtParameter[1]) << "the focus stays where it was";
    EXPECT_FALSE(w->txtParameter[1]->hasSelectedText());
    delete w;
}

// A step whose arithmetic can fail at run time (a whole number beyond 16 bits), and that holds
// a programming error when box 1 is 2.
SHAPE_WINDOW(frmFailingStepPlate);
// Three outcomes hang on the boxes: 40000 in box 0 overflows Int16Value, whose limit is 32767, 2
// in box 1 throws the logic_error, and other positive values build a plate.
const ShapeKindDesign frmFailingStepPlate::Design{
    .category = "Failing Step Plate",
    .types = {{"", {{0, 100, 100}, {1, 100, 600}}, [](ShapeBuild& b) {
                   b.Positive(0, 1);
                   if (b.Value(1) == 2) throw std::logic_error("a programming error");
                   auto& m = b.Model<CTestPlate>();
                   m.Width = b.Int16Value(0);
                   m.Height = b.Value(1);
               }}},
};

TEST_F(ShapeKind, ARunTimeFailureFailsTheBuildAndAProgrammingErrorGoesOn) {
    auto* w = CreateShapeWindow<frmFailingStepPlate>();
    w->show();
    QApplication::processEvents();
    // 40000 is positive and passes the box check, so the failure comes only from the conversion,
    // after the model has been made.
    w->txtParameter[0]->setText("40000");
    w->txtParameter[1]->setText("1");
    boxes->Clear();
    EXPECT_NO_THROW(w->btnView_Click(9));
    EXPECT_FALSE(w->ModelReady);
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(76));

    // 100 fits in 16 bits, so nothing but the logic_error can stop this build. It must reach the
    // caller and not become a message box.
    w->txtParameter[0]->setText("100");
    w->txtParameter[1]->setText("2");
    EXPECT_THROW(w->btnView_Click(9), std::logic_error);
    delete w;
}

} // namespace

