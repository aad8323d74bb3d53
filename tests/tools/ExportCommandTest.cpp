// The main window's Export DXF: its save dialog, the refusal of a file another process holds,
// and the export of the active window to the chosen path as it stands.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/FileDialogService.h"
#include "shapewindow/frmDXFOptions.h"
#include "shell/services/Messages.h"
#include "tests/support/ProgramKit.h"

namespace {

// Drives the export command of the main window inside the test process. The recorders stand in for
// the file dialogs and message boxes, and a runner presses OK in the DXF options dialog, so no
// test waits for a user.
class ExportCommand : public testsupport::ProgramTest {
protected:
    ExportCommand() { choice = QStringLiteral("Right Cylinder"); }
    void SetUp() override {
        // The runner is shared beyond this fixture and captures this, so TearDown has to put the
        // previous one back before the fixture is destroyed.
        previousRunner = frmDXFOptions::SetRunner([this](frmDXFOptions& d) {
            // Counts the options dialog, not the save dialog, which the tests count through
            // dialogs.
            ++dialogsShown;
            d.btnOK->click();
        });
    }
    void TearDown() override { frmDXFOptions::SetRunner(previousRunner); }
    // Opens a shape window through the menu, fills in two entries and builds it. The boxes are
    // cleared last, so that a test counts just those of its own commands. Returns null when no
    // shape window became active.
    frmShape* NewBuiltWindow() {
        main->mnuFileNew_Click();
        frmShape* w = main->ActiveShapeWindow();
        if (!w) return nullptr;
        w->txtParameter[0]->setText(QStringLiteral("100"));
        w->txtParameter[1]->setText(QStringLiteral("200"));
        w->btnView_Click(9);
        boxes->Clear();
        return w;
    }
    // Starts from the stored folder and not from the current directory, which the save dialog
    // moves during a test.
    QString Path(const QString& name) const { return QDir(folder).filePath(name); }

    platform::ScopedMessageBoxRecorder& boxes = env.boxes;
    platform::ScopedFileDialogRecorder dialogs;
    frmDXFOptions::Runner previousRunner;
    int dialogsShown = 0;
    // Taken when the fixture is constructed, before any dialog can change the current directory.
    QString folder = QDir::current().absolutePath();
};

} // namespace

TEST_F(ExportCommand, TheSaveDialogAsksForADXFAndTheFileIsWrittenAsNamed) {
    ASSERT_NE(NewBuiltWindow(), nullptr);
    QDir(folder).mkdir(QStringLiteral("out"));
    const QString chosen = Path(QStringLiteral("out/pattern.dxf"));
    // Answers are queued before the command, because the dialog asks for one while RunShapeCommand
    // is still running.
    dialogs->Answer(chosen);
    main->RunShapeCommand(ShapeCommand::ExportDXF);
    ASSERT_EQ(dialogs->Count(), 1);
    const platform::FileDialogRequest& asked = dialogs->Asked()[0];
    EXPECT_EQ(asked.kind, platform::FileDialogRequest::Kind::Save);
    EXPECT_EQ(asked.title, QStringLiteral("Export DXF"));
    EXPECT_EQ(asked.filter, QStringLiteral("Drawing eXchange File (*.DXF)|*.DXF"));
    EXPECT_TRUE(asked.promptOverwrite);
    // The filter has the form "description|pattern"; the Qt form keeps the description, which
    // already holds the pattern in brackets.
    EXPECT_EQ(platform::QtFileFilter(asked.filter), QStringLiteral("Drawing eXchange File (*.DXF)"));
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(105) + chosen);
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_EQ(QDir::current().absolutePath(), Path(QStringLiteral("out"))) << "the dialog moved the current directory";

    // A name without an extension stays without one.
    dialogs->Answer(Path(QStringLiteral("plain")));
    main->RunShapeCommand(ShapeCommand::ExportDXF);
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("plain"))));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("plain.DXF"))));
}

