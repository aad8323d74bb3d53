/*
 * Start-up wiring, run by main before the main window's procedure starts. Each shape family hands
 * over a list of kinds, and every kind that passes the checks is entered twice under one category
 * key: in the window registry and in the catalogue. Those two shared tables are also what the
 * checks read, so each kind is tested against all kinds entered before it. The hooks are separate
 * from this and touch neither table.
 */
#include "app/ProgramSetup.h"

#include <QFile>

#include <string>

#include "shapewindow/ShapeKindDesign.h"
#include "shapes/bends/RegisterBends.h"
#include "shapes/breeches/RegisterBreeches.h"
#include "shapes/branches/RegisterBranches.h"
#include "shapes/cones_cylinders/RegisterConesCylinders.h"
#include "shapes/elbows/RegisterElbows.h"
#include "shapes/rect_round/RegisterRectRound.h"
#include "shapes/misc/RegisterMisc.h"
#include "shapes/transitions/RegisterTransitions.h"
#include "shell/ShapeWindowRegistry.h"
#include "shell/dialogs/ShapeCatalogue.h"
#include "shell/dialogs/frmPatternSettings.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/GeometryNotifier.h"
#include "shell/services/MainWindowLink.h"

namespace ProgramSetup {

// Kinds are entered one at a time, so two kinds of the same list that clash are caught too, and
// the later one is blamed. Kinds entered before a throw stay registered.
void RegisterFamily(const ShapeKindList& kinds) {
    for (const ShapeKind& kind : kinds) {
        const CataloguePlace& place = kind.catalogue;
        auto fault = [&kind](const std::string& what) {
            return ShapeDesignError("The design of \"" + kind.category.toStdString() + "\" (" +
                                    kind.windowClass.toStdString() + "): " + what);
        };
        // Everything is checked before anything is registered, so a refused kind leaves no trace.
        if (ShapeWindowRegistry::Find(kind.category))
            throw fault("its category key is registered already, by " +
                        ShapeWindowRegistry::WindowClass(kind.category).toStdString());
        // Zero is a valid picture or position; only negative values count as unset, so -1 is
        // refused and 0 goes on to the lookups below.
        if (place.picture < 0 || place.position < 0) throw fault("its catalogue row has no picture or no position");
        if (const CatalogueRow* row = ShapeCatalogue::RowOfPicture(place.picture))
            throw fault("catalogue picture " + std::to_string(place.picture) + " is taken by \"" +
                        row->key.toStdString() + "\"");
        if (const CatalogueRow* row = ShapeCatalogue::RowAtPosition(place.position))
            throw fault("catalogue position " + std::to_string(place.position) + " is taken by \"" +
                        row->key.toStdString() + "\"");
        const QString drawing = ShapeCatalogue::DrawingPath(place.picture);
        if (!QFile::exists(drawing)) throw fault("its catalogue picture " + drawing.toStdString() + " is missing");
        ShapeWindowRegistry::Register(kind.category, kind.create, kind.windowClass);
        ShapeCatalogue::Add({kind.category, place});
    }
}

// The order decides which family is blamed for a clash: the later one. A throw also skips the
// families after it.
void RegisterShapeWindows() {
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
    // The lambda captures nothing, so it can safely outlive this call.
    CPatternSettings::hooks().showStatus = [](const QString& text) { MainWindowCalls::SetStatusText(text); };
}

} // namespace ProgramSetup
