#include "shapewindow/frmLabelDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/WidgetFit.h"

#include "display/CLabels.h"
#include "platform/Units.h"
#include "shell/services/FormSettings.h"

namespace {
int Tw(double twips) { return platform::TwipsToPixelsRounded(twips, platform::LogicalDpiX()); }
void Place(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(Tw(left), Tw(top), Tw(width), Tw(height));
}
constexpr double kWidth = 4800;
constexpr double kFrame3Top = 2400;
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
    Frame2 = new QGroupBox(this);
    Place(Frame2, 60, 1260, 3255, 1065);
    chkDisplayLabel = new QCheckBox(QStringLiteral("Display Label"), Frame2);
    Place(chkDisplayLabel, 180, 120, 1335, 435);
    platform::WidenToText(*chkDisplayLabel);
    chkDisplayLabel->setChecked(true);
    lblInstruction =
        new QLabel(QStringLiteral("Pick a point on the screen for the label position after clicking the OK button"), Frame2);
    lblInstruction->setWordWrap(true);
    lblInstruction->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));
    Place(lblInstruction, 180, 540, 3015, 435);
    Frame3 = new QGroupBox(QStringLiteral("Details"), this);
    Place(Frame3, 60, kFrame3Top, 3255, 500);
    for (int i = 0; i < kDetailPlaces; ++i) {
        lblLabelItem[i] = new QLabel(Frame3);
        lblLabelItem[i]->move(Tw(120), Tw(360 + 300 * i));
    }
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    Place(btnOK, 3420, 180, 1215, 375);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    Place(btnCancel, 3420, 660, 1215, 375);
    lblStatus = new QLabel(this);
    lblStatus->hide();

    connect(chkDisplayLabel, &QCheckBox::toggled, this, [this](bool on) { lblInstruction->setVisible(on); });
    connect(btnOK, &QPushButton::clicked, this, [this] {
        lblStatus->setText(QStringLiteral("OK"));
        done(QDialog::Accepted);
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        lblStatus->setText(QStringLiteral("Cancel"));
        done(QDialog::Rejected);
    });

    // Form Load.
    setFixedSize(Tw(kWidth), Tw(7000));
    FormSettings::CentreDialog(this);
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
        dialog.lblInstruction->show();
    }
    for (int i = 1; i <= 2 && i <= labels.Count(); ++i)
        dialog.txtLabelItem[static_cast<size_t>(i - 1)]->setText(labels.Item(i)->LabelString);
    const int n = std::clamp(labels.Count() - 2, 0, frmLabelDialog::kDetailPlaces);
    for (int k = 0; k < n; ++k) {
        QLabel* line = dialog.lblLabelItem[static_cast<size_t>(k)];
        line->setText(labels.Item(k + 3)->LabelString);
        line->adjustSize();
        line->show();
    }
    const double frameHeight = 300.0 * n + 500;
    dialog.Frame3->resize(dialog.Frame3->width(), Tw(frameHeight));
    dialog.setFixedSize(Tw(kWidth), Tw(kFrame3Top + frameHeight + 500));
    for (int k = n; k < frmLabelDialog::kDetailPlaces; ++k) dialog.lblLabelItem[static_cast<size_t>(k)]->hide();
    dialog.exec();
}

} // namespace FormSettings
