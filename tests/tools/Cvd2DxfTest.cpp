// End to end: each shape kind built so far, saved as a parameter file by its window, exported
// by cvd2dxf (which opens the file as File Open does and exports as Export DXF does), and the
// DXF read back with ezdxf.
#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "display/CDimensions.h"
#include "display/CObjectDisplay.h"
#include "geometry/MathModule.h"
#include "shell/services/Messages.h"
#include "tests/support/DxfReadBack.h"
#include "tests/support/ProgramKit.h"

namespace {

using Shape = testsupport::ShapeVariant;

// The outcome of one run of the tool. exitCode stays -1 when the process does not start, does not
// finish in time or crashes, so none of these can pass for the 0, 1 or 2 that the tests expect.
struct ToolRun {
    int exitCode = -1;
    QString errors;
};

// Runs the tool to its end with the two paths as its arguments and returns its exit code and error
// output. A given locale goes into LC_ALL, which outranks the other locale variables, and it
// changes the child's environment alone, not that of the test process.
ToolRun Cvd2Dxf(const QString& in, const QString& out, const QString& locale = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets a Qt program run on a machine without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!locale.isEmpty()) env.insert(QStringLiteral("LC_ALL"), locale);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(CVD2DXF), {in, out});
    ToolRun r;
    // False after two minutes or when the program could not be started; the caller then sees -1
    // and no error text.
    if (!p.waitForFinished(120000)) return r;
    // QProcess gives a meaningful exit code only after a normal exit, so a crash is turned into -1
    // here.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.errors = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// Builds and saves a shape in the test's own process, then leaves the window alive while the tool
// works on the saved file in another process. The tests can so compare the DXF with the surfaces
// the window still holds in memory.
class EndToEnd : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return QDir::current().filePath(name); }

    // The window of the shape, built as a pattern and saved.
    void BuildAndSave(const Shape& shape, const QString& cvd, const std::function<void(frmShape&)>& extras = {}) {
        window = testsupport::BuiltShapeWindow(shape, extras);
        // An ASSERT leaves just the function it stands in, so a fatal failure inside the helper
        // has to be asked for here. Tests that call BuildAndSave ask again for the same reason.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(window);
        // On failure the text of the last message box is shown as the likely reason; the count is
        // tested first because there may be no box.
        ASSERT_TRUE(window->ModelReady) << testsupport::VariantName(shape) << ": " << (env.boxes->Count() ? env.boxes->Last().text.toStdString() : "");
        ASSERT_TRUE(window->SaveFile(cvd));
        ASSERT_TRUE(QFile::exists(cvd));
    }

    testsupport::Environment env;
    testsupport::RegisteredFamilies families;
    // Declared last and so destroyed first, while the environment and the registered families
    // still exist.
    std::unique_ptr<frmShape> window;
};

// One case for each row of the table of variants.
class EveryVariant : public EndToEnd, public ::testing::WithParamInterface<Shape> {};

// True when (x, y) is a point of one of the lists.
bool OnAPoint(const std::vector<C3DPointsPtr>& lists, double x, double y, double tolerance) {
    // The tolerance applies to each axis separately, and Z is not looked at, as a pattern is
    // compared in the plane. Empty lists give false.
    for (const auto& list : lists)
        for (const auto& p : *list)
            if (std::fabs(p->x - x) <= tolerance && std::fabs(p->y - y) <= tolerance) return true;
    return false;
}

