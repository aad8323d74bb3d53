#pragma once
// The About box: the program, its version, the AutoCAD release the link works with, contact
// details by region, and the system information tool.
#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Load: caption, size 6000 x 5000 twips centred, title and version, compatibility line,
    // every contact panel hidden.
    explicit frmAbout(QWidget* parent = nullptr);

    // The line for an AutoCAD version number; empty (the line hidden) for 0.
    static QString AcadCompatibilityText(int acadVersion);

    // Starts the system information tool, or says that it is unavailable.
    void StartSysInfo();
    // One string value of the machine's settings; false and an empty value when the key or
    // the value is missing.
    static bool GetKeyValue(const QString& keyRoot, const QString& keyName, const QString& valueName,
                            QString& keyValue);
    // Hides every contact panel and shows the one of the last region button.
    void ShowContactPanel();

    // Where GetKeyValue reads from. This platform has no machine-wide store of that kind, so
    // the shipped reader finds nothing; tests install their own.
    using KeyReader = std::function<std::optional<QString>(const QString& keyRoot, const QString& keyName,
                                                           const QString& valueName)>;
    static KeyReader SetKeyReader(KeyReader reader);

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblAcadVersion = nullptr;
    QPushButton* btnReseller[5] = {};
    QGroupBox* fraMaker = nullptr;
    QGroupBox* fraReseller = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

    static QString WebAddress();

public slots:
    void btnReseller_Click(int index);
    void cmdOK_Click();
    void cmdSysInfo_Click();

private:
    QGroupBox* MakeContactPanel(const QString& name, const QStringList& lines);
    QGroupBox* chosenPanel_ = nullptr;
};
