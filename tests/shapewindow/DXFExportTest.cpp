// The DXF export of a shape window, from the right cylinder window and the right cone model:
// the options dialog, the file as ezdxf reads it, and the geometry in it.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <gtest/gtest.h>

#include "display/CDimensions.h"
#include "display/CObjectDisplay.h"
#include "display/CViewPoint.h"
#include "exchange/CDXF.h"
#include "geometry/MathModule.h"
#include "platform/MessageBoxService.h"
#include "shapes/cones_cylinders/model/CRightCone.h"
#include "shapes/cones_cylinders/ConesCylinders.h"
#include "shapewindow/frmDXFOptions.h"
#include "shell/dialogs/frmOptions.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"
#include "shell/services/Options.h"
#include "tests/support/DialogTestKit.h"
#include "tests/support/DxfReadBack.h"
#include "tests/support/ShapeWindowKit.h"

namespace {

// Runs `step` on the first modal widget of type T to come up.
template <typename T>
void WhenUp(std::function<void(T*)> step) {
    // The timer has no parent and outlives this call. It polls from whichever event loop is
    // running, including the nested one of a modal dialog, so a test arms it before the call that
    // blocks. It frees itself only once a matching widget has appeared.
    auto* timer = new QTimer;
    timer->setInterval(5);
    // The step is captured by copy because this function has returned long before the first tick.
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible()) return;
        // The timer stops before the step runs: a step may open a further modal dialog, and in
        // that nested loop a live timer would tick again and could run the step twice.
        timer->stop();
        timer->deleteLater();
        step(modal);
    });
    timer->start();
}

// What the dialog looked like when it came up.
struct DialogState {
    QString caption, exportType;
    // Entry i mirrors chkDXFOutput[i], so the enumerators of frmDXFOptions used as indices in the
    // tests fit here too.
    bool checked[5] = {}, enabled[5] = {};
    bool polylines = false;
};

// Each test builds the cylinder, exports, then compares three things: what the options dialog
// offered (state), what the user was told (boxes) and what stands in the file. The dialog is
// replaced by a runner that answers within the ExportDXF call, so by the time that call returns,
// state and file are both ready to check.
class DXFExport : public ::testing::Test, public testsupport::WindowSteps<frmRightCylinder> {
protected:
    void SetUp() override {
        ProductWord = GlobalValues::ProductWordValue();
        TransferFileName.clear();
        window = testsupport::OpenShapeWindow<frmRightCylinder>(1000, 700);
        // The dialog answers at once: what it showed is kept, then `answer` presses its buttons.
        previousRunner = frmDXFOptions::SetRunner([this](frmDXFOptions& d) {
            // Never reset within a test, so after several exports it tells only that at least one
            // of them reached the dialog; state, by contrast, holds the latest one.
            shown = true;
            state.caption = d.windowTitle();
            state.exportType = d.lblExportType->text();
            // The boxes are read before answer runs, so state keeps the dialog's presets even when
            // the test then ticks or unticks something.
            for (int i = 0; i < 5; ++i) {
                state.checked[i] = d.chkDXFOutput[size_t(i)]->isChecked();
                state.enabled[i] = d.chkDXFOutput[size_t(i)]->isEnabled();
            }
            state.polylines = d.optPolyMode[1]->isChecked();
            // Without an answer the presets are accepted as they stand, so a test sets answer only
            // when it wants another choice or a cancel.
            if (answer) answer(d);
            else d.btnOK->click();
        });
    }
    void TearDown() override {
        // The runner captures this fixture, so it must be taken out before the fixture goes, or a
        // later export would call into a dead object.
        frmDXFOptions::SetRunner(previousRunner);
        delete window;
        // A global that changes how an export reports; cleared here as in SetUp so that one test's
        // path cannot silence the success box of the next.
        TransferFileName.clear();
    }

    // Diameter 100 and height 200, shown in view 9, the pattern, unless a test asks for view 0, a
    // model view. Settings that shape the pattern must be made before this call. Boxes shown while
    // building are dropped, so later counts cover the export alone.
    void Build(int view = 9) {
        Type(0, "100");
        Type(1, "200");
        QTest::mouseClick(window->btnView[size_t(view)], Qt::LeftButton);
        ASSERT_TRUE(window->ModelReady);
        boxes->Clear();
    }
    QString Path(const QString& name) const { return QDir::current().filePath(name); }
    // The file is read whether or not the export worked; a test learns of trouble from Sound() on
    // the result, with Why() giving the text.
    DxfReadBack::Drawing ExportAndRead(const QString& name) {
        const QString path = Path(name);
        window->ExportDXF(path);
        return DxfReadBack::Read(path);
    }

