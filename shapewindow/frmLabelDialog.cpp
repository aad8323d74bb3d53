/*
 * Builds the label dialog and fits it to the label it is given. The constructor stacks the frames
 * from the top down, each place computed from the measured height of what lies above, and keeps
 * the resulting top of the details frame. ShowLabelDialog() then needs that value to size the
 * dialog, after it has filled the two editable lines and the read-only ones. It returns nothing:
 * the caller keeps the dialog and reads the boxes and the status label itself.
 */
#include "shapewindow/frmLabelDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "display/CLabels.h"
#include "platform/Units.h"
#include "platform/WidgetFit.h"
#include "shell/services/FormSettings.h"

namespace {
int Tw(double twips) { return platform::TwipsToPixelsRounded(twips, platform::LogicalDpiX()); }
void Place(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(Tw(left), Tw(top), Tw(width), Tw(height));
}
// The way back from pixels, for texts measured on the screen that have to be compared with
// designed twips.
double Twips(int pixels) { return platform::PixelsToTwips(pixels, platform::LogicalDpiX()); }
// The designed places, in twips.
constexpr double kWidth = 4800;
constexpr double kFrameLeft = 60, kFrameWidth = 3255;
constexpr double kFrame1Top = 60, kFrame1Height = 1215;
constexpr double kFrame2Top = 1260, kFrame2Height = 1065;
constexpr double kCheckTop = 120, kCheckHeight = 435;
constexpr double kInstructionTop = 540, kInstructionWidth = 3015, kInstructionHeight = 435;
constexpr double kFrame3Top = 2400;
constexpr double kLineLeft = 120;
} // namespace

frmLabelDialog::frmLabelDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Label"));
    setModal(true);

    Frame1 = new QGroupBox(QStringLiteral("User comments"), this);
    Place(Frame1, 60, 60, 3255, 1215);
    for (int i = 0; i < 2; ++i) {
        txtLabelItem[i] = new QLineEdit(Frame1);
        txtLabelItem[i]->setObjectName(QStringLiteral("txtLabelItem%1").arg(i));
        Place(txtLabelItem[i], 120, 360 + 360 * i, 3000, 285);
    }
    // The designed places overlap by 15 twips (the second frame over the first, the instruction
    // over the check box), and the instruction's lines need more height than designed here:
    // each starts below the one above and grows to its text; what lies below moves down by as
    // much, the designed gaps kept.
    const double frame2Top = std::max(kFrame2Top, kFrame1Top + kFrame1Height);
    Frame2 = new QGroupBox(this);
    chkDisplayLabel = new QCheckBox(QStringLiteral("Display Label"), Frame2);
    Place(chkDisplayLabel, 180, kCheckTop, 1335, kCheckHeight);
    platform::WidenToText(*chkDisplayLabel);
    chkDisplayLabel->setChecked(true);
    lblInstruction =
        new QLabel(QStringLiteral("Pick a point on the screen for the label position after clicking the OK button"), Frame2);
    lblInstruction->setWordWrap(true);
    lblInstruction->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));
    // The check box ends at 120 + 435 = 555, below the designed 540, so the instruction starts at
    // 555.
    const double instructionTop = std::max(kInstructionTop, kCheckTop + kCheckHeight);
    const double instructionHeight =
        std::max(kInstructionHeight, Twips(lblInstruction->heightForWidth(Tw(kInstructionWidth))));
    Place(lblInstruction, 180, instructionTop, kInstructionWidth, instructionHeight);
    // The last term is the designed gap under the instruction, 1065 - 540 - 435 = 90. With a text
    // that fits its designed height the frame becomes 555 + 435 + 90 = 1080 twips high.
    const double frame2Height = std::max(
        kFrame2Height, instructionTop + instructionHeight + (kFrame2Height - kInstructionTop - kInstructionHeight));
    Place(Frame2, kFrameLeft, frame2Top, kFrameWidth, frame2Height);
    // The designed gap between the two frames is 2400 - 1260 - 1065 = 75, so the details start at
    // 1275 + 1080 + 75 = 2430 when the instruction needs no extra height.
    frame3Top_ = std::max(kFrame3Top, frame2Top + frame2Height + (kFrame3Top - kFrame2Top - kFrame2Height));
    Frame3 = new QGroupBox(QStringLiteral("Details"), this);
    Place(Frame3, kFrameLeft, frame3Top_, kFrameWidth, 500);
    for (int i = 0; i < kDetailPlaces; ++i) {
        lblLabelItem[i] = new QLabel(Frame3);
        lblLabelItem[i]->move(Tw(kLineLeft), Tw(360 + 300 * i));
    }
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    Place(btnOK, 3420, 180, 1215, 375);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    Place(btnCancel, 3420, 660, 1215, 375);
    lblStatus = new QLabel(this);
    lblStatus->hide();

    connect(chkDisplayLabel, &QCheckBox::toggled, this, [this](bool on) { lblInstruction->setVisible(on); });
    FormSettings::ConnectStatusButtons(this, btnOK, btnCancel, lblStatus);

    // Form Load.
    setFixedSize(Tw(kWidth), Tw(7000));
    FormSettings::CentreDialog(this);
    // The box is ticked but the instruction is hidden, since the tick was set before the toggle
    // was connected; ShowLabelDialog() brings the two into line.
    lblInstruction->hide();
}

