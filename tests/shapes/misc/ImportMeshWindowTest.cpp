// The imported-mesh window: its buttons and settings, imports from a DXF file and from
// AutoCAD, and what a failed import leaves.
#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

#include "display/CObjectDisplay.h"
#include "exchange/AcadModule.h"
#include "exchange/CAutoCAD.h"
#include "platform/AcadLink.h"
#include "platform/FileDialogService.h"
#include "shapes/misc/Misc.h"
#include "shapes/misc/model/CImportMesh.h"
#include "tests/shapes/misc/MeshFiles.h"
#include "tests/support/ShapeWindowKit.h"

namespace {

using namespace meshfiles;

// Drives the mesh import window through its real buttons, with the file dialog, message boxes and,
// where needed, AutoCAD replaced by recorders that are given their answers beforehand. An import
// reads two rows of points into ImportedSurface and reports by message boxes, without drawing; a
// later view button builds the model from that surface and shows it. The tests follow both import
// routes through success, cancel and refusal, and check that a failed import keeps the earlier
// mesh. Answers must be set before the click, since the click runs the whole import.
class ImportMeshWindow : public testsupport::ShapeWindowTest<frmImportMesh> {
protected:
    // The link is global and outlives the window, so it is dropped here after the base teardown;
    // otherwise the next test would start with this one's link and its rows.
    void TearDown() override {
        ShapeWindowTest::TearDown();
        AcadModule::AcadLink.reset();
    }

    // Files go to the current directory, and a second call with the same name overwrites the
    // first. The write is checked with EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    QString MeshFile(const Rows& rows, const QString& name = "mesh.dxf") {
        const QString path = QDir::current().filePath(name);
        EXPECT_TRUE(WriteDxf(path, rows));
        return path;
    }
    // Import from a DXF file through the Open dialog, answered with `path`.
    void ImportFile(const std::optional<QString>& path) {
        // Clearing first means that Boxes() afterwards lists just the messages of this import. An
        // empty `path` stands for a cancelled dialog.
        boxes->Clear();
        dialogs->Answer(path);
        window->btnImportMesh[0]->click();
    }
    // The answer is for the OK/Cancel question that comes before picking; Cancel must stop the
    // import before AutoCAD is asked for an entity.
    void ImportFromAcad(platform::MsgAnswer toTheQuestion = platform::MsgAnswer::OK) {
        boxes->Clear();
        boxes->Answer(toTheQuestion);
        window->btnImportMesh[1]->click();
    }
    QStringList Boxes() {
        QStringList texts;
        for (const auto& b : boxes->Shown()) texts << b.text;
        return texts;
    }
    // Gives 0 when nothing is displayed, so a failed build shows up as a wrong count instead of a
    // null dereference.
    int PatternGenerators() const {
        return window->Display->Surface && window->Display->Surface->List1 ? window->Display->Surface->List1->Count() : 0;
    }

    // A member, so the recorder is in place for the whole of each test and goes with the fixture,
    // after TearDown.
    platform::ScopedFileDialogRecorder dialogs;
};

} // namespace

TEST_F(ImportMeshWindow, OpensWithItsButtonsAndAHiddenBox) {
    ASSERT_EQ(window->btnImportMesh.size(), 2u);
    EXPECT_EQ(window->btnImportMesh[0]->findChild<QLabel*>()->text(), "Import mesh from DXF file");
    EXPECT_EQ(window->btnImportMesh[1]->findChild<QLabel*>()->text(), "Import mesh from AutoCAD");
    EXPECT_TRUE(window->btnImportMesh[0]->isVisible());
    EXPECT_TRUE(window->btnImportMesh[1]->isVisible()) << "AutoCAD version 15";
    ASSERT_EQ(window->txtParameter.size(), 1u);
    EXPECT_FALSE(window->txtParameter[0]->isVisible());
    EXPECT_FALSE(window->ImportedSurface);

    AcadVersion = 0;
    // The window is opened again so that its buttons are set up under the changed version.
    Reopen();
    EXPECT_TRUE(window->btnImportMesh[0]->isVisible());
    EXPECT_FALSE(window->btnImportMesh[1]->isVisible());
}

