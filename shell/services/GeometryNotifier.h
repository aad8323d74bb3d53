#pragma once
// The one message of the geometry kernel (from Inters) shown through the message-box service.
#include <functional>
#include <string>

// Shows the kernel's message in a box with the critical icon and OK, under the application title.
void ShowGeometryMessage(const std::string& message);
// Installs ShowGeometryMessage as the kernel's notifier; start-up calls it.
void InstallGeometryNotifier();
