// The main window's export commands: Export DXF and Send to AutoCAD.
#include "shell/frmMain.h"

#include "platform/FileDialogService.h"
#include "platform/FileLockProbe.h"
#include "platform/MessageBoxService.h"
#include "shapewindow/frmShape.h"
#include "shell/services/Messages.h"

namespace {
const char* DXFFilter = "Drawing eXchange File (*.DXF)|*.DXF";
} // namespace

void frmMain::FileExportDXF(frmShape& window) {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogRequest::Kind::Save;
    request.title = QStringLiteral("Export DXF");
    request.filter = QString::fromLatin1(DXFFilter);
    request.promptOverwrite = true;
    request.dialog = platform::FileDialogRequest::Dialog::DXF;
    const std::optional<QString> path = platform::FileDialogs().Ask(request, this);
    // No path, as after a cancelled dialog, ends the command without a message.
    if (!path) return;
    // Agreeing to overwrite in the dialog does not tell whether another process holds the file, so
    // that is probed separately. An open file ends the command with message 108 before ExportDXF
    // is reached.
    if (platform::IsFileAlreadyOpen(*path)) {
        platform::MessageBoxes().Show(Messages::MessageText(Messages::FileAlreadyOpen));
        return;
    }
    window.ExportDXF(*path);
}

void frmMain::FileSendToAcad(frmShape& window) { FileSendToAcadImpl(window); }