// Having no mesh yet is not treated as an error: the view buttons leave the model unready without
// a message.
TEST_F(ImportMeshWindow, BeforeAnyImportAViewButtonDrawsNothingAndSaysNothing) {
    PressPattern();
    EXPECT_FALSE(window->ModelReady);
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_EQ(Ink(), 0);
    EXPECT_EQ(window->ViewList->Count(), 0);
    QTest::mouseClick(window->btnView[0], Qt::LeftButton);
    EXPECT_FALSE(window->ModelReady);
    EXPECT_EQ(boxes->Count(), 0);
}

TEST_F(ImportMeshWindow, AMeshFromADxfFileIsShownAtTheNextViewWithTheCommentsAlone) {
    const QString path = MeshFile(Planar(7));
    ImportFile(path);
    ASSERT_EQ(dialogs->Count(), 1);
    const platform::FileDialogRequest& asked = dialogs->Asked()[0];
    EXPECT_EQ(asked.kind, platform::FileDialogRequest::Kind::Open);
    EXPECT_EQ(asked.title, "Open");
    EXPECT_EQ(asked.filter, "All Files (*.Dxf)|*.Dxf");
    EXPECT_EQ(Boxes(), QStringList{Msg(153)});
    ASSERT_TRUE(window->ImportedSurface);
    EXPECT_EQ(window->ImportedSurface->List1->Count(), 7);
    // Only a view button draws, so the canvas must still be blank although the surface is already
    // there.
    EXPECT_EQ(Ink(), 0) << "an import does not draw";
    EXPECT_EQ(window->ModelAs<CImportMesh>().FileName, path.toStdString());

    window->Comment1 = "Job 12";
    window->Comment2 = "Hopper skirt";
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_GT(Ink(), 0);
    EXPECT_EQ(PatternGenerators(), 7);
    // Just the two comment lines are shown; this shape adds no size labels of its own.
    ASSERT_EQ(window->LabelList->Count(), 2);
    EXPECT_EQ(Label(1), "Job 12");
    EXPECT_EQ(Label(2), "Hopper skirt");
    auto& model = window->ModelAs<CImportMesh>();
    EXPECT_EQ(model.DXFMesh, window->ImportedSurface);
    Shot("imported-mesh-pattern");

    QTest::mouseClick(window->btnView[7], Qt::LeftButton);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_GT(Ink(), 0);
    // The model view shares the imported row itself, not a copy, so changing the displayed points
    // would change the imported mesh.
    EXPECT_EQ(window->Display->Surface->List1, window->ImportedSurface->List1) << "the model is the mesh itself";
    Shot("imported-mesh-model");
}

TEST_F(ImportMeshWindow, CancelOrAFileWithoutAMeshKeepsTheMeshImportedBefore) {
    ImportFile(MeshFile(Cylinder(9, 50, 100)));
    const CRuleSurfPtr good = window->ImportedSurface;
    ASSERT_TRUE(good);

    ImportFile(std::nullopt);
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_EQ(window->ImportedSurface, good);

    const QString empty = QDir::current().filePath("empty.dxf");
    // Opening for writing creates the file with no content, and the temporary QFile closes it at
    // the end of the statement.
    QFile(empty).open(QIODevice::WriteOnly);
    ImportFile(empty);
    EXPECT_EQ(Boxes(), (QStringList{Msg(150) + Msg(151), Msg(152)}));
    EXPECT_EQ(window->ImportedSurface, good);
    // The model's flag must survive the failed import along with the surface, and the pattern
    // built below must still have the 9 generators of the first mesh.
    EXPECT_TRUE(window->ModelAs<CImportMesh>().DXFMeshOK);

    PressPattern();
    EXPECT_TRUE(window->ModelReady);
    EXPECT_EQ(PatternGenerators(), 9);
}

