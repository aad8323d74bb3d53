/*
 * Builds the greeting window in twips coordinates and ends it as accepted whichever way the user
 * leaves it. The constructor keeps a fixed order: controls, resource captions, the texts composed
 * here, a size measured from those texts, and last the centring. About opens a second dialog on
 * top and leaves this one running.
 */
#include "shell/dialogs/frmSplash.h"

#include <QLabel>

#include <algorithm>
#include <QPixmap>
#include <QPushButton>

#include "shell/dialogs/ResourceStrings.h"
#include "shell/dialogs/TwipsLayout.h"
#include "shell/dialogs/frmAbout.h"
#include "shell/services/FormSettings.h"
#include "shell/services/GlobalValues.h"

using namespace TwipsLayout;

frmSplash::frmSplash(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmSplash"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFrameShape(QFrame::Box);
    Image1->setScaledContents(true);
    Place(Image1, 120, 180, 7560, 4740);

    btnContinue = Button(this, QStringLiteral("Continue"), QStringLiteral("btnContinue"), true, 7800, 180, 1215, 435);
    btnAbout = Button(this, QStringLiteral("About"), QStringLiteral("btnAbout"), false, 7800, 660, 1215, 435);

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblCopyright = new QLabel(this);
    lblCopyright->setObjectName(QStringLiteral("lblCopyright"));
    lblCompany = new QLabel(this);
    lblCompany->setObjectName(QStringLiteral("lblCompany"));
    lblCompany->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Runs before the texts below are set, so what they put into the title and the labels is
    // final.
    MainModule::ApplyResourceCaptions(this);
    lblVersion->setText(QStringLiteral("Version ") + Comments::ProgramVersion());
    setWindowTitle(ProductWord);
    lblCopyright->setText(CopyrightText());
    lblCompany->setText(CompanyText());

    // Labels sized to their texts; the right-aligned ones never run past the right margin.
    lblVersion->adjustSize();
    // A version text wider than 1200 twips (9120 - 7920) starts further left, which keeps its
    // right edge at 9120.
    lblVersion->move(std::min(X(7920), X(9120) - lblVersion->width()), Y(2340));
    lblCopyright->adjustSize();
    lblCopyright->move(X(120), Y(4980));
    lblCompany->adjustSize();
    lblCompany->move(std::min(X(7020), X(9120) - lblCompany->width()), Y(4980));

    // The room inside the designed outer size, grown where this platform's texts need more.
    setFixedSize(Inside(9240, 5640).expandedTo(QSize(childrenRect().right() + 1, childrenRect().bottom() + Y(60))));
    // Centring needs the final size, so it follows setFixedSize.
    FormSettings::CentreDialog(this);

    connect(btnContinue, &QPushButton::clicked, this, &frmSplash::btnContinue_Click);
    connect(btnAbout, &QPushButton::clicked, this, &frmSplash::btnAbout_Click);
}

QString frmSplash::CopyrightText() {
    return QString::fromUtf8("Copyright \u00A9 Corvandel Pattern Works");
}

QString frmSplash::CompanyText() {
    return QStringLiteral("Corvandel Pattern Works\nFoundry Yard, Steelbridge");
}

void frmSplash::SetLogo(const QPixmap& picture) { Image1->setPixmap(picture); }

void frmSplash::btnContinue_Click() { QDialog::accept(); }

// QDialog sends both Esc and the title bar's close box here, so exec returns Accepted for these
// too.
void frmSplash::reject() { btnContinue_Click(); }

// The box runs its own modal loop, and the splash is still waiting for Continue when it closes.
void frmSplash::btnAbout_Click() {
    frmAbout about;
    about.exec();
}
