/*
 * Checks the reading and writing of text files as bytes on disk: the Windows-1252 encoding, line
 * ends, failed writes and the kinds of file that are refused. The helpers read and write raw bytes
 * past the code under test, so an error made alike in its reader and writer cannot hide. Files are
 * made in the current directory under fixed names, which should be free beforehand.
 */
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "platform/TextFile.h"

#include <sys/stat.h>

using namespace platform;

namespace {
// Uses EXPECT because gtest's ASSERT macros return without a value and so do not compile in a
// function that returns one.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}
// A failed ASSERT leaves this helper, not the calling test. The file is closed on return, so the
// bytes are there for the next reader.
void Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

TEST(TextFile, Windows1252RoundTripsItsCharacters) {
    // Takes in the bytes Windows-1252 leaves unassigned, such as 0x81: they too must decode to
    // characters that encode back to the same byte.
    QByteArray all;
    for (int b = 0; b < 256; ++b) all += char(b);
    const QString text = DecodeWindows1252(all);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x9F], QChar(0x0178));
    EXPECT_EQ(text[0xE9], QChar(0xE9));
    EXPECT_EQ(EncodeWindows1252(text), all);

    QString bad;
    EXPECT_FALSE(EncodeWindows1252(QString::fromUtf8("ok \xe2\x98\x85"), &bad));
    EXPECT_EQ(bad, QString::fromUtf8("\xe2\x98\x85"));
    EXPECT_FALSE(EncodeWindows1252(QString::fromUtf8("\xf0\x9f\x98\x80"), &bad)); // outside the BMP
    // The character is two UTF-16 units in a QString; both must be reported, not half of the pair.
    EXPECT_EQ(bad, QString::fromUtf8("\xf0\x9f\x98\x80"));
    EXPECT_TRUE(UnencodableCharacterMessage(QString::fromUtf8("\xe2\x98\x85")).contains("U+2605"));
}

TEST(TextFile, WritesCrLfAndReadsEitherLineEnd) {
    const QString path = QDir::current().filePath("lines.txt");
    ASSERT_TRUE(WriteTextLines(path, {"one", QString::fromUtf8("\xe2\x82\xac 5"), ""}));
    EXPECT_EQ(Bytes(path), QByteArray("one\r\n\x80 5\r\n\r\n"));
    // Three lines come back, not four: the last line end closes the empty line and does not start
    // another.
    EXPECT_EQ(ReadTextLines(path), (QStringList{"one", QString::fromUtf8("\xe2\x82\xac 5"), ""}));

    Put(path, "a\nb\r\nc");
    EXPECT_EQ(ReadTextLines(path), (QStringList{"a", "b", "c"}));
    // An empty file has no lines, which differs from one empty line and from a failed read.
    Put(path, "");
    EXPECT_EQ(ReadTextLines(path), QStringList{});

    ASSERT_TRUE(WriteTextLines(path, {QString::fromUtf8("\xe2\x98\x85")}, TextEncoding::Utf8));
    EXPECT_EQ(Bytes(path), QByteArray("\xe2\x98\x85\r\n"));
}

TEST(TextFile, FailedWriteLeavesTheOldFileIntact) {
    const QString path = QDir::current().filePath("keep.txt");
    Put(path, "old\r\n");
    QString error;
    // The first line and the accented letter can be encoded, the star cannot. One such character
    // refuses the whole text, and nothing of it may reach the file.
    EXPECT_FALSE(WriteTextLines(path, {"new", QString::fromUtf8("caf\xc3\xa9 \xe2\x98\x85")}, TextEncoding::Windows1252,
                                &error));
    EXPECT_TRUE(error.contains("U+2605")) << error.toStdString();
    EXPECT_EQ(Bytes(path), QByteArray("old\r\n"));

    // Emptied so that the message checked next can come only from the missing directory.
    error.clear();
    EXPECT_FALSE(WriteTextLines(QDir::current().filePath("no/such/dir/x.txt"), {"x"}, TextEncoding::Windows1252, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(ReadTextLines(QDir::current().filePath("missing.txt"), TextEncoding::Windows1252, &error));
}

TEST(TextFile, OnlyRegularFilesWithinTheLimitAreRead) {
    const QString fifo = QDir::current().filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A link to an endless device: the kind of the target has to decide, since reading to the end
    // would not finish.
    ASSERT_TRUE(QFile::link("/dev/zero", QDir::current().filePath("zero")));
    QDir().mkdir("folder");
    for (const char* name : {"fifo", "zero", "folder"}) {
        QString error;
        // Returns at once: a FIFO without a writer is not waited on, a device not read.
        EXPECT_FALSE(ReadTextLines(QDir::current().filePath(name), TextEncoding::Windows1252, &error,
                                   kMaxProgramFileSize))
            << name;
        EXPECT_EQ(error, "Not a regular file") << name;
    }

    const QString path = QDir::current().filePath("sized.txt");
    Put(path, QByteArray(100, 'a'));
    // The limit itself is allowed: 100 bytes pass at 100 and fail at 99.
    EXPECT_TRUE(ReadRegularFile(path, 100));
    QString error;
    EXPECT_FALSE(ReadRegularFile(path, 99, &error));
    EXPECT_EQ(error, "Larger than 99 bytes");
    ASSERT_TRUE(QFile::link(path, QDir::current().filePath("link.txt")));
    EXPECT_EQ(ReadRegularFile(QDir::current().filePath("link.txt")), QByteArray(100, 'a')) << "a link to a file is read";
}