// A kind without a pattern, saved in a model view, goes out as its wire-frame model in world
// coordinates: each end generator and each fold line, and both outlines as chains of lines,
// every line between two points of the model.
void ExpectWireFrame(const ToolRun& run, const DxfReadBack::Drawing& drawing, const CRuleSurfs& surfaces) {
    EXPECT_TRUE(run.errors.contains(Messages::MessageText(107))) << run.errors.toStdString();
    int cuts = 0, folds = 0;
    std::vector<C3DPointsPtr> lists;
    for (const auto& s : surfaces) {
        const int n = s->List1->Count();
        // The first and last generators are cuts: two for a list of several points, one for a
        // single point, none for an empty list.
        cuts += n > 1 ? 2 : n;
        // Items count from 1, so this visits the points between the two ends, which are already
        // counted as cuts. With 25 points it runs from 2 to 24 and finds at most 23 folds.
        for (int i = 2; i < n; ++i) folds += IsKeyPointFlag(s->List1->Item(i)->Flag) ? 1 : 0;
        for (const auto& list : {s->List1, s->List2}) {
            lists.push_back(list);
            // Neighbours that coincide make no line. A list of 25 points with one such pair adds
            // 23 cuts instead of 24.
            for (int i = 1; i < list->Count(); ++i)
                cuts += MathModule::Distance3D(*list->Item(i), *list->Item(i + 1)) > 0 ? 1 : 0;
        }
    }
    // Without this a model with no flagged points would let the fold count pass as 0 against 0.
    ASSERT_GT(folds, 0);
    auto counts = drawing.Counts();
    EXPECT_EQ(counts[QStringLiteral("LINE@CutLayer")], cuts);
    EXPECT_EQ(counts[QStringLiteral("LINE@FoldLayer")], folds);
    // Reading counts with [] adds a key that was absent, so both keys exist by now and the size
    // differs from 2 just when some other entity type or layer was written.
    EXPECT_EQ(counts.size(), 2u) << "lines alone, on the cut and fold layers";
    // Unlike OnAPoint this compares Z too, since the wire frame is in space. The tolerance of 2e-6
    // leaves room for coordinates rounded to six decimals.
    auto onAModelPoint = [&](const std::array<double, 3>& e) {
        for (const auto& list : lists)
            for (const auto& p : *list)
                if (std::fabs(p->x - e[0]) <= 2e-6 && std::fabs(p->y - e[1]) <= 2e-6 && std::fabs(p->Z - e[2]) <= 2e-6)
                    return true;
        return false;
    };
    for (const auto& e : drawing.Of(QStringLiteral("LINE"))) {
        EXPECT_TRUE(onAModelPoint(e.start)) << e.start[0] << ", " << e.start[1] << ", " << e.start[2];
        EXPECT_TRUE(onAModelPoint(e.end)) << e.end[0] << ", " << e.end[1] << ", " << e.end[2];
    }
}

} // namespace

// The window's surfaces give the expected values and the file read back gives the actual ones. A
// shape saved in a model view is handed to ExpectWireFrame; the rest of the test is for pattern
// views.
TEST_P(EveryVariant, ExportsFromItsParameterFile) {
    const Shape& shape = GetParam();
    const QString cvd = Path(QStringLiteral("shape.Cvd"));
    const QString dxf = Path(QStringLiteral("shape.dxf"));
    BuildAndSave(shape, cvd);
    if (HasFatalFailure()) return;
    const ToolRun run = Cvd2Dxf(cvd, dxf);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const DxfReadBack::Drawing drawing = DxfReadBack::Read(dxf);
    ASSERT_TRUE(drawing.Sound()) << drawing.failure.toStdString() << drawing.auditErrors.join(u';').toStdString();

    // What the window drew from the same entries.
    const CRuleSurfs& surfaces = *window->Display->Surfaces;
    if (shape.view != testsupport::PatternView) {
        ExpectWireFrame(run, drawing, surfaces);
        return;
    }
    EXPECT_TRUE(run.errors.contains(Messages::MessageText(106))) << run.errors.toStdString();
    int bends = 0;
    std::vector<C3DPointsPtr> lists;
    for (const auto& s : surfaces) {
        // Fold lines are counted on List1 alone, because a fold joins List1 to List2 and would
        // otherwise count twice. The end points are left out here as well.
        for (int i = 2; i < s->List1->Count(); ++i) bends += IsKeyPointFlag(s->List1->Item(i)->Flag) ? 1 : 0;
        lists.push_back(s->List1);
        lists.push_back(s->List2);
        // List3 is optional and may be null.
        if (s->List3) lists.push_back(s->List3);
    }
    auto counts = drawing.Counts();
    EXPECT_EQ(counts[QStringLiteral("LINE@FoldLayer")], bends);
    for (const auto& [key, count] : counts)
        EXPECT_TRUE(key.endsWith(QLatin1String("@CutLayer")) || key == QLatin1String("LINE@FoldLayer"))
            << key.toStdString() << " " << count;
    // Every cut ends on a point of the pattern: an arc as six places allow, and a line beside an
    // arc where the arc ends.
    double largestRadius = 0;
    // Found before the main loop, because a line may meet any of the arcs and its tolerance must
    // allow for the largest.
    for (const auto& e : drawing.Of(QStringLiteral("ARC"), QStringLiteral("CutLayer"))) largestRadius = std::max(largestRadius, e.radius);
    int cuts = 0;
    for (const auto& e : drawing.entities) {
        if (e.layer != QLatin1String("CutLayer")) continue;
        ++cuts;
        if (e.type == QLatin1String("LINE")) {
            // The radius term covers the rounding of an arc's angles, which moves its ends in
            // proportion to the radius. For a radius of 1000 the tolerance is 2e-6 + 2e-5 =
            // 2.2e-5.
            const double tol = 2e-6 + largestRadius * 2e-8;
            EXPECT_TRUE(OnAPoint(lists, e.start[0], e.start[1], tol));
            EXPECT_TRUE(OnAPoint(lists, e.end[0], e.end[1], tol));
        } else if (e.type == QLatin1String("ARC")) {
            const double tol = 2e-6 + e.radius * 2e-8;
            for (double deg : {e.startAngle, e.endAngle}) {
                // The angles read back are in degrees, while std::cos and std::sin take radians.
                const double a = deg * MathModule::Pi / 180;
                EXPECT_TRUE(OnAPoint(lists, e.centre[0] + e.radius * std::cos(a), e.centre[1] + e.radius * std::sin(a), tol))
                    << "arc end at " << deg << " degrees";
            }
        }
    }
    // The loop above checks nothing in a drawing without cuts, so a minimum is needed for it to
    // mean something.
    EXPECT_GE(cuts, 4);
}
// Each row of the shared table becomes a test of its own, so a new row is covered without a change
// here.
INSTANTIATE_TEST_SUITE_P(EndToEnd, EveryVariant, ::testing::ValuesIn(testsupport::EveryShapeVariant()),
                         testsupport::VariantTestName());

