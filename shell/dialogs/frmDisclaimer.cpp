/*
 * Builds a small fixed-size window that shows three read-only paragraphs in a grey frame above a
 * Close button. The constructor does all the work: it fills the boxes from the static paragraph
 * lookup, wires the button and centres the window.
 */
#include "shell/dialogs/frmDisclaimer.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "shell/dialogs/TwipsLayout.h"

using namespace TwipsLayout;

frmDisclaimer::frmDisclaimer(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmDisclaimer"));
    setWindowTitle(QStringLiteral("Disclaimer"));

    fraLicense = new QGroupBox(this);
    fraLicense->setObjectName(QStringLiteral("fraLicense"));
    // Without this the frame would not paint the grey set as its palette's Window colour.
    fraLicense->setAutoFillBackground(true);
    QPalette grey = fraLicense->palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    fraLicense->setPalette(grey);
    Place(fraLicense, 120, 120, 7240, 3480);
    // Boxes are 1000 twips high and start 1080 apart, at 240, 1320 and 2400, which leaves 80
    // between them.
    for (int i = 0; i < 3; ++i) {
        auto* box = new QPlainTextEdit(fraLicense);
        box->setObjectName(QStringLiteral("txtLicense%1").arg(i));
        box->setReadOnly(true);
        box->setPlainText(Paragraph(i));
        Place(box, 120, 240 + i * 1080, 7000, 1000);
        txtLicense[i] = box;
    }

    cmdClose = Button(this, QStringLiteral("Close"), QStringLiteral("cmdClose"), true, 3142, 3780, 1215, 435);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    const QSize size = Inside(7500, 5500);
    setFixedSize(size);
    // With no primary screen the window keeps its default position. The screen's left and top are
    // added because its origin need not be 0, 0.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
    }
}

// An index outside 0 to 2 gives an empty string. The literals carry their own paragraph numbers,
// so their order here must match the boxes.
QString frmDisclaimer::Paragraph(int index) {
    switch (index) {
    case 0:
        return QStringLiteral(
            "1. Corvandel Pattern Works warrants that this program carries out the functions described in the "
            "accompanying manual. It does not warrant that the program is free of defects; a copy of the "
            "program found to be defective will be replaced.");
    case 1:
        return QStringLiteral(
            "2. You are responsible for checking that every pattern this program produces has the correct shape "
            "and size before any material is cut. Support is available from your dealer or from Corvandel "
            "Pattern Works: telephone +44 (0)1632 960 123, fax +44 (0)1632 960 124.");
    case 2:
        return QStringLiteral(
            "3. Corvandel Pattern Works gives no warranty for the consequences of using this program. Neither "
            "Corvandel Pattern Works nor its principals or employees are liable for any loss, damage or injury "
            "arising from its use.");
    default: return {};
    }
}
