// The AutoCAD link: connecting, and a transfer file drawn into a recording AutoCAD.
#include <QDir>
#include <QLocale>

#include <gtest/gtest.h>

#include "exchange/AcadModule.h"
#include "exchange/CAutoCAD.h"
#include "platform/AcadLink.h"
#include "platform/MessageBoxService.h"
#include "platform/TextFile.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"
#include "shell/services/Options.h"
#include "tests/support/Measure.h"

namespace {
using testsupport::Pi;

// The entity layout of our DXF writer, with " n " number lines.
QString Num(double v) { return (v < 0 ? QString() : QStringLiteral(" ")) + QString::number(v, 'g', 15) + QStringLiteral(" "); }

// Builds a transfer file as pairs of lines, a group code and then its value. The section is open
// from the start, and the methods append to it, so entities stand in the file in the order of the
// calls.
struct DxfLines {
    QStringList l{"0", "SECTION", "2", "ENTITIES"};
    // The codes of y and z follow from that of x: 10 gives 10, 20 and 30, and 11 gives 11, 21 and
    // 31.
    void Point(int code, double x, double y, double z) {
        l << QString::number(code) << Num(x) << QString::number(code + 10) << Num(y) << QString::number(code + 20)
          << Num(z);
    }
    void Line(const QString& layer, double x1, double y1, double z1, double x2, double y2, double z2) {
        l << "0" << "LINE" << "8" << layer;
        Point(10, x1, y1, z1);
        Point(11, x2, y2, z2);
    }
    // Angles go in as degrees, as DXF holds them; the tests expect them back in radians.
    void Arc(const QString& layer, double cx, double cy, double r, double a1, double a2) {
        l << "0" << "ARC" << "8" << layer;
        Point(10, cx, cy, 0);
        l << "40" << Num(r) << "50" << Num(a1) << "51" << Num(a2);
    }
    // The point at the origin belongs to the header and is no vertex: a polyline of three points
    // must come back with nine coordinates, not twelve. SEQEND closes the vertices.
    void Polyline(const QString& layer, const std::vector<std::array<double, 3>>& pts) {
        l << "0" << "POLYLINE" << "8" << layer << "66" << "1";
        Point(10, 0, 0, 0);
        for (const auto& p : pts) {
            l << "0" << "VERTEX" << "8" << layer;
            Point(10, p[0], p[1], p[2]);
        }
        l << "0" << "SEQEND" << "8" << layer;
    }
    // The same point is written twice, as insertion point (10) and as alignment point (11), so a
    // test can check that both are moved by the pick.
    void Text(const QString& layer, const QString& text, double x, double y, double h, int just, double rotDeg) {
        l << "0" << "TEXT" << "8" << layer;
        Point(10, x, y, 0);
        l << "40" << Num(h);
        Point(11, x, y, 0);
        l << "72" << Num(just) << "1" << text << "50" << Num(rotDeg);
    }
    // Closes a copy, so the builder itself stays open and can take more entities.
    QStringList Done() const { return QStringList(l) << "0" << "ENDSEC" << "0" << "EOF"; }
};

// Sets the globals that the link reads, and puts recorders in place of the message boxes and
// AutoCAD. The members outlive TearDown, so the link is released while the recording AutoCAD still
// exists.
class AcadLink : public ::testing::Test {
protected:
    void SetUp() override {
        AcadVersion = GlobalValues::AcadVersionValue;
        TransferFileName = QDir::current().filePath("Transfer.tmp");
    }
    void TearDown() override {
        AcadVersion = 0;
        TransferFileName.clear();
        AcadModule::AcadLink.reset();
        // The locale belongs to the whole process; a test that sets German would otherwise change
        // the tests after it.
        QLocale::setDefault(QLocale::c());
    }
    // A failed ASSERT leaves this helper, not the test that called it.
    void WriteTransfer(const QStringList& lines) { ASSERT_TRUE(platform::WriteTextLines(TransferFileName, lines)); }
    // Connects and transfers; the exception text of a failed transfer, or "".
    std::string Transfer() {
        // EXPECT, because ASSERT cannot be used in a function that returns a value. The transfer
        // is tried even when connecting failed.
        EXPECT_TRUE(AcadModule::ConnectAcad());
        try {
            AcadModule::TransferToAcad();
        } catch (const std::exception& e) {
            return e.what();
        }
        // A transfer that ends early without an exception gives "" too, so the tests also look at
        // the entities or the calls.
        return {};
    }

