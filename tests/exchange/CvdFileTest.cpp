// The parameter file: its exact bytes, reading it back, the header check and a table of files
// the reader must refuse without crashing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <map>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "exchange/CCvdFile.h"
#include "exchange/CvdForm.h"
#include "platform/MessageBoxService.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Options.h"
#include "tests/support/Files.h"

namespace {

// A window of boxes and named option groups; setting True clears the rest of the group.
class FakeForm : public CvdForm {
public:
    // The boxes start as empty strings. Tests replace the whole vector afterwards, so the count
    // reported to the file code follows whatever was assigned last.
    explicit FakeForm(int boxes = 3) : boxes(static_cast<size_t>(boxes)) {}
    int ParameterBoxCount() const override { return int(boxes.size()); }
    // at() throws std::out_of_range for a bad index, so an access past the last box shows up as an
    // error and not as stray memory.
    QString ParameterBoxText(int i) const override { return boxes.at(size_t(i)); }
    void SetParameterBoxText(int i, const QString& t) override { boxes.at(size_t(i)) = t; }
    // A group the window doesn't have counts as 0 buttons, the same as an empty one. The default
    // form has no groups at all.
    int OptionButtonCount(const QString& g) const override {
        auto it = groups.find(g);
        return it == groups.end() ? 0 : int(it->second.size());
    }
    // An unknown group or an index past its end gives nullopt, which keeps "no such button" apart
    // from a button that is False.
    std::optional<bool> OptionButtonValue(const QString& g, int i) const override {
        auto it = groups.find(g);
        if (it == groups.end() || i >= int(it->second.size())) return std::nullopt;
        return it->second[size_t(i)];
    }
    // Clearing comes before the assignment, or the chosen button would be wiped too: {false, true}
    // with button 0 set True becomes {true, false}. Setting False touches that button alone, so a
    // group can end with nothing selected. Returns false, changing nothing, when the button
    // doesn't exist.
    bool SetOptionButtonValue(const QString& g, int i, bool v) override {
        auto it = groups.find(g);
        if (it == groups.end() || i >= int(it->second.size())) return false;
        if (v)
            for (auto&& b : it->second) b = false;
        it->second[size_t(i)] = v;
        return true;
    }
    void SetFormCaption(const QString& c) override { caption = c; }
    // Counts the calls, so a test can tell one showing from none or several.
    void ShowForm() override { ++shown; }

    std::vector<QString> boxes;
    std::map<QString, std::vector<bool>> groups;
    QString caption = "Development 1";
    int shown = 0;
};

// The arguments stand in the order of the file's lines: Dim(2, 2, 0, 5, 0, -1) is expected there
// as 2, 2, 0, 5, 0, -1.
CDimension Dim(int16_t p1, int16_t p2, int16_t l1, int16_t l2, int16_t s1, int16_t s2) {
    CDimension d;
    d.PointNo1 = p1;
    d.PointNo2 = p2;
    d.ListNo1 = l1;
    d.ListNo2 = l2;
    d.SurfaceNo1 = s1;
    d.SurfaceNo2 = s2;
    return d;
}

// Exact comparison without a tolerance. It suits the coordinates used here, such as -7.125, which
// binary floating point holds exactly.
bool SamePoint(const C3DPoint& a, const C3DPoint& b) { return a.x == b.x && a.y == b.y && a.Z == b.Z; }

using testsupport::KeepAsSeed;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

// Fixture for all the tests below. Filled builds an object ready to save, Load reads a file into a
// form, and the files lie in the current directory.
class CvdFileTest : public ::testing::Test {
protected:
    // ProductWord is shared state outside the fixture. It is set before each test and cleared
    // after it, so no test inherits the value from the one before.
    void SetUp() override { ProductWord = GlobalValues::ProductWordValue(); }
    void TearDown() override { ProductWord.clear(); }

