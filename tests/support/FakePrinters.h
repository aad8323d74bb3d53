#pragma once
// A printer system for the tests: named printers with their defaults and papers, each of which
// prints into a PDF file "<name>.pdf" in the current directory, and "Print to PDF file" into
// the file the test names. Installed for the lifetime of the object.
#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QTimer>

#include <functional>

#include <map>
#include <optional>

#include "exchange/CPrintDialog.h"
#include "exchange/Printers.h"
#include "exchange/frmPrinters.h"

namespace testprinting {

struct FakePrinter {
    QString name;
    std::optional<Printing::PrinterDefaults> defaults; // none: the settings cannot be read
    std::vector<Printing::PaperInfo> papers;
};

inline Printing::PaperInfo Paper(QPageSize::PageSizeId id) { return Printing::PaperOf(id); }

class FakePrinterSystem : public Printing::PrinterSystem {
public:
    std::vector<FakePrinter> printers;
    QString defaultPrinter;
    QString outputFile;      // what the file question answers; "" cancels it
    int fileQuestions = 0;

    // A printer with A4 and Letter (and A3 when `withA3`), portrait, A4 by default.
    FakePrinter& Add(const QString& name, bool withA3 = true) {
        FakePrinter p{name, Printing::PrinterDefaults{name, Printing::kPortrait, Paper(QPageSize::A4).code}, {}};
        p.papers = {Paper(QPageSize::A4), Paper(QPageSize::Letter)};
        if (withA3) p.papers.push_back(Paper(QPageSize::A3));
        printers.push_back(p);
        return printers.back();
    }
    void AddPdf() {
        printers.push_back(FakePrinter{Printing::PdfPrinterName(),
                                       Printing::PrinterDefaults{Printing::PdfPrinterName(), Printing::kPortrait,
                                                                 Paper(QPageSize::A4).code},
                                       Printing::PdfPapers()});
    }
    static QString FileOf(const QString& printer) { return QDir::current().filePath(printer + QStringLiteral(".pdf")); }

    QStringList InstalledPrinters() override {
        QStringList names;
        for (const auto& p : printers) names << p.name;
        return names;
    }
    QString DefaultPrinter() override { return defaultPrinter; }
    std::optional<Printing::PrinterDefaults> ReadPrinterDefaults(const QString& name) override {
        for (const auto& p : printers)
            if (p.name == name) return p.defaults;
        return std::nullopt;
    }
    std::vector<Printing::PaperInfo> Papers(const QString& name) override {
        for (const auto& p : printers)
            if (p.name == name) return p.papers;
        return {};
    }
    void Select(QPrinter& printer, const QString& name) override {
        selected << name;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(600);
        printer.setOutputFileName(name == Printing::PdfPrinterName() ? QString() : FileOf(name));
    }
    QString AskOutputFile(QWidget*) override {
        ++fileQuestions;
        return outputFile;
    }
    QStringList selected; // every Select, in order
};

// Installs the fake and starts the run without a printer choice; both go at the end.
class ScopedFakePrinters {
public:
    ScopedFakePrinters() : previous_(Printing::SetPrinterSystem(&fake_)) { PrinterChoice.reset(); }
    ~ScopedFakePrinters() {
        PrinterChoice.reset();
        Printing::SetPrinterSystem(previous_);
    }
    ScopedFakePrinters(const ScopedFakePrinters&) = delete;
    ScopedFakePrinters& operator=(const ScopedFakePrinters&) = delete;
    FakePrinterSystem* operator->() { return &fake_; }
    FakePrinterSystem& operator*() { return fake_; }

private:
    FakePrinterSystem fake_;
    Printing::PrinterSystem* previous_;
};

// Runs `step` on the Print dialog once it is up.
inline void WhenPrintDialog(std::function<void(frmPrinters&)> step) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        auto* dialog = qobject_cast<frmPrinters*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        step(*dialog);
    });
    timer->start();
}

} // namespace testprinting
