// The two-row mesh DXF reader: which polyline it takes, how it reads pairs and numbers, and the
// boxes it shows, in order.
#include <QDir>
#include <QFile>
#include <QLocale>

#include <array>
#include <new>
#include <optional>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "exchange/MeshDXF.h"
#include "platform/MessageBoxService.h"
#include "shell/services/Messages.h"
#include "shell/services/Options.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using Vertex = std::array<double, 3>;

// A DXF file as AutoCAD writes one: codes right-aligned in three columns.
struct MeshFile {
    // Codes and values alternate here, one line each. Tests that need a file cut short or without
    // its closing lines use this list directly in place of Done().
    QStringList l;
    // An empty HEADER section comes first, so a reader has to get past one section to reach
    // ENTITIES. That second section is left open for the entities a test adds, and Done() closes
    // it.
    MeshFile() { l << "  0" << "SECTION" << "  2" << "HEADER" << "  0" << "ENDSEC" << "  0" << "SECTION" << "  2" << "ENTITIES"; }
    MeshFile& Pair(int code, const QString& value) {
        // Short codes are padded on the left, so 8 becomes "  8" and 70 becomes " 70", while 999
        // already fills the three columns. Searches of the list for a code line have to include
        // the blank.
        l << QString::number(code).rightJustified(3) << value;
        return *this;
    }
    // A polyline header, its vertices and its SEQEND.
    MeshFile& Polyline(int flags, int m, int n, const std::vector<Vertex>& vertices) {
        // The header carries a point of its own, all 0.0, before the flags. A reader that took the
        // first 10, 20 and 30 after POLYLINE as a vertex would get this one.
        Pair(0, "POLYLINE").Pair(8, "0").Pair(66, "1").Pair(10, "0.0").Pair(20, "0.0").Pair(30, "0.0");
        // The sizes are written as given and are not checked against the number of vertices, so a
        // test can state 2 x 3 and supply only five.
        Pair(70, QString::number(flags)).Pair(71, QString::number(m)).Pair(72, QString::number(n));
        for (const Vertex& v : vertices)
            Pair(0, "VERTEX").Pair(8, "0").Pair(10, Num(v[0])).Pair(20, Num(v[1])).Pair(30, Num(v[2])).Pair(70, "64");
        return Pair(0, "SEQEND").Pair(8, "0");
    }
    MeshFile& Mesh(int n, double x0 = 0) { return Polyline(16, 2, n, Rows(n, x0)); }
    // Works on a copy, so the file itself stays open and can still be extended or cut after this
    // call.
    QStringList Done() const { return QStringList(l) << "  0" << "ENDSEC" << "  0" << "EOF"; }

    // 17 significant digits bring a double back unchanged from its text, which is why the tests
    // can compare coordinates with EXPECT_EQ and no tolerance.
    static QString Num(double v) { return QString::number(v, 'g', 17); }
    // Row 1 at z 0 along x from x0, row 2 above it at z 10.
    static std::vector<Vertex> Rows(int n, double x0 = 0) {
        // Rows(3, 500) gives (500, 0, 0), (510, 0.5, 0), (520, 2, 0) and then the same x and y at
        // z 10. The squared term bends the row, so the y values differ from point to point.
        std::vector<Vertex> v;
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < n; ++i) v.push_back({x0 + 10.0 * i, 0.5 * i * i, 10.0 * row});
        return v;
    }
};

class MeshReader : public ::testing::Test {
protected:
    // The default locale belongs to the whole process, and one test sets it to German. Without
    // this reset the tests run after it would inherit that.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Each call overwrites the same mesh.dxf in the current directory and leaves it there, so a
    // test can read it again by its path. The file is closed before the reader opens it, so that
    // buffered bytes are on disk.
    CRuleSurfPtr ReadBytes(const QByteArray& bytes) {
        const QString path = QDir::current().filePath("mesh.dxf");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        return MeshDXF::ReadMeshDXF(path);
    }
    // The last line gets a line end too, so an empty list still writes one line end and not a file
    // of zero bytes.
    CRuleSurfPtr Read(const QStringList& lines, const char* eol = "\r\n") {
        return ReadBytes(lines.join(QLatin1String(eol)).toLatin1() + eol);
    }
    // Returns all texts since the last Clear() and checks icon and buttons along the way. It does
    // not clear the recorder, so a test that reads several times has to do so before each read.
    QStringList Boxes() {
        QStringList texts;
        for (const auto& b : boxes->Shown()) {
            EXPECT_EQ(b.icon, platform::MsgIcon::None);
            EXPECT_EQ(b.buttons, platform::MsgButtons::OK);
            texts << b.text;
        }
        return texts;
    }
    static QString M(int n) { return Messages::MessageText(static_cast<int16_t>(n)); }

