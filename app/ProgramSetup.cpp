#include "app/ProgramSetup.h"

#include "platform/MessageBoxService.h"
#include "shapes/cones_cylinders/frmOffsetCone.h"
#include "shapes/cones_cylinders/frmOffsetCylinder.h"
#include "shapes/cones_cylinders/frmOvalRightCylinder.h"
#include "shapes/cones_cylinders/frmRightCone1.h"
#include "shapes/cones_cylinders/frmRightCone2.h"
#include "shapes/cones_cylinders/frmRightCylinder.h"
#include "shapes/cones_cylinders/frmRoundToRound.h"
#include "shell/ShapeWindowRegistry.h"
#include "shell/dialogs/frmCategoryMenu.h"
#include "shell/dialogs/frmPatternSettings.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/GeometryNotifier.h"
#include "shell/services/MainWindowLink.h"

namespace ProgramSetup {

void RegisterShapeWindows() {
    // Every key of the catalogue opens something: the kinds whose family is not in this
    // version yet say so plainly.
    for (const QString& key : frmCategoryMenu::CategoryKeys()) {
        ShapeWindowRegistry::Register(key, [key]() -> QWidget* {
            platform::MessageBoxes().Show(QStringLiteral("The shape kind \"%1\" is not available in this version.").arg(key));
            return nullptr;
        });
    }
    // The cone and cylinder family.
    ShapeWindowRegistry::Register("Right Cone", [] { return CreateShapeWindow<frmRightCone1>(); });
    ShapeWindowRegistry::Register("Truncated Right Cone", [] { return CreateShapeWindow<frmRightCone2>(); });
    ShapeWindowRegistry::Register("Right Cylinder", [] { return CreateShapeWindow<frmRightCylinder>(); });
    ShapeWindowRegistry::Register("Offset Cone", [] { return CreateShapeWindow<frmOffsetCone>(); });
    ShapeWindowRegistry::Register("Offset Cylinder", [] { return CreateShapeWindow<frmOffsetCylinder>(); });
    ShapeWindowRegistry::Register("Round to Round", [] { return CreateShapeWindow<frmRoundToRound>(); });
    ShapeWindowRegistry::Register("Oval Right Cylinder", [] { return CreateShapeWindow<frmOvalRightCylinder>(); });
}

void InstallHooks() {
    InstallGeometryNotifier();
    frmPatternSettings::InstallHooks();
    CPatternSettings::hooks().showStatus = [](const QString& text) { MainWindowCalls::SetStatusText(text); };
}

} // namespace ProgramSetup