// Export DXF keeps a dialog of its own: it never proposes the parameter file, which a hasty
// Save would then replace with a DXF, and the parameter file dialogs never propose the DXF.
TEST_F(ExportCommand, TheDXFDialogProposesOnlyItsOwnLastName) {
    // Each dialog is first answered with a name and later cancelled. The two cancelled rounds are
    // there to see what the dialogs propose by then.
    ASSERT_NE(NewBuiltWindow(), nullptr);
    const QString cvd = Path(QStringLiteral("job.Cvd")), dxf = Path(QStringLiteral("job.dxf"));
    dialogs->Answer(cvd);
    main->RunShapeCommand(ShapeCommand::SaveAs);
    dialogs->Answer(dxf);
    main->RunShapeCommand(ShapeCommand::ExportDXF);
    dialogs->Answer(std::nullopt);
    main->RunShapeCommand(ShapeCommand::SaveAs);
    dialogs->Answer(std::nullopt);
    main->RunShapeCommand(ShapeCommand::ExportDXF);
    ASSERT_EQ(dialogs->Count(), 4);
    EXPECT_EQ(dialogs->Asked()[1].title, QStringLiteral("Export DXF"));
    EXPECT_EQ(dialogs->Proposed()[1], QString()) << "not the parameter file";
    // Save As comes back to the .Cvd although the DXF was the last name chosen in between.
    EXPECT_EQ(dialogs->Proposed()[2], cvd);
    EXPECT_EQ(dialogs->Proposed()[3], dxf);
    EXPECT_TRUE(QFile::exists(dxf));
    QFile f(cvd);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readLine().startsWith("Tolmerin")) << "the parameter file is still one";
}

TEST_F(ExportCommand, CancelInTheSaveDialogEndsTheCommand) {
    ASSERT_NE(NewBuiltWindow(), nullptr);
    dialogs->Answer(std::nullopt);
    main->RunShapeCommand(ShapeCommand::ExportDXF);
    // The options dialog comes after the save dialog, so a cancel must end the command before it
    // is shown.
    EXPECT_EQ(dialogsShown, 0);
    EXPECT_EQ(boxes->Count(), 0);
}

TEST_F(ExportCommand, AFileAnotherProcessHoldsIsRefusedAndKept) {
    ASSERT_NE(NewBuiltWindow(), nullptr);
    const QString held = Path(QStringLiteral("held.DXF"));
    {
        QFile f(held);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("theirs");
    }
    // flock belongs to the open file and not to the process, so this descriptor also shuts out the
    // exporter, although both run in the same process here.
    const int fd = ::open(QFile::encodeName(held).constData(), O_RDWR);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    dialogs->Answer(held);
    main->RunShapeCommand(ShapeCommand::ExportDXF);
    ::close(fd);
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, QStringLiteral("This file is already open by another process"));
    EXPECT_EQ(boxes->Last().title, GlobalValues::AppTitle());
    EXPECT_EQ(boxes->Last().icon, platform::MsgIcon::None);
    // The refusal comes before the options dialog, so the user is not asked for settings in vain.
    EXPECT_EQ(dialogsShown, 0);
    QFile f(held);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("theirs"));

    // Once let go it is exported like any other.
    dialogs->Answer(held);
    main->RunShapeCommand(ShapeCommand::ExportDXF);
    // The box of the refusal is still recorded, so the last text is compared and not the count.
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(105) + held);
}

TEST_F(ExportCommand, AWindowWithNothingBuiltAnswers76AfterTheDialog) {
    // The window is opened without entries or a build, so NewBuiltWindow cannot be used here.
    main->mnuFileNew_Click();
    boxes->Clear();
    dialogs->Answer(Path(QStringLiteral("none.dxf")));
    main->RunShapeCommand(ShapeCommand::ExportDXF);
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(76));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("none.dxf"))));
}
