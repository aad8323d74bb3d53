// The printer choice and the Print dialog, on a fake printer system.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "exchange/CPrintDialog.h"
#include "exchange/Printers.h"
#include "exchange/frmPrinters.h"
#include "platform/MessageBoxService.h"
#include "platform/Units.h"
#include "shell/services/Messages.h"
#include "shell/services/Options.h"
#include "tests/support/FakePrinters.h"

using testprinting::Paper;

namespace {
// Compared word for word with the recorded box in two tests, so a change of wording in the program
// must be made here too.
const QString kNoSettings = "No printer were settings retrieved!";

// Every test starts with three printers, and their order matters: tests reach into the list by
// index, with 0 for Office Laser and 1 for Plotter. Printers that a test adds itself go behind
// these and leave the indices alone.
class PrintChoice : public ::testing::Test {
protected:
    void SetUp() override {
        printers->Add("Office Laser");
        printers->Add("Plotter", false).papers = {Paper(QPageSize::A0), Paper(QPageSize::A1)};
        // back() is the Plotter only until the next printer is added, so this has to stay ahead of
        // AddPdf. Its default is A1, the second of its two papers, so that falling back to the
        // default can be told from merely taking the first entry.
        printers->printers.back().defaults->paperSize = Paper(QPageSize::A1).code;
        printers->AddPdf();
        printers->defaultPrinter = "Office Laser";
    }
    // A loaded dialog over the printer choice of the run (made now when there is none).
    std::unique_ptr<frmPrinters> Open(int heightTwips = 3300) {
        if (!PrinterChoice) PrinterChoice = std::make_unique<CPrintDialog>();
        auto d = std::make_unique<frmPrinters>();
        // The dialog is loaded but not shown, so most tests drive its widgets directly, without an
        // event loop. The printer choice must exist by now, because loading presets the widgets
        // from it. A second Open in the same test sees whatever the first dialog left in that
        // choice.
        d->Load();
        d->SetHeightTwips(heightTwips);
        return d;
    }
    // Works through the combo box's index change, which Qt signals only when the index really
    // differs; choosing the printer already shown triggers nothing. A name that is not listed
    // gives -1, which deselects.
    void Choose(frmPrinters& d, const QString& printer) { d.cmbPrinters->setCurrentIndex(d.cmbPrinters->findText(printer)); }

    // Members are destroyed in reverse order: the fake printers go first, then the box recorder,
    // then the options. Dialogs are locals of the tests and are gone before any of them.
    ScopedGlobalOptions options;
    platform::ScopedMessageBoxRecorder boxes;
    testprinting::ScopedFakePrinters printers;
};
} // namespace

TEST_F(PrintChoice, TheChoiceStartsFromTheDefaultPrintersSettings) {
    // The constructor of CPrintDialog reads the settings, so they have to be planted before the
    // choice is made. Index 0 is the default printer, and its name is padded on both sides to show
    // the stripping.
    printers->printers[0].defaults = Printing::PrinterDefaults{"  Office Laser ", Printing::kLandscape, 8};
    CPrintDialog choice;
    EXPECT_EQ(choice.CurrentPrinterName, "Office Laser") << "the device name, stripped";
    EXPECT_EQ(choice.CurrentOrientation, Printing::kLandscape);
    EXPECT_EQ(choice.CurrentPaperSize, 8);
    EXPECT_FALSE(choice.EverythingOK);
    EXPECT_EQ(boxes->Count(), 0);
}

