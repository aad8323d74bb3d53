/*
 * Shows a modal print dialog and carries the user's choice into PrinterChoice and the current
 * printer's device. The constructor only creates and connects the widgets; Load has to follow to
 * place them and preset them from PrinterChoice. Picking a printer makes it current at once and
 * refills the paper list from it, whereas orientation and paper reach the choice and the device
 * only on Print. Print and Cancel both leave their outcome in EverythingOK before the dialog
 * closes.
 */
#include "exchange/frmPrinters.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "exchange/CPrintDialog.h"
#include "platform/MessageBoxService.h"
#include "platform/Units.h"

#include <algorithm>
#include "shell/services/FormSettings.h"
#include "shell/services/Messages.h"

namespace {
// All measures here are twips, 1/1440 inch: at 96 dpi the button of 1200 by 345 becomes 80 by 23
// pixels.
constexpr int kWidth = 5000;
constexpr int kHeight = 4500;
constexpr int kButtonWidth = 1200;
constexpr int kButtonHeight = 345;
constexpr int kFrameWidth = 3200;
constexpr int kFrameHeight = 1700;
constexpr int kOptionHeight = 300;

// Printer names are compared in this form, so " Laser a" and "LASER A" count as the same.
QString Key(const QString& s) { return s.trimmed().toUpper(); }
} // namespace

frmPrinters::frmPrinters(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrinters"));
    setWindowTitle(QStringLiteral("Print"));
    // CustomizeWindowHint turns off the default title bar hints, so the title and the close button
    // have to be asked for by name.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    cmbPrinters = new QComboBox(this);
    cmbPrinters->setObjectName(QStringLiteral("cmbPrinters"));
    fraOrientation = new QGroupBox(QStringLiteral("Orientation"), this);
    fraOrientation->setObjectName(QStringLiteral("fraOrientation"));
    pboxOrient = new QLabel(fraOrientation);
    pboxOrient->setObjectName(QStringLiteral("pboxOrient"));
    // A label paints no background of its own; without the fill the white Window colour set below
    // would not show as a page.
    pboxOrient->setAutoFillBackground(true);
    pboxOrient->setFrameShape(QFrame::Box);
    QPalette white = pboxOrient->palette();
    white.setColor(QPalette::Window, Qt::white);
    pboxOrient->setPalette(white);
    // The preview: a page with a letter on it, turned by the page's shape around it.
    pboxOrientInner = new QLabel(QStringLiteral("A"), pboxOrient);
    pboxOrientInner->setObjectName(QStringLiteral("pboxOrientInner"));
    pboxOrientInner->setAlignment(Qt::AlignCenter);
    QFont big = pboxOrientInner->font();
    big.setPointSizeF(28);
    big.setBold(true);
    pboxOrientInner->setFont(big);
    // The index, not the order of creation, carries the meaning: ShowOrientation and
    // ApplyPrintChoice are fed from optOrientation[0], Portrait.
    optOrientation[1] = new QRadioButton(QStringLiteral("Landscape"), fraOrientation);
    optOrientation[1]->setObjectName(QStringLiteral("optOrientation1"));
    optOrientation[0] = new QRadioButton(QStringLiteral("Portrait"), fraOrientation);
    optOrientation[0]->setObjectName(QStringLiteral("optOrientation0"));
    cmbPapersize = new QComboBox(this);
    cmbPapersize->setObjectName(QStringLiteral("cmbPapersize"));
    fraWhatToPrint = new QGroupBox(QStringLiteral("What to print"), this);
    fraWhatToPrint->setObjectName(QStringLiteral("fraWhatToPrint"));
    // Radio buttons exclude each other within one parent, so this pair in its own group box is
    // independent of the orientation pair.
    optPrintDrawing = new QRadioButton(QStringLiteral("Print the drawing"), fraWhatToPrint);
    optPrintDrawing->setObjectName(QStringLiteral("optPrintDrawing"));
    optPrintTable = new QRadioButton(QStringLiteral("Print table of coordinates"), fraWhatToPrint);
    optPrintTable->setObjectName(QStringLiteral("optPrintTable"));
    // The indexes are the numbers btnPrint_Click expects; btnPrint[0] stays null and must not be
    // used.
    btnPrint[1] = new QPushButton(QStringLiteral("Print"), this);
    btnPrint[1]->setObjectName(QStringLiteral("btnPrint1"));
    btnPrint[1]->setDefault(true);
    btnPrint[2] = new QPushButton(QStringLiteral("Cancel"), this);
    btnPrint[2]->setObjectName(QStringLiteral("btnPrint2"));
    // Hidden from the start: it only holds the outcome as text, "OK" or "Cancel".
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->hide();

    // setCurrentIndex in code fires this signal too. While FillPrintForm presets the list,
    // filling_ holds the handler back, and the form calls it itself afterwards.
    connect(cmbPrinters, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) cmbPrinters_Click();
    });
    // clicked comes from the user and not from setChecked, so code that presets an option has to
    // call ShowOrientation itself.
    for (QRadioButton* b : optOrientation)
        connect(b, &QRadioButton::clicked, this, [this] { optOrientation_Click(); });
    connect(btnPrint[1], &QPushButton::clicked, this, [this] { btnPrint_Click(1); });
    connect(btnPrint[2], &QPushButton::clicked, this, [this] { btnPrint_Click(2); });
}