TEST_F(ImportMeshWindow, AMeshPickedInAutoCADIsReadOrRefusedWithItsMessages) {
    platform::ScopedRecordingAcad acad;
    auto mesh = [](int m, int n, bool closed = false) {
        platform::RecordingAcad::Mesh mesh{m, n, false, closed, {}};
        // Coordinates run x, y, z, vertex by vertex. Each x and y is its own index, which shows
        // where a value was read from; z is 100 times the row number from 0, by integer division.
        // With n = 4, index 14 gives 14 / 12 = 1, so z = 100 in the second row.
        for (int i = 0; i < 3 * m * n; ++i) mesh.coordinates.push_back(i % 3 == 2 ? 100.0 * (i / (3 * n)) : 1.0 * i);
        return mesh;
    };
    struct Case {
        const char* what;
        std::optional<platform::RecordingAcad::Mesh> pick;
        bool line = false;
        bool cancel = false;
        QStringList boxes;
        int n = 0;  // the row length read; 0: nothing read
    };
    const QStringList refused{Msg(155), Msg(152)};
    // Each list of boxes starts with the question, Msg(155), and ends with Msg(153) for a mesh
    // taken or Msg(152) for one refused; a mesh closed in either direction adds Msg(156) between.
    // The size limit lies between 5461 vertices a row, 2 * 5461 * 3 = 32766 coordinates, and 5462,
    // which makes 32772.
    const std::vector<Case> cases = {
        {"an open 2 x 4 mesh", mesh(2, 4), false, false, {Msg(155), Msg(153)}, 4},
        {"a closed mesh", mesh(2, 4, true), false, false, {Msg(155), Msg(156), Msg(152)}},
        {"a mesh closed in M", platform::RecordingAcad::Mesh{2, 3, true, false, mesh(2, 3).coordinates}, false, false,
         {Msg(155), Msg(156), Msg(152)}},
        {"three rows", mesh(3, 4), false, false, refused},
        {"one vertex a row", mesh(2, 1), false, false, refused},
        {"Cancel on the question", mesh(2, 4), false, true, refused},
        {"nothing picked", std::nullopt, false, false, refused},
        {"a line", std::nullopt, true, false, refused},
        {"5461 vertices a row", mesh(2, 5461), false, false, {Msg(155), Msg(153)}, 5461},
        {"5462 vertices a row", mesh(2, 5462), false, false, refused},
        {"fewer coordinates than vertices", platform::RecordingAcad::Mesh{2, 4, false, false, {1, 2, 3}}, false, false,
         refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh window for each case, since a refusal keeps the mesh imported before and the
        // check for no surface would otherwise see the previous case's.
        Reopen();
        acad->meshPick = c.pick;
        acad->pickOtherEntity = c.line;
        acad->calls.clear();
        ImportFromAcad(c.cancel ? platform::MsgAnswer::Cancel : platform::MsgAnswer::OK);
        EXPECT_EQ(Boxes(), c.boxes);
        ASSERT_GE(boxes->Count(), 1);
        EXPECT_EQ(boxes->Shown()[0].buttons, platform::MsgButtons::OKCancel);
        // The pick is requested in every case but the cancelled one, even where the entity is then
        // refused.
        EXPECT_EQ(acad->calls.contains("GetEntity Select Mesh: "), !c.cancel);
        if (!c.n) {
            EXPECT_FALSE(window->ImportedSurface);
            continue;
        }
        ASSERT_TRUE(window->ImportedSurface);
        const CRuleSurf& s = *window->ImportedSurface;
        ASSERT_EQ(s.List1->Count(), c.n);
        ASSERT_EQ(s.List2->Count(), c.n);
        // Row 1 is the first n vertices, row 2 the next n, every point a key corner.
        EXPECT_EQ(s.List1->Item(2)->x, 3);
        // Row 2 starts at coordinate index 3 * n, which is also its x value: 12 for n = 4. A wrong
        // row offset would show here.
        EXPECT_EQ(s.List2->Item(1)->x, 3 * c.n);
        EXPECT_EQ(s.List2->Item(1)->Z, 100);
        for (const auto& row : {s.List1, s.List2})
            for (const auto& p : *row) ASSERT_EQ(p->Flag, 5);
        // The surface shares its rows with the link, so a change to either is seen by both.
        EXPECT_EQ(AcadModule::AcadLink->MeshList1, s.List1) << "the link's rows themselves";
        PressPattern();
        EXPECT_TRUE(window->ModelReady);
        EXPECT_EQ(PatternGenerators(), c.n);
    }
}

TEST_F(ImportMeshWindow, WithoutAutoCADTheButtonSays140AndTheMeshFromAFileStaysDrawn) {
    ImportFile(MeshFile(Planar(5)));
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    // The amount of ink is kept to show that the drawing is the same after the failed import and a
    // redraw.
    const int ink = Ink();

    ImportFromAcad();  // the shipped link: there is no AutoCAD here
    EXPECT_EQ(Boxes(), QStringList{"Could not locate an active AutoCAD 2000 drawing."});
    EXPECT_EQ(boxes->Last().buttons, platform::MsgButtons::OK);
    ASSERT_TRUE(window->ImportedSurface);
    window->Redraw();
    EXPECT_TRUE(window->ModelReady);
    EXPECT_EQ(Ink(), ink);
    EXPECT_EQ(PatternGenerators(), 5);
}

TEST_F(ImportMeshWindow, AMeshWithNoExtentOrCoordinatesTooLargeIsRefusedBeforeItIsCalledSuitable) {
    ImportFile(MeshFile(Cylinder(9, 50, 100)));
    const CRuleSurfPtr good = window->ImportedSurface;
    ASSERT_TRUE(good);
    Rows point;
    // Both rows hold the same vertex four times, so the row lengths are valid and only the extent
    // is zero.
    point.row1 = point.row2 = std::vector<Vertex>(4, Vertex{5, -5, 5});
    struct Case {
        const char* what;
        Rows rows;
        QString reason;
    };
    // The second cylinder has radius 1e300 and height 2e300, and the message names the larger,
    // 2E+300. Both meshes can be read from the file, so the refusal comes from the check on their
    // coordinates.
    const Case cases[] = {
        {"one point repeated", point,
         "The mesh has no extent: all its points lie at one place, and there is nothing to develop."},
        {"coordinates near 1e300", Cylinder(5, 1e300, 2e300),
         "The mesh's coordinates are too large to develop: one reaches 2E+300, and none may exceed 1E+30."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImportFile(MeshFile(c.rows, "unsuitable.dxf"));
        // The reason comes before Msg(152), and Msg(153) must not appear at all: the mesh is
        // checked before success is reported.
        EXPECT_EQ(Boxes(), (QStringList{c.reason, Msg(152)}));
        EXPECT_EQ(window->ImportedSurface, good) << "the mesh imported before stays";
    }
    PressPattern();
    EXPECT_TRUE(window->ModelReady);
    EXPECT_EQ(PatternGenerators(), 9);

    // A mesh picked in AutoCAD is asked the same.
    platform::ScopedRecordingAcad acad;
    // 2 rows of 3 vertices need 18 numbers; with all of them 7.5, every vertex is the same point.
    acad->meshPick = platform::RecordingAcad::Mesh{2, 3, false, false, std::vector<double>(18, 7.5)};
    ImportFromAcad();
    EXPECT_EQ(Boxes(), (QStringList{Msg(155), cases[0].reason, Msg(152)}));
    EXPECT_EQ(window->ImportedSurface, good);
}

TEST_F(ImportMeshWindow, AMeshTooSmallToDrawIsRefusedWhenBuiltAndNothingIsShown) {
    // A cylinder skirt 1e-150 the size of one: it has an extent, and it develops, but no view
    // can be fitted to it.
    ImportFile(MeshFile(Cylinder(11, 120e-150, 300e-150)));
    // The import accepts this mesh, so the refusal can come only when a view is built.
    EXPECT_EQ(Boxes(), QStringList{Msg(153)});
    // View 9 is tried again after view 0 to show that a refusal leaves nothing behind that would
    // let a later build through or silence its message.
    for (int view : {9, 0, 9}) {
        SCOPED_TRACE(view);
        boxes->Clear();
        QTest::mouseClick(window->btnView[view], Qt::LeftButton);
        EXPECT_FALSE(window->ModelReady);
        ASSERT_EQ(boxes->Count(), 1);
        EXPECT_EQ(boxes->Last().title, "User Error");
        EXPECT_TRUE(boxes->Last().text.startsWith("The item is too small to draw: its ")) << boxes->Last().text.toStdString();
        EXPECT_EQ(Ink(), 0);
        // A refused build must not enter the view list either.
        EXPECT_EQ(window->ViewList->Count(), 0);
    }
}
