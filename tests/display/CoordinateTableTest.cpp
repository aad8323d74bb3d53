// The coordinate table: "Coordinates.txt" in the current directory, line by line, and its
// printing (title, body, pages) on a recording printer.
#include <QFile>

#include "tests/support/DisplayTestKit.h"

using namespace displaytest;
using testsupport::RecordingDevice;

namespace {
// Each case draws a model on the fixture's screen device, calls PrintCoordinateTable and then
// compares two results: the text file left in the current directory and the texts the recording
// printer logged with font and position. The draw has to succeed first, because the command
// refuses to work without a finished drawing. SetUp puts a pattern view in the history, since the
// table is refused in a model view.
struct CoordinateTable : DisplayFixture {
    RecordingDevice printer{800, 500, 72};
    void SetUp() override {
        DisplayFixture::SetUp();
        views->Add(PatternView());
        display.PrintDevice = &printer;
        display.CoordTableRequested = true;
    }
    // A file that cannot be opened reads as empty, so a missing file fails the comparison of lines
    // instead of stopping the test here.
    static QByteArray FileBytes() {
        QFile f("Coordinates.txt");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QStringList FileLines() {
        QStringList lines = QString::fromUtf8(FileBytes()).split("\r\n");
        // The closing line break leaves one empty piece after the split, and only that one is
        // dropped, so an extra blank line at the end would still show. A file without the closing
        // break gives the same list, hence the separate check of the last bytes.
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
};

const QString kHead = "Number        A             B             C";
const QString kDashes = QString(62, '-');
} // namespace

TEST_F(CoordinateTable, AOnePiecePatternLineByLineAndPrinted) {
    auto model = std::make_shared<CylinderModel>();
    model->Segments = 2; // key points at x = 0, 50, 100 on both edges
    ASSERT_TRUE(Draw(model));
    display.PrintCoordinateTable();
    EXPECT_EQ(boxes->Count(), 0);
    // Zones are 14 characters wide, so A, B and C start at columns 14, 28 and 42; a row without a
    // C point keeps its padding up to column 42.
    const QStringList expected = {
        "Tolmerin",
        "Suface No: 1",
        "",
        kHead,
        kDashes,
        "1             0,0           0,50          ",
        "2             50,0          50,50         ",
        "3             100,0         100,50        ",
    };
    EXPECT_EQ(FileLines(), expected);
    EXPECT_TRUE(FileBytes().endsWith("\r\n"));

    // Printed: a blank line, the title and a blank line in Arial, the rest in Courier New,
    // the last row included; an empty line of the file is only a step down.
    const auto t = printer.Texts();
    ASSERT_EQ(t.size(), 3u + 6u);
    EXPECT_EQ(t[0].text, " ");
    EXPECT_EQ(t[1].text, "Tolmerin");
    EXPECT_EQ(t[1].font, (platform::TextFont{"Arial", -14, 0}));
    EXPECT_EQ(t[1].y, 14.0);
    EXPECT_EQ(t[3].text, "Suface No: 1");
    EXPECT_EQ(t[3].font, (platform::TextFont{"Courier New", -12, 0}));
    EXPECT_EQ(t[3].y, 3 * 14.0);
    EXPECT_EQ(t[4].text, kHead);
    // Three 14-pixel lines end at 42; the surface line and the empty line add 12 each, giving 66.
    EXPECT_EQ(t[4].y, 3 * 14.0 + 2 * 12.0);
    EXPECT_EQ(t.back().text, expected.last());
}

TEST_F(CoordinateTable, ShapesOfSeveralPiecesGiveABlockEachWithTheirOwnCColumn) {
    ASSERT_TRUE(Draw(std::make_shared<TwoPieceModel>(), true));
    display.PrintCoordinateTable();
    // The title comes once, while heading and row numbers start again for each piece.
    const QStringList expected = {
        "Tolmerin",
        "Suface No: 1",
        "",
        kHead,
        kDashes,
        "1             0,0           0,40          0,60",
        "2             30,0          30,40         30,60",
        "3             60,0          60,40         60,60",
        "Suface No: 2",
        "",
        kHead,
        kDashes,
        "1             80,0          80,40         ",
        "2             110,0         110,40        ",
        "3             140,0         140,40        ",
    };
    EXPECT_EQ(FileLines(), expected);
}

TEST_F(CoordinateTable, PointTextsAreRoundedAndLongOnesPushTheLaterZones) {
    options->Decimals = 2;
    auto model = std::make_shared<CylinderModel>();
    model->Segments = 1;
    model->EditPattern = [](CRuleSurf& s) {
        s.List1->Item(1)->x = 123456.25;
        s.List1->Item(1)->y = -1234.5;
    };
    ASSERT_TRUE(Draw(model));
    display.PrintCoordinateTable();
    const QStringList lines = FileLines();
    ASSERT_EQ(lines.size(), 7);
    // The A text has 17 characters and overruns its zone, so B moves on to the next zone start,
    // column 42 instead of 28.
    EXPECT_EQ(lines[5], "1             123456.25,-1234.5           0,50          ");
    EXPECT_EQ(lines[6], "2             100,0         100,50        ");

    // Halves go to the even digit (0.25 to 0.2, 2.5 to 2, 3.5 to 4), Z is left out, and -0.04
    // becomes 0 without a minus sign.
    struct Case {
        int16_t decimals;
        C3DPoint p;
        QString text;
    } cases[] = {
        {1, {12.5, 0.25, 0}, "12.5,0.2"}, {0, {2.5, 3.5, 0}, "2,4"}, {1, {3, 4, 5}, "3,4"}, {1, {-0.04, 7, 0}, "0,7"}};
    for (const auto& c : cases) {
        options->Decimals = c.decimals;
        EXPECT_EQ(CObjectDisplay::FormatPoint(std::make_shared<C3DPoint>(c.p)), c.text);
    }
    EXPECT_EQ(CObjectDisplay::FormatPoint(nullptr), "");
}

TEST_F(CoordinateTable, ALongTableGoesOnOverPages) {
    auto model = std::make_shared<CylinderModel>();
    // Title and heading take 90 pixels, so at most 34 rows fit on the first page and 41 on the
    // second, leaving 25.
    model->Segments = 99; // 100 rows: three pages of 12-pixel lines on a 500-pixel page
    ASSERT_TRUE(Draw(model));
    display.PrintCoordinateTable();
    const auto t = printer.Texts();
    ASSERT_EQ(t.size(), 3u + 3u + 100u); // the empty line is only a step
    int pages = 1;
    for (size_t i = 1; i < t.size(); ++i) {
        EXPECT_LE(t[i].y + 12.0, 500.0);
        // A text higher up than the one before it can only be on a new page.
        if (t[i].y < t[i - 1].y) {
            ++pages;
            EXPECT_EQ(t[i].y, 0.0);
        }
    }
    EXPECT_EQ(pages, 3);
    EXPECT_TRUE(t.back().text.startsWith("100 "));
}

TEST_F(CoordinateTable, OnlyInThePatternViewAndReportedWhenItCannotBePrinted) {
    views->Add(DisplayProcesses::DefaultView());
    ASSERT_TRUE(Draw(std::make_shared<CylinderModel>()));
    display.PrintCoordinateTable();
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, "This option is only available in pattern view");
    EXPECT_FALSE(QFile::exists("Coordinates.txt"));

    views->Add(PatternView());
    ASSERT_TRUE(Draw(std::make_shared<CylinderModel>()));
    // The view is right this time, so only the missing printer can cause the message.
    display.PrintDevice = nullptr;
    display.PrintCoordinateTable();
    ASSERT_EQ(boxes->Count(), 2);
    EXPECT_EQ(boxes->Last().text, "Error in CObjectDisplay:SendTable to Printer");
    EXPECT_TRUE(QFile::exists("Coordinates.txt")); // written, then not printed
}
