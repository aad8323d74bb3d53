#pragma once
// The "Label" dialog: the two comment lines of the label to edit, the other label lines to
// read, and whether the label is shown at all. Made for each use and unloaded after reading.
#include <QDialog>

#include <array>

#include "geometry/C3DPoint.h"

class CLabels;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmLabelDialog : public QDialog {
    Q_OBJECT
public:
    // Places for this many detail lines (label lines 3 on); a longer list shows its first ones.
    static constexpr int kDetailPlaces = 15;

    explicit frmLabelDialog(QWidget* parent = nullptr);

    // Controls, by their names.
    QGroupBox* Frame1;
    std::array<QLineEdit*, 2> txtLabelItem{};
    QGroupBox* Frame2;
    QCheckBox* chkDisplayLabel;
    QLabel* lblInstruction;
    QGroupBox* Frame3;
    std::array<QLabel*, kDetailPlaces> lblLabelItem{};
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QLabel* lblStatus;

    // The top of the "Details" frame in twips: below the frames above it, which grow where
    // this platform's texts need more room than designed.
    double Frame3Top() const { return frame3Top_; }

    void reject() override;

private:
    double frame3Top_ = 0;
};

namespace FormSettings {
// Fills the dialog from the label lines, presets "Display Label" (unticked only when the
// dialog was confirmed before in this window and no label is placed now), sizes it to the
// lines and shows it modally.
void ShowLabelDialog(frmLabelDialog& dialog, const CLabels& labels, const C3DPointPtr& labelPoint, bool labelDialogUsed);
} // namespace FormSettings
