// An imported mesh through the main window: its parameter file keeps no mesh, so a reopened
// window has nothing to show until the mesh is imported again, and then saves the same file;
// and the pattern exports as a sound DXF.
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include "display/CObjectDisplay.h"
#include "platform/FileDialogService.h"
#include "shapes/misc/Misc.h"
#include "shapewindow/frmDXFOptions.h"
#include "tests/shapes/misc/MeshFiles.h"
#include "tests/support/DxfReadBack.h"
#include "tests/support/Files.h"
#include "tests/support/ProgramKit.h"

namespace {

using testsupport::ReadBytes;

// Flattens every displayed surface into x and y pairs, List1 before List2, so the patterns of two
// windows can be compared index by index. A display without surfaces, or a surface without one of
// its lists, adds nothing, so callers check the size before they compare.
std::vector<std::pair<double, double>> PatternPoints(const CObjectDisplay& d) {
    std::vector<std::pair<double, double>> points;
    if (!d.Surfaces) return points;
    for (const auto& s : *d.Surfaces)
        for (const auto* list : {&s->List1, &s->List2})
            if (*list)
                for (const auto& p : **list) points.emplace_back(p->x, p->y);
    return points;
}

class ImportedMeshFile : public testsupport::ProgramTest {
protected:
    // Eleven generators of radius 120 from z 0 to z 300, written to the current directory: two
    // rows of 11 vertices, which the tests' counts and widths rest on.
    void SetUp() override {
        mesh = QDir::current().filePath("skirt.dxf");
        ASSERT_TRUE(meshfiles::WriteDxf(mesh, meshfiles::Cylinder(11, 120, 300)));
    }
    // Null when the active window is of another kind, so callers assert on it before use.
    frmImportMesh* Active() { return dynamic_cast<frmImportMesh*>(main->ActiveShapeWindow()); }
    // The path is queued before the click, because the click itself asks for the file. The helper
    // returns void, as ASSERT_TRUE requires.
    void Import(frmImportMesh& w) {
        dialogs->Answer(mesh);
        w.btnImportMesh[0]->click();
        ASSERT_TRUE(w.ImportedSurface);
    }

    platform::ScopedFileDialogRecorder dialogs;
    QString mesh;
};

} // namespace

TEST_F(ImportedMeshFile, AReopenedFileHasNoExtentsUntilTheMeshIsImportedAgainAndThenSavesTheSameBytes) {
    frmImportMesh* w = dynamic_cast<frmImportMesh*>(NewWindow("Imported Mesh"));
    ASSERT_NE(w, nullptr);
    Import(*w);
    // A value typed in by the test, so that finding it in the reopened window proves the file was
    // read even though no mesh came with it.
    w->Comment1 = "Job-7";
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelReady);

    const QString first = QDir::current().filePath("mesh.Cvd");
    const QString second = QDir::current().filePath("mesh-again.Cvd");
    dialogs->Answer(first);
    main->RunShapeCommand(ShapeCommand::Save);
    ASSERT_EQ(w->Caption(), first);

    // Emptied so that the count below covers only what opening the file shows.
    env.boxes->Clear();
    dialogs->Answer(first);
    main->mnuFileOpen_Click();
    frmImportMesh* back = Active();
    ASSERT_NE(back, nullptr);
    // Opening makes a second window and leaves the first one open, whose pattern is the reference
    // for the comparison at the end.
    ASSERT_NE(back, w);
    EXPECT_FALSE(back->ModelReady);
    EXPECT_FALSE(back->ImportedSurface);
    EXPECT_EQ(back->Comment1, "Job-7");
    ASSERT_EQ(env.boxes->Count(), 1);
    EXPECT_EQ(env.boxes->Last().text, "The item has no extents");
    EXPECT_EQ(testsupport::Ink(*back), 0);

    // Saving needs a built shape until the mesh is back.
    Import(*back);
    main->RunShapeCommand(ShapeCommand::Redraw);
    ASSERT_TRUE(back->ModelReady);
    dialogs->Answer(second);
    main->RunShapeCommand(ShapeCommand::SaveAs);
    // The second save goes to its own path, so the first file stays as it was and both can be
    // compared whole.
    EXPECT_EQ(ReadBytes(second), ReadBytes(first));

    const auto a = PatternPoints(*w->Display), b = PatternPoints(*back->Display);
    // Eleven generators with a point in each of two lists make 22. The fixed count also keeps two
    // empty patterns from passing as equal.
    ASSERT_EQ(a.size(), 22u);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_DOUBLE_EQ(a[i].first, b[i].first);
        EXPECT_DOUBLE_EQ(a[i].second, b[i].second);
    }
    env.boxes->Answer({platform::MsgAnswer::No, platform::MsgAnswer::No});
    for (QMdiSubWindow* sub : main->Workspace()->subWindowList()) sub->close();
}

