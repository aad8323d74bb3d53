#pragma once
// The main window's tests: stub children that answer the shut-down question from a script, a
// help service that records, and the shared kit's environment and WhenModal.
#include <QStringList>
#include <QWidget>

#include "platform/HelpService.h"
#include "shell/frmMain.h"
#include "shell/services/ShellChild.h"
#include "tests/support/Environment.h"
#include "tests/support/WhenModal.h"

namespace ShellTestKit {

// A child window that stands in for a shape window.
class StubChild : public QWidget, public ShellChild {
public:
    explicit StubChild(bool answer = true) : answer_(answer) {}
    bool QueryUnload() override {
        ++asked;
        return answer_;
    }
    void SetCategory(const QString& key) override { category = key; }
    int asked = 0;
    QString category;

private:
    bool answer_;
};

class RecordingHelp : public platform::HelpService {
public:
    void ShowContents(QWidget*) override { calls.append(QStringLiteral("contents")); }
    void ShowSearch(QWidget*) override { calls.append(QStringLiteral("search")); }
    void ShowTopic(int id, QWidget*) override { calls.append(QStringLiteral("topic %1").arg(id)); }
    QStringList calls;
};

using testsupport::Environment;
using testsupport::WhenModal;

} // namespace ShellTestKit
