// The main window's parameter-file commands: Open, Save, Save As and Close.
#include "shell/frmMain.h"

#include <QMdiSubWindow>
#include <QPointer>

#include "exchange/CCvdFile.h"
#include "platform/FileDialogService.h"
#include "platform/MessageBoxService.h"
#include "shapewindow/ShapeWindowFiles.h"
#include "shapewindow/frmShape.h"
#include "shell/ShapeWindowRegistry.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"

namespace {
std::optional<QString> AskSavePath(QWidget* owner) {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogRequest::Kind::Save;
    request.title = QStringLiteral("SaveAs");
    request.filter = FormSettings::SaveFilter();
    request.promptOverwrite = true;
    return platform::FileDialogs().Ask(request, owner);
}
} // namespace

void frmMain::mnuFileOpen_Click() {
    CCvdFile file;
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogRequest::Kind::Open;
    request.title = QStringLiteral("Open");
    request.filter = QStringLiteral("All Files (*.Cvd)|*.Cvd");
    const std::optional<QString> path = platform::FileDialogs().Ask(request, this);
    if (!path) return;

    file.FileName = *path;
    try {
        file.OpenInFile();
    } catch (const CvdFileError& e) {
        platform::MessageBoxes().Show(e.Description());
        return;
    }
    file.ReadHeader();
    if (file.HeaderFailed()) {
        // The header reader has said what went wrong; the file is no parameter file of ours.
        platform::MessageBoxes().Show(Messages::MessageText(Messages::NotAValidFile));
        return;
    }
    if (file.Product != ProductWord) return;
    CurrentCategory = file.Category;
    file.CloseFile();

    const bool known = static_cast<bool>(ShapeWindowRegistry::Find(CurrentCategory));
    QPointer<frmShape> window = qobject_cast<frmShape*>(OpenShapeWindow(true));
    if (!window) {
        // A key that names no kind opens nothing; the user hears why.
        if (!known) platform::MessageBoxes().Show(Messages::MessageText(Messages::ErrorLoadingParameterFile));
        return;
    }
    if (window->LoadFile(*path) && window) window->SetCaption(*path);
}

void frmMain::FileSave(frmShape& window) {
    if (window.Caption().left(11) != QLatin1String("Development")) {
        window.SaveFile(window.Caption());
        return;
    }
    const std::optional<QString> path = AskSavePath(this);
    if (!path) return;
    // The window takes the path as its caption only once the file is written.
    window.SaveFile(*path);
}

void frmMain::FileSaveAs(frmShape& window) {
    const std::optional<QString> path = AskSavePath(this);
    if (!path) return;
    // A window that has nothing built yet takes the path now, so the next Save after a build
    // writes there; otherwise the caption changes only when the file has been written.
    if (!window.ModelReady) window.SetCaption(*path);
    window.SaveFile(*path);
}

void frmMain::FileClose(frmShape& window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget())) sub->close();
}
