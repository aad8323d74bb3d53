#pragma once
// Text files of the program: Windows-1252 (options, parameter, DXF and transfer files) or UTF-8,
// lines ended by CR LF on writing; readers accept LF too and strip a trailing CR. Writing is
// atomic: the old file stays byte-identical when anything fails.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

enum class TextEncoding { Windows1252, Utf8 };

// Windows-1252 (the five bytes it leaves undefined map to the control characters of the same
// value, as Windows does). Encoding stops at the first character the code page cannot hold.
QString DecodeWindows1252(const QByteArray& bytes);
std::optional<QByteArray> EncodeWindows1252(const QString& text, QString* badCharacter = nullptr);

// The text of the refusal of a character: The character "★" (U+2605) cannot be written in
// this file's character set.
QString UnencodableCharacterMessage(const QString& character);

// The lines of a file without their line ends; a last line without a line end counts, a file
// ending in a line end has no empty last line. nullopt when the file cannot be read.
std::optional<QStringList> ReadTextLines(const QString& path, TextEncoding encoding = TextEncoding::Windows1252,
                                         QString* error = nullptr);

// Writes each line followed by CR LF through a temporary file renamed over the target. A line
// the encoding cannot hold is refused before anything is written. False with `error` set on
// failure.
bool WriteTextLines(const QString& path, const QStringList& lines, TextEncoding encoding = TextEncoding::Windows1252,
                    QString* error = nullptr);

} // namespace platform