TEST_F(EndToEnd, TheStoredAnnotationsGoOutWithThePattern) {
    const Shape& cylinder = testsupport::VariantOf("Right Cylinder", 0);
    // The annotations are set on the window before it is saved. The tool runs in another process,
    // so it can know them from the parameter file alone.
    BuildAndSave(cylinder, Path(QStringLiteral("annotated.Cvd")), [](frmShape& w) {
        w.Comment1 = QStringLiteral("Job 12 \u00e9t\u00e9");
        w.Display->TrueLengthsRequested = true;
        w.Display->FrameRequested = true;
        w.Display->LabelPoint = std::make_shared<C3DPoint>(10, -40, 0);
        // The dimension runs from point 1 of list 1 to point 5 of list 2, both on surface 1; these
        // numbers count from 1.
        CDimension d;
        d.SurfaceNo1 = d.SurfaceNo2 = 1;
        d.ListNo1 = 1;
        d.ListNo2 = 2;
        d.PointNo1 = 1;
        d.PointNo2 = 5;
        w.DimensionList->Add(d);
    });
    // German writes decimals with a comma. Where that locale is installed, the run shows that
    // reading the parameters and writing the DXF do not take it up.
    const ToolRun run = Cvd2Dxf(Path(QStringLiteral("annotated.Cvd")), Path(QStringLiteral("annotated.dxf")),
                            QStringLiteral("de_DE.UTF-8"));
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const DxfReadBack::Drawing drawing = DxfReadBack::Read(Path(QStringLiteral("annotated.dxf")));
    ASSERT_TRUE(drawing.Sound()) << drawing.failure.toStdString() << drawing.auditErrors.join(u';').toStdString();
    auto counts = drawing.Counts();
    EXPECT_EQ(counts[QStringLiteral("LINE@DimensionLayer")], 1 + 4) << "the dimension and the frame";
    // 25 key points a list: 3 x 24 + 1 true lengths, the dimension, the frame's 3, the label.
    EXPECT_EQ(counts[QStringLiteral("TEXT@TextLayer")], 73 + 1 + 3 + window->LabelList->Count());
    // Each flag stays true once one text matches, so the order of the texts does not matter. For
    // the area just the start of the text is compared, not its value.
    bool comment = false, area = false;
    for (const auto& t : drawing.Of(QStringLiteral("TEXT"))) {
        comment = comment || t.text == QStringLiteral("Job 12 \u00e9t\u00e9");
        area = area || t.text.startsWith(QStringLiteral("Area = "));
    }
    EXPECT_TRUE(comment) << "the label's first line, through Windows-1252";
    EXPECT_TRUE(area);
}

