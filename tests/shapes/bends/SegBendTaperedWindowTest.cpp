// The tapered bend window offscreen: its design, what each type hands the model, its label
// lines, the limits of its checks (the bounds of the count and the angle, and the bend radius
// that keeps every generator) and its patterns turned by 5 radians from the start.
#include <QLabel>
#include <QPlainTextEdit>

#include <cmath>

#include "display/CObjectDisplay.h"
#include "geometry/LapBits.h"
#include "shapes/bends/Bends.h"
#include "shapes/bends/model/CSegBendTapered.h"
#include "tests/support/Measure.h"
#include "tests/support/ShapeWindowKit.h"

namespace {

using testsupport::Pi;

// Boxes 0 to 3 belong to the right-angle type (base diameter, top diameter, bend radius, segments)
// and boxes 4 to 8 to the type with a free angle, whose angle in box 7 comes before the count in
// box 8. The cases below depend on this numbering, both for the texts they fill in and for the box
// they expect to hold the focus.
class TaperedBendWindow : public testsupport::ShapeWindowTest<FrmSegBendTapered> {
protected:
    CSegBendTapered& Model() const { return ModelOf<CSegBendTapered>(); }
};

} // namespace

TEST_F(TaperedBendWindow, TheDesignOffersTheSeamLapAndKerfAndTurnsThePatterns) {
    EXPECT_EQ(window->Display->RotationAngle, 5.0);
    for (int k : {0, 1, 2, 3}) EXPECT_EQ(Box(k)->parentWidget(), window->Picture1[0]) << k;
    for (int k : {4, 5, 6, 7, 8}) EXPECT_EQ(Box(k)->parentWidget(), window->Picture1[1]) << k;
    for (auto [panel, name, text] : {std::tuple{0, "lbl90deg", "90"}, {0, "lblSegNo1", "Segments"}, {1, "lblSegNo2", "Segments"}}) {
        auto* label = window->Picture1[size_t(panel)]->findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), text);
    }
    ASSERT_NE(window->Text1, nullptr);
    // geometry() is in the parent's coordinates and rect() starts at 0,0, so this fails as soon as
    // an edge of the note crosses the frame and would be clipped.
    EXPECT_TRUE(window->fraControls2->rect().contains(window->Text1->geometry())) << "the frame holds the whole note";
    // simplified() folds line breaks and runs of spaces into single spaces, so how the note is
    // wrapped doesn't matter.
    EXPECT_EQ(window->Text1->toPlainText().simplified(),
              "Note: All pieces of this shape are developed as they are cut from a single cone.");
    Shot("TaperedBendWindowType1");
    window->btnPoint_Click(0);
    Shot("TaperedBendWindowType2");
}

// Each type's values in the model and its label lines, the pieces counted as typed.
TEST_F(TaperedBendWindow, EachTypeSetsTheModelAndWritesItsLabel) {
    // The type is zero-based here, though the trace prints it plus one. The label repeats the text
    // as typed: "200.0" must come back as "200.0", while the model gets the radius 100.
    struct Case {
        int type;
        BoxTexts texts;
        double angle;
        int16_t pieces;
        QStringList lines;
    } cases[] = {
        {0, {{0, "200"}, {1, "100"}, {2, "400"}, {3, "4"}}, 1.570796326794895, 4,
         {"Base diameter = 200", "Top diameter = 100", "Bend radius = 400", "Bend angle = 90", "Number of segments = 4"}},
        {1, {{4, "200.0"}, {5, "100"}, {6, "400"}, {7, "120"}, {8, "5"}}, 120 * Pi / 180, 5,
         {"Base diameter = 200.0", "Top diameter = 100", "Bend radius = 400", "Bend angle = 120", "Number of segments = 5"}},
        {1, {{4, "200"}, {5, "100"}, {6, "400"}, {7, "90"}, {8, "2"}}, Pi / 2, 2,
         {"Base diameter = 200", "Top diameter = 100", "Bend radius = 400", "Bend angle = 90", "Number of segments = 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type + 1));
        // Build already runs a first build. The kerf is changed after it, so the second press has
        // to carry the new setting into the model.
        Build(c.type, c.texts);
        window->PatternSettings->KerfSpacing = 3;
        PressPattern();
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        EXPECT_EQ(boxes->Count(), 0);
        const CSegBendTapered& m = Model();
        EXPECT_EQ(m.Dtype, c.type);
        // Radii are half the typed diameters because the thickness is 0: 200 gives 100 and 100
        // gives 50.
        EXPECT_DOUBLE_EQ(m.BigRad, 100);
        EXPECT_DOUBLE_EQ(m.SmallRad, 50);
        EXPECT_NEAR(m.BendAngle, c.angle, 1e-12);
        EXPECT_EQ(m.BendRadius, 400);
        // This model stores the count as typed, unlike CSegBendParallel, which holds 3 for a typed
        // 4.
        EXPECT_EQ(m.BendSegments, c.pieces);
        EXPECT_EQ(m.KerfSpacing, 3);
        EXPECT_EQ(m.JoinAngle, 0);
        // Two blank lines lead, then the shape's five lines and the thickness, eight in all. The
        // label has a ninth line, of which only the start is compared.
        const QStringList expected = QStringList{"", ""} + c.lines + QStringList{"Thickness = 0"};
        const QStringList lines = Labels();
        ASSERT_EQ(lines.size(), expected.size() + 1);
        for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]);
        EXPECT_TRUE(lines.last().startsWith("Tapered Bend  Full pattern  ")) << lines.last().toStdString();
        ASSERT_TRUE(window->Display->Surfaces);
        EXPECT_EQ(window->Display->Surfaces->Count(), c.pieces) << "every band is drawn";
    }
}

