#include <QDir>
#include <QLabel>

#include "display/CObjectDisplay.h"
#include "geometry/MathModule.h"
#include "shapes/rect_round/RectRound.h"
#include "shapes/rect_round/model/CPrism.h"
#include "shapes/rect_round/model/CPyramid.h"
#include "shell/services/GlobalProcesses.h"
#include "tests/shapes/rect_round/StripChecks.h"
#include "tests/support/ShapeWindowKit.h"

using MathModule::DegToRad;
using MathModule::RadToDeg;

namespace {

class PyramidWindow : public testsupport::ShapeWindowTest<frmPyramid> {
protected:
    CPyramid& Model() { return ModelOf<CPyramid>(); }
};

class PrismWindow : public testsupport::ShapeWindowTest<frmPrism> {
protected:
    CPrism& Model() { return ModelOf<CPrism>(); }
};

QString Limit(int message, double limit) { return Messages::MessageText(int16_t(message)) + GlobalProcesses::FormatRounded(limit); }
// A limit worked out from the boxes is shown rounded to the one decimal outwards, towards the
// values that pass: down for an upper bound, up for a lower one.
QString Below(int message, double limit) { return Limit(message, std::floor(limit * 10) / 10); }
QString Above(int message, double limit) { return Limit(message, std::ceil(limit * 10) / 10); }

} // namespace

TEST_F(PyramidWindow, EachPanelCountsItsSidesAndTheWindowOffersWholePatternsOnly) {
    EXPECT_EQ(window->NoOfSides, 0);
    for (int t = 0; t < 4; ++t) {
        int captions = 0;
        for (const QLabel* label : window->Picture1[size_t(t)]->findChildren<QLabel*>())
            captions += label->text() == "Number of sides = ";
        EXPECT_EQ(captions, 1) << t;
        EXPECT_FALSE(window->btnMore[size_t(t)]->isVisible());
    }
}

TEST_F(PyramidWindow, EveryTypeSetsItsPyramidAndLabel) {
    struct Case { int type; BoxTexts texts; double R, H, h, angle; int lines; } cases[] = {
        {0, {{0, "200"}, {1, "100"}, {2, "4"}}, 100, 100, 100, 0, 7},
        {1, {{3, "300"}, {4, "200"}, {5, "80"}, {6, "6"}}, 150, 200, 80, 0, 8},
        {2, {{7, "400"}, {8, "300"}, {9, "100"}, {10, "20"}, {11, "5"}}, 200, 300, 100, DegToRad(20), 9},
        // The apex from the two diameters: 100 * 50 / (100 - 50).
        {3, {{12, "200"}, {13, "100"}, {14, "50"}, {15, "8"}}, 100, 100, 50, 0, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type + 1));
        Build(c.type, c.texts);
        EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
        ASSERT_TRUE(window->ModelReady);
        EXPECT_TRUE(DrawsItsSurfaces());
        EXPECT_DOUBLE_EQ(Model().BaseRad, c.R);
        EXPECT_DOUBLE_EQ(Model().ApexHeight, c.H);
        EXPECT_DOUBLE_EQ(Model().CPHeight, c.h);
        EXPECT_DOUBLE_EQ(Model().CPAngle, c.angle);
        EXPECT_EQ(Model().NoOfSides, window->NoOfSides);
        ASSERT_EQ(window->LabelList->Count(), c.lines);
        EXPECT_TRUE(Label(3).startsWith("Base diameter = "));
        EXPECT_TRUE(Label(c.lines - 2).startsWith("Number of sides = "));
        EXPECT_EQ(Label(c.lines - 1), "Thickness = 0");
        EXPECT_TRUE(Label(c.lines).startsWith("Pyramid  Full pattern  "));
    }
    // The material side changes nothing: the pyramid is built as dimensioned.
    window->PatternSettings->Thickness = 6;
    window->PatternSettings->InOutMean = 2;
    Build(0, cases[0].texts);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_DOUBLE_EQ(Model().BaseRad, 100);
}

