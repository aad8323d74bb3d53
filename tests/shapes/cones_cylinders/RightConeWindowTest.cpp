// The two right cone windows through their real widgets: each variant builds and draws the
// cone it describes, bad dimensions are refused with their message and focus and draw nothing.
#include "display/CObjectDisplay.h"
#include "geometry/MathModule.h"
#include "platform/Clock.h"
#include "shapes/cones_cylinders/ConesCylinders.h"
#include "shapes/cones_cylinders/model/CRightCone.h"
#include "tests/support/Measure.h"
#include "tests/support/ShapeWindowKit.h"

namespace {
using testsupport::Pi;
using testsupport::Rad;

// Distance of a pattern point from the pattern's apex at the origin.
double Radius(const C3DPoint& p) { return std::hypot(p.x, p.y); }

class RightCone1Window : public testsupport::ShapeWindowTest<frmRightCone1> {
protected:
    CRightCone& Model() { return ModelOf<CRightCone>(); }
};

class RightCone2Window : public testsupport::ShapeWindowTest<frmRightCone2> {
protected:
    CRightCone& Model() { return ModelOf<CRightCone>(); }
    // A fresh window of the type, filled in and refused with the message on the box.
    void ExpectRefused(int type, const BoxTexts& texts, int focus, const QString& message) {
        Build(type, texts);
        EXPECT_TRUE(Refused(message, focus)) << "type " << type + 1;
    }
};

QString M(int n, const QString& limit = {}) { return Messages::MessageText(n) + limit; }
} // namespace

// ------------------------------------------------------------------------- between level planes