// Msg(12) names a lowest accepted value and Msg(13) a highest, while the value after Msg(5) or
// Msg(8) is itself refused. An end piece turns A / (2N - 2): 180 degrees on 2 pieces gives 90 and
// 400 on 3 gives 100, so the angle must stay below 180 * (N - 1). For the count, 2N - 2 is 32766
// at 16384 and still fits a signed 16-bit integer; at 16385 it is 32768 and does not.
TEST_F(TaperedBendWindow, LimitFailuresShowTheirUserError) {
    // side 0 takes the diameters as mean, 1 as inside, 2 as outside. Inside 200 with thickness 4
    // has a mean radius of 100 + 2, hence the limit of 102. In the mean case both diameters are
    // below the thickness, and the focus on box 0 shows that the base is checked first.
    struct Case {
        const char* what;
        int type;
        BoxTexts texts;
        int focus;
        QString message;
        double thickness = 0;
        int16_t side = 0;
    } cases[] = {
        {"top diameter 0", 0, {{0, "200"}, {1, "0"}, {2, "400"}, {3, "4"}}, 1, Msg(10)},
        {"equal diameters", 0, {{0, "200"}, {1, "200"}, {2, "400"}, {3, "4"}}, 1, Msg(5) + "200"},
        {"equal diameters, type 2", 1, {{4, "200"}, {5, "200"}, {6, "400"}, {7, "60"}, {8, "4"}}, 5, Msg(5) + "200"},
        {"bend radius below R", 0, {{0, "200"}, {1, "100"}, {2, "99.9"}, {3, "4"}}, 2, Msg(12) + "100"},
        {"bend radius below R on the inside line", 1, {{4, "200"}, {5, "100"}, {6, "101"}, {7, "60"}, {8, "4"}}, 6,
         Msg(12) + "102", 4, 1},
        {"outside: a diameter below twice the thickness", 0, {{0, "200"}, {1, "7.9"}, {2, "400"}, {3, "4"}}, 1, Msg(17), 4, 2},
        {"mean: a diameter below the thickness", 0, {{0, "3.9"}, {1, "2"}, {2, "400"}, {3, "4"}}, 0, Msg(17), 4, 0},
        {"one segment", 0, {{0, "200"}, {1, "100"}, {2, "400"}, {3, "1"}}, 3, Msg(12) + "2"},
        {"half a segment", 0, {{0, "200"}, {1, "100"}, {2, "400"}, {3, "2.5"}}, 3, Msg(18)},
        {"angle 0", 1, {{4, "200"}, {5, "100"}, {6, "400"}, {7, "0"}, {8, "4"}}, 7, Msg(8) + "0"},
        {"more segments than 16 bits count twice", 0, {{0, "200"}, {1, "100"}, {2, "400"}, {3, "16385"}}, 3, Msg(13) + "16384"},
        {"more segments than 16 bits, type 2", 1, {{4, "200"}, {5, "100"}, {6, "400"}, {7, "60"}, {8, "40000"}}, 8,
         Msg(13) + "16384"},
        {"an end piece turning a right angle", 1, {{4, "200"}, {5, "100"}, {6, "400"}, {7, "180"}, {8, "2"}}, 7, Msg(5) + "180"},
        {"an end piece turning past a right angle", 1, {{4, "200"}, {5, "100"}, {6, "400"}, {7, "400"}, {8, "3"}}, 7,
         Msg(5) + "360"},
    };
    for (const auto& c : cases) {
        BuildOn(c.thickness, c.side, c.type, c.texts);
        EXPECT_TRUE(Refused(c.message, c.focus)) << c.what;
    }
}

