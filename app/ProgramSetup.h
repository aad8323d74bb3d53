#pragma once
// What start-up joins together: the shape families' windows by category key, and the hooks
// through which the lower layers reach the dialogs and the main window.
#include "shapewindow/ShapeKind.h"

namespace ProgramSetup {
void RegisterShapeWindows();
// Registers a family's kinds by their category keys; a key the catalogue does not have is a
// mistake (std::logic_error) and registers nothing more.
void RegisterFamily(const ShapeKindList& kinds);
void InstallHooks();
} // namespace ProgramSetup