    platform::ScopedMessageBoxRecorder boxes;
    ScopedGlobalOptions options;
    frmDXFOptions::Runner previousRunner;
    // Called inside ExportDXF with the dialog as argument; it has to press a button itself, since
    // the runner presses OK only when this is empty.
    std::function<void(frmDXFOptions&)> answer;
    bool shown = false;
    DialogState state;
};

std::string Why(const DxfReadBack::Drawing& d) {
    return (d.failure + u' ' + d.auditErrors.join(u';')).toStdString();
}

} // namespace

TEST_F(DXFExport, APatternWithDefaultChoicesReadsBackAsTheDisplayDrewIt) {
    Build();
    const DxfReadBack::Drawing drawing = ExportAndRead(QStringLiteral("cylinder.dxf"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(state.caption, QStringLiteral("Exporting ") + Path(QStringLiteral("cylinder.dxf")));
    EXPECT_EQ(state.exportType, Messages::MessageText(106));
    // One table serves both checks: with no annotation on show, a box that is unticked is also
    // disabled.
    const bool checked[5] = {true, true, false, false, false};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(state.checked[i], checked[i]) << i;
        EXPECT_EQ(state.enabled[i], checked[i]) << i;
    }
    EXPECT_FALSE(state.polylines) << "the global profile choice 0: as arcs";
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(105) + Path(QStringLiteral("cylinder.dxf")));
    EXPECT_EQ(boxes->Last().icon, platform::MsgIcon::Information);

    ASSERT_TRUE(drawing.Sound()) << Why(drawing);
    // Keys join entity type and layer, as in LINE@FoldLayer. The map is not const because looking
    // up a missing key adds it with a count of 0, which then fails the comparison.
    auto counts = drawing.Counts();
    // 24 fold lines around: 2 x 24 + 1 generators, the odd ones fold lines, 23 of them inside.
    EXPECT_EQ(counts[QStringLiteral("LINE@FoldLayer")], 23);
    // A cylinder cut level has straight edges: lines only, on the cut and fold layers.
    for (const auto& [key, n] : counts)
        EXPECT_TRUE(key == QLatin1String("LINE@FoldLayer") || key == QLatin1String("LINE@CutLayer")) << key.toStdString();

    // The cut outline: a closed rectangle 2 pi R by the height.
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300, length = 0;
    for (const auto& e : drawing.Of(QStringLiteral("LINE"), QStringLiteral("CutLayer"))) {
        for (const auto& p : {e.start, e.end}) {
            minX = std::min(minX, p[0]);
            maxX = std::max(maxX, p[0]);
            minY = std::min(minY, p[1]);
            maxY = std::max(maxY, p[1]);
        }
        // The extents alone would miss an edge written twice or left out in part; the summed
        // length shows it. Here 2 x (314.159 + 200) = 1028.319, and a doubled side would add 200.
        length += std::hypot(e.end[0] - e.start[0], e.end[1] - e.start[1]);
    }
    EXPECT_NEAR(maxX - minX, 2 * 3.14159265358979 * 50, 1e-6);
    EXPECT_NEAR(maxY - minY, 200, 1e-6);
    EXPECT_NEAR(length, 2 * (2 * 3.14159265358979 * 50 + 200), 1e-5) << "every edge once";
}

