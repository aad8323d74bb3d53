// Send to AutoCAD from the main window, through the window's DXF export, into a recording
// AutoCAD.
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/support/PrintingTestKit.h"
#include "tests/support/ProgramFolderLock.h"

#include "display/CObjectDisplay.h"
#include "exchange/AcadModule.h"
#include "platform/AcadLink.h"
#include "platform/MessageBoxService.h"
#include "shapes/cones_cylinders/ConesCylinders.h"
#include "shapewindow/frmDXFOptions.h"
#include "shell/frmMain.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"
#include "shell/services/Options.h"
#include "tests/support/DxfReadBack.h"

namespace {
// Opens the protected command to the test.
class MainWindow : public frmMain {
public:
    using frmMain::FileSendToAcad;
};

// Follows the whole command: attach to AutoCAD, ask for the DXF options, write the transfer file,
// then draw its entities. The recording AutoCAD stands at one end and a scripted answer to the
// options dialog at the other.
class SendToAcad : public ::testing::Test {
protected:
    testsupport::ProgramFolderLock folderLock; // first in, last out: the whole case holds it
    void SetUp() override {
        ProductWord = GlobalValues::ProductWordValue();
        AcadVersion = GlobalValues::AcadVersionValue;
        // Leftovers would make the cancel case find a file that it didn't write.
        QFile::remove(GlobalValues::DefaultTransferFileName());
        window = printingtest::BuiltRightCylinder();
        ASSERT_TRUE(window->ModelReady);
        window->Display->LabelPoint = std::make_shared<C3DPoint>(150.0, 100.0, 0.0);
        // The label point was set after the build, so the redraw must come before the export.
        window->RefreshDisplay();
        boxes->Clear();
    }
    void TearDown() override {
        // The runner is static and would go on answering dialogs in later cases.
        frmDXFOptions::SetRunner({});
        delete window;
        QFile::remove(GlobalValues::DefaultTransferFileName());
        TransferFileName.clear();
        AcadVersion = 0;
        AcadModule::AcadLink.reset();
    }
    void AnswerDXFOptions(bool ok) {
        // Has to be set before the command runs. The answer is captured by value, since the runner
        // is called after this helper has returned.
        frmDXFOptions::SetRunner([ok](frmDXFOptions& d) { (ok ? d.btnOK : d.btnCancel)->click(); });
    }

    ScopedGlobalOptions options;
    platform::ScopedMessageBoxRecorder boxes;
    platform::ScopedRecordingAcad acad;
    MainWindow main;
    frmRightCylinder* window = nullptr;
};
} // namespace

TEST_F(SendToAcad, TheDrawingGoesThroughTheTransferFileIntoAutoCAD) {
    acad->pick = platform::AcadPoint{500, 600, 0};
    AnswerDXFOptions(true);
    main.FileSendToAcad(*window);
    EXPECT_EQ(TransferFileName, GlobalValues::DefaultTransferFileName());
    ASSERT_TRUE(QFile::exists(TransferFileName)) << "the transfer file stays in the program's folder";
    // The file is read back independently, so the drawn count is checked against what was really
    // written.
    const DxfReadBack::Drawing file = DxfReadBack::Read(TransferFileName);
    ASSERT_TRUE(file.Sound());
    ASSERT_FALSE(file.entities.empty());
    EXPECT_EQ(acad->entities.size(), file.entities.size());
    EXPECT_FALSE(file.Of("TEXT", "TextLayer").empty()) << "the label came along";
    // Only the insertion-point question: no "saved to" box for the transfer file.
    ASSERT_EQ(boxes->Count(), 1);
    // Fatal count above, as this reads the last box.
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(141));
    // The drawing is regenerated once for the whole transfer, not once for each entity.
    EXPECT_EQ(acad->RegenCount(), 1);
}

TEST_F(SendToAcad, CancelInTheDXFOptionsWritesAndDrawsNothing) {
    AnswerDXFOptions(false);
    main.FileSendToAcad(*window);
    EXPECT_FALSE(QFile::exists(GlobalValues::DefaultTransferFileName()));
    EXPECT_TRUE(acad->entities.empty());
    // The attach comes before the options dialog, so it is the one call that a cancelled export
    // leaves behind.
    EXPECT_EQ(acad->calls, QStringList{"Attach AutoCAD.Application.15"});
}

TEST_F(SendToAcad, ABrokenTransferIsReportedAsTheExportsOwnFailure) {
    AnswerDXFOptions(true);
    // The recording AutoCAD takes three entities and refuses the fourth.
    acad->refuseEntityAfter = 3;
    main.FileSendToAcad(*window);
    EXPECT_EQ(acad->entities.size(), 3u) << "what was drawn stays";
    // At least one, as the insertion-point question may come before the failure report; the report
    // is the last box.
    ASSERT_GE(boxes->Count(), 1);
    // Only the beginning is compared, because details of the failure may follow the message.
    EXPECT_TRUE(boxes->Last().text.startsWith(Messages::MessageText(111))) << boxes->Last().text.toStdString();
}
