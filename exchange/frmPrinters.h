#pragma once
// The "Print" dialog: printer, orientation and paper, and, when the drawing has a coordinate
// table, whether to print the drawing or the table. Presets itself from the printer choice of
// the run and writes the choice back into it and into the current printer.
#include <QDialog>

#include <array>
#include <cstdint>
#include <vector>

#include "exchange/Printers.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmPrinters : public QDialog {
    Q_OBJECT
public:
    explicit frmPrinters(QWidget* parent = nullptr);

    // Form Load: the layout step, then the preset step from PrinterChoice (which must exist).
    void Load();
    // The caller's height, in twips (4400 with a coordinate table to offer, else 3300).
    void SetHeightTwips(int twips);
    int HeightTwips() const { return heightTwips_; }

    QComboBox* cmbPrinters = nullptr;
    QGroupBox* fraOrientation = nullptr;
    QLabel* pboxOrient = nullptr;
    QLabel* pboxOrientInner = nullptr;
    std::array<QRadioButton*, 2> optOrientation{}; // 0 Portrait, 1 Landscape
    QComboBox* cmbPapersize = nullptr;
    QGroupBox* fraWhatToPrint = nullptr;
    QRadioButton* optPrintDrawing = nullptr;
    QRadioButton* optPrintTable = nullptr;
    std::array<QPushButton*, 3> btnPrint{}; // 1 Print, 2 Cancel
    QLabel* lblStatus = nullptr;

    // The paper list of the current printer, in the driver's order.
    std::vector<Printing::PaperInfo> PaperList;
    int PaperCount() const { return int(PaperList.size()); }

    // The handlers, open to the tests.
    void cmbPrinters_Click();
    void optOrientation_Click();
    void btnPrint_Click(int index);
    void ShowOrientation(int16_t orientation);
    void ListPaperSizes(int16_t code);

protected:
    void reject() override; // Cancel, Esc and the window frame's close

private:
    void LayoutPrintForm();
    void FillPrintForm();
    void ListPrinters();
    void ApplyPrintChoice();
    // Makes the installed printer matching `text` (letter case and surrounding blanks aside)
    // current; the last match wins.
    void MakePrinterCurrent(const QString& text);
    int Twips(double twips) const;

    int heightTwips_ = 4500;
    bool filling_ = false;
};
