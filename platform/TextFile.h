#pragma once
// Text files of the program: Windows-1252 (options, parameter, DXF and transfer files) or UTF-8,
// lines ended by CR LF on writing; readers accept LF too and strip a trailing CR. Writing is
// atomic: the old file stays byte-identical when anything fails.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QFile;

namespace platform {

enum class TextEncoding { Windows1252, Utf8 };

// Windows-1252 (the five bytes it leaves undefined map to the control characters of the same
// value, as Windows does). Encoding stops at the first character the code page cannot hold.
QString DecodeWindows1252(const QByteArray& bytes);
std::optional<QByteArray> EncodeWindows1252(const QString& text, QString* badCharacter = nullptr);

// The text of the refusal of a character: The character "★" (U+2605) cannot be written in
// this file's character set.
QString UnencodableCharacterMessage(const QString& character);

// No limit on the size of a file read.
constexpr qint64 kNoSizeLimit = -1;
// The most the program reads of its own parameter and options files: far more than it ever
// writes, far less than a stray device or log file would hand it.
constexpr qint64 kMaxProgramFileSize = 16 * 1024 * 1024;

// The bytes of a regular file (or a link to one) of at most `maxSize` bytes. Anything else (a
// folder, a FIFO, a device) is refused without waiting on it: nullopt with `error` set.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxSize = kNoSizeLimit, QString* error = nullptr);

// The lines of a regular file (or a link to one) of at most `maxSize` bytes, one at a time,
// without holding more of the file than the line at hand: for files that may be large. A
// file that is no regular file or is too large is refused at once, without reading it.
class TextLineReader {
public:
    enum class Failure { None, CannotOpen, NotRegular, TooLarge, ReadError };

    TextLineReader(const QString& path, qint64 maxSize);
    ~TextLineReader();
    TextLineReader(const TextLineReader&) = delete;
    TextLineReader& operator=(const TextLineReader&) = delete;

    // The next line's bytes without its line end (LF or CR LF), as ReadTextLines splits them;
    // false at the end of the file and when the file cannot be read on (see Why).
    bool Next(QByteArray& line);
    Failure Why() const { return failure_; }
    // The system's reason, where a failure has one.
    const QString& Error() const { return error_; }

private:
    bool Fail(Failure failure, const QString& error);
    std::unique_ptr<QFile> file_;
    qint64 maxSize_;
    qint64 read_ = 0;
    Failure failure_ = Failure::None;
    QString error_;
};

// The lines of a file without their line ends; a last line without a line end counts, a file
// ending in a line end has no empty last line. nullopt when the file cannot be read, is no
// regular file or is larger than `maxSize`.
std::optional<QStringList> ReadTextLines(const QString& path, TextEncoding encoding = TextEncoding::Windows1252,
                                         QString* error = nullptr, qint64 maxSize = kNoSizeLimit);

// Writes the bytes through a temporary file renamed over the target, once every byte is known
// to be on the disk; otherwise the old file stays byte-identical and `error` says why.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Writes each line followed by CR LF through a temporary file renamed over the target. A line
// the encoding cannot hold is refused before anything is written. False with `error` set on
// failure.
bool WriteTextLines(const QString& path, const QStringList& lines, TextEncoding encoding = TextEncoding::Windows1252,
                    QString* error = nullptr);

} // namespace platform
