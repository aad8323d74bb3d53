#pragma once
// The printers the program can print on, as the printer choice needs them: the installed
// printers by device name, the system's default, a printer's default orientation and paper,
// its papers, and the one current printer that a print goes to. "Print to PDF file" is always
// among the printers and stands in as the default when the system has none, so a machine
// without printers still prints.
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;
class QWidget;

namespace Printing {

// The printer that writes a PDF file.
QString PdfPrinterName();

// One paper a printer offers: its name, its paper code (the Windows paper number, which our
// parameter and choice code keep) and its size.
struct PaperInfo {
    QString name;
    int16_t code = 0;
    QPageSize size;
};

// What a printer's driver gives as its defaults.
struct PrinterDefaults {
    QString deviceName;
    int16_t orientation = 1; // 1 portrait, 2 landscape
    int16_t paperSize = 0;   // paper code
};

// Orientation codes.
inline constexpr int16_t kPortrait = 1;
inline constexpr int16_t kLandscape = 2;

class PrinterSystem {
public:
    virtual ~PrinterSystem() = default;
    // Device names in the system's order.
    virtual QStringList InstalledPrinters() = 0;
    // The system's default printer; "" when there is none.
    virtual QString DefaultPrinter() = 0;
    // None when the printer's settings cannot be read.
    virtual std::optional<PrinterDefaults> ReadPrinterDefaults(const QString& name) = 0;
    // The printer's papers in its own order; empty when it reports none.
    virtual std::vector<PaperInfo> Papers(const QString& name) = 0;
    // Points the printer at the device `name` (a queue, or a PDF file for the PDF printer).
    virtual void Select(QPrinter& printer, const QString& name) = 0;
    // Whether `name` prints into a file, which the user names before printing.
    virtual bool PrintsToFile(const QString& name) { return name == PdfPrinterName(); }
    // The file a print to file goes to; "" when the user cancels.
    virtual QString AskOutputFile(QWidget* parent) = 0;
};

// The system's printers through Qt's printer classes, and the PDF printer.
class QtPrinterSystem : public PrinterSystem {
public:
    QStringList InstalledPrinters() override;
    QString DefaultPrinter() override;
    std::optional<PrinterDefaults> ReadPrinterDefaults(const QString& name) override;
    std::vector<PaperInfo> Papers(const QString& name) override;
    void Select(QPrinter& printer, const QString& name) override;
    QString AskOutputFile(QWidget* parent) override;
};

// The papers of the PDF printer, and its default paper (Letter where the locale measures in
// US units, A4 elsewhere).
std::vector<PaperInfo> PdfPapers();
int16_t PdfDefaultPaper();
PaperInfo PaperOf(QPageSize::PageSizeId id);
PaperInfo PaperOf(const QPageSize& size);
// The paper code of a size: its Windows paper number where it has one; sizes Windows does not
// number get codes of their own above 512, so that no two standard papers share a code.
int16_t PaperCode(const QPageSize& size);
// The standard size of a paper code; invalid for a code no standard size has.
QPageSize SizeOfCode(int16_t code);

// The installed system; the Qt one until another is installed.
PrinterSystem& Printers();
// Installs a system (not owned; nullptr restores the Qt one) and returns the one before. The
// current printer goes back to the default of the new system.
PrinterSystem* SetPrinterSystem(PrinterSystem* system);

// The one current printer of the run: the system's default printer until another is made
// current. Its QPrinter keeps the orientation and paper the last choice gave it.
class CurrentPrinter {
public:
    // "" when the system has no printer at all.
    static QString DeviceName();
    static QPrinter& Device();
    // Makes `name` the current printer.
    static void Select(const QString& name);
    // Back to the system's default printer with a fresh QPrinter.
    static void Reset();
};

} // namespace Printing