// The horizontal resolution serves both directions, so heights and widths scale alike.
int frmPrinters::Twips(double twips) const {
    return platform::TwipsToPixelsRounded(twips, platform::LogicalDpiX(this));
}

// The layout step sets the height to kHeight, so a caller's own SetHeightTwips has to come after
// Load to last.
void frmPrinters::Load() {
    LayoutPrintForm();
    FillPrintForm();
}

// Only the height varies; the width is fixed by kWidth. No control moves to fit, so a smaller
// height simply cuts off what lies lowest, first the "What to print" group at 3000 to 3920 twips.
void frmPrinters::SetHeightTwips(int twips) {
    heightTwips_ = twips;
    // The height is the outer one: the frame and caption take their part of it.
    setFixedSize(Twips(kWidth - platform::DialogFrameWidthTwips), Twips(twips - platform::DialogFrameHeightTwips));
}

void frmPrinters::LayoutPrintForm() {
    // Centred at its designed size, then grown from its top-left corner.
    resize(Twips(5070), Twips(2835));
    FormSettings::CentreDialog(this);
    SetHeightTwips(kHeight);
    auto place = [this](QWidget* w, double left, double top, double width, double height) {
        w->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
    };
    // At least 315 twips, 21 pixels at 96 dpi, but more where the style's font needs it. Both
    // combo boxes share this height.
    const int comboHeight = std::max(cmbPrinters->sizeHint().height(), Twips(315));
    cmbPrinters->setGeometry(Twips(100), Twips(100), Twips(kFrameWidth), comboHeight);
    place(fraOrientation, 100, 600, kFrameWidth, kFrameHeight);
    // The options are as wide as their texts need where the designed 1200 twips are too few.
    const int optionWidth = std::max({Twips(kButtonWidth), optOrientation[0]->sizeHint().width(),
                                      optOrientation[1]->sizeHint().width()});
    // The options end 200 twips inside the frame's right edge. At the designed width they start at
    // 3000 - 1200 = 1800 twips; longer texts push the start to the left.
    const int optionLeft = Twips(kFrameWidth - 200) - optionWidth;
    // Around the middle of the frame at 850 twips, Landscape lies at 650 and Portrait below it at
    // 1050.
    for (int i : {0, 1})
        optOrientation[size_t(i)]->setGeometry(optionLeft, Twips(kFrameHeight / 2 + (i == 0 ? 200 : -200)), optionWidth,
                                               Twips(kOptionHeight));
    cmbPapersize->setGeometry(Twips(100), Twips(2500), Twips(kFrameWidth), comboHeight);
    place(fraWhatToPrint, 100, 3000, kFrameWidth, 920);
    place(optPrintDrawing, 150, 250, 2900, kOptionHeight);
    place(optPrintTable, 150, 560, 2900, kOptionHeight);
    // The buttons stand at 3600 twips, right of the frames, which end at 3300.
    for (int i : {1, 2}) place(btnPrint[size_t(i)], kWidth - 1400, i == 1 ? 100 : 480, kButtonWidth, kButtonHeight);
    ShowOrientation(Printing::kPortrait);
}