    ScopedGlobalOptions options;
    platform::ScopedMessageBoxRecorder boxes;
};

// Row 1 of the surface (x of each point) and whether every point carries Flag 5.
std::vector<double> RowX(const C3DPoints& row) {
    std::vector<double> x;
    for (const auto& p : row) x.push_back(p->x);
    return x;
}

} // namespace

TEST_F(MeshReader, TheMeshAfterA3DPolylineIsReadRowByRowWithFlag5) {
    MeshFile f;
    // This polyline comes first and has the flags of a 3-D polyline, not of a mesh. Its points 1
    // and 2 would show up in the rows if it were taken.
    f.Polyline(8, 0, 0, {{1, 1, 1}, {2, 2, 2}});
    f.Polyline(16, 2, 5, MeshFile::Rows(5));
    const CRuleSurfPtr s = Read(f.Done());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Boxes(), QStringList{M(153)});
    ASSERT_EQ(s->List1->Count(), 5);
    ASSERT_EQ(s->List2->Count(), 5);
    EXPECT_EQ(RowX(*s->List1), (std::vector<double>{0, 10, 20, 30, 40}));
    const std::vector<Vertex> rows = MeshFile::Rows(5);
    for (int i = 0; i < 10; ++i) {
        // Item() counts from 1. For i = 7 this is Item(3) of List2, compared with rows[7], the
        // third vertex of the second row.
        const C3DPoint& p = *(i < 5 ? s->List1 : s->List2)->Item(i % 5 + 1);
        EXPECT_EQ(p.x, rows[size_t(i)][0]);
        EXPECT_EQ(p.y, rows[size_t(i)][1]);
        EXPECT_EQ(p.Z, rows[size_t(i)][2]);
        EXPECT_EQ(p.Flag, 5);
    }
    EXPECT_FALSE(s->List3);
}

TEST_F(MeshReader, PolylinesThatAreNoOpenTwoRowMeshArePassedOver) {
    struct Case {
        const char* what;
        int flags, m, n;
    };
    // The mesh flag is 16. 17 adds 1 for closed in M, and 48 adds 32 for closed in N, so two of
    // the cases are meshes that fail only because they are closed.
    for (const Case& c : {Case{"closed in M", 17, 2, 3}, Case{"closed in N", 48, 2, 3}, Case{"three rows", 16, 3, 2},
                          Case{"one vertex a row", 16, 2, 1}, Case{"a 3-D polyline", 8, 2, 3}}) {
        boxes->Clear();
        MeshFile f;
        // n * m is above 1 in every case, so six vertices with x from 0 to 20 are always written.
        // The mesh after them starts at 500, so the x values tell which polyline was read.
        f.Polyline(c.flags, c.m, c.n, MeshFile::Rows(c.n * c.m > 1 ? 3 : 1));
        f.Mesh(2, 500);
        const CRuleSurfPtr s = Read(f.Done());
        ASSERT_NE(s, nullptr) << c.what;
        EXPECT_EQ(RowX(*s->List1), (std::vector<double>{500, 510})) << c.what;
        // One box in all: passing over a polyline is silent, and only the mesh that is taken is
        // announced.
        EXPECT_EQ(Boxes(), QStringList{M(153)}) << c.what;
    }
}

