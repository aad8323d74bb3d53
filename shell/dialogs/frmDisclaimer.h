#pragma once
// The program's warranty disclaimer, three numbered paragraphs and a Close button.
#include <QDialog>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

class frmDisclaimer : public QDialog {
    Q_OBJECT
public:
    // Load: 7500 x 5500 twips, centred on the screen, the paragraphs in their boxes.
    explicit frmDisclaimer(QWidget* parent = nullptr);

    static QString Paragraph(int index); // 0 to 2

    QGroupBox* fraLicense = nullptr;
    QPlainTextEdit* txtLicense[3] = {};
    QPushButton* cmdClose = nullptr;
};
