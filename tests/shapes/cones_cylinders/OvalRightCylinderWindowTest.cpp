#include "display/CObjectDisplay.h"
#include "geometry/MathModule.h"
#include "shapes/cones_cylinders/model/CRightCylinderOval.h"
#include "shapes/cones_cylinders/ConesCylinders.h"
#include "tests/support/ShapeWindowKit.h"

using MathModule::Pi;

namespace {
class OvalRightCylinderWindow : public testsupport::ShapeWindowTest<frmOvalRightCylinder> {
protected:
    CRightCylinderOval& Model() { return ModelOf<CRightCylinderOval>(); }
    // Every generator of the model runs upwards from the bottom cut to the top cut.
    double ShortestGenerator() {
        window->Model->ConstructModel();
        const CRuleSurf& s = *window->Model->ModelSurface;
        double shortest = 1e300;
        for (int i = 1; i <= s.List1->Count(); ++i)
            shortest = std::min(shortest, s.List1->Item(i)->Z - s.List2->Item(i)->Z);
        return shortest;
    }
};
} // namespace

TEST_F(OvalRightCylinderWindow, OffersNoHalfPatternAndAFixedJoinAngle) {
    EXPECT_TRUE(window->PatternSettings->HalfPatternDisable);
    EXPECT_TRUE(window->PatternSettings->JoinAngleDisable);
    EXPECT_EQ(window->PatternSettings->LapEnable, 7);
    // Each type panel has its More panel with the plan of the section.
    for (int t = 0; t < 4; ++t) {
        if (t) window->btnPoint_Click(0);
        EXPECT_TRUE(window->btnMore[static_cast<size_t>(t)]->isVisible()) << t;
        window->btnMore_Click(t);
        EXPECT_TRUE(MoreShown(t));
        window->btnBack_Click(t);
        EXPECT_FALSE(MoreShown(t));
    }
}

TEST_F(OvalRightCylinderWindow, EveryTypeBuildsAndDrawsItsPattern) {
    struct Case { int type; BoxTexts texts; int lines; } cases[] = {
        {0, {{0, "100"}, {2, "300"}, {1, "250"}}, 7},
        {1, {{5, "100"}, {15, "300"}, {3, "250"}, {4, "20"}}, 8},
        {2, {{12, "100"}, {14, "300"}, {6, "300"}, {7, "200"}}, 8},
        {3, {{13, "100"}, {11, "300"}, {9, "250"}, {8, "20"}, {10, "15"}}, 9},
    };
    for (const auto& c : cases) {
        Build(c.type, c.texts);
        EXPECT_EQ(boxes->Count(), 0) << c.type << ": " << LastMessage().toStdString();
        ASSERT_TRUE(window->ModelReady) << c.type;
        EXPECT_GT(Ink(), 50);
        EXPECT_DOUBLE_EQ(Model().BaseRad, 50);
        EXPECT_DOUBLE_EQ(Model().OvalCenterDistance, 200);
        ASSERT_EQ(window->LabelList->Count(), c.lines);
        EXPECT_EQ(Label(3), "Base diameter = 100");
        EXPECT_TRUE(Label(c.lines).startsWith("Oval Right Cylinder  Full pattern  "));
        // The pattern is the perimeter stretched out: 2*pi*R + 2*(L - D) long.
        const C3DPoints& edge = *window->Model->PatternSurface->List2;
        EXPECT_NEAR(edge.Item(edge.Count())->x - edge.Item(1)->x, 2 * Pi * 50 + 400, 1e-9);
        EXPECT_GT(ShortestGenerator(), 0);
        Shot(QString("OvalRightCylinder%1").arg(c.type + 1));
    }
}

TEST_F(OvalRightCylinderWindow, LevelCutsAndTheSectionOnTheMaterialLine) {
    // D = L: no straights, the pattern of a round tube.
    Build(0, {{0, "100"}, {2, "100"}, {1, "300"}});
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(Model().OvalCenterDistance, 0);
    const CRuleSurf& p = *window->Model->PatternSurface;
    EXPECT_NEAR(p.List1->Item(p.List1->Count())->x, 2 * Pi * 50, 1e-9);
    for (int i = 1; i <= p.List1->Count(); ++i)
        EXPECT_NEAR(p.List1->Item(i)->y - p.List2->Item(i)->y, 300, 1e-9);

    // R' and L' move by T/2 and T; the straights keep L - D.
    struct Case { int16_t side; double R; } cases[] = {{1, 51}, {2, 49}};
    for (const auto& c : cases) {
        Reopen();
        window->PatternSettings->Thickness = 2;
        window->PatternSettings->InOutMean = c.side;
        Fill({{0, "100"}, {2, "300"}, {1, "300"}});
        PressPattern();
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        EXPECT_DOUBLE_EQ(Model().BaseRad, c.R);
        EXPECT_DOUBLE_EQ(Model().OvalCenterDistance, 200);
    }
}

TEST_F(OvalRightCylinderWindow, DimensionFailuresBringTheirPanelIntoView) {
    // D 100, L 99: the overall length is below the width; on the More panel.
    Fill({{0, "100"}, {2, "99"}, {1, "300"}});
    PressPattern();
    EXPECT_TRUE(Refused(Messages::MessageText(12) + "100", 2));
    EXPECT_TRUE(MoreShown(0));

    // The height on the main panel brings it back.
    Fill({{2, "300"}, {1, "0"}});
    PressPattern();
    EXPECT_TRUE(Refused(Messages::MessageText(10), 1));
    EXPECT_FALSE(MoreShown(0));

    // D 0.
    Fill({{0, "0"}, {1, "300"}});
    PressPattern();
    EXPECT_TRUE(Refused(Messages::MessageText(10), 0));
    EXPECT_TRUE(MoreShown(0));

    // The thickness check leaves the panels as they are: D 10 with thickness 12 on the mean line.
    Fill({{0, "10"}, {2, "300"}});
    window->btnBack_Click(0);
    window->PatternSettings->Thickness = 12;
    PressPattern();
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(LastMessage(), Messages::MessageText(17));
    EXPECT_FALSE(MoreShown(0));
    EXPECT_FALSE(window->ModelReady);
}