    // A file object with every member set to values whose text form is known.
    std::unique_ptr<CCvdFile> Filled(FakeForm& form, const QString& path) {
        auto f = std::make_unique<CCvdFile>();
        f->FileName = path;
        f->Category = "Right Cylinder";
        f->Dtype = 2;
        // The file object keeps a plain pointer to the form, so the form must outlive it. Box and
        // button values can still be changed on the form until SaveFile runs.
        f->FormName = &form;
        f->PatternSettings = std::make_shared<CPatternSettings>();
        CPatternSettings& s = *f->PatternSettings;
        s.Thickness = 1.5;
        s.segs = 36;
        s.JoinAngle = 90;
        s.JoinAngleDisable = true;
        s.NoOfSides = 4;
        s.HalfPattern = true;
        // 2 is accepted here, while BrokenFilesAreRefused expects 3 and -1 on the same line to be
        // refused.
        s.InOutMean = 2;
        s.Datum = 1;
        s.LapEnable = 7;
        s.JoinType = 5;
        s.LapSize = 10.25;
        s.KerfSpacing = 0.1;
        s.KerfEnabled = true;
        s.PositionString = "outside";
        s.TemplateType = 1;
        s.TemplateTypeEnabled = true;
        // The two angles have 16 significant digits but come out shorter in the file:
        // 1.570796326794895 rounds to 1.57079632679490 and loses its final zero, giving
        // 1.5707963267949.
        f->ViewPoint = std::make_shared<CViewPoint>(CViewPoint{-1.570796326794895, 1.570796326794895, 12.5, -3, 0.25, true});
        f->RotationPoint = std::make_shared<C3DPoint>(1, 2, 3);
        f->RotationAngle = 0.5;
        // A default point is expected as three 0 lines, which makes the first half of the Move
        // section.
        f->MovePoint1 = std::make_shared<C3DPoint>();
        f->MovePoint2 = std::make_shared<C3DPoint>(-7.125, 8, 0);
        // With these two flags set, the Requests section is expected to read True, False, False,
        // True, False. The flags not set here stay False.
        f->CoordGridRequested = true;
        f->FrameRequested = true;
        f->LabelPoint = std::make_shared<C3DPoint>(100, 200, 0);
        f->DimensionList = std::make_shared<CDimensions>();
        f->DimensionList->Add(Dim(1, 2, 1, 1, 3, 4));
        f->DimensionList->Add(Dim(2, 2, 0, 5, 0, -1));
        f->Comment1 = "Job 7";
        // An empty comment still takes a line of its own, so End Comments follows a blank line.
        f->Comment2 = "";
        return f;
    }

    // Gives an absolute path, so the caption checks can compare against the full file name.
    QString Path(const QString& name) const { return QDir::current().filePath(name); }

    // Loads `path` into a fresh form; false when the load failed.
    bool Load(const QString& path, FakeForm& form, std::unique_ptr<CCvdFile>* out = nullptr) {
        // The object is handed to `out` even after a failed load. Only CvdFileError counts as a
        // refusal; another exception type passes through and fails the test. The form must outlive
        // `out`, which still points to it.
        auto f = std::make_unique<CCvdFile>();
        f->FileName = path;
        f->FormName = &form;
        bool ok = true;
        try {
            f->LoadFile();
        } catch (const CvdFileError&) {
            ok = false;
        }
        // The file must be closed again on both ways out, after a full read and after an error.
        EXPECT_FALSE(f->IsOpen());
        if (out) *out = std::move(f);
        return ok;
    }

