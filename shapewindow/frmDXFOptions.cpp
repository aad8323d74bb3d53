/*
 * Builds the DXF options dialog in code, shows it modally and records the answer as text in a
 * hidden label. The constructor fixes the size first, because the button layout is computed from
 * it, then clears the item boxes and offers two of them. The OK and Cancel handlers write the
 * label before they close the dialog, and Accepted() later compares that text. ShowModal() either
 * runs the dialog for a user or hands it to an installed runner, which can press the same buttons,
 * so both ways leave the answer in the same place.
 */
#include "shapewindow/frmDXFOptions.h"

#include "platform/WidgetFit.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

#include "platform/HelpService.h"
#include "shell/dialogs/DialogSupport.h"
#include "shell/dialogs/frmOptions.h"
#include "shell/services/FormSettings.h"

using DialogSupport::PixelsToTwipsX;
using DialogSupport::PixelsToTwipsY;
using DialogSupport::PlaceTwips;

namespace {
// The one runner shared by all dialogs, made on first use. It starts empty, and an empty
// std::function tests false, which is how ShowModal() knows to show the dialog itself.
frmDXFOptions::Runner& InstalledRunner() {
    static frmDXFOptions::Runner runner;
    return runner;
}
} // namespace

frmDXFOptions::frmDXFOptions(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("DXF Options"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    Frame1 = new QGroupBox(this);
    lblExportType = new QLabel(Frame1);
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    lblExportType->setFont(bold);
    PlaceTwips(lblExportType, 240, 360, 3600, 375);

    Frame2 = new QGroupBox(QStringLiteral("Items to export"), this);
    // In the order of the Item enumerators, since OfferItem() uses an enumerator directly as the
    // index into chkDXFOutput.
    const char* items[] = {"Outline", "Bend lines", "Diagonals", "Dimensions", "Label"};
    for (int i = 0; i < 5; ++i) {
        chkDXFOutput[size_t(i)] = new QCheckBox(QString::fromLatin1(items[i]), Frame2);
        PlaceTwips(chkDXFOutput[size_t(i)], 240, 300 + 300 * i, 1900, 255);
    }

    Frame3 = new QGroupBox(QStringLiteral("Export profiles"), this);
    optPolyMode[0] = new QRadioButton(QStringLiteral("As arcs"), Frame3);
    optPolyMode[1] = new QRadioButton(QStringLiteral("As polylines"), Frame3);
    PlaceTwips(optPolyMode[0], 180, 360, 1400, 255);
    PlaceTwips(optPolyMode[1], 180, 720, 1400, 255);
    for (QRadioButton* option : optPolyMode) // as wide as the text needs, where 1400 twips are too few
        platform::WidenToText(*option);
    // The ids equal the indexes in optPolyMode. Neither button is ticked here, so the choice has
    // to be preset before the dialog is shown.
    auto* profiles = new QButtonGroup(this);
    profiles->addButton(optPolyMode[0], 0);
    profiles->addButton(optPolyMode[1], 1);

    auto button = [this](const QString& caption) {
        auto* b = new QPushButton(caption, this);
        // Push buttons in a dialog are auto-default unless told otherwise and would take over
        // Enter when focused; switched off, Enter stays with OK, the default button.
        b->setAutoDefault(false);
        return b;
    };
    btnOK = button(QStringLiteral("OK"));
    btnOK->setDefault(true);
    btnCancel = button(QStringLiteral("Cancel"));
    btnHelp = button(QStringLiteral("Help"));
    btnOptions = button(QStringLiteral("Options"));
    lblstatus = new QLabel(this);
    lblstatus->hide();

    connect(btnOK, &QPushButton::clicked, this, [this] {
        lblstatus->setText(QStringLiteral("OK"));
        hide();
        // QDialog:: is needed here: the class's own method Accepted() hides the enumerator of the
        // same name.
        done(QDialog::Accepted);
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        lblstatus->setText(QStringLiteral("Cancel"));
        hide();
        done(QDialog::Rejected);
    });
    connect(btnHelp, &QPushButton::clicked, this, [this] { platform::Help().ShowTopic(HelpContextId, this); });
    connect(btnOptions, &QPushButton::clicked, this, [this] { frmOptions::ShowModal(this, frmOptions::DXFTab); });

    // 6000 x 3735 twips outside; the layout works on the outer size, as designed.
    setFixedSize(DialogSupport::TwipsX(this, 6000), DialogSupport::TwipsY(this, 3735));
    FormSettings::CentreDialog(this);
    // Must follow setFixedSize(), because the places are worked out from the current width and
    // height.
    ArrangeButtons();

    for (QCheckBox* box : chkDXFOutput) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    OfferItem(Outline);
    OfferItem(BendLines);
}

void frmDXFOptions::ArrangeButtons() {
    const double W = PixelsToTwipsX(this, width());
    const double H = PixelsToTwipsY(this, height());
    const double w = 1215, h = 375;
    // With the outer width of 6000 twips this gives 6000 - 1215 - 200 = 4585, and Frame1 becomes
    // 4185 wide, ending 200 short of the buttons.
    const double left = W - w - 200;
    PlaceTwips(btnOK, left, 200, w, h);
    PlaceTwips(btnCancel, left, 200 + h + 100, w, h);
    PlaceTwips(btnHelp, left, 200 + 2 * (h + 100), w, h);
    const double frame1Width = left - 400;
    PlaceTwips(Frame1, 200, 100, frame1Width, 1100);
    const double frame2Top = 100 + 1100 + 200;
    PlaceTwips(Frame2, 200, frame2Top, 2300, 1875);
    const double frame3Left = 200 + 2300 + 200;
    // The width makes Frame3 end level with Frame1: 200 + 4185 - 2700 = 1685, so both end at 4385
    // twips.
    PlaceTwips(Frame3, frame3Left, frame2Top, 200 + frame1Width - frame3Left, 1875);
    PlaceTwips(btnOptions, W - w - 200, H - h - 500, w, h);
}

void frmDXFOptions::OfferItem(Item item) {
    QCheckBox* box = chkDXFOutput[size_t(item)];
    box->setChecked(true);
    box->setEnabled(true);
}

void frmDXFOptions::ShowModal() {
    // The runner is called in place of exec() and the dialog is not shown here; if it presses no
    // button, lblstatus stays empty and Accepted() is false.
    if (InstalledRunner()) {
        InstalledRunner()(*this);
        return;
    }
    exec();
}

bool frmDXFOptions::Accepted() const { return lblstatus->text() == QLatin1String("OK"); }

// Returns the runner that was installed before, so a caller can put it back afterwards; an empty
// runner restores the modal show.
frmDXFOptions::Runner frmDXFOptions::SetRunner(Runner runner) { return std::exchange(InstalledRunner(), std::move(runner)); }

void frmDXFOptions::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        platform::Help().ShowTopic(HelpContextId, this);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Goes through the button so that lblstatus reads "Cancel"; the base class would close the
        // dialog on Escape without writing it.
        btnCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