TEST_F(PyramidWindow, RefusedEntries) {
    const double A = RadToDeg(std::atan(100.0 / 200));  // 26.57 degrees
    struct Case { int type; BoxTexts texts; int focus; QString message; } cases[] = {
        {0, {{0, "200"}, {1, "100"}, {2, "2"}}, 2, Limit(12, 3)},
        {0, {{0, "200"}, {1, "100"}, {2, "3.5"}}, 2, Messages::MessageText(18)},
        {0, {{0, "200"}, {1, "100"}, {2, "32767"}}, 2, Limit(13, 32766)},
        {0, {{0, "200"}, {1, "100"}, {2, "1e9"}}, 2, Limit(13, 32766)},
        // Below the 16-bit range: too few sides, not a failure to convert.
        {0, {{0, "200"}, {1, "100"}, {2, "-32769"}}, 2, Limit(12, 3)},
        {3, {{12, "200"}, {13, "100"}, {14, "50"}, {15, "-1e300"}}, 15, Limit(12, 3)},
        {0, {{0, "0"}, {1, "100"}, {2, "4"}}, 0, Limit(8, 0)},
        {1, {{3, "200"}, {4, "100"}, {5, "100"}, {6, "4"}}, 5, Limit(5, 100)},
        {2, {{7, "400"}, {8, "300"}, {9, "100"}, {10, "26.6"}, {11, "4"}}, 10, Below(5, A)},
        {2, {{7, "400"}, {8, "300"}, {9, "100"}, {10, "-26.6"}, {11, "4"}}, 10, Above(8, -A)},
        {3, {{12, "200"}, {13, "200"}, {14, "50"}, {15, "4"}}, 13, Limit(5, 200)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LastMessage().toStdString());
        Build(c.type, c.texts);
        EXPECT_TRUE(Refused(c.message, c.focus)) << "type " << c.type + 1;
    }
    EXPECT_EQ(Below(5, A), Messages::MessageText(5) + "26.5") << "the limit with one decimal, towards 0";
    // The sides are read before the checks: a refused build still counts them.
    Build(0, {{0, "0"}, {1, "100"}, {2, "7"}});
    EXPECT_EQ(window->NoOfSides, 7);
    // Both angle limits pass just inside.
    Build(2, {{7, "400"}, {8, "300"}, {9, "100"}, {10, "-26.5"}, {11, "4"}});
    EXPECT_TRUE(window->ModelReady) << LastMessage().toStdString();
}

TEST_F(PyramidWindow, ANewNumberOfSidesPutsTheSeamBackOnCornerOneAndAFilesJoinAngleStands) {
    Fill({{0, "200"}, {1, "100"}, {2, "6"}});
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    window->PatternSettings->JoinAngle = 30;
    window->Redraw();
    EXPECT_EQ(window->PatternSettings->JoinAngle, 30) << "the same sides keep the join angle";
    EXPECT_DOUBLE_EQ(Model().JoinAngle, DegToRad(30));
    const QString path = QDir::current().filePath("six.Cvd");
    ASSERT_TRUE(window->SaveFile(path));

    Type(2, "8");
    window->Redraw();
    EXPECT_EQ(window->PatternSettings->JoinAngle, 0);
    EXPECT_EQ(Model().JoinAngle, 0);

    Reopen();
    ASSERT_TRUE(window->LoadFile(path));
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(window->PatternSettings->JoinAngle, 30) << "the file's join angle survives its first build";
    EXPECT_DOUBLE_EQ(Model().JoinAngle, DegToRad(30));
    EXPECT_NEAR(std::atan2(Model().ModelSurface->List2->Item(1)->y, Model().ModelSurface->List2->Item(1)->x), DegToRad(30), 1e-12);
    Type(2, "5");
    window->Redraw();
    EXPECT_EQ(window->PatternSettings->JoinAngle, 0) << "a later change of sides resets it";
}

