/*
 * Asks for a file name and remembers the answer per dialog. Ask is the fixed frame around the
 * virtual DoAsk: it hands over the last name as the proposal, and only a real answer updates that
 * name and the process's current directory. The Qt and the recording service differ only in DoAsk,
 * so both have these side effects.
 */
#include "platform/FileDialogService.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/InstalledService.h"

namespace platform {

std::optional<QString> FileDialogService::Ask(const FileDialogRequest& request, QWidget* owner) {
    // A reference into the array, also passed on as the proposal, so it may be overwritten only
    // after DoAsk has returned.
    QString& last = lastFileName_[size_t(request.dialog)];
    std::optional<QString> path = DoAsk(request, last, owner);
    // An empty path counts as a cancel, and the last name and current directory stay as they were.
    if (!path || path->isEmpty()) return std::nullopt;
    last = *path;
    QDir::setCurrent(QFileInfo(*path).absolutePath());
    return path;
}

QString QtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList out;
    // Steps by pairs, and a last part without a partner is dropped: "Data (*.a)|*.a|All|*" becomes
    // "Data (*.a);;All (*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        // Qt reads the patterns from the parentheses of the description.
        out.append(description.contains(u'(') ? description : description + QStringLiteral(" (") + parts[i + 1] + u')');
    }
    return out.join(QStringLiteral(";;"));
}

std::optional<QString> QtFileDialogService::DoAsk(const FileDialogRequest& request, const QString& proposed,
                                                  QWidget* owner) {
    QFileDialog dialog(owner ? owner : QApplication::activeWindow(), request.title);
    // Qt's own dialog, so that the filters match extensions in any letter case.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setNameFilter(QtFileFilter(request.filter));
    if (request.kind == FileDialogRequest::Kind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The option is a negative one, hence the inversion.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.promptOverwrite);
    }
    if (!proposed.isEmpty()) dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

std::optional<QString> RecordingFileDialogService::DoAsk(const FileDialogRequest& request, const QString& proposed,
                                                         QWidget*) {
    // Recorded before the script is consulted, so a cancelled request is counted too.
    asked_.push_back(request);
    proposed_.push_back(proposed);
    if (script_.empty()) return std::nullopt;
    // Copied out before the pop: GCC's may-be-uninitialized check misreads a moved optional.
    const bool answered = script_.front().has_value();
    QString answer = answered ? *script_.front() : QString();
    script_.pop_front();
    if (!answered) return std::nullopt;
    return answer;
}

namespace {
InstalledService<FileDialogService, QtFileDialogService> installed;
} // namespace

FileDialogService& FileDialogs() { return installed.Current(); }

FileDialogService* SetFileDialogService(FileDialogService* service) { return installed.Install(service); }

} // namespace platform
