#pragma once
// The main window's tests: a fresh main window with recorded boxes, an in-memory settings
// store, and stub children that answer the shut-down question from a script.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

#include "platform/HelpService.h"
#include "platform/MessageBoxService.h"
#include "platform/SettingsStore.h"
#include "shell/frmMain.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Options.h"
#include "shell/services/ShellChild.h"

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

// Globals as start-up leaves them, boxes recorded, the placement kept in memory.
struct Environment {
    Environment() {
        ProductWord = GlobalValues::ProductWordValue();
        AcadVersion = GlobalValues::AcadVersionValue;
        previousStore = platform::SetSettingsStore(&store);
    }
    ~Environment() {
        platform::SetSettingsStore(previousStore);
        ProductWord.clear();
        AcadVersion = 0;
    }
    ScopedGlobalOptions options;
    platform::ScopedMessageBoxRecorder boxes;
    platform::MemorySettingsStore store;
    platform::SettingsStore* previousStore = nullptr;
};

// Runs `step` once a modal window is up.
inline void WhenModal(std::function<void(QWidget*)> step) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        step(modal);
    });
    timer->start();
}

} // namespace ShellTestKit