// A bend radius at which a piece's cuts would cross inside the cone is refused with the radius
// that keeps its shortest generator; just above it the bend builds with no negative generator.
TEST_F(TaperedBendWindow, TheBendRadiusMustKeepEveryGenerator) {
    struct Case {
        int type;
        BoxTexts texts;
        int box;
        int16_t pieces;
        double angle;
    } cases[] = {
        {0, {{0, "200"}, {1, "100"}, {2, "100"}, {3, "4"}}, 2, 4, 1.570796326794895},
        {1, {{4, "200"}, {5, "100"}, {6, "100"}, {7, "120"}, {8, "6"}}, 6, 6, 120 * Pi / 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        Build(c.type, c.texts);
        ASSERT_EQ(boxes->Count(), 1);
        const QString text = LastMessage();
        ASSERT_TRUE(text.startsWith(Msg(12))) << text.toStdString();
        EXPECT_TRUE(Refused(text, c.box));
        // The limit is read back from the message, so the test needs no precomputed radius.
        const double limit = text.mid(Msg(12).size()).toDouble();
        // A limit above the base radius of 100 tells this check from the plain one, which would
        // accept 100.
        EXPECT_GT(limit, 100);
        CSegBendTapered m;
        m.BigRad = 100, m.SmallRad = 50, m.BendSegments = c.pieces, m.BendAngle = c.angle, m.BendRadius = limit;
        // The tolerance absorbs the rounding of the displayed limit; at the exact radius the
        // shortest generator would be 0.
        EXPECT_NEAR(m.ShortestGenerator(), 0, 0.05) << limit;
        m.BendRadius = 100;
        EXPECT_LT(m.ShortestGenerator(), -1);
        // The limit is shown rounded to the global decimals; a tenth above it builds.
        Type(c.box, QString::number(limit + 0.1));
        PressPattern();
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        EXPECT_GE(Model().ShortestGenerator(), 0);
    }
    // A bend radius of the base radius itself passes where the taper leaves room: two pieces.
    Build(0, {{0, "200"}, {1, "100"}, {2, "100"}, {3, "2"}});
    // The same sizes were refused above with four pieces.
    EXPECT_TRUE(window->ModelReady) << LastMessage().toStdString();
}

// A new window draws its bands turned by 5 radians about the origin; a band's lap warning shows
// once per command.
TEST_F(TaperedBendWindow, TheFirstPatternIsTurnedByFiveRadiansAndALapWarningShowsOnce) {
    window->PatternSettings->KerfSpacing = 5;
    Fill({{0, "200"}, {1, "100"}, {2, "300"}, {3, "4"}});
    PressPattern();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    // An unturned reference with the window's sizes. It must take segs from the window's settings,
    // or its points would not pair with the drawn ones by index.
    CSegBendTapered fresh;
    fresh.BigRad = 100, fresh.SmallRad = 50, fresh.BendSegments = 4, fresh.BendAngle = 1.570796326794895;
    fresh.BendRadius = 300, fresh.KerfSpacing = 5, fresh.segs = window->PatternSettings->segs;
    fresh.DevelopModel();
    const auto& drawn = window->Display->Surfaces;
    ASSERT_TRUE(drawn);
    ASSERT_EQ(drawn->Count(), 4);
    for (int i = 1; i <= 4; ++i) {
        const CRuleSurfPtr a = fresh.PatternSurfaceList->Item(i), d = drawn->Item(i);
        ASSERT_EQ(a->List1->Count(), d->List1->Count());
        for (int k = 1; k <= a->List1->Count(); ++k) {
            const C3DPoint &p = *a->List1->Item(k), &q = *d->List1->Item(k);
            // A plain rotation about the origin: a point at (1, 0) would land near (0.284,
            // -0.959).
            EXPECT_NEAR(q.x, p.x * std::cos(5.0) - p.y * std::sin(5.0), 1e-9) << i << " " << k;
            EXPECT_NEAR(q.y, p.x * std::sin(5.0) + p.y * std::cos(5.0), 1e-9) << i << " " << k;
        }
    }
    Shot("TaperedBendPatterns");
    // Model views and patterns share Display->Surfaces, so the count below is now of model pieces.
    // View 9 is the pattern.
    window->btnView_Click(0);
    ASSERT_TRUE(window->ModelReady);
    ASSERT_EQ(window->Display->Surfaces->Count(), 4) << "every piece in the model view";
    Shot("TaperedBendModel");
    window->btnView_Click(6);
    Shot("TaperedBendModelView7");

    window->PatternSettings->JoinType = LapBits::Seam;
    window->PatternSettings->LapSize = 3000;
    PressPattern();
    // An oversized lap only warns: the build still completes.
    ASSERT_TRUE(window->ModelReady);
    ASSERT_EQ(boxes->Count(), 1) << "shown once, for every band and every draw of the command";
    EXPECT_EQ(LastMessage(), Msg(28));
}
