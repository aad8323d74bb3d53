// DXF export of a shape window.
#include "shapewindow/frmShape.h"

#include <QCloseEvent>

#include "exchange/CCvdFile.h"
#include "platform/MessageBoxService.h"
#include "shell/services/ErrorModule.h"
#include "shell/services/Messages.h"

void frmShape::ExportDXF(const QString&) {
    CommandScope command(*this);
    ErrorModule::ShowUserError(Messages::MessageText(76));
}

