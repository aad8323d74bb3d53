#include "app/ProgramSetup.h"

#include "platform/MessageBoxService.h"
#include "shapes/bends/RegisterBends.h"
#include "shapes/breeches/RegisterBreeches.h"
#include "shapes/branches/RegisterBranches.h"
#include "shapes/cones_cylinders/RegisterConesCylinders.h"
#include "shapes/elbows/RegisterElbows.h"
#include "shapes/rect_round/RegisterRectRound.h"
#include "shapes/misc/RegisterMisc.h"
#include "shapes/transitions/RegisterTransitions.h"
#include "shell/ShapeWindowRegistry.h"
#include "shell/dialogs/frmCategoryMenu.h"
#include "shell/dialogs/frmPatternSettings.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/GeometryNotifier.h"
#include "shell/services/MainWindowLink.h"

namespace ProgramSetup {

void RegisterFamily(const ShapeKindList& kinds) {
    const QStringList catalogue = frmCategoryMenu::CategoryKeys();
    for (const ShapeKind& kind : kinds) {
        // A key the catalogue lacks could never be opened, nor its files read back.
        if (!catalogue.contains(kind.category))
            throw std::logic_error("The shape kind \"" + kind.category.toStdString() + "\" is not in the catalogue");
        ShapeWindowRegistry::Register(kind.category, kind.create);
    }
}

void RegisterShapeWindows() {
    // Every key of the catalogue opens something: the kinds whose family is not in this
    // version yet say so plainly.
    for (const QString& key : frmCategoryMenu::CategoryKeys()) {
        ShapeWindowRegistry::Register(key, [key]() -> QWidget* {
            platform::MessageBoxes().Show(QStringLiteral("The shape kind \"%1\" is not available in this version.").arg(key));
            return nullptr;
        });
    }
    RegisterFamily(ConesCylindersKinds());
    RegisterFamily(ElbowsKinds());
    RegisterFamily(BendsKinds());
    RegisterFamily(BreechesKinds());
    RegisterFamily(MiscKinds());
    RegisterFamily(BranchesKinds());
    RegisterFamily(TransitionsKinds());
    RegisterFamily(RectRoundKinds());
}

void InstallHooks() {
    InstallGeometryNotifier();
    frmPatternSettings::InstallHooks();
    CPatternSettings::hooks().showStatus = [](const QString& text) { MainWindowCalls::SetStatusText(text); };
}

} // namespace ProgramSetup