TEST_F(MeshReader, APolylineEndingAtOnceIsPassedOverAtEachOfItsSearches) {
    // The SEQEND comes before the flags, before M, before N and before the first vertex.
    const QStringList headers[] = {{}, {"70", "16"}, {"70", "16", "71", "2"}, {"70", "16", "71", "2", "72", "2"}};
    for (const QStringList& header : headers) {
        boxes->Clear();
        MeshFile f;
        f.Pair(0, "POLYLINE").Pair(8, "0");
        // The header list holds code and value in turn, hence the step of two.
        for (int i = 0; i < header.size(); i += 2) f.Pair(header[i].toInt(), header[i + 1]);
        f.Pair(0, "SEQEND").Pair(8, "0");
        // With the last header, a search running past the SEQEND would fill a 2 x 2 mesh from
        // these vertices and give 700 and 710. Three values in row 1 show that this mesh was read
        // under its own header.
        f.Mesh(3, 700);
        const CRuleSurfPtr s = Read(f.Done());
        ASSERT_NE(s, nullptr) << header.join(' ').toStdString();
        EXPECT_EQ(RowX(*s->List1), (std::vector<double>{700, 710, 720}));
    }
}

TEST_F(MeshReader, KeywordsInAnyCaseAndPaddedLinesAreFound) {
    MeshFile f;
    // Drops the lines the constructor wrote, so the file begins at its ENTITIES section. Done() is
    // not used either: the file stops at "seqend", with no ENDSEC or EOF.
    f.l.clear();
    f.l << " 0" << "section" << "2 " << "  Entities  " << "0" << " polyline" << "8" << "0" << "70" << " 16 " << "71"
        << "2" << "72" << "2";
    for (const Vertex& v : MeshFile::Rows(2))
        f.l << "  0" << " VERTEX" << "10" << MeshFile::Num(v[0]) << "20" << MeshFile::Num(v[1]) << "30" << MeshFile::Num(v[2]);
    f.l << "0" << "seqend";
    const CRuleSurfPtr s = Read(f.l, "\n");
    ASSERT_NE(s, nullptr) << Boxes().join('|').toStdString();
    EXPECT_EQ(RowX(*s->List2), (std::vector<double>{0, 10}));
}

TEST_F(MeshReader, ValueLinesAreNeverTakenForCodesNorCodeLinesForKeywords) {
    MeshFile f;
    // A layer named VERTEX and a value of 70 do not start a vertex or hold the flags; an x of
    // 20 is the x, and the search for the y goes on to the next code line.
    f.Pair(0, "POLYLINE").Pair(8, "VERTEX").Pair(999, "70").Pair(70, "16").Pair(71, "2").Pair(72, "2");
    // Here the x value 20 is followed by the code 20. If the value were matched as the code, y
    // would come out as 20 and not 3.
    f.Pair(0, "VERTEX").Pair(10, "20").Pair(20, "3").Pair(30, "4");
    f.Pair(0, "VERTEX").Pair(10, "30").Pair(20, "20").Pair(30, "5");
    f.Pair(0, "VERTEX").Pair(10, "20").Pair(20, "30").Pair(30, "6");
    f.Pair(0, "VERTEX").Pair(10, "70").Pair(20, "0").Pair(30, "7");
    f.Pair(0, "SEQEND");
    const CRuleSurfPtr s = Read(f.Done());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(RowX(*s->List1), (std::vector<double>{20, 30}));
    EXPECT_EQ(s->List1->Item(1)->y, 3);
    EXPECT_EQ(s->List2->Item(1)->y, 30);
    EXPECT_EQ(s->List2->Item(2)->Z, 7);
}

TEST_F(MeshReader, OnlyTheFirstOfTwoMeshesIsRead) {
    MeshFile f;
    // The two meshes differ in length and in x, so a mix of both, or the second in place of the
    // first, would show in row 1.
    f.Mesh(3, 100).Mesh(4, 200);
    const CRuleSurfPtr s = Read(f.Done());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(RowX(*s->List1), (std::vector<double>{100, 110, 120}));
    EXPECT_EQ(Boxes(), QStringList{M(153)});
}

