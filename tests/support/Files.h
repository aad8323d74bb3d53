#pragma once
// A file's bytes read and written whole, for the tests that compare or spoil the files the
// program writes, and the parameter files they write kept as seeds of the reader's fuzz target.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

namespace testsupport {

// The file's bytes; none where it cannot be read.
inline QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the file with `bytes`; a file that cannot be written fails the test.
inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// The line `after` lines below "Start Pattern Settings" (2 the fold lines, 3 the join angle)
// replaced by `value`, the file read from `from` and written to `to`.
inline void SetPatternSetting(const QString& from, int after, const QByteArray& value, const QString& to) {
    QList<QByteArray> lines = ReadBytes(from).split('\n');
    const qsizetype start = lines.indexOf("Start Pattern Settings\r");
    ASSERT_GE(start, 0) << from.toStdString();
    ASSERT_LT(start + after, lines.size());
    lines[start + after] = value + "\r";
    WriteBytes(to, lines.join('\n'));
}
inline void SetPatternSetting(const QString& path, int after, const QByteArray& value) {
    SetPatternSetting(path, after, value, path);
}

// The parameter file at `path` copied into the seed corpus of the reader's fuzz target, when the
// run names one (CORVANDEL_CVD_SEEDS, as scripts/test does); named by its bytes and its name,
// so that a file written again under its name replaces its copy only when it is the same.
inline void KeepAsSeed(const QString& path) {
    const QString dir = qEnvironmentVariable("CORVANDEL_CVD_SEEDS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    const QString name = QStringLiteral("%1/%2-%3").arg(dir).arg(qHash(ReadBytes(path))).arg(QFileInfo(path).fileName());
    QFile::remove(name);
    QFile::copy(path, name);
}

} // namespace testsupport