    platform::ScopedMessageBoxRecorder boxes;
    platform::ScopedRecordingAcad acad;
    ScopedGlobalOptions options;
};

// One entity of each kind and a second line. Tests that spoil the file rely on this order: the arc
// is second, so the first "40" is its radius and the first "50" its start angle. Values such as "
// 40 " carry blanks and do not match a search for a code.
DxfLines SampleDrawing() {
    DxfLines d;
    d.Line("CutLayer", 0, 0, 0, 100, 0, 0);
    d.Arc("CutLayer", 10, 20, 5, 90, 180);
    d.Polyline("FoldLayer", {{0, 0, 0}, {50, 10, 0}, {100, 0, 2}});
    d.Text("TextLayer", "Base diameter = 100", 40, 60, 2.5, 1, 90);
    d.Line("DimensionLayer", -5.5, 1e-6, 0, 3.25, -7, 0);
    return d;
}
} // namespace

TEST_F(AcadLink, TransferDrawsEveryEntityMovedByThePickedPointOnItsLayer) {
    WriteTransfer(SampleDrawing().Done());
    acad->pick = platform::AcadPoint{1000, 2000, 30};
    ASSERT_EQ(Transfer(), "");

    const auto& e = acad->entities;
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].kind, "LINE");
    EXPECT_EQ(e[0].layer, "CutLayer");
    EXPECT_EQ(e[0].points, (std::vector<double>{1000, 2000, 30, 1100, 2000, 30}));

    EXPECT_EQ(e[1].kind, "ARC");
    EXPECT_EQ(e[1].points, (std::vector<double>{1010, 2020, 30}));
    EXPECT_DOUBLE_EQ(e[1].radius, 5) << "radius is not moved";
    EXPECT_NEAR(e[1].startAngle, Pi / 2, 1e-12);
    EXPECT_NEAR(e[1].endAngle, Pi, 1e-12);

    EXPECT_EQ(e[2].kind, "POLYLINE");
    EXPECT_EQ(e[2].layer, "FoldLayer");
    // Each vertex is moved in all three axes: the last, (100, 0, 2), becomes (1100, 2000, 32).
    EXPECT_EQ(e[2].points, (std::vector<double>{1000, 2000, 30, 1050, 2010, 30, 1100, 2000, 32}));
    EXPECT_TRUE(e[2].updated);

    EXPECT_EQ(e[3].kind, "TEXT");
    EXPECT_EQ(e[3].text, "Base diameter = 100");
    EXPECT_EQ(e[3].layer, "TextLayer");
    EXPECT_EQ(e[3].points, (std::vector<double>{1040, 2060, 30}));
    EXPECT_DOUBLE_EQ(e[3].height, 2.5);
    EXPECT_NEAR(e[3].rotation, Pi / 2, 1e-12);
    EXPECT_EQ(e[3].alignment, 1);
    ASSERT_TRUE(e[3].alignmentPoint);
    EXPECT_EQ(*e[3].alignmentPoint, (platform::AcadPoint{1040, 2060, 30}));

    EXPECT_EQ(e[4].layer, "DimensionLayer");
    // The first end is (-5.5, 0.000001, 0), so x is 1000 - 5.5. The small y is written with an
    // exponent, which the reader must understand. Element 4 is the y of the second end, 2000 - 7.
    EXPECT_NEAR(e[4].points[0], 994.5, 1e-9);
    EXPECT_NEAR(e[4].points[1], 2000.000001, 1e-9);
    EXPECT_NEAR(e[4].points[4], 1993, 1e-9);
    for (const auto& entity : e) EXPECT_TRUE(entity.modelSpace);
}

TEST_F(AcadLink, TransferTalksToAutoCADInTheOrderOfTheDrawing) {
    DxfLines d;
    d.Line("CutLayer", 0, 0, 0, 1, 1, 0);
    WriteTransfer(d.Done());
    ASSERT_EQ(Transfer(), "");
    // The whole log is compared, so an extra call fails as well as a wrong order. The point is
    // picked before the switch to world coordinates, and the layers exist before the first entity
    // is drawn.
    EXPECT_EQ(acad->calls,
              (QStringList{"Attach AutoCAD.Application.15", "GetPoint Start point: ", "SendCommand _ucs w ",
                           "AddLayer BorderLayer", "AddLayer CutLayer", "AddLayer DimensionLayer",
                           "AddLayer FoldLayer", "AddLayer TextLayer",
                           "SendCommand (princ \"Transferring to AutoCAD, please wait...\") ", "AddLINE", "Regen",
                           "SendCommand (alert \"Transfer to AutoCAD complete\") "}));
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, "Pick the insertion point on the AutoCAD screen");
    EXPECT_EQ(boxes->Last().buttons, platform::MsgButtons::OKCancel);
    EXPECT_EQ(boxes->Last().icon, platform::MsgIcon::None);
}

