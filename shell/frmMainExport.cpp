// The main window's export commands: Export DXF and Send to AutoCAD.
#include "shell/frmMain.h"

#include "shapewindow/frmShape.h"

void frmMain::FileExportDXF(frmShape& window) { window.ExportDXF(QString()); }

void frmMain::FileSendToAcad(frmShape& window) { window.ExportDXF(QString()); }