TEST_F(PrintChoice, APrinterWhoseSettingsCannotBeReadGivesMessage113) {
    // The order of the two cases matters. The second one empties the printer list for good, and
    // each pass first touches printers[0], which must still be there.
    for (bool noPrinterAtAll : {false, true}) {
        SCOPED_TRACE(noPrinterAtAll ? "no printer at all" : "settings unreadable");
        boxes->Clear();
        printers->printers[0].defaults.reset();
        if (noPrinterAtAll) {
            printers->printers.clear();
            printers->defaultPrinter.clear();
        }
        // The current printer is reset after the fake has changed and before the choice is built,
        // so that nothing from the earlier state carries over.
        Printing::CurrentPrinter::Reset();
        CPrintDialog choice;
        EXPECT_EQ(choice.CurrentPrinterName, "");
        EXPECT_EQ(choice.CurrentOrientation, 0);
        // An assertion that ends the test, because Last() below needs a recorded box.
        ASSERT_EQ(boxes->Count(), 1);
        EXPECT_EQ(boxes->Last().text, kNoSettings);
        EXPECT_EQ(boxes->Last().title, "Corvandel");
        EXPECT_EQ(boxes->Last().icon, platform::MsgIcon::None);
    }
}

// Runs on the real Qt printer system of the machine, not on the fake, so it may only expect what
// holds whatever printers are installed.
TEST(QtPrinters, PrintToPdfFileIsAlwaysOfferedAndStandsInForAMissingDefault) {
    Printing::QtPrinterSystem qt;
    EXPECT_TRUE(qt.InstalledPrinters().contains("Print to PDF file"));
    // Checked only on a machine without a default printer; elsewhere the system's own default is
    // used and this part is skipped.
    if (QPrinterInfo::defaultPrinterName().isEmpty()) {
        EXPECT_EQ(qt.DefaultPrinter(), "Print to PDF file");
    }
    const auto d = qt.ReadPrinterDefaults("Print to PDF file");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->orientation, Printing::kPortrait);
    EXPECT_FALSE(qt.Papers("Print to PDF file").empty());
    EXPECT_FALSE(qt.ReadPrinterDefaults("No such printer here"));
}

TEST_F(PrintChoice, TheDialogPresetsItselfFromTheChoice) {
    // Made before Open, which would otherwise create a choice from the default printer's settings.
    // Landscape and Letter set here must then show up in the widgets.
    PrinterChoice = std::make_unique<CPrintDialog>();
    PrinterChoice->CurrentOrientation = Printing::kLandscape;
    PrinterChoice->CurrentPaperSize = Paper(QPageSize::Letter).code;
    auto d = Open();
    EXPECT_EQ(d->windowTitle(), "Print");
    EXPECT_EQ(d->cmbPrinters->count(), 3);
    EXPECT_EQ(d->cmbPrinters->currentText(), "Office Laser");
    // The button index and the place on screen run opposite ways: index 0 is Portrait and index 1
    // is Landscape, yet Landscape sits higher.
    EXPECT_TRUE(d->optOrientation[1]->isChecked());
    EXPECT_EQ(d->optOrientation[1]->text(), "Landscape");
    EXPECT_LT(d->optOrientation[1]->y(), d->optOrientation[0]->y()) << "Landscape above Portrait";
    EXPECT_GT(d->pboxOrient->width(), d->pboxOrient->height());
    EXPECT_EQ(d->cmbPapersize->currentText(), Paper(QPageSize::Letter).name);
    EXPECT_EQ(d->PaperCount(), 3);
    EXPECT_TRUE(d->optPrintDrawing->isChecked());
    EXPECT_EQ(boxes->Count(), 0);

    d->optOrientation[0]->click();
    EXPECT_LT(d->pboxOrient->width(), d->pboxOrient->height()) << "the preview turns with the choice";
}

TEST_F(PrintChoice, TheWhatToPrintFrameIsWithinTheDialogOnlyAt4400Twips) {
    for (int height : {3300, 4400}) {
        auto d = Open(height);
        // Wholly within at 4400, wholly out of view at 3300 (half of it showed there once).
        const QRect frame = d->fraWhatToPrint->geometry();
        // QRect::bottom() is the last row inside the rectangle, so bottom < height means fully
        // visible. A top equal to the height is already the first row out of view, hence >= in the
        // other case.
        if (height == 4400) {
            EXPECT_LT(frame.bottom(), d->height());
        } else {
            EXPECT_GE(frame.top(), d->height());
        }
        // The height is the outer one, frame and caption included.
        EXPECT_EQ(d->height(), platform::TwipsToPixelsRounded(height - platform::DialogFrameHeightTwips,
                                                              platform::LogicalDpiY(d.get())));
        EXPECT_TRUE(d->optPrintDrawing->isChecked());
    }
}

