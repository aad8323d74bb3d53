/*
 * Answers questions about printers and papers through the installed printer system, and keeps one
 * current printer in a state shared by the whole process. That state is filled on first use: the
 * default printer's name is looked up and a QPrinter is pointed at it. The PDF printer is
 * recognised by its name alone, and each query tests for that name before it turns to Qt's printer
 * list. Papers travel as 16-bit codes, which PaperCode and SizeOfCode translate in both
 * directions.
 */
#include "exchange/Printers.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/InstalledService.h"

namespace Printing {

namespace {
// Lines drawn one device pixel wide stay visible on paper at this resolution.
constexpr int kPdfResolution = 600;

platform::InstalledService<PrinterSystem, QtPrinterSystem> installed;

struct CurrentState {
    bool chosen = false;
    QString name;
    std::unique_ptr<QPrinter> printer;
};

CurrentState& State() {
    static CurrentState state;
    return state;
}

void EnsureCurrent() {
    CurrentState& s = State();
    if (s.chosen) return;
    // Set before the printer system is called, so a call back into CurrentPrinter from there
    // returns here at once instead of recursing.
    s.chosen = true;
    s.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    s.name = Printers().DefaultPrinter();
    // With no default printer the QPrinter still exists but is pointed at nothing, and the name
    // stays empty.
    if (!s.name.isEmpty()) Printers().Select(*s.printer, s.name);
}
} // namespace

QString PdfPrinterName() { return QStringLiteral("Print to PDF file"); }

namespace {
constexpr int kUserPaper = 256; // the Windows code of a size it does not number
constexpr int kOwnCodes = 512;
} // namespace

// Three ranges are kept apart: A4 gives its Windows number 9, a standard size without a number
// gives 512 plus its Qt id, and a custom size gives 256. All custom sizes share 256, so their
// dimensions cannot be recovered from the code.
int16_t PaperCode(const QPageSize& size) {
    const int windows = size.windowsId();
    if (windows > 0 && windows != kUserPaper) return static_cast<int16_t>(windows);
    if (size.id() != QPageSize::Custom) return static_cast<int16_t>(kOwnCodes + size.id());
    return static_cast<int16_t>(kUserPaper);
}

QPageSize SizeOfCode(int16_t code) {
    // The upper bound keeps the cast within Qt's page size ids. Codes from 512 up are tested
    // first, so they are not looked up as Windows numbers.
    if (code >= kOwnCodes && code <= kOwnCodes + QPageSize::LastPageSize)
        return QPageSize(static_cast<QPageSize::PageSizeId>(code - kOwnCodes));
    if (code <= 0 || code == kUserPaper) return {};
    const QPageSize::PageSizeId id = QPageSize::id(code);
    return id == QPageSize::Custom ? QPageSize() : QPageSize(id);
}

PaperInfo PaperOf(const QPageSize& size) { return PaperInfo{size.name(), PaperCode(size), size}; }

PaperInfo PaperOf(QPageSize::PageSizeId id) { return PaperOf(QPageSize(id)); }

std::vector<PaperInfo> PdfPapers() {
    std::vector<PaperInfo> papers;
    for (QPageSize::PageSizeId id : {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::B4, QPageSize::B5,
                                     QPageSize::Letter, QPageSize::Legal, QPageSize::Tabloid, QPageSize::Executive})
        papers.push_back(PaperOf(id));
    return papers;
}

int16_t PdfDefaultPaper() {
    // Only the US system counts here; a locale with UK imperial units gets A4.
    const bool us = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    return PaperOf(us ? QPageSize::Letter : QPageSize::A4).code;
}

QStringList QtPrinterSystem::InstalledPrinters() {
    QStringList names = QPrinterInfo::availablePrinterNames();
    if (!names.contains(PdfPrinterName())) names << PdfPrinterName();
    return names;
}

QString QtPrinterSystem::DefaultPrinter() {
    const QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? PdfPrinterName() : name;
}

std::optional<PrinterDefaults> QtPrinterSystem::ReadPrinterDefaults(const QString& name) {
    if (name == PdfPrinterName()) return PrinterDefaults{name, kPortrait, PdfDefaultPaper()};
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    // A name that matches no installed printer gives a null info, which ends here as no defaults.
    if (info.isNull() || info.printerName().trimmed().isEmpty()) return std::nullopt;
    QPrinter printer(info, QPrinter::HighResolution);
    const bool landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    return PrinterDefaults{info.printerName().trimmed(), landscape ? kLandscape : kPortrait,
                           PaperCode(info.defaultPageSize())};
}

std::vector<PaperInfo> QtPrinterSystem::Papers(const QString& name) {
    if (name == PdfPrinterName()) return PdfPapers();
    std::vector<PaperInfo> papers;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) return papers;
    for (const QPageSize& size : info.supportedPageSizes()) papers.push_back(PaperOf(size));
    return papers;
}

void QtPrinterSystem::Select(QPrinter& printer, const QString& name) {
    if (name == PdfPrinterName()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(kPdfResolution);
        return;
    }
    // A file name left from an earlier print to PDF would otherwise send this printer's output
    // into that file.
    printer.setOutputFileName(QString());
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(name);
}

QString QtPrinterSystem::AskOutputFile(QWidget* parent) {
    const QString path = QFileDialog::getSaveFileName(parent, PdfPrinterName(), QString(),
                                                      QStringLiteral("PDF (*.pdf *.PDF)"));
    // Moves the working directory of the whole process to the chosen folder, so relative paths
    // resolve there from now on; a cancelled dialog leaves it alone.
    if (!path.isEmpty()) QDir::setCurrent(QFileInfo(path).absolutePath());
    return path;
}

PrinterSystem& Printers() { return installed.Current(); }

PrinterSystem* SetPrinterSystem(PrinterSystem* system) {
    PrinterSystem* previous = installed.Install(system);
    // The remembered name and QPrinter belong to the previous system. Nothing is asked of the new
    // one until the current printer is next used.
    CurrentPrinter::Reset();
    return previous;
}

QString CurrentPrinter::DeviceName() {
    EnsureCurrent();
    return State().name;
}

// The reference holds until Reset or SetPrinterSystem, which destroy the QPrinter; Select keeps
// the same object.
QPrinter& CurrentPrinter::Device() {
    EnsureCurrent();
    return *State().printer;
}

void CurrentPrinter::Select(const QString& name) {
    // Makes sure the QPrinter exists before it is dereferenced below; on first use the default
    // printer is therefore selected first and then replaced by this one.
    EnsureCurrent();
    CurrentState& s = State();
    s.name = name;
    Printers().Select(*s.printer, name);
}

void CurrentPrinter::Reset() {
    CurrentState& s = State();
    s.chosen = false;
    s.name.clear();
    s.printer.reset();
}

} // namespace Printing