TEST_F(DXFExport, PolylineVerticesLieOnThePatternAsDrawnTurnedAndWithLaps) {
    // The lap settings come before Build, which draws the pattern from them; the rotation below is
    // a property of the display and needs only a redraw.
    window->PatternSettings->JoinType = 1;
    window->PatternSettings->LapSize = 10;
    window->PatternSettings->LapEnable = true;
    Build();
    window->Display->RotationAngle = 0.4;
    window->Redraw();
    ASSERT_TRUE(window->Display->DrawSucceeded());
    // Button 1 asks for polylines in this export, whose vertices can be compared with the drawn
    // points one by one; arcs would not keep them.
    answer = [](frmDXFOptions& d) {
        d.optPolyMode[1]->setChecked(true);
        d.btnOK->click();
    };
    const DxfReadBack::Drawing drawing = ExportAndRead(QStringLiteral("turned.dxf"));
    ASSERT_TRUE(drawing.Sound()) << Why(drawing);
    // The surfaces as the display drew them, already turned, are the reference, so the file is
    // held against the picture and not against the unrotated model.
    const auto& drawn = *window->Display->DisplayedSurfaces();
    ASSERT_EQ(drawn.Count(), 1);
    const CRuleSurf& s = *drawn.Item(1);
    // The order counts: polyline k of the file is compared with list k, so the two edges come
    // first and the laps after them, in the order of their lists.
    std::vector<C3DPointsPtr> lists = {s.List1, s.List2};
    // A lap list may be absent or have fewer than two points, which makes no line; such a list is
    // not expected in the file.
    for (const auto& lap : {s.LapList1, s.LapList2})
        if (lap && lap->Count() >= 2) lists.push_back(lap);
    const auto polylines = drawing.Of(QStringLiteral("POLYLINE"));
    ASSERT_EQ(polylines.size(), lists.size()) << "the two edges and each lap";
    ASSERT_GE(lists.size(), 3u) << "laps were asked for";
    for (size_t k = 0; k < lists.size(); ++k) {
        ASSERT_EQ(polylines[k].vertices.size(), size_t(lists[k]->Count()));
        // Item counts from 1 and the vertices from 0, hence i - 1. The sizes were asserted equal
        // just above, so the index stays in range.
        for (int i = 1; i <= lists[k]->Count(); ++i) {
            const auto& v = polylines[k].vertices[size_t(i - 1)];
            // The tolerance is half a unit in the sixth decimal place.
            EXPECT_NEAR(v[0], lists[k]->Item(i)->x, 5e-7);
            EXPECT_NEAR(v[1], lists[k]->Item(i)->y, 5e-7);
        }
    }
    // The fold layer holds as many polylines as there are laps: with both laps drawn, four
    // polylines in all and two of them here.
    EXPECT_EQ(drawing.Of(QStringLiteral("POLYLINE"), QStringLiteral("FoldLayer")).size(), lists.size() - 2);
}

TEST_F(DXFExport, TheAnnotationsOnShowAreOfferedAndWritten) {
    Build();
    // The flags and the label point only ask for the annotations; the redraw after them puts them
    // on show before the export.
    window->Display->TrueLengthsRequested = true;
    window->Display->DiagonalsRequested = true;
    window->Display->FrameRequested = true;
    window->Display->LabelPoint = std::make_shared<C3DPoint>(0, -50, 0);
    window->Redraw();
    // "Dimensions" ticked but "Diagonals" unticked: the diagonals follow the display.
    answer = [](frmDXFOptions& d) {
        d.chkDXFOutput[frmDXFOptions::Diagonals]->setChecked(false);
        d.btnOK->click();
    };
    const DxfReadBack::Drawing drawing = ExportAndRead(QStringLiteral("annotated.dxf"));
    // All five are ticked here although the answer unticks the diagonals, because the state was
    // taken before the answer ran.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(state.checked[i]) << i;
        EXPECT_TRUE(state.enabled[i]) << i;
    }
    ASSERT_TRUE(drawing.Sound()) << Why(drawing);
    auto counts = drawing.Counts();
    // 25 key points a list: 24 quadrilaterals, each with a diagonal; frame 4 lines.
    EXPECT_EQ(counts[QStringLiteral("LINE@DimensionLayer")], 24 + 4);
    // True lengths 3 x 24 + 1, diagonals 24, frame 3, label 6 lines.
    EXPECT_EQ(counts[QStringLiteral("TEXT@TextLayer")], 73 + 24 + 3 + window->LabelList->Count());
    // The last label line is looked for by its text, so a label cut off before its end would be
    // noticed even if the count above happened to fit.
    const QString lastLine = window->LabelList->Item(window->LabelList->Count())->LabelString;
    const auto texts = drawing.Of(QStringLiteral("TEXT"));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.text == lastLine; }));
}

TEST_F(DXFExport, WithNothingToAnnotateDimensionsAndLabelStayClosed) {
    Build();
    // The dimension goes straight into the window's list, with no true lengths, label or diagonals
    // requested, so it is the one thing that can open a box.
    window->DimensionList->Add(CDimension{});
    ExportAndRead(QStringLiteral("dims.dxf"));
    EXPECT_TRUE(state.enabled[frmDXFOptions::Dimensions]) << "a user dimension is enough";
    EXPECT_FALSE(state.enabled[frmDXFOptions::Label]);
    EXPECT_FALSE(state.enabled[frmDXFOptions::Diagonals]);
}

