// Parameter files through the main window's Open, Save, Save As and Close and the question on
// closing, with the real right cylinder window.
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include "display/CDimensions.h"
#include "display/CObjectDisplay.h"
#include "display/CViewPoint.h"
#include "platform/FileDialogService.h"
#include "shapes/cones_cylinders/ConesCylinders.h"
#include "shell/services/CPatternSettings.h"
#include "tests/support/Files.h"
#include "tests/support/ProgramKit.h"

using platform::MsgAnswer;

namespace {

using testsupport::KeepAsSeed;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

// Fixture for the file commands. New windows are right cylinders, and the recorder answers the
// file dialogs from a script, so a test queues its path before it runs a command. A dialog with no
// queued answer counts as cancelled, and several tests rely on that.
class ParameterFiles : public testsupport::ProgramTest {
protected:
    ParameterFiles() { choice = QStringLiteral("Right Cylinder"); }

    QString Path(const QString& name) const { return QDir::current().filePath(name); }
    // Gives null both when no window is active and when the active one is of another kind, so
    // callers assert the result before using it.
    frmRightCylinder* Active() const {
        QMdiSubWindow* sub = main->Workspace()->activeSubWindow();
        return sub ? dynamic_cast<frmRightCylinder*>(sub->widget()) : nullptr;
    }

    // A new window of `variant`, the table's entries filled in, shown as a pattern.
    frmRightCylinder* Built(int variant, bool extras = true) {
        // Without extras only the two comments are set. The dimension, label point, rotation and
        // true lengths are left out where a test does not need them in the file.
        const auto annotate = [extras](frmShape& w) {
            w.Comment1 = "Job-12";
            w.Comment2 = "Left";
            if (!extras) return;
            CDimension d;
            d.PointNo1 = 1;
            d.PointNo2 = 5;
            d.ListNo1 = 1;
            d.ListNo2 = 2;
            d.SurfaceNo1 = 1;
            d.SurfaceNo2 = 1;
            w.DimensionList->Add(d);
            w.Display->LabelPoint = std::make_shared<C3DPoint>(10, 20, 0);
            w.Display->RotationAngle = 0.25;
            w.Display->TrueLengthsRequested = true;
        };
        return dynamic_cast<frmRightCylinder*>(NewBuiltWindow(testsupport::VariantOf("Right Cylinder", variant), annotate));
    }

    // Open through the main window; the new active window, if one was left open.
    frmRightCylinder* Open(const QString& path) {
        // Counting the windows tells a refused file from an opened one. With one window open and a
        // bad file the count stays 1 and the result is null, although the older window is still
        // active and Active() would return it.
        const int before = Windows();
        dialogs->Answer(path);
        main->mnuFileOpen_Click();
        return Windows() > before ? Active() : nullptr;
    }