// Exit code 1 stands for a file that cannot be opened or exported, 2 for a wrong command line. The
// cases that name an output path inside an existing folder also check that nothing was written
// there.
TEST_F(EndToEnd, FailuresSayWhatTheUserWouldSeeAndWriteNothing) {
    // Not a parameter file.
    const QString junk = Path(QStringLiteral("junk.Cvd"));
    {
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The kind on the second line is a known one; it is the first line that differs from a
        // saved file, which starts with "Tolmerin".
        f.write("Something else\r\nRight Cylinder\r\n0\r\n");
    }
    ToolRun run = Cvd2Dxf(junk, Path(QStringLiteral("junk.dxf")));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("Not a valid Tolmerin File"))) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("junk.dxf"))));

    BuildAndSave(testsupport::VariantOf("Right Cylinder", 0), Path(QStringLiteral("good.Cvd")));
    // A folder that does not exist.
    run = Cvd2Dxf(Path(QStringLiteral("good.Cvd")), Path(QStringLiteral("nowhere/good.dxf")));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(Messages::MessageText(111) + QStringLiteral(" 7"))) << run.errors.toStdString();

    // A file another program holds.
    const QString held = Path(QStringLiteral("held.dxf"));
    {
        QFile f(held);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("theirs");
    }
    // The lock lasts as long as this descriptor is open, so the tool has to run before the close.
    // LOCK_NB makes a lock that cannot be had fail at once instead of hanging the test.
    const int fd = ::open(QFile::encodeName(held).constData(), O_RDWR);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    run = Cvd2Dxf(Path(QStringLiteral("good.Cvd")), held);
    ::close(fd);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(Messages::MessageText(108))) << run.errors.toStdString();
    QFile f(held);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Unchanged contents show that the refusal came before the file was truncated.
    EXPECT_EQ(f.readAll(), QByteArray("theirs"));

    // A wrong command line.
    QProcess p;
    // One argument where the tool takes two.
    p.start(QStringLiteral(CVD2DXF), {QStringLiteral("only-one")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 2);
}

// Saved in its empty pattern view, a kind with no pattern opens, draws nothing and exports a
// sound drawing of nothing, as the window shows it: also with the frame and the coordinates
// requested, which frame nothing.
TEST_F(EndToEnd, AnEmptyPatternViewExportsAnEmptyDrawing) {
    struct Case {
        const char* key;
        int variant;
        bool annotated;
    } cases[] = {{"Rectangular Tee", 0, false}, {"Rectangular Tee", 1, true}, {"Bends", 0, true}};
    // Numbers the files, so that no case can read the output of an earlier one.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.annotated ? " with the frame and coordinates" : ""));
        // A copy, so that changing the view leaves the shared table as it is.
        Shape shape = testsupport::VariantOf(c.key, c.variant);
        shape.view = testsupport::PatternView;
        const QString cvd = Path(QStringLiteral("empty%1.Cvd").arg(n)), dxf = Path(QStringLiteral("empty%1.dxf").arg(n));
        ++n;
        BuildAndSave(shape, cvd, [&](frmShape& w) {
            w.Display->FrameRequested = c.annotated;
            w.Display->CoordGridRequested = c.annotated;
        });
        if (HasFatalFailure()) return;
        const ToolRun run = Cvd2Dxf(cvd, dxf);
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(Messages::MessageText(106))) << run.errors.toStdString();
        // Message 111 is the one a failed write gives in the test above; an empty drawing must not
        // be reported that way.
        EXPECT_FALSE(run.errors.contains(Messages::MessageText(111))) << run.errors.toStdString();
        const DxfReadBack::Drawing drawing = DxfReadBack::Read(dxf);
        ASSERT_TRUE(drawing.Sound()) << drawing.failure.toStdString() << drawing.auditErrors.join(u';').toStdString();
        // Means something only after Sound() has held, since a failed read could leave the list
        // empty too.
        EXPECT_TRUE(drawing.entities.empty());
    }
}
