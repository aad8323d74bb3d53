// A right cylinder's drawing written by the DXF writer to the transfer file and drawn into a
// recording AutoCAD: every entity that a real DXF reader (ezdxf) finds in the file arrives,
// moved by the picked point, on its layer.
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTest>

#include <cmath>
#include <set>
#include <gtest/gtest.h>

#include "display/CObjectDisplay.h"
#include "exchange/AcadModule.h"
#include "exchange/CDXF.h"
#include "platform/AcadLink.h"
#include "platform/MessageBoxService.h"
#include "shapes/cones_cylinders/ConesCylinders.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Options.h"
#include "tests/support/DxfReadBack.h"
#include "tests/support/Measure.h"
#include "tests/support/ShapeWindowKit.h"

namespace {
using testsupport::Pi;
// Absolute tolerance for coordinates, radii and text heights. Angles are held to 1e-12 radians
// instead.
constexpr double kTol = 1e-9;

using testsupport::Rad;

// Opens one built cylinder window per case, writes its pattern to the transfer file with a CDXF
// filled by hand, and lets AcadModule replay that file into the recording AutoCAD, so the file and
// the drawing can be compared entity by entity.
class AcadTransferWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ProductWord = GlobalValues::ProductWordValue();
        AcadVersion = GlobalValues::AcadVersionValue;
        TransferFileName = QDir::current().filePath("Transfer.tmp");
        window = testsupport::OpenShapeWindow<frmRightCylinder>(1000, 700);
        window->btnPoint_Click(0); // the cylinder under an inclined plane: a curved top edge
        window->txtParameter[2]->setText("100");
        window->txtParameter[3]->setText("200");
        window->txtParameter[4]->setText("30");
        QTest::mouseClick(window->btnView[9], Qt::LeftButton);
        // A fatal failure here keeps the test body from running; TearDown still runs and clears
        // the globals.
        ASSERT_TRUE(window->ModelReady);
        // The true lengths and the label are asked for after the build, so the display has to be
        // refreshed before the export reads the window's lists.
        window->Display->TrueLengthsRequested = true;
        window->Display->LabelPoint = std::make_shared<C3DPoint>(150.0, 100.0, 0.0);
        window->RefreshDisplay();
        boxes->Clear();
    }
    // Clears the globals and the default locale, which outlive the fixture. The window goes first,
    // while the scoped options and recorders are still alive, because members are destroyed after
    // TearDown.
    void TearDown() override {
        delete window;
        AcadVersion = 0;
        TransferFileName.clear();
        AcadModule::AcadLink.reset();
        QLocale::setDefault(QLocale::c());
    }
    // The transfer file as the export writes it for the window's pattern.
    void WriteTransfer(bool polylines) {
        // A fresh writer for each call, so the second pass inherits nothing from the first.
        // Layers, text size and decimals come from the global options, the geometry from the
        // window.
        CDXF writer;
        const COptions& o = GlobalOptions();
        writer.SurfaceList = window->Display->Surfaces;
        writer.Pattern = true;
        writer.OutlinesRequested = writer.BendLinesRequested = true;
        writer.DimensionsRequested = writer.LabelRequested = true;
        writer.TrueLengthsRequested = true;
        writer.DimensionList = window->DimensionList;
        writer.LabelList = window->LabelList;
        writer.LabelPoint = window->Display->LabelPoint;
        // The one setting that differs between the two passes: outlines go out as polylines, or as
        // separate lines and arcs.
        writer.PolyMode = polylines;
        writer.CutLayer = o.DXFCutLayer;
        writer.TextLayer = o.DXFTextLayer;
        writer.FoldLayer = o.DXFFoldLayer;
        writer.DimensionLayer = o.DXFDimensionLayer;
        writer.BorderLayer = o.DXFBorderLayer;
        writer.TextSize = o.DXFTextSize;
        writer.Decimals = o.Decimals;
        writer.FileName = TransferFileName;
        writer.WriteDXF();
    }

    ScopedGlobalOptions options;
    platform::ScopedMessageBoxRecorder boxes;
    platform::ScopedRecordingAcad acad;
    frmRightCylinder* window = nullptr;
};

// Compares three consecutive doubles at `drawn` with a file point plus the offset, axis by axis. A
// file x of 150 with a picked x of 1000.5 must arrive as 1150.5. The caller sees to it that three
// numbers are there.
void ExpectMoved(const std::array<double, 3>& file, const double* drawn, const platform::AcadPoint& by) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(drawn[i], file[size_t(i)] + by[size_t(i)], kTol) << "coordinate " << i;
}
} // namespace

