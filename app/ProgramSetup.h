#pragma once
// What start-up joins together: the shape families' windows by category key, and the hooks
// through which the lower layers reach the dialogs and the main window.
namespace ProgramSetup {
void RegisterShapeWindows();
void InstallHooks();
} // namespace ProgramSetup
