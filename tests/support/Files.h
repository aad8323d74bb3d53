#pragma once
// A file's bytes read and written whole, for the tests that compare or spoil the files the
// program writes.
#include <QByteArray>
#include <QList>
#include <QFile>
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

} // namespace testsupport
