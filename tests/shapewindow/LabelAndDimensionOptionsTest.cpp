// The label dialog and the dimension options dialog, alone and through the shape window.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

#include "display/CLabels.h"
#include "platform/Units.h"
#include "shapewindow/frmDimensionOptions.h"
#include "shapewindow/frmLabelDialog.h"
#include "shell/dialogs/frmOptions.h"
#include "tests/support/InteractionTestKit.h"

using namespace interactiontest;

namespace {
// Turns designed sizes into pixels: at 96 dpi a pixel is 15 twips, so 4800 gives 320. The
// horizontal resolution serves for heights as well.
int Tw(double twips) { return platform::TwipsToPixelsRounded(twips, platform::LogicalDpiX()); }

// The first two lines fill the comment boxes, so n lines leave n - 2 details.
CLabels Lines(int n) {
    CLabels labels;
    for (int i = 1; i <= n; ++i) labels.Add(CLabel{QString("line %1").arg(i)});
    return labels;
}

// Reads the dialog while it is up and closes it with `button`.
struct LabelSeen {
    int height = 0, width = 0, frameHeight = 0, frameWidth = 0, widestDetail = 0, shownDetails = 0;
    // In twips, unlike the sizes above, which are in pixels.
    double frameTop = 0;
    bool ticked = false, instruction = false;
    QString comment1, lastDetail;
};
// Takes its readings while the dialog is up, from a handler set before the dialog is shown,
// because showing it does not return until it is closed. The values are copied out, and Esc ends
// the dialog without confirming anything.
LabelSeen ShowAndRead(const CLabels& labels, const C3DPointPtr& point, bool used) {
    LabelSeen seen;
    DialogTestKit::WhenModal([&](QWidget* modal) {
        auto* d = qobject_cast<frmLabelDialog*>(modal);
        ASSERT_TRUE(d);
        seen.height = d->height();
        seen.width = d->width();
        seen.frameWidth = d->Frame3->width();
        seen.frameHeight = d->Frame3->height();
        seen.frameTop = d->Frame3Top();
        // isHidden tells a label's own setting, so the unused places are skipped and the last
        // label that passes holds the last detail shown.
        for (QLabel* l : d->lblLabelItem)
            if (!l->isHidden()) {
                ++seen.shownDetails;
                seen.lastDetail = l->text();
                seen.widestDetail = std::max(seen.widestDetail, l->width());
            }
        seen.ticked = d->chkDisplayLabel->isChecked();
        seen.instruction = !d->lblInstruction->isHidden();
        seen.comment1 = d->txtLabelItem[0]->text();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    frmLabelDialog dialog;
    FormSettings::ShowLabelDialog(dialog, labels, point, used);
    // The dialog object outlives its time on screen, so its status can still be read here.
    EXPECT_EQ(dialog.lblStatus->text(), "Cancel") << "Esc cancels";
    return seen;
}
} // namespace

TEST(LabelDialog, SizeFollowsTheDetailLines) {
    // Heights with the Details frame at its designed top; frames above it that grew to their
    // texts move it down, and the dialog with it.
    struct Case { int lines; int details; double frame; double height; } cases[] = {
        {2, 0, 500, 3400},
        {12, 10, 3500, 6400},
        {17, 15, 5000, 7900},
        {20, 15, 5000, 7900}, // more than it has places for: the first fifteen
    };
    for (const auto& c : cases) {
        const LabelSeen seen = ShowAndRead(Lines(c.lines), nullptr, false);
        EXPECT_EQ(seen.shownDetails, c.details) << c.lines;
        // The frame takes 500 twips and 300 more for each detail: 10 details give 3500, 15 give
        // 5000.
        EXPECT_EQ(seen.frameHeight, Tw(c.frame)) << c.lines;
        EXPECT_GE(seen.frameTop, 2400);
        // The dialog ends 500 twips below the frame. With 10 details and the frame at 2400 that is
        // 6400; a frame pushed down to 2500 makes it 6500.
        EXPECT_EQ(seen.height, Tw(c.height - 2400 + seen.frameTop)) << c.lines;
        EXPECT_EQ(seen.comment1, "line 1");
        if (c.details) {
            EXPECT_EQ(seen.lastDetail, QString("line %1").arg(c.details + 2));
        }
    }
}

TEST(LabelDialog, DetailsFrameAndDialogGrowToTheWidestLine) {
    const QString shortLine = "Height = 25", longLine = QString("Truncated Right Cone  Full pattern  ").repeated(3);
    struct Case { QStringList details; bool grows; } cases[] = {
        {{}, false},
        {{shortLine, shortLine}, false},
        {{shortLine, longLine, shortLine}, true},
    };
    for (const auto& c : cases) {
        // Supplies just the two comments, so that the widths depend on the details added next.
        CLabels labels = Lines(2);
        for (const QString& line : c.details) labels.Add(CLabel{line});
        const LabelSeen seen = ShowAndRead(labels, nullptr, false);
        const std::string which = c.details.join("|").toStdString();
        if (!c.grows) {
            EXPECT_EQ(seen.frameWidth, Tw(3255)) << which;
            EXPECT_EQ(seen.width, Tw(4800)) << which;
        } else {
            // The width of a text depends on the font, so the expected frame is worked out from
            // the widest label measured. Each margin is converted by itself, since rounding the
            // sum could differ by a pixel.
            EXPECT_EQ(seen.frameWidth, seen.widestDetail + 2 * Tw(120)) << "the lines' margin on either side";
            EXPECT_EQ(seen.width, Tw(60) + seen.frameWidth + Tw(60)) << "the frame's margin on either side";
        }
    }
}

TEST(LabelDialog, DisplayLabelIsUntickedOnlyAfterTheLabelWasRemoved) {
    struct Case { bool placed; bool used; bool ticked; } cases[] = {
        {false, false, true}, // the first use
        {true, true, true},   // a label is placed
        {false, true, false}, // confirmed before, no label now
    };
    for (const auto& c : cases) {
        // Whether there is a point is what counts here; its coordinates play no part.
        const LabelSeen seen = ShowAndRead(Lines(3), c.placed ? std::make_shared<C3DPoint>() : nullptr, c.used);
        EXPECT_EQ(seen.ticked, c.ticked);
        EXPECT_EQ(seen.instruction, c.ticked) << "the instruction shows exactly while ticked";
    }
}

TEST(DimensionOptions, PresetExclusiveGridAndTableOkAndCancel) {
    platform::ScopedMessageBoxRecorder boxes;
    ScopedGlobalOptions options;
    CObjectDisplay display;
    // Grid and table are requested together, which the dialog's boxes do not allow. That makes it
    // visible whether Cancel writes anything back.
    display.CoordGridRequested = true;
    display.CoordTableRequested = true;
    display.DiagonalsRequested = true;

    // Cancel after changes keeps every request, both grid and table included.
    DialogTestKit::WhenModal([](QWidget* modal) {
        auto* d = qobject_cast<frmDimensionOptions*>(modal);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), "Dimension Options");
        EXPECT_FALSE(d->chkDimensions[2]->isChecked()) << "the table, ticked last, unticks the grid";
        EXPECT_TRUE(d->chkDimensions[3]->isChecked());
        EXPECT_FALSE(d->chkDimensions[1]->isEnabled());
        EXPECT_TRUE(d->chkDimensions[1]->isChecked());
        EXPECT_EQ(d->btnOptions->y(), Tw(2125));
        EXPECT_EQ(d->btnHelp->y(), Tw(1150));
        // Box 0 goes with TrueLengthsRequested, which must still be false after the Cancel.
        d->chkDimensions[0]->setChecked(true);
        d->btnCancel->click();
    });
    // The second argument says whether diagonals are allowed. With false their box is disabled but
    // still shows the request.
    FormSettings::ShowDimensionOptions(display, false);
    EXPECT_TRUE(display.CoordGridRequested && display.CoordTableRequested && display.DiagonalsRequested);
    EXPECT_FALSE(display.TrueLengthsRequested);

