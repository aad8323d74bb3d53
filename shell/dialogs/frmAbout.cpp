/*
 * Builds a fixed-size About box laid out in twips and answers its buttons. A region button stores
 * its contact panel in chosenPanel_, and ShowContactPanel then swaps the visible panel. The system
 * information button looks up the tool's location through a replaceable reader and either starts
 * the tool or shows a message.
 */
#include "shell/dialogs/frmAbout.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/MessageBoxService.h"
#include "shell/dialogs/TwipsLayout.h"
#include "shell/services/FormSettings.h"
#include "shell/services/GlobalValues.h"

using namespace TwipsLayout;

namespace {

// One reader serves the whole program. It starts empty, and GetKeyValue then reports every value
// as missing.
frmAbout::KeyReader& CurrentKeyReader() {
    static frmAbout::KeyReader reader;
    return reader;
}

const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

// Captions of the region buttons by index; 0 and 2 are served by the maker, the rest by the
// reseller.
const char* const kRegions[5] = {"United Kingdom", "North America", "Ireland", "Australia", "Other Regions"};

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAbout"));

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont(QStringLiteral("Arial"), 18);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblTitle->setAttribute(Qt::WA_TranslucentBackground);
    Place(lblTitle, 120, 60, 4200, 560);

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    // As wide as the title: wider, they ran under the System Info button.
    Place(lblVersion, 120, 660, 4200, 260);
    lblAcadVersion = new QLabel(this);
    lblAcadVersion->setObjectName(QStringLiteral("lblAcadVersion"));
    Place(lblAcadVersion, 120, 940, 4200, 260);

    auto* lblWeb = new QLabel(QStringLiteral("For up to date information visit ") + WebAddress(), this);
    lblWeb->setObjectName(QStringLiteral("lblWeb"));
    Place(lblWeb, 120, 1300, 5760, 260);
    auto* lblFurther = new QLabel(QStringLiteral("Or for further information:"), this);
    lblFurther->setObjectName(QStringLiteral("lblFurther"));
    Place(lblFurther, 120, 1660, 4000, 260);

    // Top to bottom in the order 0, 2, 1, 3, 4.
    const int order[5] = {0, 2, 1, 3, 4};
    for (int row = 0; row < 5; ++row) {
        // The row decides only where the button stands; its name, caption, click and array slot go
        // by index. The second button down is therefore btnReseller[2], with its top at 2075 + 460
        // = 2535 twips.
        const int index = order[row];
        auto* button = Button(this, QString::fromLatin1(kRegions[index]), QStringLiteral("btnReseller%1").arg(index),
                              false, 120, 2075 + row * 460, 1560, 420);
        // The index is captured by value, because the loop variable is gone by the time of a
        // click.
        connect(button, &QPushButton::clicked, this, [this, index] { btnReseller_Click(index); });
        btnReseller[index] = button;
    }

    fraMaker = MakeContactPanel(QStringLiteral("Corvandel Pattern Works"),
                                {QStringLiteral("Foundry Yard, Steelbridge"), QStringLiteral("SB4 2CP, United Kingdom"),
                                 QStringLiteral("Tel: +44 (0)1632 960 123"), QStringLiteral("Fax: +44 (0)1632 960 124"),
                                 QStringLiteral("E-mail: sales@corvandel.example")});
    fraMaker->setObjectName(QStringLiteral("fraMaker"));
    fraReseller = MakeContactPanel(QStringLiteral("Northfold Fabrication Software"),
                                   {QStringLiteral("12 Rivet Street, Plateville"), QStringLiteral("Other regions"),
                                    QStringLiteral("Tel: +1 555 0100 200"), QStringLiteral("Fax: +1 555 0100 201"),
                                    QStringLiteral("E-mail: info@northfold.example")});
    fraReseller->setObjectName(QStringLiteral("fraReseller"));

    cmdOK = Button(this, QStringLiteral("OK"), QStringLiteral("cmdOK"), true, 4440, 120, 1455, 375);
    cmdSysInfo = Button(this, QStringLiteral("&System Info..."), QStringLiteral("cmdSysInfo"), false, 4440, 580, 1455, 375);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    setWindowTitle(QStringLiteral("About ") + ProductWord);
    // The designed size is that of the outer window, while Qt sizes the inner area, so Inside
    // takes off the frame. Centring depends on the size and comes after it.
    setFixedSize(Inside(6000, 5000));
    FormSettings::CentreDialog(this);
    lblTitle->setText(ProductWord);
    lblVersion->setText(QStringLiteral("Version ") + Comments::ProgramVersion());
    const QString compatibility = AcadCompatibilityText(AcadVersion);
    lblAcadVersion->setText(compatibility);
    lblAcadVersion->setVisible(!compatibility.isEmpty());
    // Qt shows child widgets along with their parent unless they were hidden explicitly, so
    // without these calls both panels would appear at once.
    fraMaker->hide();
    fraReseller->hide();
}

