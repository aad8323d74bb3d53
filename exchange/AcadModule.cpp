#include "exchange/AcadModule.h"

#include "exchange/CAutoCAD.h"
#include "platform/MessageBoxService.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"

namespace AcadModule {

std::shared_ptr<CAutoCAD> AcadLink;

QString AcadNotFoundText() {
    if (AcadVersion == 15) return Messages::MessageText(140);
    return QStringLiteral("Could not locate an active AutoCAD") + QString::number(AcadVersion) +
           QStringLiteral(" drawing.");
}

bool ConnectAcad() {
    AcadLink = std::make_shared<CAutoCAD>();
    if (AcadLink->ConnectToAcad()) return true;
    platform::MessageBoxes().Show(AcadNotFoundText(), {}, platform::MsgIcon::None, platform::MsgButtons::OK);
    return false;
}

void TransferToAcad() {
    if (AcadLink) AcadLink->TransferTempFile();
}

} // namespace AcadModule
