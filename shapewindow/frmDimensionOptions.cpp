/*
 * Lets the user choose the five dimension annotations of a display and copies the choice back only
 * after OK. ShowDimensionOptions() makes a dialog for one use, ticks the boxes from the display's
 * request flags, runs it and reads the hidden status label to decide whether to write the flags.
 * Box indexes and flags correspond by position, so the texts, the presets and the reading back
 * must keep the same order. The ticks pass through a toggle handler that keeps grid and table from
 * both being on, whether the user or the code sets them.
 */
#include "shapewindow/frmDimensionOptions.h"

#include "platform/WidgetFit.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "display/CObjectDisplay.h"
#include "platform/HelpService.h"
#include "platform/Units.h"
#include "shell/dialogs/frmOptions.h"
#include "shell/services/FormSettings.h"

namespace {
// The horizontal resolution is used for heights and tops as well, so designed proportions hold
// even where the two resolutions differ.
int Tw(double twips) { return platform::TwipsToPixelsRounded(twips, platform::LogicalDpiX()); }
void Place(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(Tw(left), Tw(top), Tw(width), Tw(height));
}
constexpr double kWidth = 4600, kHeight = 3000;
} // namespace

frmDimensionOptions::frmDimensionOptions(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Dimension Options"));
    setModal(true);

    Frame1 = new QGroupBox(QStringLiteral("Display"), this);
    // The larger step from 960 to 1560 leaves room for the "OR" label at 1320, between the grid
    // box and the table box.
    const double tops[5] = {240, 600, 960, 1560, 1920};
    for (int i = 0; i < 5; ++i) {
        chkDimensions[i] = new QCheckBox(Frame1);
        chkDimensions[i]->setObjectName(QStringLiteral("chkDimensions%1").arg(i));
        Place(chkDimensions[i], 120, tops[i], 2000, 300);
        // toggled, not clicked: ticking a box from the code keeps grid and table exclusive too.
        connect(chkDimensions[i], &QCheckBox::toggled, this, [this, i] { chkDimensions_Click(i); });
    }
    lblOr = new QLabel(QStringLiteral("OR"), Frame1);
    lblOr->setAlignment(Qt::AlignCenter);
    lblOr->adjustSize();
    lblOr->move(Tw(360), Tw(1320));

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnHelp = new QPushButton(QStringLiteral("Help"), this);
    btnOptions = new QPushButton(QStringLiteral("Options"), this);
    lblstatus = new QLabel(this);
    lblstatus->hide();

    FormSettings::ConnectStatusButtons(this, btnOK, btnCancel, lblstatus);
    connect(btnHelp, &QPushButton::clicked, this, [this] { platform::Help().ShowContents(this); });
    connect(btnOptions, &QPushButton::clicked, this, [this] { frmOptions::ShowModal(this, frmOptions::DXFTab); });

    // Form Load.
    setFixedSize(Tw(kWidth), Tw(kHeight));
    FormSettings::CentreDialog(this);
    ArrangeButtons();
    for (QCheckBox* box : chkDimensions) box->setChecked(false);
    // The texts have to be set before the loop below, which widens each box to the text it holds.
    chkDimensions[0]->setText(QStringLiteral("True lengths "));
    chkDimensions[1]->setText(QStringLiteral("Diagonal distances"));
    chkDimensions[2]->setText(QStringLiteral("Coordinate grid"));
    chkDimensions[3]->setText(QStringLiteral("Coordinate table"));
    chkDimensions[4]->setText(QStringLiteral("Frame and area"));
    // Where this platform's texts need more room than designed: boxes as wide as their texts,
    // and the first one below the frame's caption rather than across it.
    const int below = platform::CaptionBottom(*Frame1) - chkDimensions[0]->y();
    // If the caption ends at pixel 20 and the first box starts at 16, below is 4 and all five
    // boxes move down by 4, keeping their spacing. At zero or less they stay where they were
    // designed.
    for (QCheckBox* box : chkDimensions) {
        platform::WidenToText(*box);
        if (below > 0) box->move(box->x(), box->y() + below);
    }
}

void frmDimensionOptions::ArrangeButtons() {
    // Works from the designed size, not the current one. The buttons start at 4600 - 1215 - 200 =
    // 3185, the frame is 3185 - 250 = 2935 wide and ends at 3035, which leaves 150 twips between
    // them.
    const double W = kWidth, H = kHeight;
    const double okLeft = W - 1215 - 200;
    Place(btnOK, okLeft, 200, 1215, 375);
    const double cancelTop = 200 + 375 + 100;
    Place(btnCancel, okLeft, cancelTop, 1215, 375);
    Place(btnHelp, okLeft, cancelTop + 375 + 100, 1215, 375);
    Place(Frame1, 100, 125, okLeft - 250, 2400);
    Place(btnOptions, okLeft, H - 375 - 500, 1215, 375);
}

// Runs after the box has changed. Unticking the partner calls this method again with the partner's
// index, but that box is then unticked, so the second call does nothing. Both boxes may be off
// together.
void frmDimensionOptions::chkDimensions_Click(int index) {
    // The grid and the table exclude each other.
    if (index == 2 && chkDimensions[2]->isChecked()) chkDimensions[3]->setChecked(false);
    if (index == 3 && chkDimensions[3]->isChecked()) chkDimensions[2]->setChecked(false);
}

void frmDimensionOptions::reject() {
    // An answer already written is kept; only a close that has left no answer yet is turned into
    // "Cancel".
    if (lblstatus->text().isEmpty()) lblstatus->setText(QStringLiteral("Cancel"));
    QDialog::reject();
}

namespace FormSettings {

void ShowDimensionOptions(CObjectDisplay& display, bool diagonalsAllowed, QWidget* owner) {
    frmDimensionOptions dialog(owner);
    const bool requested[5] = {display.TrueLengthsRequested, display.DiagonalsRequested, display.CoordGridRequested,
                               display.CoordTableRequested, display.FrameRequested};
    // Should the display request both grid and table, the table wins: box 2 is ticked first, then
    // ticking box 3 unticks it through the toggle handler.
    for (int i = 0; i < 5; ++i)
        if (requested[i]) dialog.chkDimensions[i]->setChecked(true);
    // Disabling does not change the tick, so a diagonals request made earlier is still written
    // back unchanged on OK.
    dialog.chkDimensions[1]->setEnabled(diagonalsAllowed);
    dialog.exec();
    // Any answer but OK leaves all five flags of the display as they were.
    if (dialog.lblstatus->text() != QStringLiteral("OK")) return;
    display.TrueLengthsRequested = dialog.chkDimensions[0]->isChecked();
    display.DiagonalsRequested = dialog.chkDimensions[1]->isChecked();
    display.CoordGridRequested = dialog.chkDimensions[2]->isChecked();
    display.CoordTableRequested = dialog.chkDimensions[3]->isChecked();
    display.FrameRequested = dialog.chkDimensions[4]->isChecked();
}

} // namespace FormSettings