// A file's half pattern is switched off as it loads (the window offers none); settings that
// still ask for one get message 19 once per command, and the whole pyramid.
TEST_F(PyramidWindow, AHalfPatternIsRefusedOncePerCommand) {
    Fill({{7, "400"}, {8, "300"}, {9, "100"}, {10, "20"}, {11, "6"}});
    StepTo(2);
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    Shot("Pyramid3_inclined_pattern");
    window->btnView_Click(2);
    Shot("Pyramid3_inclined_model");
    window->PatternSettings->HalfPattern = true;
    PressPattern();  // builds, zooms to the extents and builds again
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(LastMessage(), Messages::MessageText(19));
    EXPECT_NE(boxes->Last().title, "User Error");
    EXPECT_TRUE(window->ModelReady);
    EXPECT_EQ(Model().PatternSurface->List1->Count(), 7) << "the whole pattern";
    EXPECT_TRUE(Label(window->LabelList->Count()).startsWith("Pyramid  Full pattern  "));

    const QString path = QDir::current().filePath("half.Cvd");
    ASSERT_TRUE(window->SaveFile(path));
    Reopen();
    boxes->Clear();
    ASSERT_TRUE(window->LoadFile(path));
    EXPECT_FALSE(window->PatternSettings->HalfPattern);
    EXPECT_EQ(boxes->Count(), 0);
}

TEST_F(PrismWindow, EveryTypeSetsItsPrismAndLabel) {
    struct Case { int type; BoxTexts texts; double H, a1, a2, a3; int lines; } cases[] = {
        {0, {{0, "200"}, {1, "300"}, {2, "6"}}, 300, 0, 0, 0, 7},
        {1, {{3, "200"}, {4, "300"}, {5, "30"}, {6, "6"}}, 300, -DegToRad(30), 0, 0, 8},
        {2, {{7, "200"}, {8, "300"}, {9, "30"}, {10, "-20"}, {11, "6"}}, 300, -DegToRad(30), DegToRad(20), 0, 9},
        {3, {{12, "200"}, {13, "300"}, {14, "30"}, {15, "40"}, {16, "6"}}, 300, DegToRad(40), 0, DegToRad(30), 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type + 1));
        Build(c.type, c.texts);
        EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
        ASSERT_TRUE(window->ModelReady);
        EXPECT_GT(Ink(), 50);
        const CPrism& m = Model();
        EXPECT_DOUBLE_EQ(m.BaseRad, 100);
        EXPECT_DOUBLE_EQ(m.CPHeight1, c.H);
        EXPECT_EQ(m.CPHeight2, 0);
        EXPECT_DOUBLE_EQ(m.CPAngle1, c.a1);
        EXPECT_DOUBLE_EQ(m.CPAngle2, c.a2);
        EXPECT_DOUBLE_EQ(m.CPAngle3, c.a3);
        EXPECT_EQ(m.NoOfSides, 6);
        ASSERT_EQ(window->LabelList->Count(), c.lines);
        EXPECT_TRUE(Label(c.lines).startsWith("Prism  Full pattern  "));
        if (c.type == 3) {
            Shot("Prism4_ridge_pattern");
            window->btnView_Click(2);
            Shot("Prism4_ridge_model");
        }
    }
}

TEST_F(PrismWindow, ThicknessMovesTheCornersOntoTheMaterialLineAsAPolygon) {
    auto build = [&](int16_t side, const char* diameter) {
        Reopen();
        window->PatternSettings->Thickness = 10;
        window->PatternSettings->InOutMean = side;
        Fill({{0, diameter}, {1, "100"}, {2, "4"}});
        PressPattern();
    };
    const double allowance = 5 / std::cos(MathModule::Pi / 4);  // 7.07
    build(2, "20");
    EXPECT_TRUE(Refused(Messages::MessageText(17), 0));
    build(2, "30");
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_NEAR(Model().BaseRad, 15 - allowance, 1e-12);
    EXPECT_NEAR(Model().BaseRad, 7.93, 0.005);
    build(1, "100");
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_NEAR(Model().BaseRad, 57.07, 0.005);
}