// Turns the preview page about a fixed centre at (850, 900) twips: portrait, 1000 by 1300, starts
// at (350, 250), landscape, 1300 by 1000, at (200, 400). Any value other than kPortrait shows
// landscape.
void frmPrinters::ShowOrientation(int16_t orientation) {
    const int w = orientation == Printing::kPortrait ? 1000 : 1300;
    const int h = orientation == Printing::kPortrait ? 1300 : 1000;
    const double cx = 1300 / 2 + 200, cy = kFrameHeight / 2 + 50;
    pboxOrient->setGeometry(Twips(cx - w / 2.0), Twips(cy - h / 2.0), Twips(w), Twips(h));
    // Uses the page size in pixels just set above, so it must come second; the letter stays
    // centred and upright in both shapes.
    pboxOrientInner->setGeometry((pboxOrient->width() - Twips(1000)) / 2, (pboxOrient->height() - Twips(1000)) / 2,
                                 Twips(1000), Twips(1000));
}

void frmPrinters::ListPrinters() {
    // Filling an empty combo box selects its first entry; with the signals blocked that selection
    // makes no printer current.
    const QSignalBlocker block(cmbPrinters);
    cmbPrinters->clear();
    cmbPrinters->addItems(Printing::Printers().InstalledPrinters());
}

void frmPrinters::FillPrintForm() {
    CPrintDialog& choice = *PrinterChoice;
    filling_ = true;
    ListPrinters();
    // A remembered name that is not installed (or none) selects the current printer, or the
    // first one: Print then prints on what the list shows.
    int index = cmbPrinters->findText(choice.CurrentPrinterName);
    if (index < 0) index = cmbPrinters->findText(Printing::CurrentPrinter::DeviceName());
    if (index < 0 && cmbPrinters->count() > 0) index = 0;
    cmbPrinters->setCurrentIndex(index);
    filling_ = false;
    // With no printer installed the index is -1, and there is nothing to make current.
    if (index >= 0) {
        cmbPrinters_Click();
        cmbPrinters_Click(); // selected twice, as the list is filled and then preset
    }
    // Any stored orientation other than kPortrait counts as landscape, for the option as for the
    // preview.
    optOrientation[choice.CurrentOrientation == Printing::kPortrait ? 0 : 1]->setChecked(true);
    ShowOrientation(choice.CurrentOrientation == Printing::kPortrait ? Printing::kPortrait : Printing::kLandscape);
    // Read from the choice again, because the calls above may have put the default paper there.
    ListPaperSizes(choice.CurrentPaperSize);
    optPrintDrawing->setChecked(true);
    // Nothing can be printed without a printer.
    btnPrint[1]->setEnabled(cmbPrinters->count() > 0);
}

void frmPrinters::MakePrinterCurrent(const QString& text) {
    QString match;
    for (const QString& name : Printing::Printers().InstalledPrinters())
        if (Key(name) == Key(text)) match = name;
    // Select gets the installed spelling rather than the given text. Without a match the current
    // printer stays as it is.
    if (!match.isEmpty()) Printing::CurrentPrinter::Select(match);
}

// The printer must become current first, since ListPaperSizes asks the current device for its
// papers.
void frmPrinters::cmbPrinters_Click() {
    MakePrinterCurrent(cmbPrinters->currentText());
    ListPaperSizes(PrinterChoice->CurrentPaperSize);
}

void frmPrinters::optOrientation_Click() {
    ShowOrientation(optOrientation[0]->isChecked() ? Printing::kPortrait : Printing::kLandscape);
}

