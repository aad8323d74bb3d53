#pragma once
// Every message box of the program goes through this service, so that tests can record the
// boxes and answer the questions from a script.
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/InstalledService.h"

namespace platform {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgAnswer { OK, Cancel, Abort, Retry, Ignore, Yes, No };

struct MessageBoxRequest {
    QString text;
    QString title; // never empty once shown: an empty title becomes the application title
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::OK;
    bool operator==(const MessageBoxRequest&) const = default;
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Shows the box modally and returns the button pressed. An empty title is replaced by the
    // application title, as the program's plain boxes are titled.
    MsgAnswer Show(MessageBoxRequest request);
    MsgAnswer Show(const QString& text, const QString& title = {}, MsgIcon icon = MsgIcon::None,
                   MsgButtons buttons = MsgButtons::OK);

protected:
    virtual MsgAnswer DoShow(const MessageBoxRequest& request) = 0;
};

// The first button of a set: what Enter presses.
MsgAnswer DefaultAnswer(MsgButtons buttons);

// Real boxes (QMessageBox), parented to the active window.
class QtMessageBoxService : public MessageBoxService {
protected:
    MsgAnswer DoShow(const MessageBoxRequest& request) override;
};

// Records every box and answers from a script; with the script used up, each box gets the
// first button of its set (OK, Abort, Yes, Retry) and counts as unscripted.
class RecordingMessageBoxService : public MessageBoxService {
public:
    void Answer(MsgAnswer answer) { script_.push_back(answer); }
    void Answer(std::initializer_list<MsgAnswer> answers) { script_.insert(script_.end(), answers); }

    const std::vector<MessageBoxRequest>& Shown() const { return shown_; }
    int Count() const { return int(shown_.size()); }
    const MessageBoxRequest& Last() const { return shown_.back(); }
    int Unscripted() const { return unscripted_; }
    int ScriptLeft() const { return int(script_.size()); }
    void Clear() { shown_.clear(); script_.clear(); unscripted_ = 0; }

    // Runs while the box is "open", before it answers (to look at focus, panels, ...).
    std::function<void(const MessageBoxRequest&)> onShow;

protected:
    MsgAnswer DoShow(const MessageBoxRequest& request) override;

private:
    std::vector<MessageBoxRequest> shown_;
    std::deque<MsgAnswer> script_;
    int unscripted_ = 0;
};

// The installed service; the Qt one until another is installed.
MessageBoxService& MessageBoxes();
// Installs a service (not owned; nullptr restores the Qt one) and returns the one before.
MessageBoxService* SetMessageBoxService(MessageBoxService* service);

// Installs a recording service for the lifetime of the object.
using ScopedMessageBoxRecorder = ScopedInstall<RecordingMessageBoxService, SetMessageBoxService>;

} // namespace platform