TEST_F(OvalRightCylinderWindow, TheSlopeOfType2IsBoundByTheHeightOverTheRadius) {
    // D 100, height 100: the limit is atan 2, about 63.43 degrees, shown rounded towards 0.
    struct Case { int16_t side; double thickness; QString angle; QString message; } cases[] = {
        {0, 0, "63.43", {}},
        {0, 0, "63.44", Messages::MessageText(5) + "63.4"},
        {0, 0, "-63.44", Messages::MessageText(8) + "-63.4"},
        // Inside with thickness 10: R' = 55, the limit atan(100/55), about 61.19.
        {1, 10, "61.18", {}},
        {1, 10, "61.19", Messages::MessageText(5) + "61.1"},
    };
    for (const auto& c : cases) {
        Reopen();
        StepTo(1);
        window->PatternSettings->Thickness = c.thickness;
        window->PatternSettings->InOutMean = c.side;
        Fill({{5, "100"}, {15, "200"}, {3, "100"}, {4, c.angle}});
        PressPattern();
        if (!c.message.isEmpty()) {
            EXPECT_TRUE(Refused(c.message, 4)) << c.angle.toStdString();
            continue;
        }
        EXPECT_EQ(boxes->Count(), 0) << c.angle.toStdString() << ": " << LastMessage().toStdString();
        ASSERT_TRUE(window->ModelReady) << c.angle.toStdString();
        EXPECT_GT(ShortestGenerator(), 0);
    }
}

TEST_F(OvalRightCylinderWindow, Type3PutsTheTopThroughBothHeights) {
    StepTo(2);
    Fill({{12, "100"}, {14, "100"}, {6, "150"}, {7, "50"}});
    PressPattern();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_DOUBLE_EQ(Model().CPHeight1, 100);
    EXPECT_DOUBLE_EQ(Model().CPAngle1, -std::atan(1.0));
    window->Model->ConstructModel();
    const C3DPoints& top = *window->Model->ModelSurface->List1;
    for (int i = 1; i <= top.Count(); ++i) {
        const C3DPoint& p = *top.Item(i);
        EXPECT_NEAR(p.Z, 100 - p.x, 1e-9) << i; // 150 at x = -50, 50 at x = +50
    }
    EXPECT_EQ(Label(5), "Height 1 = 150");
    EXPECT_EQ(Label(6), "Height 2  = 50");
}

TEST_F(OvalRightCylinderWindow, Type4RefusesPlanesThatMeetOverTheSection) {
    struct Case { QString d, h, a1, a2, message; } cases[] = {
        {"100", "100", "-90", "0", Messages::MessageText(8) + "-90"},
        // A tall narrow tube lets the top plane all but stand upright.
        {"2", "1000", "-89.9", "0", {}},
        // H/R' = 2: with a1 = 45 the planes meet at x = +R' once a2 reaches atan(2 - 1) = 45.
        {"100", "100", "45", "45.01", Messages::MessageText(5) + "45"},
        {"100", "100", "45", "44.9", {}},
        // With a1 = -60 they meet at x = -R' once a2 is down to atan(-2 + tan 60), about -15.0.
        {"100", "100", "-60", "-15.01", Messages::MessageText(8) + "-15"},
        {"100", "100", "-60", "-14.9", {}},
        // Each angle alone below atan 2 still fails on its own limit first.
        {"100", "100", "10", "63.5", Messages::MessageText(5) + "63.4"},
    };
    for (const auto& c : cases) {
        Reopen();
        StepTo(3);
        window->btnMore_Click(3); // the angle checks leave the panels as they are
        Fill({{13, c.d}, {11, c.d}, {9, c.h}, {8, c.a1}, {10, c.a2}});
        PressPattern();
        const auto what = (c.a1 + " / " + c.a2).toStdString();
        if (!c.message.isEmpty()) {
            EXPECT_TRUE(Refused(c.message, c.a1 == "-90" ? 8 : 10)) << what;
            EXPECT_TRUE(MoreShown(3)) << what;
        } else {
            EXPECT_EQ(boxes->Count(), 0) << what << ": " << LastMessage().toStdString();
            EXPECT_TRUE(window->ModelReady) << what;
            EXPECT_GT(ShortestGenerator(), 0) << what;
        }
    }
}

TEST_F(OvalRightCylinderWindow, AHalfPatternIsRefusedWithItsMessage) {
    // The settings dialog offers none, but a parameter file can bring the setting in.
    window->PatternSettings->HalfPattern = true;
    Fill({{0, "100"}, {2, "300"}, {1, "300"}});
    PressPattern();
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().title, "User Error");
    EXPECT_EQ(LastMessage(), "Half pattern not applicable to this item");
    EXPECT_FALSE(window->ModelReady);
    EXPECT_EQ(window->ViewList->Count(), 0);
    EXPECT_FALSE(window->Model) << "nothing reaches the model";

    window->PatternSettings->HalfPattern = false;
    PressPattern();
    EXPECT_TRUE(window->ModelReady) << LastMessage().toStdString();
}
