#include "shell/MainModule.h"

#include <QApplication>

#include <memory>

#include "shell/dialogs/frmSplash.h"
#include "shell/frmMain.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Options.h"

namespace {
std::unique_ptr<frmMain>& MainWindowHolder() {
    static std::unique_ptr<frmMain> holder;
    return holder;
}
} // namespace

namespace MainModule {

void CreateGlobalObjects() {
    CreateGlobalOptions();
    MainWindowHolder() = std::make_unique<frmMain>();
    // Every dialog takes the main window's icon through the application's icon.
    QApplication::setWindowIcon(MainWindowHolder()->windowIcon());
}

frmMain* MainWindowObject() { return MainWindowHolder().get(); }

void ReleaseGlobalObjects() { MainWindowHolder().reset(); }

int Main() {
    CreateGlobalObjects();
    SettingsModule::InitialiseProductSettings();
    AcadVersion = GlobalValues::AcadVersionValue;
    frmMain* mainWindow = MainWindowObject();
    mainWindow->show();
    // Ask for the focus too: with no window manager (a bare X server) nothing else would give it,
    // and the splash waits for the first activation.
    mainWindow->activateWindow();
    // The run ends when the main window has closed (every child agreed): it is the last window.
    const int code = QApplication::exec();
    ReleaseGlobalObjects();
    return code;
}

} // namespace MainModule

namespace SettingsModule {

void InitialiseProductSettings() {
    ProductWord = GlobalValues::ProductWordValue();
    frmMain* mainWindow = MainModule::MainWindowObject();
    if (!mainWindow) return;
    frmSplash& splash = mainWindow->Splash();
    splash.SetLogo(mainWindow->imlLogos(2));
}

} // namespace SettingsModule