    // OK writes the boxes back: the grid ticked clears the table; the disabled diagonals keep theirs.
    DialogTestKit::WhenModal([](QWidget* modal) {
        auto* d = qobject_cast<frmDimensionOptions*>(modal);
        ASSERT_TRUE(d);
        d->chkDimensions[2]->setChecked(true);
        EXPECT_FALSE(d->chkDimensions[3]->isChecked());
        // Grid and table are now both off, so OK must clear the two requests that the cancelled
        // dialog had left set.
        d->chkDimensions[2]->setChecked(false);
        EXPECT_FALSE(d->chkDimensions[3]->isChecked()) << "unticking leaves the other";
        d->chkDimensions[4]->setChecked(true);
        d->btnOK->click();
    });
    FormSettings::ShowDimensionOptions(display, false);
    EXPECT_FALSE(display.CoordGridRequested);
    EXPECT_FALSE(display.CoordTableRequested);
    EXPECT_TRUE(display.DiagonalsRequested);
    EXPECT_TRUE(display.FrameRequested);
    EXPECT_FALSE(display.TrueLengthsRequested);
}

TEST(DimensionOptions, OptionsOpensTheGlobalOptionsOnTheDxfTab) {
    platform::ScopedMessageBoxRecorder boxes;
    ScopedGlobalOptions options;
    CObjectDisplay display;
    // No tab has this index, so the check at the end fails if the options never open.
    int tab = -1;
    DialogTestKit::WhenModal([&](QWidget* modal) {
        auto* d = qobject_cast<frmDimensionOptions*>(modal);
        ASSERT_TRUE(d);
        // Set before the click, because btnOptions opens the second dialog within click() and
        // holds it there until that dialog is closed.
        DialogTestKit::WhenModal([&](QWidget* inner) {
            auto* o = qobject_cast<frmOptions*>(inner);
            ASSERT_TRUE(o);
            tab = o->tabOptions->currentIndex();
            o->btnCancel->click();
        });
        d->btnOptions->click();
        EXPECT_TRUE(d->isVisible()) << "the dimension options stay open";
        d->btnOK->click();
    });
    FormSettings::ShowDimensionOptions(display, true);
    // Tabs count from 0, so this is the third.
    EXPECT_EQ(tab, 2);
}

TEST_F(ShapeWindowFixture, DimensionOptionsOnlyInThePatternViewAndRedrawn) {
    ShowPattern();
    window->MeasureDistance();
    DialogTestKit::WhenModal([](QWidget* modal) {
        auto* d = qobject_cast<frmDimensionOptions*>(modal);
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->chkDimensions[1]->isEnabled()) << "the plate allows diagonals";
        d->chkDimensions[4]->setChecked(true);
        d->btnOK->click();
    });
    // Taken with the pattern drawn and the frame not yet requested, so the difference below comes
    // from the redraw after OK.
    const QImage before = Box()->Device().Image().copy();
    window->DimensionOptionsDialog();
    EXPECT_TRUE(window->Display->FrameRequested);
    EXPECT_NE(Box()->Device().Image(), before) << "redrawn with the frame";
    EXPECT_TRUE(window->MeasureMode) << "the pending mode stays";

    window->btnView_Click(4);
    boxes->Clear();
    // No handler waits for a dialog here: in a model view the command must answer with the message
    // and open nothing.
    window->DimensionOptionsDialog();
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(71));
    EXPECT_NE(boxes->Last().title, "User Error");
}