    platform::ScopedFileDialogRecorder dialogs;
};

TEST_F(ParameterFiles, SaveOpenSaveAgainGivesTheSameBytesForEveryVariant) {
    for (const testsupport::ShapeVariant& row : testsupport::EveryShapeVariant()) {
        if (QLatin1String(row.key) != QLatin1String("Right Cylinder")) continue;
        const int v = row.variant;
        SCOPED_TRACE(v);
        frmRightCylinder* w = Built(v);
        ASSERT_TRUE(w && w->ModelReady);
        const QString first = Path(QString("v%1.Cvd").arg(v));
        const QSize savedIn = w->size();
        dialogs->Answer(first);
        main->RunShapeCommand(ShapeCommand::Save);
        ASSERT_EQ(w->Caption(), first);
        ASSERT_TRUE(QFile::exists(first));
        KeepAsSeed(first);

        frmRightCylinder* back = Open(first);
        ASSERT_NE(back, nullptr);
        // The file opens in a window of its own, while the one it was saved from stays open for
        // the point comparison below.
        ASSERT_NE(back, w);
        EXPECT_EQ(back->Caption(), first);
        EXPECT_TRUE(back->ModelReady);
        EXPECT_EQ(back->Dtype, v);
        EXPECT_TRUE(back->Picture1[size_t(v)]->isVisible());
        // The variant counts from 0 and the label from 1, so variant 0 reads "Type 1".
        EXPECT_EQ(back->lblDtype->text(), QString("Type %1").arg(v + 1));
        EXPECT_EQ(back->ViewList->Count(), 2) << "the stored view, then the fitted one";
        EXPECT_EQ(back->Comment1, "Job-12");
        EXPECT_EQ(back->DimensionList->Count(), 1);
        EXPECT_EQ(back->size(), savedIn);

        const QString second = Path(QString("v%1-again.Cvd").arg(v));
        dialogs->Answer(second);
        // The reopened window is the active one, so this command saves what was read back. Equal
        // bytes then show that neither reading nor writing lost or changed a value.
        main->RunShapeCommand(ShapeCommand::SaveAs);
        EXPECT_EQ(back->Caption(), second);
        EXPECT_EQ(ReadBytes(second), ReadBytes(first));

        // The same pattern, point for point.
        ASSERT_TRUE(w->Display->Surface && back->Display->Surface);
        const auto& a = *w->Display->Surface->List1;
        const auto& b = *back->Display->Surface->List1;
        // The loop indexes both lists by the count of the first, so the counts must agree before
        // it starts. Items are numbered from 1.
        ASSERT_EQ(a.Count(), b.Count());
        for (int i = 1; i <= a.Count(); ++i) {
            EXPECT_DOUBLE_EQ(a.Item(i)->x, b.Item(i)->x);
            EXPECT_DOUBLE_EQ(a.Item(i)->y, b.Item(i)->y);
        }
    }
    EXPECT_EQ(env.boxes->Count(), 0);
}

TEST_F(ParameterFiles, SaveAndSaveAsOfAWindowWithNothingBuilt) {
    main->mnuFileNew_Click();
    frmRightCylinder* w = Active();
    ASSERT_TRUE(w);
    // Save shows the dialog, then refuses; the caption stays.
    dialogs->Answer(Path("a.Cvd"));
    main->RunShapeCommand(ShapeCommand::Save);
    // The dialog comes before the check for a built shape, so one dialog is recorded although
    // nothing is saved.
    ASSERT_EQ(dialogs->Count(), 1);
    EXPECT_EQ(dialogs->Asked()[0].title, "SaveAs");
    EXPECT_EQ(dialogs->Asked()[0].filter, "Tolmerin Files (*.Cvd)|*.Cvd");
    EXPECT_EQ(env.boxes->Last().text, "Operation cannot be carried out at this time");
    EXPECT_EQ(w->Caption(), "Development 1");
    EXPECT_FALSE(QFile::exists(Path("a.Cvd")));
    // Save As takes the path even so, and a Save after a build writes there unasked.
    dialogs->Answer(Path("pipe"));
    main->RunShapeCommand(ShapeCommand::SaveAs);
    // The caption doubles as the save path: once it holds a path, Save uses it without asking.
    EXPECT_EQ(w->Caption(), Path("pipe"));
    EXPECT_FALSE(QFile::exists(Path("pipe")));
    w->txtParameter[0]->setText("100");
    w->txtParameter[1]->setText("100");
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelReady);
    main->RunShapeCommand(ShapeCommand::Save);
    // The two dialogs are those of the first Save and the Save As. The Save after the build added
    // none.
    EXPECT_EQ(dialogs->Count(), 2);
    EXPECT_TRUE(QFile::exists(Path("pipe"))) << "no extension is added";
    // Cancel in the dialog changes nothing.
    main->RunShapeCommand(ShapeCommand::SaveAs);
    EXPECT_EQ(w->Caption(), Path("pipe"));
    // With no window at all.
    w->ModelReady = false;
    main->RunShapeCommand(ShapeCommand::Close);
    env.boxes->Clear();
    ASSERT_EQ(Windows(), 0);
    for (ShapeCommand c : {ShapeCommand::Save, ShapeCommand::SaveAs, ShapeCommand::Close}) main->RunShapeCommand(c);
    // With no window open, each of the three commands shows one message.
    ASSERT_EQ(env.boxes->Count(), 3);
    EXPECT_EQ(env.boxes->Last().text, "Nothing to save!");
}

