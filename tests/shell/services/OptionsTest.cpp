/*
 * Checks how the options are read from and written to settings.ini, a file of 19 lines whose
 * meaning depends on line position alone. Most tests put a file in the current directory, read it
 * into a fresh COptions and compare the fields or the report of problems. A bad line costs that
 * one value, which keeps its default, while a file that cannot be read as a whole leaves every
 * default in place. Tests expect to start in a directory without a settings.ini, and those that
 * swap the global options put the former ones back.
 */
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/MessageBoxService.h"
#include "shell/services/Messages.h"
#include "shell/services/Options.h"

namespace {

// In order: segments, decimals, language, display text size, six colours (fold, cut, text, back,
// dimension, border), five layers (text, fold, cut, border, dimension), DXF text size, the two
// borders and the profile mode. Numbers are written with a blank on both sides, texts without, and
// each line ends in CR LF, the last one too.
const QByteArray kDefaultFile =
    " 24 \r\n 1 \r\nEnglish\r\n 6 \r\n 16776960 \r\n 255 \r\n 65280 \r\n 0 \r\n 65535 \r\n 16776960 \r\n"
    "TextLayer\r\nFoldLayer\r\nCutLayer\r\nBorderLayer\r\nDimensionLayer\r\n 1 \r\n 200 \r\n 150 \r\n 0 \r\n";

// Worked out at each call, so it follows a change of the current directory; a COptions keeps the
// path it was created with.
QString IniPath() { return QDir::current().filePath("settings.ini"); }

QByteArray Bytes(const QString& path) {
    QFile f(path);
    // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
    // returns one. An unopened file then reads as empty.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

void Put(const QByteArray& bytes) {
    // Opening for writing alone empties an existing file, so nothing of a longer earlier one
    // remains. The destructor closes the file, which puts the bytes on disk before the options
    // read them.
    QFile f(IniPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The default file with line `line` (1-based) replaced.
QByteArray DefaultWith(int line, const QByteArray& text) {
    // Splitting at LF leaves the CR on each piece, so the new text needs its own. DefaultWith(2,
    // "9") turns piece 1 into "9\r". The file ends in LF, so a 20th, empty piece follows, and
    // joining gives back the final line end.
    QList<QByteArray> lines = kDefaultFile.split('\n');
    lines[line - 1] = text + "\r";
    return lines.join('\n');
}

void ExpectDefaults(const COptions& o) {
    EXPECT_EQ(o.DefaultSegs, 24);
    EXPECT_EQ(o.Decimals, 1);
    EXPECT_EQ(o.Language, "English");
    EXPECT_EQ(o.DisplayTextSize, 6.0);
    EXPECT_EQ(o.DisplayFoldColor, 0xFFFF00u);
    EXPECT_EQ(o.DisplayCutColor, 255u);
    EXPECT_EQ(o.DisplayTextColor, 0xFF00u);
    EXPECT_EQ(o.DisplayBackColor, 0u);
    EXPECT_EQ(o.DisplayDimensionColor, 0xFFFFu);
    EXPECT_EQ(o.DisplayBorderColor, 0xFFFF00u);
    EXPECT_EQ(o.DXFTextLayer, "TextLayer");
    EXPECT_EQ(o.DXFFoldLayer, "FoldLayer");
    EXPECT_EQ(o.DXFCutLayer, "CutLayer");
    EXPECT_EQ(o.DXFBorderLayer, "BorderLayer");
    EXPECT_EQ(o.DXFDimensionLayer, "DimensionLayer");
    EXPECT_EQ(o.DXFTextSize, 1.0);
    EXPECT_EQ(o.DisplayBorderX, 200);
    EXPECT_EQ(o.DisplayBorderY, 150);
    EXPECT_EQ(o.PolyMode, 0);
    // The window state has no line in the file, so reading can never change it from -1.
    EXPECT_EQ(o.WindowState, -1);
}

} // namespace

TEST(Options, MissingFileIsCreatedWithTheDefaults) {
    COptions o;
    EXPECT_EQ(o.IniFileName(), IniPath());
    const OptionsFileReport report = o.ReadIniFile();
    EXPECT_TRUE(report.created);
    EXPECT_TRUE(report.ok());
    ExpectDefaults(o);
    // The new file is compared byte by byte, which fixes the blanks and line ends as well as the
    // values.
    EXPECT_EQ(Bytes(IniPath()), kDefaultFile);
}

TEST(Options, WhatIsWrittenReadsBackAsStored) {
    COptions o;
    o.DefaultSegs = 144;
    o.Decimals = 3;
    // The literal is split after \xa7 because a hex escape takes in every hex digit that follows,
    // and the "a" of "ais" is one.
    o.Language = QString::fromUtf8("Fran\xc3\xa7" "ais");
    o.DisplayTextSize = 0.75;
    o.DisplayFoldColor = 1;
    o.DisplayCutColor = 2;
    o.DisplayTextColor = 3;
    o.DisplayBackColor = 0xFFFFFF;
    o.DisplayDimensionColor = 5;
    o.DisplayBorderColor = 6;
    o.DXFTextLayer = "T";
    o.DXFFoldLayer = "F";
    o.DXFCutLayer = "C";
    o.DXFBorderLayer = "B";
    o.DXFDimensionLayer = "D";
    o.DXFTextSize = 2.5;
    o.DisplayBorderX = 999; // never stored: the file always holds 200 and 150
    o.PolyMode = 1;
    ASSERT_TRUE(o.WriteIniFile());
    // A fraction below 1 is written without a leading zero, and must read back as 0.75 all the
    // same.
    EXPECT_TRUE(Bytes(IniPath()).contains("\r\n .75 \r\n"));
    EXPECT_TRUE(Bytes(IniPath()).contains("\r\n 200 \r\n 150 \r\n 1 \r\n"));

    COptions back;
    EXPECT_TRUE(back.ReadIniFile().ok());
    // The rendered lines are compared, which covers the 19 stored values at once and leaves out
    // the border of 999 that never reaches the file.
    EXPECT_EQ(back.IniFileLines(), o.IniFileLines());
    EXPECT_EQ(back.Language, o.Language);
    EXPECT_EQ(back.DisplayTextSize, 0.75);
    EXPECT_EQ(back.DisplayBorderX, 200);
    EXPECT_EQ(back.PolyMode, 1);
}

TEST(Options, ReadingFollowsTheFileRules) {
    struct Case {
        const char* name;
        QByteArray file;
        std::function<void(const COptions&)> check;
    };
    QList<QByteArray> eighteen = kDefaultFile.split('\n');
    eighteen.removeAt(18);
    // Each file must be accepted without a problem. Numbers round to whole ones with halves going
    // to the even side: 2.5 decimals become 2, and colour 255.6 becomes 256. A decimal comma
    // works, so 6,5 is 6.5. Layer names lose their outer blanks, but the language keeps its own.
    const Case cases[] = {
        {"18 lines are complete", eighteen.join('\n'), [](const COptions& o) { EXPECT_EQ(o.PolyMode, 0); }},
        {"profile mode that is no number is ignored", DefaultWith(19, "polylines"),
         [](const COptions& o) { EXPECT_EQ(o.PolyMode, 0); }},
        {"profile mode", DefaultWith(19, " 1 "), [](const COptions& o) { EXPECT_EQ(o.PolyMode, 1); }},
        {"borders are ignored", DefaultWith(17, " 900 ").replace(" 150 ", " 7 "),
         [](const COptions& o) {
             // The file says 900 and 7, yet the fixed 200 and 150 stand.
             EXPECT_EQ(o.DisplayBorderX, 200);
             EXPECT_EQ(o.DisplayBorderY, 150);
         }},
        {"language untrimmed", DefaultWith(3, "English "), [](const COptions& o) { EXPECT_EQ(o.Language, "English "); }},
        {"layer trimmed", DefaultWith(13, "  CutLayer  "), [](const COptions& o) { EXPECT_EQ(o.DXFCutLayer, "CutLayer"); }},
        {"colour rounds", DefaultWith(6, " 255.6 "), [](const COptions& o) { EXPECT_EQ(o.DisplayCutColor, 256u); }},
        {"decimals half to even", DefaultWith(2, " 2.5 "), [](const COptions& o) { EXPECT_EQ(o.Decimals, 2); }},
        {"decimals 9 kept", DefaultWith(2, "9"), [](const COptions& o) { EXPECT_EQ(o.Decimals, 9); }},
        {"comma separator", DefaultWith(4, " 6,5 "), [](const COptions& o) { EXPECT_EQ(o.DisplayTextSize, 6.5); }},
        {"LF line ends", QByteArray(kDefaultFile).replace("\r\n", "\n").replace(" 24 ", " 36 "),
         [](const COptions& o) {
             // The value was changed to 36 so that a reader that failed on bare LF and fell back
             // to 24 would be noticed.
             EXPECT_EQ(o.DefaultSegs, 36);
             EXPECT_EQ(o.Language, "English");
         }},
        {"lines after 19 are not read", kDefaultFile + "garbage\r\n", [](const COptions& o) { ExpectDefaults(o); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.file);
        COptions o;
        const OptionsFileReport report = o.ReadIniFile();
        EXPECT_TRUE(report.ok()) << report.Describe(o.IniFileName()).toStdString();
        EXPECT_FALSE(report.created);
        c.check(o);
    }
}

TEST(Options, EditedBordersAreWrittenBackAs200And150) {
    Put(DefaultWith(17, " 900 ").replace(" 150 ", " 7 "));
    COptions o;
    o.ReadIniFile();
    ASSERT_TRUE(o.WriteIniFile());
    EXPECT_EQ(Bytes(IniPath()), kDefaultFile);
}

TEST(Options, LanguageWithATrailingBlankSilencesTheMessages) {
    Put(DefaultWith(3, "English "));
    // SetGlobalOptions hands back the options it replaces, and they are kept here to be
    // reinstalled at the end. The blank read from the file is not trimmed, so the language no
    // longer equals "English".
    auto previous = SetGlobalOptions(std::make_unique<COptions>());
    GlobalOptions().ReadIniFile();
    EXPECT_EQ(Messages::MessageText(9), "");
    SetGlobalOptions(std::move(previous));
}

TEST(Options, BadValuesAreRefusedLineByLineAndTheRestIsRead) {
    struct Case {
        int line;
        QByteArray text;
    };
    const Case cases[] = {
        {1, "abc"},  {1, "1e400"}, {1, "nan"},   {1, "-24"},   {1, "0"},     {1, "99999999999"}, {1, "16384"},
        {1, ""},     {2, "-1"},    {2, "16"},    {2, "40000"}, {2, "inf"},   {4, "0"},           {4, "-6"},
        {4, "0.4"},  {4, "1e300"}, {4, "nan"},   {5, "-1"},    {5, "16777216"}, {5, "0x00FF"},   {11, "   "},
        {15, ""},    {16, "0"},    {16, "abc"},  {19, "99999"},  {16, "40000"}, {4, "32767.5"},
        // What DXF cannot take in a layer name, and a CR inside a text line.
        {13, "Cut:Layer"}, {12, "Fold/Layer"}, {11, "Text\\Layer"}, {14, "B<1>"}, {15, "Dim\"1"},
        {13, "Cut|1"},     {13, "Cut?"},       {13, "Cut*"},         {13, "Cut=1"}, {13, "Cut;1"},
        {13, "Cut`1"},     {13, "Cut\rLayer"}, {13, "Cut\x01Layer"},  {3, "Eng\rlish"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << " \"" << c.text.constData() << "\"");
        // Line 7 (text colour) is changed too, to show reading goes on past the refused line.
        QByteArray file = DefaultWith(c.line, c.text);
        if (c.line != 7) file = QByteArray(file).replace("\r\n 65280 \r\n", "\r\n 77 \r\n");
        Put(file);
        COptions o;
        const OptionsFileReport report = o.ReadIniFile();
        // Exactly one problem is expected: a refused line, even one with a CR inside it, must not
        // shift the lines after it and make them fail too.
        ASSERT_EQ(report.problems.size(), 1) << report.Describe(o.IniFileName()).toStdString();
        EXPECT_TRUE(report.problems[0].startsWith(QStringLiteral("Line %1 ").arg(c.line)))
            << report.problems[0].toStdString();
        EXPECT_EQ(o.DisplayTextColor, 77u);
        // The changed text colour has been checked, so it is set back to let ExpectDefaults
        // compare every other field.
        o.DisplayTextColor = 0xFF00;
        ExpectDefaults(o);
        EXPECT_EQ(Bytes(IniPath()), file); // the damaged file is left for the user
    }
}

TEST(Options, TruncatedOrUnreadableFilesKeepTheDefaults) {
    Put(" 36 \r\n 2 \r\nEnglish\r\n 8 \r\n 1 ");
    COptions o;
    OptionsFileReport report = o.ReadIniFile();
    ASSERT_EQ(report.problems.size(), 1);
    EXPECT_TRUE(report.problems[0].contains("ends after line 5"));
    EXPECT_EQ(o.DefaultSegs, 36);
    EXPECT_EQ(o.Decimals, 2);
    EXPECT_EQ(o.DisplayTextSize, 8);
    EXPECT_EQ(o.DisplayFoldColor, 1u);
    EXPECT_EQ(o.DisplayCutColor, 255u);
    EXPECT_EQ(o.DXFTextLayer, "TextLayer");

    // An empty file is damage to be reported, unlike a missing one, which is simply created.
    Put("");
    COptions empty;
    EXPECT_FALSE(empty.ReadIniFile().ok());
    ExpectDefaults(empty);

    // A folder where the file should be.
    QFile::remove(IniPath());
    // The earlier file is removed first because a folder cannot be made under a name already in
    // use.
    ASSERT_TRUE(QDir::current().mkdir("settings.ini"));
    COptions folder;
    report = folder.ReadIniFile();
    EXPECT_FALSE(report.ok());
    ExpectDefaults(folder);

    COptions nowhere(QDir::current().filePath("no/such/folder/settings.ini"));
    report = nowhere.ReadIniFile();
    EXPECT_FALSE(report.created);
    // With no folder to write to, the defaults serve in memory and the report carries the write
    // error instead of the created flag.
    EXPECT_FALSE(report.writeError.isEmpty());
    ExpectDefaults(nowhere);
}

TEST(Options, OnlyARegularFileOfSensibleSizeIsRead) {
    // Each returns at once with the defaults: a FIFO is not waited on, /dev/zero not read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(IniPath()).constData(), 0600), 0);
    COptions fifo;
    OptionsFileReport report = fifo.ReadIniFile();
    ASSERT_EQ(report.problems.size(), 1);
    EXPECT_TRUE(report.problems[0].contains("cannot be read")) << report.problems[0].toStdString();
    ExpectDefaults(fifo);
    QFile::remove(IniPath());

    // The name is a symbolic link, so the check has to look at what it leads to, not at the link
    // itself.
    ASSERT_TRUE(QFile::link("/dev/zero", IniPath()));
    COptions zero;
    EXPECT_FALSE(zero.ReadIniFile().ok());
    ExpectDefaults(zero);
    // The link has to go before the next Put, which would otherwise write through it to the
    // device.
    QFile::remove(IniPath());

    // A good file with 16 MiB of junk after it.
    Put(DefaultWith(1, " 36 ") + QByteArray(16 * 1024 * 1024, 'x'));
    COptions big;
    report = big.ReadIniFile();
    ASSERT_EQ(report.problems.size(), 1);
    EXPECT_TRUE(report.problems[0].contains("cannot be read"));
    // The first line holds a valid 36, yet 24 is expected: an oversized file is turned down whole,
    // before any of its lines is used.
    ExpectDefaults(big);
}

TEST(Options, TheDamageReportShowsControlCharactersByTheirCodes) {
    Put(DefaultWith(13, "Cut\rLayer"));
    COptions o;
    const OptionsFileReport report = o.ReadIniFile();
    ASSERT_EQ(report.problems.size(), 1);
    // The CR inside the line is neither taken as a line end nor printed raw. The message gives the
    // line, the setting, the refused text and the value kept in its place.
    EXPECT_EQ(report.problems[0], "Line 13 (cut-line layer) holds \"Cut<U+000D>Layer\", which cannot be used; "
                                  "\"CutLayer\" is kept.");
}

TEST(Options, TheFileIsTheOneOfTheDirectoryCurrentAtCreation) {
    COptions o;
    const QString first = QDir::currentPath();
    ASSERT_TRUE(QDir::current().mkdir("elsewhere"));
    // The current directory belongs to the whole process, so it is changed just for the save and
    // put back before the files are looked for.
    QDir::setCurrent(first + "/elsewhere");
    o.Decimals = 4;
    ASSERT_TRUE(o.WriteIniFile());
    QDir::setCurrent(first);
    EXPECT_TRUE(QFile::exists(first + "/settings.ini"));
    EXPECT_FALSE(QFile::exists(first + "/elsewhere/settings.ini"));
}

TEST(Options, AFailedSaveKeepsTheOldFile) {
    Put(kDefaultFile);
    COptions o;
    // The ç of the round-trip test can be stored, but these three characters cannot, so the save
    // fails. It must fail before the old file is touched.
    o.Language = QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e");
    QString error;
    EXPECT_FALSE(o.WriteIniFile(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Bytes(IniPath()), kDefaultFile);
}

TEST(Options, StartUpTellsTheUserAboutADamagedFileOnly) {
    // Passing null takes the global options away and returns them for the end of the test, so
    // start-up begins with none installed.
    auto previous = SetGlobalOptions(nullptr);
    platform::ScopedMessageBoxRecorder boxes;
    CreateGlobalOptions();
    // Creating a missing file is normal at a first start and gives no message.
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_TRUE(QFile::exists(IniPath()));

    Put(DefaultWith(2, "two"));
    CreateGlobalOptions();
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().title, "Corvandel");
    EXPECT_EQ(boxes->Last().icon, platform::MsgIcon::None);
    EXPECT_TRUE(boxes->Last().text.contains("Line 2 (decimals) holds \"two\"")) << boxes->Last().text.toStdString();
    // The unusable "two" leaves the default of 1 in force after the message.
    EXPECT_EQ(GlobalOptions().Decimals, 1);
    SetGlobalOptions(std::move(previous));
}
