#pragma once
// The "Additional Options" dialog: how a branch pipe joins its trunk (set-in, set-on, mean to
// mean) and, for set-on, whether the branch angle gets heel compensation. The caller presets
// it, shows it modally, reads the hidden lblStatus ("OK" or "Cancel") and the controls, and
// lets it go.
#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class frmBranchAdditional : public QDialog {
    Q_OBJECT
public:
    // The join types, by the index of their option button.
    static constexpr int SetIn = 0;
    static constexpr int SetOn = 1;
    static constexpr int MeanToMean = 2;

    // Load: sized and centred; every option off, the heel box unticked and hidden.
    explicit frmBranchAdditional(QWidget* parent = nullptr);

    // The description of join type i, one line per row, each ended by CR LF.
    static QString DescriptionText(int i);

    // The join type of the button that is on; -1 when none is.
    int ChosenJoin() const;
    // Shows the dialog modally; an installed runner stands in for the user.
    void ShowModal();
    using Runner = std::function<void(frmBranchAdditional&)>;
    static Runner SetRunner(Runner runner);

    void optInOrOn_Click(int index);

    QGroupBox* fraBranchTypes;
    std::array<QRadioButton*, 3> optInOrOn{};
    QCheckBox* chkHeelCompensation;
    std::array<QGroupBox*, 3> fraDescription{};
    std::array<QPlainTextEdit*, 3> Text1{};
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QLabel* lblStatus;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
