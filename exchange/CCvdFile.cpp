/*
 * Saves the state of a shape window as lines of text and restores it from them. SaveFile gathers
 * all lines in a LineWriter and writes them to disk in one call at the end, so a value that is
 * refused on the way stops the save before the file is touched. LoadFile takes the whole file into
 * the buffer file_, reads the header and then the sections in the order SaveFile wrote them. The
 * search for a section only moves forward, and inside a section values are known by position
 * alone. A value added, dropped or moved in the writer therefore needs the same change at the same
 * place in the reader.
 */
#include "exchange/CCvdFile.h"

#include <QBuffer>
#include <QStringList>

#include <cmath>
#include <limits>

#include "display/DisplayProcesses.h"
#include "exchange/CvdForm.h"
#include "platform/MessageBoxService.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"

namespace {

using platform::Numbers::FormatGeneralFile;

// Stored files rely on it: a view whose azimuth reads as exactly 0 is taken as this decimal.
constexpr double kAroundZForZero = 0 - 1.570796326794895;

// The boxes hold screen texts; only numbers change their separator on the way.
QString BoxTextToFile(const QString& text) {
    // With a decimal comma on screen, "2,5" is stored as "2.5", while a text that is no number is
    // stored as typed.
    return platform::Numbers::IsNumber(text) ? platform::Numbers::ScreenTextToFile(text) : text;
}
QString FileTextToBox(const QString& text) {
    // The test asks whether parsing gave a result, not what the result is, so "0" counts as a
    // number too.
    return platform::Numbers::ParseFileNumber(text) ? platform::Numbers::FileTextToScreen(text) : text;
}

// Strips spaces only; tabs and other white space stay. For "  a b " the scan ends with b = 2 and e
// = 5, and mid(2, 3) gives "a b". A text of blanks alone ends with b equal to e and becomes empty.
QString TrimBlanks(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == u' ') ++b;
    while (e > b && s[e - 1] == u' ') --e;
    return s.mid(b, e - b);
}

// Collects the file in memory, one list entry for each line. The checks sit in its methods, so a
// section cannot add a broken text or a number that is not finite without an exception.
class LineWriter {
public:
    // A line break inside a text would become an extra line in the file and shift every value read
    // after it within the section.
    void Text(const QString& s) {
        if (s.contains(u'\r') || s.contains(u'\n'))
            throw CvdFileError(QStringLiteral("A text holds a line break and cannot be saved: \"%1\"").arg(s));
        lines.append(s);
    }
    void Integer(int64_t v) { lines.append(QString::number(v)); }
    void Double(double v) {
        if (!std::isfinite(v)) throw CvdFileError(QStringLiteral("A value to be saved is not a finite number."));
        lines.append(FormatGeneralFile(v));
    }
    void Boolean(bool v) { lines.append(v ? QStringLiteral("True") : QStringLiteral("False")); }
    void Start(const char* name) { lines.append(QStringLiteral("Start ") + QLatin1String(name)); }
    // Adds two lines, the End line and the separator. The reader needs neither after most
    // sections, because its search for the next Start line passes over them.
    void End(const char* name, const QString& separator = QStringLiteral(" ")) {
        lines.append(QStringLiteral("End ") + QLatin1String(name));
        lines.append(separator);
    }
    // The caller's word for the point goes into the error text. The order x, y, Z is the one
    // ReadPoint expects.
    void Point(const C3DPointPtr& p, const char* what) {
        if (!p) throw CvdFileError(QStringLiteral("The %1 is missing.").arg(QLatin1String(what)));
        Double(p->x);
        Double(p->y);
        Double(p->Z);
    }
    QStringList lines;
};

} // namespace

// The description is kept as UTF-8 bytes in the base class, and Description() turns them back, so
// file names with accents survive the trip.
CvdFileError::CvdFileError(const QString& description) : std::runtime_error(description.toStdString()) {}

