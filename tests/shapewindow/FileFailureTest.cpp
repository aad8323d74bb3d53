// What a parameter file's save and load and the DXF export take for a failure: the errors their
// readers and writers raise, and a run-time failure of the window's own code on the way, are told
// to the user; a programming error is none and reaches the caller.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "geometry/GeometryError.h"
#include "platform/MessageBoxService.h"
#include "shapewindow/frmDXFOptions.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"
#include "shell/services/Options.h"
#include "tests/shapewindow/TestPlateKind.h"
#include "tests/support/Files.h"
#include "tests/support/ShapeWindowKit.h"

namespace {

// None lets an access to a box go through, so one window can turn from sound to failing in the
// middle of a test.
enum class Failure { None, RunTime, OutOfMemory, Programming };

// Returns quietly for None. OutOfMemory is a kind of its own because std::bad_alloc derives from
// neither std::runtime_error nor std::logic_error: a handler for run-time errors alone would let
// it pass.
void Fail(Failure f) {
    if (f == Failure::RunTime) geometry::Raise(geometry::ErrorKind::OutOfRange);
    if (f == Failure::OutOfMemory) throw std::bad_alloc();
    if (f == Failure::Programming) throw std::logic_error("a programming error");
}

// The test plate whose boxes fail as the parameter file writes or reads them.
class frmFailingBoxesPlate final : public frmShape {
public:
    explicit frmFailingBoxesPlate(QWidget* parent = nullptr) : frmShape(frmTestPlate::Design, parent) {}
    // Throws only when both `writing` and `failure` are set. Until a test sets them, typing,
    // building and a first good save work as on the plain test plate.
    QString ParameterBoxText(int index) const override {
        if (writing) Fail(failure);
        return frmShape::ParameterBoxText(index);
    }
    // Throws before the base call, so the box keeps its old text. `failure` alone is enough here,
    // which is why LoadInto leaves `writing` unset.
    void SetParameterBoxText(int index, const QString& text) override {
        Fail(failure);
        frmShape::SetParameterBoxText(index, text);
    }
    bool writing = false;
    Failure failure = Failure::None;
};

class FileFailure : public ::testing::Test, public testsupport::WindowSteps<frmFailingBoxesPlate> {
protected:
    void SetUp() override {
        // Set before the window is opened and emptied again in TearDown.
        ProductWord = GlobalValues::ProductWordValue();
        window = testsupport::OpenShapeWindow<frmFailingBoxesPlate>(1000, 700);
        Type(0, "300");
        Type(1, "200");
        // Builds the shape from the typed 300 and 200 and shows its pattern. Without a built model
        // the saves and exports below would not get as far as the failures they are meant to meet.
        window->btnView_Click(9);
        ASSERT_TRUE(window->ModelReady);
        boxes->Clear();
    }
    void TearDown() override {
        // The window goes before the fixture's members are destroyed, so the recorder and the
        // options still stand while it closes.
        delete window;
        ProductWord.clear();
    }
    // The files lie in the working directory under names shared between the tests, so each test
    // writes its own before it reads one.
    static QString Path(const QString& name) { return QDir::current().filePath(name); }
    // A fresh window whose boxes fail with `f` as it loads `path`.
    bool LoadInto(frmFailingBoxesPlate*& into, const QString& path, Failure f) {
        // The caller's pointer is set before the load starts. When LoadFile throws, the caller
        // therefore still holds the window and can delete it.
        into = testsupport::OpenShapeWindow<frmFailingBoxesPlate>(1000, 700);
        into->failure = f;
        return into->LoadFile(path);
    }

