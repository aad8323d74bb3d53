// cvd2dxf IN.Cvd OUT.dxf: opens a parameter file as the main window's File Open does, then
// exports the drawing as Export DXF does, with the DXF Options dialog taken as it comes up
// (the global options at their defaults). Offscreen: no window or dialog is shown. Every
// message box the user would have seen is printed on standard error, and so is what the DXF
// Options dialog says is exported (the patterns or the wire-frame model). Exit 0 when the file was
// written; 1 (and no file) when the open or the export failed; 2 on a wrong command line.
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

#include "app/ProgramSetup.h"
#include "platform/AppIdentity.h"
#include "platform/FileDialogService.h"
#include "platform/MemoryTuning.h"
#include "platform/MessageBoxService.h"
#include "platform/SettingsStore.h"
#include "shapewindow/frmDXFOptions.h"
#include "shapewindow/frmShape.h"
#include "shell/ShapeWindowRegistry.h"
#include "shell/frmMain.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"

namespace {

// Records the boxes, and says each on standard error as it comes.
class PrintingBoxes : public platform::RecordingMessageBoxService {
protected:
    platform::MsgAnswer DoShow(const platform::MessageBoxRequest& request) override {
        std::fprintf(stderr, "%s: %s\n", qPrintable(request.title), qPrintable(request.text));
        return RecordingMessageBoxService::DoShow(request);
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: cvd2dxf IN.Cvd OUT.dxf\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::KeepFreedMemory();
    QApplication app(argc, argv);
    QApplication::setApplicationName(platform::ApplicationTitle());
    QApplication::setOrganizationName(platform::ApplicationTitle());
    // The paths as given, before the file dialogs move the current directory.
    const QString in = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString out = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();

    ProductWord = GlobalValues::ProductWordValue();
    AcadVersion = GlobalValues::AcadVersionValue;
    platform::MemorySettingsStore store; // the user's window placement stays untouched
    platform::SetSettingsStore(&store);
    PrintingBoxes boxes;
    platform::SetMessageBoxService(&boxes);
    platform::RecordingFileDialogService dialogs;
    dialogs.Answer(in);
    dialogs.Answer(out);
    platform::SetFileDialogService(&dialogs);
    frmDXFOptions::SetRunner([](frmDXFOptions& d) {
        std::fprintf(stderr, "%s\n", qPrintable(d.lblExportType->text()));
        d.btnOK->click();
    });
    ProgramSetup::InstallHooks();
    ProgramSetup::RegisterShapeWindows();

    int result = 1;
    {
        frmMain main;
        main.SplashShown = true;
        main.resize(1200, 800);
        main.show();
        QApplication::processEvents();

        main.mnuFileOpen_Click();
        frmShape* window = main.ActiveShapeWindow();
        if (!window || !window->ModelReady) {
            if (boxes.Count() == 0) std::fprintf(stderr, "%s: nothing was opened\n", argv[1]);
        } else {
            const int before = boxes.Count();
            main.RunShapeCommand(ShapeCommand::ExportDXF);
            const bool written = boxes.Count() == before + 1 &&
                                 boxes.Last().text == Messages::MessageText(105) + out;
            result = written ? 0 : 1;
        }
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    }
    platform::SetFileDialogService(nullptr);
    platform::SetMessageBoxService(nullptr);
    platform::SetSettingsStore(nullptr);
    ShapeWindowRegistry::Clear();
    return result;
}
