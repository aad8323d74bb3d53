#include "shell/services/Options.h"

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <optional>

#include "platform/MessageBoxService.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace Numbers = platform::Numbers;

namespace {

constexpr int kLineCount = 19;

QString Number(double v) { return Numbers::FormatOptionsFileNumber(v); }

// A text as a message shows it: control characters by their codes.
QString Printable(const QString& text) {
    QString out;
    for (QChar c : text) out += c.category() == QChar::Other_Control ? QStringLiteral("<%1>").arg(DescribeLayerCharacter(c)) : QString(c);
    return out;
}

// A line refused: what it held, which value is kept.
QString Problem(int line, const QString& what, const QString& text, const QString& kept) {
    return QStringLiteral("Line %1 (%2) holds \"%3\", which cannot be used; %4 is kept.")
        .arg(line)
        .arg(what, Printable(text), kept);
}

bool RoundsToAHeight(double value) {
    const auto whole = Numbers::ToInt16(value);
    return whole && *whole > 0;
}

} // namespace

bool IsLoadableTextHeight(double value) {
    if (!RoundsToAHeight(value)) return false;
    // The file keeps 15 significant digits: what it reads back must pass too.
    const auto back = Numbers::ParseFileNumber(Numbers::FormatOptionsFileNumber(value));
    return back && RoundsToAHeight(*back);
}

std::optional<QChar> ForbiddenLayerCharacter(const QString& name) {
    static const QString forbidden = QStringLiteral("<>/\\\":;?*|=`");
    for (QChar c : name)
        if (c.category() == QChar::Other_Control || forbidden.contains(c)) return c;
    return std::nullopt;
}

QString DescribeLayerCharacter(QChar c) {
    if (c.category() != QChar::Other_Control) return QString(c);
    return QStringLiteral("U+%1").arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0'));
}

COptions::COptions() : COptions(QDir::current().filePath(QStringLiteral("settings.ini"))) {}

COptions::COptions(const QString& iniFileName) : iniFileName_(iniFileName) {}

QStringList COptions::IniFileLines() const {
    return {
        Number(DefaultSegs),
        Number(Decimals),
        Language,
        Number(DisplayTextSize),
        Number(DisplayFoldColor),
        Number(DisplayCutColor),
        Number(DisplayTextColor),
        Number(DisplayBackColor),
        Number(DisplayDimensionColor),
        Number(DisplayBorderColor),
        DXFTextLayer,
        DXFFoldLayer,
        DXFCutLayer,
        DXFBorderLayer,
        DXFDimensionLayer,
        Number(DXFTextSize),
        Number(200),
        Number(150),
        Number(PolyMode),
    };
}

bool COptions::WriteIniFile(QString* error) const {
    return platform::WriteTextLines(iniFileName_, IniFileLines(), platform::TextEncoding::Windows1252, error);
}

