#pragma once
// Pictures to look at by eye. With CORVANDEL_SHOTS naming a folder they are saved there as
// <name>.png; without it nothing is grabbed or written. A picture is never a test's only check.
#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace testsupport {

inline bool ShotsWanted() { return !qEnvironmentVariableIsEmpty("CORVANDEL_SHOTS"); }

inline void SaveShot(const QImage& image, const QString& name) {
    if (!ShotsWanted()) return;
    const QDir dir(qEnvironmentVariable("CORVANDEL_SHOTS"));
    QDir().mkpath(dir.path());
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    if (!image.save(path)) ADD_FAILURE() << "could not save " << path.toStdString();
}

inline void SaveShot(QWidget* widget, const QString& name) {
    if (ShotsWanted()) SaveShot(widget->grab().toImage(), name);
}

} // namespace testsupport
