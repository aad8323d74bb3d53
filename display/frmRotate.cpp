/*
 * Builds a modal dialog laid out in twips and turns one showing of it into an answer. The outcome
 * travels through the hidden label: the buttons and the closing path write "OK" or "Cancel" into
 * it, and the static call reads it once the modal loop has ended, then copies the angle and the
 * choice out before the dialog is destroyed.
 */
#include "display/frmRotate.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/HelpService.h"
#include "platform/Numbers.h"
#include "platform/Units.h"
#include "shell/services/FormSettings.h"

namespace {
// At 1440 twips to the inch, a width of 1215 becomes 81 pixels on a 96 dpi screen. The horizontal
// resolution serves for heights as well.
int Tw(double twips) { return platform::TwipsToPixelsRounded(twips, platform::LogicalDpiX()); }
void Place(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(Tw(left), Tw(top), Tw(width), Tw(height));
}
} // namespace

frmRotate::frmRotate(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Rotate Pattern"));
    setModal(true);

    Frame1 = new QGroupBox(this);
    Place(Frame1, 120, 60, 3795, 1455);
    txtAngle = new QLineEdit(QStringLiteral("0.0"), Frame1);
    txtAngle->setObjectName(QStringLiteral("txtAngle1"));
    Place(txtAngle, 120, 600, 795, 315);
    // Each option as high as the 300-twip step between them: the designed 315 made them overlap.
    optMove[1] = new QRadioButton(QStringLiteral("Rotate by this amount"), Frame1);
    Place(optMove[1], 1020, 480, 2655, 300);
    optMove[0] = new QRadioButton(QStringLiteral("Rotate to this angle"), Frame1);
    Place(optMove[0], 1020, 780, 2655, 300);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    Place(btnOK, 4020, 180, 1215, 375);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    Place(CancelButton, 4020, 660, 1215, 375);
    btnHelp = new QPushButton(QStringLiteral("Help"), this);
    Place(btnHelp, 4020, 1140, 1215, 375);
    lblStatus = new QLabel(this);
    lblStatus->hide();

    setTabOrder(optMove[1], optMove[0]);
    setTabOrder(optMove[0], btnHelp);
    setTabOrder(btnHelp, CancelButton);
    setTabOrder(CancelButton, btnOK);
    setTabOrder(btnOK, txtAngle);

    connect(btnOK, &QPushButton::clicked, this, [this] {
        // An angle that is no number cannot be turned by: say so and let the user correct it.
        if (!FormSettings::ValidateNumericEntry(txtAngle)) return;
        // The outcome is written before done(), which closes the dialog without going through
        // reject().
        lblStatus->setText(QStringLiteral("OK"));
        done(QDialog::Accepted);
    });
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        lblStatus->setText(QStringLiteral("Cancel"));
        done(QDialog::Rejected);
    });
    connect(btnHelp, &QPushButton::clicked, this, [this] { platform::Help().ShowTopic(HelpContextId, this); });

    setFixedSize(Tw(5340), Tw(1935));
    FormSettings::CentreDialog(this);
}

void frmRotate::reject() {
    // Esc and the title bar: Cancel.
    if (lblStatus->text().isEmpty()) lblStatus->setText(QStringLiteral("Cancel"));
    QDialog::reject();
}

// F1 is used up here; other keys go on to the base class, which the Esc handling depends on.
void frmRotate::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        platform::Help().ShowTopic(HelpContextId, this);
        return;
    }
    QDialog::keyPressEvent(event);
}

std::optional<frmRotate::Answer> frmRotate::Ask(QWidget* owner) {
    frmRotate dialog(owner);
    dialog.exec();
    // The label's text decides, not the result of exec(), so a dialog that ended without an
    // accepted OK gives no answer.
    if (dialog.lblStatus->text() != QStringLiteral("OK")) return std::nullopt;
    Answer a;
    a.Degrees = platform::Numbers::ToDouble(dialog.txtAngle->text()).value_or(0.0);
    // With neither option chosen, which is how the dialog opens, this is false and the angle
    // counts as an amount to turn by.
    a.ToAngle = dialog.optMove[0]->isChecked();
    return a;
}