QString frmAbout::WebAddress() { return QStringLiteral("www.corvandel.example"); }

// Every number but 0 and 14 gets the default line, numbers above the 2000 releases included.
QString frmAbout::AcadCompatibilityText(int acadVersion) {
    switch (acadVersion) {
    case 0: return {};
    case 14: return QStringLiteral("(Compatible with AutoCAD 14.01)");
    default: return QStringLiteral("(Compatible with AutoCAD 2000 and 2000i)");
    }
}

// The panel belongs to the dialog and its labels to the panel, so Qt deletes them all. It has no
// set place until ShowContactPanel gives it one.
QGroupBox* frmAbout::MakeContactPanel(const QString& name, const QStringList& lines) {
    auto* panel = new QGroupBox(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setSpacing(1);
    auto* company = new QLabel(name, panel);
    QFont bold = company->font();
    bold.setBold(true);
    company->setFont(bold);
    layout->addWidget(company);
    for (const QString& line : lines) layout->addWidget(new QLabel(line, panel));
    // The stretch takes up the spare height, so the lines stay together at the top.
    layout->addStretch();
    return panel;
}

void frmAbout::btnReseller_Click(int index) {
    chosenPanel_ = (index == 0 || index == 2) ? fraMaker : fraReseller;
    ShowContactPanel();
}

// The panels share one place, so both are hidden before one is shown. Before the first region
// click chosenPanel_ is null and none appears.
void frmAbout::ShowContactPanel() {
    fraMaker->hide();
    fraReseller->hide();
    if (!chosenPanel_) return;
    // The region buttons end at 120 + 1560 = 1680 twips, which leaves a gap of 120 before the
    // panel.
    Place(chosenPanel_, 1800, 2075, 4000, 2385);
    chosenPanel_->show();
}

void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

// The reader that was in place is handed back, so that a test can restore it afterwards. Passing
// an empty function makes each lookup fail.
frmAbout::KeyReader frmAbout::SetKeyReader(KeyReader reader) {
    KeyReader previous = std::move(CurrentKeyReader());
    CurrentKeyReader() = std::move(reader);
    return previous;
}

bool frmAbout::GetKeyValue(const QString& keyRoot, const QString& keyName, const QString& valueName,
                           QString& keyValue) {
    // Cleared first, so that no failing path leaves the caller's old text behind. A value that
    // exists but is empty still returns true.
    keyValue.clear();
    const KeyReader& reader = CurrentKeyReader();
    if (!reader) return false;
    std::optional<QString> value = reader(keyRoot, keyName, valueName);
    if (!value) return false;
    // A string value ends at its first NUL.
    const qsizetype nul = value->indexOf(QChar(0));
    keyValue = nul < 0 ? *value : value->left(nul);
    return true;
}

void frmAbout::StartSysInfo() {
    const QString root = QStringLiteral("HKEY_LOCAL_MACHINE");
    QString value;
    bool started = false;
    // The second key is read only when the first value is missing. If the first is found but its
    // program does not start, the message is shown without trying the second.
    if (GetKeyValue(root, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"), value)) {
        // The first value is a command line, split at spaces outside quotes: "C:\My Tools\a.exe"
        // /x, with its path quoted, becomes a program and one argument. An empty value gives no
        // parts, and the check keeps first() from being called on an empty list.
        const QStringList parts = QProcess::splitCommand(value);
        started = !parts.isEmpty() && QProcess::startDetached(parts.first(), parts.mid(1));
    } else if (GetKeyValue(root, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO"),
                           value)) {
        // The second value is a folder, so the program's name is added and the file is checked
        // before it is started.
        const QString program = QDir(value).filePath(QStringLiteral("MSINFO32.EXE"));
        started = QFileInfo(program).isFile() && QProcess::startDetached(program, {});
    }
    if (!started) platform::MessageBoxes().Show(kUnavailable);
}
