#pragma once
// The "Settings" dialog of the pattern settings. One dialog serves every shape window: it is
// created at its first use and stays, hidden, between uses, until any pattern settings object
// is destroyed. It enables only what the settings' switches allow.
#include <QDialog>
#include <QString>

#include <array>

class CPatternSettings;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SketchBox;

class frmPatternSettings : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContextId = 2020;

    // Makes CPatternSettings::LoadDialog open this dialog and the destruction of any settings
    // object unload it. Start-up calls this once.
    static void InstallHooks();

    // The loaded dialog, or null before the first use and after an unload.
    static frmPatternSettings* Loaded();
    // The dialog, loading it when it is not loaded.
    static frmPatternSettings& Instance();
    // Unloads the dialog (deferred while it is on the screen).
    static void Unload();

    // Fills the dialog from S, shows it modally and, when it is left with OK, reads it back.
    static void LoadDialog(CPatternSettings& S);

    // Refills the join-angle list from the hidden number of sides.
    void SetJoinAngleList();

    // The steps of LoadDialog, public for the settings' own use.
    void Fill(const CPatternSettings& S);
    void LoadKerfControls(const CPatternSettings& S);
    void LoadTemplateTypeControls(const CPatternSettings& S);
    void LoadMaterialControls(const CPatternSettings& S);
    void LoadJoinAngleControls(const CPatternSettings& S);
    void LoadJoinControls(const CPatternSettings& S);
    void LoadHalfPatternOption(const CPatternSettings& S);
    void ReadDialog(CPatternSettings& S) const;
    void FillSegmentList();

    const QString& StatusWord() const { return statusWord_; }
    int HiddenLapPositions() const { return lapPositions_; }
    int HiddenNoOfSides() const { return noOfSides_; }
    void SetHiddenNoOfSides(int n) { noOfSides_ = n; }

    // Controls, by their names.
    QGroupBox* fraJoinAngle;
    SketchBox* pboxJoinAngle;
    QComboBox* cboJoinAngle;
    QGroupBox* fraTemplateType;
    std::array<QRadioButton*, 2> optTemplateType{};
    QGroupBox* Frame2;
    SketchBox* pboxSegs;
    QComboBox* cboSegs;
    std::array<QRadioButton*, 2> optFullHalf{};
    QGroupBox* fraKerfSpacing;
    SketchBox* pboxKerf;
    QLineEdit* txtKerfSpacing;
    QGroupBox* fraMaterial;
    SketchBox* pboxMaterial;
    QLineEdit* txtThickness;
    std::array<QRadioButton*, 3> optInOutMean{};
    QGroupBox* fraBranchMaterial;
    SketchBox* pboxBranchMaterial;
    std::array<QRadioButton*, 3> optInOutMeanBranch{};
    QLineEdit* txtThicknessA;
    QLineEdit* txtThicknessB;
    QGroupBox* fraJoinType;
    std::array<QRadioButton*, 2> optJoinType{};
    QLineEdit* txtLapSize;
    QLabel* lblLapSize;
    SketchBox* pboxLapPosition;
    std::array<QCheckBox*, 3> chkLapPosition{};
    QGroupBox* Frame4;
    std::array<QLineEdit*, 2> txtBorder{};
    QPushButton* btnOK;
    QPushButton* CancelButton;
    QPushButton* btnOptions;
    QPushButton* btnHelp;

    // What the user's Butt and Lap clicks do (also run when the program selects them).
    void optJoinTypeButt();
    void optJoinTypeLap();
    void btnOKClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    frmPatternSettings();
    ~frmPatternSettings() override;
    void WatchNumberBox(QLineEdit* box);
    void NumberBoxChanged(QLineEdit* box);

    QString statusWord_;
    int lapPositions_ = 0;
    int noOfSides_ = 0;
};