TEST_F(AcadLink, CancelOrAFailedPickInsertsAtTheOrigin) {
    for (bool cancelQuestion : {true, false}) {
        SCOPED_TRACE(cancelQuestion ? "Cancel on the question" : "pick cancelled in AutoCAD");
        acad->entities.clear();
        acad->calls.clear();
        WriteTransfer(SampleDrawing().Done());
        // Cancel is answered in our own box, before AutoCAD is asked; an empty pick stands for a
        // point refused in AutoCAD, so there the GetPoint call is logged.
        if (cancelQuestion) boxes->Answer(platform::MsgAnswer::Cancel);
        else acad->pick.reset();
        ASSERT_EQ(Transfer(), "");
        ASSERT_EQ(acad->entities.size(), 5u);
        EXPECT_EQ(acad->entities[0].points, (std::vector<double>{0, 0, 0, 100, 0, 0}));
        EXPECT_EQ(acad->calls.contains("GetPoint Start point: "), !cancelQuestion);
        acad->pick = platform::AcadPoint{0, 0, 0};
    }
}

TEST_F(AcadLink, NumbersReadWithPointOrCommaWhateverTheLocale) {
    // QString::number ignores the default locale, so the sample still has decimal points. With the
    // radius changed below, one file holds both notations.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QStringList lines = SampleDrawing().Done();
    // A file from a comma locale: the arc's radius.
    const qsizetype r = lines.indexOf("40");
    // A search that finds nothing gives -1, and the next step would then overwrite the first line.
    ASSERT_GT(r, 0);
    lines[r + 1] = " 5,25 ";
    WriteTransfer(lines);
    ASSERT_EQ(Transfer(), "");
    ASSERT_EQ(acad->entities.size(), 5u);
    EXPECT_DOUBLE_EQ(acad->entities[1].radius, 5.25);
    EXPECT_NEAR(acad->entities[4].points[0], -5.5, 1e-12);
}

TEST_F(AcadLink, PaperSpaceTakesTheEntitiesWhileItIsActive) {
    WriteTransfer(SampleDrawing().Done());
    acad->activeSpace = 0;
    ASSERT_EQ(Transfer(), "");
    ASSERT_EQ(acad->entities.size(), 5u);
    for (const auto& e : acad->entities) EXPECT_FALSE(e.modelSpace);
}

TEST_F(AcadLink, AFileWithoutEntitiesStillRegeneratesAndReportsCompletion) {
    WriteTransfer(DxfLines().Done());
    ASSERT_EQ(Transfer(), "");
    EXPECT_TRUE(acad->entities.empty());
    EXPECT_EQ(acad->RegenCount(), 1);
    EXPECT_EQ(acad->Commands().last(), "(alert \"Transfer to AutoCAD complete\") ");
}

TEST_F(AcadLink, MakeLayerTrimsTheNameAndMatchesItExactly) {
    // "CutLayer" is found once the blanks are trimmed and is not added again. "textlayer" differs
    // in case, so "TextLayer" is added beside it.
    acad->layers = QStringList{"0", "CutLayer", "textlayer"};
    options->DXFCutLayer = "  CutLayer ";
    options->DXFTextLayer = "TextLayer";
    options->DXFFoldLayer = " Folds";
    WriteTransfer(DxfLines().Done());
    ASSERT_EQ(Transfer(), "");
    EXPECT_EQ(acad->AddedLayers(), (QStringList{"BorderLayer", "DimensionLayer", "Folds", "TextLayer"}));
}

TEST_F(AcadLink, WithoutATransferFileNothingHappens) {
    ASSERT_EQ(Transfer(), "");
    // The attach comes from connecting. The file is looked for before the user is asked for a
    // point, so no box appears.
    EXPECT_EQ(acad->calls, QStringList{"Attach AutoCAD.Application.15"});
    EXPECT_EQ(boxes->Count(), 0);
}

TEST_F(AcadLink, ARefusedLayerOrCommandEndsTheTransferSilentlyBeforeTheFile) {
    for (bool layers : {true, false}) {
        SCOPED_TRACE(layers ? "layer refused" : "_ucs refused");
        acad->calls.clear();
        acad->refuseLayers = layers;
        acad->refuseCommands = !layers;
        WriteTransfer(SampleDrawing().Done());
        // No exception reaches the caller here, unlike a refused entity.
        ASSERT_EQ(Transfer(), "");
        EXPECT_TRUE(acad->entities.empty());
        EXPECT_EQ(acad->RegenCount(), 0);
        EXPECT_EQ(acad->Commands().filter("princ").size(), 0);
    }
}