void frmLabelDialog::reject() {
    // Esc and the title bar: Cancel.
    if (lblStatus->text().isEmpty()) lblStatus->setText(QStringLiteral("Cancel"));
    QDialog::reject();
}

namespace FormSettings {

void ShowLabelDialog(frmLabelDialog& dialog, const CLabels& labels, const C3DPointPtr& labelPoint, bool labelDialogUsed) {
    if (!labelPoint && labelDialogUsed) {
        dialog.chkDisplayLabel->setChecked(false);
        dialog.lblInstruction->hide();
    } else {
        dialog.chkDisplayLabel->setChecked(true);
        // Shown explicitly: the box is normally ticked already, and ticking it again sends no
        // toggle that would show the instruction.
        dialog.lblInstruction->show();
    }
    // Label lines count from 1 and the edit boxes from 0. A label with fewer than two lines leaves
    // the remaining boxes as they are.
    for (int i = 1; i <= 2 && i <= labels.Count(); ++i)
        dialog.txtLabelItem[static_cast<size_t>(i - 1)]->setText(labels.Item(i)->LabelString);
    // The first two lines are edited above, so 5 lines give 3 details and 20 lines give 15, the
    // number of places. With fewer than two lines the difference is negative and becomes 0.
    const int n = std::clamp(labels.Count() - 2, 0, frmLabelDialog::kDetailPlaces);
    int widest = 0;
    for (int k = 0; k < n; ++k) {
        QLabel* line = dialog.lblLabelItem[static_cast<size_t>(k)];
        line->setText(labels.Item(k + 3)->LabelString);
        line->adjustSize();
        line->show();
        widest = std::max(widest, line->width());
    }
    // The frame grows to its widest line, with the lines' margin on either side, and the
    // dialog to the frame, with the frame's margin.
    const double frameHeight = 300.0 * n + 500;
    // In pixels, because the text widths were measured in pixels; the designed width is the least.
    const int frameWidth = std::max(Tw(kFrameWidth), widest + 2 * Tw(kLineLeft));
    dialog.Frame3->resize(frameWidth, Tw(frameHeight));
    const int width = std::max(Tw(kWidth), dialog.Frame3->x() + frameWidth + Tw(kFrameLeft));
    // Replaces the provisional height from the constructor. Three details give a frame of 1400
    // twips, and with its top at 2430 a dialog of 2430 + 1400 + 500 = 4330.
    dialog.setFixedSize(width, Tw(dialog.Frame3Top() + frameHeight + 500));
    // Unused places are hidden, so a dialog filled before with a longer label shows none of its
    // old lines.
    for (int k = n; k < frmLabelDialog::kDetailPlaces; ++k) dialog.lblLabelItem[static_cast<size_t>(k)]->hide();
    dialog.exec();
}

} // namespace FormSettings