TEST_F(PrismWindow, RefusedEntries) {
    struct Case { int type; BoxTexts texts; int focus; QString message; } cases[] = {
        {0, {{0, "200"}, {1, "100"}, {2, "0"}}, 2, Limit(12, 3)},  // as a fresh window has it
        {0, {{0, "200"}, {1, "100"}, {2, "2"}}, 2, Limit(12, 3)},
        {0, {{0, "200"}, {1, "100"}, {2, "4.5"}}, 2, Messages::MessageText(18)},
        {0, {{0, "200"}, {1, "100"}, {2, "32767"}}, 2, Limit(13, 32766)},
        // A ridge top adds a point on each of the two faces that cross the ridge.
        {3, {{12, "200"}, {13, "100"}, {16, "32765"}}, 16, Limit(13, 32764)},
        {0, {{0, "200"}, {1, "100"}, {2, "-32769"}}, 2, Limit(12, 3)},
        {2, {{7, "200"}, {8, "100"}, {9, "20"}, {10, "10"}, {11, "-1e300"}}, 11, Limit(12, 3)},
        {0, {{0, "200"}, {1, "0"}, {2, "4"}}, 1, Limit(8, 0)},
        // No width: a corner radius of 0 on the material line.
        {0, {{0, "0"}, {1, "100"}, {2, "4"}}, 0, Messages::MessageText(10)},
        {1, {{3, "0"}, {4, "100"}, {5, "10"}, {6, "4"}}, 3, Messages::MessageText(10)},
        {2, {{7, "0"}, {8, "100"}, {9, "10"}, {11, "4"}}, 7, Messages::MessageText(10)},
        {3, {{12, "0"}, {13, "100"}, {16, "4"}}, 12, Messages::MessageText(10)},
        // The limits at 45 degrees for H = R.
        {1, {{3, "200"}, {4, "100"}, {5, "45.1"}, {6, "4"}}, 5, Limit(5, 45)},
        {1, {{3, "200"}, {4, "100"}, {5, "-45.1"}, {6, "4"}}, 5, Limit(8, -45)},
        {3, {{12, "200"}, {13, "100"}, {14, "-90"}, {16, "4"}}, 14, Limit(8, -90)},
        {3, {{12, "200"}, {13, "100"}, {15, "45.1"}, {16, "4"}}, 15, Limit(5, 45)},
        // Angle 1 = 20: the bottom within 32.46 degrees either way.
        {2, {{7, "200"}, {8, "100"}, {9, "20"}, {10, "32.5"}, {11, "4"}}, 10,
         Below(5, RadToDeg(std::atan(1 - std::tan(DegToRad(20)))))},
        {2, {{7, "200"}, {8, "100"}, {9, "20"}, {10, "-32.5"}, {11, "4"}}, 10,
         Above(8, -RadToDeg(std::atan(1 - std::tan(DegToRad(20)))))},
        // A falling angle 1 lowers the top at x = -R: the bottom may not rise through it there.
        {2, {{7, "200"}, {8, "100"}, {9, "-40"}, {10, "-61"}, {11, "4"}}, 10,
         Above(8, -RadToDeg(std::atan(1 + std::tan(DegToRad(-40)))))},
    };
    for (const auto& c : cases) {
        Build(c.type, c.texts);
        EXPECT_TRUE(Refused(c.message, c.focus)) << "type " << c.type + 1 << " focus " << c.focus;
    }
    for (const char* inside : {"44.9", "-44.9"}) {
        Build(1, {{3, "200"}, {4, "100"}, {5, inside}, {6, "4"}});
        EXPECT_TRUE(window->ModelReady) << inside;
    }
}

// Whatever the window accepts, the top stays above the bottom at every corner.
TEST_F(PrismWindow, EveryAcceptedInclinedPrismHasItsTopAboveItsBottom) {
    int accepted = 0;
    for (const char* a1 : {"-44", "-40", "-20", "0", "20", "40", "44"})
        for (const char* a2 : {"-80", "-60", "-30", "-10", "0", "10", "30", "60", "80"})
            for (const char* sides : {"3", "4", "7"}) {
                Build(2, {{7, "200"}, {8, "100"}, {9, a1}, {10, a2}, {11, sides}});
                if (!window->ModelReady) continue;
                ++accepted;
                Model().ConstructModel();
                const CRuleSurf& s = *Model().ModelSurface;
                for (int i = 1; i <= s.List1->Count(); ++i)
                    EXPECT_GT(s.List1->Item(i)->Z - s.List2->Item(i)->Z, 0) << a1 << " " << a2 << " corner " << i;
            }
    EXPECT_GT(accepted, 40);
}

