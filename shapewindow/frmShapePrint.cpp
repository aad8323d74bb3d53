// Printing a shape window.
#include "shapewindow/frmShape.h"

#include <QCloseEvent>

#include "exchange/CCvdFile.h"
#include "platform/MessageBoxService.h"
#include "shell/services/ErrorModule.h"
#include "shell/services/Messages.h"

void frmShape::PrintDrawing() {
    CommandScope command(*this);
    if (!ModelReady) {
        ErrorModule::ShowUserError(Messages::MessageText(114));
        return;
    }
    ErrorModule::ShowUserError(Messages::MessageText(76));
}