TEST_F(MeshReader, NumbersReadWithPointOrCommaWhateverTheLocale) {
    // German writes a decimal comma, so a reader that followed the default locale would treat
    // "12.5" and "12,5" differently. Both must give 12.5.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    MeshFile f;
    // "2.0" is accepted as a count, although counts are normally written without a fraction.
    f.Pair(0, "POLYLINE").Pair(70, "16").Pair(71, "2.0").Pair(72, "2");
    f.Pair(0, "VERTEX").Pair(10, "12.5").Pair(20, "-0.25").Pair(30, "1e2");
    f.Pair(0, "VERTEX").Pair(10, "12,5").Pair(20, "0").Pair(30, "0");
    f.Pair(0, "VERTEX").Pair(10, " 3.75 ").Pair(20, "0").Pair(30, "0");
    f.Pair(0, "VERTEX").Pair(10, "4").Pair(20, "0").Pair(30, "0");
    const CRuleSurfPtr s = Read(f.Done());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(RowX(*s->List1), (std::vector<double>{12.5, 12.5}));
    EXPECT_EQ(s->List1->Item(1)->y, -0.25);
    EXPECT_EQ(s->List1->Item(1)->Z, 100);
    EXPECT_EQ(s->List2->Item(1)->x, 3.75);
}

TEST_F(MeshReader, LineEndsOfEitherKindAndWindows1252Bytes) {
    MeshFile f;
    f.Mesh(2);
    const QStringList lines = f.Done();
    for (const char* eol : {"\r\n", "\n"}) {
        boxes->Clear();
        // Unlike Read(), this adds no line end after EOF, so the last line is unterminated.
        QByteArray bytes = lines.join(QLatin1String(eol)).toLatin1();
        // Two lines are inserted, a code and its value, so the pairs after them stay in step. The
        // bytes E9 and 80 are not valid UTF-8 as they stand here. The blank after each escape also
        // ends it, since \x takes in every hex digit that follows.
        bytes.insert(0, QByteArray("999") + eol + "Caf\xe9 \x80 job" + eol);  // a comment in Windows-1252
        ASSERT_NE(ReadBytes(bytes), nullptr) << Boxes().join('|').toStdString();
        EXPECT_EQ(Boxes(), QStringList{M(153)});
    }
}

TEST_F(MeshReader, FilesWithoutASuitableMeshShowTheirBoxesInOrderAndGiveNothing) {
    const QString noEntities = M(150) + M(151);
    // Both messages are joined into one box, and this pins down the text the user sees.
    EXPECT_EQ(noEntities, "Unsuitable DXF: No ENTITIES Section");
    MeshFile headerOnly;
    headerOnly.l = QStringList{"  0", "SECTION", "  2", "HEADER", "  0", "ENDSEC", "  0", "EOF"};
    MeshFile noMesh;
    noMesh.Polyline(8, 0, 0, {{0, 0, 0}, {1, 1, 1}}).Polyline(16, 2, 1, MeshFile::Rows(1));
    MeshFile truncatedZ;
    truncatedZ.Mesh(3);
    QStringList cutBeforeZ = truncatedZ.l;
    // The search compares whole lines, so " 30" with its blank matches a code and not a value.
    // Adding 1 keeps that code line and drops what follows.
    cutBeforeZ = cutBeforeZ.mid(0, cutBeforeZ.lastIndexOf(" 30") + 1);  // the last Z's code, not its value
    MeshFile truncatedHeader;
    // The file stops here without a code 72 or a SEQEND, because the case below uses the raw list.
    truncatedHeader.Pair(0, "POLYLINE").Pair(70, "16").Pair(71, "2");

    struct Case {
        const char* what;
        QStringList lines;
        QStringList boxes;
    };
    // M(152) ends the list in every case. M(153) comes before it only where the header stated a
    // usable mesh and the file then ended among its vertices. In the last case the search for "
    // 30" starts at the first VERTEX, since the polyline header has a 30 of its own, and adding 2
    // keeps the value line as well.
    const std::vector<Case> cases = {
        {"no ENTITIES section", headerOnly.l, {noEntities, M(152)}},
        {"an empty file", {}, {noEntities, M(152)}},
        {"no suitable polyline", noMesh.Done(), {M(152)}},
        {"entities without polylines", MeshFile().Done(), {M(152)}},
        {"the file ends in a polyline's header", truncatedHeader.l, {M(152)}},
        {"the file ends before the last Z", cutBeforeZ, {M(153), M(152)}},
        {"the file ends after the first vertex",
         truncatedZ.l.mid(0, truncatedZ.l.indexOf(" 30", truncatedZ.l.indexOf("VERTEX")) + 2), {M(153), M(152)}},
    };
    for (const Case& c : cases) {
        boxes->Clear();
        EXPECT_EQ(Read(c.lines), nullptr) << c.what;
        EXPECT_EQ(Boxes(), c.boxes) << c.what;
    }
}

