#pragma once
// The "Dimension Options" dialog: which annotations the display adds to the patterns (true
// lengths, diagonals, coordinate grid or table, frame and area). Made, shown, read and
// unloaded for each use, so it always opens from the display's current requests.
#include <QDialog>

#include <array>

class CObjectDisplay;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

class frmDimensionOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmDimensionOptions(QWidget* parent = nullptr);

    // Places the buttons and the frame from the dialog's size.
    void ArrangeButtons();

    // Controls, by their names. The index of a box is fixed to its request: 0 true lengths,
    // 1 diagonals, 2 coordinate grid, 3 coordinate table, 4 frame and area.
    QGroupBox* Frame1;
    std::array<QCheckBox*, 5> chkDimensions{};
    QLabel* lblOr;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnHelp;
    QPushButton* btnOptions;
    QLabel* lblstatus;

    void reject() override;

private:
    void chkDimensions_Click(int index);
};

namespace FormSettings {
// Presets the dialog from the display's requests, shows it modally and on OK writes the five
// requests back; the diagonals box is enabled only when the window allows diagonals.
void ShowDimensionOptions(CObjectDisplay& display, bool diagonalsAllowed, QWidget* owner = nullptr);
} // namespace FormSettings
