#pragma once
// Helpers of the dialog tests: screenshots for a look by eye, and running code while a modal
// dialog is up.
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace DialogTestKit {

// With CORVANDEL_SHOTS naming a folder, saves the widget as <name>.png there.
inline void SaveShot(QWidget* widget, const QString& name) {
    const QString dir = qEnvironmentVariable("CORVANDEL_SHOTS");
    if (dir.isEmpty()) return;
    widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Runs `step` once the next modal dialog is up (the active modal widget is handed over).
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

} // namespace DialogTestKit