TEST_F(DXFExport, AModelViewOffersOnlyOutlineAndBendLinesAndWritesLines) {
    Build(0);
    // The last entry of the view list is the view on show; this makes sure that the test really
    // runs on a model view.
    ASSERT_FALSE(window->ViewList->Item(window->ViewList->Count())->Patternview);
    // True lengths and a label are requested on purpose: the three annotation boxes must stay
    // closed because of the view, not for lack of something to write.
    window->Display->TrueLengthsRequested = true;
    window->Display->LabelPoint = std::make_shared<C3DPoint>(0, 0, 0);
    const DxfReadBack::Drawing drawing = ExportAndRead(QStringLiteral("model.dxf"));
    EXPECT_EQ(state.exportType, Messages::MessageText(107));
    for (int i = 2; i < 5; ++i) EXPECT_FALSE(state.enabled[i] || state.checked[i]) << i;
    ASSERT_TRUE(drawing.Sound()) << Why(drawing);
    for (const auto& e : drawing.entities) EXPECT_EQ(e.type, "LINE");
    // The wire frame is in space: its lines climb to the cut height.
    double top = 0;
    // Index 2 is z. A flat pattern would leave the maximum at 0, while the cylinder reaches its
    // height of 200.
    for (const auto& e : drawing.entities) top = std::max({top, e.start[2], e.end[2]});
    EXPECT_NEAR(top, 200, 1e-6);
}

TEST_F(DXFExport, TheGlobalProfileChoicePresetsTheDialog) {
    // Set after SetUp has opened the window, so the test also shows that the choice is not fixed
    // when the window is created.
    options->PolyMode = 1;
    Build();
    const DxfReadBack::Drawing drawing = ExportAndRead(QStringLiteral("poly.dxf"));
    EXPECT_TRUE(state.polylines);
    // Without laps there are just the two edges of the surface, one polyline each.
    EXPECT_EQ(drawing.Of(QStringLiteral("POLYLINE")).size(), 2u);
    // This export's choice changes nothing for the next one.
    answer = [](frmDXFOptions& d) {
        d.optPolyMode[0]->setChecked(true);
        d.btnOK->click();
    };
    ExportAndRead(QStringLiteral("arcs.dxf"));
    EXPECT_EQ(options->PolyMode, 1);
    // Back to a plain OK, so the dialog's own preset is what the last export shows.
    answer = nullptr;
    ExportAndRead(QStringLiteral("again.dxf"));
    EXPECT_TRUE(state.polylines);
}

TEST_F(DXFExport, LayerNamesAndTextSizeComeFromTheGlobalOptions) {
    options->DXFCutLayer = QStringLiteral("CUT");
    options->DXFFoldLayer = QStringLiteral("BEND");
    Build();
    window->Display->LabelPoint = std::make_shared<C3DPoint>(0, 0, 0);
    window->Redraw();
    // Options changed while the dialog is open count, as the Options button would change them.
    answer = [this](frmDXFOptions& d) {
        options->DXFTextLayer = QStringLiteral("WORDS");
        options->DXFTextSize = 4;
        d.btnOK->click();
    };
    const DxfReadBack::Drawing drawing = ExportAndRead(QStringLiteral("layers.dxf"));
    ASSERT_TRUE(drawing.Sound()) << Why(drawing);
    auto counts = drawing.Counts();
    // The same 23 inner fold lines as under the default names; only the layer is different.
    EXPECT_EQ(counts[QStringLiteral("LINE@BEND")], 23);
    EXPECT_GT(counts[QStringLiteral("LINE@CUT")], 0);
    const auto texts = drawing.Of(QStringLiteral("TEXT"), QStringLiteral("WORDS"));
    ASSERT_EQ(int(texts.size()), window->LabelList->Count());
    EXPECT_EQ(texts[1].height, 4);
    // The label point has y = 0 and the text size is 4, so the second line, at index 1, stands at
    // 0 - 2 x 4 = -8.
    EXPECT_NEAR(texts[1].insert[1], -8, 1e-9) << "two text heights below the first line";
}