TEST_F(ImportedMeshFile, TheImportedPatternExportsAsASoundDxf) {
    frmImportMesh* w = dynamic_cast<frmImportMesh*>(NewWindow("Imported Mesh"));
    ASSERT_NE(w, nullptr);
    Import(*w);
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelReady);

    // Clicks OK as soon as the options form would run, so the export goes on without a user.
    const frmDXFOptions::Runner previous = frmDXFOptions::SetRunner([](frmDXFOptions& d) { d.btnOK->click(); });
    const QString path = QDir::current().filePath("skirt-pattern.dxf");
    dialogs->Answer(path);
    env.boxes->Clear();
    main->RunShapeCommand(ShapeCommand::ExportDXF);
    // Put back before the next assertion: a failed ASSERT leaves the test at once, and the
    // replaced runner would stay set for later tests.
    frmDXFOptions::SetRunner(previous);
    ASSERT_TRUE(QFile::exists(path)) << LastMessage().toStdString();

    const DxfReadBack::Drawing d = DxfReadBack::Read(path);
    ASSERT_TRUE(d.Sound()) << (d.failure + ' ' + d.auditErrors.join(';')).toStdString();
    // The outline of the rectangle the cylinder unrolls to, at its height.
    double minX = 1e9, maxX = -1e9;
    int lines = 0;
    // The outline may arrive as single lines or as entities with vertices, so the extent in x is
    // gathered from both.
    for (const DxfReadBack::Entity& e : d.entities) {
        if (e.type == "LINE") {
            ++lines;
            for (const auto& p : {e.start, e.end}) {
                minX = std::min(minX, p[0]);
                maxX = std::max(maxX, p[0]);
            }
        }
        for (const auto& v : e.vertices) {
            minX = std::min(minX, v[0]);
            maxX = std::max(maxX, v[0]);
        }
    }
    EXPECT_GT(lines + int(d.Of("POLYLINE").size()), 0);
    // The generators lie along x, so the width is the cylinder's height, 300. The unrolled arc is
    // ten chords of 2 * 120 * sin(13.5 degrees), about 560, and would fail here.
    EXPECT_NEAR(maxX - minX, 300, 1e-6);
}

TEST_F(ImportedMeshFile, AFileWhoseHiddenBoxHoldsNoNumberOpensAsOneWithoutAMeshAndBuildsOnceItHasOne) {
    frmImportMesh* w = dynamic_cast<frmImportMesh*>(NewWindow("Imported Mesh"));
    ASSERT_NE(w, nullptr);
    Import(*w);
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelReady);
    const QString path = QDir::current().filePath("hidden.Cvd");
    dialogs->Answer(path);
    main->RunShapeCommand(ShapeCommand::Save);

    // The box the user never sees, spoiled in the file.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves the carriage return on each line, hence the \r in the
    // strings below; joining with the line feed restores all other bytes.
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    const qsizetype at = lines.indexOf("Start Standard TextBoxes\r");
    ASSERT_GE(at, 0);
    // Confirms the number is where the test expects it before it is overwritten.
    ASSERT_EQ(lines[at + 1], "0.0\r");
    lines[at + 1] = "abc\r";
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join('\n'));
    file.close();

    env.boxes->Clear();
    dialogs->Answer(path);
    main->mnuFileOpen_Click();
    frmImportMesh* back = Active();
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back, w);
    EXPECT_FALSE(back->ModelReady);
    // One box only: the unreadable number brings no message of its own, just the one a file
    // without a mesh gives.
    ASSERT_EQ(env.boxes->Count(), 1) << LastMessage().toStdString();
    EXPECT_EQ(env.boxes->Last().text, "The item has no extents");

    Import(*back);
    env.boxes->Clear();
    main->RunShapeCommand(ShapeCommand::Redraw);
    EXPECT_TRUE(back->ModelReady);
    EXPECT_EQ(env.boxes->Count(), 0) << LastMessage().toStdString();
    env.boxes->Answer({platform::MsgAnswer::No, platform::MsgAnswer::No});
    for (QMdiSubWindow* sub : main->Workspace()->subWindowList()) sub->close();
}