TEST_F(PrismWindow, ANewNumberOfSidesResetsTheJoinAngle) {
    Fill({{0, "200"}, {1, "100"}, {2, "6"}});
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    window->PatternSettings->JoinAngle = 30;
    window->Redraw();
    EXPECT_EQ(window->PatternSettings->JoinAngle, 30);
    const QString path = QDir::current().filePath("prism.Cvd");
    ASSERT_TRUE(window->SaveFile(path));
    Type(2, "8");
    window->Redraw();
    EXPECT_EQ(window->PatternSettings->JoinAngle, 0);
    Reopen();
    ASSERT_TRUE(window->LoadFile(path));
    EXPECT_EQ(window->PatternSettings->JoinAngle, 30);
    EXPECT_DOUBLE_EQ(Model().JoinAngle, DegToRad(30));
}

// A ridge top of 30 degrees each way, 200 high over a diameter of 200: a face whose corners lie on
// either side of the ridge rises to it and falls again. Each face's developed top is as long as
// its top on the roof and its area is the face's; those crossing the ridge carry a gable of
// half-width w (half the face) and height w tan 30 over their corners' height 200 - w tan 30:
// with six sides 100 wide and 28.87 high.
TEST_F(PrismWindow, ARidgeTopKeepsTheGableOfEveryFaceThatCrossesTheRidge) {
    struct Case {
        const char* sides;
        double join;                 // degrees, chosen after the first build
        std::vector<int> crossing;   // faces, from 1
        double width;                // of a face
    } cases[] = {
        {"6", 0, {2, 5}, 100},
        // A square duct turned by 45 degrees: two gables, not a flat strip 159.18 high.
        {"4", 45, {1, 3}, 200 * std::sin(MathModule::Pi / 4)},
    };
    const double t30 = std::tan(DegToRad(30));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sides);
        Build(3, {{12, "200"}, {13, "200"}, {14, "30"}, {15, "30"}, {16, c.sides}});
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        window->PatternSettings->JoinAngle = c.join;
        window->Redraw();
        EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
        const int n = QString(c.sides).toInt();
        // What the window drew: a corner's and a ridge point's generator for each face.
        EXPECT_EQ(window->Display->Surface->List1->Count(), n + 1 + int(c.crossing.size()));
        CPrism m = Model();
        ASSERT_DOUBLE_EQ(m.JoinAngle, DegToRad(c.join));
        m.DevelopModel();
        const auto faces = stripchecks::DevelopedFaces(*m.ModelSurface, *m.PatternSurface, 100);
        ASSERT_EQ(faces.size(), size_t(n));
        auto roof = [&](double x) { return 200 - std::fabs(x) * t30; };
        for (int k = 1; k <= n; ++k) {
            const double a0 = DegToRad(c.join) + (k - 1) * 2 * MathModule::Pi / n;
            const auto truth =
                stripchecks::TrueFace(100, a0, a0 + 2 * MathModule::Pi / n, roof, [](double) { return 0.0; });
            EXPECT_NEAR(faces[size_t(k - 1)].top, truth.top, 5e-3) << "face " << k;
            EXPECT_NEAR(faces[size_t(k - 1)].area, truth.area, 1e-3) << "face " << k;
        }
        const double w = c.width / 2, rise = w * t30;
        for (int k : c.crossing) {
            EXPECT_NEAR(faces[size_t(k - 1)].top, 2 * w / std::cos(DegToRad(30)), 1e-9) << "face " << k;
            EXPECT_NEAR(faces[size_t(k - 1)].area, c.width * (200 - rise) + w * rise, 1e-9) << "face " << k;
        }
    }
}