TEST_F(PrintChoice, PrintAppliesPrinterOrientationAndPaperToTheCurrentPrinter) {
    auto d = Open();
    Choose(*d, "Plotter");
    EXPECT_EQ(Printing::CurrentPrinter::DeviceName(), "Plotter") << "a click switches the printer at once";
    d->optOrientation[1]->click();
    // A0 is not the Plotter's default, so finding it below proves that the picked paper was used
    // and not the A1 fallback.
    d->cmbPapersize->setCurrentIndex(d->cmbPapersize->findText(Paper(QPageSize::A0).name));
    d->btnPrint[1]->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->lblStatus->text(), "OK");
    EXPECT_TRUE(PrinterChoice->EverythingOK);
    EXPECT_EQ(PrinterChoice->CurrentPrinterName, "Plotter");
    EXPECT_EQ(PrinterChoice->CurrentOrientation, Printing::kLandscape);
    EXPECT_EQ(PrinterChoice->CurrentPaperSize, Paper(QPageSize::A0).code);
    // Checks the QPrinter itself and not just the remembered values: the output file name tells
    // which printer it stands for, and the page layout must carry the orientation and size.
    QPrinter& p = Printing::CurrentPrinter::Device();
    EXPECT_EQ(p.outputFileName(), testprinting::FakePrinterSystem::FileOf("Plotter"));
    EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(p.pageLayout().pageSize().id(), QPageSize::A0);
}

TEST_F(PrintChoice, CancelAfterChoosingAnotherPrinterKeepsTheRememberedChoice) {
    auto d = Open();
    // A4, the remembered paper, is not among the Plotter's papers: message 112, then its default A1.
    d->cmbPapersize->setCurrentIndex(d->cmbPapersize->findText(Paper(QPageSize::Letter).name));
    Choose(*d, "Plotter");
    d->optOrientation[1]->click();
    // Just one box: the Plotter's default can be read, so message 112 is not followed by the one
    // about missing settings.
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(112));
    EXPECT_EQ(d->cmbPapersize->currentText(), Paper(QPageSize::A1).name);
    d->btnPrint[2]->click();
    EXPECT_EQ(d->lblStatus->text(), "Cancel");
    EXPECT_FALSE(PrinterChoice->EverythingOK);
    EXPECT_EQ(PrinterChoice->CurrentPrinterName, "Office Laser");
    EXPECT_EQ(PrinterChoice->CurrentOrientation, Printing::kPortrait);
    EXPECT_EQ(Printing::CurrentPrinter::DeviceName(), "Plotter") << "the click had switched it";

    // Reuses the same PrinterChoice, which Cancel left on Office Laser. Loading selects that
    // printer again and thereby undoes the switch that Cancel itself did not take back.
    auto again = Open();
    EXPECT_EQ(again->cmbPrinters->currentText(), "Office Laser");
    EXPECT_EQ(Printing::CurrentPrinter::DeviceName(), "Office Laser") << "the preset switches back";
    EXPECT_TRUE(again->optOrientation[0]->isChecked());
}

TEST_F(PrintChoice, EscapeAndTheWindowFrameCountAsCancel) {
    for (bool escape : {true, false}) {
        auto d = Open();
        // Set to true beforehand, so that the false expected afterwards can only come from the
        // cancelling.
        PrinterChoice->EverythingOK = true;
        // Has to be queued before exec(), which blocks until the dialog closes; the timer fires
        // once exec() runs its event loop.
        QTimer::singleShot(0, d.get(), [&] {
            if (escape) QTest::keyClick(d.get(), Qt::Key_Escape);
            else d->close();
        });
        d->exec();
        EXPECT_EQ(d->lblStatus->text(), "Cancel");
        EXPECT_FALSE(PrinterChoice->EverythingOK);
    }
}

