#pragma once
// The window that greets the user once per run: logo, product word, version, Continue and
// About.
#include <QDialog>

class QLabel;
class QPixmap;
class QPushButton;

class frmSplash : public QDialog {
    Q_OBJECT
public:
    // Load: captions, version and maker lines, size 9240 x 5640 twips, centred on the screen.
    explicit frmSplash(QWidget* parent = nullptr);

    // The logo picture, stretched to its box.
    void SetLogo(const QPixmap& picture);

    QLabel* Image1 = nullptr;
    QPushButton* btnContinue = nullptr;
    QPushButton* btnAbout = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* lblCompany = nullptr;

    static QString CopyrightText();
    static QString CompanyText();

public slots:
    void btnContinue_Click();
    void btnAbout_Click();

protected:
    // Esc presses Continue.
    void reject() override;
};
