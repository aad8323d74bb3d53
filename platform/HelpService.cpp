/*
 * Contents, search and topic requests all end in the same notice, whatever context number or owner
 * is passed, unless another service has been installed in the slot that Help() reads.
 */
#include "platform/HelpService.h"

#include "platform/InstalledService.h"
#include "platform/MessageBoxService.h"

namespace platform {

namespace {
void Tell() { MessageBoxes().Show(QStringLiteral("Help file not available")); }

InstalledService<HelpService, UnavailableHelpService> installed;
} // namespace

void UnavailableHelpService::ShowContents(QWidget*) { Tell(); }
void UnavailableHelpService::ShowSearch(QWidget*) { Tell(); }
void UnavailableHelpService::ShowTopic(int, QWidget*) { Tell(); }

HelpService& Help() { return installed.Current(); }

HelpService* SetHelpService(HelpService* service) { return installed.Install(service); }

} // namespace platform