TEST_F(AcadTransferWindow, EveryEntityOfTheFileArrivesMovedByThePickedPointOnItsLayer) {
    // Three different offsets, one of them negative and two with fractions: a swapped axis, a lost
    // sign or a dropped decimal would each show.
    const platform::AcadPoint pick{1000.5, -2000.25, 7.0};
    acad->pick = pick;
    // German writes a decimal comma, so a number formatted or parsed by the default locale would
    // break the transfer.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // the file keeps its "."
    // Gathered over both passes, since neither way of drawing the outlines has to yield all four
    // kinds.
    std::set<QString> kinds;
    for (bool polylines : {false, true}) {
        SCOPED_TRACE(polylines ? "outlines as polylines" : "outlines as lines and arcs");
        // The recorder lives through both passes; without this the second would also count the
        // first one's entities.
        acad->entities.clear();
        WriteTransfer(polylines);
        const DxfReadBack::Drawing file = DxfReadBack::Read(TransferFileName);
        ASSERT_TRUE(file.Sound()) << file.failure.toStdString() << file.auditErrors.join("; ").toStdString();

        ASSERT_TRUE(AcadModule::ConnectAcad());
        AcadModule::TransferToAcad();
        const auto& drawn = acad->entities;
        // Fatal, because the loop uses one index for both lists.
        ASSERT_EQ(drawn.size(), file.entities.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            SCOPED_TRACE(i);
            const DxfReadBack::Entity& f = file.entities[i];
            const platform::RecordingAcad::Entity& d = drawn[i];
            kinds.insert(d.kind);
            // Fatal, because the branch below is chosen by the file's type and reads the drawn
            // entity's fields accordingly.
            ASSERT_EQ(d.kind, f.type);
            EXPECT_EQ(d.layer, f.layer);
            EXPECT_TRUE(d.modelSpace);
            if (f.type == "LINE") {
                // A line's points lie flat in one array: numbers 0 to 2 are the start, 3 to 5 the
                // end.
                ExpectMoved(f.start, &d.points[0], pick);
                ExpectMoved(f.end, &d.points[3], pick);
            } else if (f.type == "ARC") {
                ExpectMoved(f.centre, &d.points[0], pick);
                EXPECT_NEAR(d.radius, f.radius, kTol);
                // The file holds degrees and the drawing radians: 90 becomes about 1.5708.
                EXPECT_NEAR(d.startAngle, Rad(f.startAngle), 1e-12);
                EXPECT_NEAR(d.endAngle, Rad(f.endAngle), 1e-12);
            } else if (f.type == "POLYLINE") {
                // Three numbers for each vertex: 5 vertices make 15, and the last one starts at
                // index 12.
                ASSERT_EQ(d.points.size(), f.vertices.size() * 3);
                for (size_t k = 0; k < f.vertices.size(); ++k) ExpectMoved(f.vertices[k], &d.points[3 * k], pick);
                EXPECT_TRUE(d.updated);
            } else if (f.type == "TEXT") {
                EXPECT_EQ(d.text, f.text);
                // In DXF a text with a horizontal alignment other than left is placed by its
                // alignment point, a left-aligned one by its insertion point.
                ExpectMoved(f.halign > 0 ? f.alignPoint : f.insert, &d.points[0], pick);
                EXPECT_NEAR(d.height, f.height, kTol);
                EXPECT_NEAR(d.rotation, Rad(f.rotation), 1e-12);
                EXPECT_EQ(d.alignment, f.halign);
            }
        }
        EXPECT_EQ(acad->Commands().last(), "(alert \"Transfer to AutoCAD complete\") ");
    }
    // Shows that each branch above really ran; a kind missing from the file would otherwise pass
    // unnoticed.
    EXPECT_EQ(kinds, (std::set<QString>{"LINE", "ARC", "POLYLINE", "TEXT"}));
    const std::set<QString> layers{"CutLayer", "FoldLayer", "TextLayer", "DimensionLayer"};
    // The recorder now holds the polyline pass alone, as it is cleared at the start of each pass.
    for (const auto& e : acad->entities) EXPECT_TRUE(layers.count(e.layer)) << e.layer.toStdString();
}
