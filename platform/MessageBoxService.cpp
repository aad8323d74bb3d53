/*
 * Turns a request for a message box into an answer, taken from a real Qt box or from a prepared
 * script. Both forms of Show end in the virtual DoShow, once an empty title has been replaced. The
 * Qt service translates the request to Qt and the result back, while the recording one notes the
 * request and takes the next scripted answer. DefaultAnswer serves both, so an unscripted box is
 * answered as Enter would answer the real one.
 */
#include "platform/MessageBoxService.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/AppIdentity.h"
#include "platform/InstalledService.h"

namespace platform {

// The request is taken by value so that the title can be filled in here: DoShow, and with it the
// recorder's list, gets the replaced title.
MsgAnswer MessageBoxService::Show(MessageBoxRequest request) {
    if (request.title.isEmpty()) request.title = ApplicationTitle();
    return DoShow(request);
}

MsgAnswer MessageBoxService::Show(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) {
    return Show(MessageBoxRequest{text, title, icon, buttons});
}

MsgAnswer DefaultAnswer(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::OK:
    case MsgButtons::OKCancel: return MsgAnswer::OK;
    case MsgButtons::AbortRetryIgnore: return MsgAnswer::Abort;
    case MsgButtons::YesNoCancel:
    case MsgButtons::YesNo: return MsgAnswer::Yes;
    case MsgButtons::RetryCancel: return MsgAnswer::Retry;
    }
    return MsgAnswer::OK;
}

namespace {

QMessageBox::Icon ToQt(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQt(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::OK: return QMessageBox::Ok;
    case MsgButtons::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton ToQtButton(MsgAnswer a) {
    switch (a) {
    case MsgAnswer::OK: return QMessageBox::Ok;
    case MsgAnswer::Cancel: return QMessageBox::Cancel;
    case MsgAnswer::Abort: return QMessageBox::Abort;
    case MsgAnswer::Retry: return QMessageBox::Retry;
    case MsgAnswer::Ignore: return QMessageBox::Ignore;
    case MsgAnswer::Yes: return QMessageBox::Yes;
    case MsgAnswer::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// Closing the box by its close button or Escape counts as Cancel where there is one.
MsgAnswer FromQt(int result, MsgButtons buttons) {
    switch (result) {
    case QMessageBox::Ok: return MsgAnswer::OK;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Abort: return MsgAnswer::Abort;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    case QMessageBox::Ignore: return MsgAnswer::Ignore;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    default: break;
    }
    // Reached when the result is none of the buttons above. A Yes/No box has no Cancel, so closing
    // it counts as No, and Abort/Retry/Ignore gives Abort; the default covers the three sets that
    // have a Cancel.
    switch (buttons) {
    case MsgButtons::OK: return MsgAnswer::OK;
    case MsgButtons::YesNo: return MsgAnswer::No;
    case MsgButtons::AbortRetryIgnore: return MsgAnswer::Abort;
    default: return MsgAnswer::Cancel;
    }
}

} // namespace

MsgAnswer QtMessageBoxService::DoShow(const MessageBoxRequest& request) {
    QMessageBox box(ToQt(request.icon), request.title, request.text, ToQt(request.buttons),
                    QApplication::activeWindow());
    // Left to itself Qt picks a default button of its own, and Enter could then differ from
    // DefaultAnswer.
    box.setDefaultButton(ToQtButton(DefaultAnswer(request.buttons)));
    return FromQt(box.exec(), request.buttons);
}

MsgAnswer RecordingMessageBoxService::DoShow(const MessageBoxRequest& request) {
    shown_.push_back(request);
    // The box is recorded before the callback and the script is read after it, so onShow finds
    // this box in Last() and can still call Answer() to supply its reply.
    if (onShow) onShow(request);
    if (script_.empty()) {
        // With a script of just No, two Yes/No boxes get No and then Yes, and the count goes up by
        // one.
        ++unscripted_;
        return DefaultAnswer(request.buttons);
    }
    const MsgAnswer a = script_.front();
    script_.pop_front();
    return a;
}

namespace {
InstalledService<MessageBoxService, QtMessageBoxService> installed;
} // namespace

MessageBoxService& MessageBoxes() { return installed.Current(); }

MessageBoxService* SetMessageBoxService(MessageBoxService* service) { return installed.Install(service); }

} // namespace platform
