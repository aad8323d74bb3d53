#include "exchange/AcadModule.h"

#include "exchange/CAutoCAD.h"
#include "platform/MessageBoxService.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"

namespace AcadModule {

std::shared_ptr<CAutoCAD> AcadLink;

QString AcadNotFoundText() {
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

CRuleSurfPtr ImportAcadMesh() {
    if (!ConnectAcad()) return nullptr;
    auto plain = [](int16_t message) {
        platform::MessageBoxes().Show(Messages::MessageText(message), {}, platform::MsgIcon::None,
                                      platform::MsgButtons::OK);
    };
    if (!AcadLink->GetAcadMeshObject()) {
        plain(Messages::NoSuitableMesh);
        return nullptr;
    }
    plain(Messages::SuitableMeshLocated);
    auto surface = std::make_shared<CRuleSurf>();
    surface->List1 = AcadLink->MeshList1;
    surface->List2 = AcadLink->MeshList2;
    return surface;
}

void TransferToAcad() {
    if (AcadLink) AcadLink->TransferTempFile();
}

} // namespace AcadModule
