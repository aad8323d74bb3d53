#pragma once
// The printer choice of the run: printer, paper and orientation, kept from one print to the
// next. Made by the first Print of a run from the current printer's defaults.
#include <QString>

#include <cstdint>
#include <memory>

class CPrintDialog {
public:
    // Reads the current printer's defaults; message 113 when they cannot be read (the members
    // then stay empty).
    CPrintDialog();

    bool EverythingOK = false;       // true after Print, false after Cancel
    int16_t CurrentPaperSize = 0;    // paper code
    int16_t CurrentOrientation = 0;  // 1 portrait, 2 landscape, 0 until read
    QString CurrentPrinterName;      // "" when no printer could be read

    // CurrentPaperSize from the current printer's default; message 113 when it cannot be read.
    void SetDefaultPapersize();

private:
    bool ReadPrinterDefaults(const QString& name);
    QString DriverDeviceName;
    int16_t DriverOrientation = 0;
    int16_t DriverPaperSize = 0;
};

// The one printer choice of the run; none until the first Print.
extern std::unique_ptr<CPrintDialog> PrinterChoice;
