/*
 * Turns the geometry kernel's plain string into a message box, and hands the kernel that function
 * as its notifier.
 */
#include "shell/services/GeometryNotifier.h"

#include <QString>

#include "geometry/MathModule.h"
#include "platform/MessageBoxService.h"

void ShowGeometryMessage(const std::string& message) {
    platform::MessageBoxes().Show(QString::fromStdString(message), QString(), platform::MsgIcon::Critical,
                                  platform::MsgButtons::OK);
}

void InstallGeometryNotifier() { MathModule::SetNotifier(&ShowGeometryMessage); }