CCvdFile::CCvdFile() = default;
// Defined here and not in the header, because destroying the unique_ptr needs the full QBuffer
// type, which the header only declares.
CCvdFile::~CCvdFile() = default;

// ---- Writing -------------------------------------------------------------------------------

void CCvdFile::SaveFile() {
    if (!FormName) throw CvdFileError(QStringLiteral("No window to save."));
    // The two objects are dereferenced without a further check below, so they must be present
    // before the first section is built.
    if (!PatternSettings || !ViewPoint) throw CvdFileError(QStringLiteral("The window has no settings or view."));
    LineWriter w;

    // The header has no Start line: these three values, the End line and the separator make it up.
    // ReadHeader cuts the first line after the product word and skips one character, the hyphen.
    w.Text(ProductWord + QStringLiteral("-") + Comments::ProgramVersion());
    w.Text(Category);
    w.Integer(Dtype);
    w.End("Header");

    w.Start("ViewPoint");
    w.Double(ViewPoint->AroundZ);
    w.Double(ViewPoint->FromXY);
    w.Double(ViewPoint->PanX);
    w.Double(ViewPoint->PanY);
    w.Double(ViewPoint->ZoomFactor);
    w.Boolean(ViewPoint->Patternview);
    w.End("ViewPoint");

    const CPatternSettings& s = *PatternSettings;
    w.Start("Pattern Settings");
    w.Double(s.Thickness);
    w.Integer(s.segs);
    w.Double(s.JoinAngle);
    w.Boolean(s.JoinAngleDisable);
    w.Integer(s.NoOfSides);
    w.Boolean(s.HalfPattern);
    w.Integer(s.InOutMean);
    // These three lines are the same in every file. ReadPatternSettings skips exactly three lines
    // here, so leaving one out would shift Datum and all that follows.
    w.Text(QStringLiteral("200"));
    w.Text(QStringLiteral("150"));
    w.Text(QStringLiteral("No Border"));
    w.Integer(s.Datum);
    w.Integer(s.LapEnable);
    w.Integer(s.JoinType);
    w.Double(s.LapSize);
    w.Double(s.KerfSpacing);
    w.Boolean(s.KerfEnabled);
    w.Text(s.PositionString);
    w.Integer(s.TemplateType);
    w.Boolean(s.TemplateTypeEnabled);
    w.End("Pattern Settings");

    w.Start("Standard TextBoxes");
    for (int i = 0; i < FormName->ParameterBoxCount(); ++i) w.Text(BoxTextToFile(FormName->ParameterBoxText(i)));
    w.End("Standard TextBoxes");

    // The option sections write what the window has of their groups, nothing for the rest.
    auto option = [&](const char* group, int index) {
        // A button the window lacks gives no value and no line, so the length of an option section
        // depends on the window that saved it.
        if (const auto v = FormName->OptionButtonValue(QLatin1String(group), index)) w.Boolean(*v);
    };
    w.Start("Angle Option Buttons");
    option("optTopAngle", 0);
    option("optTopAngle", 1);
    option("optBaseAngle", 0);
    option("optBaseAngle", 1);
    w.End("Angle Option Buttons");
    w.Start("Pattern Select Option Buttons");
    for (int i = 0; i < FormName->OptionButtonCount(QStringLiteral("optPatternSelect")); ++i) option("optPatternSelect", i);
    w.End("Pattern Select Option Buttons");
    w.Start("Flush Side Option Buttons");
    for (int i = 0; i < FormName->OptionButtonCount(QStringLiteral("optFlushSide")); ++i) option("optFlushSide", i);
    w.End("Flush Side Option Buttons");

    w.Start("Rotation");
    w.Point(RotationPoint, "rotation point");
    w.Double(RotationAngle);
    w.End("Rotation");

    w.Start("Move");
    w.Point(MovePoint1, "first move point");
    w.Point(MovePoint2, "second move point");
    w.End("Move");

    w.Start("Requests");
    w.Boolean(CoordGridRequested);
    w.Boolean(CoordTableRequested);
    w.Boolean(DiagonalsRequested);
    w.Boolean(FrameRequested);
    w.Boolean(TrueLengthsRequested);
    w.End("Requests", QString());

    w.Start("LabelPoint");
    // Without a label the section stays empty, and ReadLabelPoint recognises that by meeting a
    // line that is no number.
    if (LabelPoint) w.Point(LabelPoint, "label point");
    w.End("LabelPoint");

    w.Start("Dimensions");
    // A missing list and an empty one give the same empty section, so both load as no list.
    if (DimensionList) {
        for (const auto& d : *DimensionList) {
            w.Integer(d->PointNo1);
            w.Integer(d->PointNo2);
            w.Integer(d->ListNo1);
            w.Integer(d->ListNo2);
            w.Integer(d->SurfaceNo1);
            w.Integer(d->SurfaceNo2);
        }
    }
    w.End("Dimensions");

    w.Start("Comments");
    w.Text(Comment1);
    w.Text(Comment2);
    w.End("Comments");

    // Through a temporary file renamed over the old one: a failure leaves the old file whole.
    QString error;
    if (!platform::WriteTextLines(FileName, w.lines, platform::TextEncoding::Windows1252, &error))
        throw CvdFileError(error);
    // Reached only after the write has succeeded, so a failed save leaves the old caption
    // standing.
    FormName->SetFormCaption(FileName);
}

