// Printing a shape window: the drawing, or its coordinate table, on the printer chosen in the
// Print dialog.
#include "shapewindow/frmShape.h"

#include <QLabel>
#include <QRadioButton>

#include "display/CObjectDisplay.h"
#include "exchange/CPrintDialog.h"
#include "exchange/PrintedPage.h"
#include "exchange/Printers.h"
#include "exchange/frmPrinters.h"
#include "platform/PrinterDevice.h"
#include "shell/services/ErrorModule.h"
#include "shell/services/Messages.h"

void frmShape::PrintDrawing() {
    CommandScope command(*this);
    if (!ModelReady) {
        ErrorModule::ShowUserError(Messages::MessageText(Messages::NothingToPrint));
        return;
    }
    // The main window's Print makes the choice first; a window printed on its own makes it here.
    if (!PrinterChoice) PrinterChoice = std::make_unique<CPrintDialog>();

    frmPrinters dialog(this);
    dialog.Load();
    // The "What to print" frame is seen only when there is a table to print.
    dialog.SetHeightTwips(Display->CoordTableRequested ? 4400 : 3300);
    dialog.exec();
    if (dialog.lblStatus->text() != QLatin1String("OK") || !PrinterChoice->EverythingOK) return;

    platform::PrinterDevice printer(Printing::CurrentPrinter::Device());
    if (dialog.optPrintTable->isChecked() && Display->CoordTableRequested) {
        Display->PrintDevice = &printer;
        Display->PrintCoordinateTable();
    } else {
        // The page goes to the printer only when the whole redraw succeeded; a failed one is
        // dropped and reported once, at the end of the command.
        PrintedPage page(printer);
        Display->PrintDevice = &page;
        Display->PrintRequested = true;
        RefreshDisplay();
        Display->PrintRequested = false;
        if (ModelReady && Display->DrawSucceeded()) {
            if (!page.Send()) failedThisCommand_ = true;
        } else {
            page.Discard();
        }
    }
    Display->PrintDevice = nullptr;
    RefreshDisplay();
}