TEST_F(PrintChoice, ARememberedPaperTheNewPrinterLacksFallsBackToItsDefault) {
    // With no default readable either, 112 and then 113; the first paper stands.
    auto d = Open();
    // Removed only after Open, so the dialog loads normally, and the boxes are cleared so that
    // just those caused by the switch are counted.
    printers->printers[1].defaults.reset();
    boxes->Clear();
    Choose(*d, "Plotter");
    ASSERT_EQ(boxes->Count(), 2);
    EXPECT_EQ(boxes->Shown()[0].text, Messages::MessageText(112));
    EXPECT_EQ(boxes->Shown()[1].text, kNoSettings);
    // Entry 0 is A0. With readable settings it would have been A1, at index 1.
    EXPECT_EQ(d->cmbPapersize->currentIndex(), 0);
}

TEST_F(PrintChoice, LongPaperNamesAreListedWholeAndNoPapersKeepTheList) {
    // Names of 64 and 70 characters; both must reach the list uncut.
    const QString name64(64, QLatin1Char('W'));
    const QString name70 = QString(70, QLatin1Char('L'));
    printers->Add("Wide").papers = {Printing::PaperInfo{name64, 300, QPageSize(QPageSize::A2)},
                                    Printing::PaperInfo{name70, 301, QPageSize(QPageSize::A3)}};
    // back() is still "Wide" here; "Mute" is added afterwards for that reason.
    printers->printers.back().defaults->paperSize = 300;
    printers->Add("Mute").papers.clear();
    auto d = Open();
    Choose(*d, "Wide");
    EXPECT_EQ(d->cmbPapersize->itemText(0), name64);
    EXPECT_EQ(d->cmbPapersize->itemText(1), name70);
    Choose(*d, "Mute");
    EXPECT_EQ(d->cmbPapersize->count(), 2) << "a printer that reports no papers leaves the list";
    EXPECT_EQ(d->PaperCount(), 2);
}

TEST_F(PrintChoice, PrintToPdfFileAsksForTheFileAndStaysOpenWithoutOne) {
    auto d = Open();
    Choose(*d, "Print to PDF file");
    // Stands for a user who names no file. The question is asked once, and the remembered choice
    // stays as it was although the list already shows the PDF entry.
    printers->outputFile.clear();
    d->btnPrint[1]->click();
    EXPECT_EQ(printers->fileQuestions, 1);
    EXPECT_EQ(d->lblStatus->text(), "");
    EXPECT_FALSE(PrinterChoice->EverythingOK);
    EXPECT_EQ(PrinterChoice->CurrentPrinterName, "Office Laser");

    // The second try uses the same dialog, which shows that the first left it usable. Only now
    // does the choice take over the printer's name.
    printers->outputFile = QDir::current().filePath("drawing.pdf");
    d->btnPrint[1]->click();
    EXPECT_EQ(d->lblStatus->text(), "OK");
    EXPECT_EQ(PrinterChoice->CurrentPrinterName, "Print to PDF file");
    EXPECT_EQ(Printing::CurrentPrinter::Device().outputFileName(), printers->outputFile);
}

TEST_F(PrintChoice, ARememberedPrinterThatIsGoneSelectsTheCurrentOne) {
    PrinterChoice = std::make_unique<CPrintDialog>();
    // No printer has this name, so the preset cannot find it in the list and the current printer,
    // here the default one, is selected.
    PrinterChoice->CurrentPrinterName = "Removed Printer";
    auto d = Open();
    EXPECT_EQ(d->cmbPrinters->currentText(), "Office Laser");
    EXPECT_TRUE(d->btnPrint[1]->isEnabled());
}

TEST_F(PrintChoice, WithoutAnyPrinterNothingCanBePrinted) {
    printers->printers.clear();
    printers->defaultPrinter.clear();
    // Clearing the list and the default name is not enough on its own; the current printer is
    // reset as well before the dialog is opened.
    Printing::CurrentPrinter::Reset();
    auto d = Open();
    EXPECT_EQ(d->cmbPrinters->count(), 0);
    EXPECT_FALSE(d->btnPrint[1]->isEnabled());
}