// ---- Reading -------------------------------------------------------------------------------

void CCvdFile::OpenInFile() {
    // Drops an earlier buffer first: if the read below fails, the object is closed and does not go
    // on serving the previous file.
    CloseFile();
    // Only a regular file, and not a huge one: a FIFO or a device would block or flood the read.
    QString error;
    std::optional<QByteArray> bytes = platform::ReadRegularFile(FileName, MaxFileSize, &error);
    if (!bytes) throw CvdFileError(QStringLiteral("Cannot read \"%1\": %2").arg(FileName, error));
    // From here on all reading is done from memory, and the file on disk is not held open.
    auto file = std::make_unique<QBuffer>();
    file->setData(std::move(*bytes));
    file->open(QIODevice::ReadOnly);
    file_ = std::move(file);
}

void CCvdFile::CloseFile() { file_.reset(); }

bool CCvdFile::IsOpen() const { return file_ != nullptr; }

// A closed file counts as being at its end, which stops the loop in FindSection instead of letting
// it run on.
bool CCvdFile::AtEnd() const { return !file_ || file_->atEnd(); }

QString CCvdFile::ReadLine() { return ReadLine(false); }

QString CCvdFile::ReadLine(bool crAllowed) {
    if (!file_) throw CvdFileError(QStringLiteral("The parameter file is not open."));
    // The end of the file gives an empty text, not an error, so a file that breaks off is noticed
    // only when the caller needs a number, a Boolean or the like from it.
    if (file_->atEnd()) return {};
    QByteArray bytes = file_->readLine();
    // The LF must go first, since the CR of a CR LF pair is the last byte only after that. The
    // bytes "12.5 \r\n" come out as "12.5".
    if (bytes.endsWith('\n')) bytes.chop(1);
    if (bytes.endsWith('\r')) bytes.chop(1);
    // A CR left inside breaks the line as another reader would see it: no value holds one.
    if (!crAllowed && bytes.contains('\r'))
        throw CvdFileError(QStringLiteral("A line of \"%1\" holds a carriage return inside it.").arg(FileName));
    return TrimBlanks(platform::DecodeWindows1252(bytes));
}

// Skips lines until one equals the Start line exactly, capitals included. A missing section is not
// reported here: the search uses up the rest of the file, and the sections after it then find
// nothing either.
void CCvdFile::FindSection(const QString& name) {
    const QString start = QStringLiteral("Start ") + name;
    while (!AtEnd())
        if (ReadLine() == start) return;
    // Reading a closed file is an error, as every other read.
    if (!file_) ReadLine();
}