TEST_F(MeshReader, ACountOrCoordinateThatIsNoNumberFailsTheRead) {
    // 40000 and -32769 are numbers but lie outside the 16-bit range of -32768 to 32767, and 1e400
    // is beyond the range of a double.
    for (const char* bad : {"abc", "", "1e400", "nan", "inf", "40000", "-32769", "0x10", "1.5.2"}) {
        for (int code : {70, 71, 72}) {
            boxes->Clear();
            MeshFile f;
            f.Pair(0, "POLYLINE");
            // Only the code under test gets the bad text. The others keep 16, 2 and 2, so nothing
            // else can be the cause of the failure.
            for (int c : {70, 71, 72}) f.Pair(c, c == code ? QString::fromLatin1(bad) : c == 70 ? "16" : "2");
            f.Pair(0, "VERTEX");
            // A good mesh follows. An unsuitable polyline would be passed over and this one read,
            // but a bad number ends the whole read, so the result is still null.
            f.Mesh(2);
            EXPECT_EQ(Read(f.Done()), nullptr) << bad << " as code " << code;
            EXPECT_EQ(Boxes(), QStringList{M(152)}) << bad << " as code " << code;
        }
        // As coordinates these two are ordinary numbers, so the y case below does not apply to
        // them.
        if (QLatin1String(bad) == QLatin1String("40000") || QLatin1String(bad) == QLatin1String("-32769")) continue;
        boxes->Clear();
        MeshFile f;
        f.Pair(0, "POLYLINE").Pair(70, "16").Pair(71, "2").Pair(72, "2");
        f.Pair(0, "VERTEX").Pair(10, "1").Pair(20, bad).Pair(30, "0");
        f.Mesh(2);
        EXPECT_EQ(Read(f.Done()), nullptr) << bad << " as y";
        // The header is sound here, so M(153) has already been shown when the bad y is met.
        EXPECT_EQ(Boxes(), (QStringList{M(153), M(152)})) << bad << " as y";
    }
}

TEST_F(MeshReader, AFileThatCannotBeReadSaysSoAndABinaryOneThatNoMeshWasFound) {
    EXPECT_EQ(MeshDXF::ReadMeshDXF(QDir::current().filePath("missing.dxf")), nullptr);
    EXPECT_EQ(Boxes(), QStringList{"The file cannot be read: No such file or directory."});

    boxes->Clear();
    EXPECT_EQ(MeshDXF::ReadMeshDXF(QDir::currentPath()), nullptr) << "a folder";
    EXPECT_EQ(Boxes(), QStringList{"The file cannot be read: Not a regular file."});

    // A FIFO with no writer is refused at once, not waited on.
    boxes->Clear();
    const QString fifo = QDir::current().filePath("mesh.fifo");
    // mkfifo fails if the name exists, so a FIFO left by an interrupted run is removed first.
    QFile::remove(fifo);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(MeshDXF::ReadMeshDXF(fifo), nullptr);
    EXPECT_EQ(Boxes(), QStringList{"The file cannot be read: Not a regular file."});
    QFile::remove(fifo);

    // A binary DXF, whose sentinel is followed by a NUL, even with the words of a mesh in it.
    boxes->Clear();
    MeshFile f;
    f.Mesh(2);
    // The length is given explicitly: 18 letters and blanks, CR, LF and 1A make 21 bytes. The NUL
    // is then appended on its own.
    QByteArray binary("AutoCAD Binary DXF\r\n\x1a", 21);
    binary.append('\0');
    binary += f.Done().join("\r\n").toLatin1();
    EXPECT_EQ(ReadBytes(binary), nullptr);
    EXPECT_EQ(Boxes(), QStringList{M(152)});
}

