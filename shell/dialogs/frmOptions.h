#pragma once
// The Global Options dialog: screen colours and text height, default fold lines, decimals,
// DXF layer names, DXF text height and profile mode. It works on the global options object
// directly; a colour is stored the moment it is picked.
#include <QColor>
#include <QDialog>
#include <QFrame>

#include <array>
#include <functional>
#include <optional>

#include "platform/Units.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// A colour swatch: a small picture box whose background shows its colour; a click asks for
// a new colour.
class ColourSwatch : public QFrame {
    Q_OBJECT
public:
    explicit ColourSwatch(QWidget* parent);
    void SetColour(platform::ColorRef colour);
    platform::ColorRef Colour() const { return colour_; }

signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    platform::ColorRef colour_ = 0;
};

class frmOptions : public QDialog {
    Q_OBJECT
public:
    enum Tab { DisplayTab = 0, GeneralTab = 1, DXFTab = 2 };
    static constexpr int HelpContextId = 2010;

    // Loads a fresh dialog from the global options, shows it modally on `tab` and unloads it.
    static void ShowModal(QWidget* parent = nullptr, Tab tab = DisplayTab);

    // The colour dialog: asked with the starting colour; nothing means Cancel. Tests install
    // their own; the default is the platform's colour dialog.
    using ColourChooser = std::function<std::optional<QColor>(const QColor& start, QWidget* parent)>;
    static void SetColourChooser(ColourChooser chooser);

    explicit frmOptions(QWidget* parent = nullptr);

    void SelectTab(Tab tab);

    // Checks the entries and copies them into the global options, each as soon as it is
    // taken; true when every check passed.
    bool ApplyOptions();

    static void FillSegmentList(QComboBox* list);
    static void FillDecimalsList(QComboBox* list);
    static void FillLanguageList(QComboBox* list);

    void btnOKClick();
    void btnSaveClick();

    // Controls, by their names.
    QTabWidget* tabOptions;
    QLineEdit* txtDisplayTextSize;
    ColourSwatch* pboxDisplayCutColor;
    ColourSwatch* pboxDisplayFoldColor;
    ColourSwatch* pboxDisplayBorderColor;
    ColourSwatch* pboxDisplayDimensionColor;
    ColourSwatch* pboxDisplayTextColor;
    ColourSwatch* pboxDisplayBackColor;
    QLabel* lblBorderColor;
    QGroupBox* fraInitialView;
    std::array<QLineEdit*, 2> txtBorder{};
    QComboBox* CmbDefaultSegs;
    QComboBox* cmbDecimals;
    QComboBox* cmbLanguage;
    QLabel* lblLanguage;
    QLineEdit* txtDXFTextSize;
    std::array<QRadioButton*, 2> optPolyMode{};
    QLineEdit* txtDXFCutLayer;
    QLineEdit* txtDXFFoldLayer;
    QLineEdit* txtDXFBorderLayer;
    QLineEdit* txtDXFDimensionLayer;
    QLineEdit* txtDXFTextLayer;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnSave;
    QPushButton* btnHelp;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void LoadFromOptions();
    void PickColour(ColourSwatch* swatch, platform::ColorRef& member);
};