TEST_F(DXFExport, CancelWritesNothingAndSaysNothing) {
    Build();
    const Qt::CursorShape windowPointer = window->cursor().shape();
    const Qt::CursorShape graphicPointer = window->pboxGraphicWindow->cursor().shape();
    // Starts as the arrow so that the wait pointer can only come from the answer, which reads it
    // while ExportDXF is still running.
    Qt::CursorShape during = Qt::ArrowCursor;
    answer = [&](frmDXFOptions& d) {
        during = window->pboxGraphicWindow->cursor().shape();
        d.btnCancel->click();
    };
    window->ExportDXF(Path(QStringLiteral("cancelled.dxf")));
    EXPECT_TRUE(shown);
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("cancelled.dxf"))));
    EXPECT_EQ(during, Qt::WaitCursor);
    EXPECT_EQ(window->cursor().shape(), windowPointer) << "the pointers are back";
    EXPECT_EQ(window->pboxGraphicWindow->cursor().shape(), graphicPointer);
}

TEST_F(DXFExport, WithoutABuiltShapeTheExportIsRefused) {
    // No Build before this: the refusal must come ahead of the dialog, which is why shown stays
    // false.
    window->ExportDXF(Path(QStringLiteral("nothing.dxf")));
    EXPECT_FALSE(shown);
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(76));
    EXPECT_EQ(boxes->Last().title, "User Error");
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("nothing.dxf"))));
}

TEST_F(DXFExport, AFailureIsReportedWithItsStepAndKeepsTheOldFile) {
    struct Case {
        int view;
        // The step number in the message depends on the kind of view: 7 for the pattern, 4 for the
        // model view.
        const char* step;
    } cases[] = {{9, " 7"}, {0, " 4"}};
    for (const Case& c : cases) {
        // Building again also clears the boxes, so the count of one below holds for the second
        // case too.
        Build(c.view);
        // The folder does not exist, so the file cannot be created in it.
        window->ExportDXF(Path(QStringLiteral("missing folder/out.dxf")));
        ASSERT_EQ(boxes->Count(), 1);
        // The program's text and step, then the system's reason.
        const QString head = Messages::MessageText(111) + QString::fromLatin1(c.step) + QStringLiteral("\r\n");
        EXPECT_TRUE(boxes->Last().text.startsWith(head)) << boxes->Last().text.toStdString();
        // The wording of the reason is the system's and may vary, so only its presence is checked.
        EXPECT_GT(boxes->Last().text.size(), head.size()) << "a reason follows";
        EXPECT_EQ(boxes->Last().icon, platform::MsgIcon::None);
        EXPECT_NE(window->cursor().shape(), Qt::WaitCursor);
        EXPECT_NE(window->pboxGraphicWindow->cursor().shape(), Qt::WaitCursor);
    }
    // A file that cannot be replaced stays as it was: a folder in its place.
    Build();
    // A directory under the target's name cannot be overwritten by a file, which makes the export
    // fail although its parent folder is writable.
    QDir::current().mkdir(QStringLiteral("taken.dxf"));
    window->ExportDXF(Path(QStringLiteral("taken.dxf")));
    EXPECT_TRUE(boxes->Last().text.startsWith(Messages::MessageText(111) + QStringLiteral(" 7\r\n")));
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("taken.dxf"))).isDir());
}

