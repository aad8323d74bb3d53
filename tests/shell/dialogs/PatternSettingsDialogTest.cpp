/*
 * Checks how the pattern settings dialog shows a CPatternSettings object and writes it back. A
 * test sets fields of S, then either calls Fill to load the controls directly or uses WhileOpen,
 * which goes through S->LoadDialog and runs the dialog modally. OK validates the controls and
 * copies them into S, and Cancel leaves S as it was. All tests work on one shared dialog instance
 * that stays loaded but hidden after closing, so the fixture unloads it before and after each
 * test.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "platform/MessageBoxService.h"
#include "shell/dialogs/DialogSupport.h"
#include "shell/dialogs/frmPatternSettings.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Options.h"
#include "tests/support/DialogTestKit.h"

namespace {

using platform::MsgIcon;

// Returns the texts in list order, so that a test compares order, count and wording in one check.
QStringList Entries(const QComboBox* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
    return out;
}

// S is the object under test, and the dialog is reached through static functions. References from
// Dialog() end with an Unload or with the destruction of any CPatternSettings, so a test must not
// keep one across either.
class PatternSettingsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ProductWord = GlobalValues::ProductWordValue();
        frmPatternSettings::InstallHooks();
        S = std::make_unique<CPatternSettings>();
        // Unloading last makes the first Dialog() or LoadDialog of the test create a new instance,
        // with no control state from an earlier test.
        frmPatternSettings::Unload();
    }
    void TearDown() override {
        // Destroying a settings object already unloads the dialog, so the Unload that follows
        // usually finds nothing loaded, just as it may in SetUp.
        S.reset();
        frmPatternSettings::Unload();
    }
    // Creates the dialog when none is loaded and otherwise returns the loaded one, so repeated
    // calls in a test reach the same controls.
    frmPatternSettings& Dialog() { return frmPatternSettings::Instance(); }
    // Opens the dialog for S and runs `step` while it is up; the step must close it.
    void WhileOpen(std::function<void(frmPatternSettings&)> step) {
        // The timer must be armed first, because LoadDialog blocks until the dialog closes. The
        // cast is unchecked and relies on this dialog being the active modal widget when the step
        // runs. Fields of S have to be set before the call, while results are read after it.
        DialogTestKit::WhenModal([step](QWidget* w) { step(*static_cast<frmPatternSettings*>(w)); });
        S->LoadDialog();
    }

    ScopedGlobalOptions options;
    platform::ScopedMessageBoxRecorder boxes;
    std::unique_ptr<CPatternSettings> S;
};

// The list is built from the hidden side count, so the count is set before each rebuild. With 0
// sides the step is 30 degrees. With n sides there are 2n entries, 180/n apart: 4 sides give 8
// entries in steps of 45, and 7 sides give 14 entries in steps of 25.714, ending at 13 * 180 / 7 =
// 334.286. Texts carry 15 significant digits.
TEST_F(PatternSettingsDialog, JoinAnglesFollowTheNumberOfSides) {
    frmPatternSettings& d = Dialog();
    d.SetHiddenNoOfSides(0);
    d.SetJoinAngleList();
    EXPECT_EQ(Entries(d.cboJoinAngle),
              QStringList({"0", "30", "60", "90", "120", "150", "180", "210", "240", "270", "300", "330"}));
    d.SetHiddenNoOfSides(4);
    d.SetJoinAngleList();
    EXPECT_EQ(Entries(d.cboJoinAngle), QStringList({"0", "45", "90", "135", "180", "225", "270", "315"}));
    d.SetHiddenNoOfSides(7);
    d.SetJoinAngleList();
    const QStringList seven = Entries(d.cboJoinAngle);
    ASSERT_EQ(seven.size(), 14);
    EXPECT_EQ(seven[1], "25.7142857142857");
    EXPECT_EQ(seven[2], "51.4285714285714");
    EXPECT_EQ(seven[13], "334.285714285714");
    d.SetHiddenNoOfSides(14);
    d.SetJoinAngleList();
    const QStringList fourteen = Entries(d.cboJoinAngle);
    ASSERT_EQ(fourteen.size(), 28);
    EXPECT_EQ(fourteen.last(), "347.142857142857");
    // A full turn is the same join as 0, so the list stops one step short of it.
    EXPECT_FALSE(fourteen.contains("360"));
}

// Fill alone is enough for these checks; the dialog is never shown. The values of S differ from
// the defaults where a control could otherwise look right without having been filled.
TEST_F(PatternSettingsDialog, FreshLoadShowsTheSettings) {
    S->segs = 36;
    S->Thickness = 0;
    S->JoinAngle = 90;
    S->NoOfSides = 4;
    S->KerfSpacing = 0.25;
    frmPatternSettings& d = Dialog();
    d.Fill(*S);
    EXPECT_EQ(d.windowTitle(), "Settings");
    EXPECT_EQ(Entries(d.cboSegs), QStringList({"12", "24", "36", "48", "72", "96", "144"}));
    EXPECT_EQ(d.cboSegs->currentText(), "36");
    EXPECT_EQ(d.cboJoinAngle->currentText(), "90");
    EXPECT_EQ(d.StatusWord(), "  ");
    EXPECT_EQ(d.txtThickness->text(), "0");
    // The fill changed "0.0" to "0": the box is red at once.
    EXPECT_EQ(d.txtThickness->palette().color(QPalette::Text), QColor(255, 0, 0));
    // The kerf box has no such behaviour.
    EXPECT_EQ(d.txtKerfSpacing->text(), "0.25");
    EXPECT_NE(d.txtKerfSpacing->palette().color(QPalette::Text), QColor(255, 0, 0));
    // The spacing is displayed even though its frame is disabled; only editing is blocked.
    EXPECT_FALSE(d.fraKerfSpacing->isEnabled());
    EXPECT_FALSE(d.fraTemplateType->isEnabled());
    EXPECT_EQ(d.txtBorder[0]->text(), "200");
    EXPECT_EQ(d.txtBorder[1]->text(), "150");
    // isVisibleTo asks whether the frame would appear once the dialog is shown, which plain
    // isVisible() cannot tell for a hidden dialog.
    EXPECT_FALSE(d.Frame4->isVisibleTo(&d));
    for (const char* name : {"join_angle", "fold_lines", "kerf", "material", "branch_material", "lap_positions"})
        EXPECT_TRUE(SketchBox(DialogSupport::SketchPath(name)).PictureLoaded()) << name;
}

// LapEnable is a bit mask of the lap positions on offer, and JoinType is a mask of those chosen,
// where 0 means a butt join. Position 1 is the seam, with bit value 2. A stored lap size of 12 is
// shown as 0 here because a butt join has no lap.
TEST_F(PatternSettingsDialog, SeamLapOnly) {
    S->LapEnable = LapBits::Seam;
    S->JoinType = 0;
    S->LapSize = 12;
    frmPatternSettings& d = Dialog();
    d.Fill(*S);
    EXPECT_TRUE(d.optJoinType[0]->isChecked());
    EXPECT_EQ(d.txtLapSize->text(), "0");
    EXPECT_FALSE(d.txtLapSize->isEnabled());
    for (QCheckBox* c : d.chkLapPosition) {
        EXPECT_FALSE(c->isChecked());
        EXPECT_FALSE(c->isEnabled());
    }
    d.show();
    // Choosing the lap join enables the size box and checks the positions on offer, here the seam
    // alone. Going back to the butt join clears and disables them again.
    QTest::mouseClick(d.optJoinType[1], Qt::LeftButton);
    EXPECT_TRUE(d.optJoinType[1]->isChecked());
    EXPECT_TRUE(d.txtLapSize->isEnabled());
    EXPECT_TRUE(d.lblLapSize->isEnabled());
    EXPECT_TRUE(d.chkLapPosition[1]->isChecked());
    EXPECT_TRUE(d.chkLapPosition[1]->isEnabled());
    for (int i : {0, 2}) {
        EXPECT_FALSE(d.chkLapPosition[i]->isChecked());
        EXPECT_FALSE(d.chkLapPosition[i]->isEnabled());
    }
    QTest::mouseClick(d.optJoinType[0], Qt::LeftButton);
    EXPECT_FALSE(d.txtLapSize->isEnabled());
    EXPECT_FALSE(d.chkLapPosition[1]->isChecked());
    d.hide();
}

// The mask of offered laps wins over the stored choice: join type 3 and size 5 are both ignored,
// and every lap control is off.
TEST_F(PatternSettingsDialog, NoLapsOffered) {
    S->LapEnable = 0;
    S->JoinType = 3;
    S->LapSize = 5;
    Dialog().Fill(*S);
    frmPatternSettings& d = Dialog();
    EXPECT_FALSE(d.optJoinType[0]->isEnabled());
    EXPECT_FALSE(d.optJoinType[1]->isEnabled());
    EXPECT_EQ(d.txtLapSize->text(), "0");
    for (QCheckBox* c : d.chkLapPosition) EXPECT_FALSE(c->isChecked() || c->isEnabled());
}

// Join type 5 is 1 + 4, the two outer positions without the seam bit 2. All three positions are
// enabled because LapEnable is 7, so enabled and checked have to be told apart.
TEST_F(PatternSettingsDialog, TopAndBaseLapsSurviveOK) {
    S->LapEnable = 7;
    S->JoinType = 5;
    S->LapSize = 8.5;
    WhileOpen([](frmPatternSettings& d) {
        EXPECT_TRUE(d.optJoinType[1]->isChecked());
        EXPECT_EQ(d.txtLapSize->text(), "8.5");
        for (QCheckBox* c : d.chkLapPosition) EXPECT_TRUE(c->isEnabled());
        EXPECT_TRUE(d.chkLapPosition[0]->isChecked());
        EXPECT_FALSE(d.chkLapPosition[1]->isChecked());
        EXPECT_TRUE(d.chkLapPosition[2]->isChecked());
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    });
    EXPECT_EQ(S->JoinType, 5);
    EXPECT_EQ(S->LapSize, 8.5);
    EXPECT_EQ(boxes->Count(), 0);
    // The dialog stays loaded, hidden.
    ASSERT_NE(frmPatternSettings::Loaded(), nullptr);
    EXPECT_FALSE(frmPatternSettings::Loaded()->isVisible());
}

// Both OK clicks happen in one modal run: the first is refused and leaves the dialog up, and the
// second closes it and so ends the step.
TEST_F(PatternSettingsDialog, LapWithoutSizeIsRefused) {
    S->LapEnable = 7;
    S->JoinType = 2;
    S->LapSize = 0;
    WhileOpen([this](frmPatternSettings& d) {
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
        ASSERT_EQ(boxes->Count(), 1);
        EXPECT_EQ(boxes->Last().text, "A lap join has been requested but no 'Lap Size' is specified");
        EXPECT_EQ(boxes->Last().title, "Corvandel");
        EXPECT_EQ(boxes->Last().icon, MsgIcon::None);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), d.txtLapSize);
        // With no position checked a lap size of 0 is accepted: a butt join after all.
        d.chkLapPosition[1]->setChecked(false);
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    });
    // Still one box, so the second OK raised no message. With no position checked the mask adds up
    // to 0.
    EXPECT_EQ(boxes->Count(), 1);
    EXPECT_EQ(S->JoinType, 0);
}

// Kerf and laps are switched on so that their boxes take part in the check. The lap size starts at
// 1, as a seam lap with size 0 would be refused with a different message. Text that is no plain
// number, such as "1/8", and negative numbers are told apart by message and title.
TEST_F(PatternSettingsDialog, BadNumbersKeepTheDialogOpen) {
    S->KerfEnabled = true;
    S->LapEnable = 7;
    S->JoinType = LapBits::Seam;
    S->LapSize = 1;
    struct Case {
        const char* box;
        const char* text;
        const char* message;
        const char* title;
    };
    const Case cases[] = {
        {"kerf", "1/8", "Not a valid number", "Tolmerin"},
        {"thickness", "", "Not a valid number", "Tolmerin"},
        {"thickness", "-1.5", "This dimension must be 0.0 or greater", "User Error"},
        {"lap", "-2", "This dimension must be 0.0 or greater", "User Error"},
        {"kerf", "-0.1", "This dimension must be 0.0 or greater", "User Error"},
        {"border", "-5", "This dimension must be 0.0 or greater", "User Error"},
    };
    for (const Case& c : cases) {
        boxes->Clear();
        S->Thickness = 1;
        WhileOpen([&](frmPatternSettings& d) {
            QLineEdit* box = QString(c.box) == "kerf"        ? d.txtKerfSpacing
                             : QString(c.box) == "thickness" ? d.txtThickness
                             : QString(c.box) == "lap"       ? d.txtLapSize
                                                             : d.txtBorder[0];
            box->setText(c.text);
            // Setting the text can raise a message by itself, through the check made while typing.
            // Clearing here leaves only what the OK click reports.
            boxes->Clear();
            QTest::mouseClick(d.btnOK, Qt::LeftButton);
            EXPECT_TRUE(d.isVisible()) << c.box << " " << c.text;
            // More than one box is allowed; the last one must name the problem, and the focus must
            // be on the box that caused it.
            ASSERT_GE(boxes->Count(), 1) << c.box << " " << c.text;
            EXPECT_EQ(boxes->Last().text, c.message) << c.text;
            EXPECT_EQ(boxes->Last().title, c.title) << c.text;
            EXPECT_EQ(d.focusWidget(), box) << c.box << " " << c.text;
            // The refused OK left the modal run going, so the step has to cancel to let LoadDialog
            // return.
            QTest::mouseClick(d.CancelButton, Qt::LeftButton);
        });
        EXPECT_EQ(S->Thickness, 1) << c.text;
    }
}

// Every control touched in the step gets a value other than the one in S, so a field written back
// by mistake would show. For example, index 3 of the angle list is 135 against a stored 45, and
// index 6 of the segment list is 144 against 24.
TEST_F(PatternSettingsDialog, CancelLeavesTheSettingsAlone) {
    S->LapEnable = 7;
    S->KerfEnabled = true;
    S->TemplateTypeEnabled = true;
    S->NoOfSides = 4;
    S->JoinAngle = 45;
    S->Thickness = 2;
    WhileOpen([](frmPatternSettings& d) {
        d.cboJoinAngle->setCurrentIndex(3);
        d.cboSegs->setCurrentIndex(6);
        d.optFullHalf[1]->setChecked(true);
        d.txtKerfSpacing->setText("3");
        d.optTemplateType[1]->setChecked(true);
        d.txtThickness->setText("9");
        d.optInOutMean[2]->setChecked(true);
        QTest::mouseClick(d.optJoinType[1], Qt::LeftButton);
        d.txtLapSize->setText("4");
        d.txtBorder[0]->setText("1");
        QTest::mouseClick(d.CancelButton, Qt::LeftButton);
    });
    EXPECT_EQ(S->JoinAngle, 45);
    EXPECT_EQ(S->segs, 24);
    EXPECT_FALSE(S->HalfPattern);
    EXPECT_EQ(S->KerfSpacing, 0);
    EXPECT_EQ(S->TemplateType, 0);
    EXPECT_EQ(S->Thickness, 2);
    EXPECT_EQ(S->InOutMean, 0);
    EXPECT_EQ(S->PositionString, "mean");
    EXPECT_EQ(S->JoinType, 0);
    EXPECT_EQ(S->LapSize, 0);
    EXPECT_EQ(S->BorderX, 200);
}

// Position 0 is unchecked after the lap join has checked all three, which leaves the seam and base
// bits in JoinType. PositionString is not typed anywhere; it follows InOutMean, with 0 for "mean",
// 1 for "inside" and 2 for "outside".
TEST_F(PatternSettingsDialog, OKReadsEveryControlBack) {
    S->LapEnable = 7;
    S->KerfEnabled = true;
    S->TemplateTypeEnabled = true;
    S->JoinAngleDisable = true;
    S->NoOfSides = 4;
    S->JoinAngle = 135;
    WhileOpen([](frmPatternSettings& d) {
        EXPECT_FALSE(d.cboJoinAngle->isEnabled());
        d.cboSegs->setCurrentText("72");
        d.optFullHalf[1]->setChecked(true);
        d.txtKerfSpacing->setText("0.5");
        d.optTemplateType[1]->setChecked(true);
        d.txtThickness->setText("1.5");
        d.optInOutMean[1]->setChecked(true);
        QTest::mouseClick(d.optJoinType[1], Qt::LeftButton);
        d.txtLapSize->setText("10");
        d.chkLapPosition[0]->setChecked(false);
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    });
    EXPECT_EQ(S->JoinAngle, 135);  // disabled, still read
    EXPECT_EQ(S->segs, 72);
    EXPECT_TRUE(S->HalfPattern);
    EXPECT_EQ(S->KerfSpacing, 0.5);
    EXPECT_EQ(S->TemplateType, 1);
    EXPECT_EQ(S->Thickness, 1.5);
    EXPECT_EQ(S->InOutMean, 1);
    EXPECT_EQ(S->PositionString, "inside");
    EXPECT_EQ(S->LapSize, 10);
    EXPECT_EQ(S->JoinType, LapBits::Seam + LapBits::Base);
}

// The two frames occupy the same rectangle and only one of them is visible at a time.
TEST_F(PatternSettingsDialog, BranchMaterialTakesTheMaterialFramesPlace) {
    S->BranchMaterialEnable = true;
    S->ThicknessA = 2;
    S->ThicknessB = 3;
    WhileOpen([](frmPatternSettings& d) {
        EXPECT_FALSE(d.fraMaterial->isVisible());
        EXPECT_TRUE(d.fraBranchMaterial->isVisible());
        EXPECT_EQ(d.fraBranchMaterial->geometry(), d.fraMaterial->geometry());
        EXPECT_EQ(d.txtThicknessA->text(), "2");
        EXPECT_EQ(d.txtThicknessB->text(), "3");
        DialogTestKit::SaveShot(&d, "pattern_settings_branch");
        // Both button groups are set, to different choices. The branch group has to win, so
        // InOutMean ends as 2 and not as the 1 of the hidden material frame.
        d.optInOutMeanBranch[2]->setChecked(true);
        d.optInOutMean[1]->setChecked(true);
        d.txtThicknessA->setText("2.5");
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    });
    EXPECT_EQ(S->InOutMean, 2);
    EXPECT_EQ(S->PositionString, "outside");
    EXPECT_EQ(S->ThicknessA, 2.5);
    EXPECT_EQ(S->ThicknessB, 3);
}

// Disabling the half pattern locks both buttons, not just the half one, with the full pattern
// still shown as the choice.
TEST_F(PatternSettingsDialog, MaterialDisabledAndHalfPatternDisabled) {
    S->MaterialDisable = true;
    S->HalfPatternDisable = true;
    S->HalfPattern = false;
    Dialog().Fill(*S);
    frmPatternSettings& d = Dialog();
    EXPECT_FALSE(d.fraMaterial->isEnabled());
    EXPECT_FALSE(d.txtThickness->isEnabled());
    EXPECT_TRUE(d.optFullHalf[0]->isChecked());
    EXPECT_FALSE(d.optFullHalf[0]->isEnabled() || d.optFullHalf[1]->isEnabled());
}

TEST_F(PatternSettingsDialog, ValuesTheListsLackAreKept) {
    // From a hand-edited parameter file: no entry of the lists.
    S->segs = 30;
    // Four sides give steps of 45 degrees, so 10 is not in the angle list, and 30 is missing from
    // the segment list. OK must hand both back instead of snapping to a listed value.
    S->NoOfSides = 4;
    S->JoinAngle = 10;
    WhileOpen([](frmPatternSettings& d) {
        EXPECT_EQ(d.cboSegs->currentText(), "30");
        EXPECT_EQ(d.cboJoinAngle->currentText(), "10");
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    });
    EXPECT_EQ(S->segs, 30);
    EXPECT_EQ(S->JoinAngle, 10);
}

TEST_F(PatternSettingsDialog, TypingChecksTheNumberAndTurnsTheBoxRed) {
    frmPatternSettings& d = Dialog();
    d.Fill(*S);
    d.show();
    // New settings have a butt join, which leaves this box disabled, and a disabled widget takes
    // no key input.
    d.txtLapSize->setEnabled(true);
    d.txtLapSize->clear();
    // Emptying the box may itself count as an invalid number, so the recorder is cleared after it
    // and before the typing.
    boxes->Clear();
    d.txtLapSize->setFocus();
    // The check runs on each key: "1" passes silently, then "1x" fails, which gives exactly one
    // box.
    QTest::keyClicks(d.txtLapSize, "1x");
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, "Not a valid number");
    EXPECT_EQ(boxes->Last().icon, MsgIcon::Question);
    EXPECT_EQ(d.txtLapSize->palette().color(QPalette::Text), QColor(255, 0, 0));
    d.hide();
}

// The dialog is shared by all settings objects, so destroying an unrelated one unloads it even
// though S, whose values it shows, is still alive.
TEST_F(PatternSettingsDialog, DestroyingAnySettingsUnloadsTheDialog) {
    Dialog().Fill(*S);
    ASSERT_NE(frmPatternSettings::Loaded(), nullptr);
    { CPatternSettings other; }
    EXPECT_EQ(frmPatternSettings::Loaded(), nullptr);
    // The next use loads it afresh.
    WhileOpen([](frmPatternSettings& d) { QTest::mouseClick(d.CancelButton, Qt::LeftButton); });
    // Cancel only hides the dialog, so the instance created by this run is still loaded.
    EXPECT_NE(frmPatternSettings::Loaded(), nullptr);
}

TEST_F(PatternSettingsDialog, Screenshot) {
    S->LapEnable = 7;
    S->JoinType = 7;
    S->LapSize = 10;
    S->KerfEnabled = true;
    S->TemplateTypeEnabled = true;
    S->NoOfSides = 7;
    // The value is 180/7 cut to 15 digits, not the exact quotient, yet it must show as the regular
    // second entry for 7 sides.
    S->JoinAngle = 25.7142857142857;
    WhileOpen([](frmPatternSettings& d) {
        EXPECT_EQ(d.cboJoinAngle->currentText(), "25.7142857142857");
        // The shot is taken inside the step, while the dialog is up and laid out, and before
        // Cancel hides it.
        DialogTestKit::SaveShot(&d, "pattern_settings");
        QTest::mouseClick(d.CancelButton, Qt::LeftButton);
    });
}

} // namespace
