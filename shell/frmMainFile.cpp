// The main window's parameter-file commands: Open, Save, Save As and Close.
#include "shell/frmMain.h"

#include <QMdiSubWindow>

#include "shapewindow/frmShape.h"

void frmMain::mnuFileOpen_Click() {
    // Opening parameter files comes with the parameter file reader.
}

void frmMain::FileSave(frmShape& window) { window.SaveFile(window.Caption()); }

void frmMain::FileSaveAs(frmShape& window) { window.SaveFile(window.Caption()); }

void frmMain::FileClose(frmShape& window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget())) sub->close();
}
