#pragma once
// The user-wide preferences of the program: one COptions object, filled at start-up from
// "settings.ini" in the directory current at its creation, and read at the moment of use.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/Units.h"

// What ReadIniFile found. Lines that could not be used are listed in `problems`; their members
// kept the values they had (the defaults at start-up), and the file itself is left as it is.
struct OptionsFileReport {
    bool created = false;  // the file was missing and has been written with the current values
    QString writeError;    // creating the missing file failed: why
    QStringList problems;  // one text per refused line (or an unreadable file)
    bool ok() const { return writeError.isEmpty() && problems.isEmpty(); }
    // The text of the box that tells the user, empty when ok().
    QString Describe(const QString& iniFileName) const;
};

class COptions {
public:
    // Defaults; IniFileName is the current directory and "settings.ini".
    COptions();
    // Defaults with the options file at the given path.
    explicit COptions(const QString& iniFileName);

    int16_t PolyMode = 0;          // DXF curves: 0 arcs, 1 polylines
    double DisplayBorderY = 150;
    double DisplayBorderX = 200;
    int16_t WindowState = -1;      // -1 until the first shape window has been laid out
    QString Language = QStringLiteral("English");
    platform::ColorRef DisplayBorderColor = 0xFFFF00;
    platform::ColorRef DisplayDimensionColor = 0xFFFF;
    platform::ColorRef DisplayTextColor = 0xFF00;
    platform::ColorRef DisplayBackColor = 0;
    platform::ColorRef DisplayFoldColor = 0xFFFF00;
    platform::ColorRef DisplayCutColor = 255;
    QString DXFDimensionLayer = QStringLiteral("DimensionLayer");
    QString DXFBorderLayer = QStringLiteral("BorderLayer");
    QString DXFTextLayer = QStringLiteral("TextLayer");
    QString DXFFoldLayer = QStringLiteral("FoldLayer");
    QString DXFCutLayer = QStringLiteral("CutLayer");
    int16_t Decimals = 1;
    double DXFTextSize = 1.0;
    double DisplayTextSize = 6.0;
    int32_t DefaultSegs = 24;

    // Full path of the options file, fixed at creation.
    const QString& IniFileName() const { return iniFileName_; }

    // Writes the 19 lines of the file atomically; on failure the old file is untouched and
    // `error` says why.
    bool WriteIniFile(QString* error = nullptr) const;
    // Reads the file, or writes it with the current values when it is missing. Never throws:
    // a line that is missing or holds no acceptable value leaves its member as it was.
    OptionsFileReport ReadIniFile();

    // The lines WriteIniFile writes.
    QStringList IniFileLines() const;

private:
    QString iniFileName_;
};

// A text height that the options file loads back as stored: one that rounds (half to even)
// to a whole number from 1 to 32767, also in the form the file writes it.
bool IsLoadableTextHeight(double value);

// The first character of a layer name that DXF does not allow in one (< > / \ " : ; ? * | = `
// and control characters); nothing when the name is usable.
std::optional<QChar> ForbiddenLayerCharacter(const QString& name);
// How a message names that character: ":" as it stands, a control character by its code.
QString DescribeLayerCharacter(QChar c);

// The one global options object. Start-up installs it; until then (and in tests that install
// none) a default object without a file read stands in.
COptions& GlobalOptions();
// Installs `options` as the global object and returns the one before (possibly null).
std::unique_ptr<COptions> SetGlobalOptions(std::unique_ptr<COptions> options);

// Start-up's part: creates the global object, reads the options file and tells the user in a
// plain box when it could not be used as it stands.
void CreateGlobalOptions();
// Shows report.Describe() in a plain box under the application title; nothing when ok().
void ReportOptionsFileProblems(const OptionsFileReport& report, const QString& iniFileName);

// For tests: a fresh global options object for the lifetime of the scope.
class ScopedGlobalOptions {
public:
    ScopedGlobalOptions() : previous_(SetGlobalOptions(std::make_unique<COptions>())) {}
    ~ScopedGlobalOptions() { SetGlobalOptions(std::move(previous_)); }
    ScopedGlobalOptions(const ScopedGlobalOptions&) = delete;
    ScopedGlobalOptions& operator=(const ScopedGlobalOptions&) = delete;
    COptions* operator->() { return &GlobalOptions(); }
    COptions& operator*() { return GlobalOptions(); }

private:
    std::unique_ptr<COptions> previous_;
};
