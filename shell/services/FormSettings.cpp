/*
 * Checks numbers typed into boxes and gives dialogs their place, icon and closing buttons. The two
 * number checks share ShowNotANumber and SelectAllText but differ in timing: CheckNumericTyping
 * lets unfinished entries stand while the text changes, whereas ValidateNumericEntry wants a
 * complete number and takes the focus back to the box.
 */
#include "shell/services/FormSettings.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <cmath>

#include "platform/MessageBoxService.h"
#include "platform/Numbers.h"
#include "platform/Units.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"

namespace FormSettings {

void ShowNotANumber() {
    platform::MessageBoxes().Show(Messages::MessageText(Messages::NotAValidNumber), ProductWord,
                                  platform::MsgIcon::Question, platform::MsgButtons::OK);
}

bool ValidateNumericEntry(QLineEdit* box) {
    if (!box) return false;
    if (platform::Numbers::IsNumber(box->text())) return true;
    ShowNotANumber();
    box->setFocus(Qt::OtherFocusReason);
    SelectAllText(box);
    return false;
}

void CheckNumericTyping(QLineEdit* box) {
    if (!box) return;
    const QString text = box->text();
    // Typing -5 passes through "-" and .5 through the separator alone; without this exemption the
    // first key would already raise the message.
    if (text.isEmpty() || text == QLatin1String("-") ||
        (text.size() == 1 && text[0] == platform::Numbers::LocaleDecimalSeparator()))
        return;
    if (platform::Numbers::IsNumber(text)) return;
    ShowNotANumber();
    SelectAllText(box);
}

void SelectAllText(QLineEdit* box) {
    if (box) box->setSelection(0, int(box->text().size()));
}

// Halving each size separately can differ by one from halving the difference: 10 and 5 give 5 - 2
// = 3, not 2. A window larger than the screen gets a negative origin.
int CentredOrigin(int screenTwips, int windowTwips) { return screenTwips / 2 - windowTwips / 2; }

void CentreDialog(QWidget* dialog) {
    if (!dialog) return;
    const QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const double dpiX = screen->logicalDotsPerInchX(), dpiY = screen->logicalDotsPerInchY();
        const QRect area = screen->geometry();
        const QSize outer = dialog->frameGeometry().size();
        const int topTw = CentredOrigin(platform::PixelsToTwipsRounded(area.height(), dpiY),
                                        platform::PixelsToTwipsRounded(outer.height(), dpiY));
        const int leftTw = CentredOrigin(platform::PixelsToTwipsRounded(area.width(), dpiX),
                                         platform::PixelsToTwipsRounded(outer.width(), dpiX));
        // The computed origin is relative to the screen, so the screen's own corner is added;
        // otherwise a dialog on a second monitor would land on another one.
        dialog->move(area.left() + platform::TwipsToPixelsRounded(leftTw, dpiX),
                     area.top() + platform::TwipsToPixelsRounded(topTw, dpiY));
    }
    dialog->setWindowIcon(QApplication::windowIcon());
}

void ConnectStatusButtons(QDialog* dialog, QPushButton* ok, QPushButton* cancel, QLabel* status) {
    QObject::connect(ok, &QPushButton::clicked, dialog, [dialog, status] {
        // Written before done closes the dialog, so a caller that reads the label afterwards finds
        // the answer.
        status->setText(QStringLiteral("OK"));
        dialog->done(QDialog::Accepted);
    });
    QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog, status] {
        status->setText(QStringLiteral("Cancel"));
        dialog->done(QDialog::Rejected);
    });
}

} // namespace FormSettings