TEST_F(MeshReader, AMeshWhoseVerticesEndBeforeItsRowsIsRefusedAndTakesNothingThatFollows) {
    const QString shortOf6 = QString::fromUtf8("The polygon mesh has 5 vertices, fewer than the 6 of its 2 \u00d7 3.");
    struct Case {
        const char* what;
        MeshFile file;
        QStringList boxes;
    };
    std::vector<Case> cases;
    {
        // Five vertices, then the SEQEND and a whole mesh whose coordinates must not be taken.
        std::vector<Vertex> five = MeshFile::Rows(3);
        // The header still states 2 x 3, so the mesh is one vertex short.
        five.pop_back();
        MeshFile f;
        // The second mesh's first vertex, at x 500, is what a reader that only counted vertices
        // would take as the missing sixth.
        f.Polyline(16, 2, 3, five).Mesh(3, 500);
        // The shortage is reported in place of M(153), so the user is not first told that the mesh
        // is suitable.
        cases.push_back({"a second mesh follows", f, {shortOf6, M(152)}});
    }
    {
        // Five vertices, then a line and a circle with points of their own.
        std::vector<Vertex> five = MeshFile::Rows(3);
        five.pop_back();
        MeshFile f;
        f.Polyline(16, 2, 3, five);
        // The codes 10, 20 and 30 of a LINE look just like those of a vertex, so the search has to
        // stop at the new entity.
        f.Pair(0, "LINE").Pair(10, "7").Pair(20, "8").Pair(30, "9").Pair(11, "1").Pair(21, "2").Pair(31, "3");
        f.Pair(0, "CIRCLE").Pair(10, "7").Pair(20, "8").Pair(30, "9").Pair(40, "5");
        cases.push_back({"other entities follow", f, {shortOf6, M(152)}});
    }
    {
        // The fourth vertex has no z: the next vertex's is not taken for it.
        MeshFile f;
        f.Pair(0, "POLYLINE").Pair(70, "16").Pair(71, "2").Pair(72, "2");
        f.Pair(0, "VERTEX").Pair(10, "0").Pair(20, "0").Pair(30, "0");
        f.Pair(0, "VERTEX").Pair(10, "1").Pair(20, "0").Pair(30, "0");
        // This vertex ends after its y. A search running on would find the 30 of the next vertex
        // and give this one a z of 1. All four VERTEX entries are present, so the box about too
        // few vertices does not appear.
        f.Pair(0, "VERTEX").Pair(10, "0").Pair(20, "1");
        f.Pair(0, "VERTEX").Pair(10, "1").Pair(20, "1").Pair(30, "1");
        f.Pair(0, "SEQEND");
        cases.push_back({"a vertex without its z", f, {M(153), M(152)}});
    }
    for (const Case& c : cases) {
        boxes->Clear();
        EXPECT_EQ(Read(c.file.Done()), nullptr) << c.what;
        EXPECT_EQ(Boxes(), c.boxes) << c.what;
    }
}

