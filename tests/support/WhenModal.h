#pragma once
// Running code while a modal window is up: exec() does not return until the step closes it.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace testsupport {

// Runs `step` once, on the next visible modal window other than `except` (so a dialog opened
// over another one can be reached while the first is still up).
inline void WhenModal(std::function<void(QWidget*)> step, QWidget* except = nullptr) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, step, except] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == except || !modal->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        step(modal);
    });
    timer->start();
}

} // namespace testsupport
