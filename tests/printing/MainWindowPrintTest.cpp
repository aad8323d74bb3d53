// The main window's Print and Send to AutoCAD on a right cylinder window.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "tests/support/PrintingTestKit.h"
#include "tests/support/ProgramFolderLock.h"

#include "exchange/CPrintDialog.h"
#include "exchange/frmPrinters.h"
#include "platform/AcadLink.h"
#include "platform/MessageBoxService.h"
#include "shapes/cones_cylinders/ConesCylinders.h"
#include "shell/frmMain.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"
#include "shell/services/Options.h"
#include "tests/support/FakePrinters.h"

namespace {
// The main window's file commands, open to the test.
class MainWindow : public frmMain {
public:
    using frmMain::FilePrint;
    using frmMain::FileSendToAcad;
};

// Runs the main window's commands on a built cylinder window, with fake printers in place of the
// system's and no recording AutoCAD. What a command did is read from the recorded message boxes,
// the transfer file and the globals.
class MainWindowCommands : public ::testing::Test {
protected:
    testsupport::ProgramFolderLock folderLock; // first in, last out: the whole case holds it
    void SetUp() override {
        ProductWord = GlobalValues::ProductWordValue();
        AcadVersion = GlobalValues::AcadVersionValue;
        // A transfer file left by an earlier run would spoil the check that nothing was written.
        QFile::remove(GlobalValues::DefaultTransferFileName());
        window = printingtest::BuiltRightCylinder();
        ASSERT_TRUE(window->ModelReady);
        boxes->Clear();
    }
    void TearDown() override {
        delete window;
        QFile::remove(GlobalValues::DefaultTransferFileName());
        TransferFileName.clear();
        AcadVersion = 0;
    }

    ScopedGlobalOptions options;
    platform::ScopedMessageBoxRecorder boxes;
    testprinting::ScopedFakePrinters printers;
    // Built together with the fixture, so before SetUp sets the product word and the AutoCAD
    // version.
    MainWindow main;
    frmRightCylinder* window = nullptr;
};
} // namespace

TEST_F(MainWindowCommands, SendToAutoCADWithoutAutoCADShowsMessage140AndWritesNothing) {
    main.FileSendToAcad(*window);
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, "Could not locate an active AutoCAD 2000 drawing.");
    EXPECT_EQ(boxes->Last().title, "Corvandel");
    EXPECT_EQ(boxes->Last().icon, platform::MsgIcon::None);
    EXPECT_FALSE(QFile::exists(GlobalValues::DefaultTransferFileName()));
    // The command gives up before it even names a transfer file.
    EXPECT_TRUE(TransferFileName.isEmpty());
}

TEST_F(MainWindowCommands, AnUnreadableDefaultPrinterStopsTheFirstPrintAtMessage113Only) {
    // The printer is listed, but its default settings can't be read.
    printers->Add("Office Laser").defaults.reset();
    printers->defaultPrinter = "Office Laser";
    main.FilePrint(*window);
    // Fatal, because Last() needs a recorded box.
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(113));
    ASSERT_TRUE(PrinterChoice) << "the choice stays for the run";
    // The choice is created but names no printer, and it is kept, so the second Print doesn't stop
    // at the same message.
    EXPECT_EQ(PrinterChoice->CurrentPrinterName, "");

    // The next Print goes on to the dialog.
    bool dialogShown = false;
    // Set before FilePrint, because the dialog is answered while that call runs.
    testprinting::WhenPrintDialog([&](frmPrinters& d) {
        dialogShown = true;
        // Button 2 is Cancel: showing the dialog is enough here.
        d.btnPrint[2]->click();
    });
    main.FilePrint(*window);
    EXPECT_TRUE(dialogShown);
}

TEST_F(MainWindowCommands, WithoutSystemPrintersTheFirstPrintOpensTheDialogOnPrintToPdfFile) {
    Printing::SetPrinterSystem(nullptr); // the Qt printers; this machine may have none
    bool offered = false;
    testprinting::WhenPrintDialog([&](frmPrinters& d) {
        // findText gives -1 for a missing entry, so index 0 counts as found.
        offered = d.cmbPrinters->findText("Print to PDF file") >= 0;
        d.btnPrint[2]->click();
    });
    main.FilePrint(*window);
    // Also fails when no dialog came up, as the flag then keeps its starting value.
    EXPECT_TRUE(offered);
    EXPECT_EQ(boxes->Count(), 0) << (boxes->Count() ? boxes->Last().text.toStdString() : "");
    // Drops the choice made with the Qt printers before the fixture's fake ones are put back.
    PrinterChoice.reset();
    Printing::SetPrinterSystem(&*printers);
}
