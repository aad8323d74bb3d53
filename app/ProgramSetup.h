#pragma once
// What start-up joins together: the shape families' windows by category key with their rows of
// the catalogue, and the hooks through which the lower layers reach the dialogs and the main
// window.
#include "shapewindow/ShapeKind.h"

namespace ProgramSetup {
void RegisterShapeWindows();
// Registers a family's kinds by their category keys and joins their rows to the catalogue. A
// key registered already, a catalogue picture or position taken already, or a missing
// catalogue picture is a mistake in the kind: ShapeDesignError naming the window, and that
// kind and the family's later kinds are not registered.
void RegisterFamily(const ShapeKindList& kinds);
void InstallHooks();
} // namespace ProgramSetup
