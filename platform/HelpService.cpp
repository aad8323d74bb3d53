#include "platform/HelpService.h"

#include "platform/MessageBoxService.h"

namespace platform {

namespace {
void Tell() { MessageBoxes().Show(QStringLiteral("Help file not available")); }

HelpService*& Installed() {
    static HelpService* service = nullptr;
    return service;
}
} // namespace

void UnavailableHelpService::ShowContents(QWidget*) { Tell(); }
void UnavailableHelpService::ShowSearch(QWidget*) { Tell(); }
void UnavailableHelpService::ShowTopic(int, QWidget*) { Tell(); }

HelpService& Help() {
    static UnavailableHelpService shipped;
    HelpService* s = Installed();
    return s ? *s : shipped;
}

HelpService* SetHelpService(HelpService* service) {
    HelpService* previous = Installed();
    Installed() = service;
    return previous;
}

} // namespace platform