TEST_F(ParameterFiles, AFailedSaveKeepsTheOldFileAndTheCaption) {
    frmRightCylinder* w = Built(0);
    ASSERT_TRUE(w && w->ModelReady);
    dialogs->Answer(Path("kept.Cvd"));
    main->RunShapeCommand(ShapeCommand::SaveAs);
    const QByteArray old = ReadBytes(Path("kept.Cvd"));
    ASSERT_FALSE(old.isEmpty());

    // A comment the file's code page cannot hold: refused, nothing written.
    w->Comment1 = QString::fromUtf8("Job \u2605");
    env.boxes->Clear();
    // The caption already names kept.Cvd, so this Save aims at the existing file. Its old bytes
    // must survive the refusal.
    main->RunShapeCommand(ShapeCommand::Save);
    ASSERT_EQ(env.boxes->Count(), 1);
    EXPECT_TRUE(env.boxes->Last().text.contains("U+2605"));
    EXPECT_EQ(env.boxes->Last().title, "Corvandel");
    EXPECT_EQ(ReadBytes(Path("kept.Cvd")), old);
    // The comment is made writable again, so that the failures below come from the size limit and
    // not from the character.
    w->Comment1 = "Job-12";

    // A full disk, under Save As to a new name: the caption stays on the old file.
    w->txtParameter[1]->setText("400");
    // Writing past the file size limit raises SIGXFSZ, which by default ends the process. Ignored,
    // it lets the write fail with an error that the program can report.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit drops, to 200 bytes, so the saved value can be put back afterwards
    // without special rights.
    small.rlim_cur = 200;
    setrlimit(RLIMIT_FSIZE, &small);
    env.boxes->Clear();
    // The first attempt aims at the existing file and the second at a new name. Each must give one
    // message, hence the two counted below.
    dialogs->Answer(Path("kept.Cvd"));
    main->RunShapeCommand(ShapeCommand::SaveAs);
    dialogs->Answer(Path("new.Cvd"));
    main->RunShapeCommand(ShapeCommand::SaveAs);
    // The limit is lifted before the signal handling returns to normal; in the reverse order a
    // large write in between could end the process. Both come before the checks, because the limit
    // covers whatever this process writes to files.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(env.boxes->Count(), 2);
    EXPECT_EQ(ReadBytes(Path("kept.Cvd")), old);
    EXPECT_FALSE(QFile::exists(Path("new.Cvd")));
    EXPECT_EQ(w->Caption(), Path("kept.Cvd"));
}

