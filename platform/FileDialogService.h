#pragma once
// The program's file dialogs: the common one for Open, Save and Save As, and the Export DXF
// one; each proposes the last name chosen in it again. Filters are written as the program states them ("All Files
// (*.Cvd)|*.Cvd") and match extensions in any letter case. A chosen file makes its folder the
// current directory, where the program later writes "Coordinates.txt". Tests install a
// scripted fake.
#include <QString>

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "platform/InstalledService.h"

class QWidget;

namespace platform {

struct FileDialogRequest {
    enum class Kind { Open, Save };
    // Which dialog object asks: each keeps its own last name, so that Export DXF never
    // proposes the parameter file's name (Mesh: the imported-mesh window's Open).
    enum class Dialog { Common, DXF, Mesh };
    Kind kind = Kind::Open;
    QString title;
    QString filter;              // "description|pattern", pairs joined by "|"
    bool promptOverwrite = false; // save: ask before replacing an existing file
    Dialog dialog = Dialog::Common;
    bool operator==(const FileDialogRequest&) const = default;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen path, or nothing when the user cancelled. No extension is added to a name
    // typed without one.
    std::optional<QString> Ask(const FileDialogRequest& request, QWidget* owner = nullptr);
    // The name the dialog proposes next.
    const QString& LastFileName(FileDialogRequest::Dialog dialog = FileDialogRequest::Dialog::Common) const {
        return lastFileName_[size_t(dialog)];
    }

protected:
    virtual std::optional<QString> DoAsk(const FileDialogRequest& request, const QString& proposed, QWidget* owner) = 0;

private:
    std::array<QString, 3> lastFileName_;
};

// A filter of the program's form as Qt writes it: "All Files (*.Cvd)|*.Cvd" -> "All Files (*.Cvd)".
QString QtFileFilter(const QString& filter);

class QtFileDialogService : public FileDialogService {
protected:
    std::optional<QString> DoAsk(const FileDialogRequest& request, const QString& proposed, QWidget* owner) override;
};

// Records every request and answers from a script: a path, or nothing (Cancel). With the
// script used up it answers Cancel.
class RecordingFileDialogService : public FileDialogService {
public:
    void Answer(std::optional<QString> path) { script_.push_back(std::move(path)); }
    const std::vector<FileDialogRequest>& Asked() const { return asked_; }
    const std::vector<QString>& Proposed() const { return proposed_; }
    int Count() const { return int(asked_.size()); }
    int ScriptLeft() const { return int(script_.size()); }

protected:
    std::optional<QString> DoAsk(const FileDialogRequest& request, const QString& proposed, QWidget* owner) override;

private:
    std::deque<std::optional<QString>> script_;
    std::vector<FileDialogRequest> asked_;
    std::vector<QString> proposed_;
};

// The installed dialog; the Qt one until another is installed.
FileDialogService& FileDialogs();
// Installs a dialog (not owned; nullptr restores the Qt one) and returns the one before.
FileDialogService* SetFileDialogService(FileDialogService* service);

// Installs a recording dialog for the lifetime of the object.
using ScopedFileDialogRecorder = ScopedInstall<RecordingFileDialogService, SetFileDialogService>;

} // namespace platform
