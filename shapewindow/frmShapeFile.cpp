// Saving, loading and closing a shape window.
#include "shapewindow/frmShape.h"

#include <QCloseEvent>

#include "exchange/CCvdFile.h"
#include "platform/MessageBoxService.h"
#include "shell/services/ErrorModule.h"
#include "shell/services/Messages.h"

bool frmShape::QueryUnload() {
    // The save question comes with the parameter files; until then closing asks nothing.
    return true;
}

void frmShape::closeEvent(QCloseEvent* event) {
    if (!QueryUnload()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void frmShape::SaveFile(const QString&) {
    CommandScope command(*this);
    ParameterFile = std::make_shared<CCvdFile>();
    ErrorModule::ShowUserError(Messages::MessageText(76));
}

void frmShape::LoadFile(const QString&) {
    CommandScope command(*this);
    ParameterFile = std::make_shared<CCvdFile>();
    ErrorModule::ShowUserError(Messages::MessageText(76));
}

