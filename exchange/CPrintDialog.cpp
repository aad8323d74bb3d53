/*
 * Takes over the current printer's device name, orientation and paper as the print settings. A
 * read first lands in the Driver members, and the Current members are copied from them only when
 * it succeeded, so a failed read shows a message and leaves them as they were.
 */
#include "exchange/CPrintDialog.h"

#include "exchange/Printers.h"
#include "platform/MessageBoxService.h"
#include "shell/services/Messages.h"

std::unique_ptr<CPrintDialog> PrinterChoice;

namespace {
void ShowNoSettings() { platform::MessageBoxes().Show(Messages::MessageText(Messages::NoPrinterSettings)); }
} // namespace

CPrintDialog::CPrintDialog() {
    const QString name = Printing::CurrentPrinter::DeviceName();
    if (!name.isEmpty() && ReadPrinterDefaults(name)) {
        CurrentOrientation = DriverOrientation;
        CurrentPrinterName = DriverDeviceName;
        CurrentPaperSize = DriverPaperSize;
        return;
    }
    ShowNoSettings();
}

bool CPrintDialog::ReadPrinterDefaults(const QString& name) {
    const std::optional<Printing::PrinterDefaults> d = Printing::Printers().ReadPrinterDefaults(name);
    if (!d) return false;
    DriverDeviceName = d->deviceName.trimmed();
    DriverOrientation = d->orientation;
    DriverPaperSize = d->paperSize;
    return true;
}

void CPrintDialog::SetDefaultPapersize() {
    const QString name = Printing::CurrentPrinter::DeviceName();
    if (!name.isEmpty() && ReadPrinterDefaults(name)) {
        // Only the paper is taken over; name and orientation stay, although the read refreshed all
        // three Driver members.
        CurrentPaperSize = DriverPaperSize;
        return;
    }
    ShowNoSettings();
}
