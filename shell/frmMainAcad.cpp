// The main window's Send to AutoCAD command.
#include "shell/frmMain.h"

#include "exchange/AcadModule.h"
#include "shapewindow/frmShape.h"
#include "shell/services/GlobalValues.h"

void frmMain::FileSendToAcadImpl(frmShape& window) {
    // Without a running AutoCAD (message 140 has been shown) nothing is written.
    if (!AcadModule::ConnectAcad()) return;
    TransferFileName = GlobalValues::DefaultTransferFileName();
    // The export sees the transfer path and hands the file to the link instead of reporting it.
    window.ExportDXF(TransferFileName);
}