TEST_F(ParameterFiles, TheQuestionOnClosing) {
    frmRightCylinder* w = Built(0, false);
    ASSERT_TRUE(w && w->ModelReady);
    // QPointer turns null when its object is destroyed, so it can be tested after closing, when
    // the plain pointer w may no longer be used.
    QPointer<frmRightCylinder> alive = w;

    env.boxes->Answer(MsgAnswer::Cancel);
    main->RunShapeCommand(ShapeCommand::Close);
    ASSERT_EQ(env.boxes->Count(), 1);
    EXPECT_EQ(env.boxes->Last().text, "Save parameter file for Development 1");
    EXPECT_EQ(env.boxes->Last().icon, platform::MsgIcon::Question);
    EXPECT_EQ(env.boxes->Last().buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_EQ(Windows(), 1);

    // Yes, then Cancel in the dialog: the window stays open, unsaved.
    env.boxes->Answer(MsgAnswer::Yes);
    main->RunShapeCommand(ShapeCommand::Close);
    // No path was queued, so the dialog comes back cancelled, and that also cancels the closing.
    EXPECT_EQ(dialogs->Count(), 1);
    EXPECT_EQ(dialogs->Asked()[0].title, "SaveAs");
    EXPECT_EQ(Windows(), 1);
    ASSERT_TRUE(alive);

    // Yes and a path: saved, closed.
    env.boxes->Answer(MsgAnswer::Yes);
    dialogs->Answer(Path("closed.Cvd"));
    main->RunShapeCommand(ShapeCommand::Close);
    EXPECT_TRUE(QFile::exists(Path("closed.Cvd")));
    EXPECT_EQ(Windows(), 0);
    EXPECT_FALSE(alive);

    // A window from a file saves to its file without a dialog; No closes without saving.
    frmRightCylinder* back = Open(Path("closed.Cvd"));
    ASSERT_TRUE(back);
    // With the file removed, its return after closing proves that Yes wrote it again.
    QFile::remove(Path("closed.Cvd"));
    env.boxes->Answer(MsgAnswer::Yes);
    // Taken after Open, which shows a dialog of its own, so that only a dialog from the closing
    // could change the count.
    const int asked = dialogs->Count();
    back->btnClose->click();
    EXPECT_EQ(dialogs->Count(), asked);
    EXPECT_TRUE(QFile::exists(Path("closed.Cvd")));
    EXPECT_EQ(Windows(), 0);

    Built(1, false);
    env.boxes->Answer(MsgAnswer::No);
    main->RunShapeCommand(ShapeCommand::Close);
    EXPECT_EQ(Windows(), 0);
    // No scripted answer is left over, so the five queued in this test were all taken by questions
    // that really appeared.
    EXPECT_EQ(env.boxes->ScriptLeft(), 0);

    // A window that never built a shape closes unasked.
    main->mnuFileNew_Click();
    env.boxes->Clear();
    main->RunShapeCommand(ShapeCommand::Close);
    EXPECT_EQ(env.boxes->Count(), 0);
    EXPECT_EQ(Windows(), 0);
}

TEST_F(ParameterFiles, ShutDownAsksEveryBuiltWindowAndSaves) {
    frmRightCylinder* w = Built(0, false);
    ASSERT_TRUE(w);
    // Cancel stops the exit.
    env.boxes->Answer(MsgAnswer::Cancel);
    // QWidget::close returns false when the close event is refused, which is how a Cancel in the
    // question reaches the caller.
    EXPECT_FALSE(main->close());
    EXPECT_EQ(Windows(), 1);
    // Yes and a cancelled dialog stops it too.
    env.boxes->Answer(MsgAnswer::Yes);
    EXPECT_FALSE(main->close());
    EXPECT_EQ(Windows(), 1);
    // Yes and a path: saved on the way out.
    env.boxes->Answer(MsgAnswer::Yes);
    dialogs->Answer(Path("exit.Cvd"));
    EXPECT_TRUE(main->close());
    EXPECT_TRUE(QFile::exists(Path("exit.Cvd")));
}

TEST_F(ParameterFiles, BrokenFilesOpenNothingAndLeaveTheOtherWindowsAlone) {
    frmRightCylinder* w = Built(0);
    ASSERT_TRUE(w);
    dialogs->Answer(Path("good.Cvd"));
    main->RunShapeCommand(ShapeCommand::SaveAs);
    const QByteArray good = ReadBytes(Path("good.Cvd"));
    // The state of the good window is noted here and compared after all the bad files, to show
    // that a failed load does not touch it.
    const int views = w->ViewList->Count();
    const QString text = w->txtParameter[0]->text();
    // Works on a copy of the good bytes and changes the first match only. The check on the
    // position catches a pattern that is no longer in the file, since that case would otherwise
    // test an unspoiled file.
    auto replaced = [&](const char* from, const char* to) {
        QByteArray b = good;
        const qsizetype at = b.indexOf(from);
        EXPECT_GE(at, 0) << from;
        return b.replace(at, qsizetype(strlen(from)), to);
    };
    QByteArray crOnly = good;
    crOnly.replace("\r\n", "\r");
    QByteArray binary;
    // As 131 is odd, the sequence runs through all 256 byte values before it repeats. It starts 0,
    // 131, 6 and holds each value eight times in 2048 bytes.
    for (int i = 0; i < 2048; ++i) binary.append(char((i * 131) & 0xFF));
    // The cuts are made a few bytes before an end marker, so the reader runs out of data inside an
    // open section.
    const qsizetype endDims = good.indexOf("End Dimensions");
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList messages;
    };
    const QString e109 = "Error loading parameter file", e110 = "Not a valid Tolmerin File";
    // Each case differs from the good file in one respect. The numbers are replaced with their
    // line ends around them, so that 24 matches as a whole line and not as part of a longer
    // number. An empty message list asks only that some message appears.
    std::vector<Case> cases = {
        {"wrong product", replaced("Tolmerin", "tolmerin"), {e110}},
        {"unknown category", replaced("Right Cylinder", "Left Cylinder"), {e109}},
        {"segs 0", replaced("\r\n24\r\n", "\r\n0\r\n"), {e109}},
        {"segs 40000", replaced("\r\n24\r\n", "\r\n40000\r\n"), {e109}},
        {"segs abc", replaced("\r\n24\r\n", "\r\nabc\r\n"), {e109}},
        {"no panel for the variant", replaced("Right Cylinder\r\n0\r\n", "Right Cylinder\r\n6\r\n"), {e109}},
        {"truncated in the dimensions", good.left(endDims - 3), {e109}},
        {"truncated in the view", good.left(good.indexOf("End ViewPoint") - 4), {e109}},
        {"cr only", crOnly, {}},
        {"empty", QByteArray(), {e110}},
        {"binary", binary, {e110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Path("bad.Cvd"), c.bytes);
        env.boxes->Clear();
        EXPECT_EQ(Open(Path("bad.Cvd")), nullptr);
        EXPECT_EQ(Windows(), 1);
        ASSERT_GE(env.boxes->Count(), 1);
        // The listed messages must come first and in this order; further ones may follow them.
        for (int i = 0; i < c.messages.size(); ++i) EXPECT_EQ(env.boxes->Shown()[size_t(i)].text, c.messages[i]);
        // When the one expected message is the loading error, it must be the last box as well as
        // the first. The other message is checked only as the first box.
        if (c.messages.size() == 1 && c.messages[0] != e110) {
            EXPECT_EQ(env.boxes->Last().text, c.messages.back());
        }
    }
    // A file of 100 MB is refused unread.
    {
        // The file begins with the good bytes and is then stretched to 100 MB, so its size is what
        // sets it apart from a file that opens. The inner scope closes it before it is opened
        // through the window.
        QFile big(Path("big.Cvd"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        big.write(good);
        ASSERT_TRUE(big.resize(100LL * 1024 * 1024));
    }
    env.boxes->Clear();
    EXPECT_EQ(Open(Path("big.Cvd")), nullptr);
    EXPECT_EQ(env.boxes->Count(), 1);
    QFile::remove(Path("big.Cvd"));

    EXPECT_EQ(w->ViewList->Count(), views);
    EXPECT_EQ(w->txtParameter[0]->text(), text);
    EXPECT_EQ(w->Caption(), Path("good.Cvd"));
    EXPECT_TRUE(w->ModelReady);

    // LF line ends and "," decimals open.
    QByteArray lf = good;
    lf.replace("\r\n", "\n");
    // 0.25 is the rotation angle that Built sets. It has an exact binary form, so the plain
    // comparison below holds.
    lf.replace("0.25", "0,25");
    WriteBytes(Path("lf.Cvd"), lf);
    env.boxes->Clear();
    frmRightCylinder* back = Open(Path("lf.Cvd"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Display->RotationAngle, 0.25);
    EXPECT_EQ(env.boxes->Count(), 0);
}

TEST_F(ParameterFiles, AFileCannotSwitchOnWhatTheShapeForbids) {
    frmRightCylinder* w = Built(0);
    ASSERT_TRUE(w);
    ASSERT_FALSE(w->PatternSettings->KerfEnabled);
    dialogs->Answer(Path("s.Cvd"));
    main->RunShapeCommand(ShapeCommand::SaveAs);
    QByteArray b = ReadBytes(Path("s.Cvd"));
    // LapEnable 0, JoinType 7, KerfSpacing 5, KerfEnabled True.
    const qsizetype at = b.indexOf("No Border\r\n") + 11;
    // The end lies on the line end before "mean". That line end is kept, which is why the new text
    // has none after its last value.
    const qsizetype end = b.indexOf("\r\nmean\r\n");
    b.replace(at, end - at, "1\r\n0\r\n7\r\n3\r\n5\r\nTrue");
    WriteBytes(Path("s.Cvd"), b);
    frmRightCylinder* back = Open(Path("s.Cvd"));
    ASSERT_TRUE(back);
    const CPatternSettings& s = *back->PatternSettings;
    // The file says 0 here and the shape's 7 wins, whereas JoinType and LapSize come back as
    // written. The kerf stays off, and its spacing is 0 although the file says 5.
    EXPECT_EQ(s.LapEnable, 7) << "the cylinder's own";
    EXPECT_EQ(s.JoinType, 7);
    EXPECT_EQ(s.LapSize, 3);
    EXPECT_FALSE(s.KerfEnabled);
    EXPECT_EQ(s.KerfSpacing, 0);
    // The settings must point to the window they were loaded into, not to the one that was saved.
    EXPECT_EQ(s.Form, back);
}

TEST_F(ParameterFiles, AViewSeenFromStraightAlongXReopensTurned) {
    // The reader takes an azimuth of exactly 0 as -pi/2: stored files rely on it.
    frmRightCylinder* w = Built(0, false);
    ASSERT_TRUE(w);
    w->btnView_Click(5);
    // The comparison is exact on purpose: the reader's substitution applies to 0 itself, so an
    // azimuth merely close to 0 would not test it.
    ASSERT_EQ(w->ViewList->Item(w->ViewList->Count())->AroundZ, 0.0) << "view 5 looks along an azimuth of 0";
    dialogs->Answer(Path("m.Cvd"));
    main->RunShapeCommand(ShapeCommand::SaveAs);
    frmRightCylinder* back = Open(Path("m.Cvd"));
    ASSERT_TRUE(back);
    // Item 1 is the view stored in the file; a fitted one is added after it on opening.
    EXPECT_EQ(back->ViewList->Item(1)->AroundZ, -1.570796326794895);
    EXPECT_FALSE(back->ViewList->Item(1)->Patternview);
}

} // namespace