    ScopedGlobalOptions options;
    // Records the message boxes so that tests can count them and read their text. It is a
    // different thing from form.boxes, which holds the window's text boxes.
    platform::ScopedMessageBoxRecorder boxes;
};

// The whole file, line for line, as the other program's files hold it.
const char* const kExpected =
    "Tolmerin-3.1.2a\r\nRight Cylinder\r\n2\r\nEnd Header\r\n \r\n"
    "Start ViewPoint\r\n-1.5707963267949\r\n1.5707963267949\r\n12.5\r\n-3\r\n0.25\r\nTrue\r\nEnd ViewPoint\r\n \r\n"
    "Start Pattern Settings\r\n1.5\r\n36\r\n90\r\nTrue\r\n4\r\nTrue\r\n2\r\n200\r\n150\r\nNo Border\r\n1\r\n7\r\n5\r\n"
    "10.25\r\n0.1\r\nTrue\r\noutside\r\n1\r\nTrue\r\nEnd Pattern Settings\r\n \r\n"
    "Start Standard TextBoxes\r\n100\r\n2.5\r\nabc\r\nEnd Standard TextBoxes\r\n \r\n"
    "Start Angle Option Buttons\r\nEnd Angle Option Buttons\r\n \r\n"
    "Start Pattern Select Option Buttons\r\nEnd Pattern Select Option Buttons\r\n \r\n"
    "Start Flush Side Option Buttons\r\nEnd Flush Side Option Buttons\r\n \r\n"
    "Start Rotation\r\n1\r\n2\r\n3\r\n0.5\r\nEnd Rotation\r\n \r\n"
    "Start Move\r\n0\r\n0\r\n0\r\n-7.125\r\n8\r\n0\r\nEnd Move\r\n \r\n"
    "Start Requests\r\nTrue\r\nFalse\r\nFalse\r\nTrue\r\nFalse\r\nEnd Requests\r\n\r\n"
    "Start LabelPoint\r\n100\r\n200\r\n0\r\nEnd LabelPoint\r\n \r\n"
    "Start Dimensions\r\n1\r\n2\r\n1\r\n1\r\n3\r\n4\r\n2\r\n2\r\n0\r\n5\r\n0\r\n-1\r\nEnd Dimensions\r\n \r\n"
    "Start Comments\r\nJob 7\r\n\r\nEnd Comments\r\n \r\n";

// The form has no option groups, so the three option sections are expected with only their Start
// and End lines. The sections stay in the file even when they hold nothing.
TEST_F(CvdFileTest, WritesEveryValueOneALineWithCrLf) {
    FakeForm form;
    form.boxes = {"100", "2.5", "abc"};
    auto f = Filled(form, Path("a.Cvd"));
    f->SaveFile();
    // Comparing bytes also catches a wrong line end or a missing blank, such as the single space
    // on the separator lines. After End Requests the separator is expected without that space.
    EXPECT_EQ(ReadBytes(Path("a.Cvd")), QByteArray(kExpected));
    EXPECT_EQ(form.caption, Path("a.Cvd"));
    KeepAsSeed(Path("a.Cvd"));

    // Saving again replaces the file whole.
    f->DimensionList.reset();
    // A missing label point or dimension list is no error when saving: its section is written
    // empty.
    f->LabelPoint.reset();
    f->SaveFile();
    const QByteArray again = ReadBytes(Path("a.Cvd"));
    EXPECT_TRUE(again.contains("Start LabelPoint\r\nEnd LabelPoint\r\n \r\nStart Dimensions\r\nEnd Dimensions\r\n \r\n"));
    // Equal counts mean that every LF has a CR before it, so no bare LF slipped in.
    EXPECT_EQ(again.count("\r\n"), again.count("\n"));
    KeepAsSeed(Path("a.Cvd"));
}

TEST_F(CvdFileTest, ReadsBackWhatItWrote) {
    FakeForm form;
    form.boxes = {"100", "2.5", "abc"};
    Filled(form, Path("a.Cvd"))->SaveFile();

    FakeForm other;
    std::unique_ptr<CCvdFile> f;
    // ASSERT stops the test here on failure; the lines below dereference members that a failed
    // load may not have filled.
    ASSERT_TRUE(Load(Path("a.Cvd"), other, &f));
    EXPECT_EQ(other.boxes, form.boxes);
    EXPECT_EQ(other.shown, 1);
    EXPECT_EQ(f->Product, "Tolmerin");
    EXPECT_EQ(f->Version, "3.1.2a");
    EXPECT_EQ(f->Category, "Right Cylinder");
    EXPECT_EQ(f->Dtype, 2);
    // Compared with the shortened number in the file. The value originally saved differs by about
    // 5e-15, more than the 4 units in the last place that EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(f->ViewPoint->AroundZ, -1.5707963267949);
    EXPECT_EQ(f->ViewPoint->PanX, 12.5);
    EXPECT_EQ(f->ViewPoint->ZoomFactor, 0.25);
    EXPECT_TRUE(f->ViewPoint->Patternview);
    const CPatternSettings& s = *f->PatternSettings;
    EXPECT_EQ(s.Thickness, 1.5);
    EXPECT_EQ(s.segs, 36);
    EXPECT_EQ(s.JoinAngle, 90);
    EXPECT_TRUE(s.JoinAngleDisable);
    EXPECT_EQ(s.NoOfSides, 4);
    EXPECT_TRUE(s.HalfPattern);
    EXPECT_EQ(s.InOutMean, 2);
    EXPECT_EQ(s.LapEnable, 7);
    EXPECT_EQ(s.JoinType, 5);
    EXPECT_EQ(s.LapSize, 10.25);
    EXPECT_EQ(s.KerfSpacing, 0.1);
    EXPECT_TRUE(s.KerfEnabled);
    EXPECT_EQ(s.PositionString, "outside");
    EXPECT_EQ(s.TemplateType, 1);
    EXPECT_TRUE(s.TemplateTypeEnabled);
    EXPECT_TRUE(SamePoint(*f->RotationPoint, C3DPoint(1, 2, 3)));
    EXPECT_EQ(f->RotationAngle, 0.5);
    EXPECT_TRUE(SamePoint(*f->MovePoint2, C3DPoint(-7.125, 8, 0)));
    EXPECT_TRUE(f->CoordGridRequested);
    EXPECT_FALSE(f->CoordTableRequested);
    EXPECT_TRUE(f->FrameRequested);
    ASSERT_TRUE(f->LabelPoint);
    EXPECT_EQ(f->LabelPoint->y, 200);
    ASSERT_TRUE(f->DimensionList);
    ASSERT_EQ(f->DimensionList->Count(), 2);
    // Item counts from 1, so the last valid index equals Count().
    EXPECT_EQ(*f->DimensionList->Item(1), Dim(1, 2, 1, 1, 3, 4));
    EXPECT_EQ(*f->DimensionList->Item(2), Dim(2, 2, 0, 5, 0, -1));
    EXPECT_EQ(f->Comment1, "Job 7");
    EXPECT_EQ(f->Comment2, "");
    // A load that succeeds shows no message box.
    EXPECT_EQ(boxes->Count(), 0);
}

TEST_F(CvdFileTest, AnAzimuthOfExactlyZeroReadsAsMinusHalfPi) {
    FakeForm form;
    auto f = Filled(form, Path("z.Cvd"));
    // The writer puts down a plain 0; the replacement happens on reading. Saving the loaded object
    // again would therefore not give the same azimuth line.
    f->ViewPoint->AroundZ = 0;
    f->SaveFile();
    EXPECT_TRUE(ReadBytes(Path("z.Cvd")).contains("Start ViewPoint\r\n0\r\n"));
    std::unique_ptr<CCvdFile> back;
    ASSERT_TRUE(Load(Path("z.Cvd"), form, &back));
    // This has one digit more than the writer's form of the same angle, so it can't have come from
    // the text of a file.
    EXPECT_EQ(back->ViewPoint->AroundZ, -1.570796326794895);
    // Any other azimuth, however small, reads back as written.
    f->ViewPoint->AroundZ = 1e-300;
    // 1e-300 would be caught by a comparison with a tolerance. Its return unchanged shows that
    // only exact zero is replaced.
    f->SaveFile();
    ASSERT_TRUE(Load(Path("z.Cvd"), form, &back));
    EXPECT_EQ(back->ViewPoint->AroundZ, 1e-300);
}

TEST_F(CvdFileTest, LfLineEndsCommaDecimalsAndBlanksAroundValuesRead) {
    FakeForm form;
    form.boxes = {"1.5", " 7 ", "x"};
    Filled(form, Path("a.Cvd"))->SaveFile();
    QByteArray bytes = ReadBytes(Path("a.Cvd"));
    // The line ends change first, because the later search for "Start Comments\n" matches only
    // once the CR is gone.
    bytes.replace("\r\n", "\n");
    bytes.replace("10.25", "  10,25  ");
    // A line outside any section must not stop the reader from finding the next Start line.
    bytes.replace("Start Comments\n", "junk before\nStart Comments\n");
    WriteBytes(Path("lf.Cvd"), bytes);
    FakeForm back;
    std::unique_ptr<CCvdFile> f;
    ASSERT_TRUE(Load(Path("lf.Cvd"), back, &f));
    EXPECT_EQ(f->PatternSettings->LapSize, 10.25);
    EXPECT_EQ(back.boxes, (std::vector<QString>{"1.5", "7", "x"})) << "trimmed, numbers in the screen's form";
    EXPECT_EQ(f->Comment1, "Job 7");
}

TEST_F(CvdFileTest, OptionSectionsReadUntilTheirEndLineOrAStrangeLine) {
    FakeForm form;
    // The Angle section holds two groups one after the other, first optTopAngle and then
    // optBaseAngle, with one line for each button and nothing between the groups.
    form.groups["optTopAngle"] = {true, false};
    form.groups["optBaseAngle"] = {false, true};
    form.groups["optPatternSelect"] = {false, false, true};
    form.groups["optFlushSide"] = {true, false};
    Filled(form, Path("o.Cvd"))->SaveFile();
    const QByteArray bytes = ReadBytes(Path("o.Cvd"));
    EXPECT_TRUE(bytes.contains("Start Angle Option Buttons\r\nTrue\r\nFalse\r\nFalse\r\nTrue\r\nEnd Angle"));
    EXPECT_TRUE(bytes.contains("Start Pattern Select Option Buttons\r\nFalse\r\nFalse\r\nTrue\r\nEnd"));

    FakeForm back;
    // Each group starts with a different button selected than in the file, so a section that was
    // skipped would show in the comparison.
    back.groups = {{"optTopAngle", {false, true}}, {"optBaseAngle", {true, false}},
                   {"optPatternSelect", {true, false, false}}, {"optFlushSide", {false, true}}};
    ASSERT_TRUE(Load(Path("o.Cvd"), back));
    EXPECT_EQ(back.groups, form.groups);

    // "true" in another case stops the Angle section, its second group included; two lines
    // for three buttons stop at the End line.
    QByteArray odd = bytes;
    // Traced for optTopAngle, which starts as {true, false}: "False" clears button 0, giving
    // {false, false}, then "true" is no known value and ends the section. The valid lines after it
    // are not used for optBaseAngle.
    odd.replace("Start Angle Option Buttons\r\nTrue\r\nFalse\r\nFalse\r\nTrue\r\n",
                "Start Angle Option Buttons\r\nFalse\r\ntrue\r\nTrue\r\nFalse\r\n");
    // Starting from {true, false, false}, "False" clears button 0 and "True" selects button 1. The
    // End line then comes where the third value would be, and button 2 stays False.
    odd.replace("Start Pattern Select Option Buttons\r\nFalse\r\nFalse\r\nTrue\r\n",
                "Start Pattern Select Option Buttons\r\nFalse\r\nTrue\r\n");
    WriteBytes(Path("odd.Cvd"), odd);
    back.groups = {{"optTopAngle", {true, false}}, {"optBaseAngle", {true, false}},
                   {"optPatternSelect", {true, false, false}}, {"optFlushSide", {false, true}}};
    ASSERT_TRUE(Load(Path("odd.Cvd"), back));
    EXPECT_EQ(back.groups["optTopAngle"], (std::vector<bool>{false, false}));
    EXPECT_EQ(back.groups["optBaseAngle"], (std::vector<bool>{true, false})) << "untouched";
    EXPECT_EQ(back.groups["optPatternSelect"], (std::vector<bool>{false, true, false}));

    // A window without the groups reads the same file without an error.
    FakeForm plain;
    EXPECT_TRUE(Load(Path("o.Cvd"), plain));
}

TEST_F(CvdFileTest, HeaderProductWordAndVersion) {
    FakeForm form;
    Filled(form, Path("h.Cvd"))->SaveFile();
    // The rest of the file begins with the CRLF that ends the first line, so each case supplies
    // the text of that line only.
    const QByteArray body = ReadBytes(Path("h.Cvd")).mid(QByteArray("Tolmerin-3.1.2a").size());
    struct Case {
        const char* line1;
        bool accepted;
        const char* version;
    };
    // The version may follow a "-" or a "_", and blanks around the line are dropped. A bare
    // product word gives version 3.1.2a. The word must match in full and in case: "tolmerin" and
    // "Tolmer" are both refused.
    const Case cases[] = {{"Tolmerin", true, "3.1.2a"},     {"Tolmerin_9.9", true, "9.9"}, {"  Tolmerin-1  ", true, "1"},
                          {"tolmerin-3.1.2a", false, ""},   {"Tolmer", false, ""},         {"", false, ""},
                          {"Corvandel-3.1.2a", false, ""}};
    for (const Case& c : cases) {
        WriteBytes(Path("h2.Cvd"), QByteArray(c.line1) + body);
        // The recorder lives for the whole test, so it is emptied before each case to keep the
        // exact counts below valid.
        boxes->Clear();
        CCvdFile f;
        f.FileName = Path("h2.Cvd");
        // The header is read step by step here, as LoadFile would go on to the sections and hide
        // the state that ReadHeader leaves behind.
        f.OpenInFile();
        f.ReadHeader();
        // A wrong product is not a header failure. It shows in Product differing from ProductWord,
        // in the closed file and in the message box.
        EXPECT_FALSE(f.HeaderFailed()) << c.line1;
        EXPECT_EQ(f.Product == ProductWord, c.accepted) << c.line1;
        if (c.accepted) {
            EXPECT_EQ(f.Version, c.version);
            EXPECT_EQ(f.Category, "Right Cylinder");
            EXPECT_TRUE(f.IsOpen());
            EXPECT_EQ(boxes->Count(), 0);
        } else {
            EXPECT_FALSE(f.IsOpen());
            ASSERT_EQ(boxes->Count(), 1) << c.line1;
            EXPECT_EQ(boxes->Last().text, "Not a valid Tolmerin File");
            // The title carries a different word from the text, and a file that starts with the
            // title's word is itself refused.
            EXPECT_EQ(boxes->Last().title, "Corvandel");
            EXPECT_EQ(boxes->Last().icon, platform::MsgIcon::None);
            // Loading it goes on to fail at its next read.
            FakeForm into;
            into.boxes = {"keep", "keep", "keep"};
            boxes->Clear();
            EXPECT_FALSE(Load(Path("h2.Cvd"), into));
            // Still one box: the load error is thrown to the caller and adds no message of its own
            // to the one from the header.
            EXPECT_EQ(boxes->Count(), 1);
            EXPECT_EQ(into.boxes[0], "keep");
        }
    }
}

TEST_F(CvdFileTest, AHeaderVariantThatIsNoNumberIsReported) {
    // The values fail in different ways: no number at all, beyond the signed 16-bit maximum of
    // 32767, an empty line, beyond the range of a double, and text that some parsers accept as a
    // number but that has no value.
    for (const char* dtype : {"abc", "40000", "", "1e400", "nan"}) {
        // The file can end after the header because this test calls only ReadHeader.
        WriteBytes(Path("d.Cvd"), QByteArray("Tolmerin-3.1.2a\r\nRight Cylinder\r\n") + dtype + "\r\nEnd Header\r\n");
        boxes->Clear();
        CCvdFile f;
        f.FileName = Path("d.Cvd");
        f.OpenInFile();
        f.ReadHeader();
        // Unlike a wrong product, this sets HeaderFailed, so a caller can tell the two apart.
        EXPECT_TRUE(f.HeaderFailed()) << dtype;
        EXPECT_FALSE(f.IsOpen());
        ASSERT_EQ(boxes->Count(), 1);
        EXPECT_TRUE(boxes->Last().text.startsWith("Error in CCVDFile:ReadHeader  ")) << boxes->Last().text.toStdString();
        // The prefix ends in two blanks, and something must follow it: the message has to carry a
        // reason.
        EXPECT_GT(boxes->Last().text.size(), QString("Error in CCVDFile:ReadHeader  ").size());
    }
}

TEST_F(CvdFileTest, BoxNumbersGoToTheFileWithAPointAndComeBackInTheLocalesForm) {
    // A default-constructed QLocale takes the current default, which is kept here because
    // setDefault acts on the whole process.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    FakeForm form;
    // "1,5" is a German number and goes to the file as 1.5. "2.5" is taken as a number too and
    // returns as "2,5". "a,b" is no number, so its comma stays as it is.
    form.boxes = {"1,5", "2.5", "a,b"};
    Filled(form, Path("de.Cvd"))->SaveFile();
    const QByteArray bytes = ReadBytes(Path("de.Cvd"));
    EXPECT_TRUE(bytes.contains("Start Standard TextBoxes\r\n1.5\r\n2.5\r\na,b\r\n")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("\r\n10.25\r\n")) << "numbers always with a point";
    FakeForm back;
    ASSERT_TRUE(Load(Path("de.Cvd"), back));
    QLocale::setDefault(previous);
    EXPECT_EQ(back.boxes, (std::vector<QString>{"1,5", "2,5", "a,b"}));
}

// Every cut of the file before the end of its Dimensions section fails the load.
TEST_F(CvdFileTest, EveryTruncationBeforeTheEndOfTheDimensionsFails) {
    FakeForm form;
    form.boxes = {"100", "2.5", "abc"};
    Filled(form, Path("t.Cvd"))->SaveFile();
    const QByteArray whole = ReadBytes(Path("t.Cvd"));
    // The position just after the words "End Dimensions", before their CRLF. A last line without a
    // line end must therefore still count as complete.
    const qsizetype end = whole.indexOf("End Dimensions") + QByteArray("End Dimensions").size();
    // Tries each length from 0 bytes to one short of the full end line, so cuts fall inside
    // numbers and keywords as well as between lines.
    for (qsizetype n = 0; n < end; ++n) {
        WriteBytes(Path("cut.Cvd"), whole.left(n));
        FakeForm into;
        boxes->Clear();
        EXPECT_FALSE(Load(Path("cut.Cvd"), into)) << "cut after " << n << " bytes";
    }
    WriteBytes(Path("cut.Cvd"), whole.left(end));
    FakeForm into;
    EXPECT_TRUE(Load(Path("cut.Cvd"), into)) << "the comments may be missing";
}

TEST_F(CvdFileTest, BrokenFilesAreRefused) {
    FakeForm form;
    form.boxes = {"100", "2.5", "abc"};
    Filled(form, Path("good.Cvd"))->SaveFile();
    const QByteArray good = ReadBytes(Path("good.Cvd"));
    // Changes only the first match, so the search texts include neighbouring lines to hit the
    // intended one. The check on the position catches a search text that no longer occurs, which
    // would otherwise leave a good file under test.
    auto replaced = [&](const char* from, const char* to) {
        QByteArray b = good;
        const qsizetype at = b.indexOf(from);
        EXPECT_GE(at, 0) << from;
        return b.replace(at, qsizetype(strlen(from)), to);
    };
    QByteArray binary;
    // Gives the same bytes on each run. 7919 is odd, so every 256 steps produce each byte value
    // once, and 4096 steps go round 16 times.
    for (int i = 0; i < 4096; ++i) binary.append(char((i * 7919) & 0xFF));
    QByteArray crOnly = good;
    crOnly.replace("\r\n", "\r");
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Each entry spoils one thing in a file that otherwise loads. "segs 16384" fits in 16 bits and
    // is refused all the same, so that field has a tighter limit than its number type. "Start
    // Rotations" shows that a section's first line must match whole, not just by its beginning.
    const Case cases[] = {
        {"segs 0", replaced("\r\n36\r\n", "\r\n0\r\n")},
        {"segs 40000", replaced("\r\n36\r\n", "\r\n40000\r\n")},
        {"segs abc", replaced("\r\n36\r\n", "\r\nabc\r\n")},
        {"segs 16384", replaced("\r\n36\r\n", "\r\n16384\r\n")},
        {"material line 3", replaced("True\r\n2\r\n200", "True\r\n3\r\n200")},
        {"material line -1", replaced("True\r\n2\r\n200", "True\r\n-1\r\n200")},
        {"thickness 1e400", replaced("Settings\r\n1.5\r\n", "Settings\r\n1e400\r\n")},
        {"thickness nan", replaced("Settings\r\n1.5\r\n", "Settings\r\nnan\r\n")},
        {"zoom inf", replaced("\r\n0.25\r\n", "\r\ninf\r\n")},
        {"pan empty", replaced("\r\n12.5\r\n", "\r\n\r\n")},
        {"boolean maybe", replaced("0.25\r\nTrue", "0.25\r\nmaybe")},
        {"lap bits 70000", replaced("\r\n7\r\n5\r\n", "\r\n70000\r\n5\r\n")},
        {"dimension 40000", replaced("Start Dimensions\r\n1\r\n", "Start Dimensions\r\n40000\r\n")},
        {"dimension -40000", replaced("\r\n-1\r\nEnd Dim", "\r\n-40000\r\nEnd Dim")},
        {"dimension without end", replaced("End Dimensions", "End Dims")},
        {"no rotation", replaced("Start Rotation", "Start Rotations")},
        {"label y abc", replaced("Start LabelPoint\r\n100\r\n200", "Start LabelPoint\r\n100\r\nabc")},
        {"wrong product", replaced("Tolmerin", "Tolmerln")},
        {"cr only", crOnly},
        // Below 0, as the settings dialog refuses them.
        {"thickness -5", replaced("Settings\r\n1.5\r\n", "Settings\r\n-5\r\n")},
        {"lap size -1", replaced("\r\n10.25\r\n", "\r\n-1\r\n")},
        {"kerf spacing -0.1", replaced("\r\n0.1\r\n", "\r\n-0.1\r\n")},
        // A CR inside a value is a line break other readers see.
        {"cr in a comment", replaced("Job 7\r\n", "Job\r7\r\n")},
        {"cr in a box text", replaced("\r\nabc\r\n", "\r\na\rbc\r\n")},
        {"empty", QByteArray()},
        {"binary", binary},
    };
    for (const Case& c : cases) {
        WriteBytes(Path("bad.Cvd"), c.bytes);
        // A fresh form for each case, so nothing from an earlier partial load carries over.
        FakeForm into;
        boxes->Clear();
        EXPECT_FALSE(Load(Path("bad.Cvd"), into)) << c.name;
        KeepAsSeed(Path("bad.Cvd"));
    }
    // A missing file and one far too large are refused before anything is read.
    FakeForm into;
    EXPECT_FALSE(Load(Path("missing.Cvd"), into));
    {
        QFile big(Path("big.Cvd"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // The file begins with valid content and is then stretched to 100 MiB, so its start gives
        // no reason for refusal. The inner block closes it before the load.
        big.write(good);
        ASSERT_TRUE(big.resize(100LL * 1024 * 1024));
    }
    // Marks the boxes, so that a reader which filled them before refusing would be noticed.
    into.boxes = {"a", "b", "c"};
    EXPECT_FALSE(Load(Path("big.Cvd"), into));
    EXPECT_EQ(into.boxes[0], "a") << "nothing read";
    QFile::remove(Path("big.Cvd"));

    // No regular file: refused at once, never waited on (a FIFO without a writer blocked the
    // read for ever) nor read without end (a link to /dev/zero).
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo.Cvd")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", Path("zero.Cvd")));
    // The three names stand for a pipe, a link to a device and a directory. LoadFile is called
    // directly because Load drops the error text that is checked here.
    for (const char* name : {"fifo.Cvd", "zero.Cvd", "."}) {
        auto f = std::make_unique<CCvdFile>();
        f->FileName = Path(name);
        f->FormName = &into;
        try {
            f->LoadFile();
            ADD_FAILURE() << name << " loaded";
        } catch (const CvdFileError& e) {
            EXPECT_TRUE(e.Description().contains("not a regular file", Qt::CaseInsensitive)) << e.what();
        }
        EXPECT_EQ(into.boxes[0], "a") << name;
    }
}

// The other side of the negative values refused above: for these three settings 0 is still valid.
TEST_F(CvdFileTest, ZeroThicknessLapAndKerfStillLoad) {
    FakeForm form;
    form.boxes = {"100", "2.5", "abc"};
    auto f = Filled(form, Path("zero.Cvd"));
    f->PatternSettings->Thickness = 0;
    f->PatternSettings->LapSize = 0;
    f->PatternSettings->KerfSpacing = 0;
    f->SaveFile();
    FakeForm into;
    std::unique_ptr<CCvdFile> back;
    ASSERT_TRUE(Load(Path("zero.Cvd"), into, &back));
    EXPECT_EQ(back->PatternSettings->Thickness, 0);
    EXPECT_EQ(back->PatternSettings->KerfSpacing, 0);
}

TEST_F(CvdFileTest, WhatCannotBeWrittenIsRefusedAndTheOldFileStays) {
    FakeForm form;
    form.boxes = {"1", "2", "3"};
    Filled(form, Path("keep.Cvd"))->SaveFile();
    const QByteArray old = ReadBytes(Path("keep.Cvd"));
    // The first save put the path into the caption. It is set back so that the loop can tell
    // whether a failed save changes it.
    form.caption = "Development 1";

    struct Case {
        const char* name;
        std::function<void(CCvdFile&)> spoil;
    };
    // The cases fail at different points: text that can't be encoded, a line break that would
    // shift the lines after it, a missing object, a number without a value, and a target that
    // can't be created.
    const Case cases[] = {
        {"a comment the code page cannot hold", [](CCvdFile& f) { f.Comment1 = QString::fromUtf8("Job \u2605"); }},
        {"a line break in a comment", [](CCvdFile& f) { f.Comment2 = "two\nlines"; }},
        {"no rotation point", [](CCvdFile& f) { f.RotationPoint.reset(); }},
        {"a pan that is no number", [](CCvdFile& f) { f.ViewPoint->PanX = std::nan(""); }},
        {"a folder that does not exist", [this](CCvdFile& f) { f.FileName = Path("nowhere/keep.Cvd"); }},
    };
    for (const Case& c : cases) {
        // A new object for each case, so that one spoiled member doesn't carry over to the next.
        auto f = Filled(form, Path("keep.Cvd"));
        c.spoil(*f);
        EXPECT_THROW(f->SaveFile(), CvdFileError) << c.name;
        EXPECT_EQ(ReadBytes(Path("keep.Cvd")), old) << c.name;
        // The caption may change only once the file is saved; otherwise the window would name a
        // file that was never written.
        EXPECT_EQ(form.caption, "Development 1") << c.name;
    }
    try {
        auto f = Filled(form, Path("keep.Cvd"));
        f->Comment1 = QString::fromUtf8("Job \u2605");
        f->SaveFile();
    } catch (const CvdFileError& e) {
        // The message names the character by its code point, so the user can find it in the text.
        EXPECT_TRUE(e.Description().contains("U+2605")) << e.what();
    }
}

// Saving onto a full disk: a file-size limit stands in for the disk.
TEST_F(CvdFileTest, AFullDiskLeavesTheOldFileWhole) {
    FakeForm form;
    Filled(form, Path("full.Cvd"))->SaveFile();
    const QByteArray old = ReadBytes(Path("full.Cvd"));
    // This text alone is longer than the 300 bytes allowed below, and it differs from the first
    // save, so any overwriting would show.
    form.boxes = {QString(400, 'x'), "2", "3"};

    // By default SIGXFSZ ends the process when the limit is passed. Once ignored, the write
    // returns an error instead, which SaveFile can report.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 300;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        Filled(form, Path("full.Cvd"))->SaveFile();
    } catch (const CvdFileError&) {
        threw = true;
    }
    // Restored before any check, since the limit applies to every file this process writes,
    // including test output sent to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_TRUE(threw);
    EXPECT_EQ(ReadBytes(Path("full.Cvd")), old);
    // The old file must be the only one listed, so this test needs a current directory that holds
    // no other files at the start.
    EXPECT_EQ(QDir::current().entryList(QDir::Files), QStringList{"full.Cvd"}) << "no temporary file left";
}

