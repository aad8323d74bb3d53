// The program: a Qt application around the start-up procedure.
#include <QApplication>

#include <cstdio>

#include "platform/AppIdentity.h"
#include "platform/MemoryTuning.h"
#include "app/ProgramSetup.h"
#include "shell/MainModule.h"

int main(int argc, char** argv) {
    // Without a display Qt would abort with a message about platform plugins; say it plainly.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "Corvandel needs a graphical display, and none is open here (DISPLAY is not set).\n"
                     "Start it under a virtual display instead:  xvfb-run ./scripts/run\n");
        return 2;
    }
    platform::KeepFreedMemory();
    QApplication app(argc, argv);
    QApplication::setApplicationName(platform::ApplicationTitle());
    QApplication::setOrganizationName(platform::ApplicationTitle());
    ProgramSetup::InstallHooks();
    ProgramSetup::RegisterShapeWindows();
    return MainModule::Main();
}