double CCvdFile::ReadDouble() {
    const QString line = ReadLine();
    const auto v = platform::Numbers::ParseFileNumber(line);
    if (!v) throw CvdFileError(QStringLiteral("\"%1\" is not a number.").arg(line));
    return *v;
}

namespace {
// A whole number of the file: a line that is no number is told apart from one out of range.
template <class Int>
Int WholeNumber(const QString& line, std::optional<Int> (*parse)(const QString&)) {
    // The general parse comes first to choose the message. For a 16-bit value "abc" is not a
    // number, while "40000" is one but out of range, the largest being 32767.
    if (!platform::Numbers::ParseFileNumber(line)) throw CvdFileError(QStringLiteral("\"%1\" is not a number.").arg(line));
    const std::optional<Int> v = parse(line);
    if (!v) throw CvdFileError(QStringLiteral("\"%1\" is out of range.").arg(line));
    return *v;
}
} // namespace

int16_t CCvdFile::ReadInteger() { return WholeNumber(ReadLine(), platform::Numbers::ParseFileInt16); }

int32_t CCvdFile::ReadLong() { return WholeNumber(ReadLine(), platform::Numbers::ParseFileInt32); }

void CCvdFile::ReadPoint(C3DPoint& p) {
    p.x = ReadDouble();
    p.y = ReadDouble();
    p.Z = ReadDouble();
}

