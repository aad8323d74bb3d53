#pragma once
// The "Rotate Pattern" dialog of the rotate mode: an angle in degrees and whether the patterns
// turn by it or the picked line turns to it. Made, shown, read and unloaded for each use.
#include <QDialog>

#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmRotate : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContextId = 2936;

    struct Answer {
        double Degrees = 0.0;
        bool ToAngle = false; // "Rotate to this angle"; otherwise "Rotate by this amount"
    };
    // Shows a fresh dialog modally; nothing for Cancel or a dialog closed by its title bar.
    static std::optional<Answer> Ask(QWidget* owner);

    explicit frmRotate(QWidget* parent = nullptr);

    // Controls, by their names (the angle box is txtAngle(1), the options optMove(0) "to this
    // angle" and optMove(1) "by this amount").
    QGroupBox* Frame1;
    QLineEdit* txtAngle;
    std::array<QRadioButton*, 2> optMove{};
    QPushButton* btnOK;
    QPushButton* CancelButton;
    QPushButton* btnHelp;
    QLabel* lblStatus;

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