TEST_F(MeshReader, TheLargestMeshAtFullPrecisionFitsTheSizeReadAndALargerFileIsRefusedUnread) {
    // 2 x 32767 vertices with all the groups AutoCAD writes for each and every coordinate at
    // full precision.
    QByteArray bytes = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nPOLYLINE\r\n  5\r\n2F\r\n330\r\n1F\r\n"
                       "100\r\nAcDbEntity\r\n  8\r\n0\r\n100\r\nAcDbPolygonMesh\r\n 66\r\n1\r\n 10\r\n0.0\r\n"
                       " 20\r\n0.0\r\n 30\r\n0.0\r\n 70\r\n16\r\n 71\r\n2\r\n 72\r\n32767\r\n";
    // The largest count a signed 16-bit integer holds.
    const int n = 32767;
    for (int i = 0; i < 2 * n; ++i) {
        // At this size neighbouring doubles are far more than 65533 apart, so adding i leaves x
        // unchanged. The exponents of three digits are there to make the text long.
        const double x = -1.2345678901234567e+123 + i, y = -9.8765432109876543e-123 * (i + 1);
        const double z = (i < n ? 1.2345678901234567e-200 : -1.2345678901234567e+200) * (i + 1);
        bytes += "  0\r\nVERTEX\r\n  5\r\n" + QByteArray::number(0x30 + i, 16).toUpper() +
                 "\r\n330\r\n2F\r\n100\r\nAcDbEntity\r\n  8\r\n0\r\n100\r\nAcDbVertex\r\n"
                 "100\r\nAcDbPolygonMeshVertex\r\n 10\r\n" +
                 QByteArray::number(x, 'g', 17) + "\r\n 20\r\n" + QByteArray::number(y, 'g', 17) + "\r\n 30\r\n" +
                 QByteArray::number(z, 'g', 17) + "\r\n 70\r\n64\r\n";
    }
    bytes += "  0\r\nSEQEND\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    ASSERT_LT(bytes.size(), 13 * 1024 * 1024) << "about 12.8 MiB";
    ASSERT_LT(bytes.size(), MeshDXF::kMaxFileSize);
    const CRuleSurfPtr largest = ReadBytes(bytes);
    ASSERT_NE(largest, nullptr) << Boxes().join('|').toStdString();
    EXPECT_EQ(largest->List1->Count(), n);
    EXPECT_EQ(largest->List2->Count(), n);
    // The last vertex has i + 1 = 2 * n. Doubling is exact in binary, so multiplying by 2 and then
    // by n rounds to the same value as multiplying by 2 * n at once.
    EXPECT_EQ(largest->List2->Item(n)->Z, -1.2345678901234567e+200 * 2 * n);

    // Up to the size read, whatever follows the mesh; one byte more is too large to be read.
    const QString tooLarge =
        "The file is too large to hold a mesh: it is larger than 16 MiB, and the largest mesh the program reads "
        "takes less. Nothing was read.";
    MeshFile small;
    small.Mesh(3);
    QByteArray padded = small.Done().join("\r\n").toLatin1() + "\r\n";
    // Fills the file with blank lines after EOF to exactly kMaxFileSize bytes, the largest size
    // still accepted.
    padded += QByteArray(int(MeshDXF::kMaxFileSize - padded.size()), '\n');
    boxes->Clear();
    EXPECT_NE(ReadBytes(padded), nullptr);
    EXPECT_EQ(Boxes(), QStringList{M(153)});
    boxes->Clear();
    EXPECT_EQ(ReadBytes(padded + "\n"), nullptr);
    EXPECT_EQ(Boxes(), QStringList{tooLarge});

    // 200 MB with the mesh at its start: refused by its size, without reading it.
    const QString path = QDir::current().filePath("huge.dxf");
    {
        // The inner block closes the file before it is read by its path.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(small.Done().join("\r\n").toLatin1());
        // Resizing extends the file without the test having to build or write 200 MB itself.
        ASSERT_TRUE(f.resize(200'000'000));
    }
    boxes->Clear();
    EXPECT_EQ(MeshDXF::ReadMeshDXF(path), nullptr);
    EXPECT_EQ(Boxes(), QStringList{tooLarge});
    QFile::remove(path);
}

TEST_F(MeshReader, AMeshRefusedAfterItWasReadOrARunOutOfMemoryShowsWhyAndGivesNothing) {
    MeshFile f;
    f.Mesh(3);
    const QString path = QDir::current().filePath("mesh.dxf");
    // Writes mesh.dxf, which the calls below read again by its path, each with a different check.
    ASSERT_NE(Read(f.Done()), nullptr);
    boxes->Clear();
    // The check gets the finished surface. A text refuses it and nullopt accepts it; with three
    // points in row 1 this one refuses.
    EXPECT_EQ(MeshDXF::ReadMeshDXF(path, [](const CRuleSurf& s) -> std::optional<QString> {
                  return s.List1->Count() == 3 ? std::optional<QString>("Three is too few here.") : std::nullopt;
              }),
              nullptr);
    EXPECT_EQ(Boxes(), (QStringList{"Three is too few here.", M(152)})) << "the reason, before suitable is said";

    boxes->Clear();
    EXPECT_NE(MeshDXF::ReadMeshDXF(path, [](const CRuleSurf&) { return std::optional<QString>(); }), nullptr);
    EXPECT_EQ(Boxes(), QStringList{M(153)});

    boxes->Clear();
    // Throwing from the check stands in for memory running out during the read. The exception must
    // not reach the caller, and its message is the only box, without M(152).
    EXPECT_EQ(MeshDXF::ReadMeshDXF(path, [](const CRuleSurf&) -> std::optional<QString> { throw std::bad_alloc(); }),
              nullptr);
    EXPECT_EQ(Boxes(), QStringList{"There is not enough memory to read this mesh. Nothing was read."});
}