// A full disk: a file-size limit stands in for it, as it cuts the new file short the same way.
TEST_F(DXFExport, AFullDiskKeepsTheOldFileAndSaysWhyWithoutASuccessBox) {
    Build();
    const QString path = Path(QStringLiteral("full.dxf"));
    window->ExportDXF(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray old = f.readAll();
    f.close();
    // The second limit below is 4096 bytes. A smaller drawing would fit under it and the export
    // would succeed, so the size is asserted first.
    ASSERT_GT(old.size(), 4096);
    Type(1, "900"); // a different drawing, to tell the files apart
    QTest::mouseClick(window->btnView[9], Qt::LeftButton);
    boxes->Clear();

    // With 0 the first byte already fails; with 4096 the writing starts well and breaks off in the
    // middle.
    for (rlim_t room : {rlim_t(0), rlim_t(4096)}) {
        // By default SIGXFSZ ends the process. Ignored, it lets the write return EFBIG, the error
        // whose text is expected in the box.
        auto* previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        // Only the soft limit is lowered. An ordinary process may raise it again up to the hard
        // limit, but could not undo a lowered hard one.
        small.rlim_cur = room;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        window->ExportDXF(path);
        // Limit and signal handler belong to the whole process, so both are put back before the
        // first assertion, which might leave the test early.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);

        ASSERT_EQ(boxes->Count(), 1) << room;
        EXPECT_EQ(boxes->Last().text, Messages::MessageText(111) + QStringLiteral(" 7\r\n") +
                                          QString::fromLocal8Bit(std::strerror(EFBIG)))
            << boxes->Last().text.toStdString();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Byte for byte the first export: the drawing with height 900 has not replaced it, even in
        // part.
        EXPECT_EQ(f.readAll(), old) << room;
        f.close();
        EXPECT_EQ(QDir::current().entryList({QStringLiteral("full*")}, QDir::Files), QStringList{"full.dxf"})
            << "no temporary file left";
        // The recorder would otherwise carry this box into the next round, where exactly one is
        // expected.
        boxes->Clear();
    }
}

TEST_F(DXFExport, ALabelLineTheCodePageCannotHoldIsNamedAndNothingIsWritten) {
    // Windows-1252 has a code for Ø but none for the arrow U+2192, so the arrow alone makes this
    // line impossible to write, and the message has to name it.
    window->Comment1 = QStringLiteral("Ø 100 \u2192 flange");
    Build();
    window->Display->LabelPoint = std::make_shared<C3DPoint>(0, 0, 0);
    window->Redraw();
    window->ExportDXF(Path(QStringLiteral("label.dxf")));
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_TRUE(boxes->Last().text.contains(QStringLiteral("\u2192"))) << boxes->Last().text.toStdString();
    EXPECT_EQ(boxes->Last().title, GlobalValues::AppTitle());
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("label.dxf"))));
    // Without the label the same pattern goes out, the Ø in Windows-1252.
    answer = [](frmDXFOptions& d) {
        d.chkDXFOutput[frmDXFOptions::Label]->setChecked(false);
        d.btnOK->click();
    };
    EXPECT_TRUE(ExportAndRead(QStringLiteral("label.dxf")).Sound());
}

TEST_F(DXFExport, TheTransferFileIsHandedOnWithoutASuccessBox) {
    Build();
    // The export compares its path with this global; when they match, the success box is left out.
    // The second export below shows that other paths are not affected while it is set.
    TransferFileName = Path(QStringLiteral("Transfer.tmp"));
    window->ExportDXF(TransferFileName);
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_TRUE(DxfReadBack::Read(TransferFileName).Sound());
    // Any other path still reports.
    window->ExportDXF(Path(QStringLiteral("other.dxf")));
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(105) + Path(QStringLiteral("other.dxf")));
}

TEST_F(DXFExport, TheRealDialogIsModalAndItsOptionsButtonOpensTheDXFTab) {
    // Removes the fixture's runner so that the real modal dialog comes up; shown and state are
    // therefore not filled here. TearDown still restores the runner saved in SetUp.
    frmDXFOptions::SetRunner(nullptr);
    Build();
    int tab = -1;
    QString caption;
    // Armed before ExportDXF, which does not return until the dialog closes. That blocking also
    // keeps the locals captured by reference alive while the step runs.
    WhenUp<frmDXFOptions>([&](frmDXFOptions* d) {
        caption = d->windowTitle();
        DialogTestKit::SaveShot(d, QStringLiteral("dxf-options"));
        // Armed before the click for the same reason: the click returns only after the options
        // window has been closed, and the OK press then follows on the first dialog.
        WhenUp<frmOptions>([&](frmOptions* o) {
            tab = o->tabOptions->currentIndex();
            o->btnCancel->click();
        });
        d->btnOptions->click();
        d->btnOK->click();
    });
    window->ExportDXF(Path(QStringLiteral("modal.dxf")));
    EXPECT_EQ(tab, int(frmOptions::DXFTab));
    EXPECT_EQ(caption, QStringLiteral("Exporting ") + Path(QStringLiteral("modal.dxf")));
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("modal.dxf"))));
    // Esc is Cancel.
    WhenUp<frmDXFOptions>([](frmDXFOptions* d) { QTest::keyClick(d, Qt::Key_Escape); });
    // Drops the success box of the first export, so the count of 0 at the end speaks for the
    // escaped one alone.
    boxes->Clear();
    window->ExportDXF(Path(QStringLiteral("escaped.dxf")));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("escaped.dxf"))));
    EXPECT_EQ(boxes->Count(), 0);
}

