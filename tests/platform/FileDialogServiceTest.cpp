// The common file dialog: its filters, the name it proposes again and the current directory.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/FileDialogService.h"

namespace {

// A request's filter alternates description and pattern between bars, and Qt's form joins its
// entries with ";;". A description that already names its pattern in brackets is kept as it is,
// while "Drawings" gains "(*.DXF)".
TEST(FileDialogService, FiltersAreWrittenForQtAndMatchAnyLetterCase) {
    EXPECT_EQ(platform::QtFileFilter("All Files (*.Cvd)|*.Cvd"), "All Files (*.Cvd)");
    EXPECT_EQ(platform::QtFileFilter("Drawings|*.DXF|Texts (*.txt)|*.txt"), "Drawings (*.DXF);;Texts (*.txt)");

    // The real dialog: Qt's own, with a filter that ignores letter case and no extension added.
    QDir().mkdir("sub");
    platform::QtFileDialogService service;
    QString seenFilter;
    bool caseSensitive = true;
    QString suffix = "unset";
    // Ask blocks in the dialog's own event loop, so this has to be queued before the call and runs
    // once that loop turns.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seenFilter = dialog->nameFilters().join(";;");
        caseSensitive = dialog->filter().testFlag(QDir::CaseSensitive);
        suffix = dialog->defaultSuffix();
        // The name carries no extension, so an added suffix would break the endsWith check below.
        dialog->selectFile(QDir::current().filePath("sub/pipe"));
        // QFileDialog declares accept protected. Calling through QDialog, where it is public,
        // still reaches the override.
        static_cast<QDialog*>(dialog)->accept();
    });
    platform::FileDialogRequest request{platform::FileDialogRequest::Kind::Save, "SaveAs", "Tolmerin Files (*.Cvd)|*.Cvd",
                                        true};
    const QString start = QDir::currentPath();
    const auto path = service.Ask(request);
    EXPECT_EQ(seenFilter, "Tolmerin Files (*.Cvd)");
    EXPECT_FALSE(caseSensitive);
    EXPECT_EQ(suffix, "");
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->endsWith("sub/pipe"));
    EXPECT_EQ(QDir::currentPath(), QDir(start).filePath("sub")) << "the chosen file's folder";
    EXPECT_EQ(service.LastFileName(), *path);
}

TEST(FileDialogService, CancelChangesNothingAndTheLastNameIsProposedAgain) {
    platform::RecordingFileDialogService dialogs;
    const QString start = QDir::currentPath();
    EXPECT_FALSE(dialogs.Ask({}));
    EXPECT_EQ(QDir::currentPath(), start);
    QDir().mkdir("d");
    // Answers queue up and each Ask takes the next one, an empty answer being a cancel.
    dialogs.Answer(QDir::current().filePath("d/a.Cvd"));
    dialogs.Answer(std::nullopt);
    ASSERT_TRUE(dialogs.Ask({}));
    EXPECT_FALSE(dialogs.Ask({}));
    ASSERT_EQ(dialogs.Proposed().size(), 3u);
    // The third Ask was cancelled, yet it was still offered the name chosen in the second.
    EXPECT_EQ(dialogs.Proposed()[2], QDir(start).filePath("d/a.Cvd"));
    EXPECT_EQ(QDir::currentPath(), QDir(start).filePath("d"));
}

} // namespace
