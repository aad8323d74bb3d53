/*
 * Holds one shared AutoCAD link and reports its outcomes to the user in plain message boxes.
 * Connecting replaces the link before the attempt, so a failed attempt leaves an unattached link
 * behind. The mesh import connects by itself, while the transfer uses whatever link the last
 * connection left and does nothing without one.
 */
#include "exchange/AcadModule.h"

#include "exchange/CAutoCAD.h"
#include "platform/MessageBoxService.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"

namespace AcadModule {

std::shared_ptr<CAutoCAD> AcadLink;

QString AcadNotFoundText() {
    // Version 15 has a stored message; version 14, for example, gives "Could not locate an active
    // AutoCAD14 drawing."
    if (AcadVersion == 15) return Messages::MessageText(Messages::AcadNotFound);
    return QStringLiteral("Could not locate an active AutoCAD") + QString::number(AcadVersion) +
           QStringLiteral(" drawing.");
}

bool ConnectAcad() {
    AcadLink = std::make_shared<CAutoCAD>();
    if (AcadLink->ConnectToAcad()) return true;
    platform::MessageBoxes().Show(AcadNotFoundText(), {}, platform::MsgIcon::None, platform::MsgButtons::OK);
    return false;
}

CRuleSurfPtr ImportAcadMesh(const std::function<std::optional<QString>(const CRuleSurf&)>& check) {
    if (!ConnectAcad()) return nullptr;
    auto plain = [](const QString& text) {
        platform::MessageBoxes().Show(text, {}, platform::MsgIcon::None, platform::MsgButtons::OK);
    };
    if (!AcadLink->GetAcadMeshObject()) {
        plain(Messages::MessageText(Messages::NoSuitableMesh));
        return nullptr;
    }
    auto surface = std::make_shared<CRuleSurf>();
    surface->List1 = AcadLink->MeshList1;
    surface->List2 = AcadLink->MeshList2;
    if (check) {
        // A returned text means refusal and is shown before the general message; an empty `check`
        // accepts the mesh.
        if (const std::optional<QString> why = check(*surface)) {
            plain(*why);
            plain(Messages::MessageText(Messages::NoSuitableMesh));
            return nullptr;
        }
    }
    plain(Messages::MessageText(Messages::SuitableMeshLocated));
    return surface;
}

void TransferToAcad() {
    if (AcadLink) AcadLink->TransferTempFile();
}

} // namespace AcadModule