TEST_F(AcadLink, ABrokenFileEndsTheTransferWithAFailureAndKeepsWhatWasDrawn) {
    struct Case {
        const char* name;
        std::function<void(QStringList&)> spoil;
        size_t drawn;
    };
    // The first case stops at the arc's code 20 and the last at the third vertex's code 10, both
    // without the value. 1e400 overflows a double. An entity is drawn once it has been read whole,
    // so a spoiled arc leaves the line, and a cut polyline leaves the line and the arc.
    const std::vector<Case> cases{
        {"ends before EOF", [](QStringList& l) { l = l.mid(0, l.indexOf("ARC") + 6); }, 1},
        {"no number", [](QStringList& l) { l[l.indexOf("40") + 1] = " abc "; }, 1},
        {"infinite", [](QStringList& l) { l[l.indexOf("40") + 1] = " 1e400 "; }, 1},
        {"nan", [](QStringList& l) { l[l.indexOf("50") + 1] = "nan"; }, 1},
        {"polyline cut short", [](QStringList& l) { l = l.mid(0, l.lastIndexOf("VERTEX") + 4); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        acad->entities.clear();
        acad->calls.clear();
        QStringList lines = SampleDrawing().Done();
        c.spoil(lines);
        WriteTransfer(lines);
        EXPECT_NE(Transfer(), "");
        EXPECT_EQ(acad->entities.size(), c.drawn);
        EXPECT_EQ(acad->RegenCount(), 0);
    }
}

TEST_F(AcadLink, ARefusedDrawingCallPassesToTheCaller) {
    WriteTransfer(SampleDrawing().Done());
    // The line and the arc are accepted and the polyline is refused.
    acad->refuseEntityAfter = 2;
    EXPECT_NE(Transfer(), "");
    EXPECT_EQ(acad->entities.size(), 2u);
}

TEST_F(AcadLink, ConnectFailsWithMessage140) {
    struct Case {
        const char* name;
        int16_t version;
        std::function<void(platform::RecordingAcad&)> setUp;
        QString text;
    };
    const QString text15 = "Could not locate an active AutoCAD 2000 drawing.";
    // The version 14 case changes nothing in the recorder: it fails because the recorder answers
    // to the identifier of version 15 unless told otherwise.
    const std::vector<Case> cases{
        {"not running", 15, [](platform::RecordingAcad& a) { a.running = false; }, text15},
        {"no drawing open", 15, [](platform::RecordingAcad& a) { a.documentOpen = false; }, text15},
        {"unreadable version", 15, [](platform::RecordingAcad& a) { a.version = "R."; }, text15},
        {"version 14 not running", 14, [](platform::RecordingAcad&) {}, "Could not locate an active AutoCAD14 drawing."},
        {"version 13", 13, [](platform::RecordingAcad&) {}, "Could not locate an active AutoCAD13 drawing."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case, so neither its settings nor its calls carry over to the
        // next.
        platform::ScopedRecordingAcad fresh;
        c.setUp(*fresh);
        AcadVersion = c.version;
        boxes->Clear();
        EXPECT_FALSE(AcadModule::ConnectAcad());
        ASSERT_EQ(boxes->Count(), 1);
        EXPECT_EQ(boxes->Last().text, c.text);
        EXPECT_EQ(boxes->Last().title, "Corvandel");
        EXPECT_EQ(boxes->Last().icon, platform::MsgIcon::None);
        // Version 13 fails before any attach; the others log at least the attempt.
        EXPECT_EQ(c.version == 13, fresh->calls.isEmpty()) << "no identifier for another version";
    }
}

TEST_F(AcadLink, ConnectTakesTheMajorVersion) {
    ASSERT_TRUE(AcadModule::ConnectAcad());
    EXPECT_EQ(AcadModule::AcadLink->Version, 15);
    acad->version = "14.01";
    // The identifier must change along with the version, or the attach itself would fail. "14.01"
    // is then cut to 14.
    acad->programId = "AutoCAD.Application.14";
    AcadVersion = 14;
    ASSERT_TRUE(AcadModule::ConnectAcad());
    EXPECT_EQ(AcadModule::AcadLink->Version, 14);
    EXPECT_EQ(boxes->Count(), 0);
}

// No recording AutoCAD is set up here, so the link is the one the program ships with.
TEST(AcadShipped, TheShippedLinkFindsNoAutoCADAndDrawsNothing) {
    platform::ScopedMessageBoxRecorder boxes;
    ScopedGlobalOptions options;
    AcadVersion = 15;
    EXPECT_FALSE(AcadModule::ConnectAcad());
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(140));
    // Without the fixture there is no TearDown, so the globals are put back by hand.
    AcadVersion = 0;
    AcadModule::AcadLink.reset();
}