TEST_F(RightCone1Window, EveryTypeGivesTheSameFrustumAndDrawsIt) {
    // D1 200, D2 100 and an apex height of 300, a top plane at 150 or an included angle of
    // 2*atan(1/3): one frustum of slant heights 316.23 (base) and 158.11 (top).
    const QString angle = QString::number(2 * std::atan(1.0 / 3.0) * 180 / Pi, 'g', 17);
    struct Case { int type; BoxTexts texts; QString third; } cases[] = {
        {0, {{0, "200"}, {1, "100"}, {2, "300"}}, "Apex height = 300"},
        {1, {{3, "200"}, {4, "100"}, {5, "150"}}, "Cutting plane height = 150"},
        {2, {{6, "200"}, {7, "100"}, {8, angle}}, "Cone angle = " + angle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Reopen();
        window->btnPoint_Click(1); // back to type 1
        StepTo(c.type);
        Fill(c.texts);
        PressPattern();
        EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
        ASSERT_TRUE(window->ModelReady);
        EXPECT_GT(Ink(), 50);
        EXPECT_EQ(Model().Dtype, c.type);
        EXPECT_DOUBLE_EQ(Model().BaseRad, 100);
        EXPECT_NEAR(Model().CPHeight1, 150, 1e-9);
        EXPECT_NEAR(Model().ConeAngle, std::atan(1.0 / 3.0), 1e-12);
        EXPECT_NEAR(Model().ApexHeight, 300, 1e-9);
        EXPECT_EQ(Model().CPHeight2, 0);
        EXPECT_EQ(Model().CPAngle1, 0);
        // The pattern is an annular sector about the apex with the slant heights as radii.
        const CRuleSurf& pattern = *Model().PatternSurface;
        for (int i = 1; i <= pattern.List1->Count(); ++i) {
            EXPECT_NEAR(Radius(*pattern.List1->Item(i)), std::hypot(50.0, 150.0), 1e-9);
            EXPECT_NEAR(Radius(*pattern.List2->Item(i)), std::hypot(100.0, 300.0), 1e-9);
        }
        ASSERT_EQ(window->LabelList->Count(), 8);
        EXPECT_EQ(Label(3), "Base diameter = 200");
        EXPECT_EQ(Label(4), "Top diameter = 100");
        EXPECT_EQ(Label(5), c.third);
        EXPECT_EQ(Label(6), "Thickness = 0");
        EXPECT_EQ(Label(7), "Dimensions are based on the mean");
        EXPECT_TRUE(Label(8).startsWith("Right Cone  Full pattern  "));
    }
}

TEST_F(RightCone1Window, RefusesBadDimensionsAndDrawsNothing) {
    struct Case { int type; BoxTexts texts; int focus; QString message; } cases[] = {
        // A fresh window stops at the first box of its type.
        {1, {}, 3, M(10)},
        {0, {{0, "200"}, {1, "100"}, {2, "0"}}, 2, M(10)},
        {1, {{3, "200"}, {4, "100"}, {5, "0"}}, 5, M(10)},
        {0, {{0, "200"}, {1, "0"}, {2, "300"}}, 1, M(10)},
        // The top diameter must be less than the base diameter.
        {0, {{0, "200"}, {1, "200"}, {2, "300"}}, 1, M(5, "200")},
        {1, {{3, "200"}, {4, "250"}, {5, "150"}}, 4, M(5, "200")},
        {2, {{6, "200.04"}, {7, "200.04"}, {8, "30"}}, 7, M(5, "200")},
        {2, {{6, "200"}, {7, "100"}, {8, "0"}}, 8, M(8, "0")},
        {2, {{6, "200"}, {7, "100"}, {8, "180"}}, 8, M(5, "180")},
    };
    for (const auto& c : cases) {
        Reopen();
        window->btnPoint_Click(1);
        StepTo(c.type);
        Fill(c.texts);
        PressPattern();
        EXPECT_TRUE(Refused(c.message, c.focus)) << "type " << c.type + 1;
        EXPECT_EQ(window->LabelList->Count(), 2) << "only the comment lines";
    }
}

TEST_F(RightCone1Window, ANonNumberOnAnotherTypeStopsTheBuild) {
    Fill({{3, "200"}, {4, "100"}, {5, "150"}, {8, "3O"}});
    PressPattern();
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(LastMessage(), M(9));
    EXPECT_TRUE(HasFocus(8));
    EXPECT_FALSE(window->ModelReady);
}

TEST_F(RightCone1Window, ThicknessMovesTheBaseRadiusAndChecksBothRadii) {
    // D1 200, D2 10, H1 300: the allowance is 5*cos(phi) with a thickness of 10.
    const double phi = std::atan(100.0 / 300.0);
    const double allowance = 5 * std::cos(phi);
    struct Case { int16_t side; double baseRad; QString position; } cases[] = {
        {0, 100, "mean"}, {1, 100 + allowance, "inside"}};
    window->btnPoint_Click(1);
    for (const auto& c : cases) {
        window->PatternSettings->Thickness = 10;
        window->PatternSettings->InOutMean = c.side;
        window->PatternSettings->PositionString = c.position;
        Fill({{0, "200"}, {1, "10"}, {2, "300"}});
        PressPattern();
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        EXPECT_NEAR(Model().BaseRad, c.baseRad, 1e-12);
        // The cut height stays as typed: the top radius follows the base radius.
        EXPECT_NEAR(Model().CPHeight1, 300 - 5 * 300.0 / 100, 1e-9);
        EXPECT_EQ(Label(6), "Thickness = 10");
        EXPECT_EQ(Label(7), "Dimensions are based on the " + c.position);
    }
    // On the outside the top radius 5 - 5*cos(phi) is thinner than the allowance.
    window->PatternSettings->InOutMean = 2;
    PressPattern();
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(LastMessage(), M(17));
    EXPECT_TRUE(HasFocus(1));
    EXPECT_FALSE(window->ModelReady);
}

TEST_F(RightCone1Window, OpensOnTheCutHeightTypeAndBuildsItAsAHalfPattern) {
    EXPECT_EQ(window->lblDtype->text(), "Type 2");
    EXPECT_TRUE(window->Picture1[1]->isVisible());
    // The boxes of that type build without a step; a half pattern ends the label with its kind.
    platform::FixedClock clock(QDate(2024, 3, 9));
    platform::Clock* before = platform::SetClock(&clock);
    window->PatternSettings->HalfPattern = true;
    Fill({{3, "200"}, {4, "100"}, {5, "150"}});
    PressPattern();
    platform::SetClock(before);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(Label(8), "Right Cone  Half pattern  " + platform::ShortDate(QDate(2024, 3, 9)));
    EXPECT_EQ(Model().PatternSurface->List1->Count(), 25);
}

TEST_F(RightCone1Window, AFrustumPatternAndItsModelAreDrawnApart) {
    Fill({{3, "600"}, {4, "300"}, {5, "400"}});
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    EXPECT_GT(Ink(), 50);
    const QImage pattern = window->pboxGraphicWindow->Device().Image().copy();
    Shot("right-cone-pattern");
    QTest::mouseClick(window->btnView[0], Qt::LeftButton);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_FALSE(window->ViewList->Item(window->ViewList->Count())->Patternview);
    EXPECT_GT(Ink(), 50);
    EXPECT_NE(window->pboxGraphicWindow->Device().Image(), pattern) << "the model view draws something else";
    Shot("right-cone-model");
}

// ------------------------------------------------------------------------ inclined planes

TEST_F(RightCone2Window, EveryTypeBuildsDrawsAndCutsWhereItsSketchSays) {
    // Each case: the boxes, then the planes as the sketch draws them, checked on the model's
    // edge points: the top (List1) or bottom (List2) points with x on one side of a line
    // satisfy z = h - (x - x0)*tan(slope) for the slope as it falls towards +X.
    struct Plane { bool top; double xFrom, xTo, x0, h, slope; };
    struct Case { int type; BoxTexts texts; std::vector<Plane> planes; int lines; } cases[] = {
        // One plane falling to the right at 20 degrees, 150 up the axis.
        {0, {{0, "200"}, {1, "150"}, {2, "36.869897645844"}, {3, "20"}}, {{true, -1e9, 1e9, 0, 150, Rad(20)}}, 9},
        {1, {{4, "200"}, {5, "20"}, {6, "300"}, {7, "150"}}, {{true, -1e9, 1e9, 0, 150, Rad(20)}}, 9},
        // The bottom plane rising to the right at 10 degrees, 40 up the axis.
        {2, {{8, "200"}, {9, "150"}, {10, "10"}, {11, "40"}, {12, "20"}, {13, "300"}},
         {{true, -1e9, 1e9, 0, 150, Rad(20)}, {false, -1e9, 1e9, 0, 40, Rad(-10)}}, 11},
        // A ridge 20 right of the axis at 150: rising to it at 30 from the left, falling at 40.
        {3, {{14, "30"}, {15, "20"}, {16, "40"}, {17, "300"}, {18, "150"}, {19, "200"}},
         {{true, 20, 1e9, 20, 150, Rad(40)}, {true, -1e9, 20, 20, 150, Rad(-30)}}, 11},
        // A level top 150 up, over a valley 10 right of the axis at 40: rising 15 to the left, 20 to the right.
        {4, {{20, "200"}, {21, "100"}, {22, "150"}, {23, "40"}, {24, "10"}, {25, "15"}, {26, "20"}},
         {{true, -1e9, 1e9, 0, 150, 0}, {false, 10, 1e9, 10, 40, Rad(-20)}, {false, -1e9, 10, 10, 40, Rad(15)}}, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Build(c.type, c.texts);
        EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
        ASSERT_TRUE(window->ModelReady);
        EXPECT_GT(Ink(), 50);
        EXPECT_EQ(Model().Dtype, c.type);
        EXPECT_DOUBLE_EQ(Model().BaseRad, 100);
        EXPECT_NEAR(Model().ApexHeight, 300, 1e-9);
        window->Model->ConstructModel();
        for (const Plane& p : c.planes) {
            const C3DPoints& list = p.top ? *Model().ModelSurface->List1 : *Model().ModelSurface->List2;
            int seen = 0;
            for (int i = 1; i <= list.Count(); ++i) {
                const C3DPoint& q = *list.Item(i);
                if (q.x < p.xFrom - 1e-9 || q.x > p.xTo + 1e-9) continue;
                ++seen;
                EXPECT_NEAR(q.Z, p.h - (q.x - p.x0) * std::tan(p.slope), 1e-9) << i;
            }
            EXPECT_GT(seen, 5);
        }
        ASSERT_EQ(window->LabelList->Count(), c.lines);
        EXPECT_EQ(Label(3), "Base diameter = 200");
        EXPECT_EQ(Label(c.lines - 2), "Thickness = 0");
        EXPECT_EQ(Label(c.lines - 1), "Dimensions are based on the mean");
        EXPECT_TRUE(Label(c.lines).startsWith("Truncated Right Cone  Full pattern  "));
        Shot(QString("truncated-cone-%1").arg(c.type + 1));
    }
}

TEST_F(RightCone2Window, LabelLinesCarryTheBoxesAsTyped) {
    Build(0, {{0, "600.0"}, {1, "150"}, {2, "40"}, {3, "-5"}});
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(Label(3), "Base diameter = 600.0");
    EXPECT_EQ(Label(4), "Cone angle = 40");
    EXPECT_EQ(Label(5), "Cutting plane angle = -5");
    EXPECT_EQ(Label(6), "Cutting plane height = 150");
    Build(4, {{20, "200"}, {21, "100"}, {22, "150"}, {23, "40"}, {24, "10"}, {25, "15"}, {26, "20"}});
    const QStringList expected = {"Base diameter = 200", "Top diameter = 100", "Cutting plane angle 1 = 15",
                                  "Cutting plane angle 2 = 20", "Cutting plane height 1 = 150",
                                  "Cutting plane height 2 = 40", "Offset = 10"};
    for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(Label(3 + i), expected[i]);
}

TEST_F(RightCone2Window, RefusesDimensionsOutOfTheirLimits) {
    struct Case { int type; BoxTexts texts; int focus; QString message; } cases[] = {
        {0, {}, 0, M(10)},
        {0, {{0, "200"}, {1, "150"}, {2, "180"}}, 2, M(5, "180")},
        // The plane may not reach the base: |a| < atan(h/R) = 45 degrees (just above, with pi as used).
        {0, {{0, "200"}, {1, "100"}, {2, "60"}, {3, "45.0001"}}, 3, M(5, "45")},
        {1, {{4, "200"}, {5, "-45.0001"}, {6, "300"}, {7, "100"}}, 5, M(8, "-45")},
        // A height of 0, and a plane at or above the apex.
        {1, {{4, "200"}, {5, "10"}, {6, "0"}, {7, "100"}}, 6, M(10)},
        {1, {{4, "200"}, {5, "10"}, {6, "300"}, {7, "300.01"}}, 7, M(5, "300")},
        {2, {{8, "200"}, {9, "150"}, {10, "0"}, {11, "0"}, {12, "0"}, {13, "300"}}, 11, M(10)},
        // Limits are shown rounded to the decimals: atan(40/100) is 21.80 degrees.
        {2, {{8, "200"}, {9, "150"}, {10, "21.9"}, {11, "40"}, {12, "0"}, {13, "300"}}, 10, M(5, "21.8")},
        // With the ridge on the axis both lower angle limits are -90.
        {3, {{14, "-90"}, {15, "0"}, {16, "10"}, {17, "300"}, {18, "150"}, {19, "200"}}, 14, M(8, "-90")},
        {3, {{14, "10"}, {15, "0"}, {16, "-90"}, {17, "300"}, {18, "150"}, {19, "200"}}, 16, M(8, "-90")},
        // The top diameter must be less than the base diameter, the valley below the top.
        {4, {{20, "200"}, {21, "200"}, {22, "150"}, {23, "40"}}, 21, M(5, "200")},
        {4, {{20, "200"}, {21, "100"}, {22, "150"}, {23, "150"}}, 23, M(5, "150")},
    };
    for (const auto& c : cases) ExpectRefused(c.type, c.texts, c.focus, c.message);
}

TEST_F(RightCone2Window, RidgeOffsetMayReachTheLeftSideOnlyAndValleyNeither) {
    // A cone of radius 100 and apex height 300 has a radius of 50 at height 150, and of 80 at 60.
    const BoxTexts ridge = {{14, "10"}, {16, "10"}, {17, "300"}, {18, "150"}, {19, "200"}};
    BoxTexts left = ridge, right = ridge;
    left.push_back({15, "-50"});
    right.push_back({15, "50"});
    Build(3, left);
    EXPECT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(boxes->Count(), 0);
    ExpectRefused(3, right, 15, M(5, "50"));
    const BoxTexts valley = {{20, "200"}, {21, "100"}, {22, "150"}, {23, "60"}, {25, "10"}, {26, "10"}};
    BoxTexts vLeft = valley, vRight = valley;
    vLeft.push_back({24, "-80"});
    vRight.push_back({24, "80"});
    ExpectRefused(4, vLeft, 24, M(8, "-80"));
    ExpectRefused(4, vRight, 24, M(5, "80"));
}

TEST_F(RightCone2Window, BottomPlaneCrossingTheTopPlaneIsRefused) {
    // Base radius 100, apex height 200. A top plane 150 up the axis falling at 45 degrees meets
    // the generator at plan angle 0 at x = 50, z = 100 (and the one at pi higher up), so a level
    // bottom plane must stay below 100; tilted the other way, the same on the other side. A
    // bottom plane rising to the right with a slope of 1/4 passes through (50, 100) when it is
    // 87.5 up the axis.
    const QString quarter = "14.0362434679265"; // atan(1/4) in degrees
    struct Case { QString topAngle, bottomAngle, bottomHeight, limit; } cases[] = {
        {"45", "0", "100.01", "100"},
        {"-45", "0", "100.01", "100"},
        {"45", "0", "99.99", ""},
        {"45", quarter, "87.51", "87.5"},
        {"45", quarter, "87.49", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.topAngle + " " + c.bottomAngle + " " + c.bottomHeight).toStdString());
        const BoxTexts texts = {{8, "200"}, {9, "150"}, {10, c.bottomAngle}, {11, c.bottomHeight},
                                {12, c.topAngle}, {13, "200"}};
        if (!c.limit.isEmpty()) {
            ExpectRefused(2, texts, 11, M(5, c.limit));
            continue;
        }
        Build(2, texts);
        EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
        ASSERT_TRUE(window->ModelReady);
        EXPECT_GT(Ink(), 50);
        // Every generator still runs down from the top edge to the bottom edge.
        window->Model->ConstructModel();
        const CRuleSurf& s = *Model().ModelSurface;
        for (int i = 1; i <= s.List1->Count(); ++i) EXPECT_GT(s.List1->Item(i)->Z, s.List2->Item(i)->Z) << i;
    }
}

TEST_F(RightCone2Window, ThicknessMovesBaseAndTopRadii) {
    // Type 5 with D 200, d 100 at 150 up: the cone angle is atan(50/150); a thickness of 4 on the
    // inside moves the base radius out by 2*cos(phi).
    const double phi = std::atan(50.0 / 150.0);
    window->PatternSettings->Thickness = 4;
    window->PatternSettings->InOutMean = 1;
    window->PatternSettings->PositionString = "inside";
    StepTo(4);
    Fill({{20, "200"}, {21, "100"}, {22, "150"}, {23, "40"}, {24, "10"}, {25, "15"}, {26, "20"}});
    PressPattern();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_NEAR(Model().BaseRad, 100 + 2 * std::cos(phi), 1e-12);
    EXPECT_NEAR(Model().ConeAngle, phi, 1e-12);
    EXPECT_EQ(Label(11), "Dimensions are based on the inside");
    // On the outside a top diameter of 4 leaves less than the allowance 2*cos(phi) = 1.9.
    Reopen();
    window->PatternSettings->Thickness = 4;
    window->PatternSettings->InOutMean = 2;
    StepTo(4);
    Fill({{20, "200"}, {21, "4"}, {22, "150"}, {23, "40"}, {24, "0"}, {25, "15"}, {26, "20"}});
    PressPattern();
    EXPECT_TRUE(Refused(M(17), 21));
}

TEST_F(RightCone2Window, TwoPlaneTypesFixTheJoinAngle) {
    window->PatternSettings->JoinAngle = 30;
    StepTo(2);
    EXPECT_FALSE(window->PatternSettings->JoinAngleDisable);
    EXPECT_EQ(window->PatternSettings->JoinAngle, 30);
    window->btnPoint_Click(0);
    EXPECT_TRUE(window->PatternSettings->JoinAngleDisable);
    EXPECT_EQ(window->PatternSettings->JoinAngle, 0);
    window->btnPoint_Click(0);
    EXPECT_EQ(window->lblDtype->text(), "Type 5");
    EXPECT_FALSE(window->btnPoint[0]->isEnabled());
    EXPECT_TRUE(window->PatternSettings->JoinAngleDisable);
    window->btnPoint_Click(1);
    window->btnPoint_Click(1);
    EXPECT_FALSE(window->PatternSettings->JoinAngleDisable);
    EXPECT_EQ(window->PatternSettings->JoinAngle, 0);
}

TEST_F(RightCone2Window, ARidgedTopLeavesNoBottomPlaneOfAnEarlierBuild) {
    Build(2, {{8, "200"}, {9, "150"}, {10, "10"}, {11, "40"}, {12, "20"}, {13, "300"}});
    ASSERT_TRUE(window->ModelReady);
    // A parameter file may set another type without the step buttons.
    Fill({{14, "30"}, {15, "20"}, {16, "40"}, {17, "300"}, {18, "150"}, {19, "200"}});
    window->Dtype = 3;
    window->Redraw();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(Model().Dtype, 3);
    EXPECT_EQ(Model().CPHeight2, 0);
    EXPECT_EQ(Model().CPAngle2, 0);
    EXPECT_NEAR(Model().CPAngle3, -Rad(30), 1e-12);
    EXPECT_NEAR(Model().CPAngle1, Rad(40), 1e-12);
}

TEST_F(RightCone2Window, TopLapTooLargeIsShownOnceAfterTheDraw) {
    // The top edge lies 158 from the apex: a lap of 200 reaches past it.
    window->PatternSettings->JoinType = 1;
    window->PatternSettings->LapSize = 200;
    StepTo(1);
    Fill({{4, "200"}, {5, "0"}, {6, "300"}, {7, "150"}});
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    EXPECT_GT(Ink(), 50) << "the pattern is drawn with its laps";
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(LastMessage(), M(28));
}