// Accepts the words in any capitals and also numbers, where everything but 0 is true: "-1" gives
// true and "0" gives false.
bool CCvdFile::ReadBoolean() {
    const QString line = ReadLine();
    if (line.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (line.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    const auto v = platform::Numbers::ParseFileNumber(line);
    if (!v) throw CvdFileError(QStringLiteral("\"%1\" is not True or False.").arg(line));
    return *v != 0.0;
}

void CCvdFile::ReadHeader() {
    headerFailed_ = false;
    try {
        // The product word decides about line 1: a file of another kind is told as such.
        const QString line = ReadLine(true);
        // A longer line is split into the word, one separator character and the version. A line no
        // longer than the word is taken whole as the product, with the running program's version
        // in place of the absent one.
        if (line.size() > ProductWord.size()) {
            Product = line.left(ProductWord.size());
            Version = line.mid(ProductWord.size() + 1);
        } else {
            Product = line;
            Version = Comments::ProgramVersion();
        }
        if (Product != ProductWord) {
            platform::MessageBoxes().Show(Messages::MessageText(Messages::NotAValidFile));
            // Closing is how the caller learns of a foreign file: headerFailed_ stays false, and
            // IsOpen() turns false.
            CloseFile();
            return;
        }
        Category = ReadLine();
        Dtype = ReadInteger();
    } catch (const CvdFileError& e) {
        headerFailed_ = true;
        CloseFile();
        platform::MessageBoxes().Show(QStringLiteral("Error in CCVDFile:ReadHeader  ") + e.Description());
    }
}

void CCvdFile::LoadFile() {
    if (!FormName) throw CvdFileError(QStringLiteral("No window to load into."));
    // New objects replace the old ones even before the file is opened, so after a failed load they
    // hold defaults and whatever had been read by then.
    PatternSettings = std::make_shared<CPatternSettings>();
    ViewPoint = std::make_shared<CViewPoint>();
    try {
        OpenInFile();
        // Shows its own message and does not throw. If it has closed the file, the section search
        // in ReadViewPoint throws next, so the load still ends with an exception.
        ReadHeader();
        ReadViewPoint();
        ReadPatternSettings();
        ReadTextBoxes();
        ReadOptionSection(QStringLiteral("Angle Option Buttons"), {"optTopAngle", "optBaseAngle"});
        ReadOptionSection(QStringLiteral("Pattern Select Option Buttons"), {"optPatternSelect"});
        ReadOptionSection(QStringLiteral("Flush Side Option Buttons"), {"optFlushSide"});
        ReadRotation();
        ReadMove();
        ReadRequests();
        ReadLabelPoint();
        ReadDimensions();
        ReadComments();
    } catch (...) {
        // The buffer is released for any kind of exception, and the exception then goes on to the
        // caller unchanged. The window is shown only when every section has been read.
        CloseFile();
        throw;
    }
    CloseFile();
    FormName->ShowForm();
}

void CCvdFile::ReadViewPoint() {
    FindSection(QStringLiteral("ViewPoint"));
    ViewPoint->AroundZ = DisplayProcesses::StandardViewAngle(ReadDouble());
    // Tested after the angle has been brought to its standard form, so a stored angle that only
    // becomes 0 through that step is replaced as well.
    if (ViewPoint->AroundZ == 0) ViewPoint->AroundZ = kAroundZForZero;
    ViewPoint->FromXY = DisplayProcesses::StandardViewAngle(ReadDouble());
    ViewPoint->PanX = ReadDouble();
    ViewPoint->PanY = ReadDouble();
    ViewPoint->ZoomFactor = ReadDouble();
    ViewPoint->Patternview = ReadBoolean();
}

void CCvdFile::ReadPatternSettings() {
    FindSection(QStringLiteral("Pattern Settings"));
    CPatternSettings& s = *PatternSettings;
    // What the settings dialog refuses below 0 builds nonsense patterns from a file too.
    auto notNegative = [](double v, const char* what) {
        if (v < 0) throw CvdFileError(QStringLiteral("The %1 %2 is below 0.").arg(QLatin1String(what), FormatGeneralFile(v)));
        return v;
    };
    s.Thickness = notNegative(ReadDouble(), "thickness");
    s.segs = ReadLong();
    // Rounds of 2 * segs + 1 points must stay within the point lists' 16-bit bound, and no
    // round has fewer than one fold line.
    if (s.segs < 1 || s.segs > 16383) throw CvdFileError(QStringLiteral("%1 segments are out of range.").arg(s.segs));
    s.JoinAngle = ReadDouble();
    s.JoinAngleDisable = ReadBoolean();
    s.NoOfSides = ReadInteger();
    s.HalfPattern = ReadBoolean();
    s.InOutMean = ReadInteger();
    if (s.InOutMean < 0 || s.InOutMean > 2)
        throw CvdFileError(QStringLiteral("The material line %1 is out of range.").arg(s.InOutMean));
    // Read only to move past the three fixed lines; their content is not checked.
    ReadLine(); // "200"
    ReadLine(); // "150"
    ReadLine(); // "No Border"
    s.Datum = ReadInteger();
    s.LapEnable = ReadInteger();
    s.JoinType = ReadInteger();
    s.LapSize = notNegative(ReadDouble(), "lap size");
    s.KerfSpacing = notNegative(ReadDouble(), "kerf spacing");
    s.KerfEnabled = ReadBoolean();
    s.PositionString = ReadLine();
    s.TemplateType = ReadInteger();
    s.TemplateTypeEnabled = ReadBoolean();
}

void CCvdFile::ReadTextBoxes() {
    FindSection(QStringLiteral("Standard TextBoxes"));
    // Exactly one line per box: the End line is not looked for.
    for (int i = 0; i < FormName->ParameterBoxCount(); ++i) FormName->SetParameterBoxText(i, FileTextToBox(ReadLine()));
}

int CCvdFile::OptionButtonsStored(const QString& group) {
    // As SaveFile writes the option sections and ReadOptionSection reads them back.
    if (group == QLatin1String("optTopAngle") || group == QLatin1String("optBaseAngle")) return 2;
    // The largest int stands for no limit, so a comparison with a window's button count holds for
    // a group of any size.
    if (group == QLatin1String("optPatternSelect") || group == QLatin1String("optFlushSide"))
        return std::numeric_limits<int>::max();
    return 0;
}

// Reads the groups one after another from a single section, with as many lines for each as the
// window has buttons. Stopping early is normal when the file holds fewer values; the buttons not
// reached keep their state.
void CCvdFile::ReadOptionSection(const QString& name, std::initializer_list<const char*> groups) {
    const QString end = QStringLiteral("End ") + name;
    try {
        FindSection(name);
        for (const char* g : groups) {
            const QString group = QLatin1String(g);
            // A window without the group reads one line, normally the End line.
            const int count = std::max(1, FormName->OptionButtonCount(group));
            for (int i = 0; i < count; ++i) {
                const QString line = ReadLine();
                // Only the exact spellings that SaveFile writes are accepted, unlike in
                // ReadBoolean. Any other line, the empty text at the end of the file included,
                // ends the section quietly.
                if (line == end || (line != QLatin1String("True") && line != QLatin1String("False"))) return;
                FormName->SetOptionButtonValue(group, i, line == QLatin1String("True"));
            }
        }
    } catch (const CvdFileError&) {
        // The option sections never fail the load.
    }
}

void CCvdFile::ReadRotation() {
    RotationPoint = std::make_shared<C3DPoint>();
    FindSection(QStringLiteral("Rotation"));
    ReadPoint(*RotationPoint);
    RotationAngle = ReadDouble();
}

void CCvdFile::ReadMove() {
    FindSection(QStringLiteral("Move"));
    MovePoint1 = std::make_shared<C3DPoint>();
    MovePoint2 = std::make_shared<C3DPoint>();
    ReadPoint(*MovePoint1);
    ReadPoint(*MovePoint2);
}

void CCvdFile::ReadRequests() {
    FindSection(QStringLiteral("Requests"));
    CoordGridRequested = ReadBoolean();
    CoordTableRequested = ReadBoolean();
    DiagonalsRequested = ReadBoolean();
    FrameRequested = ReadBoolean();
    TrueLengthsRequested = ReadBoolean();
}

void CCvdFile::ReadLabelPoint() {
    FindSection(QStringLiteral("LabelPoint"));
    const QString first = ReadLine();
    const auto x = platform::Numbers::ParseFileNumber(first);
    // The line is the End line when no label was saved, and LabelPoint is left as it was.
    if (!x) return;
    auto p = std::make_shared<C3DPoint>();
    p->x = *x;
    p->y = ReadDouble();
    p->Z = ReadDouble();
    // Set only once all three coordinates have been read, so a broken section leaves no
    // half-filled label point.
    LabelPoint = p;
}

void CCvdFile::ReadDimensions() {
    FindSection(QStringLiteral("Dimensions"));
    const QString end = QStringLiteral("End Dimensions");
    QString line = ReadLine();
    // Returns before a list is made, so DimensionList stays unset when the file has no dimensions.
    if (line == end) return;
    auto list = std::make_shared<CDimensions>();
    DimensionList = list;
    while (line != end) {
        // The line has already been taken to test for the End line, so the first number is parsed
        // from it and only the other five are read.
        const auto first = platform::Numbers::ParseFileInt16(line);
        if (!first) throw CvdFileError(QStringLiteral("\"%1\" is not a point number.").arg(line));
        // Point references load as stored: a dimension whose points are gone resolves again
        // when they come back.
        CDimension d;
        d.PointNo1 = *first;
        d.PointNo2 = ReadInteger();
        d.ListNo1 = ReadInteger();
        d.ListNo2 = ReadInteger();
        d.SurfaceNo1 = ReadInteger();
        d.SurfaceNo2 = ReadInteger();
        list->Add(d);
        // Fetches either the End line or the first number of the next dimension; the loop
        // condition decides which.
        line = ReadLine();
    }
}

void CCvdFile::ReadComments() {
    FindSection(QStringLiteral("Comments"));
    // Blanks at either end of a comment do not survive a save and a load, because ReadLine trims
    // them.
    Comment1 = ReadLine();
    Comment2 = ReadLine();
}
