#pragma once
// The "DXF Options" dialog of an export: which items to write and how pattern outlines are
// written. The export presets it, shows it modally and reads it back.
#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmDXFOptions : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContextId = 2070;
    enum Item { Outline = 0, BendLines = 1, Diagonals = 2, Dimensions = 3, Label = 4 };

    // Load: 6000 x 3735 twips, centred, buttons arranged; every item box cleared and
    // disabled except "Outline" and "Bend lines", which are ticked and enabled.
    explicit frmDXFOptions(QWidget* parent = nullptr);

    void ArrangeButtons();
    // Ticks and enables one item box.
    void OfferItem(Item item);
    // Shows the dialog modally; lblstatus then reads "OK" or "Cancel" (or nothing when it was
    // closed otherwise). An installed runner stands in for the user.
    void ShowModal();
    bool Accepted() const;

    // In place of the modal show (tests, the command-line exporter): the runner gets the
    // loaded, preset dialog and presses its buttons.
    using Runner = std::function<void(frmDXFOptions&)>;
    static Runner SetRunner(Runner runner);

    QGroupBox* Frame1;
    QLabel* lblExportType;
    QGroupBox* Frame2;
    std::array<QCheckBox*, 5> chkDXFOutput{};
    QGroupBox* Frame3;
    std::array<QRadioButton*, 2> optPolyMode{}; // 0 "As arcs", 1 "As polylines"
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnHelp;
    QPushButton* btnOptions;
    QLabel* lblstatus; // hidden

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