TEST(DXFConeExport, AFrustumAsArcsIsCutOnCirclesAboutTheApex) {
    // Base diameter 200, top diameter 100, height 100: the apex stands 200 above the base.
    CRightCone cone;
    cone.segs = 24;
    cone.BaseRad = 100;
    // The radius falls by 50 over a height of 100, so the tangent of the angle between axis and
    // side is 0.5, and the base radius of 100 is used up at a height of 200.
    cone.ConeAngle = std::atan(50.0 / 100.0);
    cone.CPHeight1 = 100;
    cone.DevelopModel();
    ASSERT_TRUE(cone.PatternSurface);
    const CRuleSurf& p = *cone.PatternSurface;
    // The apex of the development, found as the meeting point of the first and last rungs.
    const C3DPoint a1 = *p.List1->Item(1), b1 = *p.List2->Item(1);
    const C3DPoint a2 = *p.List1->Item(p.List1->Count()), b2 = *p.List2->Item(p.List2->Count());
    const double d1x = b1.x - a1.x, d1y = b1.y - a1.y, d2x = b2.x - a2.x, d2y = b2.y - a2.y;
    // A point on the first rung is a1 + t x d1. Setting its cross product with the second rung's
    // direction d2 to zero gives this t. The divisor is zero only for parallel rungs, and here
    // they meet at about 161 degrees.
    const double t = ((a2.x - a1.x) * d2y - (a2.y - a1.y) * d2x) / (d1x * d2y - d1y * d2x);
    const double apexX = a1.x + t * d1x, apexY = a1.y + t * d1y;

    // The writer is driven directly, without window or dialog, so layers, surfaces, the pattern
    // flag, the wanted lines and the file name must all be set before WriteDXF.
    CDXF w;
    w.CutLayer = QStringLiteral("CutLayer");
    w.FoldLayer = QStringLiteral("FoldLayer");
    w.SurfaceList = std::make_shared<CRuleSurfs>();
    w.SurfaceList->Add(cone.PatternSurface);
    w.Pattern = true;
    w.OutlinesRequested = w.BendLinesRequested = true;
    w.FileName = QDir::current().filePath(QStringLiteral("cone.dxf"));
    w.WriteDXF();
    const DxfReadBack::Drawing drawing = DxfReadBack::Read(w.FileName);
    ASSERT_TRUE(drawing.Sound()) << Why(drawing);
    const auto arcs = drawing.Of(QStringLiteral("ARC"), QStringLiteral("CutLayer"));
    ASSERT_EQ(arcs.size(), 2u * 25u) << "49 points a list: a piece, 23 arcs and a piece";
    // Distances from the apex to the two rims, which are the radii in the development: about
    // 111.803 for the top and 223.607 for the base.
    const double slantTop = std::hypot(50.0, 100.0), slantBase = std::hypot(100.0, 200.0);
    double sweepTop = 0, sweepBase = 0;
    for (const auto& arc : arcs) {
        EXPECT_NEAR(arc.centre[0], apexX, 1e-5);
        EXPECT_NEAR(arc.centre[1], apexY, 1e-5);
        // Each arc must belong to one of the two rims; this also decides which sum its sweep is
        // added to.
        const bool top = std::fabs(arc.radius - slantTop) < 1e-5;
        EXPECT_TRUE(top || std::fabs(arc.radius - slantBase) < 1e-5) << arc.radius;
        double sweep = arc.endAngle - arc.startAngle;
        // DXF arcs run counterclockwise and may pass through 0 degrees: from 350 to 10 the
        // difference is -340, and adding 360 gives the true 20.
        if (sweep < 0) sweep += 360;
        (top ? sweepTop : sweepBase) += sweep;
    }
    // Each edge is cut once: the sector's angle is 360 x base radius / base slant.
    EXPECT_NEAR(sweepTop, 360 * 100 / slantBase, 1e-4);
    // 360 x 100 / 223.607 is about 160.997 degrees. A gap between arcs or one written twice would
    // change the sum.
    EXPECT_NEAR(sweepBase, 360 * 100 / slantBase, 1e-4);
    EXPECT_EQ(drawing.Of(QStringLiteral("LINE"), QStringLiteral("FoldLayer")).size(), 23u);
}
