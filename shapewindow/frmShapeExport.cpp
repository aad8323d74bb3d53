// DXF export of a shape window.
#include "shapewindow/frmShape.h"

#include "display/CObjectDisplay.h"
#include "shapewindow/DXFExport.h"
#include "shell/services/ErrorModule.h"
#include "shell/services/Messages.h"

void frmShape::ExportDXF(const QString& path) {
    CommandScope command(*this);
    // The surfaces of a failed redraw are never written.
    if (!ModelReady || !Display || !Display->DrawSucceeded()) {
        ErrorModule::ShowUserError(Messages::MessageText(Messages::CannotNow));
        return;
    }
    GlobalProcesses::ExportDXFFile(*this, path, *Display, ViewList.get(), DimensionList, LabelList);
}
