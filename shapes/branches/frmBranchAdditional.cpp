/*
 * Builds a dialog that asks which of three joins a branch pipe makes, and runs it. The constructor
 * lays out the option buttons, with the heel box and one description frame per join hidden at
 * first. A click on an option runs optInOrOn_Click, which swaps in the matching frame and offers
 * the heel box for set-on alone. Button id, kDescriptions entry and frame index are the same
 * number, so their orders must agree.
 */
#include "shapes/branches/frmBranchAdditional.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>

#include <algorithm>
#include <utility>

#include "platform/Units.h"
#include "platform/WidgetFit.h"
#include "shell/services/FormSettings.h"

namespace {
// Design sizes are in twips, 1440 to the inch: at 96 dpi 15 make a pixel, so 3975 becomes 265. The
// horizontal resolution serves heights too.
int Tw(double twips) { return platform::TwipsToPixelsRounded(twips, platform::LogicalDpiX()); }
void Place(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(Tw(left), Tw(top), Tw(width), Tw(height));
}

// Made on first use, so a runner can be installed whatever the order in which globals are set up.
// While empty it tests false.
frmBranchAdditional::Runner& InstalledRunner() {
    static frmBranchAdditional::Runner runner;
    return runner;
}

QString Lines(std::initializer_list<const char*> lines) {
    QString text;
    for (const char* line : lines) text += QString::fromLatin1(line) + QStringLiteral("\r\n");
    return text;
}

// The description keeps its designed box: where this platform's font makes its longest line or
// its lines too many for it, the text gets smaller until every line fits unbroken.
void FitLines(QPlainTextEdit& text) {
    text.setLineWrapMode(QPlainTextEdit::NoWrap);
    // The CR LF after the last line leaves an empty entry at the end, so the eight set-in lines
    // count as nine rows.
    const QStringList lines = text.toPlainText().split('\n');
    QFont font = text.font();
    // Stops at the first size that fits; when none does, the last one tried stays. A font sized in
    // pixels reports -1 here and is left as it is.
    for (double size = font.pointSizeF(); size >= 6; size -= 0.25) {
        font.setPointSizeF(size);
        const QFontMetrics fm(font);
        int widest = 0;
        for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
        const int margins = 2 * int(text.document()->documentMargin()) + 4;
        // At 96 dpi the set-in box is 241 by 125 pixels. With a document margin of 4 the allowance
        // is 12, so nine rows fit at a line spacing of 12 (120) but not at 13 (129).
        if (widest + margins <= text.width() && fm.lineSpacing() * int(lines.size()) + margins <= text.height()) break;
    }
    text.setFont(font);
}

struct Description {
    const char* caption;
    double width, height;
};
constexpr Description kDescriptions[3] = {
    {"Set In Branch", 3615, 1875}, {"Set On Branch", 3675, 2115}, {"Mean to Mean Branch", 3495, 1935}};
} // namespace

QString frmBranchAdditional::DescriptionText(int i) {
    switch (i) {
    case SetIn:
        return Lines({"The branch pipe is shaped to match the MEAN", "surface of the trunk pipe.", " ",
                      "The hole in the trunk pipe is set to the OUTSIDE ", "diameter of the branch pipe.", "",
                      "The \"Apply Heel Compensation\" option is ",
                      "available only when \"Set-On\" type joins are selected."});
    case SetOn:
        return Lines({"The branch pipe is shaped to match the OUTSIDE ", "surface (OD) of the trunk pipe.", " ",
                      "The hole in the trunk pipe is set to the INSIDE ", "diameter (ID) of the branch pipe. ", "",
                      "If the \"Apply Heel Compensation\" option is checked ",
                      "the angle of the pipe is adjusted to allow for the ",
                      "contact of the outside diameter at the heel of the ", "branch."});
    case MeanToMean:
        return Lines({"The branch pipe is shaped to match the MEAN", "surface of the trunk pipe.", " ",
                      "The hole in the trunk pipe is set to the MEAN", "diameter of the branch pipe.", "",
                      "The \"Apply Heel Compensation\" option is ",
                      "available only when \"Set-On\" type joins are selected."});
    default: return {};
    }
}