// Refills the paper list from the current printer and selects the paper with this code. With no
// current printer the list is left untouched.
void frmPrinters::ListPaperSizes(int16_t code) {
    const QString device = Printing::CurrentPrinter::DeviceName();
    if (device.isEmpty()) return;
    std::vector<Printing::PaperInfo> papers = Printing::Printers().Papers(device);
    if (papers.empty()) return; // the driver reports none: the list stays as it was
    PaperList = std::move(papers);
    // PaperList and the combo box are filled in the same order, so an index into one is valid for
    // the other.
    cmbPapersize->clear();
    for (const auto& p : PaperList) cmbPapersize->addItem(p.name);

    // Of several papers with the same code the last one wins: codes 1, 9, 9 give index 2 for 9,
    // and -1 for 5.
    auto lastWithCode = [this](int16_t c) {
        int found = -1;
        for (int i = 0; i < PaperCount(); ++i)
            if (PaperList[size_t(i)].code == c) found = i;
        return found;
    };
    int select = lastWithCode(code);
    // The default paper is stored in PrinterChoice itself, so it outlasts this list and is what
    // the second search looks for.
    if (select < 0) {
        platform::MessageBoxes().Show(Messages::MessageText(Messages::PaperSizeNotSupported));
        PrinterChoice->SetDefaultPapersize();
        select = lastWithCode(PrinterChoice->CurrentPaperSize);
    }
    // Neither the asked nor the default paper: the printer's first paper.
    if (select < 0) select = 0;
    cmbPapersize->setCurrentIndex(select);
}

void frmPrinters::ApplyPrintChoice() {
    CPrintDialog& choice = *PrinterChoice;
    MakePrinterCurrent(cmbPrinters->currentText());
    // Stores the name of the printer that is really current, which is not the list's text if that
    // matched no installed printer.
    choice.CurrentPrinterName = Printing::CurrentPrinter::DeviceName();
    choice.CurrentOrientation = optOrientation[0]->isChecked() ? Printing::kPortrait : Printing::kLandscape;
    const QString paper = cmbPapersize->currentText().trimmed();
    // The paper is found by its name, the last match winning; if none matches, the former code
    // stays.
    for (const auto& p : PaperList)
        if (p.name.trimmed() == paper) choice.CurrentPaperSize = p.code;

    // Fetched only after MakePrinterCurrent, so that the settings go to the chosen printer's
    // device.
    QPrinter& printer = Printing::CurrentPrinter::Device();
    printer.setPageOrientation(choice.CurrentOrientation == Printing::kPortrait ? QPageLayout::Portrait
                                                                                : QPageLayout::Landscape);
    // A default QPageSize is invalid, which marks "not found". The driver's own size comes first,
    // then the one known for the code; if both fail, the device keeps its page size.
    QPageSize size;
    for (const auto& p : PaperList)
        if (p.code == choice.CurrentPaperSize) size = p.size;
    if (!size.isValid()) size = Printing::SizeOfCode(choice.CurrentPaperSize);
    if (size.isValid()) printer.setPageSize(size);
}

void frmPrinters::btnPrint_Click(int index) {
    if (index == 2) {
        reject();
        return;
    }
    // A print into a file needs the file first; without one the dialog stays open.
    QString file;
    const QString chosen = cmbPrinters->currentText();
    if (Printing::Printers().PrintsToFile(chosen)) {
        // Asked before ApplyPrintChoice, so giving up here leaves the stored choice and the device
        // settings unchanged.
        file = Printing::Printers().AskOutputFile(this);
        if (file.isEmpty()) return;
    }
    ApplyPrintChoice();
    // Follows ApplyPrintChoice, because Device() is the chosen printer's only from then on.
    if (!file.isEmpty()) Printing::CurrentPrinter::Device().setOutputFileName(file);
    // Set before accept, so the flag is in place when the dialog's finished signals go out.
    PrinterChoice->EverythingOK = true;
    lblStatus->setText(QStringLiteral("OK"));
    accept();
}

// Clears the flag so that a true value from an earlier print does not survive a cancelled one. A
// printer already made current in the list stays current.
void frmPrinters::reject() {
    PrinterChoice->EverythingOK = false;
    lblStatus->setText(QStringLiteral("Cancel"));
    QDialog::reject();
}