OptionsFileReport COptions::ReadIniFile() {
    OptionsFileReport report;
    if (!QFileInfo::exists(iniFileName_)) {
        QString error;
        if (WriteIniFile(&error)) report.created = true;
        else report.writeError = error.isEmpty() ? QStringLiteral("unknown error") : error;
        return report;
    }
    QString error;
    // A regular file of sensible size only: a FIFO or a link to a device would hang the start.
    const auto lines = platform::ReadTextLines(iniFileName_, platform::TextEncoding::Windows1252, &error,
                                               platform::kMaxProgramFileSize);
    if (!lines) {
        report.problems << QStringLiteral("The file cannot be read: %1.").arg(error);
        return report;
    }

    // Each reader stores the value of its line when the line is acceptable and answers the
    // value kept otherwise, for the report.
    using Reader = std::function<std::optional<QString>(const QString&)>;
    // A whole number from lo to hi, read in the member's own width.
    auto integer = [](auto& member, auto lo, auto hi, auto parse) -> Reader {
        return [&member, lo, hi, parse](const QString& text) -> std::optional<QString> {
            const auto v = parse(text);
            if (v && *v >= lo && *v <= hi) {
                member = *v;
                return std::nullopt;
            }
            return QString::number(member);
        };
    };
    auto colour = [](platform::ColorRef& member) -> Reader {
        return [&member](const QString& text) -> std::optional<QString> {
            const auto v = Numbers::ParseFileInt32(text);
            if (v && *v >= 0 && *v <= 0xFFFFFF) {
                member = platform::ColorRef(*v);
                return std::nullopt;
            }
            return QString::number(member);
        };
    };
    // A text height must round to a whole number from 1 to 32767, as the Global Options
    // dialog demands of what it stores.
    auto textHeight = [](double& member) -> Reader {
        return [&member](const QString& text) -> std::optional<QString> {
            const auto v = Numbers::ParseFileNumber(text);
            if (v && RoundsToAHeight(*v)) {
                member = *v;
                return std::nullopt;
            }
            return Numbers::FormatGeneralFile(member);
        };
    };
    // A CR left inside a text line is a line break to other readers (numbers refuse it anyway).
    auto untrimmed = [](QString& member) -> Reader {
        return [&member](const QString& text) -> std::optional<QString> {
            if (text.contains(u'\r')) return QStringLiteral("\"%1\"").arg(member);
            member = text;
            return std::nullopt;
        };
    };
    // Layer names lose their surrounding blanks; an empty one, or one with a character DXF
    // forbids in layer names, would make the DXF files unusable.
    auto layer = [](QString& member) -> Reader {
        return [&member](const QString& text) -> std::optional<QString> {
            const QString t = text.trimmed();
            if (t.isEmpty() || ForbiddenLayerCharacter(t)) return QStringLiteral("\"%1\"").arg(member);
            member = t;
            return std::nullopt;
        };
    };
    auto ignored = [](double& member, double value) -> Reader {
        return [&member, value](const QString&) -> std::optional<QString> {
            member = value;
            return std::nullopt;
        };
    };

    struct Line {
        const char* what;
        Reader read;
    };
    // segs: 2*segs+1 points round a section must fit the 16-bit counts of the models.
    const Line table[kLineCount - 1] = {
        {"default number of fold lines", integer(DefaultSegs, 1, 16383, Numbers::ParseFileInt32)},
        {"decimals", integer(Decimals, 0, 15, Numbers::ParseFileInt16)},
        {"language", untrimmed(Language)},
        {"display text height", textHeight(DisplayTextSize)},
        {"fold-line colour", colour(DisplayFoldColor)},
        {"cut-line colour", colour(DisplayCutColor)},
        {"text colour", colour(DisplayTextColor)},
        {"background colour", colour(DisplayBackColor)},
        {"dimension colour", colour(DisplayDimensionColor)},
        {"border colour", colour(DisplayBorderColor)},
        {"text layer", layer(DXFTextLayer)},
        {"fold-line layer", layer(DXFFoldLayer)},
        {"cut-line layer", layer(DXFCutLayer)},
        {"border layer", layer(DXFBorderLayer)},
        {"dimension layer", layer(DXFDimensionLayer)},
        {"DXF text height", textHeight(DXFTextSize)},
        {"horizontal border", ignored(DisplayBorderX, 200)},
        {"vertical border", ignored(DisplayBorderY, 150)},
    };

    for (int i = 0; i < kLineCount - 1; ++i) {
        if (i >= lines->size()) {
            report.problems << QStringLiteral("The file ends after line %1; the values of the lines after it keep "
                                              "their defaults.")
                                   .arg(lines->size());
            DisplayBorderX = 200;
            DisplayBorderY = 150;
            return report;
        }
        const QString& text = lines->at(i);
        if (const auto kept = table[i].read(text))
            report.problems << Problem(i + 1, QString::fromLatin1(table[i].what), text, *kept);
    }

    // The profile-mode line is optional, and a text that is no number leaves the mode as it is.
    if (lines->size() >= kLineCount) {
        const QString& text = lines->at(kLineCount - 1);
        if (const auto v = Numbers::ParseFileNumber(text)) {
            if (const auto mode = Numbers::ToInt16(*v)) PolyMode = *mode;
            else report.problems << Problem(kLineCount, QStringLiteral("profile mode"), text, QString::number(PolyMode));
        }
    }
    return report;
}

QString OptionsFileReport::Describe(const QString& iniFileName) const {
    if (ok()) return {};
    const QString path = QDir::toNativeSeparators(iniFileName);
    if (!writeError.isEmpty())
        return QStringLiteral("The options file %1 could not be created: %2\r\nThe default options are used.")
            .arg(path, writeError);
    return QStringLiteral("The options file %1 is damaged:\r\n%2").arg(path, problems.join(QStringLiteral("\r\n")));
}

namespace {
std::unique_ptr<COptions>& Installed() {
    static std::unique_ptr<COptions> options;
    return options;
}
} // namespace

COptions& GlobalOptions() {
    if (Installed()) return *Installed();
    static COptions fallback;
    return fallback;
}

std::unique_ptr<COptions> SetGlobalOptions(std::unique_ptr<COptions> options) {
    std::unique_ptr<COptions> previous = std::move(Installed());
    Installed() = std::move(options);
    return previous;
}

void ReportOptionsFileProblems(const OptionsFileReport& report, const QString& iniFileName) {
    if (report.ok()) return;
    platform::MessageBoxes().Show(report.Describe(iniFileName));
}

void CreateGlobalOptions() {
    auto options = std::make_unique<COptions>();
    const OptionsFileReport report = options->ReadIniFile();
    const QString path = options->IniFileName();
    SetGlobalOptions(std::move(options));
    ReportOptionsFileProblems(report, path);
}