frmBranchAdditional::frmBranchAdditional(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Additional Options"));
    setModal(true);

    fraBranchTypes = new QGroupBox(QStringLiteral("Branch Types"), this);
    Place(fraBranchTypes, 60, 60, 3975, 1995);
    static const char* joins[3] = {"SET-IN type join", "SET-ON type join", "MEAN  to MEAN  type join"};
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(joins[i]), fraBranchTypes);
        b->setObjectName(QStringLiteral("optInOrOn%1").arg(i));
        Place(b, 360, 360 + 360 * i, 2500, 255);
        platform::WidenToText(*b);
        group->addButton(b, i);
        optInOrOn[size_t(i)] = b;
    }
    chkHeelCompensation = new QCheckBox(QStringLiteral("Apply Heel Compensation"), fraBranchTypes);
    Place(chkHeelCompensation, 360, 1560, 3375, 375);
    platform::WidenToText(*chkHeelCompensation);
    chkHeelCompensation->hide();

    for (int i = 0; i < 3; ++i) {
        auto* frame = new QGroupBox(QString::fromLatin1(kDescriptions[i].caption), this);
        auto* text = new QPlainTextEdit(frame);
        text->setPlainText(DescriptionText(i));
        text->setReadOnly(true);
        text->setFrameStyle(QFrame::NoFrame);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Dark green on the button face.
        QPalette pal = text->palette();
        pal.setColor(QPalette::Base, pal.color(QPalette::Button));
        pal.setColor(QPalette::Text, QColor(0, 128, 0));
        text->setPalette(pal);
        Place(text, 240, 420, kDescriptions[i].width, kDescriptions[i].height);
        // Must follow Place and setPlainText, since it measures the text against the box's size.
        // With both scroll bars off, text that did not fit would be out of sight.
        FitLines(*text);
        frame->hide();
        fraDescription[size_t(i)] = frame;
        Text1[size_t(i)] = text;
    }

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    Place(btnOK, 4200, 120, 1215, 375);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    Place(btnCancel, 4200, 600, 1215, 375);
    lblStatus = new QLabel(QStringLiteral("Status"), this);
    lblStatus->setAlignment(Qt::AlignCenter);
    Place(lblStatus, 4200, 1260, 1215, 255);
    lblStatus->hide();

    // idClicked answers clicks, not setChecked: a preset option shows its description only once
    // optInOrOn_Click is called as well.
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { optInOrOn_Click(id); });
    FormSettings::ConnectStatusButtons(this, btnOK, btnCancel, lblStatus);

    // Form Load.
    setFixedSize(Tw(5600), Tw(5300));
    FormSettings::CentreDialog(this);
}

// Hiding the heel box does not untick it: ticked under set-on, it still reads as checked after a
// switch to set-in, so read it together with ChosenJoin.
void frmBranchAdditional::optInOrOn_Click(int index) {
    chkHeelCompensation->setVisible(index == SetOn);
    for (QGroupBox* frame : fraDescription) {
        frame->hide();
        Place(frame, 60, 2160, 3975, 2700);
    }
    if (index >= 0 && index < 3) fraDescription[size_t(index)]->show();
}

int frmBranchAdditional::ChosenJoin() const {
    for (int i = 0; i < 3; ++i)
        if (optInOrOn[size_t(i)]->isChecked()) return i;
    return -1;
}

void frmBranchAdditional::ShowModal() {
    if (InstalledRunner()) {
        // The dialog is not shown here; the runner has to work the controls itself before it
        // returns.
        InstalledRunner()(*this);
        return;
    }
    exec();
}

// Hands back the runner that was in force, so the caller can restore it; an empty one makes
// ShowModal use exec again.
frmBranchAdditional::Runner frmBranchAdditional::SetRunner(Runner runner) {
    return std::exchange(InstalledRunner(), std::move(runner));
}

void frmBranchAdditional::keyPressEvent(QKeyEvent* event) {
    // Esc presses Cancel; the close box only hides the dialog, leaving no answer.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would answer Esc with reject(), which clicks no button, so whatever is connected
        // to btnCancel would not run.
        btnCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
