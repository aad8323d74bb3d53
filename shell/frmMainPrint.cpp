// The main window's Print command.
#include "shell/frmMain.h"

#include "exchange/CPrintDialog.h"
#include "shapewindow/frmShape.h"

void frmMain::FilePrint(frmShape& window) {
    // The first Print of a run makes the printer choice; without a readable printer (message
    // 113 has been shown) this first Print ends here.
    if (!PrinterChoice) {
        PrinterChoice = std::make_unique<CPrintDialog>();
        if (PrinterChoice->CurrentPrinterName.isEmpty()) return;
    }
    window.PrintDrawing();
}