// A folder the user may not write to. Root writes anywhere, so then a child process without
// privileges tries it.
TEST_F(CvdFileTest, AReadOnlyFolderLeavesTheOldFileWhole) {
    QDir().mkdir("ro");
    FakeForm form;
    Filled(form, Path("ro/p.Cvd"))->SaveFile();
    const QByteArray old = ReadBytes(Path("ro/p.Cvd"));
    form.boxes = {"changed", "2", "3"};
    // Without write permission on the folder, no file in it can be created, renamed or removed,
    // though the old file's own permissions are unchanged. Read and execute stay on for everyone
    // so that the child process below can still reach it.
    QFile::setPermissions(Path("ro"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther |
                                          QFile::ReadGroup | QFile::ExeGroup);
    // Returns true when the save was refused, which is the wanted result.
    auto attempt = [&] {
        try {
            Filled(form, Path("ro/p.Cvd"))->SaveFile();
            return false;
        } catch (const CvdFileError&) {
            return true;
        }
    };
    if (geteuid() != 0) {
        EXPECT_TRUE(attempt());
    } else {
        // The path up to the folder must be open to the unprivileged user.
        for (QString d = QDir::currentPath(); d != "/" && !d.isEmpty(); d = QFileInfo(d).path())
            QFile::setPermissions(d, QFile::permissions(d) | QFile::ExeOther | QFile::ReadOther);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The group has to go first: once the user id is dropped, the process may no longer
            // change its group. Exit code 2 keeps a failed switch apart from 1, a save that went
            // through.
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
            // _exit leaves at once, without running the exit handlers or flushing the output
            // buffers copied from the parent, which would print text twice.
            _exit(attempt() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal has no exit code, so that is ruled out before the code is
        // read.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the save must fail";
    }
    // Checked in the parent in both branches, since the file on disk is shared with the child.
    EXPECT_EQ(ReadBytes(Path("ro/p.Cvd")), old);
    // Gives the owner write permission back; without it a user other than root couldn't delete the
    // folder's contents.
    QFile::setPermissions(Path("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
