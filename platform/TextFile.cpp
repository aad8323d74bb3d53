#include "platform/TextFile.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
// Bytes 0x80 to 0x9F of Windows-1252.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<char> EncodeChar(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c) return char(0x80 + i);
    return std::nullopt;
}
} // namespace

QString DecodeWindows1252(const QByteArray& bytes) {
    QString s;
    s.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        s += (u >= 0x80 && u <= 0x9F) ? QChar(kHigh[u - 0x80]) : QChar(char16_t(u));
    }
    return s;
}

std::optional<QByteArray> EncodeWindows1252(const QString& text, QString* badCharacter) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto c = EncodeChar(text[i].unicode());
        if (!c) {
            if (badCharacter) {
                const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
                *badCharacter = text.mid(i, pair ? 2 : 1);
            }
            return std::nullopt;
        }
        out += *c;
    }
    return out;
}

QString UnencodableCharacterMessage(const QString& character) {
    const char32_t code = character.isEmpty() ? 0 : character.toUcs4().value(0);
    return QStringLiteral("The character \"%1\" (U+%2) cannot be written in this file's character set.")
        .arg(character)
        .arg(QString::number(uint(code), 16).toUpper().rightJustified(4, u'0'));
}

namespace {
// Opens a regular file (or a link to one) of at most `maxSize` bytes for reading. Without
// O_NONBLOCK the open of a FIFO waits for a writer that may never come.
using Failure = TextLineReader::Failure;

std::unique_ptr<QFile> OpenRegular(const QString& path, qint64 maxSize, QString& error, Failure& failure) {
    auto fail = [&](Failure why, const QString& text) -> std::unique_ptr<QFile> {
        failure = why;
        error = text;
        return nullptr;
    };
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) return fail(Failure::CannotOpen, QStringLiteral("No file name"));
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return fail(Failure::CannotOpen, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(Failure::NotRegular, QStringLiteral("Not a regular file"));
    }
    if (maxSize >= 0 && info.st_size > maxSize) {
        ::close(fd);
        return fail(Failure::TooLarge, QStringLiteral("Larger than %1 bytes").arg(maxSize));
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(Failure::CannotOpen, file->errorString());
    }
    failure = Failure::None;
    return file;
}
} // namespace

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxSize, QString* error) {
    auto fail = [error](const QString& why) -> std::optional<QByteArray> {
        if (error) *error = why;
        return std::nullopt;
    };
    QString why;
    Failure failure = Failure::None;
    const std::unique_ptr<QFile> file = OpenRegular(path, maxSize, why, failure);
    if (!file) return fail(why);
    // The file may grow while it is read: never take more than the limit allows.
    const QByteArray bytes = maxSize >= 0 ? file->read(maxSize + 1) : file->readAll();
    if (file->error() != QFileDevice::NoError) return fail(file->errorString());
    if (maxSize >= 0 && bytes.size() > maxSize) return fail(QStringLiteral("Larger than %1 bytes").arg(maxSize));
    return bytes;
}

TextLineReader::TextLineReader(const QString& path, qint64 maxSize) : maxSize_(maxSize) {
    file_ = OpenRegular(path, maxSize, error_, failure_);
}

TextLineReader::~TextLineReader() = default;

bool TextLineReader::Fail(Failure failure, const QString& error) {
    failure_ = failure;
    error_ = error;
    file_.reset();
    return false;
}

bool TextLineReader::Next(QByteArray& line) {
    if (!file_) return false;
    // Into the caller's buffer, which keeps its room from line to line.
    line.resize(std::max<qsizetype>(line.capacity(), 256));
    qsizetype used = 0;
    for (;;) {
        const qint64 n = file_->readLine(line.data() + used, line.size() - used);
        if (n < 0) {
            line.clear();
            if (file_->error() != QFileDevice::NoError) return Fail(Failure::ReadError, file_->errorString());
            break;
        }
        used += n;
        // A line longer than the room is read on in more room.
        if (used > 0 && line[used - 1] != '\n' && used == line.size() - 1 && !file_->atEnd()) {
            line.resize(line.size() * 2);
            continue;
        }
        break;
    }
    line.resize(used);
    if (line.isEmpty()) {
        if (file_->error() != QFileDevice::NoError) return Fail(Failure::ReadError, file_->errorString());
        file_.reset();
        return false;
    }
    // The file may grow while it is read: never take more than the limit allows.
    read_ += line.size();
    if (maxSize_ >= 0 && read_ > maxSize_) return Fail(Failure::TooLarge, QStringLiteral("Larger than %1 bytes").arg(maxSize_));
    if (line.endsWith('\n')) line.chop(1);
    if (line.endsWith('\r')) line.chop(1);
    return true;
}

std::optional<QStringList> ReadTextLines(const QString& path, TextEncoding encoding, QString* error, qint64 maxSize) {
    const std::optional<QByteArray> bytes = ReadRegularFile(path, maxSize, error);
    if (!bytes) return std::nullopt;
    const QString text = encoding == TextEncoding::Utf8 ? QString::fromUtf8(*bytes) : DecodeWindows1252(*bytes);
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    return lines;
}

bool WriteTextLines(const QString& path, const QStringList& lines, TextEncoding encoding, QString* error) {
    QByteArray bytes;
    for (const QString& line : lines) {
        if (encoding == TextEncoding::Utf8) {
            bytes += line.toUtf8();
        } else {
            QString bad;
            const auto encoded = EncodeWindows1252(line, &bad);
            if (!encoded) {
                if (error) *error = UnencodableCharacterMessage(bad);
                return false;
            }
            bytes += *encoded;
        }
        bytes += "\r\n";
    }
    return WriteFileAtomically(path, bytes, error);
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    // Unbuffered: each write reaches the disk at once, so a failure carries the system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error) *error = file.errorString();
        return false;
    }
    // A disk that takes only part of a write says why only when asked for the rest.
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) break;
        done += n;
    }
    // The commit does not notice a write that the disk cut short (a full disk, a file-size
    // limit): check that every byte is there before the rename.
    if (done != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        if (error) *error = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("The disk is full.");
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace platform