    platform::ScopedMessageBoxRecorder boxes;
    ScopedGlobalOptions options;
};

TEST_F(FileFailure, ASaveFailsOnARunTimeErrorAndKeepsTheOldFile) {
    const QString path = Path("plate.Cvd");
    ASSERT_TRUE(window->SaveFile(path));
    const QByteArray old = testsupport::ReadBytes(path);
    // With 400 in place of 300, a save that got through would write other bytes than `old`, so the
    // comparison below tells a kept file from a rewritten one.
    Type(0, "400");
    window->writing = true;
    window->failure = Failure::RunTime;
    boxes->Clear();
    EXPECT_FALSE(window->SaveFile(path));
    ASSERT_EQ(boxes->Count(), 1);
    // Compares the beginning alone and leaves open what follows the line break.
    EXPECT_TRUE(boxes->Last().text.startsWith(QStringLiteral("The parameter file \"%1\" could not be saved.\n").arg(path)))
        << boxes->Last().text.toStdString();
    EXPECT_EQ(testsupport::ReadBytes(path), old);

    // A folder that is not there: the writer's own failure.
    window->failure = Failure::None;
    boxes->Clear();
    // `writing` is still set, but with Failure::None the boxes give their texts normally, which
    // leaves the missing folder as the cause.
    EXPECT_FALSE(window->SaveFile(Path("missing/plate.Cvd")));
    EXPECT_EQ(boxes->Count(), 1);
}

TEST_F(FileFailure, AProgrammingErrorInASaveIsNoFailedSave) {
    const QString path = Path("plate.Cvd");
    ASSERT_TRUE(window->SaveFile(path));
    const QByteArray old = testsupport::ReadBytes(path);
    window->writing = true;
    window->failure = Failure::Programming;
    boxes->Clear();
    EXPECT_THROW(window->SaveFile(path), std::logic_error);
    EXPECT_EQ(boxes->Count(), 0) << "not told as the file's failure";
    // The boxes still hold what was saved, so this comparison shows that the throw did not leave
    // the file emptied or cut short.
    EXPECT_EQ(testsupport::ReadBytes(path), old);
}

TEST_F(FileFailure, ALoadFailsOnARunTimeErrorOrOutOfMemoryAndTheWindowGoes) {
    const QString path = Path("plate.Cvd");
    ASSERT_TRUE(window->SaveFile(path));
    // Running out of memory counts as a failed load just as a run-time error does, and both must
    // end in the same single message.
    for (Failure f : {Failure::RunTime, Failure::OutOfMemory}) {
        boxes->Clear();
        frmFailingBoxesPlate* loaded = nullptr;
        EXPECT_FALSE(LoadInto(loaded, path, f));
        ASSERT_EQ(boxes->Count(), 1);
        EXPECT_EQ(boxes->Last().text, Messages::MessageText(Messages::ErrorLoadingParameterFile));
        EXPECT_FALSE(loaded->ModelReady);
        EXPECT_FALSE(loaded->isVisible()) << "the half-loaded window is closed";
        delete loaded;
    }
    // A file that is no parameter file: the reader's own refusal.
    testsupport::WriteBytes(Path("junk.Cvd"), "junk\r\n");
    boxes->Clear();
    frmFailingBoxesPlate* loaded = nullptr;
    EXPECT_FALSE(LoadInto(loaded, Path("junk.Cvd"), Failure::None));
    // Junk may bring more than one message; the last must be the general loading error.
    ASSERT_GE(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(Messages::ErrorLoadingParameterFile));
    delete loaded;
}

TEST_F(FileFailure, AProgrammingErrorInALoadIsNoFailedLoad) {
    const QString path = Path("plate.Cvd");
    ASSERT_TRUE(window->SaveFile(path));
    boxes->Clear();
    frmFailingBoxesPlate* loaded = nullptr;
    EXPECT_THROW(LoadInto(loaded, path, Failure::Programming), std::logic_error);
    EXPECT_EQ(boxes->Count(), 0) << "not told as the file's failure";
    delete loaded;
}

TEST_F(FileFailure, AnExportFailsOnARunTimeErrorAndAProgrammingErrorGoesOn) {
    for (Failure f : {Failure::RunTime, Failure::Programming}) {
        // The failure strikes while the options dialog is up, at the export's seventh step.
        const frmDXFOptions::Runner previous = frmDXFOptions::SetRunner([f](frmDXFOptions&) { Fail(f); });
        boxes->Clear();
        const QString path = Path("plate.dxf");
        if (f == Failure::RunTime) {
            window->ExportDXF(path);
            ASSERT_EQ(boxes->Count(), 1);
            EXPECT_EQ(boxes->Last().text, Messages::MessageText(Messages::DxfNotCreated) + QStringLiteral(" 7"));
        } else {
            EXPECT_THROW(window->ExportDXF(path), std::logic_error);
            EXPECT_EQ(boxes->Count(), 0);
        }
        // SetRunner hands back the runner it replaced. Putting that one back keeps the throwing
        // runner out of the next round's `previous` and away from later dialogs.
        frmDXFOptions::SetRunner(previous);
        // Holds in both rounds: neither a failure that is told nor an error that escapes may leave
        // a drawing behind.
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_NE(window->cursor().shape(), Qt::WaitCursor) << "the pointers are back";
    }
}

} // namespace
